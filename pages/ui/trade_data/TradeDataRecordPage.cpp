/*
 * Shows past master periods in a week tab and a month tab, each with its own controller and list.
 * Choosing a tab brings its list to the front and starts it; a controller's change signal then
 * rebuilds that tab's rows from all its records. Tab 0 is the week and tab 1 the month in each
 * array here, and the rows rely on that to pick their rules. Rows hold finished text, so a
 * language change builds them again.
 */
#include "TradeDataRecordPage.h"

#include "TradeDataRecordController.h"

#include "pages/base/get/RefreshWidget.h"
#include "pages/global/ModuleContext.h"
#include "pages/tools/DateUtil.h"
#include "pages/ui/listing/SocialStyle.h"
#include "pages/widget/TabBarWidget.h"

#include <QGridLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace lumen {

namespace {
// One past period: its dates, the final place and three columns of reached and left.
QWidget *recordRow(ModuleContext *context, bool isMonth, const MasterTradeRecordModel &m)
{
    auto *row = new QWidget;
    row->setObjectName(QStringLiteral("recordRow"));
    row->setAttribute(Qt::WA_StyledBackground);
    // The object name in the selector keeps the background and rounding on the card itself;
    // without it the labels inside would take them too.
    row->setStyleSheet(
        QStringLiteral("#recordRow { background: %1; border-radius: 10px; }").arg(AppTheme::css(AppTheme::white)));
    auto *column = new QVBoxLayout(row);
    column->setContentsMargins(14, 12, 14, 12);
    column->setSpacing(8);
    auto *title = new QLabel(QStringLiteral("<b>%1</b> <span style=\"color:%2\">%3 - %4</span>")
                                 .arg(context->tr(QStringLiteral("Genius_Become_Genius_Text")).toHtmlEscaped(),
                                      AppTheme::color(SocialStyle::grey).name(), DateUtil::formatMD(m.startTime),
                                      DateUtil::formatMD(m.endTime)));
    title->setObjectName(QStringLiteral("recordTitle"));
    title->setTextFormat(Qt::RichText);
    title->setStyleSheet(SocialStyle::labelCss(AppTheme::titleText, 14));
    column->addWidget(title);
    // An absent final place is shown as "No.0".
    auto *rank = new QLabel(context->tr(QStringLiteral("Genius_Final_Rank")) + QStringLiteral(" No.") +
                            QString::number(m.finalRanking.value_or(0)));
    rank->setObjectName(QStringLiteral("finalRank"));
    rank->setStyleSheet(SocialStyle::labelCss(AppTheme::titleText, 13));
    column->addWidget(rank);
    auto *box = new QWidget;
    box->setObjectName(QStringLiteral("recordBox"));
    box->setAttribute(Qt::WA_StyledBackground);
    box->setStyleSheet(
        QStringLiteral("#recordBox { background: %1; border-radius: 8px; }").arg(AppTheme::css(SocialStyle::lightBox)));
    auto *grid = new QGridLayout(box);
    // The rules hand back keys, not finished text: a key without values is looked up plainly, one
    // with values has them filled in.
    const auto rows = ProgressRules::rows(m, isMonth, false, [context](const QString &key, const QStringList &values) {
        return values.isEmpty() ? context->tr(key) : context->tr(key, values);
    });
    // The grid is turned on its side: each rule takes one column, with its label, reached and
    // remaining text below each other. The second rule, i = 1, fills cells (0,1), (1,1) and (2,1).
    for (int i = 0; i < rows.size(); ++i) {
        const struct
        {
            QString text;
            QRgb color;
            const char *name;
        } cells[] = {{rows.at(i).label, SocialStyle::darkGrey, "label"},
                     {rows.at(i).achieved, AppTheme::titleText, "achieved"},
                     {rows.at(i).remaining, rows.at(i).done ? SocialStyle::green : SocialStyle::orange, "remaining"}};
        for (int line = 0; line < 3; ++line) {
            auto *cell = new QLabel(cells[line].text);
            // Plain text keeps a label from guessing that a value is markup.
            cell->setTextFormat(Qt::PlainText);
            cell->setObjectName(QLatin1String(cells[line].name));
            cell->setAlignment(Qt::AlignCenter);
            cell->setWordWrap(true);
            cell->setStyleSheet(SocialStyle::labelCss(cells[line].color, 12));
            grid->addWidget(cell, line, i);
        }
    }
    column->addWidget(box);
    return row;
}
} // namespace

TradeDataRecordPage::TradeDataRecordPage(ModuleContext *context, QWidget *parent)
    : ModulePage(context, QStringLiteral("Genius_Follow_Record"), parent)
    , m_tabs(new TabBarWidget(
          {context->tr(QStringLiteral("Genius_History_Week")), context->tr(QStringLiteral("Genius_History_Month"))}))
    , m_stack(new QStackedWidget)
{
    setObjectName(QStringLiteral("lumenTradeDataRecordPage"));
    HttpUtil *http = context->http();
    const QString periods[] = {QStringLiteral("WEEK"), QStringLiteral("MONTH")};
    for (int tab = 0; tab < 2; ++tab) {
        // The period is both the controller's request type and its tag; the tag keeps two
        // controllers of the same class apart. The factory captures its own copy, so it does not
        // depend on this loop.
        const QString period = periods[tab];
        controllers().lazyPut<TradeDataRecordController>(
            [http, period] { return std::make_unique<TradeDataRecordController>(http, period); }, period);
        m_controllers[tab] = controllers().find<TradeDataRecordController>(period);
        m_lists[tab] = new RefreshWidget(context, m_controllers[tab], true);
        m_lists[tab]->setRowLayout(8, QMargins(12, 0, 12, 0));
        m_stack->addWidget(m_lists[tab]);
        connect(m_controllers[tab], &BaseGetController::changed, this, [this, tab] { rebuildRows(tab); });
    }
    content()->addWidget(m_tabs);
    content()->addWidget(m_stack, 1);
    connect(m_tabs, &TabBarWidget::currentChanged, this, [this](int tab) { showTab(tab); });
    retranslate();
    // The week list is started here by hand; the month list waits until its tab is chosen.
    showTab(0);
}

void TradeDataRecordPage::showTab(int tab)
{
    m_stack->setCurrentIndex(tab);
    m_lists[tab]->start();
}

void TradeDataRecordPage::rebuildRows(int tab)
{
    QList<QWidget *> rows;
    // Every record gathered so far gets a new row, so the cost grows with each loaded page.
    for (const MasterTradeRecordModel &record : m_controllers[tab]->recordList())
        rows.append(recordRow(context(), tab == 1, record));
    m_lists[tab]->setRows(rows);
}

void TradeDataRecordPage::retranslate()
{
    ModulePage::retranslate();
    m_tabs->setTabs(
        {context()->tr(QStringLiteral("Genius_History_Week")), context()->tr(QStringLiteral("Genius_History_Month"))});
    for (int tab = 0; tab < 2; ++tab) {
        // Only the texts are made anew from records already held; nothing is requested here.
        if (m_controllers[tab])
            rebuildRows(tab);
    }
}

} // namespace lumen
