#include "extension/ui/Fonts.h"

#include "platform/Localization.h"
#include "platform/ui/LanguageFonts.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>
#include <QLocale>
#include <QMutex>
#include <QTextLayout>
#include <QVarLengthArray>

#include <algorithm>
#include <cmath>

namespace Fonts {
namespace {

std::function<bool(const QString &)> &familyCheck()
{
    static std::function<bool(const QString &)> check;
    return check;
}

int pixelSize(qreal size)
{
    return std::max(1, int(std::lround(size)));
}

void applySize(QFont &font, qreal size)
{
    font.setPixelSize(pixelSize(size));
}

// A named family keeps the current language's script families behind it, so its missing characters draw in them.
void followLanguage(QFont &font)
{
    if (!QGuiApplication::instance())
        return;
    QStringList families{font.family()};
    for (const QString &family : LanguageFonts::scriptFamilies(Localization::shared().currentLanguage()))
        families << family;
    font.setFamilies(families);
}

// A line is as tall as the tallest ascent and descent of the fonts its characters are drawn in. Those are the
// families the font names and the fonts the font configuration picks for characters they lack: a script family
// listed ahead of the Latin one draws Latin letters in another family, so every language's line is laid out with
// Latin letters, figures, the ellipsis of a cut text and the language's own name in its script, as a label lays it.
int measuredLineHeight(const QFont &font, const QString &language)
{
    const QFontMetricsF first(font);
    qreal ascent = first.ascent(), descent = first.descent(), leading = first.leading();
    const QStringList families = font.families();
    for (qsizetype i = 1; i < families.size(); ++i) {
        QFont behind = font;
        behind.setFamilies({families.at(i)});
        const QFontMetricsF metrics(behind);
        ascent = std::max(ascent, metrics.ascent());
        descent = std::max(descent, metrics.descent());
        leading = std::max(leading, metrics.leading());
    }
    const QString sample = QStringLiteral("Hg09.,%\u2026 ") + QLocale(language).nativeLanguageName();
    QTextLayout layout(sample, font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid()) {
        line.setLeadingIncluded(true);
        line.setLineWidth(1e6);
    }
    layout.endLayout();
    if (line.isValid()) {
        ascent = std::max(ascent, line.ascent());
        descent = std::max(descent, line.descent());
        leading = std::max(leading, line.leading());
    }
    return int(std::ceil(ascent + descent + leading));
}

} // namespace

QFont system(qreal size, QFont::Weight weight)
{
    QFont font = QGuiApplication::instance() ? QFontDatabase::systemFont(QFontDatabase::GeneralFont) : QFont();
    followLanguage(font);
    applySize(font, size);
    font.setWeight(weight);
    return font;
}

QFont systemMonospacedDigits(qreal size, QFont::Weight weight)
{
    QFont font = system(size, weight);
    const auto even = [](const QFont &f) {
        const QFontMetricsF metrics(f);
        const qreal zero = metrics.horizontalAdvance(QLatin1Char('0'));
        for (char digit = '1'; digit <= '9'; ++digit) {
            if (!qFuzzyCompare(metrics.horizontalAdvance(QLatin1Char(digit)), zero))
                return false;
        }
        return true;
    };
    if (!QGuiApplication::instance() || even(font))
        return font;
    QFont fallback = font;
    fallback.setFamilies(QStringList{QStringLiteral("DejaVu Sans")} + font.families());
    return even(fallback) ? fallback : font;
}

bool isFamilyAvailable(const QString &family)
{
    if (familyCheck())
        return familyCheck()(family);
    if (!QGuiApplication::instance())
        return false;
    // Every figure asks; the installed families do not change while the app runs, and listing them is not cheap.
    static QMutex mutex;
    static QHash<QString, bool> known;
    const QMutexLocker lock(&mutex);
    auto it = known.constFind(family);
    if (it == known.constEnd())
        it = known.insert(family, QFontDatabase::families().contains(family, Qt::CaseInsensitive));
    return *it;
}

void setFamilyCheck(std::function<bool(const QString &)> check)
{
    familyCheck() = std::move(check);
}

QFont din(qreal size)
{
    if (!isFamilyAvailable(dinFamily))
        return system(size, QFont::Bold);
    QFont font(dinFamily);
    followLanguage(font);
    applySize(font, size);
    font.setWeight(QFont::Bold);
    return font;
}

QFont fittedDin(const QString &text, qreal width, qreal largest, qreal smallest)
{
    constexpr qreal step = 0.5;
    // Fonts take whole pixel sizes, so two half-point sizes share one: the text is measured once in each.
    QVarLengthArray<std::pair<int, qreal>, 4> measured;
    const auto advance = [&](qreal size) {
        const int pixels = pixelSize(size);
        for (const auto &[p, w] : measured) {
            if (p == pixels)
                return w;
        }
        const qreal w = QFontMetricsF(din(size)).horizontalAdvance(text);
        measured.append({pixels, w});
        return w;
    };
    const auto fits = [&](qreal size) { return advance(size) <= width; };
    const qreal full = advance(largest);
    if (full <= width)
        return din(largest);
    // Every size measured is a font engine made, so instead of walking down from the top, start where the text
    // would fit if its width grew in proportion to the size and walk from there; widths grow with the size.
    qreal size = largest - step * std::ceil((largest - largest * width / full) / step);
    size = std::clamp(size, smallest, largest - step);
    if (fits(size)) {
        while (size + step < largest && fits(size + step))
            size += step;
    } else {
        do
            size -= step;
        while (size > smallest && !fits(size));
        size = std::max(size, smallest);
    }
    return din(size);
}

QFont pingFang(qreal size)
{
    if (!isFamilyAvailable(pingFangFamily))
        return system(size, QFont::Normal);
    QFont font(pingFangFamily);
    followLanguage(font);
    applySize(font, size);
    return font;
}

int lineHeight(const QFont &font)
{
    if (!QGuiApplication::instance())
        return int(std::ceil(QFontMetricsF(font).height() + QFontMetricsF(font).leading()));
    // Labels ask at every layout; a line is laid out here once per font and language.
    static QMutex mutex;
    static QHash<QString, int> known;
    const QString language = Localization::shared().currentLanguage();
    const QString key = font.toString() + u'|' + font.families().join(u',') + u'|' + language;
    {
        const QMutexLocker lock(&mutex);
        const auto it = known.constFind(key);
        if (it != known.constEnd())
            return *it;
    }
    const int height = measuredLineHeight(font, language);
    const QMutexLocker lock(&mutex);
    known.insert(key, height);
    return height;
}

int linesHeight(const QFont &font, int lines)
{
    return lines * lineHeight(font);
}

} // namespace Fonts
