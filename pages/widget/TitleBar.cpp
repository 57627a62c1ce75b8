#include "TitleBar.h"

#include "pages/config/AppTheme.h"
#include "pages/widget/DesignScale.h"

#include <QAbstractButton>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTextDocument>
#include <QVBoxLayout>

namespace lumen {

namespace {
// The back chevron, 14 x 14 in the foreground colour, with its touch margins.
class BackButton : public QAbstractButton
{
public:
    BackButton(QRgb color, QWidget *parent)
        : QAbstractButton(parent)
        , m_color(color)
    {
        setObjectName(QStringLiteral("titleBarBack"));
        setFixedSize(34, 42);
        setCursor(Qt::PointingHandCursor);
        setAccessibleName(QStringLiteral("Back"));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // Drawn in design points, at the page's scale.
        const double factor = DesignScale::factorOf(this);
        p.scale(factor, factor);
        QPen pen(AppTheme::color(m_color), 2);
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
        p.setPen(pen);
        const QRectF box(10, 14, 14, 14);
        QPainterPath path;
        path.moveTo(box.center().x() + 3, box.top() + 1);
        path.lineTo(box.center().x() - 4, box.center().y());
        path.lineTo(box.center().x() + 3, box.bottom() - 1);
        p.drawPath(path);
    }

private:
    QRgb m_color;
};
} // namespace

TitleBar::TitleBar(const QString &title, QRgb backgroundColor, QRgb foregroundColor, QWidget *rightView,
                   QWidget *parent)
    : QWidget(parent)
    , m_background(backgroundColor)
    , m_title(new QLabel(title, this))
    , m_back(new BackButton(foregroundColor, this))
{
    setObjectName(QStringLiteral("titleBar"));
    m_title->setTextFormat(Qt::PlainText);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_back);
    layout->addSpacing(6);
    m_title->setObjectName(QStringLiteral("titleBarTitle"));
    QFont font = m_title->font();
    font.setPixelSize(18);
    font.setWeight(QFont::Bold);
    m_title->setFont(font);
    m_title->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::css(foregroundColor)));
    m_title->setMinimumWidth(0);
    m_title->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    layout->addWidget(m_title, 1);
    layout->addSpacing(16);
    if (rightView) {
        // The element keeps its own size inside a touch area 14 wider on every side; a tap anywhere on it counts.
        m_right = new QWidget(this);
        m_right->setObjectName(QStringLiteral("titleBarRight"));
        auto *area = new QVBoxLayout(m_right);
        area->setContentsMargins(14, 14, 14, 14);
        area->addWidget(rightView, 0, Qt::AlignCenter);
        m_right->installEventFilter(this);
        layout->addWidget(m_right, 0, Qt::AlignVCenter);
    }
    // As tall as the back button's touch area, or the right element's when that is taller.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setTitle(title);
    connect(m_back, &QAbstractButton::clicked, this, &TitleBar::backTapped);
}

void TitleBar::setTitle(const QString &title)
{
    // One line with an ellipsis at the end when it does not fit.
    m_fullTitle = title;
    // A tooltip reads markup by itself: it gets the title as escaped rich text.
    m_title->setToolTip(title.isEmpty() ? QString() : Qt::convertFromPlainText(title, Qt::WhiteSpaceNoWrap));
    m_title->setText(title);
}

QString TitleBar::title() const
{
    return m_fullTitle;
}

void TitleBar::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), AppTheme::color(m_background));
    const QString elided = m_title->fontMetrics().elidedText(m_fullTitle, Qt::ElideRight, m_title->width());
    if (elided != m_title->text())
        m_title->setText(elided);
}

void TitleBar::setTopInset(int inset)
{
    layout()->setContentsMargins(0, inset, 0, 0);
}

bool TitleBar::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_right && event->type() == QEvent::MouseButtonRelease &&
        m_right->rect().contains(static_cast<QMouseEvent *>(event)->position().toPoint()))
        Q_EMIT rightTapped();
    return QWidget::eventFilter(watched, event);
}

} // namespace lumen
