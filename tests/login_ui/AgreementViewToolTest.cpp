#include "class/login/view/AgreementViewTool.h"
#include "base/KitTestSupport.h"
#include "base/controller/BaseViewController.h"
#include "base/navigation/NavigationController.h"
#include "base/popup/AlertActionPopupExtraView.h"
#include "base/view/KitButton.h"
#include "base/view/table/TableViewCell.h"
#include "class/login/controller/SignInServices.h"
#include "platform/Localization.h"
#include "support/QStringPrinter.h"
#include "support/Screenshots.h"

#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class AgreementViewToolTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        phone.setRoot(new NavigationController(new BaseViewController));
        SignInServices::shared().openWebPage = [this](const QString &url) { opened << url; };
    }
    void TearDown() override { SignInServices::shared() = {}; }
    AlertActionPopupExtraView *show(AgreementViewTool *&tool)
    {
        tool = new AgreementViewTool; // the popup takes it
        tool->acceptBlock = [this] { ++accepted; };
        tool->showOpenAccountAgreement();
        AlertActionPopupExtraView *popup = tool->popup();
        EXPECT_TRUE(waitFor([&] { return popup && popup->isVisible(); }));
        return popup;
    }

    PhoneWindow phone;
    QStringList opened;
    int accepted = 0;
};

TEST_F(AgreementViewToolTest, ATitleOpensItsDocumentAndAcceptsNothing)
{
    AgreementViewTool *tool = nullptr;
    QPointer<AlertActionPopupExtraView> popup = show(tool);
    ASSERT_TRUE(popup);
    EXPECT_EQ(tool->orv_table()->height(), 304) << "all eight titles at once";
    QTest::qWait(400);
    Screenshots::save(phone.window.get(), QStringLiteral("signin-agreements"));
    TableViewCell *risk = tool->orv_table()->cellForRow({0, 4});
    ASSERT_NE(risk, nullptr);
    QTest::mouseClick(risk, Qt::LeftButton, {}, risk->rect().center());
    ASSERT_TRUE(waitFor([&] { return !opened.isEmpty(); }));
    EXPECT_EQ(opened, QStringList{QStringLiteral("https://www.veltratrading.com/protocol/risk.html")});
    EXPECT_EQ(accepted, 0);
    EXPECT_TRUE(waitFor([&] { return !popup || !popup->isVisible(); }));
}

TEST_F(AgreementViewToolTest, AcceptRunsTheCallersBlockAfterClosing)
{
    AgreementViewTool *tool = nullptr;
    QPointer<AlertActionPopupExtraView> popup = show(tool);
    ASSERT_TRUE(popup);
    KitButton *accept = nullptr;
    for (KitButton *b : popup->findChildren<KitButton *>())
        if (b->title() == localized(QStringLiteral("Btn_Accept")))
            accept = b;
    ASSERT_NE(accept, nullptr);
    QTest::mouseClick(accept, Qt::LeftButton, {}, accept->rect().center());
    ASSERT_TRUE(waitFor([&] { return accepted == 1; }));
    EXPECT_TRUE(opened.isEmpty());
}

} // namespace
