/*
 * Keeps the current welcome step up to date and attaches the action its button runs. A login
 * change or an account change first reloads the bonus figures; the answer leads to
 * updateIntroducer, which decides the step, stores it, notifies observers and then calls the
 * completion.
 */
#include "IntroducerManager.h"

#include "class/account/manager/AccountManager.h"
#include "class/reward/manager/BonusInfoManager.h"
#include "platform/NotificationCenter.h"
#include "tool/session/UserSession.h"

namespace {
IntroducerManager::Hooks &installedHooks()
{
    static IntroducerManager::Hooks hooks;
    return hooks;
}
} // namespace

void IntroducerManager::install(Hooks hooks)
{
    installedHooks() = std::move(hooks);
}

const IntroducerManager::Hooks &IntroducerManager::hooks()
{
    return installedHooks();
}

IntroducerManager &IntroducerManager::shared()
{
    // Allocated once and never deleted, so it stays valid while other static objects are torn down
    // at exit.
    static IntroducerManager *manager = new IntroducerManager;
    return *manager;
}

IntroducerManager::IntroducerManager()
{
    NotificationCenter::addNotificationObserver(this, CommonNotificationType::loginStateChanged,
                                                [this](const Notification &) { loginStateChanged(); });
    listenToAccounts();
}

IntroducerManager::~IntroducerManager()
{
    // The stored pointer is used only if it is still the current account manager, as an earlier
    // one may no longer exist.
    if (m_accounts && m_accounts == AccountManager::shared())
        m_accounts->removeListener(this);
}

void IntroducerManager::listenToAccounts()
{
    AccountManager *accounts = AccountManager::shared();
    if (!accounts || accounts == m_accounts)
        return;
    m_accounts = accounts;
    accounts->addListener(this);
}

void IntroducerManager::updateIntroducer(std::function<void()> completion)
{
    m_model =
        IntroducerDecision::decide(UserSession::shared().isLoggedIn(), BonusInfoManager::shared().bonusInfoModel());
    // The hooks are looked up when the block runs, so one installed later still takes effect, and
    // a missing one makes the button do nothing. The link is copied into the block, which
    // therefore doesn't depend on m_model staying the same.
    if (m_model) {
        if (m_model->type == IntroducerType::kyc) {
            m_model->block = [] {
                if (const auto &open = hooks().openIdentityVerification)
                    open();
            };
        } else {
            const QString link = m_model->link;
            m_model->block = [link] {
                if (const auto &open = hooks().openLink)
                    open(link);
            };
        }
    }
    NotificationCenter::shared().post(CommonNotificationType::introducerChanged);
    if (completion)
        completion();
}

void IntroducerManager::loginStateChanged()
{
    BonusInfoManager::requestBonusInfo([] { IntroducerManager::shared().updateIntroducer(); });
}

void IntroducerManager::accountStateDidChange()
{
    loginStateChanged();
}
