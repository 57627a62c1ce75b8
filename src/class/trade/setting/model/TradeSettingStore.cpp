/*
 * Passes two on/off preferences straight through to the user defaults and caches neither, so
 * stores on the same defaults see each other's changes.
 */
#include "TradeSettingStore.h"

#include "platform/UserDefaults.h"

TradeSettingStore::TradeSettingStore(UserDefaults *defaults)
    : m_defaults(defaults)
{}

UserDefaults &TradeSettingStore::defaults() const
{
    // Resolved on each call; a null pointer means the shared defaults.
    return m_defaults ? *m_defaults : UserDefaults::standard();
}

bool TradeSettingStore::quickOpen() const
{
    return defaults().boolValue(quickOpenKey, false);
}

bool TradeSettingStore::quickClose() const
{
    return defaults().boolValue(quickCloseKey, false);
}

void TradeSettingStore::setQuickOpen(bool on)
{
    defaults().setBool(quickOpenKey, on);
    defaults().sync();
}

void TradeSettingStore::setQuickClose(bool on)
{
    defaults().setBool(quickCloseKey, on);
    defaults().sync();
}
