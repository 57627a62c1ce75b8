/*
 * Builds a local server with its groups of operations, ties the groups together and runs the event
 * loop. Construction order is dependency order: a group is made after the ones it takes as
 * arguments, and each BrokerLinks call stands after the groups it joins. The groups made as locals
 * live until exec() returns and then go in reverse order, so a group outlives those built on it.
 */
#include "AlertOperations.h"
#include "ApiOperations.h"
#include "BeneficiaryOperations.h"
#include "BridgeDemoPage.h"
#include "BrokerLinks.h"
#include "CashbackOperations.h"
#include "ChatDeskOperations.h"
#include "CommunityOperations.h"
#include "DepositOperations.h"
#include "DetailOperations.h"
#include "HomeOperations.h"
#include "InviteOperations.h"
#include "KycOperations.h"
#include "LiveOperations.h"
#include "MarketOperations.h"
#include "MeOperations.h"
#include "OfflineOrderOperations.h"
#include "QuoteSimulator.h"
#include "RewardOperations.h"
#include "SandboxServer.h"
#include "ShellOperations.h"
#include "StompBroker.h"
#include "TaskOperations.h"
#include "TradePagesOperations.h"
#include "TradingDesk.h"
#include "WithdrawOperations.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("orvantis-sandbox"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Local broker for trying and testing the app."));
    parser.addHelpOption();
    QCommandLineOption portOption(QStringLiteral("port"), QStringLiteral("Loopback port (0 picks a free one)."),
                                  QStringLiteral("port"), QStringLiteral("8940"));
    parser.addOption(portOption);
    parser.process(app);

    SandboxServer server;
    ApiOperations operations(server);
    // Started early, so a port that cannot be had ends the run with code 1 before the other groups
    // are built. The result is the port in use, and 0 means failure.
    const quint16 port = server.start(static_cast<quint16>(parser.value(portOption).toUInt()));
    if (port == 0) {
        QTextStream(stderr) << "orvantis-sandbox: cannot listen on port " << parser.value(portOption) << Qt::endl;
        return 1;
    }
    new ShellOperations(server);
    BridgeDemoPage demoPage(server);
    DepositOperations deposits(server, operations);
    OfflineOrderOperations offlineOrders(server, operations, &deposits);
    auto *broker = new StompBroker(&server);
    auto *quotes = new QuoteSimulator(broker);
    // The simulator made above is shared: the market and the trading desk get the same one, so
    // both work from one source of quotes.
    MarketOperations market(server, operations, quotes);
    DetailOperations detail(server, operations, market);
    LiveOperations live(server, operations, market, broker);
    TradingDesk desk(server, operations, quotes);
    WithdrawOperations withdrawals(server, operations, desk.trade);
    BeneficiaryOperations beneficiaries(server, operations, withdrawals);
    // The lambda holds desk by reference, which is sound because desk is declared earlier and
    // destroyed later than alerts. The push directory comes from the environment, read once here.
    AlertOperations alerts(
        server, operations, [&desk](const QString &s) { return desk.trade.quote(s); },
        qEnvironmentVariable("ORV_SANDBOX_PUSH_DIR"), 1000);
    KycOperations kyc(server, operations);
    RewardOperations rewards(server, operations);
    BrokerLinks::shareVoucher(operations, rewards, detail, desk.orders);
    BrokerLinks::shareLeverage(operations, desk.trade, detail);
    BrokerLinks::shareDeposits(operations, deposits, offlineOrders, desk.trade, rewards);
    // Needs rewards, and has to stand before shareTrades(), which joins the desk's trades to these
    // tasks.
    TaskOperations tasks(server, operations, rewards);
    BrokerLinks::shareTrades(operations, desk.trade, tasks);
    InviteOperations invitations(server, operations, rewards);
    CashbackOperations cashback(server, operations, rewards);
    BrokerLinks::shareAccountState(desk.trade, cashback, invitations, rewards);
    MeOperations me(server, operations);
    ChatDeskOperations chatDesk(server);
    HomeOperations home(server);
    // Asks detail at the time of each call, so a switch changed during the run counts from the
    // next call on.
    CommunityOperations community(server, operations, [&detail](const QString &symbolCode) {
        return detail.isSymbolSwitchOn(symbolCode, QStringLiteral("NEWS_ANALYSIS"));
    });
    TradePagesOperations tradePages(server, operations, community, desk.trade);
    // Quotes start only now, when everything that takes the simulator has been built and linked.
    quotes->start();
    // Printed last, so a script that waits for this line finds the groups in place. It shows the
    // server's own address, which tells the chosen port after --port 0, and Qt::endl flushes it at
    // once.
    QTextStream(stdout) << "orvantis-sandbox: listening on " << server.baseUrl() << Qt::endl;
    return QCoreApplication::exec();
}
