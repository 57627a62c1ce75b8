/*
 * Builds the popup's card, picture, message and button once in the constructor and ties them
 * together with layout anchors. The card is pinned to all four edges of the popup, and the message
 * and button form a vertical chain inside it, so a longer message makes a taller card. The
 * button's handler closes the popup.
 */
#include "TaskBoxPopup.h"

#include "base/KitScreen.h"
#include "base/layout/AnchorLayout.h"
#include "base/view/KitButton.h"
#include "base/view/KitImage.h"
#include "base/view/KitView.h"
#include "base/view/ViewExtensions.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "platform/Localization.h"

#include <QLabel>
#include <QPointer>

TaskBoxPopup::TaskBoxPopup(const std::optional<AttributedString> &contentAttr)
    : m_contentAttr(contentAttr)
{
    setObjectName(QStringLiteral("TaskBoxPopup"));
    applyWidthRatio();
    m_container = new KitView(this);
    m_container->setBackgroundColor(Palette::background());
    m_container->setCornerRadius(15);
    m_boxImageView = new QLabel(this);
    m_boxImageView->setScaledContents(true);
    m_boxImageView->setPixmap(KitImage::named(QStringLiteral("icon_task_box_popup")));
    m_contentLabel = new QLabel(m_container);
    m_contentLabel->setWordWrap(true);
    m_contentLabel->setAlignment(Qt::AlignCenter);
    if (m_contentAttr)
        m_contentAttr->applyTo(m_contentLabel);
    // The guarded pointer turns null when the popup is destroyed, so a late call of the handler
    // does nothing.
    QPointer<TaskBoxPopup> self(this);
    m_ikonwButton = themeButton(
        localized(QStringLiteral("Btn_IKnow")), Fonts::system(14, QFont::DemiBold), Palette::amber(),
        Palette::disabledTheme(),
        [self](KitButton *) {
            if (!self)
                return;
            // The block is emptied before hide(), so a block set earlier is no longer in place
            // when hiding begins.
            self->setDismissBlock({});
            self->hide();
        },
        21.5, m_container);
    m_ikonwButton->setObjectName(QStringLiteral("ikonw"));
    const double buttonWidth = m_ikonwButton->sizeHint().width() + 100;

    // The card starts 32 below the popup's top, so the 84-high picture stands 32 above it and
    // reaches 52 into it. The message starts at 72, which leaves 20 under the picture.
    AnchorLayout::make(m_container)
        .width(289)
        .left(leftOf(this))
        .right(rightOf(this))
        .bottom(bottomOf(this))
        .top(topOf(this), 32);
    AnchorLayout::make(m_boxImageView).size(87, 84).top(topOf(this)).centerX(centerXOf(this));
    AnchorLayout::make(m_contentLabel)
        .left(leftOf(m_container), 15)
        .right(rightOf(m_container), -15)
        .top(topOf(m_container), 72);
    // The fixed parts of the card's height are 72, 35, 43 and 27, or 177 in all; the message adds
    // the rest.
    AnchorLayout::make(m_ikonwButton)
        .size(buttonWidth, 43)
        .centerX(centerXOf(m_container))
        .top(bottomOf(m_contentLabel), 35)
        .bottom(bottomOf(m_container), -27);
    m_boxImageView->raise();
}

double TaskBoxPopup::widthRatio() const
{
    // The ratio keeps the popup 289 wide: 289 / 390 is about 0.74 on a screen 390 wide. A screen
    // narrower than 289 gives 1.
    return std::min(289.0, KitScreen::width()) / KitScreen::width();
}
