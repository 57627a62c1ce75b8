/*
 * Shows one navigation item at a time and lays out its widgets below the status-bar band. setItem
 * hides the previous widgets, takes the new ones as children and listens to the item, whose
 * changes lead back into setItem or relayout. Widgets and item are held by weak pointers, so one
 * deleted elsewhere simply drops out of the next layout.
 */
#include "base/navigation/NavigationBar.h"

#include "base/controller/NavigationItem.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "quandel/QDLDeviceInfo.h"

#include <QLabel>
#include <QPainter>

NavigationBar::NavigationBar(QWidget *parent)
    : QWidget(parent)
    , m_titleLabel(new QLabel(this))
{
    m_titleLabel->setAlignment(Qt::AlignCenter);
    m_titleLabel->setTextFormat(Qt::PlainText);
    m_titleLabel->setFont(Fonts::system(17, QFont::DemiBold));
    m_titleLabel->hide();
}

double NavigationBar::statusBarHeight()
{
    return QDLDeviceInfo::safeAreaTopAdapter(20);
}

double NavigationBar::barHeight()
{
    return QDLDeviceInfo::safeAreaTopAdapter(64);
}

void NavigationBar::setStandardAppearance(const NavigationBarAppearance &a)
{
    m_standard = a;
    // The label paints from its own palette, so the title colour has to be copied there; the
    // background is read from m_standard at paint time.
    QPalette pal = m_titleLabel->palette();
    pal.setColor(QPalette::WindowText, a.titleColor);
    m_titleLabel->setPalette(pal);
    update();
}

void NavigationBar::setItem(NavigationItem *item, QWidget *back)
{
    if (m_item && m_item != item)
        disconnect(m_item, nullptr, this, nullptr);
    for (QWidget *w : {m_shownLeft.data(), m_shownRight.data(), m_shownTitleView.data()}) {
        if (w)
            w->hide();
    }
    m_item = item;
    m_shownLeft = nullptr;
    m_shownRight = nullptr;
    m_shownTitleView = nullptr;
    if (!item) {
        m_titleLabel->hide();
        return;
    }
    // setItem runs again for the same item on itemsChanged, and without this each run would add
    // another pair of connections.
    disconnect(item, nullptr, this, nullptr);
    connect(item, &NavigationItem::titleChanged, this, &NavigationBar::relayout);
    QPointer<QWidget> backGuard(back);
    connect(item, &NavigationItem::itemsChanged, this, [this, item, backGuard] { setItem(item, backGuard); });
    // The item's own left widget wins; the back button is the fallback, and hidesBackButton
    // suppresses just that fallback.
    QWidget *left = item->leftBarButtonItem() ? item->leftBarButtonItem() : (item->hidesBackButton() ? nullptr : back);
    for (QWidget *w : {left, item->rightBarButtonItem(), item->titleView()}) {
        if (!w)
            continue;
        if (w->parentWidget() != this)
            w->setParent(this);
        w->show();
        w->raise();
    }
    m_shownLeft = left;
    m_shownRight = item->rightBarButtonItem();
    m_shownTitleView = item->titleView();
    relayout();
}

// At width 320, a left widget hinting 20x20 grows to 34x44 at x 8 and ends at 42. A right one
// hinting 60x30 sits at x 252, 7 points down the row. A title view then gets 42 to 252.
void NavigationBar::relayout()
{
    const int top = int(statusBarHeight());
    const int rowH = 44;
    int leftEdge = 0;
    int rightEdge = width();
    if (m_shownLeft) {
        QSize s = m_shownLeft->sizeHint().expandedTo(QSize(34, 44)).boundedTo(QSize(width() / 2, 44));
        m_shownLeft->setGeometry(8, top + (rowH - s.height()) / 2, s.width(), s.height());
        leftEdge = 8 + s.width();
    }
    if (m_shownRight) {
        QSize s = m_shownRight->sizeHint().boundedTo(QSize(width() / 2, 44));
        m_shownRight->setGeometry(width() - 8 - s.width(), top + (rowH - s.height()) / 2, s.width(), s.height());
        rightEdge = width() - 8 - s.width();
    }
    if (m_shownTitleView) {
        m_titleLabel->hide();
        m_shownTitleView->setGeometry(leftEdge, top, std::max(0, rightEdge - leftEdge), rowH);
    } else if (m_item) {
        m_titleLabel->setText(m_item->title());
        // The label spans the whole bar to centre the title on the screen rather than between the
        // buttons, and is lowered so that it does not cover them.
        m_titleLabel->setGeometry(0, top, width(), rowH);
        m_titleLabel->show();
        m_titleLabel->lower();
    }
}

void NavigationBar::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), m_standard.backgroundColor);
    if (!m_standard.shadowHidden)
        p.fillRect(QRect(0, height() - 1, width(), 1), Palette::line());
}

void NavigationBar::resizeEvent(QResizeEvent *)
{
    relayout();
}
