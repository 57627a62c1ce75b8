#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace lumen {

// Display texts of the server's decimal texts. Numbers stay exact: they are handled as digit texts, never as
// floating point.
namespace StringUtils {

struct TextRun
{
    QString text;
    bool highlighted = false;
    bool operator==(const TextRun &) const = default;
};

// The shortest exact form of a decimal text ("12.50" -> "12.5", "-0.250" -> "-0.25"); nothing when it is no number.
std::optional<QString> printDecimal(const QString &text);
// -1, 0 or 1; nothing when the text is no number.
std::optional<int> signOf(const QString &text);

QString amountHandle(const std::optional<QString> &amount, bool showPlus = false);
QString decimalHandle(const std::optional<QString> &value);
QString percentFormat(const std::optional<QString> &value);
bool isNumberValid(const std::optional<QString> &value);
bool isNullOrZero(const std::optional<QString> &value);
// Splits at the first "{{...}}": normal, highlighted (padded with a blank each side), normal.
QList<TextRun> resStringSpan(const QString &text);
QString encryptNumber(const std::optional<QString> &phone);

} // namespace StringUtils
} // namespace lumen
