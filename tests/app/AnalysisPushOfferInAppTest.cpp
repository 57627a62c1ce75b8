/*
 * Walks one path twice through the running app, starting once from a tab and once from the EURUSD
 * page: subscribe on the first analysis row, follow the popup to the mail screen, go back and
 * decline the push offer. The fixture supplies the mouse taps and the lookups of visible popups,
 * titled buttons and filled rows, and the test polls these until they give a result. The mail
 * reply and the push switch are set before sign-in and launch, so the app starts with both in
 * place. Both passes share one app and one broker, so each pass ends on the first tab with the
 * stacks at rest.
 */
#include "AppSandbox.h"
#include "app/CommonClass.h"
#include "app/TabBarItemButton.h"
#include "app/router/Router.h"
#include "base/popup/AlertActionPopupView.h"
#include "base/popup/BasePopupView.h"
#include "base/view/ImageTextView.h"
#include "base/view/KitButton.h"
#include "base/view/paging/SegmentedTitleBar.h"
#include "class/community/controller/AnalysisViewController.h"
#include "class/community/controller/CommunityViewController.h"
#include "class/community/view/AnalyseCell.h"
#include "class/login/controller/EmailEditViewController.h"
#include "class/quotation/controller/detail/QuotationDetailViewController.h"
#include "network/LinkQuery.h"
#include "platform/Localization.h"

#include <QJsonObject>
#include <QPushButton>

namespace {

// Subscribing to a symbol's analyses without an e-mail on record offers to bind one; coming back from the binding
// screen offers to switch the analysis pushes on. The analysis list lives inside a paging screen in both places
// that show it: the Community tab and the symbol's page.
class AnalysisPushOfferInAppTest : public AppSandbox
{
protected:
    void tap(QWidget *w, QPointF at)
    {
        QTest::mouseClick(w, Qt::LeftButton, {}, at.toPoint());
        QCoreApplication::processEvents();
    }
    void tap(QWidget *w) { tap(w, QRectF(w->rect()).center()); }

    // A hidden popup can stay in the widget tree, so a matching name is not enough. Null means
    // that no popup of that name is on screen.
    BasePopupView *shownPopup(const QString &name) const
    {
        for (BasePopupView *popup : wiring->window()->findChildren<BasePopupView *>(name)) {
            if (popup->isVisible())
                return popup;
        }
        return nullptr;
    }
    // Compares with the localized text of the key, so the test does not depend on the wording.
    // Null means the popup offers no such button.
    static KitButton *buttonTitled(QWidget *popup, const QString &key)
    {
        for (KitButton *button : popup->findChildren<KitButton *>()) {
            if (button->title() == localized(key))
                return button;
        }
        return nullptr;
    }
    // A cell without a model does not count, so null also tells a polling caller that the list is
    // not filled yet.
    static AnalyseCell *firstRow(AnalysisViewController *page)
    {
        for (TableViewCell *visible : page->orv_table()->visibleCells()) {
            if (auto *cell = qobject_cast<AnalyseCell *>(visible); cell && cell->model())
                return cell;
        }
        return nullptr;
    }
};

TEST_F(AnalysisPushOfferInAppTest, ComingBackFromBindingTheMailOffersThePushes)
{
    // This user has no e-mail on record (the broker is this suite's own).
    server->setHandler(QStringLiteral("GET"), QStringLiteral("/trade/account/open/info"), [](const SandboxRequest &) {
        // The empty address makes the popup after subscribing carry the button that binds a mail.
        return SandboxReply::envelope(
            QJsonObject{{QStringLiteral("email"), QString()}, {QStringLiteral("underReview"), false}});
    });
    sandbox->shell.setSwitch(QStringLiteral("NEWS_ANALYSIS_PUSH_MESSAGE"), QStringLiteral("DISABLE"));
    signIn();
    launch();
    // The analyses are the second segment, index 1, on both screens, so one helper serves both.
    const auto selectAnalysis = [this](BaseNormalPagingViewController *screen) {
        SegmentedTitleBar *bar = screen->segmented();
        tap(bar, bar->itemFrame(1).center());
    };
    const struct
    {
        const char *label;
        std::function<BaseNormalPagingViewController *()> open;
    } hosts[] = {
        {"community tab",
         [this]() -> BaseNormalPagingViewController * {
             tap(tabs->items().at(3));
             return qobject_cast<CommunityViewController *>(CommonClass::topViewController());
         }},
        {"symbol page",
         []() -> BaseNormalPagingViewController * {
             Router::openType(RouterType::quodetail, LinkQuery::pair(QStringLiteral("symbolCode"), "EURUSD"));
             // Each poll assigns the cast's result anew, so after a timeout this is null and the
             // caller's assertion reports it. That is why the result of the wait can be dropped.
             QuotationDetailViewController *page = nullptr;
             (void)QTest::qWaitFor(
                 [&] {
                     page = qobject_cast<QuotationDetailViewController *>(CommonClass::topViewController());
                     return page != nullptr;
                 },
                 5000);
             return page;
         }},
    };
    for (const auto &host : hosts) {
        SCOPED_TRACE(host.label);
        BaseNormalPagingViewController *screen = host.open();
        ASSERT_NE(screen, nullptr);
        ASSERT_TRUE(settle());
        selectAnalysis(screen);
        AnalysisViewController *page = screen->findChild<AnalysisViewController *>();
        ASSERT_NE(page, nullptr);
        AnalyseCell *row = nullptr;
        // The row is looked up again on each poll rather than kept, and the last one found stays
        // in the variable for the taps below.
        ASSERT_TRUE(QTest::qWaitFor([&] { return (row = firstRow(page)) && row->isVisible(); }, 8000));
        if (row->model()->isSubscribed()) {
            // Off first, so that the tap below subscribes.
            tap(row->subcribeView());
            ASSERT_TRUE(QTest::qWaitFor([&] { return (row = firstRow(page)) && !row->model()->isSubscribed(); }, 5000));
        }
        tap(row->subcribeView());
        BasePopupView *subscribed = nullptr;
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return (subscribed = shownPopup(QStringLiteral("analysisSubscribed"))); }, 5000));
        KitButton *bind = buttonTitled(subscribed, QStringLiteral("Market_Analysize_Subscribe_Bind_Mail"));
        ASSERT_NE(bind, nullptr) << "no e-mail on record";
        tap(bind);
        EmailEditViewController *binding = nullptr;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return (binding = qobject_cast<EmailEditViewController *>(CommonClass::topViewController())); },
            5000));
        ASSERT_TRUE(settle());
        // The offer belongs to the return from the mail screen, so it must not show while that
        // screen is on top.
        EXPECT_EQ(shownPopup(QStringLiteral("analysisPushOff")), nullptr) << "not before coming back";

        // Searching direct children only keeps a back button deeper in the screen from matching.
        auto *back = binding->findChild<QPushButton *>(QStringLiteral("_navBackButton"), Qt::FindDirectChildrenOnly);
        ASSERT_NE(back, nullptr);
        tap(back);
        BasePopupView *offer = nullptr;
        ASSERT_TRUE(QTest::qWaitFor([&] { return (offer = shownPopup(QStringLiteral("analysisPushOff"))); }, 5000));
        ASSERT_NE(buttonTitled(offer, QStringLiteral("Btn_Cancel")), nullptr);
        tap(buttonTitled(offer, QStringLiteral("Btn_Cancel")));
        // The popup has to be gone before the check for a second offer, or that check could find
        // this one still closing.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !shownPopup(QStringLiteral("analysisPushOff")); }, 5000));

        // Later appearances offer nothing more.
        tap(tabs->items().at(0));
        tap(tabs->items().at(3));
        // An absence cannot be polled for, so a fixed wait gives an unwanted second offer time to
        // show.
        QTest::qWait(300);
        EXPECT_EQ(shownPopup(QStringLiteral("analysisPushOff")), nullptr);
        tap(tabs->items().at(0));
        ASSERT_TRUE(settle());
    }
}

} // namespace
