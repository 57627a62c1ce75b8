#include "base/controller/BaseViewController.h"
#include "base/controller/KeyWindow.h"
#include "base/navigation/NavigationController.h"
#include "base/view/ActivityIndicatorView.h"
#include "base/view/KitAnimation.h"
#include "base/view/ViewExtensions.h"
#include "network/RequestContext.h"
#include "platform/AppConfig.h"
#include "tool/bridge/ui/BridgeServices.h"
#include "tool/pagehost/ui/Orvantel.h"

#include "ApiOperations.h"
#include "SandboxServer.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

// The embedded pages' "uploadImage": the user picks a photo, it goes to the broker as a JPEG at quality 0.7 through
// the API's upload operation, and the page gets the stored file's address.
namespace {

// The first value of a JPEG's first quantisation table. The IJG encoder scales the standard luminance table (16
// there) by 200 - 2 * quality percent, so quality 70 gives 16 * 60 / 100, rounded: 10 (75 gives 8, 100 gives 1).
int firstQuantisationValue(const QByteArray &jpeg)
{
    const qsizetype at = jpeg.indexOf(QByteArrayLiteral("\xFF\xDB"));
    if (at < 0 || at + 5 >= jpeg.size())
        return -1;
    return quint8(jpeg.at(at + 5));
}

class OrvantelUpload : public ::testing::Test
{
protected:
    void SetUp() override
    {
        KitAnimation::setScale(0);
        BridgeServices::reset();
        ASSERT_NE(server.start(0), 0);
        AppConfig::shared().setValue(QStringLiteral("endpoints/api"), server.baseUrl());
        RequestContext::shared().reset();
        RequestContext::shared().setTokenProvider([] { return QStringLiteral("upload-token"); });
        RequestContext::shared().setToastSink([this](const QString &text) { toasts << text; });
        window.resize(375, 812);
        window.show();
        nav = new NavigationController(new BaseViewController);
        KeyWindow::setRootViewController(nav, &window);
        // As the app wires it: the upload is shown over the top screen, and needs one.
        BridgeServices::shared().topViewController = [] { return KeyWindow::topViewController(); };
        ASSERT_TRUE(dir.isValid());
        // A photo with a transparent corner: JPEG has no alpha, so it must arrive flattened, not black.
        QImage photo(240, 160, QImage::Format_ARGB32);
        photo.fill(QColor(0x30, 0x90, 0xD0));
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x)
                photo.setPixelColor(x, y, Qt::transparent);
        photoPath = dir.filePath(QStringLiteral("photo.png"));
        ASSERT_TRUE(photo.save(photoPath));
    }
    void TearDown() override
    {
        KeyWindow::setRootViewController(nullptr, nullptr);
        RequestContext::shared().reset();
        AppConfig::shared().loadFile(QString());
        BridgeServices::reset();
        KitAnimation::setScale(1);
    }

    QFileDialog *waitForPicker()
    {
        QFileDialog *picker = nullptr;
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                for (QFileDialog *d : window.findChildren<QFileDialog *>())
                    if (d->isVisible())
                        picker = d;
                return picker != nullptr;
            },
            5000));
        return picker;
    }

    // Calls "uploadImage"; answer is set when the call is answered.
    void call(const QString &uploadType)
    {
        answer.reset();
        Orvantel::shared().handleMethodCall(
            MethodCall{QStringLiteral("uploadImage"), QVariantMap{{QStringLiteral("uploadType"), uploadType}}},
            MethodResult([this](const MethodResult::Reply &reply) { answer = reply; }));
    }

    SandboxServer server;
    ApiOperations operations{server};
    QWidget window;
    NavigationController *nav = nullptr;
    QTemporaryDir dir;
    QString photoPath;
    QStringList toasts;
    std::optional<MethodResult::Reply> answer;
};

TEST_F(OrvantelUpload, PickedPhotoIsUploadedAsJpegAndThePageGetsItsAddress)
{
    struct Case
    {
        const char *label;
        QString uploadType;
        QString wireType;
    };
    const Case cases[] = {
        {"feedback picture", QStringLiteral("FEED_BACK"), QStringLiteral("FEED_BACK")},
        {"unknown kind goes as avatar", QStringLiteral("OTHER"), QStringLiteral("AVATAR")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        call(c.uploadType);
        QFileDialog *picker = waitForPicker();
        ASSERT_NE(picker, nullptr);
        // The user goes to the photo's folder, enters its name and clicks the picker's Open button.
        picker->setDirectory(dir.path());
        auto *name = picker->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        name->setText(QStringLiteral("photo.png"));
        auto *buttons = picker->findChild<QDialogButtonBox *>();
        ASSERT_NE(buttons, nullptr);
        QPushButton *open = buttons->button(QDialogButtonBox::Open);
        ASSERT_NE(open, nullptr);
        ASSERT_TRUE(open->isEnabled());
        QTest::mouseClick(open, Qt::LeftButton, {}, open->rect().center());

        ASSERT_TRUE(QTest::qWaitFor([&] { return answer.has_value(); }, 10000));
        ASSERT_EQ(answer->kind, MethodResult::Reply::Kind::success);
        const QString address = answer->value.value_or(QString());
        EXPECT_TRUE(address.startsWith(server.baseUrl() + QStringLiteral("/files/upload-"))) << address.toStdString();
        // The busy cover over the screen is gone with the reply.
        EXPECT_EQ(activityIndicator(KeyWindow::topViewController()), nullptr);

        const auto sent = operations.wire().last(QStringLiteral("/common/upload"));
        ASSERT_TRUE(sent.has_value());
        EXPECT_EQ(sent->fileField, QStringLiteral("file"));
        EXPECT_EQ(sent->params.value(QStringLiteral("uploadType")), c.wireType);
        EXPECT_TRUE(sent->fileBytes.startsWith(QByteArrayLiteral("\xFF\xD8\xFF")));
        EXPECT_EQ(firstQuantisationValue(sent->fileBytes), 10);

        // The address serves the picture the user chose.
        QNetworkAccessManager network;
        QNetworkReply *download = network.get(QNetworkRequest(QUrl(address)));
        ASSERT_TRUE(QTest::qWaitFor([&] { return download->isFinished(); }, 5000));
        QImage stored;
        ASSERT_TRUE(stored.loadFromData(download->readAll()));
        download->deleteLater();
        EXPECT_EQ(stored.size(), QSize(240, 160));
        EXPECT_GT(qGray(stored.pixel(10, 10)), 200) << "the transparent corner arrived dark";
    }
    EXPECT_TRUE(toasts.isEmpty()) << toasts.join(u'|').toStdString();
}

TEST_F(OrvantelUpload, ClosingThePickerSendsNothing)
{
    call(QStringLiteral("FEED_BACK"));
    QFileDialog *picker = waitForPicker();
    ASSERT_NE(picker, nullptr);
    QTest::keyClick(picker, Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return answer.has_value(); }, 5000));
    EXPECT_NE(answer->kind, MethodResult::Reply::Kind::success);
    EXPECT_FALSE(operations.wire().last(QStringLiteral("/common/upload")).has_value());
}

} // namespace
