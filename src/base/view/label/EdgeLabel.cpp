#include "base/view/label/EdgeLabel.h"

#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "platform/Localization.h"

#include <QPainter>
#include <QPainterPath>

EdgeLabel::EdgeLabel(QWidget *parent)
    : QLabel(parent)
{}

void EdgeLabel::setEdge(const QMarginsF &edge)
{
    m_edge = edge;
    setContentsMargins(edge.toMargins());
    updateGeometry();
    update();
}

void EdgeLabel::setBackgroundColor(const QColor &color)
{
    m_background = color;
    update();
}

void EdgeLabel::setTextColor(const QColor &color)
{
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, color);
    setPalette(pal);
}

QColor EdgeLabel::textColor() const
{
    return palette().color(QPalette::WindowText);
}

void EdgeLabel::setCornerRadius(double radius)
{
    m_cornerRadius = radius;
    update();
}

void EdgeLabel::sizeToFit()
{
    resize(sizeHint());
}

void EdgeLabel::paintEvent(QPaintEvent *event)
{
    if (m_background.alpha() > 0) {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        path.addRoundedRect(QRectF(rect()), m_cornerRadius, m_cornerRadius);
        p.fillPath(path, m_background);
    }
    QLabel::paintEvent(event);
}

namespace {

// Each word with a capital first letter and the rest small ("BUY" -> "Buy").
QString capitalized(const QString &text)
{
    QString result = text.toLower();
    bool start = true;
    for (QChar &c : result) {
        if (start && c.isLetter())
            c = c.toUpper();
        start = c.isSpace();
    }
    return result;
}

QString defaultDirectionText(bool buy)
{
    return capitalized(localized(buy ? QStringLiteral("BUY") : QStringLiteral("SELL")));
}

} // namespace

void EdgeLabel::updateDirection(EdgeLabel *label, CommonTranscationType type, const std::optional<QString> &text)
{
    if (!label)
        return;
    const bool buy = type.isBuy();
    label->setText(text ? *text : defaultDirectionText(buy));
    label->setTextColor(buy ? Palette::increase() : Palette::decrease());
    label->setBackgroundColor(buy ? Palette::lightGreen() : Palette::lightRed());
}

EdgeLabel *EdgeLabel::directionLabel(CommonTranscationType type, const std::optional<QString> &text, QWidget *parent)
{
    auto *label = new EdgeLabel(parent);
    label->setText(text ? *text : defaultDirectionText(type.isBuy()));
    label->setEdge(QMarginsF(7.5, 0, 7.5, 0));
    label->setFont(Fonts::system(12, QFont::Medium));
    label->setAlignment(Qt::AlignCenter);
    label->setCornerRadius(3);
    label->sizeToFit();
    updateDirection(label, type, text);
    return label;
}
