#pragma once

#include <QList>

class QWidget;
class QuotationDetailViewModel;

namespace QuotationDetailPageStates {

// Shows the detail load on the page: the loading placeholder while it runs, the network error with a retry that
// loads again when no detail came, nothing once it arrived. The controls listed stay above the placeholder so the
// page can always be left.
void bind(QWidget *page, QuotationDetailViewModel *model, const QList<QWidget *> &keepAbove = {});

} // namespace QuotationDetailPageStates
