/*
 * Reuses the plain text row, then puts a band behind it and moves both labels in to 30 points from
 * the sides.
 */
#include "base/cell/setting/BaseTextContainerCell.h"

#include "base/cell/setting/ContainerBand.h"
#include "base/layout/AnchorLayout.h"

#include <QLabel>

BaseTextContainerCell::BaseTextContainerCell(const QString &reuseIdentifier, QWidget *parent)
    : BaseTextCell(reuseIdentifier, parent)
{}

void BaseTextContainerCell::setupUI()
{
    // Runs first, since the labels anchored below are made there.
    BaseTextCell::setupUI();
    QWidget *content = contentView();
    m_container = ContainerBand::install(content);
    AnchorLayout::remake(titleLabel()).left(leftOf(content), 30).centerY(centerYOf(content));
    anchorContent(rightOf(content), -30);
}
