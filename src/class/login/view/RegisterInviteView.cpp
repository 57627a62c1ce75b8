/*
 * Builds an image-and-title toggle with a text field pinned below it, and reports each flip of the
 * toggle through a block. The view doesn't show or hide the field itself; whoever sets the block
 * does that from the value it receives.
 */
#include "RegisterInviteView.h"

#include "base/KitScreen.h"
#include "base/layout/AnchorLayout.h"
#include "base/view/KitButton.h"
#include "base/view/KitImage.h"
#include "base/view/textfield/CocoaTextField.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "platform/Localization.h"

RegisterInviteView::RegisterInviteView(QWidget *parent)
    : QWidget(parent)
    , m_inviteB(new KitButton(this))
    , m_inviteT(CocoaTextField::makeStandardField(this))
{
    setObjectName(QStringLiteral("inviteView"));
    resize(int(KitScreen::width()), 74);
    m_inviteB->setObjectName(QStringLiteral("inviteB"));
    m_inviteB->setTitle(localized(QStringLiteral("Enter_Invitation_Code")));
    m_inviteB->setTitleColor(Palette::subText());
    m_inviteB->setSelectedTitleColor(Palette::subText());
    m_inviteB->setTitleFont(Fonts::system(12));
    m_inviteB->setImage(KitImage::named(QStringLiteral("icon_normal")));
    m_inviteB->setSelectedImage(KitImage::named(QStringLiteral("icon_selected")));
    m_inviteB->adjustAt(KitButton::Position::right, 6);
    m_inviteB->setCursor(Qt::PointingHandCursor);
    m_inviteB->addTapAction([this](KitButton *) { toggleAction(); });
    m_inviteT->setObjectName(QStringLiteral("inviteT"));
    m_inviteT->setPlaceholder(localized(QStringLiteral("Invitation_Code")));
    m_inviteT->setFont(Fonts::din(14));

    // Measured after the title, font and images are set, as the hint depends on them. The width
    // then adds the 6 points also given to adjustAt, so a hint 100 wide gives a button 106 wide.
    const QSize fitted = m_inviteB->sizeHint();
    AnchorLayout::make(m_inviteB).left(leftOf(this), 15).top(topOf(this)).size(fitted.width() + 6, fitted.height());
    // The field ends at 21 + 53 = 74, the height the view was resized to.
    AnchorLayout::make(m_inviteT).left(leftOf(this), 15).right(rightOf(this), -15).top(topOf(this), 21).height(53);
}

void RegisterInviteView::toggleAction()
{
    // The state flips before the block runs, so the block receives the new value.
    m_inviteB->setSelected(!m_inviteB->isSelected());
    if (selectedChangedBlock)
        selectedChangedBlock(m_inviteB->isSelected());
}
