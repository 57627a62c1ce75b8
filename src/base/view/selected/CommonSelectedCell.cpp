/*
 * Shows one chip as a centred label whose style sheet is rebuilt from the model on each setModel
 * call. The label is made by setupUI, which setModel triggers through setupIfNeeded, so nothing
 * else may count on it before then.
 */
#include "base/view/selected/CommonSelectedCell.h"

#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"

#include <QLabel>
#include <QMouseEvent>

CommonSelectedCell::CommonSelectedCell(QWidget *parent)
    : BaseCollectionViewCell(parent)
{
    resize(65, 27);
}

void CommonSelectedCell::setupUI()
{
    m_label = new QLabel(this);
    m_label->setTextFormat(Qt::PlainText);
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setFont(Fonts::system(14, QFont::Medium));
    m_label->setGeometry(rect());
}

void CommonSelectedCell::setModel(const CommonSelectedModel &model)
{
    setupIfNeeded();
    m_model = model;
    m_label->setText(model.title);
    const QColor background = model.selected ? Palette::theme() : Palette::lightBackground();
    const QColor text = model.selected ? Palette::whiteText() : Palette::subText();
    m_label->setStyleSheet(QStringLiteral("QLabel { background: %1; color: %2; border-radius: 13px; }")
                               .arg(background.name(), text.name()));
}

void CommonSelectedCell::mouseReleaseEvent(QMouseEvent *event)
{
    // A release after dragging off the chip still arrives here, but is no tap.
    if (rect().contains(event->position().toPoint()))
        Q_EMIT tapped();
}

void CommonSelectedCell::resizeEvent(QResizeEvent *event)
{
    BaseCollectionViewCell::resizeEvent(event);
    // A resize can come before the label exists; setupUI then takes rect() itself.
    if (m_label)
        m_label->setGeometry(rect());
}
