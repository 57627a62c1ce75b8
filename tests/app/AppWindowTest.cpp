/*
 * Checks that a bare AppWindow opens at 375 by 812 with its title and a white background.
 */
#include "app/AppWindow.h"
#include "support/Screenshots.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

TEST(AppWindow, OpensPhoneSizedAndPaints)
{
    AppWindow window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(window.size(), QSize(375, 812));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Veltra Trading"));
    const QImage image = window.grab().toImage();
    // The grabbed image counts device pixels: at a ratio of 2 it is 750 by 1624.
    EXPECT_EQ(image.size() / image.devicePixelRatio(), QSize(375, 812));
    EXPECT_EQ(image.pixelColor(10, 10), QColor(Qt::white));
    Screenshots::save(&window, QStringLiteral("app-window"));
}

} // namespace
