#include "base/view/textfield/CodeButton.h"
#include "ApiOperations.h"
#include "SandboxServer.h"
#include "base/KitTestSupport.h"
#include "base/controller/BaseViewController.h"
#include "base/navigation/NavigationController.h"
#include "base/view/textfield/CocoaTextField.h"
#include "network/RequestContext.h"
#include "platform/AppConfig.h"
#include "platform/Localization.h"
#include "support/QStringPrinter.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

// Two code fields on one screen, against the in-process broker.
TEST(CodeButton, SuccessCountsDownFailureStaysReadyAndFieldsAreIndependent)
{
    SandboxServer server;
    ASSERT_NE(server.start(0), 0);
    ApiOperations api(server);
    AppConfig::shared().setValue(QStringLiteral("endpoints/api"), server.baseUrl());
    QStringList toasts;
    RequestContext::shared().setToastSink([&](const QString &text) { toasts << text; });
    PhoneWindow phone;
    auto *screen = new BaseViewController;
    phone.setRoot(new NavigationController(screen));
    CocoaTextField *good = CocoaTextField::makeStandardField(screen);
    CocoaTextField *bad = CocoaTextField::makeStandardField(screen);
    good->setGeometry(15, 120, 345, 53);
    bad->setGeometry(15, 200, 345, 53);
    good->show();
    bad->show();
    CodeButton *goodB = good->addCodeButton();
    CodeButton *badB = bad->addCodeButton();
    EXPECT_EQ(good->codeButton(), goodB);
    EXPECT_EQ(goodB->title(), localized(QStringLiteral("Btn_Send")));
    EXPECT_EQ(goodB->geometry().right(), good->width() - 1) << "at the field's right end";

    QTest::mouseClick(goodB, Qt::LeftButton); // no model yet: nothing
    EXPECT_FALSE(api.wire().last(QStringLiteral("/user/vcode/send")));

    goodB->model = CodeButton::Model{QStringLiteral("demo@veltra.test"), CommonVerifyCodeType::email};
    badB->model = CodeButton::Model{QStringLiteral("nobody"), CommonVerifyCodeType::email};
    QTest::mouseClick(goodB, Qt::LeftButton);
    // While the request runs the button takes no second tap.
    EXPECT_FALSE(goodB->isEnabled());
    EXPECT_TRUE(goodB->isSending());
    EXPECT_EQ(goodB->title(), localized(QStringLiteral("Btn_Send")));
    ASSERT_TRUE(waitFor([&] { return goodB->isCounting(); }, 3000));
    EXPECT_FALSE(goodB->isEnabled());
    EXPECT_EQ(goodB->title(), QStringLiteral("59s"));
    EXPECT_TRUE(goodB->isCounting());
    // Stepped second by second: "0s" is shown a full second, "Send" comes 60 seconds after the send.
    auto *countdown = goodB->findChild<QTimer *>(QStringLiteral("countdown"));
    ASSERT_NE(countdown, nullptr);
    for (int second = 1; second <= 59; ++second)
        QMetaObject::invokeMethod(countdown, "timeout");
    EXPECT_EQ(goodB->title(), QStringLiteral("0s"));
    EXPECT_FALSE(goodB->isEnabled());
    QMetaObject::invokeMethod(countdown, "timeout");
    EXPECT_TRUE(goodB->isEnabled());
    EXPECT_EQ(goodB->title(), localized(QStringLiteral("Btn_Send")));
    EXPECT_FALSE(goodB->isCounting());
    // Counting again for the rest of the test.
    QTest::mouseClick(goodB, Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return goodB->isCounting(); }, 3000));

    QTest::mouseClick(badB, Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return toasts.size() == 1; }, 3000));
    EXPECT_TRUE(badB->isEnabled()) << "a failed send leaves the button ready";
    EXPECT_EQ(badB->title(), localized(QStringLiteral("Btn_Send")));
    EXPECT_FALSE(badB->isCounting());
    EXPECT_TRUE(goodB->isCounting()) << "each field counts for itself";
    RequestContext::shared().reset();
}

} // namespace
