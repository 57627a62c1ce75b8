/*
 * Shows a followed master as a table row and reports taps on its follow button through block.
 * setModel fills the row and ends in showFollowed, which sets the button's look and selected state
 * and lays the row out again. The selected state is what a tap reads, so a caller that changes the
 * following has to pass the result to showFollowed.
 */
#include "GeniusFocusedCell.h"

#include "FollowViewKit.h"
#include "base/layout/AnchorLayout.h"
#include "base/view/KitButton.h"
#include "base/view/KitImage.h"
#include "base/view/ViewExtensions.h"
#include "base/view/image/ImageView.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "platform/Localization.h"

#include <QLabel>

GeniusFocusedCell::GeniusFocusedCell(const QString &reuseIdentifier, QWidget *parent)
    : BaseTableViewCell(reuseIdentifier, parent)
{}

void GeniusFocusedCell::setupUI()
{
    QWidget *content = contentView();
    m_avatarImageView = FollowViewKit::makeAvatar(35, content);
    m_titleLabel = makeLabel(QString(), Fonts::system(14), Palette::text(), content);
    m_titleLabel->setWordWrap(false);
    m_descLabel = makeLabel(QString(), Fonts::system(12), Palette::subText(), content);
    m_descLabel->setWordWrap(false);
    m_geniusImageView = new QLabel(content);
    m_geniusImageView->setPixmap(KitImage::named(QStringLiteral("icon_genius_crown")));
    m_geniusImageView->setScaledContents(true);
    m_geniusImageView->hide();
    m_followButton = new KitButton(content);
    m_followButton->setObjectName(QStringLiteral("focusedFollow"));
    m_followButton->setTitleFont(Fonts::system(14));
    m_followButton->setCornerRadius(15);
    // As wide as the title it shows plus 12 on each side.
    m_followButton->setContentInsets(QMargins(12, 0, 12, 0));
    // Asks for the opposite of the state shown and leaves the button as it is. Until showFollowed
    // is called, another tap asks for the same state again.
    connect(m_followButton, &KitButton::clicked, this, [this] {
        if (m_model && block)
            block(!m_followButton->isSelected());
    });
    AnchorLayout::make(m_avatarImageView).left(leftOf(content), 15).centerY(centerYOf(content)).size(35, 35);
    // No width is set here, as it depends on the title; the name and the return end relative to
    // the button's left edge.
    AnchorLayout::make(m_followButton).right(rightOf(content), -15).centerY(centerYOf(content)).height(30);
    // The 30 kept free hold the crown beside the name: a gap of 4 and 23 of crown leave 3 before
    // the button.
    AnchorLayout::make(m_titleLabel)
        .left(rightOf(m_avatarImageView), 10)
        .top(topOf(m_avatarImageView))
        .rightAtMost(leftOf(m_followButton), -30);
    AnchorLayout::make(m_geniusImageView).left(rightOf(m_titleLabel), 4).centerY(centerYOf(m_titleLabel)).size(23, 17);
    AnchorLayout::make(m_descLabel)
        .left(leftOf(m_titleLabel))
        .top(bottomOf(m_titleLabel), 1)
        .rightAtMost(leftOf(m_followButton));
}

void GeniusFocusedCell::setModel(const GeniusFocusedModel &model)
{
    m_model = model;
    FollowViewKit::setAvatar(m_avatarImageView, model.profilePhoto);
    // The server's text as it is: no markup of its own.
    m_titleLabel->setTextFormat(Qt::PlainText);
    m_titleLabel->setText(model.nickname);
    m_descLabel->setText(localized(QStringLiteral("Home_Genius_Profit_Week")) + model.profitPercent);
    m_geniusImageView->setVisible(model.master);
    // Comes last because it also runs the layout, which needs the new name to place the crown.
    showFollowed(model.u_follow);
}

// Changes the button only: m_model keeps the follow state it was set with, so the two can differ
// after a call from outside setModel.
void GeniusFocusedCell::showFollowed(bool followed)
{
    // Followed: the grey "Followed"; else the theme "+ Follow".
    m_followButton->setTitle(followed ? localized(QStringLiteral("Genius_Info_Focused"))
                                      : QStringLiteral("+ ") + localized(QStringLiteral("Genius_Info_FocusOn")));
    m_followButton->setTitleColor(followed ? Palette::subText() : Palette::whiteText());
    m_followButton->setBackgroundColor(followed ? Palette::lightBackground() : Palette::theme());
    m_followButton->setSelected(followed);
    // The two titles differ in width, so the button and the labels that end at it are placed
    // again.
    AnchorLayout::of(contentView())->apply();
}
