/*
 * Draws the user's trading summary as one scrolling body: a heading with dates, a card of figures,
 * and a card with the profit rank and the progress in both periods. The controller holds the data;
 * each change signal or language change builds a whole new body and swaps it in. Each redraw also
 * refills a table of the shown heading and figure texts, which is what valueOf reads. The first
 * drawing happens in the constructor, so every part has a fallback for data that has not arrived.
 */
#include "TradeStatisticPage.h"

#include "TradeStatisticController.h"

#include "pages/global/ModuleContext.h"
#include "pages/tools/DateUtil.h"
#include "pages/tools/StringUtils.h"
#include "pages/ui/dialog/PageToast.h"
#include "pages/ui/listing/SocialStyle.h"
#include "pages/ui/listing/SocialWidgets.h"
#include "pages/ui/trade_data/ProfitRankSummary.h"
#include "pages/ui/trade_data/RankingMasterProgressWidget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace lumen {

namespace {
using SocialWidgets::label;

// Only an absent time gives dashes; a zero that was really sent is formatted as a date.
QString dateOrDashes(const std::optional<qint64> &ms)
{
    return ms ? DateUtil::milliseconds2DateNoTime(*ms) : QStringLiteral("--");
}
} // namespace

TradeStatisticPage::TradeStatisticPage(ModuleContext *context, QWidget *parent)
    : ModulePage(context, QStringLiteral("Transcation_Statistics"), parent)
    , m_scroll(SocialWidgets::pageScroll())
{
    setObjectName(QStringLiteral("lumenTradeStatisticPage"));
    HttpUtil *http = context->http();
    PlatformChannel *channel = context->channel();
    controllers().lazyPut<TradeStatisticController>(
        [http, channel] { return std::make_unique<TradeStatisticController>(http, channel); });
    // The controller must be found before the connections and the first drawing below, which all
    // use it.
    m_controller = controllers().find<TradeStatisticController>();
    connect(m_controller, &ProgressController::toastRequested, this,
            [this](const QString &text) { PageToast::show(this, text); });
    connect(m_controller, &BaseGetController::changed, this, [this] { redraw(); });
    content()->addWidget(m_scroll);
    // This sets the texts and draws the first body, with fallbacks wherever a reply is still
    // awaited.
    retranslate();
}

QString TradeStatisticPage::valueOf(const QString &key) const
{
    // A key that was not filled by the last redraw gives an empty string.
    return m_values.value(key);
}

void TradeStatisticPage::retranslate()
{
    ModulePage::retranslate();
    // Texts are translated while the body is built, so a language change needs a full redraw.
    if (m_controller)
        redraw();
}

void TradeStatisticPage::redraw()
{
    const TradeStatisticModel &s = m_controller->statistic();
    // The table is emptied first so that it describes only the body being built now.
    m_values.clear();
    auto *body = new QWidget;
    body->setObjectName(QStringLiteral("statisticBody"));
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(12);

    auto *heading = new QWidget;
    heading->setObjectName(QStringLiteral("statisticHeading"));
    heading->setAttribute(Qt::WA_StyledBackground);
    heading->setStyleSheet(QStringLiteral("#statisticHeading { background: qlineargradient(x1:0, y1:0, x2:1, y2:1, "
                                          "stop:0 %1, stop:1 %2); border-radius: 12px; }")
                               .arg(AppTheme::css(SocialStyle::band), AppTheme::css(SocialStyle::blue)));
    auto *headColumn = new QVBoxLayout(heading);
    headColumn->setContentsMargins(18, 16, 18, 16);
    // Texts go into the table and the label reads them back, so valueOf and the screen cannot
    // differ.
    m_values.insert(QStringLiteral("heading"),
                    context()->tr(QStringLiteral("Statistics_Title"), {m_controller->appName()}));
    headColumn->addWidget(label(m_values.value(QStringLiteral("heading")), AppTheme::white, 14));
    auto *daysLine = new QHBoxLayout;
    // An absent day count stays blank, whereas the counts further down fall back to 0.
    m_values.insert(QStringLiteral("days"), s.registerDay.value_or(QString()));
    daysLine->addWidget(label(m_values.value(QStringLiteral("days")), AppTheme::white, 34, true));
    daysLine->addWidget(label(context()->tr(QStringLiteral("Days")), AppTheme::white, 14), 0, Qt::AlignBottom);
    daysLine->addStretch(1);
    headColumn->addLayout(daysLine);
    auto *dates = new QHBoxLayout;
    m_values.insert(QStringLiteral("registerTime"), dateOrDashes(s.registerTime));
    m_values.insert(QStringLiteral("firstProfit"), dateOrDashes(s.firstProfitTime));
    // Each pair holds the translation key of the caption and the table key of its value; the two
    // differ here, unlike in the figure rows below.
    for (const auto &[key, value] :
         {std::pair{QStringLiteral("Statistics_Register_Time"), QStringLiteral("registerTime")},
          std::pair{QStringLiteral("Statistics_First_Profit"), QStringLiteral("firstProfit")}}) {
        auto *cell = new QVBoxLayout;
        cell->addWidget(label(context()->tr(key), AppTheme::white, 12));
        cell->addWidget(label(m_values.value(value), AppTheme::white, 15, true));
        // Equal stretch gives both dates half of the width.
        dates->addLayout(cell, 1);
    }
    headColumn->addLayout(dates);
    column->addWidget(heading);

    QWidget *figures = SocialWidgets::card(QStringLiteral("statisticRows"), AppTheme::white);
    auto *rows = new QVBoxLayout(figures);
    rows->setContentsMargins(16, 8, 16, 8);
    // The first string of each pair serves as translation key and as valueOf key, so renaming one
    // changes both. A leverage of 100 reads "1:100" and an absent one "1:0"; absent counts read as
    // 0.
    const QList<std::pair<QString, QString>> lines{
        {QStringLiteral("Statistics_Closed_Profit"), StringUtils::amountHandle(s.closeProfitLoss)},
        {QStringLiteral("Statistics_Profit_Transcations"),
         context()->tr(QStringLiteral("Statistics_Count"), {QString::number(s.profitTradeCount.value_or(0))})},
        {QStringLiteral("Statistics_Current_Leverage"), QStringLiteral("1:") + QString::number(s.leverage.value_or(0))},
        {QStringLiteral("Bonus_Transcations_In_Month"), QString::number(s.tradeCount.value_or(0))},
        {QStringLiteral("Statistics_Transcation_Cycles"), tradeCycleText(s.tradeCycle)}};
    for (const auto &[key, value] : lines) {
        m_values.insert(key, value);
        auto *line = new QHBoxLayout;
        line->setContentsMargins(0, 8, 0, 8);
        line->addWidget(label(context()->tr(key), SocialStyle::darkGrey, 14), 1);
        line->addWidget(label(value, AppTheme::titleText, 14, true));
        rows->addLayout(line);
    }
    column->addWidget(figures);

    QWidget *rank = SocialWidgets::card(QStringLiteral("statisticRank"), AppTheme::white);
    auto *rankColumn = new QVBoxLayout(rank);
    rankColumn->setContentsMargins(0, 0, 0, 0);
    // The summary and both progress widgets are made anew with every redraw, so their accessors
    // give those of the latest body. Ask again after a change instead of keeping the pointer. An
    // empty model stands in until the reply comes.
    m_summary = new ProfitRankSummary(context(), m_controller->profitInfo().value_or(RankingProfitModel{}));
    rankColumn->addWidget(m_summary);
    auto *line = new QFrame;
    line->setFixedHeight(1);
    line->setStyleSheet(QStringLiteral("background: %1;").arg(AppTheme::css(AppTheme::divider)));
    rankColumn->addWidget(line);
    // The flag picks the period: false for the week here, true for the month below.
    m_week = new RankingMasterProgressWidget(context(), false,
                                             m_controller->weekProgress().value_or(RankingMasterProgressModel{}));
    m_month = new RankingMasterProgressWidget(context(), true,
                                              m_controller->monthProgress().value_or(RankingMasterProgressModel{}));
    rankColumn->addWidget(m_week);
    rankColumn->addWidget(m_month);
    column->addWidget(rank);
    column->addStretch(1);

    // The swap comes last, so the scroll area receives a finished body.
    SocialWidgets::replaceBody(m_scroll, body);
}

} // namespace lumen
