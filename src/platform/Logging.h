#pragma once

#include <QDebug>
#include <QLoggingCategory>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <concepts>
#include <type_traits>

Q_DECLARE_LOGGING_CATEGORY(lcOrvantis)

enum class LogLevel { Trace = 0, Debug = 1, Info = 2, Warning = 3, Error = 4 };

// The app's one debug log. Lines below the minimum level are dropped; after start-up only warnings and errors
// are written. Values that may hold secrets go through Redaction before they reach a log line.
class Logger
{
public:
    static LogLevel minimumLevel();
    static void setMinimumLevel(LogLevel level);
    static bool isEnabled(LogLevel level) { return level >= minimumLevel(); }

    // Marker and printed item list of one line, e.g. 💚 ["x", 1].
    static QString format(LogLevel level, const QStringList &items);
    static void write(LogLevel level, const QStringList &items);

    // Called once at launch: raises the minimum to warning and writes the five start lines.
    static void logStart();

    // Receives every written line (tests); nullptr restores plain Qt logging only.
    using Sink = void (*)(LogLevel, const QString &);
    static void setSink(Sink sink);
};

namespace LogPrint {
QString quoted(const QString &text);
QString number(double value);
QString variant(const QVariant &value);

template <typename T> QString item(const T &value)
{
    using D = std::decay_t<T>;
    if constexpr (std::is_same_v<D, bool>) {
        return value ? QStringLiteral("true") : QStringLiteral("false");
    } else if constexpr (std::is_same_v<D, QString> || std::is_same_v<D, QLatin1String> ||
                         std::is_same_v<D, QStringView>) {
        return quoted(QString(value));
    } else if constexpr (std::is_same_v<D, const char *> || std::is_same_v<D, char *>) {
        return quoted(QString::fromUtf8(value));
    } else if constexpr (std::is_array_v<T> && std::is_same_v<std::remove_extent_t<T>, const char>) {
        return quoted(QString::fromUtf8(value));
    } else if constexpr (std::is_same_v<D, QByteArray>) {
        return quoted(QString::fromUtf8(value));
    } else if constexpr (std::is_enum_v<D>) {
        return QString::number(static_cast<qint64>(value));
    } else if constexpr (std::is_integral_v<D>) {
        return QString::number(value);
    } else if constexpr (std::is_floating_point_v<D>) {
        return number(static_cast<double>(value));
    } else if constexpr (std::is_same_v<D, QVariant>) {
        return variant(value);
    } else {
        QString out;
        QDebug(&out).noquote().nospace() << value;
        return out;
    }
}
} // namespace LogPrint

template <typename... Items> void LOG(LogLevel level, const Items &...items)
{
    if (!Logger::isEnabled(level))
        return;
    Logger::write(level, QStringList{LogPrint::item(items)...});
}
