#include "InviteSandbox.h"
#include "base/popup/PopupPresenter.h"
#include "base/view/DashView.h"
#include "base/view/KitButton.h"
#include "base/view/OneLineLabel.h"
#include "class/invite/controller/InviteViewController.h"
#include "class/invite/manager/IntroducerManager.h"
#include "class/invite/popup/InviteCodePopup.h"
#include "class/invite/view/HomeIntroducerPathView.h"
#include "class/invite/view/InviteHomeViews.h"
#include "class/invite/view/RulesText.h"
#include "class/reward/manager/BonusInfoManager.h"
#include "platform/NotificationCenter.h"
#include "support/QStringPrinter.h"
#include "support/Screenshots.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPointer>

#include <ZXing/ReadBarcode.h>

namespace {

QString readCode(const QImage &image)
{
    const QImage gray = image.convertToFormat(QImage::Format_Grayscale8);
    // The code is drawn without a quiet zone: the card's white frame gives it one, as here.
    QImage framed(gray.width() + 40, gray.height() + 40, QImage::Format_Grayscale8);
    framed.fill(255);
    for (int y = 0; y < gray.height(); ++y)
        memcpy(framed.scanLine(y + 20) + 20, gray.constScanLine(y), size_t(gray.width()));
    const ZXing::ImageView view(framed.constBits(), framed.width(), framed.height(), ZXing::ImageFormat::Lum,
                                static_cast<int>(framed.bytesPerLine()));
    const ZXing::Result result = ZXing::ReadBarcode(view);
    return result.isValid() ? QString::fromStdWString(result.text()) : QString();
}

using InviteHomeTest = InviteSandbox;

} // namespace

// The invite home shows the user's link and code; the scan code popup draws the link, read back by a QR reader.
TEST_F(InviteHomeTest, LinkCodeAndScanCode)
{
    auto *page = push(new InviteViewController);
    WAIT_TRUE(page->dataModel().has_value());
    const QString link = page->dataModel()->inviteAddress;
    ASSERT_TRUE(link.startsWith("https://www.veltra.test/invite/shareRegist?inviteCode="));
    EXPECT_EQ(page->linkOrCodeView()->linkItem()->valueLabel()->fullText(), link);
    EXPECT_EQ(page->linkOrCodeView()->codeItem()->valueLabel()->fullText(), demoDesk().inviteCode);

    click(page->linkOrCodeView()->codeItem()->copyButton());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), demoDesk().inviteCode);
    WAIT_TRUE(labelShows("Successful"));

    // The link is wider than its row, so the row shows it cut; the copy button still copies all of it.
    OneLineLabel *linkLabel = page->linkOrCodeView()->linkItem()->valueLabel();
    ASSERT_NE(linkLabel->text(), link) << "the fixture's link must be wider than its label";
    ASSERT_TRUE(linkLabel->text().endsWith(QChar(0x2026))) << linkLabel->text().toStdString();
    QGuiApplication::clipboard()->clear();
    click(page->linkOrCodeView()->linkItem()->copyButton());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), link);

    // The broadcast strip is filled with masked records and moves leftwards, starting over after the last chip.
    WAIT_TRUE(page->cycleView()->chips().size() == 4);
    EXPECT_EQ(page->cycleView()->chips()[1]->titleLabel()->text().contains("Noah151****5678"), true)
        << page->cycleView()->chips()[1]->titleLabel()->text().toStdString();
    EXPECT_TRUE(page->cycleView()->isMoving());
    const int x = page->cycleView()->chips()[0]->x();
    page->cycleView()->advance(10);
    EXPECT_EQ(page->cycleView()->chips()[0]->x(), x - 10);
    page->cycleView()->advance(100000);
    EXPECT_EQ(page->cycleView()->offset(), 0);
    EXPECT_EQ(page->cycleView()->chips()[0]->x(), page->cycleView()->width());

    EXPECT_EQ(page->flowView()->rows().size(), 3);
    EXPECT_TRUE(page->flowView()->rows()[0]->topLine()->isHidden());
    EXPECT_FALSE(page->flowView()->rows()[1]->bottomLine()->isHidden());
    EXPECT_TRUE(page->flowView()->rows()[2]->bottomLine()->isHidden());
    Screenshots::save(phone.window.get(), QStringLiteral("invite-home"));

    click(page->shareButton());
    QPointer<InviteCodePopup> popup; // it deletes itself once closed
    WAIT_TRUE((popup = phone.window->findChild<InviteCodePopup *>()) != nullptr && popup->isVisible());
    EXPECT_EQ(popup->width(), 245);
    EXPECT_EQ(readCode(popup->codeImage()), link);
    Screenshots::save(phone.window.get(), QStringLiteral("invite-scan-code"));
    click(popup->closeButton());
    WAIT_TRUE(!popup || !popup->isVisible());
}

// Server rules are shown as static text: no script, nothing loaded, links are words.
TEST(InviteRulesTest, RulesAreStaticText)
{
    const AttributedString rules = RulesText::fromHtml(
        "<p>Invite <b>3</b> friends <a href=\"https://evil.test/x\">here</a></p>"
        "<script>alert('x')</script><style>p{color:red}</style>"
        "<img src=\"http://127.0.0.1:9/track.png\"><iframe src=\"https://evil.test\"></iframe><p>Cash in 7 days</p>");
    EXPECT_EQ(rules.string(), "Invite 3 friends here\nCash in 7 days");
    EXPECT_FALSE(rules.toHtml().contains("href"));
    EXPECT_FALSE(rules.toHtml().contains("<a"));
    EXPECT_FALSE(rules.toHtml().contains("img"));
    EXPECT_EQ(RulesText::joined({"<p>A</p>", "", "<i>B</i>"}).string(), "A\nB");
}

// The next-step bar shows the step's sentence with its amount highlighted, and its button runs the step.
TEST_F(InviteHomeTest, IntroducerBarShowsAndActs)
{
    int posted = 0;
    QObject watcher;
    NotificationCenter::addNotificationObserver(&watcher, CommonNotificationType::introducerChanged,
                                                [&](const Notification &) { ++posted; });
    QStringList opened;
    int identity = 0;
    IntroducerManager::install({[&](const QString &link) { opened << link; }, [&] { ++identity; }});
    IntroducerManager::shared().updateIntroducer();
    IntroducerManager::shared().updateIntroducer();
    EXPECT_EQ(posted, 2) << "every recomputation is announced";

    IntroducerModel step = *IntroducerDecision::decide(true, BonusInfoModel{});
    ASSERT_EQ(step.type, IntroducerType::first_deposit);
    step.block = [&] { opened << step.link; };
    auto *bar = new HomeIntroducerPathView(HomeIntroducerPathView::Variant::me, home);
    bar->setModel(step);
    bar->show();
    EXPECT_EQ(bar->height(), 80);
    EXPECT_TRUE(bar->contentLabel()->text().contains("Up to"));
    EXPECT_TRUE(bar->contentLabel()->text().contains("#4f61c0") || bar->contentLabel()->text().contains("#4F61C0"));
    EXPECT_EQ(bar->actionButton()->text(), "Deposit");
    click(bar->actionButton());
    EXPECT_EQ(opened, QStringList{"tallyvane://qmz/account/recharge"});
    bar->setModel(std::nullopt);
    EXPECT_EQ(bar->actionButton()->text(), "Deposit") << "an absent step changes nothing";

    // The identity step opens the identity verification.
    BonusInfoModel deposited;
    deposited.finishFirstDeposit = true;
    deposited.kycCashBonus = "20";
    BonusInfoManager::shared().handleBonusInfoResponse(deposited, {});
    IntroducerManager::shared().updateIntroducer();
    const auto &current = IntroducerManager::shared().model();
    ASSERT_TRUE(current);
    ASSERT_EQ(current->type, IntroducerType::kyc);
    auto *kycBar = new HomeIntroducerPathView(HomeIntroducerPathView::Variant::home, home);
    kycBar->show();
    EXPECT_EQ(kycBar->height(), 60);
    EXPECT_EQ(kycBar->actionButton()->text(), "Verification");
    click(kycBar->actionButton());
    EXPECT_EQ(identity, 1);
    Screenshots::save(kycBar, QStringLiteral("introducer-bar"));
    delete kycBar;
    BonusInfoManager::shared().userLoggedOut();
    IntroducerManager::install({});
    delete bar;
}

// Signed out, the guide still names its step: the bonus record is asked for without a user and gives the login step
// with the voucher's value. The signed-in user's record went at logout, as the app drops it.
TEST_F(InviteHomeTest, SignedOutGuideShowsTheLoginStep)
{
    IntroducerManager::shared(); // follows the login state from here on
    BonusInfoManager::shared().userLoggedOut();
    UserManager::shared().logout();
    WAIT_TRUE(IntroducerManager::shared().model() &&
              IntroducerManager::shared().model()->type == IntroducerType::login);
    EXPECT_TRUE(IntroducerManager::shared().model()->content.contains("$100"))
        << IntroducerManager::shared().model()->content.toStdString();
    auto *bar = new HomeIntroducerPathView(HomeIntroducerPathView::Variant::home, home);
    bar->show();
    EXPECT_EQ(bar->actionButton()->text().isEmpty(), false);
    Screenshots::save(bar, QStringLiteral("introducer-bar-signed-out"));
    delete bar;
    BonusInfoManager::shared().userLoggedOut();
}
