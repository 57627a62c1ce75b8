/*
 * Draws one profit-rank entry as a title with its day, a box of three figures, and a line with the
 * place and a button. All the content is set in the constructor from the model and there is no
 * setter: to show another entry a new widget is made, as TradeDataPage does on each redraw.
 * figures() and titleText() read back what the labels show.
 */
#include "ProfitRankSummary.h"

#include "pages/global/ModuleContext.h"
#include "pages/tools/DateUtil.h"
#include "pages/tools/StringUtils.h"
#include "pages/ui/listing/PageLinks.h"
#include "pages/ui/listing/SocialStyle.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace lumen {

ProfitRankSummary::ProfitRankSummary(ModuleContext *context, const RankingProfitModel &m, QWidget *parent)
    : QWidget(parent)
    , m_title(new QLabel)
    , m_examine(new QPushButton(context->tr(QStringLiteral("Bonus_Btn_Examine"))))
{
    setObjectName(QStringLiteral("profitRankSummary"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(16, 12, 16, 12);
    column->setSpacing(10);
    m_title->setObjectName(QStringLiteral("summaryTitle"));
    m_title->setText(context->tr(QStringLiteral("Home_Profit_Rank")) + u' ' + DateUtil::formatMD(m.date));
    m_title->setStyleSheet(SocialStyle::labelCss(AppTheme::titleText, 15, true));
    column->addWidget(m_title);

    auto *box = new QWidget;
    box->setObjectName(QStringLiteral("summaryBox"));
    // Asks Qt to paint the style sheet's background on a bare QWidget; the #summaryBox selector
    // keeps the rounded box off the labels inside.
    box->setAttribute(Qt::WA_StyledBackground);
    box->setStyleSheet(QStringLiteral("#summaryBox { background: %1; border-radius: 8px; }")
                           .arg(AppTheme::css(SocialStyle::lightBox)));
    auto *line = new QHBoxLayout(box);
    // The order here is the order on screen and in figures(). An absent closeCount shows as 0.
    const QList<std::pair<QString, QString>> figures{
        {QString::number(m.closeCount.value_or(0)), QStringLiteral("Genius_Close_Number")},
        {StringUtils::decimalHandle(m.tradeVolume), QStringLiteral("Bonus_Transcations_In_Month")},
        {StringUtils::amountHandle(m.profit), QStringLiteral("Genius_Profit_Amount")}};
    for (const auto &[value, key] : figures) {
        auto *cell = new QVBoxLayout;
        auto *figure = new QLabel(value);
        figure->setTextFormat(Qt::PlainText);
        figure->setAlignment(Qt::AlignCenter);
        figure->setStyleSheet(SocialStyle::labelCss(AppTheme::titleText, 17, true));
        auto *caption = new QLabel(context->tr(key));
        caption->setAlignment(Qt::AlignCenter);
        caption->setStyleSheet(SocialStyle::labelCss(SocialStyle::grey, 12));
        cell->addWidget(figure);
        cell->addWidget(caption);
        line->addLayout(cell, 1);
        // Kept for figures(); the label itself belongs to the widget tree once its layout is in
        // the box.
        m_figures.append(figure);
    }
    column->addWidget(box);

    auto *rankLine = new QHBoxLayout;
    // "Ranked %s" with a blank, then the place in bold blue.
    auto *ranked =
        new QLabel(QStringLiteral("%1<b style=\"color:%2\">%3</b>")
                       .arg(context->tr(QStringLiteral("Ranking_Now"), {QStringLiteral(" ")}).toHtmlEscaped(),
                            AppTheme::color(SocialStyle::blue).name(), m.ranking.value_or(QString()).toHtmlEscaped()));
    ranked->setObjectName(QStringLiteral("rankedText"));
    // The text is markup, so the translation and the place are escaped above, and a place such as
    // "<5" would show as written. One arg() call fills all three markers, so a percent sequence
    // inside a value isn't filled in turn.
    ranked->setTextFormat(Qt::RichText);
    ranked->setStyleSheet(SocialStyle::labelCss(AppTheme::titleText, 14));
    // The stretch pushes the button to the right end.
    rankLine->addWidget(ranked, 1);
    m_examine->setObjectName(QStringLiteral("examineButton"));
    m_examine->setCursor(Qt::PointingHandCursor);
    m_examine->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: %2; border: none; "
                                            "border-radius: 14px; padding: 5px 16px; font-size: 13px; }")
                                 .arg(AppTheme::css(SocialStyle::blue), AppTheme::css(AppTheme::white)));
    rankLine->addWidget(m_examine);
    column->addLayout(rankLine);
    connect(m_examine, &QPushButton::clicked, this,
            [this] { PageLinks::open(this, QStringLiteral("/app/master/ranking")); });
}

// Reads the labels, not the model, so it gives the formatted texts.
QStringList ProfitRankSummary::figures() const
{
    QStringList out;
    for (QLabel *l : m_figures)
        out.append(l->text());
    return out;
}

QString ProfitRankSummary::titleText() const
{
    return m_title->text();
}

} // namespace lumen
