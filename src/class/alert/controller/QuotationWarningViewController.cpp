/*
 * Builds one symbol's alert screen and keeps it in step with three sources: the alert list from
 * the network, quote ticks from the socket and the system's notification setting. A reply replaces
 * m_rows, and reloadRows then builds one cell per entry, so the index in m_rows and in
 * m_rowsLayout must stay the same. Switch changes find their row again by alert id, because a
 * reload can replace the rows while a request is out. The symbol has to be set before the view
 * loads, since the header and the first request read it there.
 */
#include "QuotationWarningViewController.h"

#include "AlertRequests.h"
#include "QuotationAddWarningViewController.h"
#include "QuotationAllWarningViewController.h"
#include "base/controller/NavigationItem.h"
#include "base/model/OptimisticToggle.h"
#include "base/navigation/NavigationController.h"
#include "base/view/KitButton.h"
#include "base/view/Toast.h"
#include "base/view/scroll/PagedReply.h"
#include "base/view/scroll/RefreshControl.h"
#include "class/alert/view/NotificationOffTipView.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "network/socket/QuotationSocket.h"
#include "platform/Localization.h"

#include <QLayoutItem>
#include <QVBoxLayout>
#include <QVariantAnimation>

QuotationWarningViewController::QuotationWarningViewController(QWidget *parent)
    : BaseViewController(parent)
{}

void QuotationWarningViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    navigationItem()->setTitle(localized(QStringLiteral("Deal_Warning")));
    auto *all = new KitButton;
    all->setObjectName(QStringLiteral("allAlerts"));
    all->setTitle(localized(QStringLiteral("Deal_Warning_All")));
    all->setTitleFont(Fonts::system(14));
    all->setTitleColor(Palette::text());
    all->addTapAction([this](KitButton *) {
        if (NavigationController *nav = navigationController())
            nav->pushViewController(new QuotationAllWarningViewController, true);
    });
    navigationItem()->setRightBarButtonItem(all);

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    m_tipView = new NotificationOffTipView;
    // Starts at height 0, so the bar takes no room until the notification check has answered and
    // showTipView lets it grow.
    m_tipView->setFixedHeight(0);
    outer->addWidget(m_tipView);
    auto *list = new QWidget;
    outer->addWidget(list, 1);
    QVBoxLayout *column = AlertViews::scrollingColumn(list, &m_list);
    QPointer<QuotationWarningViewController> self(this);
    addHeaderRefresh(m_list, [self] {
        if (self)
            self->requestWarningList();
    });
    m_header = new QuotationWarningHeaderView;
    m_header->symbol = symbol;
    m_header->showReconnectingHint();
    m_header->reloadData();
    column->addWidget(m_header);
    m_rowsLayout = new QVBoxLayout;
    m_rowsLayout->setSpacing(0);
    column->addLayout(m_rowsLayout);

    auto *footer = new QWidget;
    footer->setFixedHeight(95);
    auto *add = new KitButton(footer);
    add->setObjectName(QStringLiteral("addAlert"));
    add->setTitle(QStringLiteral("+ ") + localized(QStringLiteral("Deal_Warning_New")));
    add->setTitleFont(Fonts::system(12));
    add->setTitleColor(Palette::subText());
    add->setBackgroundColor(Palette::background());
    add->setBorder(1, Palette::subText());
    add->setCornerRadius(5);
    add->addTapAction([this](KitButton *) {
        // The continuation may run after this screen has gone, so it holds a guarded pointer
        // instead of this.
        QPointer<QuotationWarningViewController> self(this);
        AlertViews::whenAlertNoticesOn(this, [self] {
            if (self)
                self->pushAddWarning();
        });
    });
    auto *footerRow = new QHBoxLayout(footer);
    // The width follows the localised title, so the title must be set before this: a text 60 wide
    // gives a button of 105 by 35.
    add->setFixedSize(QFontMetrics(Fonts::system(12)).horizontalAdvance(add->title()) + 45, 35);
    footerRow->addWidget(add, 0, Qt::AlignCenter);
    column->addWidget(footer);
    column->addStretch(1);
    requestWarningList();
    // Listening starts last because the quote callbacks use m_header without a null check.
    // Registered earlier, a tick could arrive before the header exists.
    m_listening = QuotationSocket::shared().addListener(this);
}

void QuotationWarningViewController::didReceiveLatestQuotation(const LatestQuotationModel &model)
{
    // Ticks of other symbols end here; only the shown symbol's bid and ask are updated and drawn
    // again.
    if (!symbol || model.s != symbol->symbolCode)
        return;
    symbol->updateQuote(model.a, model.b);
    m_header->symbol = symbol;
    m_header->reloadData();
}

// An empty symbolCode concerns whichever symbol is shown. The flag is not read, because the header
// is redrawn for a change in either direction.
void QuotationWarningViewController::quotationStaleChanged(const QString &symbolCode, bool)
{
    // Grey while not live; a symbol's first fresh tick comes right after its notice.
    if (symbol && (symbolCode.isEmpty() || symbolCode == symbol->symbolCode))
        m_header->reloadData();
}

void QuotationWarningViewController::showTipView(bool shown)
{
    const int target = shown ? m_tipView->fittedHeight() : 0;
    // setFixedHeight also sets the maximum height, so the maximum is the height last asked for,
    // while height() follows the layout. Only when both match the target is there nothing to
    // slide.
    if (m_tipView->height() == target && m_tipView->maximumHeight() == target)
        return;
    // The list's top edge moves down over the bar's height, or back up to cover it.
    auto *slide = new QVariantAnimation(m_tipView);
    slide->setDuration(250);
    slide->setEasingCurve(QEasingCurve::Linear);
    // Starting from the height last set avoids a jump: a bar stopped at 20 on its way to 40 closes
    // from 20, not from 40.
    slide->setStartValue(m_tipView->maximumHeight());
    slide->setEndValue(target);
    // The bar is both the parent of the animation and the context of the connection, so the
    // captured pointer is not used once the bar is destroyed.
    connect(slide, &QVariantAnimation::valueChanged, m_tipView,
            [tip = m_tipView](const QVariant &value) { tip->setFixedHeight(value.toInt()); });
    slide->start(QAbstractAnimation::DeleteWhenStopped);
}

void QuotationWarningViewController::viewWillAppear(bool animated)
{
    BaseViewController::viewWillAppear(animated);
    // A change made in the system's settings shows when the user comes back.
    QPointer<QuotationWarningViewController> self(this);
    // The answer is inverted for the bar: enabled gives showTipView(false) and so a target height
    // of 0.
    NotificationOffTipView::checkNotificationEnabled([self](bool enabled) {
        if (self)
            self->showTipView(!enabled);
    });
}

void QuotationWarningViewController::requestWarningList()
{
    if (!symbol)
        return;
    // The token travels with the request and comes back to acceptPage, which can then tell this
    // load from a later one.
    const PageRequest request = m_paging.refresh();
    QPointer<QuotationWarningViewController> self(this);
    ORVNetworkProvider::request<QuotationWarningModel>(
        ORVNetwork::warningList(symbol->symbolCode),
        [self, request](const ResponseData<QuotationWarningModel> &data, qint64 code, const QString &) {
            if (!self)
                return;
            // With no accepted page the method stops before touching m_rows, so the rows already
            // on screen stay.
            const auto page =
                acceptPage(self->m_paging, self->m_list, request, data, AlertRequests::listReplyCode(data, code));
            if (!page)
                return;
            self->m_rows = *page;
            self->reloadRows();
        });
}

void QuotationWarningViewController::reloadRows()
{
    // takeAt hands over the layout item but leaves its widget alive, so the two are disposed of
    // separately. The loop ends when the layout is empty and takeAt returns null.
    while (QLayoutItem *item = m_rowsLayout->takeAt(0)) {
        // A row may be the one whose tap is running: it goes once its event is over.
        if (QWidget *row = item->widget()) {
            // Out of the layout the row is still a child widget, and would stay painted at its old
            // place until the deferred delete runs.
            row->hide();
            row->deleteLater();
        }
        delete item;
    }
    for (const QuotationWarningModel &warning : std::as_const(m_rows)) {
        auto *cell = new QuotationWarningCell(warning, true);
        const QString id = warning.id;
        cell->valueChangedBlock = [this, id](bool on) {
            // The alert is looked up at the time of the tap, so its current switchFlag is used. An
            // id no longer in the list sends nothing.
            for (const QuotationWarningModel &w : std::as_const(m_rows)) {
                if (w.id == id) {
                    requestUpdateSwitch(w, on);
                    return;
                }
            }
        };
        m_rowsLayout->addWidget(cell);
    }
}

void QuotationWarningViewController::requestUpdateSwitch(const QuotationWarningModel &warning, bool on)
{
    // The reference may point into m_rows, which a reload can replace before the answer arrives,
    // so the callbacks keep only the id.
    const QString id = warning.id;
    QPointer<QuotationWarningViewController> self(this);
    // The row of that alert now (the list may have been reloaded meanwhile).
    const auto rowOf = [self, id]() -> int {
        // The loop condition also tests self, so a destroyed screen yields -1 just like a missing
        // alert. The callers need only check the index.
        for (int i = 0; self && i < self->m_rows.size(); ++i) {
            if (self->m_rows[i].id == id)
                return i;
        }
        return -1;
    };
    OptimisticToggle<bool> toggle;
    toggle.show = [self, rowOf](bool state) {
        const int i = rowOf();
        if (i < 0)
            return;
        // Relies on reloadRows having added exactly one cell per alert in list order: alert 2 of
        // m_rows is item 2 of the layout.
        if (auto *cell = qobject_cast<QuotationWarningCell *>(self->m_rowsLayout->itemAt(i)->widget()))
            cell->showSwitch(state);
    };
    toggle.send = [self, id](bool state, OptimisticToggle<bool>::Answer answer) {
        AlertRequests::send(self, ORVNetwork::updateWarningSwitch(id, state),
                            [answer](qint64 code, const QString &) { answer(ToggleReply::fromCode(code)); });
    };
    // Stores the state in the model, whereas show touches only the cell. The next tap on this row
    // takes its starting state from here.
    toggle.commit = [self, rowOf](bool state) {
        if (const int i = rowOf(); i >= 0)
            self->m_rows[i].switchFlag = state;
    };
    // The first argument is the state before the tap and the second the wanted one, for example
    // false and true when switching on. Nothing above may write switchFlag before this call.
    toggle.run(warning.switchFlag, on);
}

void QuotationWarningViewController::pushAddWarning()
{
    NavigationController *nav = navigationController();
    if (!nav)
        return;
    auto *screen = new QuotationAddWarningViewController;
    auto model = std::make_shared<QuotationAddWarningViewModel>();
    // Only the symbol is filled in. The model's warning stays empty, as there is no existing alert
    // to edit.
    model->symbol = symbol;
    screen->viewModel = model;
    nav->pushViewController(screen, true);
}
