/*
 * Keeps the bar in step with the server's answer: a request leads to handleVoucherSymbols, which
 * shows or hides the bar, lays the screen out again and rebuilds the shadow. A change of the
 * account list takes the same path without the sheet, so the strip stays registered with the
 * account manager until it is destroyed.
 */
#include "VoucherStrip.h"

#include "VoucherView.h"
#include "base/controller/KeyWindow.h"
#include "base/view/ViewExtensions.h"
#include "class/account/manager/AccountManager.h"
#include "class/quotation/model/detail/VoucherSymbolModel.h"
#include "class/reward/popup/VoucherPopup.h"
#include "network/ORVNetworkProvider.h"
#include "quandel/QDLDeviceInfo.h"
#include "tool/session/UserSession.h"

VoucherStrip::VoucherStrip(QWidget *screen)
    : QObject(screen)
    , m_screen(screen)
{
    m_voucherView = new VoucherView(screen);
    m_voucherView->setCornerRadius(9, KitView::TopLeft | KitView::TopRight);
    m_voucherView->hide();
    m_voucherView->block = [] { VoucherPopup::showVoucherSheet(); };
    AnchorLayout::make(m_voucherView)
        .left(leftOf(screen))
        .right(rightOf(screen))
        // Right above the tab bar, which lies over the bottom of the screen.
        .bottom(bottomOf(screen), -QDLDeviceInfo::safeAreaBottomAdapter(49))
        .height(m_voucherView->height());
    if (AccountManager *manager = AccountManager::shared())
        manager->addListener(this);
}

VoucherStrip::~VoucherStrip()
{
    if (AccountManager *manager = AccountManager::shared())
        manager->removeListener(this);
}

bool VoucherStrip::isShown() const
{
    // isHidden reads the bar's own state; isVisible would also be false while the screen around it
    // is not shown.
    return m_voucherView && !m_voucherView->isHidden();
}

void VoucherStrip::requestVoucherSymbols(bool openSheet)
{
    if (!UserSession::shared().isLoggedIn())
        return;
    QPointer<VoucherStrip> self(this);
    ORVNetworkProvider::request<VoucherSymbolModel>(
        ORVNetwork::voucherSymbolList(),
        [self, openSheet](const ResponseData<VoucherSymbolModel> &data, qint64 code, const QString &) {
            if (!self)
                return;
            // A failed reply, a reply that is no list and an empty list all count as none, so an
            // error hides a bar that was showing.
            const bool any = code == CommonResponse::SuccessCode &&
                             data.kind == ResponseData<VoucherSymbolModel>::Kind::List && !data.list.isEmpty();
            self->handleVoucherSymbols(any, openSheet);
        });
}

void VoucherStrip::handleVoucherSymbols(bool any, bool openSheet)
{
    m_voucherView->setVisible(any);
    if (any)
        m_voucherView->raise();
    AnchorLayout::of(m_screen ? m_screen.data() : m_voucherView->parentWidget())->apply();
    updateVoucherShadow();
    if (any && openSheet && m_screen && KeyWindow::topViewController() == m_screen)
        VoucherPopup::showVoucherSheet();
}

void VoucherStrip::updateVoucherShadow()
{
    // deleteLater keeps the old view alive until the event loop runs, so the QPointer is cleared
    // by hand and a hidden bar is left without a shadow.
    if (m_shadow)
        m_shadow->deleteLater();
    m_shadow = nullptr;
    if (isShown())
        m_shadow = addShadowBackground(m_voucherView, Qt::black, 9, QPointF(0, -6), 0.1);
}
