#include "class/home/floating/view/FloatingWindowView.h"

#include "base/view/ReconnectingHintView.h"
#include "class/home/floating/view/FloatingWindowDeleteView.h"
#include "class/home/floating/view/FloatingWindowViewHost.h"
#include "extension/Decimal.h"
#include "extension/ui/Palette.h"
#include "network/socket/QuotationSocket.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPropertyAnimation>

#include <algorithm>
#include <cmath>

namespace {

constexpr double dragThreshold = 4;

} // namespace

FloatingWindowView::FloatingWindowView(FloatingWindowManager::Record model, FloatingWindowViewHost &host,
                                       QWidget *parent)
    : QWidget(parent)
    , m_viewModel(std::move(model))
    , m_host(host)
{
    const QRectF frame = m_viewModel->frame();
    setGeometry(frame.toRect());
    m_originFrame = frame;
    m_symbolCode = m_viewModel->symbolCode;
    m_listener = QuotationSocket::shared().addListener(this, m_symbolCode);
    setAttribute(Qt::WA_TranslucentBackground);
    m_contentText = m_viewModel->symbolCode + u'\n' + m_viewModel->price;
    m_discColor = Palette::subText();
    m_hint = new ReconnectingHintView(ReconnectingHintView::Style::Compact, this);
    m_stale = QuotationSocket::shared().isStale(m_symbolCode);
    applyStale();
}

FloatingWindowView::~FloatingWindowView() = default;

void FloatingWindowView::setFrame(const QRectF &frame)
{
    setGeometry(frame.toRect());
    m_viewModel->setFrame(QRectF(geometry()));
}

void FloatingWindowView::setAlpha(double alpha)
{
    m_alpha = alpha;
    // An invisible window must not catch taps meant for the screen under it.
    setAttribute(Qt::WA_TransparentForMouseEvents, alpha <= 0);
    applyStale();
}

QColor FloatingWindowView::discColor() const
{
    return m_stale ? Palette::background() : m_discColor;
}

bool FloatingWindowView::isReconnectingHintShown() const
{
    return m_hint->isReconnecting();
}

void FloatingWindowView::applyStale()
{
    // The hint is a child widget, so it does not fade with the badge: hide it while the badge is invisible.
    // The hint tells of the connection, so it goes with the channel's first tick; the grey disc waits for this
    // symbol's own (a closed market's may be hours away).
    m_hint->setReconnecting(m_stale && QuotationSocket::shared().isStale() && m_alpha > 0);
    m_hint->move(width() - m_hint->width(), 0);
    update();
}

void FloatingWindowView::quotationStaleChanged(const QString &, bool)
{
    m_stale = QuotationSocket::shared().isStale(m_symbolCode);
    applyStale();
}

QFont FloatingWindowView::contentFont() const
{
    // The system font of 10, made smaller until both lines fit across the disc where they are drawn.
    const QRectF disc = QRectF(rect()).adjusted(5, 5, -5, -5);
    const QStringList lines = m_contentText.split(u'\n');
    QFont font = this->font();
    for (int size = 10; size >= 6; --size) {
        font.setPixelSize(size);
        const QFontMetricsF metrics(font);
        const double radius = disc.width() / 2;
        // The lines' outer edges sit this far from the centre; the chord there is the room they have.
        const double reach = metrics.lineSpacing() * lines.size() / 2;
        const double chord = 2 * std::sqrt(std::max(0.0, radius * radius - reach * reach)) - 2;
        double widest = 0;
        for (const QString &line : lines)
            widest = std::max(widest, metrics.horizontalAdvance(line));
        if (widest <= chord)
            break;
    }
    return font;
}

void FloatingWindowView::updateContent()
{
    m_contentText = m_viewModel->symbolCode + u'\n' + m_viewModel->price;
    const Decimal price = Decimal::fromString(m_viewModel->price);
    const Decimal yc = Decimal::fromString(m_viewModel->yc);
    const auto order = price <=> yc;
    if (order == std::partial_ordering::greater)
        m_discColor = Palette::increase();
    else if (order == std::partial_ordering::less)
        m_discColor = Palette::decrease();
    else
        m_discColor = Palette::subText();
    update();
}

void FloatingWindowView::didReceiveLatestQuotation(const LatestQuotationModel &model)
{
    if (model.s != m_symbolCode)
        return;
    m_viewModel->price = model.b;
    updateContent();
}

void FloatingWindowView::openDetail()
{
    m_host.setCurrentFloatingWindowView(this);
    if (m_host.openDetail)
        m_host.openDetail(this);
}

void FloatingWindowView::setAllCornersRound(bool round)
{
    m_allRound = round;
    update();
}

void FloatingWindowView::panBegan()
{
    m_host.setDeleteZoneShown(true);
    setAllCornersRound(true);
    raise();
}

void FloatingWindowView::panChanged(QPointF movement)
{
    QWidget *superview = parentWidget();
    if (!superview)
        return;
    const QRectF frame(geometry());
    const double x = std::clamp(frame.x() + movement.x(), 0.0, std::max(0.0, superview->width() - frame.width()));
    const double y = std::clamp(frame.y() + movement.y(), 0.0, std::max(0.0, superview->height() - frame.height()));
    setFrame(QRectF(x, y, frame.width(), frame.height()));
    if (FloatingWindowDeleteView *zone = m_host.floatingWindowDeleteView())
        zone->setHighlighted(geometry().intersects(zone->geometry()));
}

void FloatingWindowView::panEnded()
{
    if (!isEnabled())
        return;
    FloatingWindowDeleteView *zone = m_host.floatingWindowDeleteView();
    const bool onZone = zone && geometry().intersects(zone->geometry());
    if (zone)
        zone->setHighlighted(onZone);
    if (onZone) {
        m_host.setDeleteZoneShown(false);
        // Removing takes this view off the screen and saves.
        m_host.manager().removeFloatingWindow(m_symbolCode);
        return;
    }
    const QRectF target = m_host.snapFrame(this);
    m_viewModel->setFrame(target);
    m_originFrame = target;
    m_host.manager().saveFloatingWindows();
    auto *animation = new QPropertyAnimation(this, "geometry", this);
    animation->setDuration(FloatingWindowViewHost::settleMs);
    animation->setEndValue(target.toRect());
    connect(animation, &QPropertyAnimation::finished, this, [this] { setAllCornersRound(false); });
    animation->start(QAbstractAnimation::DeleteWhenStopped);
    m_host.setDeleteZoneShown(false);
}

void FloatingWindowView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    m_pressed = true;
    m_dragging = false;
    m_pressPoint = m_lastPoint = event->globalPosition();
}

void FloatingWindowView::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_pressed)
        return;
    const QPointF point = event->globalPosition();
    if (!m_dragging) {
        if ((point - m_pressPoint).manhattanLength() < dragThreshold)
            return;
        m_dragging = true;
        panBegan();
    }
    panChanged(point - m_lastPoint);
    m_lastPoint = point;
}

void FloatingWindowView::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_pressed || event->button() != Qt::LeftButton)
        return QWidget::mouseReleaseEvent(event);
    m_pressed = false;
    if (m_dragging) {
        m_dragging = false;
        panEnded();
    } else if (rect().contains(event->position().toPoint())) {
        openDetail();
    }
}

void FloatingWindowView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_hint->move(width() - m_hint->width(), 0);
    update();
}

void FloatingWindowView::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setOpacity(m_alpha);
    // Half a pixel in, so the hairline lies whole inside the view.
    const QRectF bounds = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const double radius = bounds.width() / 2;

    // The badge: the corners facing into the screen are round, so a docked window is a half-capsule.
    QPainterPath badge;
    if (m_allRound) {
        badge.addRoundedRect(bounds, radius, radius);
    } else {
        const bool leftEdge = m_viewModel->frame().x() == 0;
        badge.addRoundedRect(bounds, radius, radius);
        const QRectF square = leftEdge ? QRectF(bounds.left(), bounds.top(), radius, bounds.height())
                                       : QRectF(bounds.center().x(), bounds.top(), radius, bounds.height());
        QPainterPath squared;
        squared.addRect(square);
        badge = badge.united(squared);
    }
    // A hairline in the border colour keeps the light badge visible on white screens.
    p.setPen(QPen(Palette::border(), 1));
    p.setBrush(Palette::lightBackground());
    p.drawPath(badge.simplified());
    p.setPen(Qt::NoPen);

    const QRectF disc = QRectF(rect()).adjusted(5, 5, -5, -5);
    // A stale price gets no direction colour (it may have moved since): grey text on a plain disc with a grey ring.
    if (m_stale)
        p.setPen(QPen(Palette::staleText(), 1));
    p.setBrush(discColor());
    p.drawEllipse(m_stale ? disc.adjusted(0.5, 0.5, -0.5, -0.5) : disc);
    p.setFont(contentFont());
    p.setPen(m_stale ? Palette::subText() : Palette::whiteText());
    p.drawText(disc, Qt::AlignCenter, m_contentText);
}
