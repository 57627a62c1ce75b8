#pragma once

#include <QString>

class UserDefaults;

// The two trade preferences kept on the phone: quick order and quick close (unset reads off).
class TradeSettingStore
{
public:
    static inline const QString quickOpenKey = QStringLiteral("kSettingQuickOpenKey");
    static inline const QString quickCloseKey = QStringLiteral("kSettingQuickCloseKey");

    // The app's user defaults unless another store is given (tests).
    explicit TradeSettingStore(UserDefaults *defaults = nullptr);

    bool quickOpen() const;
    bool quickClose() const;
    // Stores and writes the store out at once.
    void setQuickOpen(bool on);
    void setQuickClose(bool on);

private:
    UserDefaults &defaults() const;
    UserDefaults *m_defaults;
};
