#include "HomeOperations.h"
#include "MeOperations.h"
#include "app/TabBarItemButton.h"
#include "app/TradingAppSandbox.h"
#include "base/view/label/TailLabel.h"
#include "base/view/paging/SegmentedTitleBar.h"
#include "base/view/table/TableView.h"
#include "class/community/controller/CommunityViewController.h"
#include "class/home/controller/news/NewsViewController.h"
#include "class/home/view/news/NewsCell.h"
#include "class/user/model/AppLanguage.h"
#include "platform/Localization.h"
#include "platform/UserDefaults.h"
#include "platform/ui/LanguageFonts.h"
#include "support/AppDriving.h"
#include "support/QStringPrinter.h"
#include "support/Screenshots.h"
#include "support/TextLines.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QMap>
#include <QTextLayout>

// The news page of the Community tab in each of the app's languages, started in it: a headline that fits the row's
// two lines shows both of them whole, a longer one shows two lines with "…" ending the second, whether the headline
// is in the language's script or in Latin letters (the broker's own headlines are English).
namespace {

// How many lines a wrapped label breaks text into at width in font, and the text of the first two of them.
struct Wrapped
{
    int lines = 0;
    QString firstTwo;
};
Wrapped wrapped(const QString &text, const QFont &font, int width)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    Wrapped result;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        if (++result.lines <= 2)
            result.firstTwo = text.left(line.textStart() + line.textLength()).trimmed();
    }
    layout.endLayout();
    return result;
}

class NewsHeadlinesInApp : public AppDriving<TradingAppSandbox>, public ::testing::WithParamInterface<QString>
{
protected:
    void prepareBroker() override
    {
        if (!home) {
            home = std::make_unique<HomeOperations>(*server);
            me = std::make_unique<MeOperations>(*server, sandbox->api);
        }
        // The broker's page with the headlines of some rows replaced, once a test has some.
        server->setReplyFilter([this](const SandboxRequest &request, SandboxReply &reply) {
            if (request.path != QLatin1String("/news/list") || headlines.isEmpty() || !reply.data.isArray())
                return;
            QJsonArray list = reply.data.toArray();
            for (auto it = headlines.cbegin(); it != headlines.cend(); ++it) {
                if (it.key() >= list.size())
                    continue;
                QJsonObject item = list.at(it.key()).toObject();
                item.insert(QStringLiteral("title"), it.value());
                list.replace(it.key(), item);
            }
            reply.data = list;
        });
    }
    void SetUp() override
    {
        UserDefaults::standard().setString(QStringLiteral("kAppLanguageKey"), GetParam());
        TradingAppSandbox::SetUp();
    }
    void TearDown() override
    {
        server->setReplyFilter({});
        AppLanguage::setAppLanguage(UserDefaults::standard(), QStringLiteral("en"));
        Localization::shared().setLanguage(QStringLiteral("en"));
        LanguageFonts::apply(QStringLiteral("en"));
        TradingAppSandbox::TearDown();
    }
    static void TearDownTestSuite()
    {
        me.reset();
        home.reset();
        TradingAppSandbox::TearDownTestSuite();
    }

    // The Community tab tapped, then its News title.
    NewsViewController *openNews()
    {
        tap(tabs->items().at(3));
        auto *community = waitFront<CommunityViewController>();
        if (!community || community->controllers.size() < 3 || !community->segmented())
            return nullptr;
        auto *news = dynamic_cast<NewsViewController *>(community->controllers.at(2));
        SegmentedTitleBar *bar = community->segmented();
        tap(bar, bar->itemFrame(2).center().toPoint());
        const bool shown = QTest::qWaitFor(
            [&] { return news && news->isVisible() && news->mapTo(wiring->window(), QPoint()).x() == 0; }, 5000);
        return shown ? news : nullptr;
    }
    NewsCell *cellAt(NewsViewController *news, int row)
    {
        TableView *table = news->orv_table();
        table->setContentOffset(QPointF(0, table->rectForRow({0, row}).top() - 1));
        QCoreApplication::processEvents();
        return qobject_cast<NewsCell *>(table->cellForRow({0, row}));
    }

    QMap<int, QString> headlines; // row -> headline
    static inline std::unique_ptr<HomeOperations> home;
    static inline std::unique_ptr<MeOperations> me;
};

TEST_P(NewsHeadlinesInApp, HeadlinesShowTheirTwoLinesWholeOrCutWithAnEllipsis)
{
    ASSERT_EQ(Localization::shared().currentLanguage(), GetParam());
    NewsViewController *news = openNews();
    ASSERT_NE(news, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return news->orv_datas().size() == 20; }, 8000));
    NewsCell *first = cellAt(news, 1);
    ASSERT_NE(first, nullptr);
    const QFont font = first->titleLabel()->font();
    const int width = first->titleLabel()->contentsRect().width();

    // A sentence of the language (with figures and a Latin letter in it): as much of it as takes two lines, and the
    // whole of it. The rows after them keep the broker's English headlines.
    const QString sentence = localized(QStringLiteral("Trade_Total_Margin_Level_Description")).simplified();
    const Wrapped lines = wrapped(sentence, font, width);
    ASSERT_GT(lines.lines, 2);
    const QString twoLines = lines.firstTwo;
    headlines = {{1, twoLines}, {2, sentence}};
    // The chosen category tapped again loads its first page anew.
    NewsFilterView *strip = news->filter();
    ASSERT_FALSE(strip->cells().isEmpty());
    tap(strip->cells().at(0));
    ASSERT_TRUE(QTest::qWaitFor([&] { return news->newsAt(1) && news->newsAt(1)->title == twoLines; }, 8000));
    QTest::qWait(300); // the chip's slide and the reload's paint

    bool sawWhole = false, sawCut = false;
    for (int row = 1; row <= 6; ++row) {
        NewsCell *cell = cellAt(news, row);
        ASSERT_NE(cell, nullptr) << row;
        auto *title = qobject_cast<TailLabel *>(cell->titleLabel());
        ASSERT_NE(title, nullptr);
        SCOPED_TRACE(title->text().toStdString());
        const QStringList shown = title->shownLines();
        if (wrapped(title->text(), font, width).lines <= 2) {
            sawWhole = true;
            EXPECT_FALSE(title->isCut()) << shown.join(u'|').toStdString();
            EXPECT_EQ(shown, QStringList{title->text()});
            EXPECT_GE(title->height() + 1, title->heightForWidth(title->width())) << "both lines drawn whole";
        } else {
            sawCut = true;
            EXPECT_TRUE(title->isCut());
            EXPECT_EQ(shown.size(), 2) << shown.join(u'|').toStdString();
            EXPECT_TRUE(shown.size() == 2 && shown.last().endsWith(QChar(0x2026))) << shown.join(u'|').toStdString();
        }
        // Its lines are drawn inside the label, above the row's time.
        const QList<DrawnLine> drawn = drawnLines(title);
        ASSERT_FALSE(drawn.isEmpty());
        EXPECT_LT(drawn.last().bottom, title->height());
        EXPECT_LE(title->geometry().bottom(), cell->timeLabel()->geometry().top());
    }
    EXPECT_TRUE(sawWhole && sawCut) << "a headline of two lines and a longer one were shown";
    cellAt(news, 1);
    Screenshots::save(wiring->window(), QStringLiteral("news-%1").arg(GetParam()));
}

QList<QString> catalogue()
{
    QList<QString> codes;
    for (const AppLanguage::Entry &language : AppLanguage::appLanguages())
        codes << language.code;
    return codes;
}

INSTANTIATE_TEST_SUITE_P(Languages, NewsHeadlinesInApp, ::testing::ValuesIn(catalogue()), [](const auto &info) {
    QString name = info.param;
    return name.remove(u'-').toStdString();
});

} // namespace
