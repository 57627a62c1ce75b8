#include "TabBarWidget.h"

#include "pages/config/AppTheme.h"

#include <QMouseEvent>
#include <QPainter>

namespace lumen {

namespace {
constexpr int lineLength = 18;
constexpr int lineWidth = 3;
constexpr double lineRadius = 2;
} // namespace

TabBarWidget::TabBarWidget(const QStringList &tabs, QWidget *parent)
    : QWidget(parent)
    , m_tabs(tabs)
{
    setObjectName(QStringLiteral("tabBarWidget"));
    setFixedHeight(44);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void TabBarWidget::setCurrentIndex(int index)
{
    if (index < 0 || index >= m_tabs.size() || index == m_current)
        return;
    m_current = index;
    update();
    Q_EMIT currentChanged(index);
}

void TabBarWidget::setTabs(const QStringList &tabs)
{
    m_tabs = tabs;
    update();
}

QRect TabBarWidget::tabRect(int index) const
{
    if (m_tabs.isEmpty())
        return {};
    const int w = width() / int(m_tabs.size());
    return QRect(index * w, 0, w, height());
}

QRect TabBarWidget::indicatorRect() const
{
    const QRect tab = tabRect(m_current);
    return QRect(tab.center().x() - lineLength / 2 + 1, height() - lineWidth - 2, lineLength, lineWidth);
}

QSize TabBarWidget::sizeHint() const
{
    return QSize(375, 44);
}

void TabBarWidget::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), AppTheme::color(AppTheme::white));
    QFont f = font();
    f.setPixelSize(15);
    for (int i = 0; i < m_tabs.size(); ++i) {
        f.setWeight(i == m_current ? QFont::DemiBold : QFont::Normal);
        p.setFont(f);
        p.setPen(AppTheme::color(i == m_current ? AppTheme::tabSelected : AppTheme::tabUnselected));
        p.drawText(tabRect(i).adjusted(0, 0, 0, -6), Qt::AlignCenter, m_tabs.at(i));
    }
    if (m_tabs.isEmpty())
        return;
    p.setPen(Qt::NoPen);
    p.setBrush(AppTheme::color(AppTheme::indicator));
    p.drawRoundedRect(indicatorRect(), lineRadius, lineRadius);
}

void TabBarWidget::mouseReleaseEvent(QMouseEvent *event)
{
    for (int i = 0; i < m_tabs.size(); ++i) {
        if (tabRect(i).contains(event->position().toPoint())) {
            setCurrentIndex(i);
            return;
        }
    }
}

} // namespace lumen
