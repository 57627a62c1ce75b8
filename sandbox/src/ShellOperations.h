#pragma once

#include <QHash>
#include <QObject>
#include <QString>

class SandboxServer;

// The app shell's start-up operations with the behaviour fixtures alone cannot give: server texts answered for
// the requested keys (in keyed form, or in list form for the invitation texts and "/front/common/text"), and the
// user switches kept per run so that an update shows in the next list.
class ShellOperations : public QObject
{
    Q_OBJECT
public:
    explicit ShellOperations(SandboxServer &server);

    // While on, every switch update is refused (code 500), as "POST /sandbox/switch/refuse?on=1" does.
    void setRefuseSwitchUpdates(bool refuse) { m_refuseUpdates = refuse; }
    // A user switch as the user last set it ("ENABLE" or "DISABLE").
    void setSwitch(const QString &type, const QString &status) { m_switches.insert(type, status); }

private:
    QHash<QString, QString> m_switches;
    bool m_refuseUpdates = false;
};
