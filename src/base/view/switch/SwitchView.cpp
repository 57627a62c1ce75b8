/*
 * Turns a click on an image button into a toggle: tapped flips the state and then reports it
 * through valueChangedBlock. The state itself is held by the button, which isOn and setOn read and
 * write.
 */
#include "base/view/switch/SwitchView.h"

#include "base/view/KitIcons.h"
#include "base/view/switch/DisableHighlightedButton.h"
#include "quandel/QDLDeviceInfo.h"

#include <QPointer>

SwitchView::SwitchView(QWidget *parent)
    : BaseView(parent)
{
    setGeometry(0, 0, 23, 14);
    m_button = new DisableHighlightedButton(this);
    m_button->setGeometry(rect());
    m_button->setImages(KitIcons::pixmap(QStringLiteral("icon_switch_off"), size()),
                        KitIcons::pixmap(QStringLiteral("icon_switch_on"), size()));
    QPointer<SwitchView> guard(this);
    connect(m_button, &QAbstractButton::clicked, this, [guard] {
        if (guard)
            guard->tapped();
    });
}

bool SwitchView::isOn() const
{
    return m_button->isSelected();
}

void SwitchView::setOn(bool on)
{
    m_button->setSelected(on);
}

void SwitchView::setOnImage(const QString &name)
{
    m_button->setImages(KitIcons::pixmap(QStringLiteral("icon_switch_off"), size()), KitIcons::pixmap(name, size()));
}

void SwitchView::tapped()
{
    QDLDeviceInfo::triggerUIImpactFeedbackGenerator();
    // The state flips before the callback runs, so a callback that calls setOn to refuse the
    // change has the last word.
    setOn(!isOn());
    if (valueChangedBlock)
        valueChangedBlock(isOn());
}
