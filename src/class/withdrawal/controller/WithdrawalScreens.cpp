/*
 * Keeps the shell's callbacks in one Hooks object for the whole process, builds the withdrawal
 * screens from route fields, and offers helpers for swapping a screen and for a notice. Until
 * install has run the hooks are empty functions, so a caller has to test a hook before calling it.
 */
#include "WithdrawalScreens.h"

#include "WithdrawalChannelViewController.h"
#include "WithdrawalRecordsViewController.h"
#include "WithdrawalViewController.h"
#include "base/navigation/NavigationController.h"
#include "base/view/Toast.h"
#include "network/JsonModel.h"
#include "platform/Localization.h"

#include <QJsonObject>

namespace WithdrawalScreens {
namespace {
// The object is built on first use, so it doesn't depend on the order in which other static
// objects are initialised.
Hooks &stored()
{
    static Hooks hooks;
    return hooks;
}
} // namespace

void install(Hooks hooks)
{
    // The whole set is replaced, so a hook left empty in the new value also clears the one
    // installed before.
    stored() = std::move(hooks);
}

const Hooks &hooks()
{
    return stored();
}

std::vector<std::pair<QString, Factory>> routeScreens()
{
    return {
        {QStringLiteral("WithdrawalViewController"),
         [](const QVariantMap &fields) -> QWidget * {
             auto *page = new WithdrawalViewController;
             const QVariant channel = fields.value(QStringLiteral("channel"));
             // A missing field leaves the channel empty, and the page then opens without
             // requesting any channel data.
             if (channel.isValid())
                 page->channel =
                     JsonModel::fromJson<WithdrawalChannelModel>(QJsonObject::fromVariantMap(channel.toMap()));
             return page;
         }},
        {QStringLiteral("WithdrawalChannelViewController"),
         [](const QVariantMap &fields) -> QWidget * {
             auto *picker = new WithdrawalChannelViewController;
             QList<WithdrawalChannelModel> channels;
             for (const QVariant &entry : fields.value(QStringLiteral("orv_datas")).toList()) {
                 // An entry that gives no model is dropped, so the picker may hold fewer channels
                 // than the field listed.
                 if (auto channel =
                         JsonModel::fromJson<WithdrawalChannelModel>(QJsonObject::fromVariantMap(entry.toMap())))
                     channels.append(*channel);
             }
             picker->setChannels(channels);
             return picker;
         }},
        {QStringLiteral("WithdrawalRecordsViewController"),
         [](const QVariantMap &) -> QWidget * { return new WithdrawalRecordsViewController; }},
    };
}

void replaceScreen(ViewController *current, ViewController *page)
{
    NavigationController *nav = current ? current->navigationController() : nullptr;
    if (!nav) {
        // No stack will take the page over, so it is freed here; the caller must not use it after
        // this call.
        delete page;
        return;
    }
    std::vector<ViewController *> stack = nav->viewControllers();
    // The change is made on a copy and set once, so [A, current] becomes [A, page] in a single
    // transition.
    std::erase(stack, current);
    stack.push_back(page);
    nav->setViewControllers(stack, true);
}

void showFormNotAvailable(QWidget *over, const QString &serverMessage)
{
    const QString text = localized(QStringLiteral("Withdrawal_Beneficiary_NotAvailable"));
    Toast::show(serverMessage.isEmpty() ? text : serverMessage + QLatin1Char('\n') + text,
                over ? over->window() : nullptr);
}

} // namespace WithdrawalScreens
