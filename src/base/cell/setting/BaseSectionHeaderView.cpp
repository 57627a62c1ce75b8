/*
 * Paints a section header of fixed height with its title centred vertically; the title is measured
 * once, at construction.
 */
#include "base/cell/setting/BaseSectionHeaderView.h"

#include "base/view/ViewExtensions.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Metrics.h"
#include "extension/ui/Palette.h"

#include <QLabel>
#include <QPainter>

BaseSectionHeaderView::BaseSectionHeaderView(const QString &title, double height, QWidget *parent)
    : QWidget(parent)
{
    setGeometry(0, 0, int(Metrics::kScreenWidth()), int(height));
    m_titleLabel = makeLabel(title, Fonts::system(12), Palette::text(), this);
    m_titleLabel->setWordWrap(false);
    m_titleLabel->resize(m_titleLabel->sizeHint());
    // this-> reaches the widget's height, which the parameter hides. A label 16 high in a 40-high
    // header sits at y 12.
    m_titleLabel->move(15, (this->height() - m_titleLabel->height()) / 2);
}

void BaseSectionHeaderView::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), Palette::lightBackground());
}
