#pragma once

#include "network/model/TranscationSubmitModel.h"
#include "network/model/VouchersInfoModel.h"

#include <QString>

#include <functional>

class QObject;

// What an order needs of the screens: the app fills it with the kit's popups and indicators, tests record it.
// controller is the calling screen (nullptr: the top screen).
struct AccountOrderUi
{
    // What the deal-success popup shows and offers.
    struct DealSuccess
    {
        TranscationSubmitModel submitModel;
        bool isCopy = false;
        bool publishOrderFlag = false;
        bool autoFollow = false;
        QObject *controller = nullptr;
        bool offersPublish = false;
        std::function<void()> viewRecord;
        std::function<void()> publish;
    };

    // What the voucher deal-success popup shows.
    struct VoucherDealSuccess
    {
        TranscationSubmitModel submitModel;
        VouchersInfoModel voucher;
        QObject *controller = nullptr;
        std::function<void()> viewRecord;
    };

    std::function<QObject *()> topViewController;
    std::function<void(QObject *controller)> pushLogin;
    std::function<void(QObject *controller, bool busy)> setBusy;
    // The "Insufficient balance" alert with its deposit action, through the popup queue.
    std::function<void(QObject *controller)> showInsufficientBalance;
    std::function<void(const DealSuccess &)> showDealSuccess;
    std::function<void(const VoucherDealSuccess &)> showVoucherDealSuccess;
    // Key-window activity indicator and toast, for publishing.
    std::function<void(bool busy)> setWindowBusy;
    std::function<void(const QString &text)> showWindowToast;
};
