/*
 * Builds the operations of each broker area on the server and api of one SandboxBroker, then ties
 * them together so that they work as one broker. Members made earlier are handed to later ones:
 * desk.trade to withdrawals, alerts and tradePages, rewards to tasks, invitations and cashback.
 * Links that need several finished members wait for the constructor body, which passes them to
 * BrokerLinks.
 */
#pragma once

#include "AlertOperations.h"
#include "BeneficiaryOperations.h"
#include "BrokerLinks.h"
#include "CashbackOperations.h"
#include "ChatDeskOperations.h"
#include "CommunityOperations.h"
#include "DepositOperations.h"
#include "HomeOperations.h"
#include "InviteOperations.h"
#include "KycOperations.h"
#include "MeOperations.h"
#include "OfflineOrderOperations.h"
#include "RewardOperations.h"
#include "TaskOperations.h"
#include "TradePagesOperations.h"
#include "TradingDesk.h"
#include "WithdrawOperations.h"
#include "app/AppSandbox.h"

// The rest of the broker over an in-process one, registered and tied together as the running sandbox does it, so
// that every screen a route reaches is filled as a user of the sandbox sees it.
struct WholeBroker
{
    // The callback given to alerts captures this and the one given to community captures base by
    // reference. Both objects must therefore stay where they are, and alive, for as long as those
    // callbacks can be called.
    explicit WholeBroker(SandboxBroker &base)
        : deposits(base.server, base.api)
        , offlineOrders(base.server, base.api, &deposits)
        , desk(base.server, base.api, &base.simulator)
        , withdrawals(base.server, base.api, desk.trade)
        , beneficiaries(base.server, base.api, withdrawals)
        , alerts(base.server, base.api, [this](const QString &s) { return desk.trade.quote(s); })
        , kyc(base.server, base.api)
        , rewards(base.server, base.api)
        , tasks(base.server, base.api, rewards)
        , invitations(base.server, base.api, rewards)
        , cashback(base.server, base.api, rewards)
        , me(base.server, base.api)
        , chatDesk(base.server)
        , home(base.server)
        , community(base.server, base.api,
                    [&base](const QString &symbolCode) {
                        // Asked on each call rather than once here, so the answer follows the
                        // symbol's current switch.
                        return base.detail.isSymbolSwitchOn(symbolCode, QStringLiteral("NEWS_ANALYSIS"));
                    })
        , tradePages(base.server, base.api, community, desk.trade)
    {
        BrokerLinks::shareVoucher(base.api, rewards, base.detail, desk.orders);
        BrokerLinks::shareLeverage(base.api, desk.trade, base.detail);
        BrokerLinks::shareDeposits(base.api, deposits, offlineOrders, desk.trade, rewards);
        BrokerLinks::shareTrades(base.api, desk.trade, tasks);
        BrokerLinks::shareAccountState(desk.trade, cashback, invitations, rewards);
    }

    // Members are initialised in this order, whatever the initialiser list says. Moving rewards
    // below tasks, or desk below withdrawals, would hand over a reference to an object not yet
    // constructed.
    DepositOperations deposits;
    OfflineOrderOperations offlineOrders;
    TradingDesk desk;
    WithdrawOperations withdrawals;
    BeneficiaryOperations beneficiaries;
    AlertOperations alerts;
    KycOperations kyc;
    RewardOperations rewards;
    TaskOperations tasks;
    InviteOperations invitations;
    CashbackOperations cashback;
    MeOperations me;
    ChatDeskOperations chatDesk;
    HomeOperations home;
    CommunityOperations community;
    TradePagesOperations tradePages;
};
