#include "SandboxLogin.h"

#include "ApiOperations.h"
#include "AwaitAnswer.h"

QString sandboxDemoToken(int timeoutMs)
{
    const auto answer =
        awaitAnswer<CommonResponse>(ORVNetwork::login(QString(), QLatin1String(ApiOperations::DemoEmail),
                                                      QLatin1String(ApiOperations::DemoPassword)),
                                    timeoutMs);
    return answer ? answer->data.envelope.data.toObject().value(QStringLiteral("token")).toString() : QString();
}
