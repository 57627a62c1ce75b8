/*
 * Builds the invitation pages' addresses from the application object's "orv.webBase" property,
 * read anew on each call.
 */
#include "WebConfig.h"

#include <QCoreApplication>
#include <QVariant>

namespace lumen::WebConfig {

QString webBase()
{
    QString base =
        QCoreApplication::instance() ? QCoreApplication::instance()->property("orv.webBase").toString() : QString();
    // An empty base gets no slash, so the addresses then stay relative paths.
    if (!base.isEmpty() && !base.endsWith(u'/'))
        base += u'/';
    return base;
}

QString inviteRuleUrl()
{
    return webBase() + QStringLiteral("invite/invite-rule");
}

QString inviteGuideUrl()
{
    return webBase() + QStringLiteral("invite/raiders");
}

} // namespace lumen::WebConfig
