/*
 * Keeps one process-wide settings value, read from JSON text in UserDefaults at first use. A
 * setter changes that value in place and passes it to save, which writes the store and then
 * notifies observers. The exclusive pair is kept in two places: the setters for user changes and
 * load for stored text.
 */
#include "QuotationSettingManager.h"

#include "network/RequestContext.h"
#include "platform/NotificationCenter.h"
#include "platform/UserDefaults.h"

#include <QJsonDocument>

QuotationSettingManager &QuotationSettingManager::shared()
{
    static QuotationSettingManager settings = load();
    return settings;
}

QuotationSettingManager QuotationSettingManager::load()
{
    QuotationSettingManager settings;
    const auto text = UserDefaults::standard().string(storageKey());
    if (!text)
        return settings;
    const QJsonDocument document = QJsonDocument::fromJson(text->toUtf8());
    if (!document.isObject())
        return settings;
    const auto decoded = JsonModel::fromJson<QuotationSettingManager>(document.object());
    if (!decoded)
        return settings;
    settings = *decoded;
    // Stored text may hold both switches on, since decoding does not check the pair; the update
    // time wins here and the description goes off.
    if (settings.showDesc && settings.showUpdateTime)
        settings.showDesc = false;
    return settings;
}

// Leaves shared() alone, so a caller saving some other value must call reloadShared to put it in
// force. The store is written before the post, so an observer that reads it gets the new settings.
void QuotationSettingManager::save(const QuotationSettingManager &settings)
{
    const QByteArray json = QJsonDocument(JsonModel::toJson(settings)).toJson(QJsonDocument::Compact);
    UserDefaults::standard().setString(storageKey(), QString::fromUtf8(json));
    UserDefaults::standard().sync();
    NotificationCenter::shared().post(CommonNotificationType::quotationSettingChanged);
}

void QuotationSettingManager::reloadShared()
{
    // Assigns into the existing object, so references taken from shared() stay valid; nothing is
    // posted.
    shared() = load();
}

void QuotationSettingManager::installRequestProvider()
{
    // The lambda reads the switch at each call, so later changes count without installing it
    // again.
    RequestContext::shared().setShowUpdateTimeProvider([] { return shared().showUpdateTime; });
}

void QuotationSettingManager::setShowSpread(bool on)
{
    shared().showSpread = on;
    save(shared());
}

void QuotationSettingManager::setShowColor(bool on)
{
    shared().showColor = on;
    save(shared());
}

void QuotationSettingManager::setShowPrice(bool on)
{
    shared().showPrice = on;
    save(shared());
}

// Switching on clears the update time; switching off leaves it as it is, so both may be off.
void QuotationSettingManager::setShowDesc(bool on)
{
    auto &settings = shared();
    settings.showDesc = on;
    if (on && settings.showUpdateTime)
        settings.showUpdateTime = false;
    save(settings);
}

void QuotationSettingManager::setShowUpdateTime(bool on)
{
    auto &settings = shared();
    settings.showUpdateTime = on;
    if (on && settings.showDesc)
        settings.showDesc = false;
    save(settings);
}

// The on values are a snapshot of the argument, while the handlers change shared().
QList<QuotationSettingManager::SwitchRow> QuotationSettingManager::switchRows(const QuotationSettingManager &settings)
{
    return {
        {QStringLiteral("Deal_Setting_Spread_Show"), settings.showSpread, &setShowSpread},
        {QStringLiteral("Deal_Setting_ColorView_Show"), settings.showColor, &setShowColor},
        {QStringLiteral("Deal_Setting_Price_Show"), settings.showPrice, &setShowPrice},
        {QStringLiteral("Deal_Setting_Detail_RiseFall_Show"), settings.showDesc, &setShowDesc},
        {QStringLiteral("Deal_Setting_Update_Time_Show"), settings.showUpdateTime, &setShowUpdateTime},
    };
}
