/*
 * Opens the rules page with lists of HTML fragments and checks what it puts on the screen.
 * RulesPage shows a module root over a fake host, routes it to the HTML page and keeps the page it
 * finds on top. The tests then read each fragment's text and geometry, or grab the whole window
 * and count pixels of one marker colour. A test must check exposed and page first, as the
 * constructor only records them.
 */
#include "pages/ui/page/HtmlPage.h"
#include "pages/ui/ModuleRoot.h"
#include "pages/ui/page/HtmlFragment.h"

#include "FakeHost.h"
#include "support/QStringPrinter.h"

#include <QBuffer>
#include <QImage>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace lumen;

namespace {

// Fully opaque, since an RGB32 image reports its pixels with alpha 0xFF; the comparison below is
// exact, alpha included.
constexpr QRgb kMagenta = 0xFFFF00FF;

// Blended edge pixels don't count, but the inside of a solid picture does. A null image has height
// 0 and gives 0.
int magentaPixels(const QImage &image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) == kMagenta ? 1 : 0;
    }
    return count;
}

// The rules page over the invite home, as the invite pages open it; the page is on top.
struct RulesPage
{
    explicit RulesPage(const QVariantList &fragments)
    {
        root.resize(375, 812);
        root.show();
        exposed = QTest::qWaitForWindowExposed(&root);
        root.route(QStringLiteral("/html"),
                   {{QStringLiteral("title"), QStringLiteral("Rules")}, {QStringLiteral("htmlList"), fragments}});
        // Null when the top page is of another type, which the tests assert on before they use it.
        page = qobject_cast<HtmlPage *>(root.topPage());
        // Lets pending layout and paint events run before a test reads geometry or grabs the
        // window.
        QTest::qWait(10);
    }
    // The order matters: the table comes from the host and the root is built on the table, so the
    // root is also destroyed first.
    FakeHost host;
    OrvPageHost table = host.table();
    ModuleRoot root{QStringLiteral("/app/invite/home"), table, QString()};
    bool exposed = false;
    HtmlPage *page = nullptr;
};

} // namespace

// The rule fragments come from the server. A picture they name, on this machine or inline, is never fetched: the
// page shows the words and no picture, whatever the address's form.
TEST(HtmlPage, FragmentsLoadNoPictureFromAnyAddress)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QImage picture(120, 120, QImage::Format_RGB32);
    picture.fill(kMagenta);
    const QString path = dir.filePath(QStringLiteral("secret.png"));
    ASSERT_TRUE(picture.save(path));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");

    // The words before the picture show that the fragment was still rendered, not dropped whole.
    const QString image = QStringLiteral("<p>Before</p><img src=\"%1\" width=\"120\" height=\"120\">");
    const QString data = QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64());
    struct Case
    {
        const char *label;
        QString fragment;
    };
    const Case cases[] = {
        {"file address", image.arg(QUrl::fromLocalFile(path).toString())},
        {"bare path", image.arg(path)},
        {"inline data", image.arg(data)},
        {"table background",
         QStringLiteral("<p>Before</p><table background=\"%1\" width=\"120\" height=\"120\"><tr><td>&nbsp;"
                        "</td></tr></table>")
             .arg(path)},
        {"block background",
         QStringLiteral("<p style=\"background-image:url(%1); height:120px\">Before</p>").arg(path)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        RulesPage rules(QVariantList{c.fragment, QStringLiteral("<p>After</p>")});
        ASSERT_TRUE(rules.exposed);
        // The home underneath and the rules page over it.
        ASSERT_EQ(rules.root.pageCount(), 2);
        HtmlPage *page = rules.page;
        ASSERT_NE(page, nullptr);
        ASSERT_EQ(page->fragments().size(), 2);
        EXPECT_TRUE(page->fragments()[0]->plainText().contains(QStringLiteral("Before")));
        EXPECT_EQ(page->fragments()[1]->plainText(), QStringLiteral("After"));
        EXPECT_EQ(magentaPixels(rules.root.grab().toImage()), 0) << "the picture is on the screen";
    }
}

// Each fragment is an entry of its own, in list order, 8 apart inside a margin of 16; an empty one keeps its gaps.
TEST(HtmlPage, OneEntryPerFragmentEightApart)
{
    RulesPage rules(QVariantList{QStringLiteral("<h3>Cash</h3><p>Invite and earn.</p>"), QString(),
                                 QStringLiteral("<ul><li>One</li></ul>")});
    ASSERT_TRUE(rules.exposed);
    HtmlPage *page = rules.page;
    ASSERT_NE(page, nullptr);
    const QList<HtmlFragment *> entries = page->fragments();
    ASSERT_EQ(entries.size(), 3);
    EXPECT_TRUE(entries[0]->plainText().startsWith(QStringLiteral("Cash")));
    EXPECT_TRUE(entries[1]->plainText().isEmpty());
    // It takes no height, yet the loop below still finds 8 above it and 8 below it.
    EXPECT_EQ(entries[1]->height(), 0);
    EXPECT_EQ(entries[2]->plainText(), QStringLiteral("One"));
    const QWidget *body = page->scrollArea()->widget();
    EXPECT_EQ(entries[0]->geometry().topLeft(), QPoint(16, 16));
    EXPECT_EQ(entries[0]->width(), body->width() - 32);
    for (int i = 1; i < entries.size(); ++i) {
        SCOPED_TRACE(i);
        // QRect::bottom() is the last row inside: an entry at y 16 and 50 high ends at 65, so the
        // next starts at 65 + 1 + 8 = 74.
        EXPECT_EQ(entries[i]->y(), entries[i - 1]->geometry().bottom() + 1 + 8);
    }
    EXPECT_GT(entries[0]->height(), entries[2]->height()) << "each as tall as its own text";
}
