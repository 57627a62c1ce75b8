#include "base/controller/ViewController.h"
#include "base/view/textfield/BaseTipTextField.h"
#include "base/view/textfield/CocoaTextField.h"
#include "network/CommonResponse.h"
#include "network/ORVNetworkProvider.h"
#include "network/RequestContext.h"
#include "platform/AppConfig.h"
#include "support/QStringPrinter.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTcpServer>
#include <QTest>

#include <gtest/gtest.h>

// A screen destroyed while its request is on its way and one of its fields is being edited: what it set up (the
// fields' "editing ended", the request's completion) must not call into it while it dies, nor after.
namespace {

// Everything reaching the screen goes into a log that outlives it.
class EditingScreen : public ViewController
{
public:
    explicit EditingScreen(std::shared_ptr<QStringList> log)
        : m_log(std::move(log))
    {
        resize(375, 812); // room for the number keyboard below the fields
        tip = new BaseTipTextField(this);
        tip->setGeometry(0, 20, 375, 60);
        standard = CocoaTextField::makeStandardField(this);
        standard->setGeometry(15, 120, 345, 56);
        tip->didEndEndingBlock = [this](const QString &text) { reached(QStringLiteral("tip ended ") + text); };
        connect(standard, &QLineEdit::editingFinished, this,
                [this] { reached(QStringLiteral("standard ended ") + standard->text()); });
        QPointer<EditingScreen> self(this);
        m_request = ORVNetworkProvider::request<CommonResponse>(
            ORVNetwork::regionCode(), [self](const ResponseData<CommonResponse> &, qint64 code, const QString &) {
                if (self)
                    self->reached(QStringLiteral("request completed %1").arg(code));
            });
    }
    // As every owner of a request does.
    ~EditingScreen() override { m_request.cancel(); }

    BaseTipTextField *tip = nullptr;
    CocoaTextField *standard = nullptr;

private:
    void reached(const QString &what) { m_log->append(what); }

    std::shared_ptr<QStringList> m_log;
    ORVNetworkProvider::Handle m_request;
};

class DyingScreenTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A server that takes the connection and never answers: the request stays on its way.
        ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
        AppConfig::shared().setValue(QStringLiteral("endpoints/api"),
                                     QStringLiteral("http://127.0.0.1:%1").arg(silent.serverPort()));
        RequestContext::shared().reset();
        RequestContext::shared().setToastSink([this](const QString &text) { toasts.append(text); });
    }
    void TearDown() override
    {
        RequestContext::shared().reset();
        AppConfig::shared().loadFile(QString());
    }

    static void click(QWidget *widget) { QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center()); }

    QTcpServer silent;
    QStringList toasts;
};

TEST_F(DyingScreenTest, NothingReachesTheScreenWhileItDiesOrAfter)
{
    struct Case
    {
        const char *label;
        QLineEdit *(*field)(EditingScreen *);
    } cases[] = {
        {"the tip field has focus", [](EditingScreen *s) { return s->tip->field(); }},
        {"the standard field has focus", [](EditingScreen *s) -> QLineEdit * { return s->standard; }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        auto log = std::make_shared<QStringList>();
        auto *screen = new EditingScreen(log);
        screen->show();
        QApplication::setActiveWindow(screen);
        ASSERT_TRUE(QTest::qWaitForWindowActive(screen));

        // While the screen lives, ending an edit reaches it.
        click(screen->tip->field());
        QTest::keyClicks(screen->tip->field(), QStringLiteral("12"));
        click(screen->standard);
        QTest::keyClicks(screen->standard, QStringLiteral("ab"));
        click(screen->tip->field());
        EXPECT_EQ(*log, (QStringList{"tip ended 12", "standard ended ab"}));

        QLineEdit *field = c.field(screen);
        click(field);
        QTest::keyClick(field, Qt::Key_3);
        ASSERT_TRUE(field->hasFocus());
        log->clear();
        delete screen;

        // A request cancelled at the same moment completes after the screen's would have.
        qint64 probeCode = 0;
        ORVNetworkProvider::Handle probe = ORVNetworkProvider::send(
            ORVNetwork::regionCode(), [&probeCode](const TransportResult &r) { probeCode = r.errorCode; });
        probe.cancel();
        EXPECT_EQ(probeCode, 0) << "a cancel never completes inside cancel()";
        ASSERT_TRUE(QTest::qWaitFor([&probeCode] { return probeCode != 0; }, 5000));
        EXPECT_EQ(probeCode, ORVNetworkProvider::CancelledCode);
        EXPECT_EQ(*log, QStringList());
        EXPECT_EQ(toasts, QStringList()) << "a cancelled request tells the user nothing";
    }
}

// The bar items a screen hands its navigation item: a bar takes those it shows; the rest go with the screen.
TEST(DyingScreenItemsTest, ItemsNoOneTookGoWithTheScreen)
{
    auto *screen = new ViewController;
    QPointer<QWidget> right = new QWidget;
    QPointer<QWidget> title = new QWidget;
    QWidget bar;
    QPointer<QWidget> left = new QWidget(&bar);
    screen->navigationItem()->setRightBarButtonItem(right);
    screen->navigationItem()->setTitleView(title);
    screen->navigationItem()->setLeftBarButtonItem(left);
    delete screen;
    EXPECT_TRUE(right.isNull());
    EXPECT_TRUE(title.isNull());
    EXPECT_FALSE(left.isNull()) << "an item a bar holds stays the bar's";
}

} // namespace
