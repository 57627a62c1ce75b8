/*
 * Builds the summary card of a deposit order and runs its payment clock. The constructor just
 * keeps the order; setupUI, to be called once because a widget takes one layout, fills the card
 * and starts the countdown if the rules ask for one. From then on the timer's events lead through
 * countdownTick to the Countdown, whose text goes to the time label. When it reports the end, the
 * timer is stopped and the owner's timerEndBlock is called. The copy links read the shared order
 * at the moment of the click.
 */
#include "DepositInfoCardView.h"

#include "OfflineOrderViews.h"
#include "base/view/KitButton.h"
#include "base/view/KitImage.h"
#include "base/view/ViewExtensions.h"
#include "base/view/view/HorizonalTitleValueView.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "platform/Localization.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QTimerEvent>
#include <QVBoxLayout>

namespace {
// A row without a trailing widget is the title-value view itself; with one, both go into a box
// where the view takes the spare width. The result has no parent until the caller adds it to a
// layout, which then hands it to the card.
QWidget *row(const QString &title, const QString &value, QWidget *trailing = nullptr)
{
    auto *view = new HorizonalTitleValueView(title, value, true, Palette::subText(), Palette::text(), Fonts::system(14),
                                             Fonts::system(14), 10, Qt::AlignLeft, Qt::AlignRight);
    view->setFixedHeight(30);
    if (!trailing)
        return view;
    auto *box = new QWidget;
    auto *line = new QHBoxLayout(box);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(10);
    line->addWidget(view, 1);
    line->addWidget(trailing);
    return box;
}
} // namespace

DepositInfoCardView::DepositInfoCardView(std::shared_ptr<const DepositInfoModel> remitInfo, QWidget *parent)
    : BaseView(parent)
    , m_remitInfo(std::move(remitInfo))
{
    setObjectName(QStringLiteral("depositInfoCard"));
}

DepositInfoCardView::~DepositInfoCardView()
{
    m_timer.stop();
}

void DepositInfoCardView::setupUI()
{
    setBackgroundColor(Palette::lightBackground());
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(15, 0, 15, 0);
    auto *container = new BaseView;
    container->setBackgroundColor(Palette::background());
    container->setCornerRadius(15);
    outer->addWidget(container);
    auto *column = new QVBoxLayout(container);
    column->setContentsMargins(15, 18, 15, 12);
    column->setSpacing(6);
    // Without an order the card stays an empty panel: no rows, no time label and no timer.
    if (!m_remitInfo)
        return;
    const DepositInfoModel &order = *m_remitInfo;
    column->addWidget(makeLabel(localized(QStringLiteral("Remit_PleasePaySectionTitle")),
                                Fonts::system(16, QFont::Medium), Palette::text()));

    // The amount to pay, its figure emphasised in the theme colour.
    auto *amount = new QLabel;
    amount->setObjectName(QStringLiteral("amountLabel"));
    amount->setTextFormat(Qt::RichText);
    // The label reads HTML, so the order's own strings are escaped to keep a "<" or "&" in them as
    // plain text. All five values go into one arg call, so a "%1" inside a value is not taken for
    // a placeholder.
    amount->setText(
        QStringLiteral("<span style=\"color:%1; font-size:24pt; font-weight:500\">%2 </span>"
                       "<span style=\"color:%3; font-family:'%4'; font-size:24pt; font-weight:700\">%5</span>")
            .arg(Palette::text().name(), order.currencyType.toHtmlEscaped(), Palette::theme().name(),
                 Fonts::din(24).family(), order.orderMoney.toHtmlEscaped()));
    KitButton *amountCopy = OfflineOrderViews::makeCopyButton([this] { copyAmount(); });
    amountCopy->setObjectName(QStringLiteral("amountCopyButton"));
    auto *amountLine = new QHBoxLayout;
    amountLine->addWidget(amount, 1);
    amountLine->addWidget(amountCopy, 0, Qt::AlignVCenter);
    column->addLayout(amountLine);

    // For an order that shows no countdown m_timeLabel stays null, and so does what timeLabel()
    // returns.
    if (OfflineOrderRules::Countdown::runs(order)) {
        column->addWidget(
            makeLabel(localized(QStringLiteral("Remit_RemaingPayTime")), Fonts::system(12), Palette::subText()));
        auto *clockLine = new QHBoxLayout;
        clockLine->setSpacing(4);
        auto *clock = new QLabel;
        clock->setPixmap(KitImage::named(QStringLiteral("icon_deposit_info_clock")).scaled(14, 14));
        clock->setFixedSize(14, 14);
        m_timeLabel = makeLabel(QString(), Fonts::din(14), Palette::green());
        m_timeLabel->setObjectName(QStringLiteral("countdownLabel"));
        m_timeLabel->setWordWrap(false);
        clockLine->addWidget(clock);
        clockLine->addWidget(m_timeLabel, 1);
        column->addLayout(clockLine);
        // Comes after the label is made, since the first tick writes to it right away. That tick
        // runs inside setupUI, so an owner that wants to hear of the end sets timerEndBlock
        // beforehand.
        startCountdown();
    }

    KitButton *orderCopy = OfflineOrderViews::makeCopyButton([this] { copyOrderNumber(); });
    orderCopy->setObjectName(QStringLiteral("orderCopyButton"));
    column->addWidget(row(localized(QStringLiteral("Remit_OrderNo")), order.orderNo, orderCopy));
    // With a rate of "2" and a fee of "20" the title ends in ": (2%)" and the value reads "20USD".
    column->addWidget(row(localized(QStringLiteral("Remit_Fee")) + QStringLiteral(": (") + order.handingFeeRate +
                              QStringLiteral("%)"),
                          order.handingFee + QStringLiteral("USD")));
    const QString total = order.totalRecharge();
    column->addWidget(row(localized(QStringLiteral("Deposit_TopUpAmount")), total + QStringLiteral("USD")));
    // Shows the whole exchange, not the price of one dollar: a total of "100", order money "720"
    // and currency "CNY" give "100USD=720CNY".
    column->addWidget(row(localized(QStringLiteral("Remit_Rate")),
                          total + QStringLiteral("USD=") + order.orderMoney + order.currencyType));
}

void DepositInfoCardView::copyAmount()
{
    // The top-up amount in US dollars, as the order was made.
    if (m_remitInfo)
        OfflineOrderViews::copyToPasteboard(m_remitInfo->orderRecharge);
}

void DepositInfoCardView::copyOrderNumber()
{
    if (m_remitInfo)
        OfflineOrderViews::copyToPasteboard(m_remitInfo->orderNo);
}

// Needs a non-null order, which setupUI has checked. The precise timer matters because the
// countdown advances by ticks: the small error of a coarse timer would add up over many minutes.
void DepositInfoCardView::startCountdown()
{
    m_countdown.emplace(m_remitInfo->remainingTime);
    countdownTick();
    m_timer.start(1000, Qt::PreciseTimer, this);
}

void DepositInfoCardView::countdownTick()
{
    // The countdown exists only once startCountdown has run, so this check also keeps a call on a
    // card without a time label from reaching the null pointer below.
    if (!m_countdown)
        return;
    const auto tick = m_countdown->tick();
    // A countdown that has ended gives no more ticks, so a late call neither changes the text nor
    // tells the owner twice.
    if (!tick)
        return;
    m_timeLabel->setText(tick->text);
    if (tick->ended) {
        // Stopped before the owner is told, so isCounting() is already false inside timerEndBlock.
        m_timer.stop();
        if (timerEndBlock)
            timerEndBlock();
    }
}

void DepositInfoCardView::timerEvent(QTimerEvent *event)
{
    // Timer events of other ids belong to the base class and must be passed on.
    if (event->timerId() == m_timer.timerId())
        countdownTick();
    else
        BaseView::timerEvent(event);
}
