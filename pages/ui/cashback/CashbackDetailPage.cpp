/*
 * Shows the cashback figures, the exchange button and the recommended tasks in a scrolling column
 * over a painted gradient. The constructor builds the fixed widgets once and leaves most texts
 * empty; render() fills them from the controller's current state and rebuilds the task tiles. The
 * controller's changed signal leads back to render(), so a finished request reaches the screen
 * without any state copied into the page. The details button goes through the controller, which
 * fetches two texts and calls back into showTradeSheet().
 */
#include "CashbackDetailPage.h"

#include "pages/global/ModuleContext.h"
#include "pages/tools/StringUtils.h"
#include "pages/ui/cashback/CashbackDetailController.h"
#include "pages/ui/paged/PageOverlay.h"
#include "pages/ui/paged/RewardStyle.h"
#include "pages/widget/DesignScale.h"
#include "pages/widget/DragScroll.h"
#include "pages/widget/ImageWidget.h"
#include "pages/widget/TitleBar.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace lumen {

namespace {
// Makes a rounded white box with the title as a band on top and hands its column back through
// body, which must not be null. The box takes over the title label. The caller adds its content to
// the column afterwards.
QWidget *card(const QString &name, QLabel *title, QVBoxLayout **body)
{
    auto *box = new QWidget;
    box->setObjectName(name);
    // The style is bound to the object name, so the box's background and corners do not spread to
    // the widgets inside. Each card therefore needs its own valid name.
    box->setStyleSheet(QStringLiteral("#%1 { %2 }").arg(name, RewardStyle::box(AppTheme::white, 10)));
    auto *column = new QVBoxLayout(box);
    // No side margins, so that the title band reaches both edges of the card; the title brings its
    // own inset of 16.
    column->setContentsMargins(0, 0, 0, 16);
    column->setSpacing(10);
    title->setContentsMargins(16, 10, 16, 10);
    // Appended to the label's style, because setting a new one would drop the font and colour it
    // already has.
    title->setStyleSheet(title->styleSheet() + RewardStyle::box(RewardStyle::lightBox, 0));
    column->addWidget(title);
    *body = column;
    return box;
}

} // namespace

CashbackDetailPage::CashbackDetailPage(ModuleContext *context, QWidget *parent)
    : RewardPage(context, QStringLiteral("Bonus_CashBack"), parent)
    , m_bonus(RewardStyle::label(QStringLiteral("bonusAvailable"), AppTheme::white, 24, true))
    , m_received(RewardStyle::label(QStringLiteral("bonusReceived"), AppTheme::white, 24, true))
    , m_bonusCaption(RewardStyle::label(QStringLiteral("bonusAvailableCaption"), AppTheme::white, 12))
    , m_receivedCaption(RewardStyle::label(QStringLiteral("bonusReceivedCaption"), AppTheme::white, 12))
    , m_rules(new QPushButton)
    , m_redeemTitle(RewardStyle::label(QStringLiteral("redeemTitle"), AppTheme::titleText, 14, true))
    , m_convertible(RewardStyle::label(QStringLiteral("convertibleBonus"), RewardStyle::orangeRed, 28, true))
    , m_hint(new QLabel)
    , m_exchange(new QPushButton)
    , m_gotTitle(RewardStyle::label(QStringLiteral("gotTitle"), AppTheme::titleText, 14, true))
    , m_myBonus(RewardStyle::label(QStringLiteral("myBonus"), RewardStyle::orangeRed, 24, true))
    , m_handMonth(RewardStyle::label(QStringLiteral("handMonth"), AppTheme::titleText, 16, true))
    , m_handCaption(RewardStyle::label(QStringLiteral("handCaption"), RewardStyle::grey, 12))
    , m_details(new QPushButton)
    , m_tasksTitle(RewardStyle::label(QStringLiteral("tasksTitle"), AppTheme::titleText, 14, true))
    , m_tasks(new QGridLayout)
    , m_historyPill(RewardStyle::label(QStringLiteral("historyPill"), AppTheme::white, 11))
{
    setObjectName(QStringLiteral("lumenCashbackDetailPage"));
    // Registered before the first controller() call, which looks it up. The toast lambda holds the
    // page as a bare pointer, so the controller must not outlive the page.
    controllers().lazyPut<CashbackDetailController>([context, this] {
        return std::make_unique<CashbackDetailController>(context, [this](const QString &t) { toast(t); });
    });
    m_historyPill->setStyleSheet(m_historyPill->styleSheet() +
                                 QStringLiteral(" border: 1px solid white;"
                                                " border-radius: 9px; padding: 1px 8px;"));
    m_historyPill->setCursor(Qt::PointingHandCursor);
    // The pill is given to the title bar as its right item, so its taps arrive through the bar's
    // rightTapped signal; a QLabel has no click signal of its own.
    TitleBar *bar = replaceTitleBar(0x00000000, AppTheme::white, m_historyPill);
    connect(bar, &TitleBar::rightTapped, this, [this] { route(QStringLiteral("/app/person/bonus/history")); });

    auto *scroll = new QScrollArea;

    DragScroll::install(scroll);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // The gradient is painted by the page itself, behind the scroll area. The area, its body and
    // its viewport each have to stay unfilled, or the one that is filled would cover it.
    scroll->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
    auto *body = new QWidget;
    body->setObjectName(QStringLiteral("cashbackBody"));
    body->setStyleSheet(QStringLiteral("#cashbackBody { background: transparent; }"));
    scroll->viewport()->setAutoFillBackground(false);
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(15, 10, 15, 20);
    column->setSpacing(14);

    auto *header = new QHBoxLayout;
    auto *left = new QVBoxLayout;
    auto *right = new QVBoxLayout;
    for (QLabel *l : {m_bonus, m_received, m_bonusCaption, m_receivedCaption})
        l->setAlignment(Qt::AlignCenter);
    left->addWidget(m_bonus);
    left->addWidget(m_bonusCaption);
    right->addWidget(m_received);
    right->addWidget(m_receivedCaption);
    // Both halves have the same stretch, which keeps the one-pixel line between them in the
    // middle, however long the amounts are.
    header->addLayout(left, 1);
    auto *split = new QFrame;
    split->setFixedSize(1, 36);
    split->setStyleSheet(QStringLiteral("background: %1;").arg(AppTheme::css(AppTheme::white)));
    header->addWidget(split);
    header->addLayout(right, 1);
    column->addLayout(header);
    m_rules->setObjectName(QStringLiteral("rulesButton"));
    RewardStyle::paintButton(m_rules, RewardStyle::orange, AppTheme::white, 10, 11);
    column->addWidget(m_rules, 0, Qt::AlignHCenter);
    connect(m_rules, &QPushButton::clicked, this, [this] { route(QStringLiteral("/app/person/bonus/rule")); });

    // card() sets this pointer, so it is usable after the call below; the other two cards work the
    // same way.
    QVBoxLayout *redeem = nullptr;
    column->addWidget(card(QStringLiteral("redeemCard"), m_redeemTitle, &redeem));
    m_convertible->setAlignment(Qt::AlignCenter);
    redeem->addWidget(m_convertible);
    m_hint->setObjectName(QStringLiteral("exchangeHint"));
    m_hint->setAlignment(Qt::AlignCenter);
    m_hint->setWordWrap(true);
    // Set explicitly because render() gives this label HTML with a coloured amount in it.
    m_hint->setTextFormat(Qt::RichText);
    m_hint->setStyleSheet(RewardStyle::text(RewardStyle::grey, 12));
    redeem->addWidget(m_hint);
    m_exchange->setObjectName(QStringLiteral("exchangeButton"));
    m_exchange->setFixedSize(220, 36);
    redeem->addWidget(m_exchange, 0, Qt::AlignHCenter);
    // The button does not check the amount. render() disables it when there is nothing to
    // exchange, and exchange() tests again.
    connect(m_exchange, &QPushButton::clicked, this, [this] { controller()->exchange(); });

    QVBoxLayout *got = nullptr;
    column->addWidget(card(QStringLiteral("gotCard"), m_gotTitle, &got));
    m_myBonus->setAlignment(Qt::AlignCenter);
    got->addWidget(m_myBonus);
    auto *handBox = new QWidget;
    handBox->setObjectName(QStringLiteral("handBox"));
    handBox->setStyleSheet(QStringLiteral("#handBox { %1 }").arg(RewardStyle::box(RewardStyle::lightBox, 6)));
    auto *handColumn = new QVBoxLayout(handBox);
    m_handMonth->setAlignment(Qt::AlignCenter);
    m_handCaption->setAlignment(Qt::AlignCenter);
    handColumn->addWidget(m_handMonth);
    handColumn->addWidget(m_handCaption);
    got->addWidget(handBox);
    got->setContentsMargins(0, 0, 0, 16);
    handBox->setContentsMargins(16, 0, 16, 0);
    m_details->setObjectName(QStringLiteral("detailsButton"));
    m_details->setFixedSize(220, 36);
    RewardStyle::paintButton(m_details, AppTheme::primary, AppTheme::white, 18);
    got->addWidget(m_details, 0, Qt::AlignHCenter);
    connect(m_details, &QPushButton::clicked, this, [this] {
        // The rule texts arrive later, when the page may already be closed. The controller checks
        // itself alone, so the page is guarded here.
        QPointer<CashbackDetailPage> self(this);
        controller()->showTradeDialog([self](const QString &title, const QString &note) {
            if (self)
                self->showTradeSheet(title, note);
        });
    });

    QVBoxLayout *tasks = nullptr;
    column->addWidget(card(QStringLiteral("tasksCard"), m_tasksTitle, &tasks));
    m_tasks->setContentsMargins(10, 0, 10, 0);
    m_tasks->setSpacing(10);
    tasks->addLayout(m_tasks);
    column->addStretch(1);
    // Done after the body has its layout and content, as QScrollArea expects of a widget it is
    // given.
    scroll->setWidget(body);
    content()->addWidget(scroll, 1);

    // Connected before the first render(), which reads whatever the controller holds at that
    // moment, so no change falls between the two.
    connect(controller(), &BaseGetController::changed, this, &CashbackDetailPage::render);
    render();
}

// controllers() cannot be called on a const page, hence the cast. The lookup runs at each call and
// relies on the factory registered in the constructor.
CashbackDetailController *CashbackDetailPage::controller() const
{
    return const_cast<CashbackDetailPage *>(this)->controllers().find<CashbackDetailController>();
}

void CashbackDetailPage::render()
{
    const std::optional<CashbackStatModel> &stat = controller()->stat();
    // Reads one field of the figures through a member pointer and gives nothing while there are no
    // figures, so the lines below need no check of their own.
    const auto field = [&stat](std::optional<QString> CashbackStatModel::*member) {
        return stat ? (*stat).*member : std::nullopt;
    };
    m_historyPill->setText(text(QStringLiteral("Bonus_History")));
    m_bonus->setText(StringUtils::amountHandle(field(&CashbackStatModel::bonus)));
    m_received->setText(StringUtils::amountHandle(field(&CashbackStatModel::withdrawBonus)));
    m_bonusCaption->setText(text(QStringLiteral("Bonus_Available_Title")));
    m_receivedCaption->setText(text(QStringLiteral("Bonus_Received")));
    m_rules->setText(text(QStringLiteral("Bonus_Rules")));
    m_redeemTitle->setText(text(QStringLiteral("Bonus_Current_Redeemed")));
    m_convertible->setText(QStringLiteral("$") +
                           StringUtils::decimalHandle(field(&CashbackStatModel::convertibleBonus)));
    const QString stage = StringUtils::decimalHandle(field(&CashbackStatModel::stageMoney));
    // The amount is put in with double braces around it, the same marks that
    // StringUtils::resStringSpan() splits at: a stage of 50 goes in as "{{50}}". This sets it
    // apart from the rest of the sentence for the orange colour.
    DesignScale::setRichText(m_hint, RewardStyle::spanHtml(text(QStringLiteral("Bonus_Redeemed_Times"),
                                                                {QStringLiteral("{{") + stage + QStringLiteral("}}")}),
                                                           RewardStyle::grey, RewardStyle::orangeRed, true));
    // The same test as in the controller's exchange(), so the button's look and what a click does
    // agree.
    const bool active = canExchange(field(&CashbackStatModel::convertibleBonus));
    m_exchange->setText(text(QStringLiteral("Bonus_Exchange")));
    m_exchange->setEnabled(active);
    RewardStyle::paintButton(m_exchange, active ? AppTheme::primary : RewardStyle::paleGrey,
                             active ? AppTheme::white : RewardStyle::grey, 18);
    m_gotTitle->setText(text(QStringLiteral("Bonus_My_Got")));
    m_myBonus->setText(QStringLiteral("$") + StringUtils::decimalHandle(field(&CashbackStatModel::myBonus)));
    m_handMonth->setText(StringUtils::decimalHandle(field(&CashbackStatModel::cumulativeHandMonth)));
    m_handCaption->setText(text(QStringLiteral("Bonus_Transcations_In_Month")));
    m_details->setText(text(QStringLiteral("Bonus_Details")));
    m_tasksTitle->setText(text(QStringLiteral("Bonus_Recommended_Task_Title")));

    // Deleting a layout item leaves its widget alive, so both have to go. The tile is deleted
    // later, not at once, because this may run while a click on a button inside it is still being
    // handled.
    while (QLayoutItem *item = m_tasks->takeAt(0)) {
        if (QWidget *w = item->widget())
            w->deleteLater();
        delete item;
    }
    int index = 0;
    for (const CashbackRecommendTaskModel &task : controller()->tasks()) {
        auto *tile = new QWidget;
        tile->setObjectName(QStringLiteral("taskTile"));
        auto *tileColumn = new QVBoxLayout(tile);
        tileColumn->setSpacing(6);
        ImageWidget *icon = image(task.icon.value_or(QString()), 36, 36, false);
        tileColumn->addWidget(icon, 0, Qt::AlignHCenter);
        QLabel *name = RewardStyle::label(QStringLiteral("taskName"), AppTheme::titleText, 12);
        name->setText(task.name.value_or(QString()));
        name->setAlignment(Qt::AlignCenter);
        name->setWordWrap(true);
        tileColumn->addWidget(name);
        auto *button = new QPushButton;
        button->setObjectName(QStringLiteral("taskButton"));
        button->setMinimumSize(75, 28);
        // A finished task shows a grey label text and gets no click handler. An open one shows its
        // reward and leads to the task's address.
        if (task.isFinish()) {
            button->setText(text(QStringLiteral("Coupons_Status_Received")));
            RewardStyle::paintButton(button, RewardStyle::lightBox, RewardStyle::grey, 14, 12);
        } else {
            // The reward is shown as the server wrote it, without the shortening that
            // amountHandle() does: "5.00" stays "+$5.00".
            button->setText(QStringLiteral("+$") + task.reward.value_or(QString()));
            RewardStyle::paintButton(button, RewardStyle::lightBlue, AppTheme::primary, 14, 12);
            // Copied for the lambda, since the task belongs to the controller's list, which a
            // reload clears while the button may still exist.
            const QString url = task.url.value_or(QString());
            connect(button, &QPushButton::clicked, this, [this, url] { route(url); });
        }
        tileColumn->addWidget(button, 0, Qt::AlignHCenter);
        // Three tiles a row, filled from the left: the fifth task has index 4 and lands in row 1,
        // column 1, both counted from 0.
        m_tasks->addWidget(tile, index / 3, index % 3);
        ++index;
    }
}

// Builds the sheet from the figures at this moment, and a later reload does not change an open
// one. The title and note come from the server's rule texts, the three rows between them from the
// controller.
void CashbackDetailPage::showTradeSheet(const QString &title, const QString &note)
{
    const std::optional<CashbackStatModel> &stat = controller()->stat();
    if (!stat)
        return;
    auto *sheet = new QWidget;
    sheet->setObjectName(QStringLiteral("cashbackTradeSheet"));
    // Makes the widget draw the background and round corners that its style sheet sets.
    sheet->setAttribute(Qt::WA_StyledBackground);
    sheet->setStyleSheet(QStringLiteral("#cashbackTradeSheet { background: white; border-top-left-radius: 12px;"
                                        " border-top-right-radius: 12px; }"));
    auto *column = new QVBoxLayout(sheet);
    column->setContentsMargins(16, 16, 16, 30);
    column->setSpacing(12);
    QLabel *heading = RewardStyle::label(QStringLiteral("sheetTitle"), AppTheme::titleText, 16, true);
    heading->setText(title);
    heading->setWordWrap(true);
    column->addWidget(heading);
    column->addWidget(RewardStyle::divider());
    // The rows are rich text, so a caller has to escape plain values before passing them. The
    // lambda adds to column by reference and is used within this method alone.
    const auto row = [&](const QString &name, const QString &html) {
        auto *l = new QLabel(html);
        l->setObjectName(name);
        l->setTextFormat(Qt::RichText);
        l->setWordWrap(true);
        l->setStyleSheet(RewardStyle::text(AppTheme::titleText, 13));
        column->addWidget(l);
        return l;
    };
    // The bold tags have to stay markup, so the figure is escaped by itself and not the finished
    // line.
    row(QStringLiteral("sheetMyBonus"), text(QStringLiteral("Bonus_My_Got")) + QStringLiteral(": <b>") +
                                            StringUtils::amountHandle(stat->myBonus).toHtmlEscaped() +
                                            QStringLiteral("</b>"));
    row(QStringLiteral("sheetHand"), text(QStringLiteral("Bonus_Transcations_In_Month1")) + QStringLiteral(": <b>") +
                                         StringUtils::decimalHandle(stat->cumulativeHandMonth).toHtmlEscaped() +
                                         QStringLiteral("</b> ") + text(QStringLiteral("Deal_Lot")).toHtmlEscaped());
    // This row has no markup of its own, so the whole sentence is escaped after the server's
    // amount has been put in; a missing amount leaves its place empty.
    row(QStringLiteral("sheetEquity"),
        text(QStringLiteral("Bonus_Current_Equity_Exchanged"), {stat->stageMoney.value_or(QString())}).toHtmlEscaped());
    QLabel *noteLabel = RewardStyle::label(QStringLiteral("sheetNote"), RewardStyle::grey, 12);
    noteLabel->setText(note);
    noteLabel->setWordWrap(true);
    noteLabel->setStyleSheet(noteLabel->styleSheet() + RewardStyle::box(RewardStyle::lightBox, 6) +
                             QStringLiteral(" padding: 10px;"));
    column->addWidget(noteLabel);
    // Opened last, when the column is complete.
    PageOverlay::open(this, sheet, PageOverlay::sheet);
}

void CashbackDetailPage::paintEvent(QPaintEvent *)
{
    // A blue band that fades to the page's light background.
    QPainter p(this);
    // The whole page is filled first because the gradient covers just the top 320 pixels. Its last
    // colour is this same background, so no edge shows at the bottom of the band on a taller page.
    p.fillRect(rect(), AppTheme::color(AppTheme::background));
    QLinearGradient gradient(0, 0, 0, 320);
    gradient.setColorAt(0, AppTheme::color(RewardStyle::band));
    gradient.setColorAt(1, AppTheme::color(AppTheme::background));
    p.fillRect(QRect(0, 0, width(), 320), gradient);
}

} // namespace lumen
