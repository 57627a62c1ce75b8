/*
 * Builds two record lists behind a pair of tabs and keeps their texts translatable. Each list gets
 * a fill function that turns its controller's current rows into fresh row widgets, with a divider
 * after each row, and RefreshWidget::paged ties that function to the controller. The tab index
 * directly selects the stacked page, so the tabs and the pages must stay in the same order. Texts
 * that depend on the language are set again by retranslate, which finds them through stored keys
 * and not through the records.
 */
#include "CashbackRecordPageView.h"

#include "pages/base/get/RefreshWidget.h"
#include "pages/tools/DateUtil.h"
#include "pages/tools/StringUtils.h"
#include "pages/ui/cashback/CashbackRecordControllers.h"
#include "pages/ui/paged/RewardPage.h"
#include "pages/ui/paged/RewardStyle.h"
#include "pages/widget/TabBarWidget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace lumen {

namespace {} // namespace

CashbackRecordPageView::CashbackRecordPageView(RewardPage *page, CashbackDetailRecordController *records,
                                               CashbackWithdrawRecordController *exchanges, QWidget *parent)
    : QWidget(parent)
    , m_page(page)
    , m_tabs(new TabBarWidget({}))
    , m_pages(new QStackedWidget)
{
    setObjectName(QStringLiteral("cashbackRecordView"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 8, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_tabs);
    column->addWidget(m_pages, 1);

    // Holds the raw controller pointer and runs again for later fills, so the controller has to
    // outlive the list.
    auto fillRecords = [this, records] {
        QList<QWidget *> rows;
        for (const BonusCashbackRecordModel &r : records->rows()) {
            auto *row = new QWidget;
            row->setObjectName(QStringLiteral("cashbackHistoryItem"));
            row->setStyleSheet(QStringLiteral("#cashbackHistoryItem { background: white; }"));
            auto *line = new QHBoxLayout(row);
            line->setContentsMargins(15, 12, 15, 12);
            auto *texts = new QVBoxLayout;
            QLabel *title = RewardStyle::label(QStringLiteral("recordType"), AppTheme::titleText, 14, true);
            title->setText(r.type.value_or(QString()));
            texts->addWidget(title);
            QLabel *expire = RewardStyle::label(QStringLiteral("recordExpire"), RewardStyle::grey, 12);
            // The key and the formatted date are stored on the label so that retranslate can
            // rebuild the line without the record it came from.
            expire->setProperty("key", QStringLiteral("Bonus_Expire_Date"));
            expire->setProperty("value", DateUtil::formatYMDHMS(r.expireTime));
            expire->setText(m_page->text(QStringLiteral("Bonus_Expire_Date")) + u' ' +
                            expire->property("value").toString());
            texts->addWidget(expire);
            line->addLayout(texts, 1);
            // A successful record shows its amount in orange and any other in grey; the status is
            // not written out in words.
            QLabel *money = RewardStyle::label(QStringLiteral("recordMoney"),
                                               r.isSuccess() ? RewardStyle::orange : RewardStyle::grey, 16, true);
            money->setText(StringUtils::amountHandle(r.money, true));
            line->addWidget(money);
            rows.append(row);
            rows.append(RewardStyle::divider());
        }
        return rows;
    };
    auto *recordList = RefreshWidget::paged(page->moduleContext(), records, fillRecords);
    m_pages->addWidget(recordList);

    auto *header = new QWidget;
    header->setObjectName(QStringLiteral("exchangeHeader"));
    header->setFixedHeight(40);
    header->setStyleSheet(QStringLiteral("#exchangeHeader { %1 }").arg(RewardStyle::box(RewardStyle::lightBox, 0)));
    auto *heads = new QHBoxLayout(header);
    heads->setContentsMargins(15, 0, 15, 0);
    // The position sets the alignment: 0 is left, 1 is centred, 2 is right. The cells in
    // fillExchanges follow the same rule with the same margins and equal stretch, which keeps the
    // columns under their heads, so change both together.
    int i = 0;
    for (const char *key : {"Bonus_Exchange_Time", "Bonus_Quantity", "Bonus_Status"}) {
        QLabel *head = RewardStyle::label(QStringLiteral("exchangeHead"), RewardStyle::grey, 12);
        head->setAlignment(i == 0 ? Qt::AlignLeft | Qt::AlignVCenter
                                  : (i == 1 ? Qt::AlignCenter : Qt::AlignRight | Qt::AlignVCenter));
        heads->addWidget(head, 1);
        m_heads.append({head, QLatin1String(key)});
        ++i;
    }
    auto fillExchanges = [exchanges] {
        QList<QWidget *> rows;
        for (const BonusExchangeModel &e : exchanges->rows()) {
            auto *row = new QWidget;
            row->setObjectName(QStringLiteral("cashbackWithdrawItem"));
            row->setFixedHeight(40);
            auto *line = new QHBoxLayout(row);
            line->setContentsMargins(15, 0, 15, 0);
            const QStringList cells{DateUtil::formatYMD(e.createTime), StringUtils::amountHandle(e.money, false),
                                    e.status.value_or(QString())};
            for (int c = 0; c < 3; ++c) {
                QLabel *cell = RewardStyle::label(QStringLiteral("exchangeCell"), AppTheme::titleText, 13);
                cell->setText(cells[c]);
                cell->setAlignment(c == 0 ? Qt::AlignLeft | Qt::AlignVCenter
                                          : (c == 1 ? Qt::AlignCenter : Qt::AlignRight | Qt::AlignVCenter));
                line->addWidget(cell, 1);
            }
            rows.append(row);
            rows.append(RewardStyle::divider());
        }
        return rows;
    };
    m_pages->addWidget(RefreshWidget::paged(page->moduleContext(), exchanges, fillExchanges, header));
    // Index 0 is the received records and index 1 the exchanges, by the order of the addWidget
    // calls above; setTabs in retranslate has to list its titles in that order.
    connect(m_tabs, &TabBarWidget::currentChanged, m_pages, &QStackedWidget::setCurrentIndex);
    // The tabs and the header labels have no text until this first call.
    retranslate();
}

// The cast holds because both pages come from RefreshWidget::paged. An index other than 0 or 1
// gives null, as QStackedWidget::widget does.
RefreshWidget *CashbackRecordPageView::listView(int tab) const
{
    return static_cast<RefreshWidget *>(m_pages->widget(tab));
}

void CashbackRecordPageView::retranslate()
{
    m_tabs->setTabs(
        {m_page->text(QStringLiteral("Depost_History")), m_page->text(QStringLiteral("Capital_Withdrawal"))});
    for (const auto &[label, key] : m_heads)
        label->setText(m_page->text(key));
    // Rows come and go with each fill, so their labels are looked up by object name and not kept
    // in a list like m_heads.
    for (QLabel *expire : findChildren<QLabel *>(QStringLiteral("recordExpire")))
        expire->setText(m_page->text(expire->property("key").toString()) + u' ' + expire->property("value").toString());
}

} // namespace lumen
