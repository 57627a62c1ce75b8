/*
 * Shows popups, sheets and page placeholders over one small quote screen that is built anew for
 * each test. Popups go through snap(), which queues one, waits for it to be presented, saves the
 * picture, hides it and waits for the shared popup group to empty before the next may come.
 * Placeholders skip that queue: they are laid directly on the root screen, where their size,
 * visible parts and text layout are checked as well.
 */
#include "KitTestSupport.h"

#include "support/Screenshots.h"

#include "base/controller/BaseViewController.h"
#include "base/navigation/BaseNavigationViewController.h"
#include "base/popup/AlertActionBackgroudImagePopupView.h"
#include "base/popup/AlertActionListPopupView.h"
#include "base/popup/AlertActionPopupExtraView.h"
#include "base/popup/AlertActionPopupView.h"
#include "base/popup/AlertActionTextFoldingPopupView.h"
#include "base/popup/AlertPopupView.h"
#include "base/popup/BasePopupViewGroup.h"
#include "base/popup/PlainTextSheetPopupView.h"
#include "base/popup/TextSheetPopupView.h"
#include "base/text/HighlightAttributed.h"
#include "base/view/KitButton.h"
#include "base/view/KitImage.h"
#include "base/view/loading/PageLoadView.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"

#include <QLabel>

// Saves a picture of every base popup and placeholder state (into $ORV_SCREENSHOT_DIR) and checks that each one
// is on screen while it is saved.
class Gallery : public ::testing::Test
{
protected:
    Gallery()
    {
        // The popup group is shared by the whole process, so whatever an earlier test left in it
        // is cleared before this one queues its own.
        BasePopupViewGroup::shared().reset();
        root = new BaseViewController();
        root->navigationItem()->setTitle(QStringLiteral("Markets"));
        phone.setRoot(new BaseNavigationViewController(root));
        // The label gives the pictures some content behind the popups. It is a child of root, so
        // Qt deletes it along with root.
        auto *body = new QLabel(QStringLiteral("EURUSD  1.08412\nGBPUSD  1.26733\nXAUUSD  2034.15"), root);
        body->setFont(Fonts::din(18));
        body->setGeometry(20, 20, 335, 120);
        // A child added to a parent that is already visible stays hidden until it is shown itself.
        body->show();
    }
    // Takes a popup from queue to picture and away again. The tests make each popup with new and
    // do not use it after this call. The name serves both as the picture's name and as the message
    // when a wait fails.
    void snap(BasePopupView *popup, const QString &name)
    {
        popup->showInQueue();
        ASSERT_TRUE(waitFor([&] { return popup->isPresented(); })) << name.toStdString();
        // Pending layout and paint events run first, so that the picture does not catch a
        // half-drawn popup.
        QCoreApplication::processEvents();
        Screenshots::save(phone.window.get(), name);
        // The dismiss callback is replaced with an empty one before hiding, so closing the popup
        // for the gallery sets off no follow-up action.
        popup->setDismissBlock({});
        popup->hide();
        // The next popup has to start from an empty group; otherwise it could wait in the queue
        // behind this one.
        ASSERT_TRUE(waitFor([&] { return BasePopupViewGroup::shared().views().empty(); })) << name.toStdString();
    }
    // Gives plain text the popup's own default content style, so the pictures show the standard
    // look.
    static AttributedString content(const QString &text)
    {
        return AttributedString(text, AlertActionPopupView::defaultContentAttributes());
    }

    PhoneWindow phone;
    // A plain pointer that the tests use as the host of the placeholders; nothing here deletes it.
    BaseViewController *root = nullptr;
};

TEST_F(Gallery, ActionPopups)
{
    // The action callbacks stay empty here and in the popups below, because no button is tapped:
    // snap() does the hiding.
    snap(new AlertActionPopupView(QStringLiteral("Log out"),
                                  content(QStringLiteral("Are you sure you want to exit your current account?")),
                                  {{QStringLiteral("Confirm"), AlertActionType::sure, {}},
                                   {QStringLiteral("Cancel"), AlertActionType::cancel, {}}}),
         QStringLiteral("popup_action_two"));
    // Three actions, one with a long title, where the popup before had two short ones.
    snap(new AlertActionPopupView(QStringLiteral("Withdrawal"),
                                  content(QStringLiteral("You need to make a deposit before initiating a withdrawal")),
                                  {{QStringLiteral("Deposit now"), AlertActionType::sure, {}},
                                   {QStringLiteral("Later"), AlertActionType::cancel, {}},
                                   {QStringLiteral("Contact customer service"), AlertActionType::sure, {}}}),
         QStringLiteral("popup_action_stacked"));
    auto *extra = new QLabel(QStringLiteral("Amount  100.00 USD\nFee  1.50 USD\nReceived  98.50 USD"));
    extra->setFont(Fonts::system(13));
    // A new widget without a parent reports Qt's default size of 640 x 480 until it is given one,
    // so the label is sized before the popup receives it.
    extra->resize(260, 64);
    snap(new AlertActionPopupExtraView(QStringLiteral("Please confirm the withdrawal account and amount"),
                                       content(QStringLiteral("Bank card ending 4821")), extra,
                                       {{QStringLiteral("Cancel"), AlertActionType::cancel, {}},
                                        {QStringLiteral("Confirm"), AlertActionType::sure, {}}}),
         QStringLiteral("popup_action_extra"));
    snap(new AlertActionBackgroudImagePopupView(QStringLiteral("Leave now?"),
                                                content(QStringLiteral("Grab your bonus now up to $500")),
                                                KitImage::named(QStringLiteral("icon_quit_register")),
                                                {{QStringLiteral("Continue"), AlertActionType::sure, {}},
                                                 {QStringLiteral("Cancel"), AlertActionType::cancel, {}}}),
         QStringLiteral("popup_action_backimage"));
    // The footnote carries its own smaller, centred style instead of the default that content()
    // applies.
    TextAttributes foot;
    foot.font = Fonts::system(12);
    foot.foregroundColor = Palette::subText();
    foot.alignment = Qt::AlignHCenter;
    snap(new AlertActionTextFoldingPopupView(
             QStringLiteral("Cash bonus"), content(QStringLiteral("Withdrawing now cancels the bonus credited.")),
             AttributedString(QStringLiteral("The bonus is returned once the volume target is met."), foot),
             {{QStringLiteral("I know"), AlertActionType::sure, {}}}),
         QStringLiteral("popup_action_footnote"));
    // This popup takes its content through fields rather than its constructor, so title, rows and
    // actions are all in place before setupUI() runs.
    auto *list = new AlertActionListPopupView();
    list->title = QStringLiteral("Order placed");
    list->datas = {{"Symbol", "EURUSD"}, {"Direction", "Buy"}, {"Lots", "0.10"}, {"Price", "1.08412"}};
    list->actions = {{QStringLiteral("View positions"), AlertActionType::sure, {}}};
    list->setupUI();
    snap(list, QStringLiteral("popup_list"));
}

TEST_F(Gallery, SheetsAndImageAlert)
{
    auto *menu = new TextSheetPopupView();
    menu->title = QStringLiteral("Others");
    // Plain rows and a switch row share one list, and each model names its cell class as text.
    menu->actions = {BaseCellModel{"Market fluctuation alerts", {}, "BaseTextCell", {}, {}},
                     BaseCellModel{"Analysis", {}, "BaseTextCell", {}, {}},
                     BaseCellSwitchModel{"Floating quote window", true, "BaseTextSwitchCell", {}, {}},
                     BaseCellModel{"Share", {}, "BaseTextCell", {}, {}}};
    menu->setupUI();
    // The type is set after setupUI() but still before snap() queues the sheet.
    menu->type = 1;
    snap(menu, QStringLiteral("sheet_menu"));
    auto *plain = new PlainTextSheetPopupView();
    plain->title = QStringLiteral("Equity");
    plain->desc = QStringLiteral("Equity is the balance plus the floating profit and loss of all open positions. "
                                 "It changes with every price move.");
    plain->setupUI();
    plain->type = 1;
    snap(plain, QStringLiteral("sheet_plain"));
    TextAttributes big;
    big.font = Fonts::system(16, QFont::Medium);
    big.foregroundColor = Palette::text();
    big.alignment = Qt::AlignHCenter;
    TextAttributes small;
    small.font = Fonts::system(12);
    small.foregroundColor = Palette::subText();
    small.alignment = Qt::AlignHCenter;
    snap(new AlertPopupView(KitImage::named(QStringLiteral("icon_load_empty")),
                            AttributedString(QStringLiteral("Signed in: +10 points"), big),
                            AttributedString(QStringLiteral("Sign in tomorrow for 20 points"), small)),
         QStringLiteral("popup_image_alert"));
}

TEST_F(Gallery, PlaceholderStates)
{
    struct Case
    {
        const char *name;
        PageLoadConfig config;
    };
    // A changed copy: the plain network error case below still uses the config as networkError()
    // returns it.
    PageLoadConfig withButton = PageLoadConfig::networkError();
    withButton.buttonTitle = QStringLiteral("Retry");
    const std::vector<Case> cases = {{"placeholder_loading", PageLoadConfig::loading()},
                                     {"placeholder_empty", PageLoadConfig::empty()},
                                     {"placeholder_network_error", PageLoadConfig::networkError()},
                                     {"placeholder_failed", PageLoadConfig::failed()},
                                     {"placeholder_with_button", withButton}};
    // No placeholder is hidden between the cases, so each one is shown on a root that still
    // carries the one before.
    for (const Case &c : cases) {
        PageLoadView *v = showPageLoad(root, c.config, Palette::background());
        QCoreApplication::processEvents();
        EXPECT_TRUE(v->isVisible()) << c.name;
        // The placeholder must cover the root exactly, whichever state it shows.
        EXPECT_EQ(v->geometry(), root->rect()) << c.name;
        // The spinner belongs to the loading state alone, and the button appears only when the
        // config has a title for it.
        EXPECT_EQ(v->indicatorView()->isVisible(), c.config.isLoading) << c.name;
        EXPECT_EQ(v->actionButton()->isVisible(), c.config.buttonTitle.has_value()) << c.name;
        Screenshots::save(phone.window.get(), QString::fromLatin1(c.name));
        // The same placeholder turned from loading to a message lays the message out again.
        if (c.config.isLoading)
            continue;
        // The view goes to loading and back to its message, so the layout checks below see a
        // message that followed a loading state, not a fresh view.
        for (const PageLoadConfig &next : {PageLoadConfig::loading(), c.config}) {
            v->show(next, root);
            QCoreApplication::processEvents();
        }
        const QRect text = v->textLabel()->geometry();
        // The label must be at least as tall as its wrapped text needs at this width, or lines
        // would be cut off.
        EXPECT_GE(text.height(), v->textLabel()->heightForWidth(text.width())) << c.name;
        EXPECT_TRUE(v->contentView()->rect().contains(text)) << c.name;
        if (c.config.buttonTitle) {
            const QRect button = v->actionButton()->geometry();
            // QRect::bottom() is top + height - 1, so the 1 restores the real edge and 16 is the
            // gap. A text with top 100 and height 40 has bottom 139, which puts the button at 156.
            EXPECT_EQ(button.top(), text.bottom() + 1 + 16) << c.name;
            EXPECT_EQ(button.height(), 30) << c.name;
        }
    }
    // One hide after all the cases must leave root with no placeholder, which shows that repeated
    // calls did not pile them up.
    hidePageLoad(root);
    EXPECT_EQ(PageLoadView::pageLoadView(root), nullptr);
}
