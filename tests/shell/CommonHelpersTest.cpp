/*
 * Checks the static helpers of CommonClass and the keep-screen-on setting by their visible
 * results. A QR image is decoded again with ZXing, a crop is judged by its pixel size, and a toast
 * by comparing window grabs with and without it. The two tests that need a front-most screen hang
 * a BaseTabBarController on a shown window through KeyWindow and clear that shared root again at
 * the end. The setting tests go through the shared UserDefaults and remove their key when done, so
 * the order of tests does not matter to them.
 */
#include "ShellFakes.h"
#include "app/BaseTabBarController.h"
#include "app/CommonClass.h"
#include "base/controller/BaseViewController.h"
#include "base/controller/KeyWindow.h"
#include "base/popup/AlertController.h"
#include "platform/UserDefaults.h"
#include "tool/config/IdleTimerFlag.h"
#include "tool/config/ScreenBrightManager.h"

#include <QLabel>
#include <QPointer>
#include <QTest>

#include <ZXing/ReadBarcode.h>

#include <gtest/gtest.h>

namespace {

// An image that does not decode gives an empty string, so the caller's comparison with the
// expected text fails instead of crashing.
QString readCode(const QImage &image)
{
    const QImage gray = image.convertToFormat(QImage::Format_Grayscale8);
    // The view borrows the pixels of gray, which therefore has to live until the read is done. The
    // row length is passed because QImage pads scanlines to four bytes: a grey image 101 pixels
    // wide has rows of 104 bytes, and assuming 101 would shear the code.
    const ZXing::ImageView view(gray.constBits(), gray.width(), gray.height(), ZXing::ImageFormat::Lum,
                                static_cast<int>(gray.bytesPerLine()));
    const ZXing::Result result = ZXing::ReadBarcode(view);
    return result.isValid() ? QString::fromStdWString(result.text()) : QString();
}

TEST(CommonHelpers, QrCodeIsTwoHundredPointsAndReadsBack)
{
    // The ampersand and the non-ASCII letter are there to show that the text comes back unchanged
    // through the code's byte encoding.
    const QString text = QStringLiteral("https://pages.veltra.test/invite/shareRegist?code=AB12&name=Änne");
    for (const double ratio : {1.0, 2.0}) {
        SCOPED_TRACE(ratio);
        const auto image = CommonClass::qrCodeImage(text, ratio);
        ASSERT_TRUE(image.has_value());
        // The width is a range, not an exact figure: 181 to 200 pixels at ratio 1, 361 to 400 at
        // ratio 2. The lower bound catches a code that comes out far too small.
        EXPECT_LE(image->width(), static_cast<int>(200 * ratio));
        EXPECT_GT(image->width(), static_cast<int>(180 * ratio));
        EXPECT_EQ(image->width(), image->height());
        EXPECT_DOUBLE_EQ(image->devicePixelRatio(), ratio);
        // Sharp modules: only black and white pixels.
        QImage gray = image->convertToFormat(QImage::Format_Grayscale8);
        // Sampling every seventh pixel both ways keeps this cheap; smoothing during scaling would
        // leave grey values at the module edges.
        for (int y = 0; y < gray.height(); y += 7)
            for (int x = 0; x < gray.width(); x += 7)
                ASSERT_TRUE(qGray(gray.pixel(x, y)) == 0 || qGray(gray.pixel(x, y)) == 255);
        // QR readers expect a light margin around the symbol, so the code is copied into the
        // middle of a white image with 20 pixels to spare on each side.
        QImage framed(gray.width() + 40, gray.height() + 40, QImage::Format_Grayscale8);
        framed.fill(Qt::white);
        for (int y = 0; y < gray.height(); ++y)
            for (int x = 0; x < gray.width(); ++x)
                framed.setPixel(x + 20, y + 20, gray.pixel(x, y));
        EXPECT_EQ(readCode(framed), text);
    }
    // A null image passes through as null.
    EXPECT_TRUE(CommonClass::resizedQRImage(QImage(), 200).isNull());
}

TEST(CommonHelpers, CropInPoints)
{
    QImage image(100, 60, QImage::Format_RGB32);
    image.fill(Qt::white);
    // At ratio 2 the 100 by 60 pixels measure 50 by 30 points, and the rectangles below are in
    // points.
    image.setDevicePixelRatio(2.0);
    struct Case
    {
        const char *label;
        QRectF rect;
        QSize pixels;
    };
    // The clipped case: (40, 20, 30, 30) in points is (80, 40, 60, 60) in pixels, of which 20 by
    // 20 lie inside the 100 by 60 image.
    const Case cases[] = {
        {"inside", QRectF(5, 5, 10, 10), QSize(20, 20)},
        {"clipped at the edge", QRectF(40, 20, 30, 30), QSize(20, 20)},
        {"outside", QRectF(80, 80, 5, 5), QSize()},
        {"empty", QRectF(1, 1, 0, 0), QSize()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        const QImage out = CommonClass::cropImage(image, c.rect);
        // A null QImage reports size 0 by 0 while QSize() is -1 by -1, so null is mapped by hand
        // to match the table.
        EXPECT_EQ(out.isNull() ? QSize() : out.size(), c.pixels);
    }
}

TEST(CommonHelpers, SnapshotAndToastNeedSomethingToShow)
{
    QWidget empty;
    empty.resize(0, 0);
    EXPECT_EQ(CommonClass::snapshotView(&empty), nullptr);
    EXPECT_EQ(CommonClass::snapshotView(nullptr), nullptr);
    QWidget view;
    view.resize(80, 40);
    // The test owns the returned widget and frees it through the unique_ptr.
    std::unique_ptr<QWidget> snapshot(CommonClass::snapshotView(&view));
    ASSERT_NE(snapshot, nullptr);
    EXPECT_EQ(snapshot->size(), QSize(80, 40));

    CommonClass::showToast(&view, QString());
    EXPECT_EQ(view.findChild<QWidget *>(QStringLiteral("toast")), nullptr);
    CommonClass::showToast(&view, QStringLiteral("Saved"));
    const QWidget *toast = view.findChild<QWidget *>(QStringLiteral("toast"));
    ASSERT_NE(toast, nullptr);
    ASSERT_NE(toast->findChild<QLabel *>(), nullptr);
    EXPECT_EQ(toast->findChild<QLabel *>()->text(), QStringLiteral("Saved"));
}

TEST(CommonHelpers, AlertAndTopScreen)
{
    QWidget window;
    window.resize(375, 812);
    auto *tabs = new BaseTabBarController;
    KeyWindow::setRootViewController(tabs, &window);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QWidget *top = CommonClass::topViewController();
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(RouteScreens::className(top), QStringLiteral("HomeViewController"));

    // A presented screen is not followed.
    auto *modal = new BaseViewController;
    ASSERT_TRUE(qobject_cast<ViewController *>(top)->present(modal, false));
    EXPECT_EQ(CommonClass::topViewController(), top);

    // The front-most screen already presents one: the alert cannot show and is let go.
    QPointer<AlertController> refused = CommonClass::showAlert(QStringLiteral("Busy"), QString(), {});
    // Holds both when the alert is already deleted, which empties the QPointer, and when it still
    // exists but is hidden.
    EXPECT_FALSE(refused && refused->isVisible());
    modal->dismiss(false);
    // The next alert needs a presenter that is free again, and the dismissal may finish on a later
    // turn of the event loop.
    QTRY_VERIFY(!qobject_cast<ViewController *>(top)->presentedViewController());

    // The kit's alert, over the front-most screen; a tap on its button closes it and runs the handler once.
    int tapped = 0;
    QPointer<AlertController> alert =
        CommonClass::showAlert(QStringLiteral("Tips"), QStringLiteral("Message"),
                               {{QStringLiteral("OK"), CommonAlertActionModel::Style::Default,
                                 [&tapped](const CommonAlertActionModel &) { ++tapped; }}});
    ASSERT_TRUE(alert);
    EXPECT_TRUE(alert->isVisible());
    EXPECT_EQ(alert->presentingViewController(), top);
    auto *ok = alert->findChild<QWidget *>(QStringLiteral("alertAction0"));
    ASSERT_NE(ok, nullptr);
    QTRY_VERIFY(ok->isVisible());
    QTest::mouseClick(ok, Qt::LeftButton, {}, ok->rect().center());
    QTRY_COMPARE(tapped, 1);
    // The QPointer turning null shows that the closed alert was deleted, not just hidden.
    QTRY_VERIFY(!alert);

    // Shown even without actions.
    QPointer<AlertController> bare = CommonClass::showAlert(QStringLiteral("No buttons"), QString(), {});
    ASSERT_TRUE(bare);
    EXPECT_TRUE(bare->isVisible());
    bare->dismiss(false);
    KeyWindow::setRootViewController(nullptr, nullptr);
}

TEST(CommonHelpers, MessageToastIsSeenOverAnOpenPopup)
{
    // A refusal answered while a sheet is open (a stop edit the server turns down) must not land under the sheet.
    QWidget window;
    window.resize(375, 812);
    auto *tabs = new BaseTabBarController;
    KeyWindow::setRootViewController(tabs, &window);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto *top = qobject_cast<ViewController *>(CommonClass::topViewController());
    ASSERT_NE(top, nullptr);
    auto *sheet = new BaseViewController;
    // Without a filled background the sheet would be see-through, and a toast lying under it could
    // still show up in the grab.
    sheet->setAutoFillBackground(true);
    ASSERT_TRUE(top->present(sheet, false));
    QTRY_VERIFY(sheet->isVisible());

    CommonClass::showToast(QStringLiteral("Invalid stop loss or take profit"));
    const QList<QWidget *> toasts = window.findChildren<QWidget *>(QStringLiteral("toast"));
    ASSERT_EQ(toasts.size(), 1);
    QWidget *toast = toasts.front();
    // The toast's rectangle in window coordinates, taken before it is hidden, so both grabs are
    // cut to the same place.
    const QRect area(toast->mapTo(&window, QPoint(0, 0)), toast->size());
    const QImage shown = window.grab().toImage().copy(area);
    toast->hide();
    const QImage hidden = window.grab().toImage().copy(area);
    EXPECT_FALSE(shown == hidden) << "the toast is drawn under the open sheet";

    sheet->dismiss(false);
    KeyWindow::setRootViewController(nullptr, nullptr);
}

TEST(KeepScreenOn, SettingAndEnforcement)
{
    struct Case
    {
        const char *label;
        std::optional<QString> stored;
        bool on;
    };
    // Only the exact text DISABLE turns the setting off; a missing value or the lower-case
    // spelling counts as on.
    const Case cases[] = {
        {"nothing stored", std::nullopt, true},
        {"enabled", QStringLiteral("ENABLE"), true},
        {"disabled", QStringLiteral("DISABLE"), false},
        {"odd value", QStringLiteral("disable"), true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        if (c.stored)
            UserDefaults::standard().setString(ScreenBrightManager::settingKey, *c.stored);
        else
            UserDefaults::standard().remove(ScreenBrightManager::settingKey);
        EXPECT_EQ(ScreenBrightManager::isAlwaysOn(), c.on);
    }

    IdleTimerFlag flag;
    {
        ScreenBrightManager manager(flag);
        manager.setAlwaysOn(true);
        // Switching on twice must not pile up: the single switch-off below has to end the
        // observing.
        manager.setAlwaysOn(true);
        EXPECT_TRUE(flag.idleTimerDisabled());
        EXPECT_EQ(UserDefaults::standard().stringValue(ScreenBrightManager::settingKey), QStringLiteral("ENABLE"));
        flag.setIdleTimerDisabled(false); // something else clears it
        // The manager puts the flag back within the call that cleared it; no event loop runs in
        // between.
        EXPECT_TRUE(flag.idleTimerDisabled());
        manager.setAlwaysOn(false);
        EXPECT_FALSE(manager.isObserving());
        EXPECT_FALSE(flag.idleTimerDisabled());
        // With observing ended, a cleared flag has to stay cleared.
        flag.setIdleTimerDisabled(true);
        flag.setIdleTimerDisabled(false);
        EXPECT_FALSE(flag.idleTimerDisabled());
        EXPECT_EQ(UserDefaults::standard().stringValue(ScreenBrightManager::settingKey), QStringLiteral("DISABLE"));
        // Left on deliberately, so that the manager's destructor at the end of this block has
        // something to undo.
        manager.setAlwaysOn(true);
    }
    // Torn down: the flag goes back to the platform default.
    EXPECT_FALSE(flag.idleTimerDisabled());
    UserDefaults::standard().remove(ScreenBrightManager::settingKey);
}

} // namespace
