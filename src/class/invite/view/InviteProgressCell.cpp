/*
 * Shows one invited friend as a card: avatar, nickname and masked phone number at the left, the
 * first-deposit and KYC steps stacked at the right. The cell turns the friend's model into steps
 * through InviteeProgress, and showStep copies each step into its item view, which only displays
 * it and passes on taps. Taps travel outwards through the remindBlock and receiveBlock callbacks,
 * from button to item view to cell to owner. The reward texts come separately from the front
 * configuration and are filled in when that lookup answers. The subviews are made in setupUI, so
 * setModel has to run the setup before it touches them.
 */
#include "InviteProgressCell.h"

#include "InviteColors.h"
#include "base/layout/AnchorLayout.h"
#include "base/text/AttributedString.h"
#include "base/view/KitButton.h"
#include "base/view/KitImage.h"
#include "base/view/ViewExtensions.h"
#include "base/view/image/ImageView.h"
#include "class/invite/model/InviteMasks.h"
#include "class/invite/model/InviteeProgress.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "platform/Localization.h"
#include "tool/config/FrontConfigModel.h"

#include <QLabel>
#include <QPointer>

// Builds every control a step may need, whichever step it will be; configureAsFirstDeposit or
// configureAsKyc then sets the icon and title, and showStep picks what is visible.
InviteProgressCellItemView::InviteProgressCellItemView(QWidget *parent)
    : BaseView(parent)
{
    setBackgroundColor(Palette::lightBackground());
    setCornerRadius(4);
    setClipsChildren(true);
    m_icon = new QLabel(this);
    m_icon->setScaledContents(true);
    m_titleLabel = makeLabel(QString(), Fonts::system(13, QFont::Medium), Palette::text(), this);
    m_titleLabel->setWordWrap(false);
    m_subtitleLabel = makeLabel(QString(), Fonts::system(11), Palette::subText(), this);
    m_subtitleLabel->setWordWrap(false);
    m_subtitleLabel->setObjectName(QStringLiteral("subtitle"));
    m_complete = new QLabel(this);
    m_complete->setPixmap(KitImage::named(QStringLiteral("icon_invite_success")));
    m_complete->setScaledContents(true);
    m_complete->setObjectName(QStringLiteral("done"));
    m_amountLabel = makeLabel(QString(), Fonts::din(14), InviteColors::cashOrange(), this);
    m_amountLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_amountLabel->setWordWrap(false);
    // The tap comes later, so the actions hold a guarded pointer and look the block up at that
    // moment. The owner may therefore set or replace a block after construction, and a tap with no
    // block set does nothing.
    QPointer<InviteProgressCellItemView> self(this);
    m_remindButton = new KitButton(this);
    m_remindButton->setObjectName(QStringLiteral("remind"));
    m_remindButton->setTitleFont(Fonts::system(12));
    m_remindButton->addTapAction([self](KitButton *) {
        if (self && self->remindBlock)
            self->remindBlock();
    });
    m_receiveButton = themeButton(
        localized(QStringLiteral("Coupons_Status_Receive")), Fonts::system(12), Palette::theme(),
        Palette::disabledTheme(),
        [self](KitButton *) {
            if (self && self->receiveBlock)
                self->receiveBlock();
        },
        4, this);
    m_receiveButton->setObjectName(QStringLiteral("receive"));
    // The done mark, the amount and the receive button share the right-hand side, so their
    // visibility decides what is seen there. The mark covers 20 to 38 points from the edge, and
    // the amount ends 4 points before it, at 42.
    AnchorLayout::make(m_complete).size(18, 18).right(rightOf(this), -20).centerY(centerYOf(this));
    AnchorLayout::make(m_amountLabel).right(leftOf(m_complete), -4).centerY(centerYOf(this));
    AnchorLayout::make(m_receiveButton).size(64, 24).right(rightOf(this), -12).centerY(centerYOf(this));
    // The icon, title, subtitle and remind button get their anchors only in placeIcon, so it has
    // to run once here.
    placeIcon(true);
}

// Lays out the parts that depend on the subtitle and on the kind of step. It remakes their anchors
// instead of adding to them, so it can be called again for each new model. With a subtitle the
// icon sits near the top to leave room for a second line; without one it is centred, and the title
// follows because it is anchored to the icon.
void InviteProgressCellItemView::placeIcon(bool subtitleShown)
{
    auto icon = AnchorLayout::remake(m_icon);
    icon.size(15, 15).left(leftOf(this), 12);
    if (subtitleShown)
        icon.top(topOf(this), 10);
    else
        icon.centerY(centerYOf(this));
    AnchorLayout::remake(m_titleLabel).left(rightOf(m_icon), 4).centerY(centerYOf(m_icon));
    // The first-deposit reminder stands level with the icon, so its subtitle may run under it.
    AnchorLayout::remake(m_subtitleLabel)
        .left(leftOf(m_icon))
        .top(bottomOf(m_icon), 2)
        .right(rightOf(this), m_firstDeposit ? -12 : -80);
    // The other steps keep 80 points free at the right of the subtitle, which clears the receive
    // button: 64 wide plus its 12 margin is 76, leaving a gap of 4.
    auto remind = AnchorLayout::remake(m_remindButton);
    remind.right(rightOf(this), -15).height(24);
    if (m_firstDeposit)
        remind.centerY(centerYOf(m_icon));
    else
        remind.centerY(centerYOf(this));
    AnchorLayout::of(this)->apply();
}

void InviteProgressCellItemView::configureAsFirstDeposit()
{
    // The flag must be set before placeIcon, which reads it for the subtitle's right margin and
    // the remind button's height in the row.
    m_firstDeposit = true;
    m_icon->setPixmap(KitImage::named(QStringLiteral("icon_invite_deposit")));
    m_titleLabel->setText(localized(QStringLiteral("First_Deposit")));
    placeIcon(true);
}

// Needs no new layout: m_firstDeposit stays false, and the constructor has already placed the
// views for that case.
void InviteProgressCellItemView::configureAsKyc()
{
    m_icon->setPixmap(KitImage::named(QStringLiteral("icon_invite_kyc")));
    m_titleLabel->setText(QStringLiteral("KYC"));
}

void InviteProgressCellItemView::setRemind(bool enabled, const QString &disabledTitle)
{
    m_remindButton->setEnabled(enabled);
    m_remindButton->setTitle(enabled ? localized(QStringLiteral("Invite_Friends_Cash_Reminder")) : disabledTitle);
    m_remindButton->setTitleColor(enabled ? InviteColors::remindBlue() : Palette::subText());
}

// The title changes with the state, so a disabled button reads as already received.
void InviteProgressCellItemView::setReceive(bool enabled)
{
    m_receiveButton->setEnabled(enabled);
    m_receiveButton->setTitle(
        localized(enabled ? QStringLiteral("Coupons_Status_Receive") : QStringLiteral("Coupons_Status_Received")));
}

InviteProgressCell::InviteProgressCell(const QString &reuseIdentifier, QWidget *parent)
    : BaseTableViewCell(reuseIdentifier, parent)
{}

// Builds the card and wires the two steps to the cell's callbacks.
void InviteProgressCell::setupUI()
{
    QWidget *content = contentView();
    auto *container = new KitView(content);
    container->setBackgroundColor(Palette::background());
    container->setBorder(0.5, Palette::border());
    container->setCornerRadius(4);
    m_avatar = new ImageView(container);
    m_avatar->setImage(KitImage::named(QStringLiteral("icon_avatar_placeholder")).toImage());
    m_nicknameLabel = makeLabel(QString(), Fonts::system(14), Palette::text(), container);
    m_nicknameLabel->setAlignment(Qt::AlignCenter);
    m_nicknameLabel->setWordWrap(false);
    m_phoneLabel = makeLabel(QString(), Fonts::system(12), Palette::subText(), container);
    m_phoneLabel->setAlignment(Qt::AlignCenter);
    m_phoneLabel->setWordWrap(false);
    m_depositItem = new InviteProgressCellItemView(container);
    m_depositItem->setObjectName(QStringLiteral("depositItem"));
    m_kycItem = new InviteProgressCellItemView(container);
    m_kycItem->setObjectName(QStringLiteral("kycItem"));
    m_depositItem->configureAsFirstDeposit();
    m_kycItem->configureAsKyc();
    // Only the deposit item's reminder and the KYC item's receive button are forwarded; the
    // opposite blocks stay unset, so a tap there has no effect.
    QPointer<InviteProgressCell> self(this);
    m_depositItem->remindBlock = [self] {
        if (self && self->remindBlock)
            self->remindBlock();
    };
    m_kycItem->receiveBlock = [self] {
        if (self && self->receiveBlock)
            self->receiveBlock();
    };
    AnchorLayout::make(container)
        .top(topOf(content))
        .left(leftOf(content), 12)
        .right(rightOf(content), -12)
        .bottom(bottomOf(content), -8);
    AnchorLayout::make(m_depositItem)
        .top(topOf(container), 3)
        .right(rightOf(container), -3)
        .left(leftOf(container), 102)
        .height(52);
    AnchorLayout::make(m_kycItem)
        .top(bottomOf(m_depositItem), 4)
        .right(rightOf(container), -3)
        .left(leftOf(container), 102)
        .height(52);
    // The avatar is centred 51 points from the card's left edge, the same middle as the labels
    // below it: 4 + 94 / 2 = 51. The steps begin at 102, so this column is centred in the space
    // beside them.
    AnchorLayout::make(m_avatar).size(38, 38).centerX(leftOf(container), 51).top(topOf(container), 16);
    AnchorLayout::make(m_nicknameLabel).top(bottomOf(m_avatar), 6).left(leftOf(container), 4).width(94);
    AnchorLayout::make(m_phoneLabel).top(bottomOf(m_nicknameLabel), 2).left(leftOf(container), 4).width(94);
    // Half of the avatar's 38 points, which makes it a circle.
    roundCorners(m_avatar, KitView::AllCorners, 19);
}

namespace {

// Copies a step's flags and texts into its item view. Visibility is set both ways on every call,
// so a reused cell doesn't keep what the previous friend's step showed.
void showStep(InviteProgressCellItemView *item, const InviteeProgress::Step &step)
{
    item->completeImageView()->setVisible(step.done);
    item->amountLabel()->setVisible(!step.amount.isEmpty());
    item->amountLabel()->setText(step.amount);
    item->remindButton()->setVisible(step.remind);
    item->setRemind(step.remindEnabled, localized(step.remindDisabledKey));
    item->receiveButton()->setVisible(step.receive);
    item->setReceive(step.receiveEnabled);
    item->subtitleLabel()->setVisible(step.subtitle);
    // Must get the same flag as the subtitle's visibility, or the icon would leave room for a
    // hidden line or sit centred above a visible one.
    item->placeIcon(step.subtitle);
}

} // namespace

// Fills the card for a friend. Without a model it returns after the setup and leaves the card's
// contents as they were.
void InviteProgressCell::setModel(const std::optional<InviteeModel> &model)
{
    setupIfNeeded();
    if (!model)
        return;
    m_avatar->setImageUrl(model->profilePhoto, KitImage::named(QStringLiteral("icon_avatar_placeholder")));
    m_nicknameLabel->setText(model->nickname);
    m_phoneLabel->setText(InviteMasks::maskPhoneNumber(model->mobile));
    showStep(m_depositItem, InviteeProgress::firstDeposit(*model));
    if (const auto kyc = InviteeProgress::kyc(*model)) {
        showStep(m_kycItem, *kyc);
    } else {
        m_kycItem->subtitleLabel()->show();
        m_kycItem->placeIcon(true);
    }
    const QString suffix = InviteeProgress::kycTitleSuffix(*model);
    AttributedString title(QStringLiteral("KYC") + suffix);
    if (!suffix.isEmpty()) {
        TextAttributes theme;
        theme.foregroundColor = Palette::theme();
        theme.font = Fonts::system(12);
        // The colour and smaller font start at index 3, just after the three letters of "KYC", and
        // cover the suffix alone: a suffix of 5 characters styles indexes 3 to 7.
        title.addAttributes(theme, 3, int(suffix.size()));
    }
    title.applyTo(m_kycItem->titleLabel());
    m_kycItem->titleLabel()->setWordWrap(false);
    QPointer<InviteProgressCell> self(this);
    // The answer may arrive after the cell is gone, hence the guarded pointer. It uses nothing
    // from the model, so it still fits if the cell shows another friend by then. If the text is
    // absent or can't be read as rewards, the subtitles keep their present text.
    FrontConfigModel::lookup(CommonFrontConfigType::inviteReward, [self](const std::optional<QString> &text) {
        if (!self || !text)
            return;
        if (const auto rewards = InviteeProgress::rewards(*text)) {
            self->m_depositItem->subtitleLabel()->setText(rewards->firstDeposit);
            self->m_kycItem->subtitleLabel()->setText(rewards->kyc);
        }
    });
}
