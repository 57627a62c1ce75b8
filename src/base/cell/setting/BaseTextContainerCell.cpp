#include "base/cell/setting/BaseTextContainerCell.h"

#include "base/layout/AnchorLayout.h"
#include "extension/ui/Palette.h"

#include <QLabel>

namespace {

void fill(QWidget *view, const QColor &color)
{
    view->setAutoFillBackground(true);
    QPalette pal = view->palette();
    pal.setColor(QPalette::Window, color);
    view->setPalette(pal);
}

} // namespace

BaseTextContainerCell::BaseTextContainerCell(const QString &reuseIdentifier, QWidget *parent)
    : BaseTextCell(reuseIdentifier, parent)
{}

void BaseTextContainerCell::setupUI()
{
    BaseTextCell::setupUI();
    QWidget *content = contentView();
    fill(content, Palette::lightBackground());
    m_container = new QWidget(content);
    fill(m_container, Palette::background());
    m_container->lower();
    AnchorLayout::make(m_container)
        .left(leftOf(content), 15)
        .right(rightOf(content), -15)
        .top(topOf(content))
        .bottom(bottomOf(content));
    AnchorLayout::remake(titleLabel()).left(leftOf(content), 30).centerY(centerYOf(content));
    AnchorLayout::remake(contentLabel())
        .right(rightOf(content), -30)
        .centerY(centerYOf(content))
        .leftAtLeast(rightOf(titleLabel()), 15);
}
