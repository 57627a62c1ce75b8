#include "pages/ui/ModuleRoot.h"

#include "FakeHost.h"
#include "support/QStringPrinter.h"

#include <QBuffer>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#include <gtest/gtest.h>

using namespace lumen;

namespace {

constexpr QRgb kMagenta = 0xFFFF00FF;

int magentaPixels(const QImage &image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) == kMagenta ? 1 : 0;
    }
    return count;
}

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
        FakeHost host;
        OrvPageHost table = host.table();
        ModuleRoot root(QStringLiteral("/app/invite/home"), table, QString());
        root.resize(375, 812);
        root.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&root));
        root.route(QStringLiteral("/html"),
                   {{QStringLiteral("title"), QStringLiteral("Rules")},
                    {QStringLiteral("htmlList"), QVariantList{c.fragment, QStringLiteral("<p>After</p>")}}});
        ASSERT_EQ(root.pageCount(), 2);
        auto *text = root.topPage()->findChild<QTextBrowser *>(QStringLiteral("htmlText"));
        ASSERT_NE(text, nullptr);
        QTest::qWait(10);
        EXPECT_TRUE(text->toPlainText().contains(QStringLiteral("Before")));
        EXPECT_TRUE(text->toPlainText().contains(QStringLiteral("After")));
        EXPECT_EQ(magentaPixels(root.grab().toImage()), 0) << "the picture is on the screen";
    }
}
