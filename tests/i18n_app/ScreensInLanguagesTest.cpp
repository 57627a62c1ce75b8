#include "CommunityOperations.h"
#include "FollowOperations.h"
#include "HistoryOperations.h"
#include "HomeOperations.h"
#include "MeOperations.h"
#include "OrderOperations.h"
#include "PositionOperations.h"
#include "ShownTexts.h"
#include "app/router/Router.h"
#include "app/router/RouterHost.h"
#include "base/controller/NavigationItem.h"
#include "base/popup/BasePopupView.h"
#include "base/popup/BasePopupViewGroup.h"
#include "base/view/table/TableView.h"
#include "base/view/table/TableViewCell.h"
#include "class/home/controller/HomeViewController.h"
#include "class/home/model/HomeViewModel.h"
#include "class/home/view/home/HomeBannerView.h"
#include "class/home/view/home/HomeEnteranceView.h"
#include "class/quotation/controller/QuotationViewController.h"
#include "class/quotation/controller/detail/QuotationDetailScreens.h"
#include "class/quotation/controller/detail/QuotationDetailViewController.h"
#include "class/quotation/view/detail/QuotationDetailTranscationOperationView.h"
#include "class/trade/view/trade/TradeCardView.h"
#include "class/transcation/popup/QuickTranscationPopup.h"
#include "class/user/controller/LanguageSettingViewController.h"
#include "class/user/controller/SettingViewController.h"
#include "class/user/controller/UserViewController.h"
#include "class/user/model/AppLanguage.h"
#include "class/user/view/UserUnloginView.h"
#include "class/withdrawal/controller/WithdrawalChannelViewController.h"
#include "class/withdrawal/controller/WithdrawalViewController.h"
#include "extension/ui/Fonts.h"
#include "platform/Localization.h"
#include "platform/UserDefaults.h"
#include "platform/ui/LanguageFonts.h"
#include "support/AppDriving.h"
#include "support/QStringPrinter.h"
#include "support/ServedTabTexts.h"
#include "withdraw_ui/WithdrawAppSandbox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QRegularExpression>

#include <optional>

// The main screens in other languages, reached as a user reaches them and switched with the language screen: no text
// may be cut where the English one is not, and every character must be drawable by the font its widget uses.
namespace {

using Texts = QMap<QString, QList<ShownText>>; // screen name -> what it shows

// Tables not shipped yet can be tried on the screens from a folder named by ORV_TRY_TEXT_TABLES (<code>.json files).
QStringList triedTables()
{
    static const QStringList codes = [] {
        QStringList loaded;
        const QString folder = qEnvironmentVariable("ORV_TRY_TEXT_TABLES");
        if (folder.isEmpty())
            return loaded;
        for (const QFileInfo &file : QDir(folder).entryInfoList({QStringLiteral("*.json")}, QDir::Files)) {
            QFile in(file.filePath());
            if (!in.open(QIODevice::ReadOnly))
                continue;
            const QJsonObject object = QJsonDocument::fromJson(in.readAll()).object();
            QHash<QString, QString> texts;
            for (auto it = object.begin(); it != object.end(); ++it)
                texts.insert(it.key(), it.value().toString());
            Localization::shared().insertTexts(file.completeBaseName(), texts);
            loaded << file.completeBaseName();
        }
        return loaded;
    }();
    return codes;
}

bool hasShippedTable(const QString &code)
{
    return QFile::exists(QStringLiteral(":/i18n/%1.json").arg(code)) || triedTables().contains(code);
}

class ScreensInLanguagesTest : public AppDriving<WithdrawAppSandbox>
{
protected:
    // The rest of the trading desk (order entry, the Trade tab's lists and copy trading) and the Home and Me tabs'
    // menus and notices, which the broker serves in the language of each request.
    static void SetUpTestSuite()
    {
        WithdrawAppSandbox::SetUpTestSuite();
        orders = std::make_unique<OrderOperations>(*server, sandbox->api, *trade);
        positions = std::make_unique<PositionOperations>(*server, sandbox->api, *trade);
        history = std::make_unique<HistoryOperations>(*server, sandbox->api, *trade);
        follow = std::make_unique<FollowOperations>(*server, sandbox->api, *trade);
        home = std::make_unique<HomeOperations>(*server);
        me = std::make_unique<MeOperations>(*server, sandbox->api);
        // Registered after Home's, as the running broker does: the profit posts are the Community tab's.
        community = std::make_unique<CommunityOperations>(*server, sandbox->api);
    }
    static void TearDownTestSuite()
    {
        community.reset();
        me.reset();
        home.reset();
        follow.reset();
        history.reset();
        positions.reset();
        orders.reset();
        WithdrawAppSandbox::TearDownTestSuite();
    }
    static inline std::unique_ptr<OrderOperations> orders;
    static inline std::unique_ptr<PositionOperations> positions;
    static inline std::unique_ptr<HistoryOperations> history;
    static inline std::unique_ptr<FollowOperations> follow;
    static inline std::unique_ptr<HomeOperations> home;
    static inline std::unique_ptr<MeOperations> me;
    static inline std::unique_ptr<CommunityOperations> community;

    void SetUp() override
    {
        UserDefaults::standard().setString(QStringLiteral("kAppLanguageKey"), QStringLiteral("en"));
        WithdrawAppSandbox::SetUp();
    }
    void TearDown() override
    {
        AppLanguage::setAppLanguage(UserDefaults::standard(), QStringLiteral("en"));
        Localization::shared().setLanguage(QStringLiteral("en"));
        LanguageFonts::apply(QStringLiteral("en"));
        WithdrawAppSandbox::TearDown();
    }

    // Switches with the language screen, as the Me tab's Language row does, and waits for the new window.
    bool switchLanguage(const QString &code)
    {
        Router::openURL(QStringLiteral("tallyvane://qmz/app/language"));
        auto *screen = waitFront<LanguageSettingViewController>();
        if (!screen)
            return false;
        int row = 0;
        while (row < int(AppLanguage::appLanguages().size()) && AppLanguage::appLanguages().at(row).code != code)
            ++row;
        screen->orv_table()->reloadData();
        tap(screen->orv_table()->cellForRow({0, row}));
        if (screen->currentLanguage() != code)
            return false;
        ViewController *old = wiring->window()->rootViewController();
        // The choice as Save applies it once the server took it.
        screen->applyLanguage();
        if (!QTest::qWaitFor([&] { return wiring->window()->rootViewController() != old; }, 5000))
            return false;
        tabs = qobject_cast<BaseTabBarController *>(wiring->window()->rootViewController());
        return tabs && waitFront<LanguageSettingViewController>() != nullptr;
    }

    // Waits until the tab in front shows what the broker serves for it: Home its entrances and notices, Markets its
    // categories, Me both menu groups. Judged before that, a screen would show none of those texts.
    bool servedTextsShown(int tab)
    {
        const auto shown = [tab] { return servedTabTextsShown(tab, true); };
        const bool filled = QTest::qWaitFor(shown, 8000);
        QCoreApplication::processEvents(); // the header or the list rebuilt after the last reply
        return filled;
    }

    // Lets a screen's loads arrive and its animations end.
    void rest(int ms = 700)
    {
        (void)settle();
        QTest::qWait(ms);
    }
    void record(Texts &into, const QString &screen, const QString &code, int restMs = 700)
    {
        rest(restMs);
        into.insert(screen, ShownTexts::collect(wiring->window()));
        Screenshots::save(wiring->window(), QStringLiteral("lang-%1-%2").arg(code, screen));
    }
    void backToRoot()
    {
        // Every popup gone, the queued ones too: a popup still waiting would show over the next screen.
        EXPECT_TRUE(QTest::qWaitFor(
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
            3000))
            << "a popup is still up or queued";
        if (NavigationController *stack = tabs->selectedViewController())
            stack->popToRootViewController(false);
        rest(100);
    }

    // Each tab, the settings, a symbol page and its order sheet, the deposit and the withdrawal pages; or only the
    // Markets and Me tabs, the symbol page and its order sheet.
    Texts visitScreens(const QString &code, bool everyScreen = true)
    {
        Texts texts;
        const char *tabNames[] = {"home", "markets", "trade", "community", "me"};
        for (int i = 0; i < 5; ++i) {
            if (!everyScreen && i != 1 && i != 4)
                continue;
            tabs->setSelectedIndex(i);
            backToRoot();
            EXPECT_TRUE(servedTextsShown(i)) << "the served texts of " << tabNames[i] << " did not come";
            record(texts, QLatin1String(tabNames[i]), code);
            // The Markets tab opens its voucher sheet over the list: the list once more, the sheet closed.
            if (i == 1) {
                backToRoot();
                record(texts, QStringLiteral("watchlist"), code, 100);
            }
        }
        if (everyScreen) {
            if (auto *user = front<UserViewController>()) {
                tap(user->settingButton());
                if (waitFront<SettingViewController>())
                    record(texts, QStringLiteral("settings"), code);
            }
        }
        backToRoot();
        tabs->setSelectedIndex(1);
        Router::host().push(Router::host().topViewController(),
                            QuotationDetailScreens::makeDetail(QStringLiteral("EURUSD")));
        auto *detail = waitFront<QuotationDetailViewController>();
        if (detail &&
            QTest::qWaitFor(
                [&] { return detail->operationView() && detail->operationView()->buyButton()->isEnabled(); }, 5000)) {
            record(texts, QStringLiteral("symbol"), code);
            const auto sheetShown = [&] {
                for (auto *popup : wiring->window()->findChildren<QuickTranscationPopup *>()) {
                    if (popup->isVisible())
                        return true;
                }
                return false;
            };
            // On a busy machine the first tap can land while the page still settles: a user taps again.
            tap(detail->operationView()->buyButton());
            if (!QTest::qWaitFor(sheetShown, 8000))
                tap(detail->operationView()->buyButton());
            if (QTest::qWaitFor(sheetShown, 8000))
                record(texts, QStringLiteral("order"), code);
        }
        if (!everyScreen)
            return texts;
        // On from the Me tab: back on the Markets list, the list would open its voucher sheet over the next pages.
        tabs->setSelectedIndex(4);
        backToRoot();
        Router::openURL(QStringLiteral("tallyvane://qmz/account/recharge"));
        rest(1000);
        record(texts, QStringLiteral("deposit"), code);
        backToRoot();
        Router::openURL(QStringLiteral("tallyvane://qmz/account/withdrawal"));
        if (auto *picker = waitForTop<WithdrawalChannelViewController>()) {
            record(texts, QStringLiteral("withdrawal-channels"), code);
            tap(picker->sureBtn());
            if (waitForTop<WithdrawalViewController>())
                record(texts, QStringLiteral("withdrawal"), code);
        }
        backToRoot();
        return texts;
    }
};

class CutAndMissingGlyphs : public ScreensInLanguagesTest, public ::testing::WithParamInterface<const char *>
{
protected:
    // The English screens, walked once for all languages: every test starts the same app in English.
    const Texts &english()
    {
        if (!englishTexts)
            englishTexts = visitScreens(QStringLiteral("en"));
        return *englishTexts;
    }
    static inline std::optional<Texts> englishTexts;

    // Switches to the language of the test, walks its screens and checks each of them against the English walk.
    void checkScreens(const QStringList &screens, bool everyScreen)
    {
        const QString code = QLatin1String(GetParam());
        if (!hasShippedTable(code))
            GTEST_SKIP() << "no text table " << code.toStdString() << ".json is shipped yet";
        const Texts &english = this->english();
        ASSERT_TRUE(switchLanguage(code));
        EXPECT_EQ(Localization::shared().currentLanguage(), code);
        const Texts translated = visitScreens(code, everyScreen);

        for (const QString &screen : screens) {
            SCOPED_TRACE(screen.toStdString());
            EXPECT_TRUE(translated.contains(screen)) << "the screen was not reached";
            // The English text at each place that showed it whole: a translation there must fit as well. Figures,
            // codes and server texts read the same in both runs and are no translation.
            QHash<QString, QString> wholeInEnglish;
            for (const ShownText &text : english.value(screen)) {
                if (!text.cut)
                    wholeInEnglish.insert(text.place, text.text);
            }
            static const QRegularExpression letter(QStringLiteral("\\p{L}"));
            for (const ShownText &text : translated.value(screen)) {
                EXPECT_TRUE(text.missingGlyphs.isEmpty())
                    << "no glyph for " << text.missingGlyphs.join(u' ').toStdString() << " in \""
                    << text.text.toStdString() << "\" at " << text.place.toStdString();
                const auto before = wholeInEnglish.constFind(text.place);
                if (!text.cut || before == wholeInEnglish.constEnd() || *before == text.text ||
                    !text.text.contains(letter))
                    continue;
                ADD_FAILURE() << "cut: \"" << text.text.toStdString() << "\" (English \"" << before->toStdString()
                              << "\" fits) at " << text.place.toStdString();
            }
        }
    }
};

TEST_P(CutAndMissingGlyphs, MainScreensShowEveryTextWhole)
{
    checkScreens({QStringLiteral("home"), QStringLiteral("markets"), QStringLiteral("watchlist"),
                  QStringLiteral("trade"), QStringLiteral("community"), QStringLiteral("me"),
                  QStringLiteral("settings"), QStringLiteral("symbol"), QStringLiteral("order"),
                  QStringLiteral("deposit"), QStringLiteral("withdrawal-channels"), QStringLiteral("withdrawal")},
                 true);
}

INSTANTIATE_TEST_SUITE_P(Languages, CutAndMissingGlyphs, ::testing::Values("de", "ja", "th", "hi"),
                         [](const auto &info) { return std::string(info.param); });

// The rest of the catalogue on the screens a user meets first and trades from: the Markets and Me tabs and the order
// sheet (the tables themselves are checked against the fonts below).
class CatalogueLanguages : public CutAndMissingGlyphs
{
};

TEST_P(CatalogueLanguages, MarketsOrderSheetAndMeShowEveryTextWhole)
{
    checkScreens({QStringLiteral("markets"), QStringLiteral("watchlist"), QStringLiteral("me"),
                  QStringLiteral("symbol"), QStringLiteral("order")},
                 false);
}

INSTANTIATE_TEST_SUITE_P(Languages, CatalogueLanguages,
                         ::testing::Values("zh-Hans", "vi", "it", "es", "ms", "ko", "pt-PT"), [](const auto &info) {
                             std::string name = info.param;
                             std::erase(name, '-');
                             return name;
                         });

// After a switch the window is in the new language (the Me tab and its tab titles read from the new table), the user
// is still signed in and the app fonts follow the language's script.
TEST_F(ScreensInLanguagesTest, SwitchRebuildsInTheNewLanguageAndKeepsTheSession)
{
    Localization::shared().insertTexts(QStringLiteral("th"),
                                       {{QStringLiteral("Setting_Language"), QStringLiteral("ภาษา")}});
    ASSERT_TRUE(switchLanguage(QStringLiteral("th")));
    auto *screen = front<LanguageSettingViewController>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->navigationItem()->title(), QStringLiteral("ภาษา"));
    EXPECT_EQ(tabs->selectedIndex(), 4);
    EXPECT_EQ(UserDefaults::standard().stringValue(QStringLiteral("kAppLanguageKey")), QStringLiteral("th"));
    EXPECT_TRUE(UserSession::shared().isLoggedIn());
    backToRoot();
    auto *user = waitFront<UserViewController>();
    ASSERT_NE(user, nullptr);
    EXPECT_FALSE(user->unloginView()->isVisible()) << "the Me tab shows the signed-in user";
    for (const ShownText &text : ShownTexts::collect(wiring->window()))
        EXPECT_TRUE(text.missingGlyphs.isEmpty()) << text.text.toStdString() << " at " << text.place.toStdString();
    const QStringList scriptFamilies = LanguageFonts::scriptFamilies(QStringLiteral("th"));
    ASSERT_FALSE(scriptFamilies.isEmpty()) << "no Thai font installed (tools/install-deps installs one)";
    EXPECT_TRUE(QGuiApplication::font().families().contains(scriptFamilies.first()));
}

// Every language of the catalogue, for the instantiations that take all of it.
std::vector<std::string> catalogueCodes()
{
    std::vector<std::string> codes;
    for (const AppLanguage::Entry &language : AppLanguage::appLanguages())
        codes.push_back(language.code.toStdString());
    return codes;
}

// The part of a widget that shows on the window: its own area cut by that of every widget that holds it.
QRect visibleArea(const QWidget *widget)
{
    const QWidget *window = widget->window();
    QRect area(widget->mapTo(window, QPoint()), widget->size());
    for (const QWidget *holder = widget->parentWidget(); holder; holder = holder->parentWidget())
        area &= QRect(holder->mapTo(window, QPoint()), holder->size());
    return area;
}

// The Trade card of a signed-in user with an account: in each language every title, value and question mark lies
// whole inside the figure, the picture and the card that hold it, none runs into another, each text is at least one
// line of its font high; and English keeps the card's height and the gaps between its rows.
class TradeCardInLanguages : public ScreensInLanguagesTest, public ::testing::WithParamInterface<std::string>
{
};

TEST_P(TradeCardInLanguages, FiguresStandWholeAndApart)
{
    const QString code = QString::fromStdString(GetParam());
    if (!hasShippedTable(code))
        GTEST_SKIP() << "no text table " << code.toStdString() << ".json is shipped yet";
    if (code != QLatin1String("en")) {
        ASSERT_TRUE(switchLanguage(code));
    }
    backToRoot();
    tabs->setSelectedIndex(2);
    backToRoot();
    rest();
    TradeCardView *card = nullptr;
    for (TradeCardView *view : wiring->window()->findChildren<TradeCardView *>()) {
        if (view->isVisible())
            card = view;
    }
    ASSERT_NE(card, nullptr) << "the signed-in user's Trade tab shows the card";
    ASSERT_TRUE(QTest::qWaitFor([card] { return card->equityLabel()->text() != QLatin1String("--"); }, 5000));
    Screenshots::save(wiring->window(), QStringLiteral("lang-%1-trade-card").arg(code));
    QList<QLabel *> texts;
    QList<QLabel *> pictures;
    for (QLabel *label : card->findChildren<QLabel *>()) {
        if (!label->isVisibleTo(card))
            continue;
        if (!label->pixmap().isNull())
            pictures.append(label);
        else if (!label->text().isEmpty())
            texts.append(label);
    }
    ASSERT_GE(texts.size(), 10) << "five titles and five values";
    ASSERT_GE(pictures.size(), 5) << "five question marks";
    const auto areaIn = [card](const QWidget *w) { return QRect(w->mapTo(card, QPoint()), w->size()); };
    for (QLabel *label : texts) {
        SCOPED_TRACE(label->text().toStdString());
        EXPECT_GE(label->height(), QFontMetrics(label->font()).height()) << "a line of its font";
        EXPECT_TRUE(QRect(QPoint(), label->parentWidget()->size()).contains(label->geometry()))
            << "cut by the figure that holds it";
        for (QLabel *other : texts) {
            if (other != label) {
                EXPECT_FALSE(areaIn(label).intersects(areaIn(other))) << "runs into " << other->text().toStdString();
            }
        }
    }
    for (QLabel *label : texts + pictures) {
        SCOPED_TRACE(label->text().toStdString());
        const QSize visible = visibleArea(label).size();
        EXPECT_EQ(visible, label->size())
            << "cut by the picture, the card or the screen: " << visible.width() << " x " << visible.height() << " of "
            << label->width() << " x " << label->height() << " show";
    }

    QWidget *equity = card->equityLabel()->parentWidget();
    QWidget *profit = card->profitLabel()->parentWidget();
    QWidget *freeMargin = card->freeMarginLabel()->parentWidget();
    QWidget *picture = equity->parentWidget();
    EXPECT_GE(card->height(), TradeCardView::kHeight);
    if (code == QLatin1String("en")) {
        EXPECT_EQ(card->height(), TradeCardView::kHeight);
        EXPECT_EQ(picture->geometry(), QRect(15, 12, card->width() - 30, TradeCardView::kHeight - 27));
        EXPECT_EQ(equity->y(), 16);
        EXPECT_EQ(profit->y() - (equity->y() + equity->height()), 8);
        EXPECT_EQ(freeMargin->y() - (profit->y() + profit->height()), 6);
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, TradeCardInLanguages, ::testing::ValuesIn(catalogueCodes()), [](const auto &info) {
    std::string name = info.param;
    std::erase(name, '-');
    return name;
});

// The launch's popups come once: a language switch builds the window anew, and its Home screen plays none of them.
class LaunchPopupsInLanguages : public ScreensInLanguagesTest
{
protected:
    void SetUp() override
    {
        launchPopups = true;
        ScreensInLanguagesTest::SetUp();
    }
    QList<BasePopupView *> presented() const
    {
        QList<BasePopupView *> shown;
        for (BasePopupView *popup : wiring->window()->findChildren<BasePopupView *>()) {
            if (popup->isPresented())
                shown.append(popup);
        }
        return shown;
    }
};

TEST_F(LaunchPopupsInLanguages, ALanguageSwitchDoesNotPlayThemAgain)
{
    ASSERT_TRUE(QTest::qWaitFor([this] { return !presented().isEmpty(); }, 8000)) << "the launch shows its popups";
    backToRoot();
    ASSERT_TRUE(presented().isEmpty());
    ASSERT_TRUE(switchLanguage(QStringLiteral("de")));
    QTest::qWait(2000);
    EXPECT_TRUE(presented().isEmpty()) << "the new window played a launch popup again";
    EXPECT_TRUE(BasePopupViewGroup::shared().views().empty());
}

// Every text of every shipped table has its glyphs in each app font as the language sets it up (the screens above
// show the widgets use those fonts; here each table is checked whole without opening a screen).
QJsonObject shippedTable(const QString &code)
{
    QFile file(QStringLiteral(":/i18n/%1.json").arg(code));
    if (!file.open(QIODevice::ReadOnly))
        file.setFileName(QDir(qEnvironmentVariable("ORV_TRY_TEXT_TABLES")).filePath(code + QStringLiteral(".json")));
    if (!file.isOpen() && !file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

TEST(TextTableFonts, EveryShippedTableIsDrawnWhole)
{
    int checked = 0;
    for (const AppLanguage::Entry &language : AppLanguage::appLanguages()) {
        if (!hasShippedTable(language.code))
            continue;
        SCOPED_TRACE(language.code.toStdString());
        ASSERT_TRUE(Localization::shared().setLanguage(language.code));
        LanguageFonts::apply(language.code);
        const QList<QFont> fonts{Fonts::system(14), Fonts::system(14, QFont::Medium), Fonts::din(14),
                                 Fonts::pingFang(14)};
        const QJsonObject table = shippedTable(language.code);
        EXPECT_FALSE(table.isEmpty());
        for (auto it = table.begin(); it != table.end(); ++it) {
            for (const QFont &font : fonts) {
                const QStringList missing = ShownTexts::missingGlyphs(font, it.value().toString());
                EXPECT_TRUE(missing.isEmpty()) << "no glyph for " << missing.join(u' ').toStdString() << " in "
                                               << it.key().toStdString() << " with " << font.family().toStdString();
            }
        }
        ++checked;
    }
    Localization::shared().setLanguage(QStringLiteral("en"));
    LanguageFonts::apply(QStringLiteral("en"));
    EXPECT_GE(checked, 2) << "English and at least one other table are shipped";
}

} // namespace
