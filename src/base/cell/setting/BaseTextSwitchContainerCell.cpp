#include "base/cell/setting/BaseTextSwitchContainerCell.h"

#include "base/layout/AnchorLayout.h"
#include "base/view/KitSwitch.h"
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

BaseTextSwitchContainerCell::BaseTextSwitchContainerCell(const QString &reuseIdentifier, QWidget *parent)
    : BaseTextSwitchCell(reuseIdentifier, parent)
{}

void BaseTextSwitchContainerCell::setupUI()
{
    BaseTextSwitchCell::setupUI();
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
    AnchorLayout::remake(switchView()).right(rightOf(content), -30).centerY(centerYOf(content)).size(44, 26);
}
