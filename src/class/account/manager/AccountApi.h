#pragma once

#include "class/account/model/AccountModel.h"
#include "class/account/model/CapitalModel.h"
#include "class/account/model/KycInfoModel.h"
#include "class/account/model/OpenAccountInfoModel.h"
#include "class/trade/model/PositionModel.h"
#include "network/CommonResponse.h"
#include "network/model/TranscationSubmitModel.h"
#include "network/model/VouchersInfoModel.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

// The server operations of the account manager. network() sends them through the request road, whose decoder
// shows the server's message on a failure code; tests hand their own. Each completion runs exactly once.
struct AccountApi
{
    template <typename T> using Done = std::function<void(std::optional<T> value, qint64 code, const QString &msg)>;
    // An order's answer: the envelope on code 200, otherwise the code and message.
    using OrderDone = std::function<void(const CommonResponse &envelope, qint64 code, const QString &msg)>;

    std::function<void(Done<QList<AccountModel>>)> accountList;
    std::function<void(const QString &accountId, Done<CapitalModel>)> capital;
    std::function<void(Done<QList<PositionModel>>)> positions;
    std::function<void(Done<OpenAccountInfoModel>)> openInfo;
    std::function<void(Done<KycInfoModel>)> kycInfo;
    std::function<void(const TranscationSubmitModel &, const QString &copyId, OrderDone)> openOrder;
    std::function<void(const TranscationSubmitModel &, OrderDone)> addPendingOrder;
    std::function<void(const TranscationSubmitModel &, const VouchersInfoModel &, OrderDone)> openVoucherOrder;
    std::function<void(const QString &orderId, OrderDone)> publishOrder;

    static AccountApi network();
};
