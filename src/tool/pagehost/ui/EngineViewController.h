#pragma once

#include "base/controller/BaseViewController.h"
#include "tool/pagehost/PageModuleAbi.h"

#include <QColor>
#include <QPointer>
#include <QWidget>

class MethodChannel;

// One embedded page as a pushed screen: the module's page on its initial route and the page's own "ORVANTEL"
// channel. Page, channel and their pending work end with the screen.
class EngineViewController : public BaseViewController
{
    Q_OBJECT
public:
    explicit EngineViewController(const QString &initialRoute, QWidget *parent = nullptr);
    ~EngineViewController() override;

    static constexpr const char *channelName = "ORVANTEL";

    QString initialRoute() const { return m_initialRoute; }
    // The module's page widget; nullptr when the module could not be loaded.
    QWidget *pageView() const { return m_pageView; }
    MethodChannel *channel() const { return m_channel; }

protected:
    void viewDidLoad() override;

private:
    static void invokeMethod(void *context, const char *channel, const char *method, const char *argumentsJson,
                             OrvReplyFunction reply, void *replyContext);
    static void popPage(void *context);

    QString m_initialRoute;
    OrvPageHost m_host{};
    QPointer<QWidget> m_pageView;
    MethodChannel *m_channel = nullptr;
    QColor m_background;
};
