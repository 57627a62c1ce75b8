/*
 * Shows the invitation history as a total card above one card per month, each opening to a
 * three-column list of payments. The view holds no records: a fill function given to the paged
 * list reads the controller's rows and builds the cards, and a tap on a card's bar goes back to
 * the controller as a row index. The open state lives in the rows, so it outlasts the card
 * widgets. The controller's changed signal also refreshes the header.
 */
#include "InviteCashHistoryListView.h"

#include "pages/base/get/RefreshWidget.h"
#include "pages/tools/StringUtils.h"
#include "pages/ui/invite/InviteCashHistoryController.h"
#include "pages/ui/paged/RewardPage.h"
#include "pages/ui/paged/RewardStyle.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace lumen {

namespace {
// Builds the heading line and the payment lines alike, so that their columns match: left, centred
// and right-aligned.
QHBoxLayout *threeColumns(const QStringList &texts, QRgb colour, int size)
{
    auto *line = new QHBoxLayout;
    for (int i = 0; i < 3; ++i) {
        QLabel *cell = RewardStyle::label(QStringLiteral("flowCell"), colour, size);
        // value gives an empty string past the end, so a shorter list leaves blank cells.
        cell->setText(texts.value(i));
        cell->setFixedHeight(34);
        cell->setAlignment(i == 0 ? Qt::AlignLeft | Qt::AlignVCenter
                                  : (i == 1 ? Qt::AlignCenter : Qt::AlignRight | Qt::AlignVCenter));
        // Equal stretch shares the width between the cells, which lets payments line up under the
        // headings.
        line->addWidget(cell, 1);
    }
    return line;
}
} // namespace

InviteCashHistoryListView::InviteCashHistoryListView(RewardPage *page, InviteCashHistoryController *controller,
                                                     QWidget *parent)
    : QWidget(parent)
    , m_page(page)
    , m_controller(controller)
    , m_totalCaption(RewardStyle::label(QStringLiteral("historyTotalCaption"), RewardStyle::grey, 12))
    , m_total(RewardStyle::label(QStringLiteral("historyTotal"), RewardStyle::orange, 22, true))
{
    setObjectName(QStringLiteral("inviteCashHistoryList"));
    auto *header = new QWidget;
    auto *headerColumn = new QVBoxLayout(header);
    headerColumn->setContentsMargins(15, 15, 15, 10);
    auto *card = new QWidget;
    card->setObjectName(QStringLiteral("historyTotalCard"));
    card->setStyleSheet(QStringLiteral("#historyTotalCard { %1 }").arg(RewardStyle::box(AppTheme::white, 10)));
    auto *cardColumn = new QVBoxLayout(card);
    cardColumn->setContentsMargins(16, 14, 16, 14);
    cardColumn->addWidget(m_totalCaption);
    cardColumn->addWidget(m_total);
    headerColumn->addWidget(card);

    // The list can call this after the constructor has returned, so it captures only this and
    // reaches page and controller through members; a local captured by reference would be gone by
    // then.
    auto fill = [this] {
        // The cards are created without a parent and handed back, so the caller has to take them
        // over.
        QList<QWidget *> rows;
        // Taken anew on each run and not kept from construction, so new cards do not depend on an
        // old translator.
        const Translate tr = m_page->translate();
        for (int index = 0; index < m_controller->rows().size(); ++index) {
            // A reference into the controller's list, good only for this run; nothing that lives
            // longer may keep it.
            const InviteHistoryStatModel &month = m_controller->rows()[index];
            auto *item = new QWidget;
            item->setObjectName(QStringLiteral("inviteCashHistoryStatItem"));
            // Tied to the object name, so the boxes, labels and button inside do not take on the
            // card's style.
            item->setStyleSheet(
                QStringLiteral("#inviteCashHistoryStatItem { %1 }").arg(RewardStyle::box(AppTheme::white, 10)));
            auto *column = new QVBoxLayout(item);
            column->setContentsMargins(14, 12, 14, 8);
            QLabel *title = RewardStyle::label(QStringLiteral("monthTitle"), AppTheme::titleText, 14, true);
            title->setText(month.monthText());
            column->addWidget(title);
            auto *boxes = new QHBoxLayout;
            // A missing user count shows as "--", which keeps it apart from a real count of 0.
            const QList<std::pair<QString, QString>> figures{
                {QStringLiteral("Invite_Friends_Cash_History_People"),
                 month.tradeUserCount ? QString::number(*month.tradeUserCount) : QStringLiteral("--")},
                {QStringLiteral("Invite_Friends_Cash_History_Volume"), StringUtils::decimalHandle(month.volume)},
                {QStringLiteral("Invite_Friends_Cash_History_Amount"), StringUtils::amountHandle(month.cash)}};
            for (const auto &[key, value] : figures) {
                auto *box = new QWidget;
                box->setObjectName(QStringLiteral("figureBox"));
                box->setStyleSheet(QStringLiteral("#figureBox { %1 }").arg(RewardStyle::box(RewardStyle::lightBox, 6)));
                auto *boxColumn = new QVBoxLayout(box);
                QLabel *caption = RewardStyle::label(QStringLiteral("figureCaption"), RewardStyle::grey, 11);
                caption->setText(tr(key, {}));
                caption->setAlignment(Qt::AlignCenter);
                QLabel *figure = RewardStyle::label(QStringLiteral("figureValue"), AppTheme::titleText, 18, true);
                figure->setText(value);
                figure->setAlignment(Qt::AlignCenter);
                boxColumn->addWidget(caption);
                boxColumn->addWidget(figure);
                boxes->addWidget(box, 1);
            }
            column->addLayout(boxes);
            auto *bar = new QPushButton;
            bar->setObjectName(QStringLiteral("flowBar"));
            bar->setText(tr(QStringLiteral("Invite_Friends_Cash_History_Month"), {}) +
                         (month.expanded ? QStringLiteral("  ▴") : QStringLiteral("  ▾")));
            bar->setProperty("icon", month.expanded ? QStringLiteral("assets/images/icon_invite_collapse.png")
                                                    : QStringLiteral("assets/images/icon_invite_expand.png"));
            RewardStyle::paintButton(bar, AppTheme::white, RewardStyle::grey, 0, 12);
            // Captures the index and not the row, since a reload can change the rows while the
            // button exists; onFlowAction checks the range. With this view as context, the
            // connection ends when the view is destroyed.
            connect(bar, &QPushButton::clicked, this, [this, index] { m_controller->onFlowAction(index); });
            column->addWidget(bar);
            // A closed month gets no payment widgets even when its payments are already fetched;
            // its card ends at the bar.
            if (month.expanded) {
                column->addWidget(RewardStyle::divider());
                column->addLayout(threeColumns({tr(QStringLiteral("Deposit_Amount"), {}),
                                                tr(QStringLiteral("Invite_Friends_Cash_History_Type"), {}),
                                                tr(QStringLiteral("Home_Genius_Filter_Time"), {})},
                                               RewardStyle::grey, 12));
                // value_or returns a copy that the loop keeps alive, so flow stays valid and the
                // row is untouched. An open month without payments shows the column headings
                // alone.
                for (const InviteCashFlowModel &flow : month.flows.value_or(QList<InviteCashFlowModel>())) {
                    column->addWidget(RewardStyle::divider());
                    auto *rowBox = new QWidget;
                    rowBox->setObjectName(QStringLiteral("inviteCashFlowItem"));
                    rowBox->setLayout(
                        threeColumns({StringUtils::amountHandle(flow.money), flow.getWay(tr), flow.getFlowDate()},
                                     AppTheme::titleText, 13));
                    column->addWidget(rowBox);
                }
            }
            rows.append(item);
        }
        return rows;
    };
    // The header and fill have to exist by now, as the list takes both; the header is not added to
    // this widget's own layout.
    m_list = RefreshWidget::paged(page->moduleContext(), controller, fill, header, 10, QMargins(15, 0, 15, 15));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_list);
    // One signal covers every change in the controller, so the total is set again even when only a
    // month was opened.
    connect(controller, &BaseGetController::changed, this, &InviteCashHistoryListView::retranslate);
    // Called once by hand to fill in the caption, and the total in case its answer came before
    // this view was connected.
    retranslate();
}

// Sets only the two header labels, for a change of language as well as of data; the texts in the
// month cards are set by fill. The total stays empty until the controller has received it.
void InviteCashHistoryListView::retranslate()
{
    m_totalCaption->setText(m_page->text(QStringLiteral("Invite_Friends_Cash_History_Total")));
    m_total->setText(m_controller->totalText());
}

} // namespace lumen
