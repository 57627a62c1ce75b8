#pragma once

#include "base/popup/BasePopupView.h"
#include "class/reward/model/VoucherRules.h"
#include "class/reward/model/VouchersModel.h"

#include <functional>
#include <optional>

class KitButton;
class QLabel;

// The centred card that announces a new-user voucher: its value, the coupon title and the end of validity, a
// "Use Now" button that leads to the voucher sheet and a close button under the card.
class VoucherPopup : public BasePopupView
{
    Q_OBJECT
public:
    explicit VoucherPopup(QWidget *parent = nullptr);

    const std::optional<VouchersModel> &model() const { return m_model; }
    void setModel(const std::optional<VouchersModel> &model);

    QLabel *label() const { return m_label; }
    KitButton *button() const { return m_button; }
    KitButton *closeButton() const { return m_closeButton; }

    double widthRatio() const override;
    double popupHeight(double width) const override;

    // Asks the server for the user's new-user voucher and shows it; a failed request is tried again 5 s later, at
    // most twice in a row.
    static void requestIndexVouchers();
    // The reply: the voucher when code 200 brought one; failed when no good reply came.
    static void handleIndexVouchers(const std::optional<VouchersModel> &voucher, bool failed);
    static VoucherRules::IndexVoucherRetry &retry();
    // The same request sent once, as Home's launch asks: no retry, and the login's retry series stays as it stands.
    static void requestIndexVouchersOnce();
    // Opens a new voucher sheet through the popup queue.
    static void showVoucherSheet();

private:
    void rebuildText();
    static void sendIndexVouchers(std::function<void(const std::optional<VouchersModel> &, bool failed)> reply);
    static void presentSoon(const VouchersModel &voucher);

    QLabel *m_backgroundImageView = nullptr;
    QWidget *m_labelContainer = nullptr;
    QLabel *m_label = nullptr;
    KitButton *m_button = nullptr;
    KitButton *m_closeButton = nullptr;
    std::optional<VouchersModel> m_model;
};
