/*
 * Answers requests for configuration texts and for named switches, both seeded from fixtures.
 * Constructing the object registers the routes on the server, which is also its QObject parent and
 * so owns the object that the switch handlers capture. The texts stay fixed, while switch states
 * live in m_switches, where an accepted PUT changes what the next GET reports.
 */
#include "ShellOperations.h"

#include "FixtureStore.h"
#include "SandboxServer.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {

const QStringList listFormKeys{QStringLiteral("inviteSuccessText"), QStringLiteral("inviteSuccessRewardRule")};

// Loaded once, on first use; without the fixture it is an empty object, so every key counts as
// unknown.
QJsonObject texts()
{
    static const QJsonObject all = FixtureStore()
                                       .find(QStringLiteral("GET"), QStringLiteral("/front/common/config"))
                                       .value_or(QJsonValue())
                                       .toObject();
    return all;
}

// A parameter as the wire gate decoded it, else from the plain query.
QString parameter(const SandboxRequest &request, const QString &name)
{
    // Tests presence, not content, so a decoded but empty parameter still wins over the query.
    if (request.params.contains(name))
        return request.params.value(name);
    return request.query.queryItemValue(name, QUrl::FullyDecoded);
}

QStringList requestedKeys(const SandboxRequest &request)
{
    // Skipping empty parts makes "a,,b" two keys and a missing parameter none.
    return parameter(request, QStringLiteral("keys")).split(u',', Qt::SkipEmptyParts);
}

// Keeps the order asked for and leaves out unknown keys.
QJsonObject listForm(const QStringList &keys)
{
    QJsonArray list;
    for (const QString &key : keys) {
        if (texts().contains(key))
            list.append(QJsonObject{{QStringLiteral("key"), key}, {QStringLiteral("value"), texts().value(key)}});
    }
    return QJsonObject{{QStringLiteral("list"), list}};
}

} // namespace

ShellOperations::ShellOperations(SandboxServer &server)
    : QObject(&server)
{
    server.setHandler(QStringLiteral("GET"), QStringLiteral("/front/common/config"), [](const SandboxRequest &request) {
        const QStringList keys = requestedKeys(request);
        // One key outside listFormKeys is enough to switch the whole answer to the keyed object.
        const bool inviteTexts =
            std::all_of(keys.cbegin(), keys.cend(), [](const QString &k) { return listFormKeys.contains(k); });
        // all_of is true for an empty list, so emptiness is tested separately; a request without
        // keys gets an empty object.
        if (!keys.isEmpty() && inviteTexts)
            return SandboxReply::envelope(listForm(keys));
        QJsonObject keyed;
        for (const QString &key : keys) {
            if (texts().contains(key))
                keyed.insert(key, texts().value(key));
        }
        return SandboxReply::envelope(keyed);
    });
    server.setHandler(QStringLiteral("GET"), QStringLiteral("/front/common/text"), [](const SandboxRequest &request) {
        return SandboxReply::envelope(listForm(requestedKeys(request)));
    });

    // Must run before the switch types are collected below, or the PUT route would be declared
    // with no choices.
    const QJsonArray initial = FixtureStore()
                                   .find(QStringLiteral("GET"), QStringLiteral("/common/switch/getSwitchList"))
                                   .value_or(QJsonValue())
                                   .toArray();
    for (const QJsonValue &entry : initial)
        m_switches.insert(entry[QStringLiteral("type")].toString(), entry[QStringLiteral("status")].toString());

    server.setHandler(
        QStringLiteral("GET"), QStringLiteral("/common/switch/getSwitchList"), [this](const SandboxRequest &request) {
            QJsonArray list;
            const QStringList types = parameter(request, QStringLiteral("types")).split(u',', Qt::SkipEmptyParts);
            for (const QString &type : types) {
                if (m_switches.contains(type))
                    list.append(QJsonObject{{QStringLiteral("type"), type},
                                            {QStringLiteral("status"), m_switches.value(type)}});
            }
            return SandboxReply::envelope(list);
        });
    // A snapshot is enough: updates change the status of known types and never add one.
    QStringList switchTypes = m_switches.keys();
    switchTypes.sort();
    server.setHandler(
        QStringLiteral("PUT"), QStringLiteral("/common/switch/updateSwitch"),
        {WireInput::Param::choice(QStringLiteral("type"), switchTypes), WireInput::Param::switchStatus()},
        [this](const SandboxRequest &request) {
            // Comes before the checks, so while refusal is on even a valid update leaves
            // m_switches untouched.
            if (m_refuseUpdates)
                return SandboxReply::error(500, QStringLiteral("Switch settings are unavailable right now"));
            const QString type = request.params.value(QStringLiteral("type"));
            const QString status = request.params.value(QStringLiteral("status"));
            // Without the contains test, the insert below would create a new switch.
            if (!m_switches.contains(type) || (status != QLatin1String("ENABLE") && status != QLatin1String("DISABLE")))
                return SandboxReply::error(400, QStringLiteral("Unknown switch"));
            m_switches.insert(type, status);
            return SandboxReply::envelope(QJsonValue());
        });
    server.setHandler(QStringLiteral("POST"), QStringLiteral("/sandbox/switch/refuse"),
                      {WireInput::Param::hookSwitch()}, [this](const SandboxRequest &r) {
                          // Refusal lasts until another call arrives with a value other than "1".
                          m_refuseUpdates = r.query.queryItemValue(QStringLiteral("on")) == QLatin1String("1");
                          return SandboxReply::envelope(QJsonValue());
                      });
}
