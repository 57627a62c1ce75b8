/*
 * Draws a title and switch row placed by plain arithmetic. setModel builds the views if needed,
 * fills them, installs the model's action and lays the row out again; resizes also lead through
 * layoutRow to placeRow, which does the placing.
 */
#include "base/cell/setting/BaseTextSwitchCell.h"

#include "base/view/switch/SwitchView.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"

#include <QLabel>
#include <QPainter>

BaseTextSwitchCell::BaseTextSwitchCell(QWidget *parent)
    : BaseTableViewCell(QStringLiteral("BaseTextSwitchCell"), parent)
    , rowBackground(Palette::background())
{
    resize(375, 44);
}

void BaseTextSwitchCell::setupUI()
{
    m_titleLabel = new QLabel(contentView());
    QPalette pal = m_titleLabel->palette();
    pal.setColor(QPalette::WindowText, Palette::text());
    m_titleLabel->setPalette(pal);
    m_titleLabel->setFont(Fonts::system(14));
    m_switchView = new SwitchView(contentView());
    m_switchView->valueChangedBlock = m_block;
    layoutRow();
}

void BaseTextSwitchCell::setModel(const std::optional<BaseCellSwitchModel> &model)
{
    if (!model)
        return;
    setupIfNeeded();
    m_model = model;
    m_titleLabel->setText(model->u_title);
    m_switchView->setOn(model->on);
    m_block = model->changedBlock;
    m_switchView->valueChangedBlock = m_block;
    layoutRow();
}

void BaseTextSwitchCell::resizeEvent(QResizeEvent *event)
{
    BaseTableViewCell::resizeEvent(event);
    layoutRow();
}

void BaseTextSwitchCell::paintEvent(QPaintEvent *event)
{
    // Fills the row first, with a painter that is gone before the base class paints.
    QPainter(this).fillRect(rect(), rowBackground);
    BaseTableViewCell::paintEvent(event);
}

void BaseTextSwitchCell::layoutRow()
{
    placeRow(15, width() - 15);
}

void BaseTextSwitchCell::placeRow(int left, int right)
{
    // The switch is made after the title, so once it exists both do.
    if (!m_switchView)
        return;
    m_switchView->move(right - m_switchView->width(), (height() - m_switchView->height()) / 2);
    const QSize title = m_titleLabel->sizeHint();
    // With a 50-wide switch in a 375-wide row the switch starts at 310 and the title may run from
    // 15 to 295.
    const int titleWidth = std::min(title.width(), std::max(0, m_switchView->x() - 15 - left));
    m_titleLabel->setGeometry(left, (height() - title.height()) / 2, titleWidth, title.height());
}
