/*
 * Opens the image viewer and the share sheet through BridgeServices in a shown window and works
 * them with simulated mouse and key events. The fixture sets a root controller and starts a local
 * server whose three pictures each have one flat colour, so a single pixel tells which page is in
 * view. Loading and closing finish through the event loop, so the tests poll with qWaitFor. The
 * animation scale, the key window and the services are shared by the whole process, which is why
 * TearDown puts them back.
 */
#include "base/controller/BaseViewController.h"
#include "base/controller/KeyWindow.h"
#include "base/popup/BasePopupViewGroup.h"
#include "base/popup/ShareSheet.h"
#include "base/view/KitAnimation.h"
#include "base/view/image/ImageViewer.h"
#include "platform/Localization.h"
#include "tool/bridge/ui/BridgeServices.h"

#include "SandboxServer.h"
#include "support/Screenshots.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

// The kit screens the page bridges open for images and sharing, as a user meets them: the image viewer paged with the
// mouse and the keys, and the share sheet's buttons.
namespace {

const QColor pageColours[] = {QColor(0xE0, 0x40, 0x40), QColor(0x40, 0xA0, 0x40), QColor(0x40, 0x60, 0xE0)};

QByteArray png(const QColor &colour)
{
    // A flat colour in a lossless format lets a pixel on screen be compared exactly with the
    // colour drawn.
    QImage image(300, 200, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

class BridgeScreens : public ::testing::Test
{
protected:
    void SetUp() override
    {
        KitAnimation::setScale(0);
        BridgeServices::reset();
        window.resize(375, 812);
        root = new BaseViewController;
        KeyWindow::setRootViewController(root, &window);
        window.show();
        // A fatal failure here skips the test body, but TearDown still runs.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        ASSERT_NE(server.start(0), 0);
        for (int i = 0; i < 3; ++i) {
            // i is captured by value, because the handler is called after the loop variable has
            // gone.
            server.setHandler(QStringLiteral("GET"), QStringLiteral("/img/%1.png").arg(i), [i](const SandboxRequest &) {
                SandboxReply reply;
                reply.raw = png(pageColours[i]);
                reply.contentType = "image/png";
                return reply;
            });
        }
    }
    void TearDown() override
    {
        // The window is a member and outlives TearDown, so the controller is detached while the
        // window still exists. The reset also drops service functions that refer to a test's local
        // variables.
        KeyWindow::setRootViewController(nullptr, nullptr);
        BridgeServices::reset();
        KitAnimation::setScale(1);
    }

    QString image(int i) const { return server.baseUrl() + QStringLiteral("/img/%1.png").arg(i); }

    // Presses, moves in steps and releases, as a finger drags across the screen.
    static void drag(QWidget *on, QPoint from, QPoint to)
    {
        QTest::mousePress(on, Qt::LeftButton, {}, from);
        // Multiplying before dividing makes the eighth step land exactly on the target: from x 320
        // to 60, step 4 is at 320 - 130 = 190 and step 8 at 60.
        for (int step = 1; step <= 8; ++step)
            QTest::mouseMove(on, from + (to - from) * step / 8, 5);
        QTest::mouseRelease(on, Qt::LeftButton, {}, to);
    }

    ShareSheet *openSheet(const QVariantList &items)
    {
        BridgeServices::shared().presentShareSheet(root, items);
        ShareSheet *sheet = nullptr;
        // EXPECT and not ASSERT, because a fatal assertion needs a function that returns void.
        // After a timeout the result is null, so callers must check it.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                // An earlier sheet may still be a child of the window after closing, so a hidden
                // one does not count.
                for (ShareSheet *shown : window.findChildren<ShareSheet *>())
                    if (shown->isVisible())
                        sheet = shown;
                return sheet != nullptr;
            },
            3000));
        return sheet;
    }

    QWidget window;
    BaseViewController *root = nullptr;
    SandboxServer server;
};

TEST_F(BridgeScreens, ImageViewerPagesWithDragsAndArrowKeys)
{
    BridgeServices::shared().showImagePreview({image(0), image(1), image(2)}, 1);
    // QPointer turns null when the viewer is deleted; the end of this test waits for that.
    QPointer<ImageViewer> viewer = window.findChild<ImageViewer *>();
    ASSERT_TRUE(viewer);
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_EQ(viewer->geometry(), window.rect());
    EXPECT_EQ(viewer->count(), 3);
    EXPECT_EQ(viewer->currentIndex(), 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !viewer->image(1).isNull(); }, 5000));
    // The picture may be loaded but not yet painted. The pixel read next is the middle of the 375
    // x 812 window.
    QTest::qWait(50);
    EXPECT_EQ(viewer->grab().toImage().pixelColor(187, 406), pageColours[1]);
    Screenshots::save(&window, QStringLiteral("bridge_image_viewer"));

    enum class Gesture { dragLeft, dragRight, shortDrag, keyLeft, keyRight };
    struct Step
    {
        const char *label;
        Gesture gesture;
        int index;
    };
    // Each step starts on the page where the one before ended, so the order of the rows matters:
    // from 1 to 2, 2, 2, 1, 1, 0, 0, 1. The colour check after the loop relies on ending at page
    // 1.
    const Step steps[] = {
        {"drag to the left shows the next image", Gesture::dragLeft, 2},
        {"no page after the last", Gesture::dragLeft, 2},
        {"right arrow at the last page stays", Gesture::keyRight, 2},
        {"left arrow goes back", Gesture::keyLeft, 1},
        {"a short drag springs back", Gesture::shortDrag, 1},
        {"drag to the right shows the previous image", Gesture::dragRight, 0},
        {"left arrow at the first page stays", Gesture::keyLeft, 0},
        {"right arrow goes on", Gesture::keyRight, 1},
    };
    const int y = 400;
    for (const Step &s : steps) {
        SCOPED_TRACE(s.label);
        switch (s.gesture) {
        case Gesture::dragLeft:
            drag(viewer, QPoint(320, y), QPoint(60, y));
            break;
        case Gesture::dragRight:
            drag(viewer, QPoint(60, y), QPoint(320, y));
            break;
        case Gesture::shortDrag:
            // Short and slow: 30 pixels in all, with 400 ms before each move, so neither distance
            // nor speed makes it a page turn. The full drags cover 260 of 375 pixels.
            QTest::mousePress(viewer, Qt::LeftButton, {}, QPoint(200, y));
            QTest::mouseMove(viewer, QPoint(180, y), 400);
            QTest::mouseMove(viewer, QPoint(170, y), 400);
            QTest::mouseRelease(viewer, Qt::LeftButton, {}, QPoint(170, y), 50);
            break;
        case Gesture::keyLeft:
            QTest::keyClick(viewer, Qt::Key_Left);
            break;
        case Gesture::keyRight:
            QTest::keyClick(viewer, Qt::Key_Right);
            break;
        }
        // Read without waiting, so the index must be settled once the last event of the gesture
        // returns.
        EXPECT_EQ(viewer->currentIndex(), s.index);
    }
    // The page in view shows its own image once it has settled.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !viewer->image(1).isNull(); }, 5000));
    QTest::qWait(50);
    EXPECT_EQ(viewer->grab().toImage().pixelColor(187, 406), pageColours[1]);

    // A tap closes the viewer and lets it go.
    QTest::mouseClick(viewer, Qt::LeftButton, {}, QPoint(187, y));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !viewer; }, 3000));
}

TEST_F(BridgeScreens, ImageViewerStartsInRangeAndLeavesFailedPagesEmpty)
{
    struct Case
    {
        const char *label;
        int start;
        int expected;
    };
    // A start out of range falls back to the first page: 5 gives 0, not the last index 1.
    const Case cases[] = {{"start past the end", 5, 0}, {"negative start", -1, 0}, {"last page", 1, 1}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        // No handler is set for /missing.png, so page 0 gets no picture. Page 1 must load even
        // when the viewer starts on page 0.
        BridgeServices::shared().showImagePreview({server.baseUrl() + QStringLiteral("/missing.png"), image(2)},
                                                  c.start);
        QPointer<ImageViewer> viewer = window.findChild<ImageViewer *>();
        ASSERT_TRUE(viewer);
        EXPECT_EQ(viewer->currentIndex(), c.expected);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !viewer->image(1).isNull(); }, 5000));
        EXPECT_TRUE(viewer->image(0).isNull());
        QTest::keyClick(viewer, Qt::Key_Escape);
        // The old viewer must be gone before the next round, or findChild could return it in place
        // of the new one.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !viewer; }, 3000));
    }
}

TEST_F(BridgeScreens, ShareSheetCopiesTheLinkAndSavesTheImage)
{
    QStringList album;
    // Notes the size, by which the picture is recognised below, and answers at once.
    BridgeServices::shared().writeToPhotoAlbum = [&](const QImage &picture, std::function<void(const QString &)> done) {
        album << QStringLiteral("%1x%2").arg(picture.width()).arg(picture.height());
        done(QString());
    };
    QImage picture(120, 80, QImage::Format_RGB32);
    picture.fill(pageColours[2]);
    const QUrl link(QStringLiteral("https://pages.veltra.test/promo?ref=42"));

    QPointer<ShareSheet> sheet =
        openSheet({QStringLiteral("Trade gold with Veltra, zero commission this week"), link, picture});
    ASSERT_TRUE(sheet);
    // The sheet spans the window, and its lower edge in window coordinates meets the window's
    // bottom.
    EXPECT_EQ(sheet->width(), window.width());
    EXPECT_EQ(sheet->mapTo(&window, QPoint(0, sheet->height())).y(), window.height());
    Screenshots::save(&window, QStringLiteral("bridge_share_sheet"));

    // Emptied first, so that a link left from before cannot pass for the copy.
    QGuiApplication::clipboard()->clear();
    auto *copy = sheet->findChild<QWidget *>(QStringLiteral("shareCopyLink"));
    ASSERT_NE(copy, nullptr);
    QTest::mouseClick(copy, Qt::LeftButton, {}, copy->rect().center());
    // A closed sheet may be hidden or already deleted, so either counts.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !sheet || !sheet->isVisible(); }, 3000));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), link.toString());
    QLabel *toast = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            for (QLabel *label : window.findChildren<QLabel *>())
                if (label->isVisible() && label->text() == localized(QStringLiteral("Msg_CopySuccess")))
                    toast = label;
            return toast != nullptr;
        },
        3000));

    // Copying closed the first sheet, so saving needs a new one. Its text is empty, and the save
    // button must still be there.
    sheet = openSheet({QString(), link, picture});
    ASSERT_TRUE(sheet);
    auto *save = sheet->findChild<QWidget *>(QStringLiteral("shareSaveImage"));
    ASSERT_NE(save, nullptr);
    QTest::mouseClick(save, Qt::LeftButton, {}, save->rect().center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !album.isEmpty(); }, 3000));
    EXPECT_EQ(album, QStringList{QStringLiteral("120x80")});
    // Saving leaves the clipboard as the copy left it.
    EXPECT_TRUE(QGuiApplication::clipboard()->text() == link.toString());

    // Only the actions that fit what is shared are offered; cancel closes without doing anything.
    struct Case
    {
        const char *label;
        QVariantList items;
        bool copy;
        bool saveImage;
    };
    // A link brings the copy button and a picture the save button. A text brings neither, and an
    // empty list still opens a sheet that can be cancelled.
    const Case cases[] = {
        {"text only", {QStringLiteral("Hello")}, false, false},
        {"link only", {link}, true, false},
        {"image only", {picture}, false, true},
        {"nothing", {}, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        // The popup group is shared, so the last sheet must leave it before the next one opens.
        ASSERT_TRUE(QTest::qWaitFor([&] { return BasePopupViewGroup::shared().views().empty(); }, 3000));
        sheet = openSheet(c.items);
        ASSERT_TRUE(sheet);
        EXPECT_EQ(sheet->findChild<QWidget *>(QStringLiteral("shareCopyLink")) != nullptr, c.copy);
        EXPECT_EQ(sheet->findChild<QWidget *>(QStringLiteral("shareSaveImage")) != nullptr, c.saveImage);
        auto *cancel = sheet->findChild<QWidget *>(QStringLiteral("shareCancel"));
        ASSERT_NE(cancel, nullptr);
        QTest::mouseClick(cancel, Qt::LeftButton, {}, cancel->rect().center());
        ASSERT_TRUE(QTest::qWaitFor([&] { return !sheet || !sheet->isVisible(); }, 3000));
    }
    // Still the one picture from above: cancelling a sheet that offered a picture saved nothing.
    EXPECT_EQ(album.size(), 1);
}

} // namespace
