/*
 * Links the task screens to the app shell in both directions: it hands out factories keyed by
 * class name and keeps the callbacks the screens use. The callbacks live in one static Hooks
 * value, which install() replaces and hooks() reads. A hook may be empty, and calling an empty
 * std::function throws, so test it first.
 */
#include "TaskScreens.h"

#include "NoviceViewController.h"
#include "SignInViewController.h"
#include "TaskViewController.h"

namespace TaskScreens {

namespace {
Hooks &installed()
{
    static Hooks hooks;
    return hooks;
}
} // namespace

void install(Hooks hooks)
{
    // The whole set is replaced, so a hook left empty here clears one installed earlier.
    installed() = std::move(hooks);
}

const Hooks &hooks()
{
    return installed();
}

QList<QPair<QString, Factory>> routeScreens()
{
    return {
        {QStringLiteral("TaskViewController"), [](const QVariantMap &) -> QWidget * { return new TaskViewController; }},
        {QStringLiteral("SignInViewController"),
         [](const QVariantMap &) -> QWidget * { return new SignInViewController; }},
        // No route opens it; the shell can make it by its class name.
        {QStringLiteral("NoviceViewController"),
         [](const QVariantMap &) -> QWidget * { return new NoviceViewController; }},
    };
}

QStringList missingHooks()
{
    QStringList missing;
    if (!installed().openURL)
        missing.append(QStringLiteral("TaskScreens.openURL"));
    if (!installed().openTradeTab)
        missing.append(QStringLiteral("TaskScreens.openTradeTab"));
    if (!installed().openPointsMall)
        missing.append(QStringLiteral("TaskScreens.openPointsMall"));
    if (!installed().refreshAccount)
        missing.append(QStringLiteral("TaskScreens.refreshAccount"));
    return missing;
}

} // namespace TaskScreens
