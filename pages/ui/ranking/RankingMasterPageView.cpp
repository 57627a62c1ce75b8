/*
 * Shows the master rankings of week and month as two views in a stack, with a selector above and a
 * link row below. Each period view redraws its podium and rows from its own controller, and sends
 * a tap back to that controller, whose masterChosen signal then opens the master's page. Building
 * the views loads nothing: the outer view starts a period's list when it is activated or when a
 * period is set with load. The stack's current index is the one record of which period is showing.
 */
#include "RankingMasterPageView.h"

#include "RankingMasterController.h"
#include "RankingRows.h"

#include "pages/base/get/RefreshWidget.h"
#include "pages/global/ModuleContext.h"
#include "pages/ui/listing/PageLinks.h"
#include "pages/ui/listing/SocialStyle.h"
#include "pages/ui/listing/TapArea.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace lumen {

RankingMasterPageChildView::RankingMasterPageChildView(ModuleContext *context, RankingMasterController *controller,
                                                       QNetworkAccessManager *network, QWidget *parent)
    : QWidget(parent)
    , m_context(context)
    , m_controller(controller)
    , m_network(network)
    , m_podium(new QWidget)
{
    setObjectName(QStringLiteral("rankingMaster") + controller->rankingType());
    m_podium->setObjectName(QStringLiteral("podium"));
    auto *places = new QHBoxLayout(m_podium);
    places->setContentsMargins(16, 16, 16, 0);
    places->setSpacing(6);
    m_list = new RefreshWidget(context, controller, false);
    m_list->setHeader(m_podium);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_list);
    connect(controller, &BaseGetController::changed, this, [this] { redraw(); });
    connect(context, &ModuleContext::localeChanged, this, [this] { redraw(); });
    // A tap goes through the controller and not straight to the link, so the controller's check
    // decides whether a master can be opened and its period is passed along.
    connect(controller, &RankingMasterController::masterChosen, this, [this](qint64 id, const QString &type) {
        PageLinks::openNative(
            this, QStringLiteral("/app/home/mogul/trade/info"),
            {{QStringLiteral("geniusId"), QString::number(id)}, {QStringLiteral("masterType"), type}});
    });
    // Draws once with no data yet, so the three podium places exist before the list is started.
    redraw();
}

void RankingMasterPageChildView::start()
{
    m_list->start();
}

// Rebuilds podium and rows from scratch, for new data and for a new language alike, since the
// texts are set when the places and rows are built.
void RankingMasterPageChildView::redraw()
{
    // The cast holds because the constructor gives the podium a QHBoxLayout; the two have to
    // change together.
    auto *places = static_cast<QHBoxLayout *>(m_podium->layout());
    // takeAt(0) shifts the remaining items down, so the loop runs until the layout is empty. A
    // layout item does not own its widget, which is why both are deleted.
    while (QLayoutItem *item = places->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    // Left to right: second, first, third.
    for (int index : {1, 0, 2}) {
        const RankingMasterModel entry = m_controller->getRankingModel(index);
        // The place number is the index plus one: the leftmost place has index 1 and is number 2,
        // the middle one has index 0 and is number 1.
        TapArea *place = RankingRows::podiumPlace(entry, index + 1, m_context, m_network);
        // The lambda holds a copy of the entry, as the loop's variable is gone by the time of a
        // tap.
        connect(place, &TapArea::tapped, this, [this, entry] { m_controller->goMasterDetail(entry); });
        // Equal stretch gives the three places the same share of the width, and the bottom
        // alignment lets places of different height stand on one line.
        places->addWidget(place, 1, Qt::AlignBottom);
    }
    QList<QWidget *> rows;
    for (const RankingMasterModel &entry : m_controller->rowsBelowPodium()) {
        TapArea *row = RankingRows::masterRow(entry, m_context, m_network);
        connect(row, &TapArea::tapped, this, [this, entry] { m_controller->goMasterDetail(entry); });
        rows.append(row);
    }
    m_list->setRows(rows);
}

RankingMasterPageView::RankingMasterPageView(ModuleContext *context, RankingMasterController *week,
                                             RankingMasterController *month, QNetworkAccessManager *network,
                                             QWidget *parent)
    : QWidget(parent)
    , m_context(context)
    , m_week(new QPushButton)
    , m_month(new QPushButton)
    , m_stack(new QStackedWidget)
    , m_children{new RankingMasterPageChildView(context, week, network),
                 new RankingMasterPageChildView(context, month, network)}
    , m_historyText(new QLabel)
    , m_examine(new QPushButton)
{
    setObjectName(QStringLiteral("rankingMasterPageView"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto *pill = new QWidget;
    pill->setObjectName(QStringLiteral("periodPill"));
    pill->setAttribute(Qt::WA_StyledBackground);
    // The id selector keeps the pill's background off the buttons inside it; the checked rule
    // alone marks the chosen period, so no restyling is needed on a switch.
    pill->setStyleSheet(QStringLiteral("#periodPill { background: %1; border-radius: 16px; }"
                                       "QPushButton { border: none; border-radius: 14px; padding: 5px 18px; "
                                       "color: %2; font-size: 13px; }"
                                       "QPushButton:checked { background: %3; color: %4; font-weight: bold; }")
                            .arg(AppTheme::css(SocialStyle::lightBox), AppTheme::css(SocialStyle::darkGrey),
                                 AppTheme::css(SocialStyle::blue), AppTheme::css(AppTheme::white)));
    auto *pillLine = new QHBoxLayout(pill);
    pillLine->setContentsMargins(2, 2, 2, 2);
    pillLine->setSpacing(0);
    // A button group is exclusive by default: checking one period unchecks the other, so no code
    // has to clear it.
    auto *group = new QButtonGroup(this);
    for (QPushButton *b : {m_week, m_month}) {
        b->setCheckable(true);
        b->setCursor(Qt::PointingHandCursor);
        group->addButton(b);
        pillLine->addWidget(b);
    }
    m_week->setObjectName(QStringLiteral("periodWeek"));
    m_month->setObjectName(QStringLiteral("periodMonth"));
    // Checking a button from code does not emit clicked, so this sets the look without loading the
    // week's list.
    m_week->setChecked(true);
    auto *pillRow = new QHBoxLayout;
    pillRow->setContentsMargins(0, 10, 0, 4);
    // The stretches on both sides keep the pill centred at its own width.
    pillRow->addStretch(1);
    pillRow->addWidget(pill);
    pillRow->addStretch(1);
    column->addLayout(pillRow);

    // The children are added in array order, so a stack index is also an index into m_children;
    // activate relies on that. Adding them also makes the stack their parent.
    m_stack->addWidget(m_children[0]);
    m_stack->addWidget(m_children[1]);
    column->addWidget(m_stack, 1);

    auto *bottom = new QWidget;
    bottom->setObjectName(QStringLiteral("rankingMasterBottom"));
    bottom->setAttribute(Qt::WA_StyledBackground);
    bottom->setStyleSheet(QStringLiteral("#rankingMasterBottom { background: %1; border-top: 1px solid %2; }")
                              .arg(AppTheme::css(AppTheme::white), AppTheme::css(AppTheme::divider)));
    auto *bottomLine = new QHBoxLayout(bottom);
    bottomLine->setContentsMargins(16, 10, 16, 10);
    m_historyText->setStyleSheet(SocialStyle::labelCss(AppTheme::titleText, 14, true));
    bottomLine->addWidget(m_historyText, 1);
    m_examine->setObjectName(QStringLiteral("examineButton"));
    m_examine->setCursor(Qt::PointingHandCursor);
    m_examine->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: %2; border: none; "
                                            "border-radius: 14px; padding: 5px 16px; font-size: 13px; }")
                                 .arg(AppTheme::css(SocialStyle::blue), AppTheme::css(AppTheme::white)));
    bottomLine->addWidget(m_examine);
    column->addWidget(bottom);

    // Connected to clicked and not toggled, so the setChecked inside setPeriod does not call it
    // again.
    connect(m_week, &QPushButton::clicked, this, [this] { setPeriod(0); });
    connect(m_month, &QPushButton::clicked, this, [this] { setPeriod(1); });
    connect(m_examine, &QPushButton::clicked, this,
            [this] { PageLinks::open(this, QStringLiteral("/app/home/mogul/trade/person"), PageLinks::Push::always); });
    // Covers the selector and the link row; the period views listen for the language change
    // themselves.
    connect(context, &ModuleContext::localeChanged, this, [this] { retranslate(); });
    retranslate();
}

// An index other than 0 or 1 is ignored and leaves the shown period as it was. With load false the
// button and the view switch but no list is started; activate can do that later.
void RankingMasterPageView::setPeriod(int index, bool load)
{
    if (index < 0 || index > 1)
        return;
    (index == 0 ? m_week : m_month)->setChecked(true);
    // Has to come before activate, which starts whichever view is current; the other way round the
    // period being left would be started.
    m_stack->setCurrentIndex(index);
    if (load)
        activate();
}

void RankingMasterPageView::activate()
{
    // A period's list loads the first time it is shown.
    m_children[m_stack->currentIndex()]->start();
}

int RankingMasterPageView::period() const
{
    return m_stack->currentIndex();
}

// Returns null for an index other than 0 or 1, so the array is not read out of bounds.
RankingMasterPageChildView *RankingMasterPageView::child(int index) const
{
    return index == 0 || index == 1 ? m_children[index] : nullptr;
}

// Unlike child, this has no null result: 0 gives the week button and other values give the month
// button.
QPushButton *RankingMasterPageView::periodButton(int index) const
{
    return index == 0 ? m_week : m_month;
}

void RankingMasterPageView::retranslate()
{
    m_week->setText(m_context->tr(QStringLiteral("Genius_Rank_Week")));
    m_month->setText(m_context->tr(QStringLiteral("Genius_Rank_Month")));
    m_historyText->setText(m_context->tr(QStringLiteral("Genius_Transcation_Data_Week")));
    m_examine->setText(m_context->tr(QStringLiteral("Bonus_Btn_Examine")));
}

} // namespace lumen
