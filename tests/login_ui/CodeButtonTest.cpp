/*
 * Follows two send-code buttons on one screen through a successful send, a refused one and two
 * countdown styles, with an in-process server answering the requests. A click starts a request;
 * success disables the button and counts down from 59, while failure puts out a toast and leaves
 * the button ready. The steps build on each other: the first button is left counting on purpose
 * while the second one fails, which shows that they share no countdown. Time is not waited for but
 * stepped, by firing the countdown timer by hand.
 */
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
    // The address is read after start(), once the server has its port, and must be set before the
    // first click sends a request.
    AppConfig::shared().setValue(QStringLiteral("endpoints/api"), server.baseUrl());
    QStringList toasts;
    // The sink refers to the local list, so it must not be called after this test returns; the
    // reset at the end belongs to it.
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
    // QRect::right() is left + width - 1, so in a field 345 wide the button must end at 344.
    EXPECT_EQ(goodB->geometry().right(), good->width() - 1) << "at the field's right end";

    QTest::mouseClick(goodB, Qt::LeftButton); // no model yet: nothing
    EXPECT_FALSE(api.wire().last(QStringLiteral("/user/vcode/send")));

    goodB->model = CodeButton::Model{QStringLiteral("demo@veltra.test"), CommonVerifyCodeType::email};
    // This is not an e-mail address, so the server refuses the send; that gives the failing half
    // of the test.
    badB->model = CodeButton::Model{QStringLiteral("nobody"), CommonVerifyCodeType::email};
    QTest::mouseClick(goodB, Qt::LeftButton);
    // While the request runs the button is left as it is; the top screen is covered and takes no touches.
    EXPECT_TRUE(goodB->isSending());
    EXPECT_TRUE(goodB->isEnabled());
    EXPECT_EQ(goodB->title(), localized(QStringLiteral("Btn_Send")));
    // The cover is looked up by object name right after the click, before the event loop can
    // deliver an answer.
    auto *cover = screen->findChild<QWidget *>(QStringLiteral("activityCover"));
    ASSERT_NE(cover, nullptr);
    EXPECT_TRUE(cover->isVisible());
    EXPECT_EQ(cover->geometry(), screen->rect());
    ASSERT_TRUE(waitFor([&] { return goodB->isCounting(); }, 3000));
    EXPECT_FALSE(goodB->isEnabled());
    EXPECT_EQ(goodB->title(), QStringLiteral("59s"));
    // Accepts either outcome once the answer is in: the cover is gone, or it still exists but is
    // hidden.
    EXPECT_FALSE(screen->findChild<QWidget *>(QStringLiteral("activityCover")) &&
                 screen->findChild<QWidget *>(QStringLiteral("activityCover"))->isVisible());
    // Stepped second by second: the button is ready again on the tick that reaches 0, 59 seconds after the answer,
    // and a second countdown runs the same way.
    auto *countdown = goodB->findChild<QTimer *>(QStringLiteral("countdown"));
    ASSERT_NE(countdown, nullptr);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        // Invoking the signal by name runs its connected slots at once, without a real second
        // passing. From 59, 58 ticks leave "1s"; the loop does not return to the event loop, so
        // the running timer cannot slip in a tick of its own.
        for (int second = 1; second <= 58; ++second)
            QMetaObject::invokeMethod(countdown, "timeout");
        EXPECT_EQ(goodB->title(), QStringLiteral("1s"));
        EXPECT_FALSE(goodB->isEnabled());
        QMetaObject::invokeMethod(countdown, "timeout");
        EXPECT_TRUE(goodB->isEnabled());
        EXPECT_EQ(goodB->title(), localized(QStringLiteral("Btn_Send")));
        EXPECT_FALSE(goodB->isCounting());
        // Just the first round starts a new countdown here; after the second the button is ready
        // again.
        if (round == 0) {
            QTest::mouseClick(goodB, Qt::LeftButton);
            ASSERT_TRUE(waitFor([&] { return goodB->isCounting(); }, 3000));
            EXPECT_EQ(goodB->title(), QStringLiteral("59s"));
        }
    }
    // Counting again for the rest of the test.
    QTest::mouseClick(goodB, Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return goodB->isCounting(); }, 3000));

    QTest::mouseClick(badB, Qt::LeftButton);
    // Exactly one toast also shows that the successful sends before it put out none.
    ASSERT_TRUE(waitFor([&] { return toasts.size() == 1; }, 3000));
    EXPECT_TRUE(badB->isEnabled()) << "a failed send leaves the button ready";
    EXPECT_EQ(badB->title(), localized(QStringLiteral("Btn_Send")));
    EXPECT_FALSE(badB->isCounting());
    EXPECT_TRUE(goodB->isCounting()) << "each field counts for itself";

    // A screen whose countdown ends a second after "0s", without covering the screen while it sends.
    CodeButton::Style longer;
    // With this style the button stays disabled at "0s" and is freed one tick later, so it takes
    // 60 ticks where the default takes 59.
    longer.end = CodeButton::CountdownEnd::afterZero;
    longer.blocksScreenWhileSending = false;
    badB->setStyle(longer);
    // The refused button gets a valid address, so the same button now goes through the success
    // path.
    badB->model = CodeButton::Model{QStringLiteral("demo@veltra.test"), CommonVerifyCodeType::email};
    QTest::mouseClick(badB, Qt::LeftButton);
    // Asks for no cover object at all, so covers from the earlier sends must have been deleted by
    // now, not just hidden.
    EXPECT_EQ(screen->findChild<QWidget *>(QStringLiteral("activityCover")), nullptr);
    ASSERT_TRUE(waitFor([&] { return badB->isCounting(); }, 3000));
    auto *badCountdown = badB->findChild<QTimer *>(QStringLiteral("countdown"));
    // 59 ticks bring 59 down to 0, and the button must still be disabled there; the 60th tick
    // frees it.
    for (int second = 1; second <= 59; ++second)
        QMetaObject::invokeMethod(badCountdown, "timeout");
    EXPECT_EQ(badB->title(), QStringLiteral("0s"));
    EXPECT_FALSE(badB->isEnabled());
    QMetaObject::invokeMethod(badCountdown, "timeout");
    EXPECT_TRUE(badB->isEnabled());
    EXPECT_EQ(badB->title(), localized(QStringLiteral("Btn_Send")));
    RequestContext::shared().reset();
}

} // namespace
