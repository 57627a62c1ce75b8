// The kit headers expect QObject to be known (the app targets get it from their precompiled header).
#include <QObject>

#include "class/quotation/controller/list/QuotationSymbolListViewController.h"
#include "class/quotation/manager/QuotationManager.h"
#include "class/quotation/view/QuotationListCell.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include "platform/UserDefaults.h"

namespace {

QuotationSymbolModel symbol(int i)
{
    QuotationSymbolModel m;
    m.symbolCode = QStringLiteral("SYM%1").arg(i, 3, 10, QLatin1Char('0'));
    m.ask = QStringLiteral("1.10050");
    m.bid = QStringLiteral("1.10040");
    m.tickSize = QStringLiteral("0.00001");
    m.priceScale = 5;
    m.didDecode();
    return m;
}

// Ticks alternating up and down so that every one changes the prices.
LatestQuotationModel tick(int symbolIndex, int n)
{
    const QString last = QString::number(n % 2);
    return {QStringLiteral("SYM%1").arg(symbolIndex, 3, 10, QLatin1Char('0')), 0, QStringLiteral("1.1006") + last,
            QStringLiteral("1.1005") + last};
}

// Ticks through the manager's catalogue: 10 categories of 20 symbols, every symbol in two categories.
void BM_QuotationManagerTicks(benchmark::State &state)
{
    QuotationManager::Api api;
    api.categories = [](auto) { return QuotationManager::Handle(); };
    api.watchList = [](auto) { return QuotationManager::Handle(); };
    api.updateWatchList = [](const QString &, auto) { return QuotationManager::Handle(); };
    QuotationManager manager(api, false);
    for (int c = 0; c < 10; ++c) {
        QuotationCategoryModel category;
        category.categoryCode = QString::number(c);
        for (int s = 0; s < 20; ++s)
            category.symbolList.append(symbol((c * 20 + s) % 100));
        manager.categorySymbolList.append(category);
    }
    int n = 0;
    for (auto _ : state) {
        manager.didReceiveLatestQuotation(tick(n % 100, n / 100));
        ++n;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_QuotationManagerTicks);

class BenchListPage : public QuotationSymbolListViewController
{
public:
    void getListData() override {}
};

// A list page of 50 rows in a phone-sized window, ticks for every row: only the rows on screen are redrawn.
void BM_VisibleListOf50Rows(benchmark::State &state)
{
    BenchListPage page;
    page.resize(375, 684);
    page.loadViewIfNeeded();
    page.show();
    QList<QuotationSymbolModel> rows;
    for (int i = 0; i < 50; ++i)
        rows.append(symbol(i));
    page.setRows(rows);
    page.orv_table()->reloadData();
    QCoreApplication::processEvents();
    int visible = 0;
    for (int i = 0; i < 50; ++i)
        visible += page.visibleQuoteCell(i) ? 1 : 0;
    int n = 0;
    for (auto _ : state) {
        page.didReceiveLatestQuotation(tick(n % 50, n / 50));
        ++n;
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["visibleRows"] = visible;
}
BENCHMARK(BM_VisibleListOf50Rows);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir home;
    UserDefaults::setStandardFile(home.filePath(QStringLiteral("user-defaults.ini")));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
