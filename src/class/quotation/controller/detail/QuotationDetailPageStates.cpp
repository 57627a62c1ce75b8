/*
 * Translates the view model's page state into a placeholder on the page, by installing the model's
 * pageState callback. Bind before requesting data, so that no state is reported while the callback
 * is still unset.
 */
#include "QuotationDetailPageStates.h"

#include "base/view/loading/PageLoadView.h"
#include "class/quotation/model/detail/QuotationDetailViewModel.h"
#include "extension/ui/Palette.h"

#include <QPointer>

namespace QuotationDetailPageStates {

void bind(QWidget *page, QuotationDetailViewModel *model, const QList<QWidget *> &keepAbove)
{
    const QPointer<QWidget> host(page);
    QList<QPointer<QWidget>> above;
    for (QWidget *w : keepAbove)
        above.append(w);
    // The callback is stored in the model, which may outlive the page or a listed control, so both
    // are held as guarded pointers.
    model->pageState = [host, above](QuotationDetailViewModel::PageState state) {
        if (!host)
            return;
        switch (state) {
        case QuotationDetailViewModel::PageState::loading:
            showPageLoad(host, PageLoadConfig::loading(), Palette::background());
            break;
        case QuotationDetailViewModel::PageState::failed:
            showPageLoad(host, PageLoadConfig::networkError(), Palette::background());
            break;
        case QuotationDetailViewModel::PageState::none:
            hidePageLoad(host);
            return;
        }
        // A placeholder just shown could cover the controls, so they are raised after it each
        // time.
        for (const QPointer<QWidget> &w : above)
            if (w)
                w->raise();
    };
}

} // namespace QuotationDetailPageStates
