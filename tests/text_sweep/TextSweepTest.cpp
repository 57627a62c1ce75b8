#include "WholeBroker.h"
#include "app/CommonClass.h"
#include "app/router/Router.h"
#include "base/popup/BasePopupView.h"
#include "base/popup/BasePopupViewGroup.h"
#include "base/view/KitAnimation.h"
#include "base/view/KitButton.h"
#include "base/view/paging/PagingListContainerView.h"
#include "base/view/paging/SegmentedTitleBar.h"
#include "class/community/view/HomeProfitPostView.h"
#include "class/home/controller/HomeViewController.h"
#include "class/home/model/HomeViewModel.h"
#include "class/home/view/home/HomeEnteranceView.h"
#include "class/quotation/controller/QuotationViewController.h"
#include "class/quotation/controller/detail/QuotationDetailScreens.h"
#include "class/quotation/controller/detail/QuotationDetailViewController.h"
#include "class/quotation/view/detail/QuotationDetailTranscationOperationView.h"
#include "class/transcation/popup/QuickTranscationPopup.h"
#include "class/user/controller/UserViewController.h"
#include "class/user/model/AppLanguage.h"
#include "platform/AppConfig.h"
#include "platform/Localization.h"
#include "platform/UserDefaults.h"
#include "platform/ui/LanguageFonts.h"
#include "support/AppDriving.h"
#include "support/DrawnTexts.h"
#include "support/QStringPrinter.h"
#include "support/RouteTable.h"
#include "support/Screenshots.h"
#include "support/ServedTabTexts.h"
#include "tool/pagehost/ui/EngineViewController.h"

#include <QElapsedTimer>
#include <QMap>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>

#include <optional>

// Every screen the app reaches, in every catalogue language, against the English one: no text is clipped by its own
// box or by any widget that holds it, a text whole in English at a place is whole there, a wrapped one keeps the
// lines it had in English where it needs them, a cut one ends in "…", and every character has a glyph.
namespace {

using Walk = QMap<QString, QList<DrawnText>>; // screen -> the texts it paints

// English first: every other language is judged against it.
std::vector<QString> catalogueCodes()
{
    std::vector<QString> codes{QStringLiteral("en")};
    for (const AppLanguage::Entry &language : AppLanguage::appLanguages()) {
        if (language.code != QLatin1String("en"))
            codes.push_back(language.code);
    }
    return codes;
}

QString rectText(const QRectF &r)
{
    return QStringLiteral("%1,%2 %3x%4")
        .arg(r.x(), 0, 'f', 1)
        .arg(r.y(), 0, 'f', 1)
        .arg(r.width(), 0, 'f', 1)
        .arg(r.height(), 0, 'f', 1);
}

class TextSweep : public AppDriving<AppSandbox>, public ::testing::WithParamInterface<QString>
{
protected:
    // Screens are judged at rest: their transitions end at once.
    static void SetUpTestSuite() { KitAnimation::setScale(0); }
    static void TearDownTestSuite() { KitAnimation::setScale(1); }
    void SetUp() override {}
    void TearDown() override
    {
        stop();
        UserDefaults::standard().setString(QStringLiteral("kAppLanguageKey"), QStringLiteral("en"));
        Localization::shared().setLanguage(QStringLiteral("en"));
        LanguageFonts::apply(QStringLiteral("en"));
    }

    // Opens the app in a language, as a user who chose it opens it again, with the launch's popups. Each language
    // starts from the same state: a new broker (the last walk signed in and claimed tasks), and no popup a launch shows
    // once remembered.
    void start(const QString &code)
    {
        stop();
        AppSandbox::SetUpTestSuite();
        whole = std::make_unique<WholeBroker>(*sandbox);
        AppSandbox::SetUp();
        // The page module built with the app, as the program finds it beside itself.
        AppConfig::shared().setValue(QStringLiteral("pagemodule/path"), QStringLiteral(ORV_PAGE_MODULE));
        lastRequest.start();
        QObject::connect(server, &SandboxServer::requestHandled, &watcher, [this] { lastRequest.restart(); });
        UserDefaults::standard().clear();
        UserDefaults::standard().setString(QStringLiteral("kAppLanguageKey"), code);
        launchPopups = true;
        signIn();
        launch();
        ASSERT_EQ(Localization::shared().currentLanguage(), code);
    }
    void stop()
    {
        if (!sandbox)
            return;
        AppSandbox::TearDown();
        QObject::disconnect(server, nullptr, &watcher, nullptr);
        whole.reset();
        AppSandbox::TearDownTestSuite();
    }

    // Until the app has asked nothing of the broker for a while and no stack moves: its screens are filled.
    void quiet(int atLeastMs = 200)
    {
        QElapsedTimer since;
        since.start();
        (void)QTest::qWaitFor([&] { return lastRequest.elapsed() >= 150 && since.elapsed() >= atLeastMs; }, 5000);
        (void)settle();
        QCoreApplication::processEvents();
    }

    void record(Walk &walk, const QString &screen)
    {
        quiet();
        // The Home carousel rolls on a timer: back on its first post, every language is judged on the post English
        // was judged on.
        for (HomeProfitPostView *carousel : wiring->window()->findChildren<HomeProfitPostView *>()) {
            if (carousel->currentIndex() > 0)
                carousel->setProfitPosts(QList<ProfitPostModel>(carousel->profitPosts()));
        }
        QCoreApplication::processEvents();
        // Until what it shows stands still (a list filled by a late reply, a layout after it).
        QList<DrawnText> texts = DrawnTexts::collect(wiring->window());
        const auto places = [](const QList<DrawnText> &list) {
            QStringList out;
            for (const DrawnText &text : list)
                out << text.place;
            return out;
        };
        for (int tries = 0; tries < 20; ++tries) {
            QTest::qWait(100);
            QList<DrawnText> again = DrawnTexts::collect(wiring->window());
            const bool still = places(again) == places(texts);
            texts = std::move(again);
            if (still)
                break;
        }
        walk.insert(screen, texts);
        Screenshots::save(wiring->window(),
                          QStringLiteral("sweep-%1-%2").arg(language, QString(screen).replace(u'/', u'_')));
    }

    BasePopupView *presentedPopup() const
    {
        for (BasePopupView *popup : wiring->window()->findChildren<BasePopupView *>()) {
            if (popup->isPresented() && popup->isVisible())
                return popup;
        }
        return nullptr;
    }

    // Back to the Home tab's root, with no popup up or waiting and no toast.
    void reset()
    {
        (void)QTest::qWaitFor(
            [this] {
                bool shown = false;
                for (BasePopupView *popup : wiring->window()->findChildren<BasePopupView *>()) {
                    if (popup->isPresented()) {
                        popup->hide();
                        shown = true;
                    }
                }
                return !shown && BasePopupViewGroup::shared().views().empty();
            },
            3000);
        for (QWidget *toast : wiring->window()->findChildren<QWidget *>(QStringLiteral("toast")))
            delete toast;
        for (NavigationController *stack : tabs->viewControllers())
            stack->popToRootViewController(false);
        tabs->setSelectedIndex(0);
        (void)settle();
    }

    // The launch's popups, each as it comes up, until the queue is done.
    void walkLaunchPopups(Walk &walk)
    {
        for (int shown = 0; shown < 10; ++shown) {
            QPointer<BasePopupView> popup;
            if (!QTest::qWaitFor([&] { return (popup = presentedPopup()) != nullptr; }, shown == 0 ? 8000 : 300)) {
                quiet();
                if (!(popup = presentedPopup()) && BasePopupViewGroup::shared().views().empty())
                    break;
                if (!popup && !QTest::qWaitFor([&] { return (popup = presentedPopup()) != nullptr; }, 3000))
                    break;
            }
            record(walk, QStringLiteral("launch-") + QLatin1String(popup->metaObject()->className()));
            popup->hide();
            (void)QTest::qWaitFor([&] { return !popup || !popup->isPresented(); }, 2000);
        }
    }

    // Waits until the tab shows what the broker serves for it.
    bool servedTextsShown(int tab)
    {
        const auto shown = [tab] { return servedTabTextsShown(tab, false); };
        return QTest::qWaitFor(shown, 8000);
    }

    // The other pages of a paged screen in front (the Community tab's analyses and news, the Markets
    // categories), each selected by its title as a tap would.
    void walkPages(Walk &walk, const QString &screen)
    {
        // The bar may stand in the navigation bar, beside the screen rather than in it.
        QWidget *stack = tabs->selectedViewController();
        SegmentedTitleBar *bar = nullptr;
        for (SegmentedTitleBar *each :
             stack ? stack->findChildren<SegmentedTitleBar *>() : QList<SegmentedTitleBar *>()) {
            // The screen's own bar is the one highest up.
            if (each->isVisible() && (!bar || each->mapTo(stack, QPoint()).y() < bar->mapTo(stack, QPoint()).y()))
                bar = each;
        }
        if (!bar)
            return;
        const int shown = bar->selectedIndex();
        for (int page = 0; page < bar->dataSource.titles.size(); ++page) {
            if (page == shown)
                continue;
            QPointer<SegmentedTitleBar> alive(bar);
            bar->selectItemAt(page);
            record(walk, QStringLiteral("%1-page%2").arg(screen).arg(page));
            if (!alive)
                return;
        }
        bar->selectItemAt(shown);
    }

    void walkTabs(Walk &walk)
    {
        const char *names[] = {"home", "markets", "trade", "community", "me"};
        for (int i = 0; i < 5; ++i) {
            reset();
            tabs->setSelectedIndex(i);
            (void)settle();
            EXPECT_TRUE(servedTextsShown(i)) << "the served texts of the " << names[i] << " tab did not come";
            record(walk, QStringLiteral("tab-") + QLatin1String(names[i]));
            walkPages(walk, QStringLiteral("tab-") + QLatin1String(names[i]));
            // The Markets tab opens its voucher sheet over the list: the list once more, the sheet closed.
            if (presentedPopup()) {
                reset();
                tabs->setSelectedIndex(i);
                record(walk, QStringLiteral("tab-%1-under-popup").arg(QLatin1String(names[i])));
            }
        }
    }

    // A screen, a popup or a module page per row of the route table (rows that reach the same one once).
    void walkRoutes(Walk &walk)
    {
        QStringList reached;
        for (const RouteTable::Row &row : RouteTable::routeTable) {
            const bool shows = row.shows == RouteTable::Shows::screen || row.shows == RouteTable::Shows::popup ||
                               row.shows == RouteTable::Shows::modulePage || row.shows == RouteTable::Shows::tab;
            // A web page is the web engine's text, not ours.
            if (!shows || row.route == RouterType::web || reached.contains(QLatin1String(row.what)))
                continue;
            reached << QLatin1String(row.what);
            const QString name = RouterTypes::caseName(row.route) + u' ' + QLatin1String(row.what);
            SCOPED_TRACE(name.toStdString());
            reset();
            NavigationController *home = tabs->viewControllers().at(0);
            const QString query = QLatin1String(row.query);
            Router::openType(row.route, query.isEmpty() ? std::nullopt : std::optional<QString>(query));
            bool there = false;
            if (row.shows == RouteTable::Shows::tab) {
                // A tab with its page: "3 CommunityViewController".
                const QString what = QLatin1String(row.what);
                there = QTest::qWaitFor(
                    [&] {
                        QWidget *top = CommonClass::topViewController();
                        return tabs->selectedIndex() == what.section(u' ', 0, 0).toInt() && top &&
                               QLatin1String(top->metaObject()->className()) == what.section(u' ', 1);
                    },
                    3000);
            } else if (row.shows == RouteTable::Shows::popup) {
                there = QTest::qWaitFor(
                    [&] {
                        BasePopupView *popup = presentedPopup();
                        return popup && QLatin1String(popup->metaObject()->className()) == QLatin1String(row.what);
                    },
                    3000);
            } else {
                there = QTest::qWaitFor(
                    [&] {
                        if (home->viewControllers().size() < 2 || home->isInTransition())
                            return false;
                        QWidget *top = CommonClass::topViewController();
                        if (row.shows == RouteTable::Shows::screen)
                            return top && QLatin1String(top->metaObject()->className()) == QLatin1String(row.what);
                        auto *engine = qobject_cast<EngineViewController *>(top);
                        return engine && engine->pageView();
                    },
                    3000);
            }
            EXPECT_TRUE(there) << "the route did not show " << row.what;
            if (there)
                record(walk, QStringLiteral("route-") + name);
        }
    }

    // A symbol's page and its order sheet, opened with Buy.
    void walkOrderSheet(Walk &walk)
    {
        reset();
        tabs->setSelectedIndex(1);
        reset();
        tabs->setSelectedIndex(1);
        Router::host().push(Router::host().topViewController(),
                            QuotationDetailScreens::makeDetail(QStringLiteral("EURUSD")));
        auto *detail = waitFront<QuotationDetailViewController>();
        ASSERT_NE(detail, nullptr);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return detail->operationView() && detail->operationView()->buyButton()->isEnabled(); }, 5000));
        const auto sheetShown = [&] {
            for (auto *popup : wiring->window()->findChildren<QuickTranscationPopup *>()) {
                if (popup->isVisible())
                    return true;
            }
            return false;
        };
        tap(detail->operationView()->buyButton());
        if (!QTest::qWaitFor(sheetShown, 5000))
            tap(detail->operationView()->buyButton());
        ASSERT_TRUE(QTest::qWaitFor(sheetShown, 5000)) << "the order sheet did not open";
        record(walk, QStringLiteral("order-sheet"));
    }

    Walk walk(const QString &code)
    {
        language = code;
        Walk walk;
        start(code);
        if (HasFatalFailure())
            return walk;
        walkLaunchPopups(walk);
        walkTabs(walk);
        walkRoutes(walk);
        walkOrderSheet(walk);
        reset();
        return walk;
    }

    // The English walk, once for all languages.
    const Walk &english()
    {
        if (!englishWalk)
            englishWalk = walk(QStringLiteral("en"));
        return *englishWalk;
    }

    // A text seen on several screens (the Home screen under its popups) is judged where it shows first.
    static void judge(const Walk &here, const Walk *english)
    {
        QSet<QString> judged;
        static const QRegularExpression letter(QStringLiteral("\\p{L}"));
        const QChar ellipsis(0x2026);
        if (english) {
            for (auto it = english->cbegin(); it != english->cend(); ++it)
                EXPECT_TRUE(here.contains(it.key())) << it.key().toStdString() << " was not reached";
        }
        for (auto screen = here.cbegin(); screen != here.cend(); ++screen) {
            const QList<DrawnText> inEnglish = english ? english->value(screen.key()) : QList<DrawnText>();
            QHash<QString, const DrawnText *> before;
            for (const DrawnText &text : inEnglish)
                before.insert(text.place, &text);
            for (const DrawnText &text : *screen) {
                const QString seen = text.place + u'\n' + text.text;
                if (judged.contains(seen))
                    continue;
                judged.insert(seen);
                const auto fault = [&](const char *kind) {
                    return ::testing::Message() << kind << " | " << screen.key().toStdString() << " | \""
                                                << text.text.toStdString() << "\" | ";
                };
                const std::string place = text.place.toStdString();
                if (!text.missingGlyphs.isEmpty())
                    ADD_FAILURE() << fault("glyphs") << text.missingGlyphs.join(u' ').toStdString() << " | " << place;
                if (text.clipped())
                    ADD_FAILURE() << fault("(a) clipped") << "by " << text.cutBy.toStdString() << ": ink "
                                  << rectText(text.ink).toStdString() << " shown " << rectText(text.shown).toStdString()
                                  << " | " << place;
                if (text.elided && !text.clipped() && (text.lines.isEmpty() || !text.lines.last().endsWith(ellipsis)))
                    ADD_FAILURE() << fault("(d) cut without an ellipsis") << text.lines.join(u'|').toStdString()
                                  << " | " << place;
                const DrawnText *en = before.value(text.place);
                if (!en || !text.text.contains(letter))
                    continue;
                // A text cut by the code that set it ends in "…" where the English one did not.
                const bool cutHere = text.elided || (text.text.endsWith(ellipsis) && !en->text.endsWith(ellipsis));
                if (en->whole() && !text.clipped() && cutHere)
                    ADD_FAILURE() << fault("(b) whole in English, cut here") << text.lines.join(u'|').toStdString()
                                  << " (English \"" << en->text.toStdString() << "\") | " << place;
                if (text.wraps && en->wraps && !text.clipped() &&
                    text.lines.size() < std::min<qsizetype>(en->lines.size(), text.neededLines))
                    ADD_FAILURE() << fault("(c) fewer lines than English") << text.lines.size() << " of "
                                  << text.neededLines << " needed, English " << en->lines.size() << ": "
                                  << text.lines.join(u'|').toStdString() << " | " << place;
            }
        }
    }

    static inline std::unique_ptr<WholeBroker> whole;
    static inline std::optional<Walk> englishWalk;
    QObject watcher;
    QElapsedTimer lastRequest;
    QString language;
};

TEST_P(TextSweep, EveryScreenShowsItsTextsWhole)
{
    const QString code = GetParam();
    if (code == QLatin1String("en")) {
        judge(english(), nullptr);
        return;
    }
    const Walk &english = this->english();
    ASSERT_FALSE(english.isEmpty());
    judge(walk(code), &english);
}

INSTANTIATE_TEST_SUITE_P(Languages, TextSweep, ::testing::ValuesIn(catalogueCodes()), [](const auto &info) {
    std::string name = info.param.toStdString();
    std::erase(name, '-');
    return name;
});

} // namespace
