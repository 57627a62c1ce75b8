/*
 * Builds a row with fixed content: a plain backdrop strip, the base class's shadowed card over it,
 * and the picture area, text and button on that card. The base setup has to run midway, since the
 * card it provides is the parent of everything added after it.
 */
#include "TaskOtherCell.h"

#include "base/layout/AnchorLayout.h"
#include "base/view/KitButton.h"
#include "base/view/KitImage.h"
#include "base/view/KitView.h"
#include "base/view/ViewExtensions.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "platform/Localization.h"

#include <QLabel>

ShadowStyle TaskOtherCell::shadowStyle() const
{
    ShadowStyle style = BaseShadowTableViewCell::shadowStyle();
    // The side insets of 30 put the card 15 inside the backdrop strip, which is itself inset by
    // 15; the other values stay as the base class sets them.
    style.insets = QMarginsF(30, 0, 30, 15);
    return style;
}

void TaskOtherCell::setupUI()
{
    QWidget *content = contentView();
    content->setAutoFillBackground(true);
    QPalette pal = content->palette();
    pal.setColor(QPalette::Window, Palette::lightBackground());
    content->setPalette(pal);
    auto *backgroundContainer = new KitView(content);
    backgroundContainer->setBackgroundColor(Palette::background());
    AnchorLayout::make(backgroundContainer).edges(content, QMarginsF(15, 0, 15, 0));
    BaseShadowTableViewCell::setupUI();
    KitView *card = shadowContent();
    card->raise();
    auto *imageV = new KitView(card);
    imageV->setBackgroundColor(Palette::lightBackground());
    m_titleL = makeLabel(localized(QStringLiteral("Task_Other_Invite")), Fonts::system(14), Palette::text(), card);
    m_titleL->setWordWrap(false);
    m_actionB = new KitButton(card);
    m_actionB->setTitle(localized(QStringLiteral("Task_Other_Go")));
    m_actionB->setTitleFont(Fonts::system(14));
    m_actionB->setTitleColor(Palette::orange());
    m_actionB->setImage(tinted(KitImage::named(QStringLiteral("icon_next_line_white")), Palette::orange()));
    m_actionB->adjustAt(KitButton::Position::left, 6);
    AnchorLayout::make(imageV).left(leftOf(card)).right(rightOf(card)).top(topOf(card)).height(121);
    // Half the picture's 121 centres the text in the space below it: in a card 171 high, 85.5 +
    // 60.5 = 146, midway between 121 and 171.
    AnchorLayout::make(m_titleL).left(leftOf(card), 15).centerY(centerYOf(card), 60.5);
    AnchorLayout::make(m_actionB).right(rightOf(card), -15).centerY(centerYOf(m_titleL));
}
