/*
 * Keeps the list of floating windows, decides where each one sits and stores the list per user. It
 * draws nothing: views follow it through the signals for added, removed, updated and reset
 * windows. Adding places, appends, announces and then saves. A change of user info empties the
 * list and, if there is a token, reloads it from storage, announces each window and asks for fresh
 * prices. Toasts, the token, the user id, prices and analytics come through replaceable services,
 * most of which may be unset.
 */
#include "class/home/floating/manager/FloatingWindowManager.h"

#include "class/quotation/model/QuotationSymbolModel.h"
#include "platform/Localization.h"
#include "platform/Logging.h"
#include "platform/NotificationCenter.h"
#include "platform/UserDefaults.h"
#include "quandel/QDLDeviceInfo.h"

#include <QPointer>

#include <algorithm>

namespace {

using Record = FloatingWindowManager::Record;

// Uses the fixed window size rather than the frame's own height, as the placement code does
// throughout.
double bottom(const Record &record)
{
    return record->frame().y() + FloatingWindowManager::windowSize;
}

// Stable sort by top edge, so windows at one height keep the order they were added in.
QList<Record> sortedByTop(QList<Record> column)
{
    if (column.size() >= 2)
        std::stable_sort(column.begin(), column.end(),
                         [](const Record &a, const Record &b) { return a->frame().y() < b->frame().y(); });
    return column;
}

} // namespace

FloatingWindowManager &FloatingWindowManager::shared()
{
    // Created on first use and never deleted, so references handed out stay valid until the
    // process ends.
    static auto *manager = [] {
        auto *created = new FloatingWindowManager;
        created->setServices(FloatingWindowServices::appServices());
        return created;
    }();
    return *manager;
}

FloatingWindowManager::FloatingWindowManager(QObject *parent)
    : QObject(parent)
    , m_screen(375, 812)
    , m_defaultTop(QDLDeviceInfo::safeAreaTopAdapter(64) + windowSpacing)
{
    // Only the price request has a default. Until setServices is called there is no token, so a
    // change of user info just empties the list.
    m_services.requestPrices = &FloatingWindowServices::requestPricesFromServer;
    NotificationCenter::addNotificationObserver(this, CommonNotificationType::userInfoChanged,
                                                [this](const Notification &) { handleLoginStatusChanged(); });
}

FloatingWindowManager::~FloatingWindowManager() = default;

// Replaces the whole set, including the default price request; a field left empty in the new set
// turns that service off.
void FloatingWindowManager::setServices(FloatingWindowServices services)
{
    m_services = std::move(services);
}

void FloatingWindowManager::setScreen(const QSizeF &size, double defaultTop)
{
    m_screen = size;
    m_defaultTop = defaultTop;
}

QRectF FloatingWindowManager::defaultRightFloatingWindowFrame() const
{
    return {m_screen.width() - windowSize, m_defaultTop, windowSize, windowSize};
}

QRectF FloatingWindowManager::defaultLeftFloatingWindowFrame() const
{
    return {0, m_defaultTop, windowSize, windowSize};
}

// Returns null when the symbol has no window. The record is shared, so changes made through it
// show in the manager's list.
Record FloatingWindowManager::model(const QString &symbolCode) const
{
    for (const Record &record : m_models) {
        if (record->symbolCode == symbolCode)
            return record;
    }
    return nullptr;
}

void FloatingWindowManager::addFloatingWindow(const QuotationSymbolModel &symbol)
{
    addFloatingWindow(symbol.symbolCode, symbol.bid, symbol.yc);
}

void FloatingWindowManager::addFloatingWindow(const QString &symbolCode, const QString &bid, const QString &yc)
{
    // The limit comes first: a sixth window is refused with the message even for a symbol that has one.
    if (m_models.size() >= maxWindowCount) {
        const QString text = localizedLimitText();
        // An empty text or a missing toast service makes the refusal silent; the window is refused
        // either way.
        if (!text.isEmpty() && m_services.showToast)
            m_services.showToast(text);
        return;
    }
    if (hasFloatingWindow(symbolCode))
        return;

    auto record = std::make_shared<FloatingWindowModel>();
    record->price = bid;
    record->yc = yc;
    record->symbolCode = symbolCode;
    // Placed before it is appended, so the new window is not counted among those it has to avoid.
    record->setFrame(placeNewWindow());
    m_models.append(record);
    // Listeners hear of the window once it is in the list and has its frame, so they can look it
    // up and draw it at once.
    Q_EMIT windowAdded(record);
    logEvent(QStringLiteral("open"));
    saveFloatingWindows();
}

// Announces, logs and saves even when the symbol had no window, so listeners must accept a removal
// for a symbol they do not show.
void FloatingWindowManager::removeFloatingWindow(const QString &symbolCode)
{
    m_models.removeIf([&](const Record &record) { return record->symbolCode == symbolCode; });
    Q_EMIT windowRemoved(symbolCode);
    logEvent(QStringLiteral("close"));
    saveFloatingWindows();
}

// Tries the right column first, then the left. In each, an empty column gives its default frame,
// then a gap between two windows is tried, then the room below the lowest. If both columns are
// full, the new window goes above whichever window is highest.
QRectF FloatingWindowManager::placeNewWindow() const
{
    QList<Record> left;
    QList<Record> right;
    // Only an x of exactly 0 counts as the left column; any other x is treated as right. This fits
    // the frames made here and in snapFrame, which sit at 0 or against the right edge.
    for (const Record &record : m_models)
        (record->frame().x() == 0 ? left : right).append(record);
    left = sortedByTop(left);
    right = sortedByTop(right);

    const auto at = [](const Record &record, double top) {
        return QRectF(record->frame().x(), top, windowSize, windowSize);
    };
    // A gap between two neighbours that holds a window with spacing on both sides.
    const auto gapIn = [&](const QList<Record> &column) -> std::optional<QRectF> {
        for (qsizetype i = 0; i + 1 < column.size(); ++i) {
            // The distance between two bottoms is the free gap plus one window height, so this
            // asks for a gap larger than one window and one spacing. Were the size 80 and the
            // spacing 10, the bottoms would have to be more than 170 apart, that is, a gap above
            // 90.
            if (bottom(column[i + 1]) - bottom(column[i]) > windowSpacing + 2 * windowSize)
                return at(column[i], bottom(column[i]) + windowSpacing);
        }
        return std::nullopt;
    };
    // Room below the lowest window; the new one must end inside the screen.
    const auto belowOf = [&](const QList<Record> &column) -> std::optional<QRectF> {
        // Needs a non-empty column; the callers return the default frame before they get here with
        // an empty one.
        const Record &lowest = column.last();
        if (m_screen.height() - bottom(lowest) - windowSpacing >= windowSize)
            return at(lowest, bottom(lowest) + windowSpacing);
        return std::nullopt;
    };

    if (right.isEmpty())
        return defaultRightFloatingWindowFrame();
    if (auto rect = gapIn(right))
        return keptOnScreen(*rect);
    if (auto rect = belowOf(right))
        return keptOnScreen(*rect);
    if (left.isEmpty())
        return defaultLeftFloatingWindowFrame();
    if (auto rect = gapIn(left))
        return keptOnScreen(*rect);
    if (auto rect = belowOf(left))
        return keptOnScreen(*rect);
    const Record &head = left.first()->frame().y() < right.first()->frame().y() ? left.first() : right.first();
    // The top may come out negative when the highest window is near the edge; keptOnScreen then
    // moves it to 0. At equal heights the right column's window is used.
    return keptOnScreen(at(head, head->frame().y() - windowSpacing - windowSize));
}

QRectF FloatingWindowManager::keptOnScreen(const QRectF &rect) const
{
    // The inner max keeps the upper bound from falling below 0, which std::clamp does not allow. A
    // rectangle 400 wide on a screen 375 wide gets a bound of 0 instead of -25, and so sits at the
    // left edge.
    const double x = std::clamp(rect.x(), 0.0, std::max(0.0, m_screen.width() - rect.width()));
    const double y = std::clamp(rect.y(), 0.0, std::max(0.0, m_screen.height() - rect.height()));
    return {x, y, rect.width(), rect.height()};
}

// Moves a dropped window to the nearer side at the height where it was let go, or returns
// originFrame if another window is in the way. The result is only returned; the record is left
// unchanged.
QRectF FloatingWindowManager::snapFrame(const FloatingWindowModel &dropped, const QRectF &originFrame) const
{
    const QRectF frame = dropped.frame();
    const double screenWidth = m_screen.width();
    // Compares the window's centre with the middle of the screen. On a screen 375 wide, a window
    // 75 wide goes right from x = 150 on, and an exact tie goes right too.
    const bool rightSide = frame.x() >= screenWidth / 2 - frame.width() / 2;
    const QRectF candidate(rightSide ? screenWidth - frame.width() : 0, frame.y(), frame.width(), frame.height());
    for (const Record &record : m_models) {
        // The dropped window is told apart by address, so it must be the object in the list, not a
        // copy, or it would collide with itself. Windows that merely touch do not intersect.
        if (record.get() != &dropped && record->frame().intersects(candidate))
            return originFrame;
    }
    return candidate;
}

// Writes the whole list, not a change to it, under the key of the user id in force at this moment.
void FloatingWindowManager::saveFloatingWindows()
{
    QJsonArray array;
    for (const Record &record : m_models)
        array.append(JsonModel::toJson(*record));
    UserDefaults &defaults = UserDefaults::standard();
    defaults.setArray(cacheKey(), array);
    defaults.sync();
}

void FloatingWindowManager::handleLoginStatusChanged()
{
    // Clears the list in memory only. What was stored stays there, so the same user gets the
    // windows back at the next login.
    m_models.clear();
    Q_EMIT windowsReset();
    const QString token = m_services.token ? m_services.token() : QString();
    if (token.isEmpty())
        return;
    loadFloatingWindows();
    // The stored windows are announced with their saved prices first, so they appear without
    // waiting for the server.
    for (const Record &record : std::as_const(m_models))
        Q_EMIT windowAdded(record);
    requestFloatingWindowPrices();
}

void FloatingWindowManager::loadFloatingWindows()
{
    const QString key = cacheKey();
    LOG(LogLevel::Info, "floating windows load", key);
    m_models = recordsFromStoredValue(UserDefaults::standard().array(key));
}

// All or nothing: one entry that is not an object or does not parse discards the whole list. A
// missing value gives an empty list as well.
QList<Record> FloatingWindowManager::recordsFromStoredValue(const std::optional<QJsonArray> &stored)
{
    QList<Record> records;
    if (!stored)
        return records;
    for (const QJsonValue &value : *stored) {
        if (!value.isObject())
            return {};
        auto model = JsonModel::fromJson<FloatingWindowModel>(value.toObject());
        if (!model)
            return {};
        records.append(std::make_shared<FloatingWindowModel>(std::move(*model)));
    }
    return records;
}

void FloatingWindowManager::requestFloatingWindowPrices()
{
    if (!m_services.requestPrices)
        return;
    QStringList codes;
    for (const Record &record : std::as_const(m_models))
        codes.append(record->symbolCode);
    QPointer<FloatingWindowManager> weakSelf(this);
    m_services.requestPrices(codes, [weakSelf](std::optional<QList<FloatingWindowPrice>> prices) {
        if (!weakSelf || !prices)
            return;
        // Walks the list as it is when the reply comes, not as it was when asked. A window closed
        // meanwhile is not brought back, and one opened meanwhile keeps its price unless the reply
        // happens to include it.
        for (const Record &record : std::as_const(weakSelf->m_models)) {
            const auto found = std::find_if(prices->cbegin(), prices->cend(), [&](const FloatingWindowPrice &p) {
                return p.symbolCode == record->symbolCode;
            });
            if (found == prices->cend())
                continue;
            record->price = found->bid;
            record->yc = found->yc;
            Q_EMIT weakSelf->windowUpdated(record);
        }
        weakSelf->saveFloatingWindows();
    });
}

QString FloatingWindowManager::cacheKey() const
{
    return cacheKeyFor(m_services.userId ? m_services.userId() : std::nullopt);
}

// Without a user id the key ends in a fixed suffix, so windows saved in that state have a slot of
// their own.
QString FloatingWindowManager::cacheKeyFor(const std::optional<QString> &userId)
{
    return cacheKeyPrefix + (userId ? escapedKeyPart(*userId) : unloginKeySuffix);
}

// Keeps digits and lowercase ASCII letters and writes every other UTF-8 byte as % and two hex
// digits: "Ab1" becomes "%41b1". The percent sign is escaped too, so two different ids cannot give
// the same text.
QString FloatingWindowManager::escapedKeyPart(const QString &userId)
{
    static constexpr char hex[] = "0123456789ABCDEF";
    QString out;
    for (const char c : userId.toUtf8()) {
        // Plain char may be signed; without the cast, bytes from 0x80 up could be negative and
        // index outside the hex table.
        const auto byte = static_cast<unsigned char>(c);
        if ((byte >= '0' && byte <= '9') || (byte >= 'a' && byte <= 'z')) {
            out += QChar(byte);
        } else {
            out += u'%';
            out += QChar(hex[byte >> 4]);
            out += QChar(hex[byte & 0xF]);
        }
    }
    return out;
}

QString FloatingWindowManager::localizedLimitText() const
{
    return localized(QStringLiteral("Float_Window_Max_Tip"));
}

// Does nothing when no analytics service is set; the key tells opening from closing under one
// shared event name.
void FloatingWindowManager::logEvent(const QString &key) const
{
    if (m_services.logAnalyticsEvent)
        m_services.logAnalyticsEvent(analyticsEventName, {{QStringLiteral("key"), key}});
}
