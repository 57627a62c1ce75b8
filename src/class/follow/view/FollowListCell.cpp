/*
 * Shows one master order as a table row and keeps its figures moving with live quotes and exchange
 * rates. setupUI builds the views, setModel stores a copy of an order, and updateContent writes
 * that copy to the labels. Socket messages pass through follow, which applies them to the copy on
 * screen and holds the latest one off screen. applyHeld merges held messages before the copy is
 * drawn, read through model() or given a further message on screen, so the copy and the two held
 * slots form one state.
 */
#include "FollowListCell.h"

#include "FollowViewKit.h"
#include "base/KitScreen.h"
#include "base/layout/AnchorLayout.h"
#include "base/view/KitButton.h"
#include "base/view/KitView.h"
#include "base/view/OnScreenRefresh.h"
#include "base/view/ViewExtensions.h"
#include "base/view/image/ImageView.h"
#include "base/view/label/EdgeLabel.h"
#include "base/view/view/TitleValueLabelView.h"
#include "class/follow/controller/FollowNavigation.h"
#include "class/follow/model/CopyFlow.h"
#include "class/follow/model/FollowLive.h"
#include "class/follow/model/FollowTexts.h"
#include "extension/TimeAgo.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "network/socket/QuotationSocket.h"
#include "platform/Localization.h"
#include "tool/session/UserSession.h"

#include <QLabel>

#include <utility>

FollowListCell::FollowListCell(const QString &reuseIdentifier, QWidget *parent)
    : BaseTableViewCell(reuseIdentifier, parent)
{}

void FollowListCell::setupUI()
{
    // Messages may arrive from here on, before any order is set: both handlers return while
    // m_model is empty, so neither the views nor m_refresh are needed yet.
    m_listener = QuotationSocket::shared().addListener(this);
    m_refresh = new OnScreenRefresh(this, [this] { updateContent(); });
    QWidget *content = contentView();
    const double W = KitScreen::width();

    m_avatarImageView = FollowViewKit::makeAvatar(30, content, Palette::avatarBorder());
    m_nickNameL = makeLabel(QString(), Fonts::system(14), Palette::text(), content);
    m_nickNameL->setWordWrap(false);
    m_recentlyProfitRateL = makeLabel(QString(), Fonts::system(12), Palette::subText(), content);
    m_recentlyProfitRateL->setWordWrap(false);
    m_timeL = makeLabel(QString(), Fonts::din(12), Palette::subText(), content);
    m_timeL->setWordWrap(false);
    // Over the four views above: a tap anywhere on the band opens the master.
    m_topInfoContainer = new QWidget(content);
    m_topInfoContainer->setObjectName(QStringLiteral("followMasterBand"));
    // The order is looked up at the tap instead of being captured, so a reused row opens the
    // master it shows now; before the first setModel a tap does nothing.
    addTapAction(m_topInfoContainer, [this](QWidget *) {
        if (m_model)
            FollowNavigation::openMaster(m_model->userId);
    });

    m_symbolL = makeLabel(QString(), Fonts::system(18, QFont::DemiBold), Palette::text(), content);
    m_symbolL->setWordWrap(false);
    // The side given here is only a start value: updateContent sets it from the order.
    m_typeL = EdgeLabel::directionLabel(CommonTranscationType::sell(), std::nullopt, content);
    m_followB = FollowViewKit::makeSmallThemeButton(QStringLiteral("Transcation_Message_Follow"), content);
    m_followB->setObjectName(QStringLiteral("followCopy"));
    connect(m_followB, &KitButton::clicked, this, [this] {
        if (m_model)
            FollowNavigation::startCopyOrder(*m_model);
    });

    m_grayContainerView = new KitView(content);
    m_grayContainerView->setBackgroundColor(Palette::lightBackground());
    m_grayContainerView->setCornerRadius(10);
    m_openPriceView = FollowViewKit::makeValueCell(QStringLiteral("Deal_Success_OpenPrice"), m_grayContainerView);
    m_lotsView = FollowViewKit::makeValueCell(QStringLiteral("Deal_Lot"), m_grayContainerView);
    m_profitView = FollowViewKit::makeValueCell(QStringLiteral("Position_Profit"), m_grayContainerView);
    m_openTimeView = FollowViewKit::makeValueCell(QStringLiteral("Position_OpenTime"), m_grayContainerView);
    m_sltpView = FollowViewKit::makeValueCell(QStringLiteral("Position_SLTP"), m_grayContainerView);
    m_followsView = FollowViewKit::makeValueCell(QStringLiteral("Home_Follows_Number"), m_grayContainerView);

    AnchorLayout::make(m_avatarImageView).left(leftOf(content), 15).top(topOf(content), 15).size(30, 30);
    AnchorLayout::make(m_timeL).right(rightOf(content), -15).centerY(centerYOf(m_avatarImageView));
    // Name and return both stop 10 short of the time, so a long name gives way and the time stays
    // readable.
    AnchorLayout::make(m_nickNameL)
        .left(rightOf(m_avatarImageView), 8)
        .top(topOf(m_avatarImageView), -3)
        .rightAtMost(leftOf(m_timeL), -10);
    AnchorLayout::make(m_recentlyProfitRateL)
        .left(leftOf(m_nickNameL))
        .top(bottomOf(m_nickNameL), 1)
        .rightAtMost(leftOf(m_timeL), -10);
    // The band ends at 60. The copy button, 27 high and centred on the symbol at 83, starts at
    // 69.5, so the two tap areas do not overlap.
    AnchorLayout::make(m_topInfoContainer).left(leftOf(content)).top(topOf(content)).size(W, 60);
    AnchorLayout::make(m_symbolL).left(leftOf(content), 15).top(topOf(content), 72).height(22);
    AnchorLayout::make(m_typeL).left(rightOf(m_symbolL), 8).centerY(centerYOf(m_symbolL));
    AnchorLayout::make(m_followB)
        .right(rightOf(content), -15)
        .centerY(centerYOf(m_symbolL))
        .height(27)
        .width(m_followB->sizeHint().width());
    // The box starts at 72 + 22 + 16 = 110 and ends at 235, which leaves 13 of the row's 248 below
    // it.
    AnchorLayout::make(m_grayContainerView).left(leftOf(content), 15).top(bottomOf(m_symbolL), 16).size(W - 30, 125);
    // The box is W - 30 wide; four gaps of 15 leave W - 90 for three columns. At a width of 390 a
    // column is 100, and the cells start at 15, 130 and 245. The rows start at 18 and 70, so the
    // second ends at 110 of 125.
    const double column = (W - 90) / 3;
    const TitleValueLabelView *grid[2][3] = {{m_openPriceView, m_lotsView, m_profitView},
                                             {m_openTimeView, m_sltpView, m_followsView}};
    for (int row = 0; row < 2; ++row) {
        for (int col = 0; col < 3; ++col) {
            AnchorLayout::make(const_cast<TitleValueLabelView *>(grid[row][col]))
                .left(leftOf(m_grayContainerView), 15 + col * (column + 15))
                .top(topOf(m_grayContainerView), 18 + row * 52)
                .size(column, 40);
        }
    }
}

void FollowListCell::setModel(const FollowListModel &model)
{
    // Held messages belong to the order shown before. They must go with it, or the next applyHeld
    // would value the new order with a price or rate received for the old one.
    m_model = model;
    m_heldQuote.reset();
    m_heldRate.reset();
    // The picture once per order: a redraw on a tick leaves a picture that is still on its way alone.
    FollowViewKit::setAvatar(m_avatarImageView, model.profilePhoto);
    m_refresh->run();
}

void FollowListCell::updateContent()
{
    if (!m_model)
        return;
    // Without this a row coming back on screen would be drawn with the figures it had when it
    // left.
    applyHeld();
    const FollowListModel &m = *m_model;
    const auto user = UserSession::shared().user();
    // Worked out at each redraw, since the signed-in user and isInFollowed can change while the
    // row keeps its order.
    m_followB->setVisible(CopyFlow::offersCopy(m, isInFollowed, user ? user->id : QString()));
    // The server's text as it is: no markup of its own.
    m_nickNameL->setTextFormat(Qt::PlainText);
    m_nickNameL->setText(m.nickname);
    // The return in the figures font, the caption in the label's own.
    const QString caption = localized(QStringLiteral("Home_Genius_Profit_Week")) + u' ';
    // Rich text is needed to give the figure its own font, weight and colour in one label, so
    // caption and figure are escaped first. The three values are filled in by a single arg call,
    // which leaves a percent sign inside a value alone. A return of 12.5 reads "12.5%".
    if (m.master) {
        m_recentlyProfitRateL->setTextFormat(Qt::RichText);
        m_recentlyProfitRateL->setText(
            caption.toHtmlEscaped() +
            QStringLiteral("<span style=\"font-family:'%1'; font-weight:bold; color:%2\">%3%</span>")
                .arg(Fonts::din(12).family(), Palette::text().name(), m.profitPercent.toHtmlEscaped()));
    } else {
        // A reused row may still be in rich text from a master's order, so the format is set back.
        m_recentlyProfitRateL->setTextFormat(Qt::PlainText);
        m_recentlyProfitRateL->setText(caption + QStringLiteral("--"));
    }
    // The opening time is divided by 1000 for timeAgoText, so 1700000000000 goes in as 1700000000;
    // dateText below takes the stored text undivided.
    m_timeL->setText(timeAgoText(FollowTexts::leadingNumber(m.openTime) / 1000));
    m_symbolL->setText(m.symbol);
    EdgeLabel::updateDirection(m_typeL, m.isBuy() ? CommonTranscationType::buy() : CommonTranscationType::sell());
    m_typeL->sizeToFit();
    m_openPriceView->topLabel()->setText(m.openPrice);
    m_lotsView->topLabel()->setText(m.lots());
    m_profitView->topLabel()->setText(FollowTexts::signedMoney(m.shownProfit()));
    m_openTimeView->topLabel()->setText(FollowTexts::dateText(m.openTime, QStringLiteral("MM/dd HH:mm")));
    // A missing side shows as dashes, such as "1.05/--". The width repeats the column formula of
    // setupUI and has to change together with it.
    FollowViewKit::setFittedValue(m_sltpView,
                                  (m.sl.isEmpty() ? QStringLiteral("--") : m.sl) + u'/' +
                                      (m.tp.isEmpty() ? QStringLiteral("--") : m.tp),
                                  (KitScreen::width() - 90) / 3);
    m_followsView->topLabel()->setText(QString::number(m.followPeopleCount));
    // Last, because the new texts change the label sizes that other views hang on: the side badge
    // follows the symbol's right edge, and name and return end at the time's left edge.
    AnchorLayout::of(contentView())->apply();
}

// Reading can change the stored copy, as held messages are merged first, so a caller gets the
// latest figures even from a row that is off screen.
const std::optional<FollowListModel> &FollowListCell::model() const
{
    applyHeld();
    return m_model;
}

// Callable from the const reader because the copy and both slots are mutable. Each slot is emptied
// as its message is taken, so a message is applied once and a second call does nothing.
void FollowListCell::applyHeld() const
{
    if (!m_model)
        return;
    // The rate before the quote, as either order of arrival ends: figures of the latest price and rates.
    if (m_heldRate)
        LiveTrade::apply(*m_model, *std::exchange(m_heldRate, std::nullopt));
    if (m_heldQuote)
        LiveTrade::apply(*m_model, *std::exchange(m_heldQuote, std::nullopt));
}

// One path for both message kinds, each with its own slot. The codes are compared here only off
// screen; on screen LiveTrade::apply gets the message and its result decides on a redraw. If three
// quotes of the row's symbol come while it is off screen, the third replaces the others and is the
// only one applied.
template <typename Message>
void FollowListCell::follow(const Message &message, const QString &code, const QString &rowCode,
                            std::optional<Message> &held)
{
    if (!m_model)
        return;
    // Off screen (another tab) the row keeps only the last quote of its symbol and rate of its currency: the
    // order's figures follow from its latest price and rates alone, so they are worked out once, when it shows.
    if (OnScreenRefresh::isOffScreen(this)) {
        if (code == rowCode) {
            held = message;
            m_refresh->request();
        }
        return;
    }
    // Older held messages go in before the new one; left in their slot, they would overwrite it at
    // the next redraw.
    applyHeld();
    // Every message of the order redraws the whole row, its time ago included, also when no figure moved.
    if (LiveTrade::apply(*m_model, message))
        m_refresh->request();
}

void FollowListCell::didReceiveLatestQuotation(const LatestQuotationModel &quote)
{
    // Checked here as well as in follow, because the call's arguments already read the order.
    if (m_model)
        follow(quote, quote.s, m_model->symbol, m_heldQuote);
}

// A rate is matched by the order's profit currency, not its symbol. Its separate slot keeps a held
// quote from displacing it.
void FollowListCell::didReceiveLatestRate(const LatestRateModel &rate)
{
    if (m_model)
        follow(rate, rate.c, m_model->profitCurrency, m_heldRate);
}
