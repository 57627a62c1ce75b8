#include "base/view/ReconnectingHintView.h"

#include "base/view/ActivityIndicatorView.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "platform/Localization.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>

namespace {
constexpr int kSpinner = 12;
constexpr int kGap = 5;
constexpr int kPadding = 8;
constexpr int kCompact = 16;
} // namespace

ReconnectingHintView::ReconnectingHintView(Style style, QWidget *parent)
    : QWidget(parent)
    , m_style(style)
{
    // Taps go to what lies under the hint: it only tells, it does nothing.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAccessibleName(localized(QStringLiteral("Quote_Reconnecting")));
    m_spinner = new ActivityIndicatorView(this);
    m_spinner->setColor(Palette::subText());
    m_spinner->setHidesWhenStopped(false);
    if (style != Style::Compact) {
        m_label = new QLabel(accessibleName(), this);
        m_label->setFont(Fonts::system(12));
        QPalette p = m_label->palette();
        p.setColor(QPalette::WindowText, Palette::subText());
        m_label->setPalette(p);
    }
    resize(sizeHint());
    hide();
}

QString ReconnectingHintView::text() const
{
    return accessibleName();
}

void ReconnectingHintView::setReconnecting(bool on)
{
    const bool was = m_on;
    m_on = on;
    if (on) {
        m_spinner->startAnimating();
        if (!was)
            updateGeometry(); // the text counts from now on
        show();
        raise();
        place();
    } else {
        m_spinner->stopAnimating();
        hide();
    }
}

QSize ReconnectingHintView::sizeHint() const
{
    if (m_style == Style::Compact)
        return QSize(kCompact, kCompact);
    // The text is measured only once the hint shows: measuring loads its font, and most screens (the first one at
    // launch among them) make their hint while prices are live, so it stays hidden.
    const int text = m_on ? m_label->sizeHint().width() : 0;
    return QSize(kPadding + kSpinner + kGap + text + kPadding, 22);
}

void ReconnectingHintView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    place();
}

void ReconnectingHintView::place()
{
    if (m_style == Style::Compact) {
        const int side = std::min(width(), height()) - 4;
        m_spinner->setGeometry((width() - side) / 2, (height() - side) / 2, side, side);
        return;
    }
    if (!m_on)
        return; // placed when it shows
    const int text = m_label->sizeHint().width();
    // The band centres its content across the list; the pill starts at its own left edge.
    const int left = m_style == Style::Band ? std::max(0, (width() - (kSpinner + kGap + text)) / 2) : kPadding;
    m_spinner->setGeometry(left, (height() - kSpinner) / 2, kSpinner, kSpinner);
    m_label->setGeometry(left + kSpinner + kGap, 0, std::max(0, width() - left - kSpinner - kGap), height());
}

void ReconnectingHintView::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    switch (m_style) {
    case Style::Band:
        p.fillRect(rect(), Palette::lightBackground());
        p.setPen(QPen(Palette::line(), 1));
        p.drawLine(QPointF(0, height() - 0.5), QPointF(width(), height() - 0.5));
        break;
    case Style::Pill:
    case Style::Compact: {
        const double radius = bounds.height() / 2;
        p.setPen(QPen(Palette::border(), 1));
        p.setBrush(Palette::background());
        p.drawRoundedRect(bounds, radius, radius);
        break;
    }
    }
}
