#pragma once

#include <QList>

class QWidget;
class QuotationDetailViewModel;

namespace QuotationDetailPageStates {

// Shows the detail load on the page: the loading placeholder while it runs, the network error from the moment the
// detail fails, nothing once the whole load has ended. The controls listed stay above the placeholder so the page
// can always be left.
void bind(QWidget *page, QuotationDetailViewModel *model, const QList<QWidget *> &keepAbove = {});

} // namespace QuotationDetailPageStates
