/*
 * Lays out a card with a title over a body and turns a left press and release inside it into
 * clicked. The vertical sums exist twice: heightFor adds padding, text heights and gap to size the
 * card, and resizeEvent walks the same sums to place the labels, so both must change together. The
 * texts have to be set before placeIn, because the height is measured from them.
 */
#include "NotificationBannerView.h"

#include "extension/ui/Fonts.h"
#include "extension/ui/Metrics.h"
#include "extension/ui/Palette.h"

#include <QLabel>
#include <QMouseEvent>

namespace {
QLabel *makeLabel(QWidget *parent, const QFont &font)
{
    auto *label = new QLabel(parent);
    label->setFont(font);
    label->setWordWrap(true);
    // Markup in a notice is shown literally rather than rendered.
    label->setTextFormat(Qt::PlainText);
    // Presses over the text fall through to the banner, whose own handlers detect the click.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Palette::text());
    label->setPalette(palette);
    return label;
}
} // namespace

NotificationBannerView::NotificationBannerView(QWidget *parent)
    : KitView(parent)
    , m_title(makeLabel(this, Fonts::system(15, QFont::DemiBold)))
    , m_body(makeLabel(this, Fonts::system(14)))
{
    setObjectName(QStringLiteral("notificationBanner"));
    setBackgroundColor(Palette::background());
    setCornerRadius(12);
    setBorder(0.5, Palette::border());
    setShadow(Palette::text(), 12, QPointF(0, 4), 0.18);
    setCursor(Qt::PointingHandCursor);
}

void NotificationBannerView::setNotice(const QString &title, const QString &body)
{
    m_title->setText(title);
    m_title->setVisible(!title.isEmpty());
    m_body->setText(body);
    m_body->setVisible(!body.isEmpty());
    // A banner that already has a width keeps it and takes the height of the new texts; before
    // that, placeIn does the sizing.
    if (width() > 0)
        resize(width(), heightFor(width()));
}

QString NotificationBannerView::title() const
{
    return m_title->text();
}

QString NotificationBannerView::body() const
{
    return m_body->text();
}

// With width 300 the texts wrap at 272; a title 20 high and a body 40 high give 14 + 20 + 4 + 40 +
// 14 = 92. Without the title the gap goes too, leaving 68.
int NotificationBannerView::heightFor(int width) const
{
    const int textWidth = width - 2 * Padding;
    int height = Padding;
    if (!m_title->text().isEmpty())
        height += m_title->heightForWidth(textWidth);
    if (!m_title->text().isEmpty() && !m_body->text().isEmpty())
        height += 4;
    if (!m_body->text().isEmpty())
        height += m_body->heightForWidth(textWidth);
    return height + Padding;
}

void NotificationBannerView::placeIn(QWidget *host)
{
    // A navigation bar height of 64 leaves a status bar of 20, so the banner's top is at 26.
    const int statusBar = int(Metrics::navigationBarHeight()) - 44;
    const int width = host->width() - 2 * SideMargin;
    setGeometry(SideMargin, statusBar + 6, width, heightFor(width));
}

void NotificationBannerView::resizeEvent(QResizeEvent *event)
{
    KitView::resizeEvent(event);
    const int textWidth = width() - 2 * Padding;
    int y = Padding;
    if (!m_title->text().isEmpty()) {
        const int h = m_title->heightForWidth(textWidth);
        m_title->setGeometry(Padding, y, textWidth, h);
        y += h + 4;
    }
    if (!m_body->text().isEmpty())
        m_body->setGeometry(Padding, y, textWidth, m_body->heightForWidth(textWidth));
}

void NotificationBannerView::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void NotificationBannerView::mouseReleaseEvent(QMouseEvent *event)
{
    // Dragging out of the banner before letting go cancels the click. The signal is emitted last,
    // after the pressed state is cleared, so no member is touched once the slots have run.
    const bool click = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    if (click)
        Q_EMIT clicked();
}
