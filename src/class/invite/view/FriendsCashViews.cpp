/*
 * Builds the widgets of the friends' cash screens: a two-figure card, a strip with one total, a
 * photo with one figure, the claim panel, and the month and sort header with the row for one
 * friend. Labels are created and anchored first, in the constructors or in the row's setupUI;
 * setters later fill in texts, photos and button states from a model. Taps leave through
 * claimBlock, rulesBlock and block, which are read at tap time, so an owner may assign them after
 * construction. The header's block carries no arguments: the owner reads sortType() and
 * yearMonth() back from the header.
 */
#include "FriendsCashViews.h"

#include "InviteColors.h"
#include "base/KitScreen.h"
#include "base/controller/KeyWindow.h"
#include "base/layout/AnchorLayout.h"
#include "base/popup/AlertController.h"
#include "base/text/AttributedString.h"
#include "base/view/KitButton.h"
#include "base/view/KitImage.h"
#include "base/view/ViewExtensions.h"
#include "base/view/image/ImageView.h"
#include "base/view/label/EdgeLabel.h"
#include "class/invite/model/InviteTexts.h"
#include "class/login/manager/UserManager.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "platform/Localization.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QPointer>

#include <cmath>

namespace {

// Joins the shared prefix, a space, the second translated part and the currency mark: "Total" and
// "Bonus" would give "Total Bonus($)".
QString caption(const QString &secondKey)
{
    return localized(QStringLiteral("Invite_Friends_Cash_Progress_Total")) + u' ' + localized(secondKey) +
           QStringLiteral("($)");
}

// Sizes a view to the height its anchors need at the given width. The height is rounded up, so
// 61.2 becomes 62 and the last line is not cut. Texts and anchors must be complete by then, which
// is why the constructors call this last.
void fitHeight(QWidget *view, double width)
{
    view->resize(int(width), int(std::ceil(AnchorLayout::of(view)->fittingHeight(width))));
}

QPixmap placeholderAvatar()
{
    return KitImage::named(QStringLiteral("icon_avatar_placeholder"));
}

// Styles the first occurrence of part within text and shows the result in the label. In "Cash:
// 12.50" with part "12.50", at is 6 and 5 characters get the attributes. If part does not occur,
// the text is shown without the extra style.
void applyHighlighted(QLabel *label, const QString &text, const QString &part, const TextAttributes &attributes)
{
    AttributedString attributed(text);
    // QString::indexOf returns 0 for an empty part, so at alone cannot tell an empty part from a
    // match at the start.
    if (const int at = int(text.indexOf(part)); !part.isEmpty() && at >= 0)
        attributed.addAttributes(attributes, at, int(part.size()));
    attributed.applyTo(label);
}

} // namespace

// Both figures read "--" until an owner writes to the labels through the getters. Each column is
// anchored between the centred divider and its own edge with the same insets, so the two stay
// equally wide.
InviteProgressDataCardView::InviteProgressDataCardView(QWidget *parent)
    : BaseView(parent)
{
    setBackgroundColor(Palette::lightBackground());
    setCornerRadius(6);
    setClipsChildren(true);
    m_cashBonusLabel = makeLabel(QStringLiteral("--"), Fonts::din(17), Palette::text(), this);
    m_cashBonusLabel->setObjectName(QStringLiteral("cashBonus"));
    m_cashBonusTextLabel =
        makeLabel(caption(QStringLiteral("Ranking_Bonus")), Fonts::system(13), Palette::subText(), this);
    m_cashBackLabel = makeLabel(QStringLiteral("--"), Fonts::din(17), Palette::text(), this);
    m_cashBackLabel->setObjectName(QStringLiteral("cashBack"));
    m_cashBackTextLabel =
        makeLabel(caption(QStringLiteral("Bonus_CashBack")), Fonts::system(13), Palette::subText(), this);
    auto *line = new KitView(this);
    line->setBackgroundColor(Palette::line());
    AnchorLayout::make(line).size(0.5, 44).centerX(centerXOf(this)).centerY(centerYOf(this));
    AnchorLayout::make(m_cashBonusLabel).top(topOf(this), 10).left(leftOf(this), 24).right(leftOf(line), -24);
    AnchorLayout::make(m_cashBonusTextLabel)
        .top(bottomOf(m_cashBonusLabel), 4)
        .left(leftOf(this), 24)
        .right(leftOf(line), -24);
    AnchorLayout::make(m_cashBackLabel).top(topOf(this), 10).left(rightOf(line), 24).right(rightOf(this), -24);
    AnchorLayout::make(m_cashBackTextLabel)
        .top(bottomOf(m_cashBackLabel), 4)
        .left(rightOf(line), 24)
        .right(rightOf(this), -24);
    // The card ends under the taller of the two captions, which may wrap.
    auto *end = new QWidget(this);
    // Two lower bounds on one marker give the maximum: with captions ending at 52 and 68 the
    // marker lies at 68 and the card is 78 high.
    AnchorLayout::make(end)
        .left(leftOf(this))
        .width(1)
        .height(0)
        .topAtLeast(bottomOf(m_cashBonusTextLabel))
        .topAtLeast(bottomOf(m_cashBackTextLabel))
        .bottom(bottomOf(this), -10);
    // The 48 matches the insets in InviteFriendsCashDataView, 12 on each side of its container and
    // 12 on each side of the card, so a screen 375 wide gives 327.
    fitHeight(this, KitScreen::width() - 48);
}

// Sets no size of its own. The anchors run unbroken from top to bottom, 15 + title + 10 + 45 + 12,
// so a title 20 high asks for 102 in all.
InviteProgressView::InviteProgressView(QWidget *parent)
    : BaseView(parent)
{
    setBackgroundColor(Palette::background());
    QLabel *title = makeLabel(localized(QStringLiteral("Invite_Friends_Cash_Progress")),
                              Fonts::system(16, QFont::DemiBold), Palette::text(), this);
    auto *container = new KitView(this);
    container->setBackgroundColor(InviteColors::progressStrip());
    container->setCornerRadius(6);
    container->setClipsChildren(true);
    QLabel *text = makeLabel(localized(QStringLiteral("Invite_Friends_Cash_Total")), Fonts::system(14, QFont::Medium),
                             Palette::text(), container);
    m_valueLabel = makeLabel(QStringLiteral("--"), Fonts::din(16), Palette::theme(), container);
    m_valueLabel->setObjectName(QStringLiteral("progressValue"));
    m_valueLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    AnchorLayout::make(title).top(topOf(this), 15).left(leftOf(this), 15).right(rightOf(this), -15);
    AnchorLayout::make(container)
        .top(bottomOf(title), 10)
        .left(leftOf(this), 12)
        .right(rightOf(this), -12)
        .height(45)
        .bottom(bottomOf(this), -12);
    AnchorLayout::make(text).left(leftOf(container), 15).centerY(centerYOf(container));
    AnchorLayout::make(m_valueLabel).right(rightOf(container), -15).centerY(centerYOf(container));
}

// The 50-point photo is centred in a height of 84, which leaves 17 above and below it; its corner
// radius of 25 makes it a circle. The figure and its caption hang from the photo's top edge, not
// from the view's.
InviteFriendsCashAvatarView::InviteFriendsCashAvatarView(QWidget *parent)
    : BaseView(parent)
{
    m_avatar = new ImageView(this);
    m_avatar->setImage(placeholderAvatar().toImage());
    m_titleLabel = makeLabel(QString(), Fonts::din(19), Palette::theme(), this);
    m_titleLabel->setObjectName(QStringLiteral("avatarFigure"));
    m_titleLabel->setWordWrap(false);
    QLabel *subtitle = makeLabel(localized(QStringLiteral("Invite_Friends_Cash_Invite_Number")), Fonts::system(13),
                                 Palette::subText(), this);
    AnchorLayout::make(m_avatar).size(50, 50).left(leftOf(this), 12).centerY(centerYOf(this));
    AnchorLayout::make(m_titleLabel).left(rightOf(m_avatar), 12).top(topOf(m_avatar), 4).height(23);
    AnchorLayout::make(subtitle).left(leftOf(m_titleLabel)).top(bottomOf(m_titleLabel), 2);
    roundCorners(m_avatar, KitView::AllCorners, 25);
    resize(int(KitScreen::width() - 24), 84);
}

// Shows the month's total cash beside the photo from the same model. Without a model the figure is
// emptied, while the photo stays as it was.
void InviteFriendsCashAvatarView::setModel(const std::optional<InviterDataMonthModel> &model)
{
    if (!model) {
        m_titleLabel->clear();
        return;
    }
    m_avatar->setImageUrl(model->profilePhoto, placeholderAvatar());
    m_titleLabel->setText(InviteTexts::amount(model->monthTotalCash));
}

// Takes the photo from UserManager, not from the model, and leaves it alone when there is no user.
// The figure is written in either case: a missing model shows 0, where setModel would show
// nothing.
void InviteFriendsCashAvatarView::setDataModel(const std::optional<InviterDataModel> &model)
{
    if (const auto &user = UserManager::shared().userModel())
        m_avatar->setImageUrl(user->profilePhoto, placeholderAvatar());
    m_titleLabel->setText(QString::number(model ? model->inviteCount : 0));
}

// Stacks the card, the claim row and the rules link in one container. Either button does nothing
// while its callback is unset.
InviteFriendsCashDataView::InviteFriendsCashDataView(QWidget *parent)
    : BaseView(parent)
{
    auto *container = new KitView(this);
    container->setBackgroundColor(Palette::background());
    m_dataView = new InviteProgressDataCardView(container);
    // The card is reused with other captions: here its cashBonus figure carries the total cash and
    // its cashBack figure the number of successful invitations.
    m_dataView->cashBonusTextLabel()->setText(localized(QStringLiteral("Invite_Friends_Cash_Total_Cash")));
    m_dataView->cashBackTextLabel()->setText(localized(QStringLiteral("Invite_Friends_Cash_Invite_Success_Number")));
    auto *cashContainer = new KitView(container);
    cashContainer->setBackgroundColor(Palette::lightBackground());
    m_cashLabel = makeLabel(QString(), Fonts::system(13), Palette::text(), cashContainer);
    m_cashLabel->setObjectName(QStringLiteral("cashLabel"));
    // Turns null when the view is destroyed, so a tap callback that outlives the view does nothing
    // instead of using freed memory.
    QPointer<InviteFriendsCashDataView> self(this);
    const QString claim = localized(QStringLiteral("Invite_Friends_Cash_All_Receive"));
    m_cashButton = themeButton(
        claim, Fonts::system(14), Palette::theme(), Palette::disabledTheme(),
        [self](KitButton *) {
            if (self && self->claimBlock)
                self->claimBlock();
        },
        4, cashContainer);
    m_cashButton->setObjectName(QStringLiteral("claim"));
    m_rulesButton = makeLinkButton(
        localized(QStringLiteral("Invite_Friends_Cash_Rule_Detail")), Palette::theme(), Fonts::system(12),
        [self](KitButton *) {
            if (self && self->rulesBlock)
                self->rulesBlock();
        },
        container);
    m_rulesButton->setObjectName(QStringLiteral("rules"));
    // The button is as wide as its translated title plus 41, so a title measuring 60 gives 101.
    // The cash text gets the rest of the row.
    const double claimWidth = QFontMetricsF(Fonts::system(14)).horizontalAdvance(claim) + 41;
    AnchorLayout::make(container)
        .top(topOf(this))
        .bottom(bottomOf(this))
        .left(leftOf(this), 12)
        .right(rightOf(this), -12);
    AnchorLayout::make(m_dataView).top(topOf(container)).left(leftOf(container), 12).right(rightOf(container), -12);
    AnchorLayout::make(cashContainer)
        .top(bottomOf(m_dataView), 12)
        .left(leftOf(container), 12)
        .right(rightOf(container), -12)
        .height(50);
    AnchorLayout::make(m_cashButton)
        .right(rightOf(cashContainer), -15)
        .centerY(centerYOf(cashContainer))
        .size(claimWidth, 28);
    AnchorLayout::make(m_cashLabel)
        .left(leftOf(cashContainer), 15)
        .right(leftOf(m_cashButton), -15)
        .centerY(centerYOf(cashContainer));
    AnchorLayout::make(m_rulesButton)
        .centerX(centerXOf(container))
        .top(bottomOf(cashContainer), 5)
        .bottom(bottomOf(container), -12);
    fitHeight(this, KitScreen::width());
}

// Fills the card, the claimable amount and the state of the claim button from one model, so the
// button always matches the amount beside it.
void InviteFriendsCashDataView::setModel(const std::optional<InviterDataMonthModel> &model)
{
    if (!model)
        return;
    m_dataView->cashBonusLabel()->setText(InviteTexts::amount(model->totalCash));
    m_dataView->cashBackLabel()->setText(QString::number(model->inviteSuccess));
    const QString claimable = InviteTexts::amount(model->monthCanReceiveCash);
    TextAttributes orange;
    orange.foregroundColor = InviteColors::cashOrange();
    orange.font = Fonts::din(16);
    // The formatted amount is passed twice, inside the sentence and as the part to find. Both must
    // be the same string, or the search fails and the orange style is lost.
    applyHighlighted(m_cashLabel,
                     localized(QStringLiteral("Invite_Friends_Cash_Enable_Cash")) + QStringLiteral(": ") + claimable,
                     claimable, orange);
    m_cashButton->setEnabled(InviteTexts::isPositive(model->monthCanReceiveCash));
}

// Starts on the month of opened with a two-digit month, so a day in May ends in "-05"; an invalid
// QDate gives an empty string. The height of 89 is the 49 above the caption strip plus the strip's
// own 40.
InviteFriendsCashHeader::InviteFriendsCashHeader(QDate opened, QWidget *parent)
    : BaseView(parent)
    , m_date(opened)
    , m_yearMonth(opened.toString(QStringLiteral("yyyy-MM")))
{
    setBackgroundColor(Palette::lightBackground());
    resize(int(KitScreen::width()), 89);
    QPointer<InviteFriendsCashHeader> self(this);
    m_titleButton = new KitButton(this);
    m_titleButton->setObjectName(QStringLiteral("yearMonth"));
    m_titleButton->setTitle(m_yearMonth);
    m_titleButton->setTitleColor(Palette::text());
    m_titleButton->setTitleFont(Fonts::system(14));
    m_titleButton->setImage(KitImage::named(QStringLiteral("icon_arrow_down_gray")));
    m_titleButton->adjustAt(KitButton::Position::left, 3);
    m_titleButton->addTapAction([self](KitButton *) {
        if (self)
            self->showMonthPicker();
    });
    m_sortButton = new KitButton(this);
    m_sortButton->setObjectName(QStringLiteral("sort"));
    m_sortButton->setBackgroundColor(Palette::background());
    m_sortButton->setCornerRadius(12);
    m_sortButton->setTitleFont(Fonts::system(14));
    m_sortButton->setTitleColor(Palette::theme());
    m_sortButton->setSelectedTitleColor(Palette::theme());
    // Must be the arrow that toggleSort writes for desc, the value m_sortType starts with.
    m_sortButton->setTitle(localized(QStringLiteral("Symbol_Volume")) + QChar(0x2191));
    m_sortButton->addTapAction([self](KitButton *) {
        if (self)
            self->toggleSort();
    });
    auto *bottom = new KitView(this);
    bottom->setBackgroundColor(Palette::background());
    bottom->setCornerRadius(12, KitView::TopLeft | KitView::TopRight);
    QLabel *left =
        makeLabel(localized(QStringLiteral("Invite_Friends_Cash_Info")), Fonts::system(14), Palette::subText(), bottom);
    QLabel *right = makeLabel(localized(QStringLiteral("Invite_Friends_Cash_Month_Volume")), Fonts::system(14),
                              Palette::subText(), bottom);
    // Measured once, from the first title with its arrow; toggleSort changes the title later but
    // not this width.
    const double sortWidth = QFontMetricsF(Fonts::system(14)).horizontalAdvance(m_sortButton->title()) + 20;
    AnchorLayout::make(m_titleButton).left(leftOf(this), 20).top(topOf(this), 17).height(20).width(120);
    AnchorLayout::make(m_sortButton).right(rightOf(this), -20).centerY(centerYOf(m_titleButton)).size(sortWidth, 24);
    AnchorLayout::make(bottom).top(topOf(this), 49).height(40).left(leftOf(this)).right(rightOf(this));
    AnchorLayout::make(left).left(leftOf(bottom), 20).centerY(centerYOf(bottom));
    AnchorLayout::make(right).right(rightOf(bottom), -20).centerY(centerYOf(bottom));
}

// Flips the button's selected flag, the sort type and the arrow together, so the three stay in
// step. The owner is told last, so that sortType() already returns the new value inside block.
void InviteFriendsCashHeader::toggleSort()
{
    m_sortButton->setSelected(!m_sortButton->isSelected());
    m_sortType = SortTypes::toggled(m_sortType);
    m_sortButton->setTitle(localized(QStringLiteral("Symbol_Volume")) +
                           QChar(m_sortType == SortType::asc ? 0x2193 : 0x2191));
    if (block)
        block();
}

// Stores the month before calling block, so the owner reads the new one from yearMonth().
// Confirming the same month again calls block as well.
void InviteFriendsCashHeader::confirmMonth(const QString &yearMonth)
{
    m_yearMonth = yearMonth;
    m_titleButton->setTitle(m_yearMonth);
    if (block)
        block();
}

// Opens a sheet with a year column and a month column; the header changes when the choice is
// confirmed, not while the columns are moved. Nothing opens when there are no years to offer or no
// controller to present from.
void InviteFriendsCashHeader::showMonthPicker()
{
    // Shared by the selection and confirm callbacks, which run after this method has returned;
    // each holds a reference that keeps the picker alive. It is built from m_date, which stays the
    // opening date and does not follow the last confirmed month.
    auto picker = std::make_shared<MonthPicker>(m_date);
    if (picker->years().isEmpty())
        return;
    ViewController *top = KeyWindow::topViewController();
    if (!top)
        return;
    AlertController *sheet = AlertController::make(AlertController::Style::ActionSheet, this, QString(),
                                                   localized(QStringLiteral("Select_Time_Title")));
    sheet->setObjectName(QStringLiteral("monthPicker"));
    // The index pair follows the order of the lists: first is the row in years, second the row in
    // months.
    sheet->setPickerContent({picker->years(), picker->months()}, std::nullopt,
                            [picker](PickerViewViewController *, QWidget *, std::pair<int, int> index,
                                     const QList<QStringList> &) { picker->select(index.first, index.second); });
    QPointer<InviteFriendsCashHeader> self(this);
    sheet->addAction({localized(QStringLiteral("Btn_Confirm")), CommonAlertActionModel::Style::Default,
                      [self, picker](const CommonAlertActionModel &) {
                          if (self)
                              self->confirmMonth(picker->yearMonth());
                      }});
    sheet->presentFrom(top);
}

// Creates no widgets. setupUI makes them, and setModel and setIndex ask for that through
// setupIfNeeded; until then the label getters return null.
InviteFriendsCashCell::InviteFriendsCashCell(const QString &reuseIdentifier, QWidget *parent)
    : BaseTableViewCell(reuseIdentifier, parent)
{}

// Lays the row out around its vertical centre: the upper labels end 2 above it and the lower ones
// start 2 below it, a gap of 4 at whatever row height. From the left, 7 + 24 + 4 puts the photo at
// 35, and 35 + 38 + 8 puts the name at 81.
void InviteFriendsCashCell::setupUI()
{
    QWidget *content = contentView();
    content->setAutoFillBackground(true);
    m_indexLabel = makeLabel(QString(), Fonts::din(14), Palette::subText(), content);
    m_indexLabel->setAlignment(Qt::AlignCenter);
    m_indexLabel->setWordWrap(false);
    m_avatar = new ImageView(content);
    m_avatar->setImage(placeholderAvatar().toImage());
    m_nameLabel = makeLabel(QString(), Fonts::system(14), Palette::text(), content);
    m_nameLabel->setWordWrap(false);
    m_phoneLabel = makeLabel(QString(), Fonts::system(13), Palette::subText(), content);
    m_phoneLabel->setWordWrap(false);
    m_daysLabel = new EdgeLabel(content);
    m_daysLabel->setEdge(QMarginsF(4, 0, 4, 0));
    m_daysLabel->setFont(Fonts::system(10, QFont::Medium));
    m_daysLabel->setTextColor(InviteColors::daysBlue());
    m_daysLabel->setAlignment(Qt::AlignCenter);
    m_amountLabel = makeLabel(QString(), Fonts::din(15), InviteColors::friendCash(), content);
    m_amountLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_amountLabel->setWordWrap(false);
    m_lotsLabel = makeLabel(QString(), Fonts::system(13), Palette::subText(), content);
    m_lotsLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_lotsLabel->setWordWrap(false);
    m_coins = new QLabel(content);
    m_coins->setPixmap(KitImage::named(QStringLiteral("icon_task_coin")));
    m_coins->setScaledContents(true);
    AnchorLayout::make(m_indexLabel).width(24).left(leftOf(content), 7).centerY(centerYOf(content));
    AnchorLayout::make(m_avatar).size(38, 38).left(rightOf(m_indexLabel), 4).centerY(centerYOf(content));
    AnchorLayout::make(m_amountLabel).right(rightOf(content), -15).bottom(centerYOf(content), -2);
    AnchorLayout::make(m_lotsLabel).right(rightOf(content), -15).top(centerYOf(content), 2);
    // The name gives way to the amount: it must end 8 before it, while the amount has no left
    // anchor and takes the width it needs.
    AnchorLayout::make(m_nameLabel)
        .left(rightOf(m_avatar), 8)
        .bottom(centerYOf(content), -2)
        .right(leftOf(m_amountLabel), -8);
    AnchorLayout::make(m_phoneLabel).left(leftOf(m_nameLabel)).top(centerYOf(content), 2);
    // Phone, days tag and coins form a chain, so a longer phone text moves the two after it.
    AnchorLayout::make(m_daysLabel).left(rightOf(m_phoneLabel), 4).centerY(centerYOf(m_phoneLabel)).height(15);
    AnchorLayout::make(m_coins).size(30, 15).left(rightOf(m_daysLabel), 6).centerY(centerYOf(m_phoneLabel));
    roundCorners(m_avatar, KitView::AllCorners, 6);
}

// Without a model the row keeps its former contents, though its widgets are created either way.
// The rank is not touched here: it comes through setIndex, and the two may be called in either
// order.
void InviteFriendsCashCell::setModel(const std::optional<InviterDataMonthModel> &model)
{
    setupIfNeeded();
    if (!model)
        return;
    m_nameLabel->setText(InviteTexts::friendName(*model));
    m_phoneLabel->setText(InviteTexts::friendPhone(model->mobile));
    m_daysLabel->setText(InviteTexts::friendDays(model->registerDays));
    m_amountLabel->setText(InviteTexts::friendAmount(*model));
    const InviteTexts::Highlighted lots = InviteTexts::friendLots(*model);
    TextAttributes theme;
    theme.foregroundColor = Palette::theme();
    applyHighlighted(m_lotsLabel, lots.text, lots.highlight, theme);
    // Set after applyHighlighted, so the right alignment holds whatever the attributed text did to
    // the label.
    m_lotsLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_coins->setVisible(model->doubleFlag);
    m_avatar->setImageUrl(model->profilePhoto, placeholderAvatar());
    // The tag has no width of its own: each layout takes it from the text shown then.
    AnchorLayout::of(contentView())->apply();
}

void InviteFriendsCashCell::setIndex(int index)
{
    setupIfNeeded();
    m_indexLabel->setText(InviteTexts::rankText(index));
}
