#include "extension/ui/Fonts.h"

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

} // namespace

QFont system(qreal size, QFont::Weight weight)
{
    QFont font = QGuiApplication::instance() ? QFontDatabase::systemFont(QFontDatabase::GeneralFont) : QFont();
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
    applySize(font, size);
    font.setWeight(QFont::Bold);
    return font;
}

QFont pingFang(qreal size)
{
    if (!isFamilyAvailable(pingFangFamily))
        return system(size, QFont::Normal);
    QFont font(pingFangFamily);
    applySize(font, size);
    return font;
}

} // namespace Fonts
