/*
 * Provides the invited user's side of the programme: a form for entering an inviter's code, a
 * panel about the inviter already bound, and a two-column grid of coupons. The form, the panel and
 * the grid take their data in the constructor, lay themselves out and set their own height for the
 * screen's width. A successful bind is announced by a notification and not by a callback. Coupon
 * taps go from the cell through its blocks to the grid, which opens the coupon's address, asks the
 * user to bind first, or claims the coupon and updates its own list. Both network requests hold a
 * screen lock until the reply.
 */
#include "InviteeViews.h"

#include "InviteColors.h"
#include "base/KitScreen.h"
#include "base/controller/KeyWindow.h"
#include "base/controller/ViewController.h"
#include "base/layout/AnchorLayout.h"
#include "base/model/ListPaging.h"
#include "base/view/DashView.h"
#include "base/view/KitButton.h"
#include "base/view/KitImage.h"
#include "base/view/ScreenLock.h"
#include "base/view/Toast.h"
#include "base/view/ViewExtensions.h"
#include "base/view/textfield/CocoaTextField.h"
#include "class/invite/controller/InviteScreens.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "extension/ui/TextMeasure.h"
#include "network/ORVNetworkProvider.h"
#include "platform/Localization.h"
#include "platform/NotificationCenter.h"

#include <QLabel>
#include <QPointer>

// Builds the form from top to bottom: code field, submit button, rules panel. The button's action
// goes to submit().
InviteeInputView::InviteeInputView(QWidget *parent)
    : BaseView(parent)
{
    setObjectName(QStringLiteral("inviteeInputView"));
    auto *container = new KitView(this);
    container->setBackgroundColor(Palette::background());
    container->setCornerRadius(6);
    CocoaTextField *field = CocoaTextField::makeStandardField(container);
    field->setObjectName(QStringLiteral("inviteCode"));
    field->setPlaceholder(localized(QStringLiteral("Invite_Friends_Cash_Bind_Fill_Code")));
    m_inputField = field;
    QPointer<InviteeInputView> self(this);
    m_submitButton = themeButton(
        localized(QStringLiteral("Btn_Submit")), Fonts::system(16), Palette::theme(), Palette::disabledTheme(),
        [self](KitButton *) {
            if (self)
                self->submit();
        },
        6, container);
    m_submitButton->setObjectName(QStringLiteral("submit"));
    // The field starts empty and textChanged fires only on a change, so the button has to be
    // disabled by hand first. After that any non-empty text enables it, even a single space.
    m_submitButton->setEnabled(false);
    connect(m_inputField, &QLineEdit::textChanged, this,
            [this](const QString &text) { m_submitButton->setEnabled(!text.isEmpty()); });
    // The rules on a rounded panel, 12 points in on every side.
    auto *rules = new KitView(container);
    rules->setBackgroundColor(Palette::lightBackground());
    rules->setCornerRadius(4);
    QLabel *rulesText = makeLabel(u'*' + localized(QStringLiteral("Invite_Friends_Cash_Fill_Tip")) +
                                      QStringLiteral("\n*") + localized(QStringLiteral("Invite_Friends_Cash_Bind_Tip")),
                                  Fonts::system(12), Palette::subText(), rules);
    rulesText->setObjectName(QStringLiteral("rules"));
    // Pinning the text to all four sides lets the panel's height follow the wrapped text.
    AnchorLayout::make(rulesText).edges(rules, QMarginsF(12, 12, 12, 12));
    AnchorLayout::make(container)
        .top(topOf(this), 12)
        .left(leftOf(this), 12)
        .right(rightOf(this), -12)
        .bottom(bottomOf(this));
    AnchorLayout::make(m_inputField)
        .top(topOf(container), 30)
        .left(leftOf(container), 30)
        .right(rightOf(container), -30)
        .height(50);
    AnchorLayout::make(m_submitButton)
        .top(bottomOf(m_inputField), 12)
        .left(leftOf(container), 12)
        .right(rightOf(container), -12)
        .height(44);
    // Closes the vertical chain from the view's top to its bottom, which the fitting height below
    // is worked out from. The fixed parts add up to 12 + 30 + 50 + 12 + 44 + 12 + 12 = 172 points,
    // and the rules panel comes on top of that.
    AnchorLayout::make(rules)
        .top(bottomOf(m_submitButton), 12)
        .left(leftOf(container), 12)
        .right(rightOf(container), -12)
        .bottom(bottomOf(container), -12);
    const double w = KitScreen::width();
    // Rounded up, since cutting off a fraction of a point would leave the contents slightly too
    // little room.
    resize(int(w), int(std::ceil(AnchorLayout::of(this)->fittingHeight(w))));
}

// Sends the entered code and, on success, posts inviterBindUpdate so that listeners can refresh;
// the form doesn't change itself. The reply captures the lock and not the view, so it works even
// if the form has been closed meanwhile.
void InviteeInputView::submit()
{
    // The lock remembers the screen it disabled, so the reply unlocks that one whatever is on top by then.
    std::shared_ptr<ScreenLock> lock = ScreenLock::hold(KeyWindow::topViewController());
    ORVNetworkProvider::request<InviteBindInfoModel>(
        ORVNetwork::bindInviter(m_inputField->text()),
        [lock](const ResponseData<InviteBindInfoModel> &, qint64 code, const QString &) {
            // Released before the code is checked, so a failed request unlocks the screen too.
            lock->release();
            if (code == CommonResponse::SuccessCode)
                NotificationCenter::shared().post(CommonNotificationType::inviterBindUpdate);
        });
}

// Shows the bound inviter as a picture with caption and value rows below it. The values are fixed
// at construction; new data needs a new view.
InviteeDisplayView::InviteeDisplayView(const InviteBindInfoModel &model, QWidget *parent)
    : BaseView(parent)
{
    setObjectName(QStringLiteral("inviteeDisplayView"));
    // The order here is the order on screen, and it also gives the value labels their object
    // names, value0 to value2.
    m_rows = {
        {localized(QStringLiteral("Invite_Friends_Cash_Firends")), model.nickname},
        {localized(QStringLiteral("Invite_Friends_Cash_Binded_Friends")),
         model.bindDays + u' ' + localized(QStringLiteral("Days"))},
        {localized(QStringLiteral("Invite_Friends_Cash_Month_Trade")),
         model.monthVolume + u' ' + localized(QStringLiteral("Deal_Lot"))},
    };
    auto *container = new KitView(this);
    container->setBackgroundColor(Palette::background());
    container->setCornerRadius(6);
    container->setClipsChildren(true);
    auto *image = new QLabel(container);
    image->setPixmap(KitImage::named(QStringLiteral("icon_invitee_bind")));
    image->setScaledContents(true);
    AnchorLayout::make(container)
        .top(topOf(this), 12)
        .left(leftOf(this), 12)
        .right(rightOf(this), -12)
        .bottom(bottomOf(this));
    AnchorLayout::make(image).size(160, 100).centerX(centerXOf(container)).top(topOf(container), 12);
    // Each row hangs from the one above it, and the first hangs from the picture.
    QWidget *above = image;
    for (int i = 0; i < m_rows.size(); ++i) {
        QLabel *title = makeLabel(m_rows[i].first, Fonts::system(15), Palette::subText(), container);
        QLabel *value = makeLabel(m_rows[i].second, Fonts::system(15, QFont::Medium), Palette::text(), container);
        value->setObjectName(QStringLiteral("value%1").arg(i));
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        value->setWordWrap(false);
        title->setWordWrap(false);
        // The caption ends and the value begins 30 points right of the middle, so the captions get
        // the wider share and the two never overlap.
        AnchorLayout::make(title)
            .left(leftOf(container), 12)
            .right(centerXOf(container), 30)
            .top(bottomOf(above), i == 0 ? 4 : 0)
            .height(38);
        AnchorLayout::make(value)
            .right(rightOf(container), -12)
            .left(centerXOf(container), 30)
            .top(topOf(title))
            .height(38);
        above = title;
    }
    // After the loop this is the last caption, and tying it to the container's bottom completes
    // the height: 12 + 12 + 100 + 4 + 3 × 38 + 4 = 246 points.
    AnchorLayout::make(above).bottom(bottomOf(container), -4);
    const double w = KitScreen::width();
    resize(int(w), int(std::ceil(AnchorLayout::of(this)->fittingHeight(w))));
}

// Makes no subviews; setupUI creates them, and setModel sees to it that this has happened.
InviteeCouponsCell::InviteeCouponsCell(QWidget *parent)
    : BaseCollectionViewCell(parent)
{
    setObjectName(QStringLiteral("inviteeCouponsCell"));
}

// Builds the coupon: amount and kind above the dashed line, the condition and the button below it.
void InviteeCouponsCell::setupUI()
{
    auto *background = new QLabel(this);
    background->setPixmap(KitImage::named(QStringLiteral("icon_invitee_coupon_bg")));
    background->setScaledContents(true);
    m_titleLabel = makeLabel(QString(), Fonts::din(17), InviteColors::couponBlue(), this);
    m_titleLabel->setAlignment(Qt::AlignCenter);
    m_dashView = new DashView(this);
    m_dashView->lineLength = 3;
    m_dashView->lineSpacing = 3;
    m_dashView->strokeColor = InviteColors::couponDash();
    m_dashView->direction = CommonViewDirection::horizontal;
    m_subtitleLabel = makeLabel(QString(), Fonts::system(14), Palette::text(), this);
    m_subtitleLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QPointer<InviteeCouponsCell> self(this);
    m_button = themeButton(
        QString(), Fonts::system(16), Palette::theme(), Palette::disabledTheme(),
        [self](KitButton *) {
            if (self)
                self->buttonAction();
        },
        4, this);
    m_button->setObjectName(QStringLiteral("couponButton"));
    AnchorLayout::make(background).edges(this);
    AnchorLayout::make(m_dashView).top(topOf(this), 61).height(1).left(leftOf(this), 14).right(rightOf(this), -14);
    // The line sits 61 points down, so the title gets the 45 points from 8 to 53, shared by its
    // two lines.
    AnchorLayout::make(m_titleLabel)
        .top(topOf(this), 8)
        .bottom(topOf(m_dashView), -8)
        .left(leftOf(this), 8)
        .right(rightOf(this), -8);
    AnchorLayout::make(m_button).size(80, 28).centerX(centerXOf(this)).bottom(bottomOf(this), -12);
    // The condition gets what is left between the dashed line and the button. It starts at 61 + 1
    // + 8 = 70 and ends 12 + 28 + 8 = 48 above the bottom, so a cell 180 high leaves it 62 points.
    // Changing these distances changes how tall a cell must be for its text.
    AnchorLayout::make(m_subtitleLabel)
        .top(bottomOf(m_dashView), 8)
        .left(leftOf(this), 14)
        .right(rightOf(this), -14)
        .bottom(topOf(m_button), -8);
}

// Fills the cell and keeps the model for buttonAction. Without a model it returns early, so both
// the shown coupon and the stored one stay as they were.
void InviteeCouponsCell::setModel(const std::optional<CouponsModel> &model)
{
    setupIfNeeded();
    if (!model)
        return;
    m_model = model;
    const auto kind = model->kind();
    // The first-deposit text is the fallback for every kind other than cashBonus and cashBack.
    QString kindText = localized(QStringLiteral("First_Deposit_Cash"));
    if (kind == CouponsModel::Kind::cashBonus)
        kindText = localized(QStringLiteral("Ranking_Bonus"));
    else if (kind == CouponsModel::Kind::cashBack)
        kindText = localized(QStringLiteral("Bonus_CashBack"));
    // The line break puts the amount above the kind: a rewardMoney of "10" gives "$10" on the
    // first line.
    m_titleLabel->setText(u'$' + model->rewardMoney + u'\n' + kindText);
    m_subtitleLabel->setText(model->conditionDescribe);
    m_button->setTitle(model->statusText());
    m_button->setEnabled(model->isActionable());
}

// Picks the callback by the stored coupon's status: init starts the coupon, canReceive claims it.
// Another status, or a block that isn't set, makes the tap do nothing.
void InviteeCouponsCell::buttonAction()
{
    if (!m_model)
        return;
    if (m_model->statusCode() == CouponsModel::Status::init && initBlock)
        initBlock();
    else if (m_model->statusCode() == CouponsModel::Status::canReceive && receiveBlock)
        receiveBlock();
}

// Keeps its own copy of the coupons, which receiveCoupon later changes. The list must be in place
// before the layout, because gridHeight() measures it.
InviteeCouponsView::InviteeCouponsView(bool isBind, const QList<CouponsModel> &datas, QWidget *parent)
    : BaseView(parent)
    , m_isBind(isBind)
    , m_datas(datas)
{
    setObjectName(QStringLiteral("inviteeCouponsView"));
    auto *container = new KitView(this);
    container->setBackgroundColor(Palette::background());
    container->setCornerRadius(4);
    auto *icon = new QLabel(container);
    icon->setPixmap(KitImage::named(QStringLiteral("icon_invite_bonus")));
    icon->setScaledContents(true);
    QLabel *title = makeLabel(localized(QStringLiteral("Invite_Friends_Cash_Avaliable_Coupons")),
                              Fonts::system(16, QFont::DemiBold), Palette::text(), container);
    m_collection = new CollectionView(container);
    m_collection->setObjectName(QStringLiteral("inviteeCoupons"));
    // gridHeight() adds the same 12 points between rows, so the two numbers must change together.
    m_collection->minimumLineSpacing = 12;
    m_collection->minimumInteritemSpacing = 12;
    m_collection->registerClass<InviteeCouponsCell>();
    m_collection->setDataSource(this);
    m_collection->setDelegate(this);
    AnchorLayout::make(container)
        .top(topOf(this), 12)
        .left(leftOf(this), 12)
        .right(rightOf(this), -12)
        .bottom(bottomOf(this), -12);
    AnchorLayout::make(icon).size(24, 24).top(topOf(container), 12).left(leftOf(container), 12);
    AnchorLayout::make(title).left(rightOf(icon), 6).centerY(centerYOf(icon)).right(rightOf(container), -12);
    // The grid gets a fixed height that holds all its rows, measured once here. The view's height
    // is then that plus 12 + 12 + 24 + 12 + 12 + 12 = 84 points.
    AnchorLayout::make(m_collection)
        .top(bottomOf(icon), 12)
        .left(leftOf(container), 12)
        .right(rightOf(container), -12)
        .height(gridHeight())
        .bottom(bottomOf(container), -12);
    const double w = KitScreen::width();
    resize(int(w), int(std::ceil(AnchorLayout::of(this)->fittingHeight(w))));
    m_collection->reloadData();
}

// Works out a coupon's size from the coupon and its partner in the pair. An index without a
// partner result gives a default QSizeF, whose width and height are -1.
QSizeF InviteeCouponsView::itemSize(int index) const
{
    const std::optional<int> partner = CouponRules::partnerIndex(index, int(m_datas.size()));
    if (!partner)
        return {};
    return CouponRules::itemSize(m_datas[index], m_datas[*partner], KitScreen::width(),
                                 [](const QString &text, double fontSize, double width) {
                                     // The height limit of a million points is there so that the
                                     // text is measured in full at the given width.
                                     return TextMeasure::textSize(text, int(fontSize), QSizeF(width, 1e6)).height();
                                 });
}

// Adds up the rows of two, taking the left coupon's height as the row's, with 12 points between
// rows. Three coupons make two rows: if the first is 180 high and the third 160, the total is 180
// + 12 + 160 = 352. An empty list gives 0.
double InviteeCouponsView::gridHeight() const
{
    double total = 0;
    for (int i = 0; i < m_datas.size(); i += 2)
        total += itemSize(i).height() + (i > 0 ? 12 : 0);
    return total;
}

// Uses the same measure as gridHeight(), so the items fit the height reserved for them.
QSizeF InviteeCouponsView::sizeForItem(CollectionView *, IndexPath indexPath)
{
    return itemSize(indexPath.row);
}

// Hands out a cell for a coupon and connects its taps to this view. The cast relies on
// InviteeCouponsCell being the class registered in the constructor. An index past the end of the
// list gives the cell no model.
BaseCollectionViewCell *InviteeCouponsView::cellForItem(CollectionView *view, IndexPath indexPath)
{
    auto *cell =
        static_cast<InviteeCouponsCell *>(view->dequeueReusableCell(QStringLiteral("InviteeCouponsCell"), indexPath));
    const std::optional<CouponsModel> coupon =
        indexPath.row < m_datas.size() ? std::optional<CouponsModel>(m_datas[indexPath.row]) : std::nullopt;
    cell->setModel(coupon);
    QPointer<InviteeCouponsView> self(this);
    // Both blocks are replaced each time, so a reused cell can't act on its former coupon. They
    // hold a copy of the coupon, which stays valid when m_datas changes.
    cell->initBlock = [self, coupon] {
        if (self && coupon)
            self->startCoupon(*coupon);
    };
    cell->receiveBlock = [self, coupon] {
        if (self && coupon)
            self->receiveCoupon(*coupon);
    };
    return cell;
}

// A bound user is taken to the coupon's address through the openURL hook, and nothing happens if
// no hook is set. An unbound user gets a message to bind first, provided there is a screen to show
// it on.
void InviteeCouponsView::startCoupon(const CouponsModel &coupon)
{
    if (m_isBind) {
        if (const auto &open = InviteScreens::hooks().openURL)
            open(coupon.actionAddress);
        return;
    }
    const QString text = localized(QStringLiteral("Invite_Friends_Cash_Bind_First"));
    if (ViewController *top = KeyWindow::topViewController(); top && !text.isEmpty())
        Toast::show(text, top, 2000, Toast::Position::center);
}

// Claims a coupon and, on success, marks it as received in the local list; the coupon data in the
// reply isn't used.
void InviteeCouponsView::receiveCoupon(const CouponsModel &coupon)
{
    std::shared_ptr<ScreenLock> lock = ScreenLock::hold(KeyWindow::topViewController());
    QPointer<InviteeCouponsView> self(this);
    // Copied because the reply arrives after this call has returned, when the coupon reference may
    // no longer be valid.
    const QString id = coupon.id;
    ORVNetworkProvider::request<CouponsModel>(
        ORVNetwork::getCoupon(id), [self, lock, id](const ResponseData<CouponsModel> &, qint64 code, const QString &) {
            // Comes before the checks, so the screen is unlocked on failure and also when this
            // view is already gone.
            lock->release();
            if (!self || code != CommonResponse::SuccessCode)
                return;
            // The coupon is found by its id: the list may have been reloaded while the reply was on its way.
            for (CouponsModel &c : self->m_datas) {
                if (c.id == id)
                    c.status = QStringLiteral("RECEIVED");
            }
            // Runs the cells through cellForItem again, which gives the button the title and
            // enabled state of the new status.
            self->m_collection->reloadData();
        });
}
