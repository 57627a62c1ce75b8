#pragma once

#include <QByteArrayView>
#include <QLatin1String>
#include <QString>

#include <type_traits>

// Reads one JSON object without building a document: each top-level member is handed to a callback as it is
// met. The whole text is checked (grammar, control characters, UTF-8, escapes); numbers keep their literal text,
// so a decimal such as 1.08520 reaches its reader exactly as sent. Nested objects and arrays are checked and
// handed over as Nested. Made for the small flat bodies of realtime messages.
namespace FlatJson {

enum class Kind { Null, Text, Number, True, False, Nested };

struct Value
{
    Kind kind = Kind::Null;
    QByteArrayView raw;   // Text: the bytes between the quotes, escapes not decoded; Number: the literal
    bool escaped = false; // Text holding an escape
};

using MemberFunction = void (*)(void *context, const Value &key, const Value &value);
bool readObject(QByteArrayView json, MemberFunction member, void *context);

// Calls member(key, value) for each member, in order; false when the bytes are not one whole JSON object (the
// members met before the fault have been handed over already).
template <typename Member> bool readObject(QByteArrayView json, Member &&member)
{
    using M = std::remove_reference_t<Member>;
    return readObject(
        json, [](void *context, const Value &key, const Value &value) { (*static_cast<M *>(context))(key, value); },
        &member);
}

// Whether a key is the given name (an escaped key is decoded first).
bool keyIs(const Value &key, QLatin1String name);
// The value as text: a decoded text, a number's literal, "true" or "false"; empty for null and nested values.
// Writes into out's own buffer when it is not shared, so a reused model does not allocate per message.
void assignText(QString &out, const Value &value);
// The value as a number (a text that reads as one counts, true is 1); fallback otherwise.
double number(const Value &value, double fallback = 0);

} // namespace FlatJson
