// The Markets tab against the in-process sandbox when its STOMP server drops every connection: the rows grey with
// one "reconnecting" band over the list, the band goes at the first tick after the reconnection, and each row
// clears at its own symbol's first tick.
#include "base/navigation/NavigationController.h"
#include "base/view/ReconnectingHintView.h"
#include "class/quotation/controller/QuotationViewController.h"
#include "class/quotation/controller/list/QuotationWatchListViewController.h"
#include "class/quotation/view/QuotationListCell.h"
#include "quotation_ui/QuotationSandbox.h"
#include "support/QStringPrinter.h"
#include "support/Screenshots.h"

#include <QTest>

namespace {

// Hears which symbols ticked.
struct TickRecorder : QuotationWebSocketDelegate
{
    QStringList symbols;
    void didReceiveLatestQuotation(const LatestQuotationModel &model) override { symbols.append(model.s); }
};

class StaleMarketsSandboxTest : public QuotationSandbox
{
protected:
    PhoneWindow phone;
};

TEST_F(StaleMarketsSandboxTest, DropGreysTheRowsAndTicksClearThemOneByOne)
{
    auto *tab = new QuotationViewController;
    phone.setRoot(new NavigationController(tab));
    WAIT_TRUE(tab->hasPages());
    auto *watch = tab->watchlist;
    const int rows = int(MarketOperations::defaultWatchList().size());
    WAIT_TRUE(watch->rows().size() == rows);
    const auto cell = [&](int row) { return watch->visibleQuoteCell(row); };
    const auto staleRows = [&] {
        QStringList stale;
        for (int row = 0; row < rows; ++row) {
            if (cell(row) && cell(row)->isStale())
                stale.append(cell(row)->nameLabel->text());
        }
        return stale;
    };
    for (int row = 0; row < rows; ++row)
        WAIT_TRUE(cell(row) && cell(row)->model);
    WAIT_TRUE(staleRows().isEmpty());
    auto *band = watch->findChild<ReconnectingHintView *>();
    ASSERT_TRUE(band);
    EXPECT_FALSE(band->isVisible());

    // The server goes away: at once, every row is grey under one band.
    simulator->stop();
    const int subscribes = broker->subscribeCount(QuotationSocket::latestQuotationTopic({}));
    broker->dropAllConnections();
    WAIT_TRUE(staleRows().size() == rows);
    EXPECT_TRUE(band->isVisible());
    EXPECT_EQ(band->geometry().top(), 0) << "over the column header";
    EXPECT_EQ(band->width(), watch->orv_table()->width());
    Screenshots::save(phone.window.get(), QStringLiteral("stale_markets_rows"));

    // Reconnected, but no tick yet: still stale.
    ASSERT_TRUE(
        waitFor([&] { return broker->subscribeCount(QuotationSocket::latestQuotationTopic({})) > subscribes; }, 10000));
    QTest::qWait(50);
    EXPECT_TRUE(band->isVisible());
    EXPECT_EQ(staleRows().size(), rows);

    // Ticks by hand: the first one ends the band; a watched symbol's tick clears its row only.
    TickRecorder recorder;
    const auto listener = QuotationSocket::shared().addListener(&recorder);
    const QStringList watched = MarketOperations::defaultWatchList();
    QString firstWatched;
    for (int i = 0; i < 40 && firstWatched.isEmpty(); ++i) {
        const auto before = recorder.symbols.size();
        simulator->tick();
        WAIT_TRUE(recorder.symbols.size() > before);
        EXPECT_FALSE(band->isVisible()) << "the connection is back once a tick arrives";
        if (watched.contains(recorder.symbols.last()))
            firstWatched = recorder.symbols.last();
    }
    ASSERT_FALSE(firstWatched.isEmpty());
    QStringList stillStale = watched;
    stillStale.removeAll(firstWatched);
    EXPECT_EQ(staleRows(), stillStale) << "only " << firstWatched.toStdString() << " ticked";
    Screenshots::save(phone.window.get(), QStringLiteral("stale_markets_rows_one_fresh"));

    simulator->start(15, 1000);
    WAIT_TRUE(staleRows().isEmpty());
    EXPECT_FALSE(band->isVisible());
}

} // namespace
