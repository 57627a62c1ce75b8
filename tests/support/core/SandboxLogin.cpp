/*
 * Logs the demo user in over awaitAnswer; signInDemoAt sets the address and token provider before
 * sandboxDemoToken sends the request.
 */
#include "SandboxLogin.h"

#include "ApiOperations.h"
#include "AwaitAnswer.h"
#include "network/RequestContext.h"
#include "platform/AppConfig.h"

QString sandboxDemoToken(int timeoutMs)
{
    const auto answer =
        awaitAnswer<CommonResponse>(ORVNetwork::login(QString(), QLatin1String(ApiOperations::DemoEmail),
                                                      QLatin1String(ApiOperations::DemoPassword)),
                                    timeoutMs);
    // The code is not checked: an answer without a token string gives the same empty text as a
    // timeout.
    return answer ? answer->data.envelope.data.toObject().value(QStringLiteral("token")).toString() : QString();
}

bool signInDemoAt(const QString &baseUrl, QString &token)
{
    AppConfig::shared().setValue(QStringLiteral("endpoints/api"), baseUrl);
    RequestContext::shared().reset();
    // Captured by reference, so the caller's token must outlive this provider, which returns its
    // value at each call.
    RequestContext::shared().setTokenProvider([&token] { return token; });
    token = sandboxDemoToken();
    return !token.isEmpty();
}
