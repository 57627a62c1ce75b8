/*
 * Shows the channel a withdrawal goes to and offers a link to the records. The constructor builds
 * and anchors everything once; setModel only fills the icon and the two text lines and keeps a
 * copy for model(). Until the first model arrives both lines are empty.
 */
#include "WithdrawalChannelView.h"

#include "base/layout/AnchorLayout.h"
#include "base/view/KitButton.h"
#include "base/view/ViewExtensions.h"
#include "base/view/image/ImageView.h"
#include "base/view/view/TitleValueLabelView.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "platform/Localization.h"

#include <QLabel>

WithdrawalChannelView::WithdrawalChannelView(QWidget *parent)
    : BaseView(parent)
{
    setBackgroundColor(Palette::lightBackground());
    auto *card = new BaseView(this);
    card->setBackgroundColor(Palette::background());
    card->setCornerRadius(15);
    QLabel *title =
        makeLabel(localized(QStringLiteral("Withdrawal_To")), Fonts::system(16, QFont::Medium), Palette::text(), card);
    m_imageView = new ImageView(card);
    m_imageView->setObjectName(QStringLiteral("channelIcon"));
    m_imageView->setBackgroundColor(Palette::iconBackground());
    // Half of the 35-point side, which makes the icon's background a circle.
    m_imageView->setCornerRadius(17.5);
    m_channelView = new TitleValueLabelView(QString(), QString(), Palette::text(), Palette::subText(),
                                            Fonts::system(14, QFont::Medium), Fonts::system(12), 4, 0, Qt::AlignLeft,
                                            Qt::AlignLeft, card);
    m_channelView->setObjectName(QStringLiteral("channelView"));
    KitButton *records = makeLinkButton(
        localized(QStringLiteral("Withdrawal_Records")), Palette::theme(), Fonts::system(12),
        [this](KitButton *) {
            // Checked at the tap, so the page can set openRecords after construction.
            if (openRecords)
                openRecords();
        },
        this);
    records->setUnderlined(false);
    records->setObjectName(QStringLiteral("recordsLink"));

    AnchorLayout::make(card).left(leftOf(this), 15).right(rightOf(this), -15).top(topOf(this)).height(104);
    AnchorLayout::make(title).left(leftOf(card), 15).top(topOf(card), 15);
    AnchorLayout::make(m_imageView).left(leftOf(card), 15).bottom(bottomOf(card), -15).size(35, 35);
    AnchorLayout::make(m_channelView)
        .left(rightOf(m_imageView), 12)
        .right(rightOf(card), -15)
        .centerY(centerYOf(m_imageView));
    // The link belongs to the view, not to the card, and hangs from the bottom edge: at a height
    // of 146 it starts at 115, 11 below the card's end at 104.
    AnchorLayout::make(records).left(leftOf(this), 15).bottom(bottomOf(this), -13).height(18);
    // With less height the link would move up towards the card.
    AnchorLayout::of(this)->setMinimumHeight(146);
}

void WithdrawalChannelView::setModel(const std::optional<WithdrawalChannelModel> &model)
{
    if (!model)
        return;
    // Stored only past the check, so model() matches what is shown.
    m_model = model;
    m_imageView->setImageUrl(model->icon);
    m_channelView->topLabel()->setText(model->name);
    // A channel without a remark shows its name twice.
    m_channelView->bottomLabel()->setText(model->remark.isEmpty() ? model->name : model->remark);
}
