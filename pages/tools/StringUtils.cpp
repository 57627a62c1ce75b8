/*
 * Turns decimal texts into display texts by working on their digits. parse() checks and normalises
 * a text into a Decimal, and present() puts the test for a missing or empty value in front of it.
 * The callers differ in what they give when no number comes out: amountHandle() falls back to
 * "$0", decimalHandle() and percentFormat() to "--". resStringSpan() and encryptNumber() are plain
 * text work without Decimal.
 */
#include "StringUtils.h"

namespace lumen::StringUtils {

namespace {

// The digits are normalised by parse(): "007.50" is held as "7" and "5". The sign is kept apart
// and may be set on a zero ("-0.00"), so text() asks isZero() before it writes a minus.
struct Decimal
{
    bool negative = false;
    QString whole;    // no leading zeros; "0" for none
    QString fraction; // no trailing zeros
    bool isZero() const { return whole == u"0" && fraction.isEmpty(); }
    QString text(bool withSign = true) const
    {
        QString out = (withSign && negative && !isZero()) ? QStringLiteral("-") : QString();
        out += whole;
        if (!fraction.isEmpty())
            out += u'.' + fraction;
        return out;
    }
};

// Takes one optional sign, ASCII digits and at most one point. A second point or an exponent
// reaches the last branch and gives nothing. ".5" and "5." pass, while a lone "." has no digits
// and fails.
std::optional<Decimal> parse(QString text)
{
    text = text.trimmed();
    Decimal d;
    int i = 0;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) {
        d.negative = text[i] == u'-';
        ++i;
    }
    QString whole;
    QString fraction;
    bool point = false;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'.' && !point) {
            point = true;
        } else if (c.isDigit() && c.unicode() < 128) {
            (point ? fraction : whole) += c;
        } else {
            return std::nullopt;
        }
    }
    if (whole.isEmpty() && fraction.isEmpty())
        return std::nullopt;
    int lead = 0;
    while (lead < whole.size() && whole[lead] == u'0')
        ++lead;
    d.whole = lead == whole.size() ? QStringLiteral("0") : whole.mid(lead);
    int end = fraction.size();
    while (end > 0 && fraction[end - 1] == u'0')
        --end;
    d.fraction = fraction.left(end);
    return d;
}

std::optional<Decimal> present(const std::optional<QString> &text)
{
    if (!text || text->isEmpty())
        return std::nullopt;
    return parse(*text);
}

} // namespace

std::optional<QString> printDecimal(const QString &text)
{
    const auto d = parse(text);
    return d ? std::optional<QString>(d->text()) : std::nullopt;
}

std::optional<int> signOf(const QString &text)
{
    const auto d = parse(text);
    if (!d)
        return std::nullopt;
    return d->isZero() ? 0 : (d->negative ? -1 : 1);
}

// The sign stands before the dollar, so the digits are asked for without it: "-12.50" gives
// "-$12.5". Zero gets no plus even with showPlus.
QString amountHandle(const std::optional<QString> &amount, bool showPlus)
{
    const auto d = present(amount);
    if (!d || d->isZero())
        return QStringLiteral("$0");
    if (d->negative)
        return QStringLiteral("-$") + d->text(false);
    return (showPlus ? QStringLiteral("+$") : QStringLiteral("$")) + d->text(false);
}

QString decimalHandle(const std::optional<QString> &value)
{
    const auto d = present(value);
    return d ? d->text() : QStringLiteral("--");
}

QString percentFormat(const std::optional<QString> &value)
{
    const auto d = present(value);
    return d ? d->text() + u'%' : QStringLiteral("--");
}

// False for a positive number alone; a missing, unreadable, zero or negative value gives true.
bool isNumberValid(const std::optional<QString> &value)
{
    const auto d = present(value);
    return !d || d->isZero() || d->negative;
}

bool isNullOrZero(const std::optional<QString> &value)
{
    const auto d = present(value);
    return !d || d->isZero();
}

QList<TextRun> resStringSpan(const QString &text)
{
    QList<TextRun> runs;
    const qsizetype open = text.indexOf(QStringLiteral("{{"));
    // The first "}}" has to follow the first "{{", else the text stays one normal run. The outer
    // runs are kept even when empty: "{{5}}" gives "", " 5 ", "".
    const qsizetype close = text.indexOf(QStringLiteral("}}"));
    if (open >= 0 && close > open) {
        runs.append({text.left(open), false});
        runs.append({u' ' + text.mid(open + 2, close - open - 2) + u' ', true});
        runs.append({text.mid(close + 2), false});
        return runs;
    }
    runs.append({text, false});
    return runs;
}

QString encryptNumber(const std::optional<QString> &phone)
{
    if (!phone || phone->isEmpty())
        return QString();
    QString number;
    if (phone->contains(u'-')) {
        const QStringList pieces = phone->split(u'-');
        if (pieces.size() >= 2)
            number = pieces.at(1);
    }
    const qsizetype length = number.size();
    if (length <= 4)
        return QStringLiteral("****") + number;
    if (length <= 7)
        return QStringLiteral("****") + number.mid(3);
    // Leaves three characters in front and four behind: for "86-13812345678" the piece after the
    // dash has 11, so a run of 4 from index 3 is masked, giving "138****5678".
    const qsizetype run = length - 7;
    for (qsizetype start = 3; start + run <= length; ++start) {
        bool digits = true;
        for (qsizetype i = start; i < start + run && digits; ++i)
            digits = number[i].isDigit();
        if (digits)
            return number.left(start) + QStringLiteral("****") + number.mid(start + run);
    }
    return number;
}

} // namespace lumen::StringUtils
