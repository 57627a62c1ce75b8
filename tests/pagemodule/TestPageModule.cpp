// The test page module: each page is a widget showing its route. Tests drive it through its meta-object:
// invoke(method, argumentsJson) calls the native side over "ORVANTEL", and replied(...) reports each answer.
#include "tool/pagehost/PageModuleAbi.h"

#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>
#include <QWidget>

namespace {

class TestPage : public QWidget
{
    Q_OBJECT
public:
    TestPage(const QString &route, const OrvPageHost &host)
        : m_host(host)
    {
        setObjectName(QStringLiteral("testPage"));
        setProperty("route", route);
        auto *layout = new QVBoxLayout(this);
        layout->addWidget(new QLabel(route, this));
    }

    Q_INVOKABLE void invoke(const QString &method, const QString &argumentsJson)
    {
        invokeOn(QStringLiteral("ORVANTEL"), method, argumentsJson);
    }

    Q_INVOKABLE void invokeOn(const QString &channel, const QString &method, const QString &argumentsJson)
    {
        auto *call = new PendingCall{QPointer<TestPage>(this), method};
        m_host.invokeMethod(m_host.context, channel.toUtf8().constData(), method.toUtf8().constData(),
                            argumentsJson.toUtf8().constData(), &TestPage::onReply, call);
    }

    Q_INVOKABLE void back() { m_host.popPage(m_host.context); }

Q_SIGNALS:
    // kind: 0 success, 1 error, 2 not implemented; hasValue is false for a success without a value.
    void replied(const QString &method, int kind, const QString &value, bool hasValue, const QString &errorCode);

private:
    struct PendingCall
    {
        QPointer<TestPage> page;
        QString method;
    };

    static void onReply(void *context, int kind, const char *value, const char *errorCode)
    {
        auto *call = static_cast<PendingCall *>(context);
        if (call->page)
            Q_EMIT call->page->replied(call->method, kind, QString::fromUtf8(value ? value : ""), value != nullptr,
                                       QString::fromUtf8(errorCode ? errorCode : ""));
        delete call;
    }

    OrvPageHost m_host;
};

} // namespace

extern "C" {
__attribute__((visibility("default"))) int orv_page_module_abi_version(void)
{
    return ORV_PAGE_MODULE_ABI_VERSION;
}

__attribute__((visibility("default"))) void *orv_page_module_create_page(const char *initialRoute,
                                                                         const OrvPageHost *host)
{
    if (!host || host->abiVersion != ORV_PAGE_MODULE_ABI_VERSION)
        return nullptr;
    return new TestPage(QString::fromUtf8(initialRoute), *host);
}
}

#include "TestPageModule.moc"
