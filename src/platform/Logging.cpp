/*
 * Prints log items as text and passes each accepted line to the optional sink and then to Qt's
 * logging category. LOG() tests the level before it prints its items, so a dropped line costs no
 * formatting, and write() tests again for direct callers. The minimum level and the sink are
 * process-wide atomics, so they can change while other threads log. Until a minimum is set, every
 * level passes.
 */
#include "Logging.h"

#include <array>
#include <atomic>
#include <charconv>

Q_LOGGING_CATEGORY(lcOrvantis, "orvantis", QtDebugMsg)

namespace {
std::atomic<int> g_minimumLevel{static_cast<int>(LogLevel::Trace)};
std::atomic<Logger::Sink> g_sink{nullptr};
} // namespace

LogLevel Logger::minimumLevel()
{
    return static_cast<LogLevel>(g_minimumLevel.load());
}

void Logger::setMinimumLevel(LogLevel level)
{
    g_minimumLevel = static_cast<int>(level);
}

void Logger::setSink(Sink sink)
{
    g_sink = sink;
}

QString Logger::format(LogLevel level, const QStringList &items)
{
    static const std::array<QString, 5> markers = {
        QStringLiteral("\U0001F499"),   // trace: blue heart
        QStringLiteral("\U0001F49C"),   // debug: purple heart
        QStringLiteral("\U0001F49A"),   // info: green heart
        QStringLiteral("\U0001F49B"),   // warning: yellow heart
        QStringLiteral("\u2764\uFE0F"), // error: red heart
    };
    // The level is the index, so the markers must follow the order of LogLevel, and a new level
    // needs a marker of its own.
    return markers[static_cast<size_t>(level)] + u' ' + u'[' + items.join(QStringLiteral(", ")) + u']';
}

void Logger::write(LogLevel level, const QStringList &items)
{
    if (!isEnabled(level))
        return;
    const QString line = format(level, items);
    // The sink is loaded once into a local, so a change from another thread between the test and
    // the call cannot turn it into a null call.
    if (const Sink sink = g_sink.load())
        sink(level, line);
    switch (level) {
    case LogLevel::Trace:
    case LogLevel::Debug:
        qCDebug(lcOrvantis).noquote() << line;
        break;
    case LogLevel::Info:
        qCInfo(lcOrvantis).noquote() << line;
        break;
    case LogLevel::Warning:
        qCWarning(lcOrvantis).noquote() << line;
        break;
    case LogLevel::Error:
        qCCritical(lcOrvantis).noquote() << line;
        break;
    }
}

void Logger::logStart()
{
    setMinimumLevel(LogLevel::Warning);
    LOG(LogLevel::Trace, "LOG START TRACE");
    LOG(LogLevel::Debug, "LOG START DEBUG");
    LOG(LogLevel::Info, "LOG START INFO");
    LOG(LogLevel::Warning, "LOG START WARNING");
    LOG(LogLevel::Error, "LOG START ERROR");
}

namespace LogPrint {

QString quoted(const QString &text)
{
    QString out;
    out.reserve(text.size() + 2);
    out += u'"';
    for (const QChar c : text) {
        // Backslashes are escaped along with quotes so that a line break, printed as \n, differs
        // from a backslash followed by n in the text, printed as \\n.
        if (c == u'"' || c == u'\\')
            out += u'\\';
        if (c == u'\n') {
            out += QStringLiteral("\\n");
            continue;
        }
        out += c;
    }
    out += u'"';
    return out;
}

QString number(double value)
{
    // Without a precision, to_chars writes the shortest digits that read back as the same value.
    // That is at most 24 characters for a double, so the buffer suffices.
    std::array<char, 32> buf{};
    const auto result = std::to_chars(buf.data(), buf.data() + buf.size(), value);
    QString out = QString::fromLatin1(buf.data(), result.ptr - buf.data());
    // A whole number gets ".0" to tell it from an integer: 3 prints as 3.0. The tests for e, n and
    // i leave 1e+20, nan and inf as they are.
    if (!out.contains(u'.') && !out.contains(u'e') && !out.contains(u'n') && !out.contains(u'i'))
        out += QStringLiteral(".0");
    return out;
}

QString variant(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::QString:
    case QMetaType::QByteArray:
        return quoted(value.toString());
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QMetaType::Double:
    case QMetaType::Float:
        return number(value.toDouble());
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return value.toString();
    default:
        break;
    }
    // An invalid variant matches no case above and ends up here, before QDebug would print it in
    // its own form.
    if (!value.isValid())
        return QStringLiteral("nil");
    QString out;
    QDebug(&out).noquote().nospace() << value;
    return out;
}

} // namespace LogPrint
