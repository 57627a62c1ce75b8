/*
 * Shows the progress towards master status in one period: a title with its dates, a grid of goals
 * and a button to the ranking. ProgressRules::rows() decides the texts and done flags; the
 * constructor only lays them out and colours them. Everything is fixed at construction, so new
 * data needs a new widget. isMonth selects the object name, the wording of the rows and the link.
 */
#include "RankingMasterProgressWidget.h"

#include "pages/global/ModuleContext.h"
#include "pages/tools/DateUtil.h"
#include "pages/ui/listing/PageLinks.h"
#include "pages/ui/listing/SocialStyle.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace lumen {

RankingMasterProgressWidget::RankingMasterProgressWidget(ModuleContext *context, bool isMonth,
                                                         const RankingMasterProgressModel &model, QWidget *parent)
    : QWidget(parent)
    , m_examine(new QPushButton(context->tr(QStringLiteral("Bonus_Btn_Examine"))))
{
    setObjectName(isMonth ? QStringLiteral("monthProgress") : QStringLiteral("weekProgress"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(16, 12, 16, 12);
    column->setSpacing(8);
    // Kept as a member because the title label isn't; titleText() returns this string.
    m_title = context->tr(QStringLiteral("Home_Genius_Rank")) + QStringLiteral("  ") +
              DateUtil::formatMD(model.startTime) + u'-' + DateUtil::formatMD(model.endTime);
    auto *title = new QLabel(m_title);
    title->setObjectName(QStringLiteral("progressTitle"));
    title->setStyleSheet(SocialStyle::labelCss(AppTheme::titleText, 15, true));
    column->addWidget(title);

    auto *box = new QWidget;
    box->setObjectName(QStringLiteral("progressBox"));
    box->setAttribute(Qt::WA_StyledBackground);
    box->setStyleSheet(QStringLiteral("#progressBox { background: %1; border-radius: 8px; }")
                           .arg(AppTheme::css(SocialStyle::lightBox)));
    auto *grid = new QGridLayout(box);
    grid->setContentsMargins(12, 10, 12, 10);
    grid->setVerticalSpacing(10);
    // Adapts the two forms of the context's tr() to the single Translate type: row labels come
    // with an empty list and take the form without values. The function is needed only during this
    // call, as rows() doesn't keep it. Passing true includes the profit goal.
    m_rows = ProgressRules::rows(model, isMonth, true, [context](const QString &key, const QStringList &values) {
        return values.isEmpty() ? context->tr(key) : context->tr(key, values);
    });
    // The index is also the grid row, so the order of m_rows is the order on screen.
    for (int i = 0; i < m_rows.size(); ++i) {
        const ProgressRules::Row &row = m_rows.at(i);
        auto *label = new QLabel(row.label);
        label->setTextFormat(Qt::PlainText);
        label->setStyleSheet(SocialStyle::labelCss(SocialStyle::darkGrey, 13));
        auto *achieved = new QLabel(row.achieved);
        achieved->setTextFormat(Qt::PlainText);
        achieved->setStyleSheet(SocialStyle::labelCss(AppTheme::titleText, 13));
        auto *remaining = new QLabel(row.remaining);
        remaining->setTextFormat(Qt::PlainText);
        remaining->setObjectName(QStringLiteral("remaining"));
        remaining->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The colour follows the done flag, not the text, so it holds in any language.
        remaining->setStyleSheet(SocialStyle::labelCss(row.done ? SocialStyle::green : SocialStyle::orange, 13));
        grid->addWidget(label, i, 0);
        grid->addWidget(achieved, i, 1);
        grid->addWidget(remaining, i, 2);
    }
    // The middle column takes the spare width, which leaves the remaining texts at the right.
    grid->setColumnStretch(1, 1);
    column->addWidget(box);

    m_examine->setObjectName(QStringLiteral("examineButton"));
    m_examine->setCursor(Qt::PointingHandCursor);
    m_examine->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: %2; border: none; "
                                            "border-radius: 14px; padding: 5px 16px; font-size: 13px; }")
                                 .arg(AppTheme::css(SocialStyle::blue), AppTheme::css(AppTheme::white)));
    column->addWidget(m_examine, 0, Qt::AlignRight);
    // The week's link names no range, while the month's adds range=MONTH. The lambda below copies
    // the string, since this local is gone by the time of a click.
    const QString target = isMonth ? QStringLiteral("/app/master/ranking?type=master&range=MONTH")
                                   : QStringLiteral("/app/master/ranking?type=master");
    connect(m_examine, &QPushButton::clicked, this,
            [this, target] { PageLinks::open(this, target, PageLinks::Push::always); });
}

QString RankingMasterProgressWidget::titleText() const
{
    return m_title;
}

} // namespace lumen
