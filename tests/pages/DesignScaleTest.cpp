#include "pages/ui/ModuleRoot.h"
#include "pages/widget/TabBarWidget.h"

#include "FakeHost.h"
#include "support/QStringPrinter.h"
#include "support/Screenshots.h"

#include <QLabel>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using namespace lumen;

// What a page draws itself, the font sizes inside its rich texts and the parts placed on the invite poster follow
// the width as the rest of the page does: twice the design width, twice the size.
TEST(PageScale, paintedPlacedAndRichTextPartsFollowTheWidth)
{
    struct Case
    {
        const char *label;
        const char *route;
        std::function<double(QWidget *page)> measure;
    };
    const Case cases[] = {
        {"tab bar label", "/account/redpackage",
         [](QWidget *page) {
             auto *tabs = page->findChild<TabBarWidget *>();
             // A label's width, without the fixed room of 10 on either side.
             return tabs ? tabs->tabRect(0).width() - 20.0 : -1;
         }},
        {"font size in rich text", "/app/feedback",
         [](QWidget *page) {
             auto *title = page->findChild<QLabel *>(QStringLiteral("feedBackUploadTitle"));
             const QRegularExpressionMatch m =
                 QRegularExpression(QStringLiteral("font-size: (\\d+)px")).match(title ? title->text() : QString());
             return m.hasMatch() ? m.captured(1).toDouble() : -1;
         }},
        {"gift on the poster", "/app/invite/home",
         [](QWidget *page) {
             auto *gift = page->findChild<QLabel *>(QStringLiteral("posterGift"));
             return gift ? double(gift->geometry().bottom() + 1) : -1;
         }},
        {"broadcast strip on the poster", "/app/invite/home",
         [](QWidget *page) {
             auto *strip = page->findChild<QWidget *>(QStringLiteral("broadcastStrip"));
             return strip ? double(strip->y()) : -1;
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        FakeHost host;
        OrvPageHost table = host.table();
        ModuleRoot root(QString::fromUtf8(c.route), table, QString());
        root.resize(375, 812);
        root.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&root));
        QTest::qWait(20);
        const double design = c.measure(root.topPage());
        ASSERT_GT(design, 0);
        root.resize(750, 1624);
        QTest::qWait(50);
        EXPECT_NEAR(c.measure(root.topPage()), 2 * design, 2 + design * 0.04);
        Screenshots::save(&root, QStringLiteral("pages-wide-") + root.topPage()->objectName());
        root.resize(375, 812);
        QTest::qWait(50);
        EXPECT_NEAR(c.measure(root.topPage()), design, 1) << "back at the design width";
    }
}

// A pill (corners of half its height) stays a pill at a width whose scale rounds the radius up: a radius past half
// the height would draw no rounding at all.
TEST(PageScale, pillCornersStayWithinHalfTheHeight)
{
    FakeHost host;
    OrvPageHost table = host.table();
    ModuleRoot root(QStringLiteral("/app/feedback"), table, QString());
    root.resize(480, 1000);
    root.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&root));
    auto *confirm = root.findChild<QWidget *>(QStringLiteral("feedBackConfirm"));
    ASSERT_TRUE(confirm);
    const QRegularExpressionMatch radius =
        QRegularExpression(QStringLiteral("border-radius: (\\d+)px")).match(confirm->styleSheet());
    ASSERT_TRUE(radius.hasMatch());
    EXPECT_GT(radius.captured(1).toInt(), 20) << "scaled";
    EXPECT_LE(2 * radius.captured(1).toInt(), confirm->height());
    Screenshots::save(&root, QStringLiteral("pages-feedback-480"));
}
