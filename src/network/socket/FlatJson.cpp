/*
 * Parses JSON in a single forward pass and converts single values on demand. readObject() starts a
 * Reader on the bytes; the Reader recurses through members(), value() and nested(), and only
 * members of the outermost object reach the callback. A Value holds a view into the input, so the
 * input must outlive it. Decoding is put off until keyIs(), assignText() or number() needs it, and
 * these rely on the escape checks the Reader has already made.
 */
#include "FlatJson.h"

#include <charconv>
#include <cstring>

namespace FlatJson {

namespace {

// Bounds the recursion, and so the stack. The outermost object is depth 0, so 64 levels inside it
// are accepted and a 65th fails the parse.
constexpr int MaxDepth = 64;

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Well-formed UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool validUtf8(const unsigned char *p, const unsigned char *end)
{
    while (p < end) {
        const unsigned char c = *p;
        if (c < 0x80) {
            ++p;
            continue;
        }
        int extra = 0;
        // The smallest code point that needs this sequence length. The bytes C0 80 decode to 0,
        // below 0x80, so that overlong form is refused.
        unsigned min = 0;
        unsigned code = 0;
        if ((c & 0xE0) == 0xC0) {
            extra = 1;
            min = 0x80;
            code = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2;
            min = 0x800;
            code = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3;
            min = 0x10000;
            code = c & 0x07;
        } else {
            return false;
        }
        // The sequence takes extra + 1 bytes; checking first keeps the loop below from reading
        // past the end.
        if (end - p <= extra)
            return false;
        for (int i = 1; i <= extra; ++i) {
            if ((p[i] & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (p[i] & 0x3F);
        }
        // For example, ED A0 80 decodes to 0xD800, a surrogate, and F4 90 80 80 to 0x110000, past
        // the last code point.
        if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        p += extra + 1;
    }
    return true;
}

// A cursor over the input. Its reading methods return false on a fault and do not rewind, so a
// failed parse cannot be resumed.
class Reader
{
public:
    Reader(const char *begin, const char *end)
        : m_p(begin)
        , m_end(end)
    {}

    void skipSpace()
    {
        while (m_p < m_end && isSpace(*m_p))
            ++m_p;
    }
    bool atEnd() const { return m_p >= m_end; }
    bool at(char c) const { return m_p < m_end && *m_p == c; }
    // Skips space before the character but not after it, so callers that need the next token skip
    // again.
    bool take(char c)
    {
        skipSpace();
        if (m_p < m_end && *m_p == c) {
            ++m_p;
            return true;
        }
        return false;
    }

    // Expects the cursor on the opening quote and leaves it after the closing one. The content is
    // checked but neither copied nor decoded.
    bool text(Value &out)
    {
        if (m_p >= m_end || *m_p != '"')
            return false;
        const char *start = ++m_p;
        bool escaped = false;
        bool high = false;
        while (m_p < m_end) {
            const auto c = static_cast<unsigned char>(*m_p);
            if (c == '"') {
                out.kind = Kind::Text;
                out.raw = QByteArrayView(start, m_p - start);
                out.escaped = escaped;
                ++m_p;
                // UTF-8 is checked only when a byte of 0x80 or above was seen, which spares plain
                // ASCII texts a second pass.
                return !high || validUtf8(reinterpret_cast<const unsigned char *>(out.raw.data()),
                                          reinterpret_cast<const unsigned char *>(out.raw.data() + out.raw.size()));
            }
            if (c < 0x20)
                return false;
            if (c == '\\') {
                escaped = true;
                if (++m_p >= m_end)
                    return false;
                const char e = *m_p;
                if (e == 'u') {
                    // The cursor is on the "u", so the letter and its four digits need five bytes.
                    if (m_end - m_p < 5)
                        return false;
                    for (int i = 1; i <= 4; ++i) {
                        if (hexValue(m_p[i]) < 0)
                            return false;
                    }
                    // This already moves past the escape, so continue skips the shared step at the
                    // bottom of the loop.
                    m_p += 5;
                    continue;
                }
                // strchr also finds the terminating zero, so a zero byte after the backslash has
                // to be refused separately.
                if (!std::strchr("\"\\/bfnrt", e) || e == '\0')
                    return false;
            } else if (c >= 0x80) {
                high = true;
            }
            ++m_p;
        }
        return false;
    }

    // -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?
    bool number(Value &out)
    {
        const char *start = m_p;
        if (m_p < m_end && *m_p == '-')
            ++m_p;
        if (m_p >= m_end || !isDigit(*m_p))
            return false;
        // A leading zero ends the integer part. In 012 the number read is 0, and the 12 left over
        // fails the caller's search for a comma or closing bracket.
        if (*m_p == '0') {
            ++m_p;
        } else {
            while (m_p < m_end && isDigit(*m_p))
                ++m_p;
        }
        if (m_p < m_end && *m_p == '.') {
            ++m_p;
            if (m_p >= m_end || !isDigit(*m_p))
                return false;
            while (m_p < m_end && isDigit(*m_p))
                ++m_p;
        }
        if (m_p < m_end && (*m_p == 'e' || *m_p == 'E')) {
            ++m_p;
            if (m_p < m_end && (*m_p == '+' || *m_p == '-'))
                ++m_p;
            if (m_p >= m_end || !isDigit(*m_p))
                return false;
            while (m_p < m_end && isDigit(*m_p))
                ++m_p;
        }
        out.kind = Kind::Number;
        out.raw = QByteArrayView(start, m_p - start);
        return true;
    }

    // Matches a prefix only: truex passes here, and the caller then fails on the x.
    bool literal(const char *word, Kind kind, Value &out)
    {
        const auto length = qsizetype(std::strlen(word));
        if (m_end - m_p < length || std::memcmp(m_p, word, size_t(length)) != 0)
            return false;
        out.kind = kind;
        out.raw = QByteArrayView(m_p, length);
        m_p += length;
        return true;
    }

    bool value(Value &out, int depth)
    {
        skipSpace();
        if (m_p >= m_end)
            return false;
        switch (*m_p) {
        case '"':
            return text(out);
        case '{':
        case '[': {
            const char *start = m_p;
            if (!nested(depth + 1))
                return false;
            out.kind = Kind::Nested;
            // The view includes both brackets.
            out.raw = QByteArrayView(start, m_p - start);
            return true;
        }
        case 't':
            return literal("true", Kind::True, out);
        case 'f':
            return literal("false", Kind::False, out);
        case 'n':
            return literal("null", Kind::Null, out);
        default:
            return number(out);
        }
    }

    // An object or an array at the cursor, checked and passed over.
    bool nested(int depth)
    {
        if (depth > MaxDepth)
            return false;
        Value ignored;
        if (*m_p == '[') {
            ++m_p;
            if (take(']'))
                return true;
            // A value must follow each comma, so [1,] fails. Empty arrays have already returned
            // above.
            do {
                if (!value(ignored, depth))
                    return false;
            } while (take(','));
            return take(']');
        }
        return members(depth, nullptr, nullptr);
    }

    // The members of an object whose "{" is at the cursor.
    bool members(int depth, MemberFunction member, void *context)
    {
        // Steps over the brace without testing it; both callers have checked that it is there.
        ++m_p;
        if (take('}'))
            return true;
        do {
            skipSpace();
            Value key;
            Value item;
            if (!text(key) || !take(':') || !value(item, depth))
                return false;
            // Null for inner objects, whose members are only checked. Repeated keys are each
            // handed over, in order.
            if (member)
                member(context, key, item);
        } while (take(','));
        return take('}');
    }

private:
    const char *m_p;
    const char *m_end;
};

// Appends the decoded form of an escaped text; its escapes were checked when it was read.
void appendUnescaped(QString &out, QByteArrayView raw)
{
    // Start of the bytes not yet copied. For a\nb written with an escape, "a" is flushed at the
    // backslash, the newline is appended, runStart becomes 3 and the last flush copies "b".
    qsizetype runStart = 0;
    const auto flush = [&](qsizetype upTo) {
        if (upTo > runStart)
            out.append(QString::fromUtf8(raw.sliced(runStart, upTo - runStart)));
    };
    for (qsizetype i = 0; i < raw.size(); ++i) {
        if (raw[i] != '\\')
            continue;
        flush(i);
        // Stays in range because text() refuses an input that ends right after a backslash.
        const char e = raw[++i];
        switch (e) {
        case 'b':
            out.append(u'\b');
            break;
        case 'f':
            out.append(u'\f');
            break;
        case 'n':
            out.append(u'\n');
            break;
        case 'r':
            out.append(u'\r');
            break;
        case 't':
            out.append(u'\t');
            break;
        case 'u': {
            char16_t unit = 0;
            for (int k = 1; k <= 4; ++k)
                unit = char16_t((unit << 4) | hexValue(raw[i + k]));
            out.append(QChar(unit));
            i += 4;
            break;
        }
        default:
            // A quote, backslash or slash stands for itself.
            out.append(QLatin1Char(e));
        }
        runStart = i + 1;
    }
    flush(raw.size());
}

} // namespace

bool readObject(QByteArrayView json, MemberFunction member, void *context)
{
    Reader reader(json.data(), json.data() + json.size());
    reader.skipSpace();
    if (!reader.at('{') || !reader.members(0, member, context))
        return false;
    // Only white space may follow the closing brace; {} {} fails here, after the first object's
    // members were handed over.
    reader.skipSpace();
    return reader.atEnd();
}

bool keyIs(const Value &key, QLatin1String name)
{
    // Without escapes the raw bytes are compared directly, with no allocation. Names should be
    // ASCII, since other Latin-1 characters have different bytes in UTF-8.
    if (!key.escaped)
        return key.raw.size() == name.size() && std::memcmp(key.raw.data(), name.data(), size_t(name.size())) == 0;
    QString decoded;
    appendUnescaped(decoded, key.raw);
    return decoded == name;
}

void assignText(QString &out, const Value &value)
{
    QByteArrayView raw = value.raw;
    switch (value.kind) {
    case Kind::Null:
    case Kind::Nested:
        out.clear();
        return;
    case Kind::Text:
        if (value.escaped) {
            out.clear();
            appendUnescaped(out, raw);
            return;
        }
        break;
    case Kind::Number:
    case Kind::True:
    case Kind::False:
        break;
    }
    // One byte outside ASCII sends the whole text through the UTF-8 decoder, because bytes and
    // characters no longer match one to one.
    for (const char c : raw) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            out = QString::fromUtf8(raw);
            return;
        }
    }
    // ASCII: widen in place; resize keeps the buffer when it is ours and large enough.
    out.resize(raw.size());
    QChar *data = out.data();
    for (qsizetype i = 0; i < raw.size(); ++i)
        data[i] = QLatin1Char(raw[i]);
}

double number(const Value &value, double fallback)
{
    switch (value.kind) {
    case Kind::Number: {
        double out = fallback;
        // from_chars ignores the locale. A literal outside the range of double, such as 1e999,
        // reports an error and yields the fallback.
        const auto [end, error] = std::from_chars(value.raw.data(), value.raw.data() + value.raw.size(), out);
        return error == std::errc() ? out : fallback;
    }
    case Kind::Text: {
        QString text;
        assignText(text, value);
        bool ok = false;
        const double out = text.toDouble(&ok);
        return ok ? out : fallback;
    }
    case Kind::True:
        return 1;
    case Kind::False:
        return 0;
    case Kind::Null:
    // A Value that was never assigned is Null too, so a missing member also gives the fallback.
    case Kind::Nested:
        return fallback;
    }
    return fallback;
}

} // namespace FlatJson
