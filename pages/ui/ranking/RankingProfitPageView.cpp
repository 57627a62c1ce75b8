/*
 * Shows the profit ranking below a line with the day button and column heads, and the user's own
 * entry under it. The controller holds the data; this view keeps only widgets. Each change of the
 * controller or the language leads to redraw(), which sets the texts and builds all rows again. A
 * click on the day button opens a menu whose choice goes to the controller, and the new ranking
 * comes back through the same change signal.
 */
#include "RankingProfitPageView.h"

#include "RankingProfitController.h"
#include "RankingRows.h"

#include "pages/base/get/RefreshWidget.h"
#include "pages/global/ModuleContext.h"
#include "pages/tools/StringUtils.h"
#include "pages/ui/listing/SocialStyle.h"
#include "pages/widget/ImageWidget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace lumen {

RankingProfitPageView::RankingProfitPageView(ModuleContext *context, RankingProfitController *controller,
                                             QNetworkAccessManager *network, QWidget *parent)
    : QWidget(parent)
    , m_context(context)
    , m_controller(controller)
    , m_network(network)
    , m_dateButton(new QPushButton)
    , m_profitHead(new QLabel)
    , m_rewardHead(new QLabel)
    , m_ownPlace(new QLabel)
    , m_ownAvatarBox(new QWidget)
    , m_ownName(new QLabel)
    , m_ownProfit(new QLabel)
{
    setObjectName(QStringLiteral("rankingProfitPageView"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto *head = new QHBoxLayout;
    head->setContentsMargins(12, 8, 12, 8);
    m_dateButton->setObjectName(QStringLiteral("rankingDateButton"));
    m_dateButton->setCursor(Qt::PointingHandCursor);
    m_dateButton->setStyleSheet(QStringLiteral("QPushButton { border: none; text-align: left; color: %1; "
                                               "font-size: 14px; font-weight: bold; }")
                                    .arg(AppTheme::css(AppTheme::titleText)));
    // The heads use the same stretch factors as profitRow(), so they stand over their columns: 42,
    // 9 and 11 of 62 parts, or about 68, 15 and 18 percent.
    head->addWidget(m_dateButton, RankingRows::nameStretch);
    m_profitHead->setAlignment(Qt::AlignCenter);
    m_profitHead->setStyleSheet(SocialStyle::labelCss(SocialStyle::darkGrey, 13));
    head->addWidget(m_profitHead, RankingRows::profitStretch);
    m_rewardHead->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_rewardHead->setStyleSheet(SocialStyle::labelCss(SocialStyle::orange, 13));
    head->addWidget(m_rewardHead, RankingRows::rewardStretch);
    column->addLayout(head);

    m_list = new RefreshWidget(context, controller, false);
    m_list->setRowLayout(6, QMargins(10, 0, 10, 0));
    column->addWidget(m_list, 1);

    auto *own = new QWidget;
    own->setObjectName(QStringLiteral("rankingOwnEntry"));
    // Makes Qt paint the style sheet's background on this plain widget.
    own->setAttribute(Qt::WA_StyledBackground);
    // The rule names the object, so the border and background apply to this bar and not to the
    // labels inside it.
    own->setStyleSheet(QStringLiteral("#rankingOwnEntry { background: %1; border-top: 1px solid %2; }")
                           .arg(AppTheme::css(AppTheme::white), AppTheme::css(AppTheme::divider)));
    auto *ownLine = new QHBoxLayout(own);
    ownLine->setContentsMargins(16, 10, 16, 10);
    ownLine->setSpacing(8);
    m_ownPlace->setObjectName(QStringLiteral("ownPlace"));
    m_ownPlace->setStyleSheet(SocialStyle::labelCss(AppTheme::titleText, 14, true));
    ownLine->addWidget(m_ownPlace);
    m_ownAvatarBox->setFixedSize(30, 30);
    ownLine->addWidget(m_ownAvatarBox);
    m_ownName->setObjectName(QStringLiteral("ownName"));
    // A nickname is shown letter for letter; without this the label could take markup in it for
    // rich text.
    m_ownName->setTextFormat(Qt::PlainText);
    m_ownName->setStyleSheet(SocialStyle::labelCss(AppTheme::titleText, 14));
    m_ownName->setMinimumWidth(0);
    // The label's own text width is ignored, so a long name is cut to the space left over and
    // doesn't widen the page.
    m_ownName->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    ownLine->addWidget(m_ownName, 1);
    m_ownProfit->setObjectName(QStringLiteral("ownProfit"));
    m_ownProfit->setStyleSheet(SocialStyle::labelCss(SocialStyle::darkGrey, 13));
    ownLine->addWidget(m_ownProfit);
    column->addWidget(own);

    connect(m_dateButton, &QPushButton::clicked, this, [this] { openMenu(); });
    connect(controller, &BaseGetController::changed, this, [this] { redraw(); });
    connect(context, &ModuleContext::localeChanged, this, [this] { redraw(); });
    // The first redraw picks up whatever the controller already holds, since changes before the
    // connections above went unseen. The list is started after it, with the connections in place.
    redraw();
    m_list->start();
}

QString RankingProfitPageView::ownEntryText() const
{
    return m_ownProfit->text();
}

void RankingProfitPageView::openMenu()
{
    if (m_controller->dateList().isEmpty())
        return;
    // At most one menu exists: the last one is kept until the next opening and replaced then. On
    // the first opening the pointer is null, and deleting it does nothing.
    delete m_menu;
    m_menu = new QMenu(this);
    m_menu->setObjectName(QStringLiteral("rankingDateMenu"));
    m_menu->setMaximumWidth(120);
    const QStringList entries = m_controller->getPopupMenuList();
    for (int i = 0; i < entries.size(); ++i) {
        QAction *action = m_menu->addAction(entries.at(i));
        connect(action, &QAction::triggered, this, [this, i] {
            // The day list can be reloaded while the menu is open, so the position is checked
            // again. If seven entries were shown and five days remain, choosing the last one does
            // nothing.
            if (i < m_controller->dateList().size())
                m_controller->selectProfitDate(m_controller->dateList().at(i));
        });
    }
    // popup() returns at once and the choice arrives later through the action's signal. The menu's
    // corner is set at the button's lower left.
    m_menu->popup(m_dateButton->mapToGlobal(QPoint(0, m_dateButton->height())));
}

void RankingProfitPageView::redraw()
{
    m_dateButton->setText(m_controller->selectedDate() + QStringLiteral("  \u25BE"));
    m_profitHead->setText(m_context->tr(QStringLiteral("Home_Genius_Filter_Profit")));
    m_rewardHead->setText(m_context->tr(QStringLiteral("Ranking_Bonus")));

    QList<QWidget *> rows;
    const auto &info = m_controller->rankingInfo();
    // There is no info until a first ranking has loaded; the list is then given no rows.
    if (info && info->profitRankingList) {
        const QList<RankingProfitModel> &list = *info->profitRankingList;
        // The medal colour follows the position in the list, counted from one, and not the entry's
        // own ranking text.
        for (int i = 0; i < list.size(); ++i)
            rows.append(RankingRows::profitRow(list.at(i), SocialStyle::placeColor(i + 1), m_network));
    }
    m_list->setRows(rows);

    // Without an own entry an empty model stands in, so place, name and picture address become
    // empty and don't keep the values of the day before.
    const RankingProfitModel own =
        info && info->currentUserProfitInfo ? *info->currentUserProfitInfo : RankingProfitModel{};
    m_ownPlace->setText(own.ranking.value_or(QString()));
    m_ownName->setText(own.nickname.value_or(QString()));
    m_ownProfit->setText(m_controller->selectedDate() + m_context->tr(QStringLiteral("Profit_Value")) + u' ' +
                         StringUtils::amountHandle(own.profit));
    // The picture is replaced as a whole on each redraw, so the old widget has to go first or they
    // would pile up in the box.
    delete m_ownAvatar;
    m_ownAvatar = new ImageWidget(own.profilePhoto.value_or(QString()), 30, 30, true, m_network, m_ownAvatarBox);
    // A child added to a parent that is already visible stays hidden until it is shown explicitly.
    m_ownAvatar->show();
}

} // namespace lumen
