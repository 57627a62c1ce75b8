/*
 * Hands the app shell the means to open the invitation screens and gives those screens a few
 * shared actions. The shell stores its callbacks once through install, and callers later read them
 * back from the same static object. The longest path is the rules page: it looks up several texts
 * side by side, waits for the last answer, joins them and pushes a page.
 */
#include "InviteScreens.h"

#include "InviteCashHistoryViewController.h"
#include "InviteFriendCashViewController.h"
#include "InviteLoadGroup.h"
#include "InviteProgressViewController.h"
#include "InviteViewController.h"
#include "InviteeViewController.h"
#include "base/controller/BaseTextViewController.h"
#include "base/controller/KeyWindow.h"
#include "base/controller/NavigationItem.h"
#include "base/navigation/NavigationController.h"
#include "base/view/ScreenLock.h"
#include "base/view/Toast.h"
#include "class/invite/view/RulesText.h"
#include "class/user/controller/UserScreens.h"
#include "platform/Localization.h"
#include "tool/config/FrontConfigModel.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPointer>

namespace InviteScreens {

namespace {
// Built on first use, so install can run during start-up whatever the order of static
// initialisation. Until then both functions are empty.
Hooks &installed()
{
    static Hooks hooks;
    return hooks;
}
} // namespace

void install(Hooks hooks)
{
    installed() = std::move(hooks);
}

const Hooks &hooks()
{
    return installed();
}

// Gives the names of the hooks still empty; an empty list means both are set.
QStringList missingHooks()
{
    QStringList missing;
    if (!installed().openURL)
        missing.append(QStringLiteral("InviteScreens.openURL"));
    if (!installed().qrCodeImage)
        missing.append(QStringLiteral("InviteScreens.qrCodeImage"));
    return missing;
}

QList<QPair<QString, Factory>> routeScreens()
{
    return {
        {QStringLiteral("InviteViewController"),
         [](const QVariantMap &) -> QWidget * { return new InviteViewController; }},
        {QStringLiteral("InviteeViewController"),
         [](const QVariantMap &) -> QWidget * { return new InviteeViewController; }},
        {QStringLiteral("InviteFriendCashViewController"),
         [](const QVariantMap &) -> QWidget * { return new InviteFriendCashViewController; }},
        {QStringLiteral("InviteCashHistoryViewController"),
         [](const QVariantMap &) -> QWidget * { return new InviteCashHistoryViewController; }},
        {QStringLiteral("InviteProgressViewController"),
         [](const QVariantMap &) -> QWidget * { return new InviteProgressViewController; }},
    };
}

void pushOnTop(ViewController *screen)
{
    UserScreens::pushOnTop(screen);
}

void copyToPasteboard(const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
    const QString done = localized(QStringLiteral("Msg_Successful"));
    // An empty translation shows no toast, though the text has been copied by then.
    if (!done.isEmpty())
        Toast::show(done, KeyWindow::topViewController(), 2000, Toast::Position::center);
}

void showRules(const QList<CommonFrontConfigType> &keys, QWidget *lockView)
{
    std::shared_ptr<ScreenLock> lock = lockView ? ScreenLock::hold(lockView) : nullptr;
    // One slot per key is filled up front, so answer i lands in slot i and the rules keep the
    // order of keys, whichever lookup finishes first.
    auto texts = std::make_shared<QStringList>();
    for (int i = 0; i < keys.size(); ++i)
        texts->append(QString());
    auto group = InviteLoadGroup::make([texts, lock] {
        if (lock)
            lock->release();
        const AttributedString rules = RulesText::joined(*texts);
        // When no rule text came back, no page is pushed, but the lock has already been released.
        if (rules.isEmpty())
            return;
        auto *page = new BaseTextViewController(rules);
        page->setObjectName(QStringLiteral("inviteRules"));
        page->navigationItem()->setTitle(localized(QStringLiteral("Invite_Friends_Cash_Rule_Detail")));
        pushOnTop(page);
    });
    // Every enter comes before the first lookup; otherwise a lookup that answers at once could
    // balance the group while later keys are still unasked.
    for (int i = 0; i < keys.size(); ++i)
        group->enter();
    for (int i = 0; i < keys.size(); ++i) {
        FrontConfigModel::lookup(keys[i], [texts, group, i](const std::optional<QString> &text) {
            (*texts)[i] = text.value_or(QString());
            group->leave();
        });
    }
}

} // namespace InviteScreens
