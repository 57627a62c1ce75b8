#pragma once

#include "class/account/manager/AccountManagerDelegate.h"

#include <QObject>
#include <QPointer>

class KitView;
class VoucherView;
class QWidget;

// The voucher bar over the bottom of a screen (the Markets tab): hidden until the signed-in user is known to have
// voucher symbols, shown with a soft shadow while they last. Its tap or upward swipe opens the voucher sheet. It
// asks again when the account list changes (bar only) and when its screen asks (with the sheet).
class VoucherStrip : public QObject, public AccountManagerDelegate
{
    Q_OBJECT
public:
    explicit VoucherStrip(QWidget *screen);
    ~VoucherStrip() override;

    VoucherView *voucherView() const { return m_voucherView; }
    bool isShown() const;

    // Asks for the voucher symbols (nothing while signed out). openSheet: on symbols, the sheet opens too when the
    // screen is still on top.
    void requestVoucherSymbols(bool openSheet);
    // The reply: whether any symbols came.
    void handleVoucherSymbols(bool any, bool openSheet);

    void accountListDidChange() override { requestVoucherSymbols(false); }
    void accountStateDidChange() override {}
    void identityInfoDidChange() override {}
    void capitalDidChange(const std::optional<CapitalModel> &) override {}
    void positionsDidChange(const QList<PositionModel> &) override {}
    void positionDidUpdate(const PositionModel &) override {}

private:
    void updateVoucherShadow();

    QPointer<QWidget> m_screen;
    VoucherView *m_voucherView = nullptr;
    QPointer<KitView> m_shadow;
};
