#include "AppSandbox.h"
#include "base/controller/KeyWindow.h"
#include "network/socket/QuotationSocket.h"
#include "platform/FirstFrameGate.h"

#include <QNetworkReply>
#include <QSet>
#include <QTest>

#include <gtest/gtest.h>

// The launch as main() runs it against the in-process broker: nothing of the network (the launch's own requests,
// the first screens' loads, the quote channel) runs before the window's first frame, and all of it follows.
namespace {

// What the network had done when the app window painted its first frame.
class FirstPaintProbe : public QObject
{
public:
    explicit FirstPaintProbe(SandboxBroker *broker)
        : m_broker(broker)
    {}
    // Replies of earlier tests that are still around.
    QSet<QNetworkReply *> earlier;
    bool painted = false;
    bool gateOpen = true;
    qsizetype newReplies = -1;
    bool launchReportArrived = true;
    bool quoteChannelBusy = true;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (painted || event->type() != QEvent::Paint || !watched->isWidgetType() || !KeyWindow::window() ||
            static_cast<QWidget *>(watched)->window() != KeyWindow::window())
            return false;
        painted = true;
        gateOpen = FirstFrameGate::isOpen();
        newReplies = 0;
        for (QNetworkReply *reply : QCoreApplication::instance()->findChildren<QNetworkReply *>())
            newReplies += earlier.contains(reply) ? 0 : 1;
        launchReportArrived = m_broker->api.wire().last(QStringLiteral("/front/common/start")).has_value();
        const WebSockset *market = QuotationSocket::shared().webSocket();
        quoteChannelBusy = market && (market->isConnecting() || market->isConnected());
        return false;
    }

private:
    SandboxBroker *m_broker;
};

class LaunchFirstFrameTest : public AppSandbox
{
};

TEST_F(LaunchFirstFrameTest, NothingOfTheNetworkRunsBeforeTheFirstFrame)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    sandbox->api.wire().clear();
    FirstPaintProbe probe(sandbox.get());
    const auto replies = QCoreApplication::instance()->findChildren<QNetworkReply *>();
    probe.earlier = QSet<QNetworkReply *>(replies.begin(), replies.end());
    qApp->installEventFilter(&probe);
    launch();
    ASSERT_TRUE(QTest::qWaitFor([&probe] { return probe.painted; }, 10000));
    qApp->removeEventFilter(&probe);
    EXPECT_FALSE(probe.gateOpen);
    EXPECT_EQ(probe.newReplies, 0) << "no request was even built";
    EXPECT_FALSE(probe.launchReportArrived);
    EXPECT_FALSE(probe.quoteChannelBusy);

    // Then the launch's requests, the Home tab's loads and the quote channel all go.
    const auto receivedPath = [](const QString &path) {
        const auto &calls = sandbox->api.wire().received();
        return std::any_of(calls.begin(), calls.end(), [&path](const ReceivedCall &c) { return c.path == path; });
    };
    EXPECT_TRUE(QTest::qWaitFor([&] { return receivedPath(QStringLiteral("/front/common/start")); }, 10000));
    EXPECT_TRUE(QTest::qWaitFor([] { return QuotationSocket::shared().webSocket()->isConnected(); }, 10000));
    EXPECT_TRUE(FirstFrameGate::isOpen());
}

} // namespace
