/*
 * Builds a popup from a card with a code image and a close button below it, then sizes it to fixed
 * points. The constructor creates and anchors the views once; setInviteAddress() may be called
 * repeatedly afterwards and only swaps the image. The image itself comes from a hook in
 * InviteScreens, which may be unset.
 */
#include "InviteCodePopup.h"

#include "base/KitScreen.h"
#include "base/layout/AnchorLayout.h"
#include "base/view/KitButton.h"
#include "base/view/KitImage.h"
#include "base/view/KitView.h"
#include "base/view/ViewExtensions.h"
#include "class/invite/controller/InviteScreens.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "platform/Localization.h"

#include <QLabel>
#include <QPointer>

InviteCodePopup::InviteCodePopup(QWidget *parent)
    : BasePopupView(parent)
{
    setObjectName(QStringLiteral("inviteCodePopup"));
    auto *container = new KitView(this);
    container->setBackgroundColor(Palette::background());
    container->setCornerRadius(8);
    container->setClipsChildren(true);
    QLabel *title = makeLabel(localized(QStringLiteral("Invite_Friends_Scan_Code")), Fonts::system(17, QFont::Medium),
                              Palette::text(), container);
    title->setAlignment(Qt::AlignCenter);
    auto *outline = new QLabel(container);
    outline->setPixmap(tinted(KitImage::named(QStringLiteral("icon_invite_code_outline")), Palette::theme()));
    outline->setScaledContents(true);
    m_codeImageView = new QLabel(container);
    m_codeImageView->setObjectName(QStringLiteral("code"));
    m_codeImageView->setScaledContents(true);
    m_closeButton = new KitButton(this);
    m_closeButton->setObjectName(QStringLiteral("close"));
    m_closeButton->setImage(KitImage::named(QStringLiteral("icon_close_circle_white")));
    // The tap action holds a QPointer, which turns null when the popup is destroyed, so a late tap
    // finds nothing to act on.
    QPointer<InviteCodePopup> self(this);
    m_closeButton->addTapAction([self](KitButton *) {
        if (!self)
            return;
        // The block is emptied before hide(), so one set earlier is no longer in place when the
        // popup closes this way.
        self->setDismissBlock({});
        self->hide();
    });
    AnchorLayout::make(container).left(leftOf(this)).top(topOf(this)).size(245, 256);
    AnchorLayout::make(title).left(leftOf(container)).right(rightOf(container)).top(topOf(container), 18).height(21);
    AnchorLayout::make(outline).size(180, 180).centerX(centerXOf(container)).top(bottomOf(title), 14);
    // Centred in the 180-point outline, the 164-point code leaves 8 points on each side.
    AnchorLayout::make(m_codeImageView).size(164, 164).centerX(centerXOf(outline)).centerY(centerYOf(outline));
    AnchorLayout::make(m_closeButton).size(25, 25).centerX(centerXOf(container)).top(bottomOf(container), 20);
    // Called here and not left to the base constructor, where the widthRatio() override below
    // would not be reached yet.
    applyWidthRatio();
}

double InviteCodePopup::widthRatio() const
{
    // Expresses the fixed 245 points as a share of the screen: a width of 490 gives 0.5.
    return 245.0 / KitScreen::width();
}

double InviteCodePopup::popupHeight(double) const
{
    // Card, gap and close button, 301 in all; it has to follow the anchors in the constructor.
    return 256 + 20 + 25;
}

void InviteCodePopup::setInviteAddress(const QString &address)
{
    m_inviteAddress = address;
    // Dropping the old image first means an empty address, an unset hook or a refused address
    // clears the label instead of leaving the previous code on show.
    m_code = QImage();
    const auto &make = InviteScreens::hooks().qrCodeImage;
    if (!address.isEmpty() && make) {
        if (const std::optional<QImage> code = make(address))
            m_code = *code;
    }
    m_codeImageView->setPixmap(QPixmap::fromImage(m_code));
}
