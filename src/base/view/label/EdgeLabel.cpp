#include "base/view/label/EdgeLabel.h"

#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "platform/Localization.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

EdgeLabel::EdgeLabel(QWidget *parent)
    : QLabel(parent)
{
    // Tags show what servers send (category names, channel tags, descriptions): as typed, never as markup that
    // could restyle the tag or draw local files. A chip of the app's own making may opt in to rich text.
    setTextFormat(Qt::PlainText);
}

void EdgeLabel::setEdge(const QMarginsF &edge)
{
    m_edge = edge;
    // Half-point insets (7.5) stay exact: plain text is drawn by us inside them, rich text through the label's
    // whole-point margins.
    setContentsMargins(usesOwnDrawing() ? QMargins() : edge.toMargins());
    updateGeometry();
    update();
}

void EdgeLabel::setBackgroundColor(const QColor &color)
{
    if (m_background == color)
        return;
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

void EdgeLabel::setCornerRadius(double radius, int corners)
{
    m_cornerRadius = radius;
    m_corners = corners;
    update();
}

void EdgeLabel::sizeToFit()
{
    resize(sizeHint());
}

bool EdgeLabel::usesOwnDrawing() const
{
    return pixmap().isNull() && textFormat() != Qt::RichText &&
           (textFormat() == Qt::PlainText || !Qt::mightBeRichText(text()));
}

QSize EdgeLabel::sizeHint() const
{
    if (!usesOwnDrawing())
        return QLabel::sizeHint();
    const QSize text = QLabel::sizeHint(); // no margins: the text alone
    return QSize(int(std::ceil(text.width() + m_edge.left() + m_edge.right())),
                 int(std::ceil(text.height() + m_edge.top() + m_edge.bottom())));
}

void EdgeLabel::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    if (m_background.alpha() > 0) {
        p.setRenderHint(QPainter::Antialiasing);
        p.fillPath(KitView::roundedPath(QRectF(rect()), m_cornerRadius, m_corners), m_background);
    }
    if (!usesOwnDrawing()) {
        p.end();
        QLabel::paintEvent(event);
        return;
    }
    p.setFont(font());
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    const int flags = int(alignment()) | (wordWrap() ? int(Qt::TextWordWrap) : 0);
    p.drawText(QRectF(rect()).marginsRemoved(m_edge), flags, text());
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
