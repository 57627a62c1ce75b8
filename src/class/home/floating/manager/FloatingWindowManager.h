#pragma once

#include "class/home/floating/manager/FloatingWindowServices.h"
#include "class/home/floating/model/FloatingWindowModel.h"

#include <QList>
#include <QObject>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <memory>

struct QuotationSymbolModel;

// Owner of the floating quote windows' records: where a new window goes, which windows exist, the per-user store
// and the rebuild when the user record changes. The views live in the UI layer, which follows the signals.
class FloatingWindowManager : public QObject
{
    Q_OBJECT
public:
    using Record = std::shared_ptr<FloatingWindowModel>;

    static constexpr double windowSize = 55;
    static constexpr double windowSpacing = 40;
    static constexpr int maxWindowCount = 5;
    static inline const QString cacheKeyPrefix = QStringLiteral("kFloatingWindowCacheKey_");
    static inline const QString unloginKeySuffix = QStringLiteral("UNLOGIN");
    static inline const QString analyticsEventName = QStringLiteral("floating_window");

    static FloatingWindowManager &shared();

    explicit FloatingWindowManager(QObject *parent = nullptr);
    ~FloatingWindowManager() override;

    void setServices(FloatingWindowServices services);
    const FloatingWindowServices &services() const { return m_services; }

    // The visible area the windows are placed in (the screen in points) and the top of the default windows.
    void setScreen(const QSizeF &size, double defaultTop);
    QSizeF screenSize() const { return m_screen; }
    QRectF defaultRightFloatingWindowFrame() const;
    QRectF defaultLeftFloatingWindowFrame() const;

    const QList<Record> &floatingWindowModels() const { return m_models; }
    Record model(const QString &symbolCode) const;
    bool hasFloatingWindow(const QString &symbolCode) const { return model(symbolCode) != nullptr; }

    // Opens a window for the symbol unless the limit is reached (toast) or the symbol has one (silently).
    void addFloatingWindow(const QuotationSymbolModel &symbol);
    void addFloatingWindow(const QString &symbolCode, const QString &bid, const QString &yc);
    // Closes every window of the code; sends the close event and saves even when there was none.
    void removeFloatingWindow(const QString &symbolCode);

    // Where a dropped window settles: the nearer side edge at the dragged height, or originFrame when that place
    // would overlap another window.
    QRectF snapFrame(const FloatingWindowModel &dropped, const QRectF &originFrame) const;

    void saveFloatingWindows();
    // Rebuilds every window from the store of the current user; nothing when signed out.
    void handleLoginStatusChanged();
    void requestFloatingWindowPrices();

    QString cacheKey() const;
    static QString cacheKeyFor(const std::optional<QString> &userId);
    // The id as it appears in a key: digits and lower-case letters as they are, every other UTF-8 byte as %XX.
    static QString escapedKeyPart(const QString &userId);
    static QList<Record> recordsFromStoredValue(const std::optional<QJsonArray> &stored);

Q_SIGNALS:
    // All windows went away (rebuild); the ones loaded follow as windowAdded.
    void windowsReset();
    void windowAdded(const FloatingWindowManager::Record &record);
    void windowRemoved(const QString &symbolCode);
    // The price refresh changed the record's price or previous close.
    void windowUpdated(const FloatingWindowManager::Record &record);

private:
    QRectF placeNewWindow() const;
    QRectF keptOnScreen(const QRectF &rect) const;
    QString localizedLimitText() const;
    void logEvent(const QString &key) const;
    void loadFloatingWindows();

    QList<Record> m_models;
    FloatingWindowServices m_services;
    QSizeF m_screen;
    double m_defaultTop = 0;
};
