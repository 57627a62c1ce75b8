/*
 * Builds a switch and a label side by side and places them once, in the constructor; a later
 * change of text or font does not lay them out again.
 */
#include "base/view/switch/SwitchTextView.h"

#include "base/view/switch/SwitchView.h"

#include <QLabel>

SwitchTextView::SwitchTextView(const QString &text, const QColor &textColor, const QFont &font, bool isOn,
                               bool switchFirst, QWidget *parent)
    : BaseView(parent)
{
    m_switch = new SwitchView(this);
    m_switch->setOn(isOn);
    m_label = new QLabel(text, this);
    m_label->setTextFormat(Qt::PlainText);
    QPalette pal = m_label->palette();
    pal.setColor(QPalette::WindowText, textColor);
    m_label->setPalette(pal);
    m_label->setFont(font);
    m_label->resize(m_label->sizeHint());

    const int gap = 8;
    // The taller child sets the height and the other is centred: beside a label 20 high, the
    // switch, 14 high, sits at y 3.
    const int h = std::max(m_label->height(), m_switch->height());
    const int w = m_label->width() + gap + m_switch->width();
    if (switchFirst) {
        m_switch->move(0, (h - m_switch->height()) / 2);
        m_label->move(m_switch->width() + gap, (h - m_label->height()) / 2);
    } else {
        m_label->move(0, (h - m_label->height()) / 2);
        m_switch->move(m_label->width() + gap, (h - m_switch->height()) / 2);
    }
    setGeometry(0, 0, w, h);
}
