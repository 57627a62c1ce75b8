// The more-actions sheet of the symbol detail page and its five actions.
#include "QuotationDetailChartViewController.h"
#include "QuotationDetailScreens.h"
#include "QuotationDetailViewController.h"
#include "QuotationInfoViewController.h"
#include "base/controller/KeyWindow.h"
#include "base/model/BaseCellModel.h"
#include "base/navigation/NavigationController.h"
#include "base/popup/AlertActionPopupView.h"
#include "base/popup/ShareSheet.h"
#include "base/popup/TextSheetPopupView.h"
#include "base/view/ScreenLock.h"
#include "base/view/Toast.h"
#include "class/home/floating/manager/FloatingWindowManager.h"
#include "class/home/floating/view/FloatingWindowView.h"
#include "class/home/floating/view/FloatingWindowViewHost.h"
#include "class/quotation/model/detail/QuotationDetailViewModel.h"
#include "class/quotation/view/detail/QuotationDetailTopDataView.h"
#include "class/trade/history/view/QRCodeShareView.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Metrics.h"
#include "extension/ui/Palette.h"
#include "network/ORVNetworkProvider.h"
#include "platform/Bundle.h"
#include "platform/Localization.h"
#include "quandel/QDLDeviceInfo.h"
#include "tool/config/CommonSwitchManager.h"
#include "tool/session/UserSession.h"

#include <QPainter>
#include <QPointer>
#include <QTimer>

// Builds the five rows in display order and queues the sheet. The labels and switch positions are
// read once, here, so a later change shows only when the sheet is opened again. The row callbacks
// hold guarded pointers, since the page or the sheet may be gone by the time one runs.
void QuotationDetailViewController::showMoreSheet()
{
    const QPointer<QuotationDetailViewController> self(this);
    // Read once and captured by the row below, so that its label and its action agree even if the
    // window comes or goes while the sheet is open.
    const bool floating = FloatingWindowManager::shared().hasFloatingWindow(symbolCode);
    auto *sheet = new TextSheetPopupView;
    const QPointer<TextSheetPopupView> sheetRef(sheet);
    sheet->title = localized(QStringLiteral("Deal_Other"));
    sheet->actions.push_back(
        BaseCellModel{localized(floating ? QStringLiteral("Float_Window_Close") : QStringLiteral("Float_Window")),
                      QString(),
                      QStringLiteral("BaseTextCell"),
                      [self, floating] {
                          if (self)
                              self->toggleFloatingWindow(floating);
                      },
                      {}});
    sheet->actions.push_back(
        BaseCellSwitchModel{localized(QStringLiteral("Market_Fluctuation_Alert")),
                            m_viewModel && m_viewModel->fluctuationFlag,
                            QStringLiteral("BaseTextSwitchCell"),
                            [self, sheetRef](bool on) {
                                if (!self)
                                    return;
                                // With the global switch on, no further question follows a
                                // success, so the request goes out at once and this path does not
                                // hide the sheet.
                                if (CommonSwitchManager::shared().isOn(CommonSwitchType::pushFluctuation)) {
                                    self->updateFluctuationSwitch(on);
                                    return;
                                }
                                // A success then offers the global switch, so the sheet goes first.
                                if (sheetRef) {
                                    // The request starts from the dismiss block, which must be set
                                    // before hide() so that it is there when the sheet closes.
                                    sheetRef->setDismissBlock([self, on] {
                                        if (self)
                                            self->updateFluctuationSwitch(on);
                                    });
                                    sheetRef->hide();
                                }
                            },
                            {}});
    sheet->actions.push_back(
        BaseCellSwitchModel{localized(QStringLiteral("Home_Market_Analysize")),
                            m_viewModel && m_viewModel->analyzeFlag,
                            QStringLiteral("BaseTextSwitchCell"),
                            [self, sheetRef](bool on) {
                                if (sheetRef) {
                                    // As above, the work waits until the sheet has gone. The hook
                                    // is looked up at that moment, and a toast stands in when it
                                    // is empty. analyzeFlag is not changed here;
                                    // analysisSubscriptionChanged does that when the notification
                                    // comes in.
                                    sheetRef->setDismissBlock([self, on] {
                                        if (!self)
                                            return;
                                        const auto &subscribe = QuotationDetailScreens::hooks().subscribeAnalysis;
                                        if (subscribe)
                                            subscribe(self->symbolCode, on);
                                        else
                                            Toast::show(localized(QStringLiteral("Detail_Analysis_Unavailable")), self);
                                    });
                                    sheetRef->hide();
                                }
                            },
                            {}});
    sheet->actions.push_back(BaseCellModel{localized(QStringLiteral("Symbol_Summary")),
                                           QString(),
                                           QStringLiteral("BaseTextCell"),
                                           [self] {
                                               if (!self)
                                                   return;
                                               auto *info = new QuotationInfoViewController;
                                               info->symbolCode = self->symbolCode;
                                               // The summary is pushed on the navigation controller
                                               // of whichever page is on top when the row is used.
                                               // Without one nobody takes the new page over, so it
                                               // is deleted.
                                               ViewController *top = KeyWindow::topViewController();
                                               NavigationController *nav = top ? top->navigationController() : nullptr;
                                               if (nav)
                                                   nav->pushViewController(info, true);
                                               else
                                                   delete info;
                                           },
                                           {}});
    sheet->actions.push_back(BaseCellModel{localized(QStringLiteral("Deal_Share")),
                                           QString(),
                                           QStringLiteral("BaseTextCell"),
                                           [self] {
                                               if (self)
                                                   self->shareSymbol();
                                           },
                                           {}});
    sheet->setupUI();
    sheet->type = 1;
    sheet->showInQueue();
}

// Here close is the state captured when the sheet was built, not a fresh lookup. Both directions
// end by popping the page, but opening first needs a logged-in user and a loaded symbol. If either
// is missing, it returns with no window added and the page still in place.
void QuotationDetailViewController::toggleFloatingWindow(bool close)
{
    NavigationController *nav = navigationController();
    if (!nav)
        return;
    FloatingWindowManager &manager = FloatingWindowManager::shared();
    if (!close) {
        if (!UserSession::shared().isLoggedIn()) {
            pushLoginIfNeeded();
            return;
        }
        if (!m_viewModel || !m_viewModel->symbol)
            return;
        manager.addFloatingWindow(*m_viewModel->symbol);
    }
    // The page shrinks into the symbol's window as it leaves.
    FloatingWindowViewHost &host = FloatingWindowViewHost::shared();
    // Looked up after addFloatingWindow, so that a window added just now can be found. When the
    // symbol has none, the host is given a null view.
    const auto views = host.windowViews(symbolCode);
    host.setCurrentFloatingWindowView(views.isEmpty() ? nullptr : views.first(), this);
    // Copied because the pop may destroy the page, while the timer below still needs the code.
    const QString code = symbolCode;
    nav->popViewController(true);
    // The removal waits 350 ms so that the window is still there for the page to shrink into. The
    // timer hangs on the manager instead of the page, so it fires even if the page has been
    // destroyed.
    if (close)
        QTimer::singleShot(350, &manager, [code] { FloatingWindowManager::shared().removeFloatingWindow(code); });
}

// Sends the new state to the server and holds the screen lock until the reply. The local flag
// changes only after a success, so after a failure the next sheet shows the old position again.
void QuotationDetailViewController::updateFluctuationSwitch(bool on)
{
    auto lock = ScreenLock::hold(this);
    const QPointer<QuotationDetailViewController> self(this);
    ORVNetworkProvider::request<CommonResponse>(
        ORVNetwork::updateSymbolSwitch(symbolCode, QStringLiteral("MARKET_FLUCTUATION"),
                                       on ? CommonSwitchStatus::enable : CommonSwitchStatus::disable),
        [self, on, lock](const ResponseData<CommonResponse> &, qint64 code, const QString &msg) {
            // Released before the page is checked; otherwise a page that has gone would return
            // early with the lock still held.
            lock->release();
            if (!self)
                return;
            // A failure without a message ends silently, with the flag as it was.
            if (code != CommonResponse::SuccessCode) {
                if (!msg.isEmpty())
                    Toast::show(msg, self);
                return;
            }
            if (self->m_viewModel)
                self->m_viewModel->fluctuationFlag = on;
            if (!CommonSwitchManager::shared().isOn(CommonSwitchType::pushFluctuation))
                self->showFluctuationOffTip();
        });
}

// Tells the user that the global fluctuation push is off and offers to turn it on. Cancel has an
// empty handler, and only the confirming action sends a request.
void QuotationDetailViewController::showFluctuationOffTip()
{
    const QPointer<QuotationDetailViewController> self(this);
    std::vector<AlertActionModel> actions{
        AlertActionModel{localized(QStringLiteral("Btn_Cancel")), AlertActionType::cancel, {}},
        AlertActionModel{localized(QStringLiteral("Deal_Warning_Open")), AlertActionType::sure, [self] {
                             if (!self)
                                 return;
                             // The callback shares the lock, so the lock lives until the update
                             // has finished and is released there first.
                             auto lock = ScreenLock::hold(self);
                             CommonSwitchManager::shared().updateSwitch(
                                 CommonSwitchType::pushFluctuation, true, [self, lock] {
                                     lock->release();
                                     if (!self)
                                         return;
                                     // The callback carries no result, so the switch is read back
                                     // to learn whether the update took effect. The success toast
                                     // depends on that state.
                                     if (CommonSwitchManager::shared().isOn(CommonSwitchType::pushFluctuation))
                                         Toast::show(localized(QStringLiteral("Record_Status_SUCCESS")), self);
                                 });
                         }}};
    auto *alert =
        new AlertActionPopupView(localized(QStringLiteral("Setting_Logout_Alert_Title")),
                                 AttributedString(localized(QStringLiteral("Market_Fluctuation_Close_Tip"))), actions);
    alert->showInQueue();
}

// Composes the shared picture from grabs of the live views, top to bottom: a 44-high title strip,
// the top data, the chart area and the QR card. The top data view is created by setupHeader, so
// nothing is shared before the detail has arrived.
void QuotationDetailViewController::shareSymbol()
{
    if (!m_topDataView || !m_chart)
        return;
    const int w = int(Metrics::kScreenWidth());
    const QPixmap top = m_topDataView->grab();
    const QPixmap chart = m_chart->grab();
    // The chart area below the status bar, the navigation bar and the trade bar.
    const int chartHeight = int(Metrics::kScreenHeight() - QDLDeviceInfo::safeAreaTopAdapter(104) - 80);
    // The area keeps its height whatever the chart's is. With an area of 600, a chart of 700 is
    // cut to its upper 600, while one of 500 is shown whole with 100 of background under it.
    const int chartShown = std::min(chart.height(), chartHeight);
    const int cardHeight = int(QRCodeShareView::kHeight);
    // The parts drawn below use the same sums for their offsets, so a change to one height has to
    // be made in both places. With top data of 120 and a chart area of 600, the card starts at 44
    // + 120 + 600 = 764.
    QImage image(QSize(w, 44 + top.height() + chartHeight + cardHeight), QImage::Format_ARGB32_Premultiplied);
    image.fill(Palette::background());
    QPainter painter(&image);
    painter.setPen(Palette::text());
    painter.setFont(Fonts::system(18, QFont::Medium));
    const QString desc = m_viewModel && m_viewModel->symbol ? m_viewModel->symbol->desc : QString();
    // Without a description the code is centred in the full 44. With one it takes the upper 24 and
    // the description the lower 20, so the strip stays 44 high either way.
    painter.drawText(QRectF(15, 0, w - 30, desc.isEmpty() ? 44 : 24), Qt::AlignLeft | Qt::AlignVCenter, symbolCode);
    if (!desc.isEmpty()) {
        painter.setPen(Palette::subText());
        painter.setFont(Fonts::system(15));
        painter.drawText(QRectF(15, 24, w - 30, 20), Qt::AlignLeft | Qt::AlignVCenter, desc);
    }
    painter.drawPixmap(QRect(0, 44, w, top.height()), top);
    painter.drawPixmap(QRect(0, 44 + top.height(), w, chartShown), chart, QRect(0, 0, chart.width(), chartShown));
    // The app's card with the QR code of the user's invitation page closes the picture.
    QRCodeShareView::paintCard(painter, QPointF(0, 44 + top.height() + chartHeight), w);
    // Drawing is closed before the image is passed on, so the sheet receives the finished picture.
    painter.end();
    auto *sheet = new ShareSheet(Bundle::displayName().value_or(QString()), QUrl(), image);
    sheet->setObjectName(QStringLiteral("symbolShareSheet"));
    sheet->showInQueue();
}
