#include "AppSandbox.h"
#include "base/controller/KeyWindow.h"
#include "network/socket/QuotationSocket.h"
#include "platform/FirstFrameGate.h"

#include <QNetworkReply>
#include <QSet>
#include <QTest>

#include <gtest/gtest.h>

// The launch as main() runs it against the in-process broker: its plain requests (the first screens' loads among
// them) leave before the window's first frame, while the cipher (so the encrypted launch report) and the quote
// channel wait for that frame, and then follow.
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
    // The paths of the requests on their way, or answered, by then.
    QStringList newRequests;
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
        for (QNetworkReply *reply : QCoreApplication::instance()->findChildren<QNetworkReply *>()) {
            if (!earlier.contains(reply))
                newRequests.append(reply->url().path());
        }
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

TEST_F(LaunchFirstFrameTest, OnlyTheCipherAndTheQuoteChannelWaitForTheFirstFrame)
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
    for (const char *path : {"/front/common/banner", "/follow/order/orderList", "/user/region"})
        EXPECT_TRUE(probe.newRequests.contains(QLatin1String(path))) << path << " had not left";
    EXPECT_FALSE(probe.newRequests.contains(QStringLiteral("/front/common/start"))) << "the encrypted one waits";
    EXPECT_FALSE(probe.launchReportArrived);
    EXPECT_FALSE(probe.quoteChannelBusy);

    // Then the launch report and the quote channel go.
    const auto receivedPath = [](const QString &path) {
        const auto &calls = sandbox->api.wire().received();
        return std::any_of(calls.begin(), calls.end(), [&path](const ReceivedCall &c) { return c.path == path; });
    };
    EXPECT_TRUE(QTest::qWaitFor([&] { return receivedPath(QStringLiteral("/front/common/start")); }, 10000));
    EXPECT_TRUE(QTest::qWaitFor([] { return QuotationSocket::shared().webSocket()->isConnected(); }, 10000));
    EXPECT_TRUE(FirstFrameGate::isOpen());
}

} // namespace
