/*
 * Builds quotation links and reads them back to show that a symbol code stays one query value
 * whatever characters it holds. It also checks that a further parameter is joined to an existing
 * query with an ampersand, and that opening a route hands its URL to the installed opener.
 */
#include "class/quotation/manager/QuotationRoute.h"
#include "support/QStringPrinter.h"

#include <QUrl>
#include <QUrlQuery>

#include <gtest/gtest.h>

namespace {

TEST(QuotationRouteTest, SymbolCodesAreComponentEncoded)
{
    struct Case
    {
        const char *label;
        QString code;
        QString url;
    };
    const Case cases[] = {
        {"plain code", "EURUSD", "tallyvane://qmz/quotation/detail?symbolCode=EURUSD"},
        {"separators stay inside the value", "A&tab=mine#x",
         "tallyvane://qmz/quotation/detail?symbolCode=A%26tab%3Dmine%23x"},
        {"space and plus", "US 30+", "tallyvane://qmz/quotation/detail?symbolCode=US%2030%2B"},
        {"empty", "", "tallyvane://qmz/quotation/detail?symbolCode="},
    };
    for (const auto &c : cases) {
        const QString url = QuotationRoute::detailURL(c.code);
        EXPECT_EQ(url, c.url) << c.label;
        // Parsing the URL again proves the escaping: a bare & in "A&tab=mine#x" would give a
        // second item, and a bare # would end the query early.
        const QUrlQuery query(QUrl(url).query());
        EXPECT_EQ(query.queryItems(QUrl::FullyDecoded).size(), 1) << c.label;
        EXPECT_EQ(query.queryItemValue("symbolCode", QUrl::FullyDecoded), c.code) << c.label;
    }
    EXPECT_EQ(QuotationRoute::withQuery("tallyvane://qmz/app/main?x=1", "tab", "quotation"),
              "tallyvane://qmz/app/main?x=1&tab=quotation");

    QStringList opened;
    QuotationRoute::setOpener([&](const QString &url) { opened.append(url); });
    QuotationRoute::open(QuotationRoute::add);
    // The opener holds a reference to the local list, so it is replaced before that list goes out
    // of scope.
    QuotationRoute::setOpener({});
    EXPECT_EQ(opened, QStringList{"tallyvane://qmz/quotation/add"});
}

} // namespace
