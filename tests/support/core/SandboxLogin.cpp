#include "SandboxLogin.h"

#include "ApiOperations.h"
#include "network/ORVNetwork.h"
#include "network/ORVNetworkProvider.h"

#include <QTest>

#include <optional>

QString sandboxDemoToken(int timeoutMs)
{
    std::optional<QString> got;
    ORVNetworkProvider::request<CommonResponse>(
        ORVNetwork::login(QString(), QLatin1String(ApiOperations::DemoEmail),
                          QLatin1String(ApiOperations::DemoPassword)),
        [&](const ResponseData<CommonResponse> &data, qint64, const QString &) {
            got = data.envelope.data.toObject().value(QStringLiteral("token")).toString();
        });
    if (!QTest::qWaitFor([&] { return got.has_value(); }, timeoutMs))
        return QString();
    return *got;
}
