#include "extension/ui/Fonts.h"

#include "platform/Localization.h"
#include "platform/ui/LanguageFonts.h"

#include <QFontDatabase>
#include <QGuiApplication>

#include <cmath>

namespace Fonts {
namespace {

std::function<bool(const QString &)> &familyCheck()
{
    static std::function<bool(const QString &)> check;
    return check;
}

void applySize(QFont &font, qreal size)
{
    font.setPixelSize(std::max(1, int(std::lround(size))));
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

} // namespace

QFont system(qreal size, QFont::Weight weight)
{
    QFont font = QGuiApplication::instance() ? QFontDatabase::systemFont(QFontDatabase::GeneralFont) : QFont();
    followLanguage(font);
    applySize(font, size);
    font.setWeight(weight);
    return font;
}

bool isFamilyAvailable(const QString &family)
{
    if (familyCheck())
        return familyCheck()(family);
    if (!QGuiApplication::instance())
        return false;
    return QFontDatabase::families().contains(family, Qt::CaseInsensitive);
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

QFont pingFang(qreal size)
{
    if (!isFamilyAvailable(pingFangFamily))
        return system(size, QFont::Normal);
    QFont font(pingFangFamily);
    followLanguage(font);
    applySize(font, size);
    return font;
}

} // namespace Fonts
