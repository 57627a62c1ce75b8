/*
 * Shows one month of invitation cash as a paged list under a header of totals, actions and
 * filters. The constructor registers the controller, builds the header and the list, then connects
 * the controller's change signal to render(), which writes the header from the current summary.
 * The rows come from a separate callback that reads the controller's rows whenever it runs. Header
 * clicks go to the controller, and new values reach the header labels only through render(). The
 * header must exist before the first render(), which uses its labels without checking them.
 */
#include "InviteCashPage.h"

#include "pages/base/get/RefreshWidget.h"
#include "pages/tools/StringUtils.h"
#include "pages/ui/invite/InviteCashController.h"
#include "pages/ui/invite/MonthSheet.h"
#include "pages/ui/paged/RewardStyle.h"
#include "pages/widget/ImageWidget.h"
#include "pages/widget/TitleBar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace lumen {

namespace {
// Picks the mark shown after the volume caption. The unsorted case leaves the switch for the final
// return, so a value outside the enumerators would also get the two-way arrow.
QString sortArrow(SortType type)
{
    switch (type) {
    case SortType::LOST_DESC:
        return QStringLiteral(" ↓");
    case SortType::LOST_ASC:
        return QStringLiteral(" ↑");
    case SortType::DEFUALT:
        break;
    }
    return QStringLiteral(" ⇅");
}

// True only for an amount with a positive sign. A missing value gives false at once, and a text
// for which signOf() gives nothing counts as 0, so it fails the > 0 test just as a zero or
// negative amount does.
bool abovezero(const std::optional<QString> &value)
{
    return value && StringUtils::signOf(*value).value_or(0) > 0;
}
} // namespace

InviteCashPage::InviteCashPage(ModuleContext *context, QWidget *parent)
    : RewardPage(context, QStringLiteral("Invite_Friends_Cash_Friends_Cash"), parent)
{
    setObjectName(QStringLiteral("lumenInviteCashPage"));
    // This entry has to exist before the controller() call below. The toast callback captures the
    // page, so it is usable only as long as the page lives.
    controllers().lazyPut<InviteCashController>([context, this] {
        return std::make_unique<InviteCashController>(context, [this](const QString &t) { toast(t); });
    });
    QLabel *record = RewardStyle::label(QStringLiteral("recordLink"), AppTheme::primary, 14);
    record->setCursor(Qt::PointingHandCursor);
    m_texts.append({record, QStringLiteral("Record_Title")});
    TitleBar *bar = replaceTitleBar(AppTheme::white, AppTheme::titleText, record);
    connect(bar, &TitleBar::rightTapped, this, [this] { route(QStringLiteral("/app/invite/history")); });

    InviteCashController *c = controller();
    // Makes a new set of cards from the controller's current rows on each run. The cards are
    // created without a parent and handed to the list.
    auto fill = [this, c] {
        QList<QWidget *> rows;
        for (int i = 0; i < c->rows().size(); ++i) {
            const InviterMonthModel &row = c->rows()[i];
            auto *card = new QWidget;
            card->setObjectName(QStringLiteral("inviteMonthCashItem"));
            // The id selector keeps the box style on the card itself; a bare rule would also reach
            // the labels inside it.
            card->setStyleSheet(
                QStringLiteral("#inviteMonthCashItem { %1 }").arg(RewardStyle::box(AppTheme::white, 8)));
            auto *line = new QHBoxLayout(card);
            line->setContentsMargins(8, 10, 12, 10);
            // The rank is worked out from the sort order, the row index counted from 0 and the
            // total number of records, not from the number of rows loaded so far.
            if (c->totalRecords() >= 1) {
                QLabel *rank = RewardStyle::label(QStringLiteral("rankText"), RewardStyle::grey, 13, true);
                rank->setFixedWidth(32);
                rank->setText(SortCycle::rank(c->sortType(), i, c->totalRecords()));
                line->addWidget(rank);
            }
            line->addWidget(image(row.profilePhoto.value_or(QString()), 38, 38, true));
            auto *who = new QVBoxLayout;
            QLabel *name = RewardStyle::label(QStringLiteral("showName"), AppTheme::titleText, 14, true);
            name->setText(row.getShowName());
            // Ignored drops the label's own width wish, so a long name cannot push the amounts
            // aside.
            name->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
            who->addWidget(name);
            QLabel *mobile = RewardStyle::label(QStringLiteral("showMobile"), RewardStyle::grey, 12);
            mobile->setText(row.getShowMobile());
            who->addWidget(mobile);
            // The stretch is 3 here against 2 for the money column: of 250 spare pixels about 150
            // go to the name side and 100 to the amounts, as far as minimum widths allow.
            line->addLayout(who, 3);
            auto *money = new QVBoxLayout;
            // One test decides both colour and text: a cash of "12.5" shows in orange through
            // getShowCashStr(), while "0", a negative or a missing amount shows "--" in the title
            // colour.
            const bool earned = abovezero(row.inviterCash);
            QLabel *cash = RewardStyle::label(QStringLiteral("cashText"),
                                              earned ? RewardStyle::orange : AppTheme::titleText, 15, true);
            cash->setText(earned ? row.getShowCashStr() : QStringLiteral("--"));
            cash->setAlignment(Qt::AlignRight);
            money->addWidget(cash);
            QLabel *volume = RewardStyle::label(QStringLiteral("volumeText"),
                                                abovezero(row.volume) ? AppTheme::titleText : RewardStyle::grey, 12);
            // Unlike the cash, the volume is printed in every case; without a positive value only
            // its colour changes.
            volume->setText(StringUtils::decimalHandle(row.volume) + u' ' +
                            text(QStringLiteral("Transcation_Message_Lots")));
            volume->setAlignment(Qt::AlignRight);
            money->addWidget(volume);
            line->addLayout(money, 2);
            rows.append(card);
        }
        return rows;
    };
    // buildHeader() runs as an argument here and fills the header pointers and m_texts, so this
    // line has to stay ahead of the render() below.
    m_list = RefreshWidget::paged(context, c, fill, buildHeader(), 10, QMargins(15, 0, 15, 15));
    content()->addWidget(m_list, 1);
    connect(c, &BaseGetController::changed, this, &InviteCashPage::render);
    // Fills the header once without waiting for a change signal, using the fallbacks for a summary
    // that has not arrived.
    render();
}

// The const_cast lets this const getter reach the non-const controllers(). The lookup relies on
// the registration made in the constructor.
InviteCashController *InviteCashPage::controller() const
{
    return const_cast<InviteCashPage *>(this)->controllers().find<InviteCashController>();
}

// Creates the widgets without their values and keeps pointers to those that change. Captions with
// a fixed key go into m_texts as a label and key pair, which render() translates, so a new caption
// needs only an entry there.
QWidget *InviteCashPage::buildHeader()
{
    auto *header = new QWidget;
    auto *column = new QVBoxLayout(header);
    column->setContentsMargins(15, 15, 15, 10);
    column->setSpacing(12);

    auto *top = new QHBoxLayout;
    // Stays empty here, as render() puts the picture in. Its layout must already exist, because
    // render() asks it for its item count.
    m_avatarBox = new QWidget;
    m_avatarBox->setFixedSize(50, 50);
    new QHBoxLayout(m_avatarBox);
    m_avatarBox->layout()->setContentsMargins(0, 0, 0, 0);
    top->addWidget(m_avatarBox);
    auto *topTexts = new QVBoxLayout;
    m_monthTotal = RewardStyle::label(QStringLiteral("monthTotalCash"), AppTheme::primary, 19, true);
    topTexts->addWidget(m_monthTotal);
    QLabel *monthCaption = RewardStyle::label(QStringLiteral("monthTotalCaption"), RewardStyle::grey, 12);
    m_texts.append({monthCaption, QStringLiteral("Invite_Friends_Cash_Total_Cash")});
    topTexts->addWidget(monthCaption);
    top->addLayout(topTexts, 1);
    column->addLayout(top);

    const RewardStyle::FigurePair totals = RewardStyle::figurePair(
        QStringLiteral("totalsBox"), QStringLiteral("totalCash"), QStringLiteral("inviteSuccess"));
    m_totalCash = totals.leftValue;
    m_inviteSuccess = totals.rightValue;
    m_texts.append({totals.leftCaption, QStringLiteral("Invite_Friends_Cash_Total_Cash")});
    m_texts.append({totals.rightCaption, QStringLiteral("Invite_Friends_Cash_Invite_Success_Number")});
    column->addWidget(totals.box);

    auto *collect = new QWidget;
    collect->setObjectName(QStringLiteral("collectBox"));
    collect->setStyleSheet(QStringLiteral("#collectBox { %1 }").arg(RewardStyle::box(RewardStyle::lightBox, 8)));
    auto *collectLine = new QHBoxLayout(collect);
    QLabel *enable = RewardStyle::label(QStringLiteral("enableCaption"), AppTheme::titleText, 13);
    m_texts.append({enable, QStringLiteral("Invite_Friends_Cash_Enable_Cash")});
    collectLine->addWidget(enable);
    m_canReceive = RewardStyle::label(QStringLiteral("canReceiveCash"), AppTheme::primary, 14, true);
    collectLine->addWidget(m_canReceive);
    collectLine->addStretch(1);
    m_receive = new QPushButton;
    m_receive->setObjectName(QStringLiteral("receiveButton"));
    m_receive->setFixedHeight(28);
    // Nothing here disables the button, so a click reaches the controller whichever colours
    // render() gave it.
    connect(m_receive, &QPushButton::clicked, this, [this] { controller()->receiveCash(); });
    collectLine->addWidget(m_receive);
    column->addWidget(collect);

    m_rules = new QPushButton;
    m_rules->setObjectName(QStringLiteral("ruleDetailLink"));
    RewardStyle::paintButton(m_rules, 0x00000000, AppTheme::primary, 0, 13);
    connect(m_rules, &QPushButton::clicked, this, [this] {
        // The answer may come after the page is destroyed. The QPointer turns null then, where a
        // captured this would dangle.
        QPointer<InviteCashPage> self(this);
        controller()->showRulePage([self](const QStringList &html) {
            if (self)
                self->route(QStringLiteral("/html"),
                            {{QStringLiteral("title"), self->text(QStringLiteral("Invite_Friends_Cash_Rule_Detail"))},
                             {QStringLiteral("htmlList"), html}});
        });
    });
    column->addWidget(m_rules, 0, Qt::AlignLeft);

    auto *filter = new QHBoxLayout;
    m_month = new QPushButton;
    m_month->setObjectName(QStringLiteral("monthFilter"));
    RewardStyle::paintButton(m_month, 0x00000000, AppTheme::titleText, 0, 14);
    connect(m_month, &QPushButton::clicked, this, &InviteCashPage::selectMonth);
    filter->addWidget(m_month);
    filter->addStretch(1);
    m_sort = new QPushButton;
    m_sort->setObjectName(QStringLiteral("sortVolume"));
    RewardStyle::paintButton(m_sort, 0x00000000, AppTheme::titleText, 0, 14);
    // The page does not work out the next order itself; render() reads the resulting sortType()
    // for the arrow.
    connect(m_sort, &QPushButton::clicked, this, [this] { controller()->switchSortType(); });
    filter->addWidget(m_sort);
    column->addLayout(filter);

    auto *heads = new QHBoxLayout;
    QLabel *info = RewardStyle::label(QStringLiteral("infoHead"), RewardStyle::grey, 12);
    m_texts.append({info, QStringLiteral("Invite_Friends_Cash_Info")});
    heads->addWidget(info);
    heads->addStretch(1);
    QLabel *amount = RewardStyle::label(QStringLiteral("amountHead"), RewardStyle::grey, 12);
    m_texts.append({amount, QStringLiteral("Invite_Friends_Cash_Amount")});
    heads->addWidget(amount);
    column->addLayout(heads);
    return header;
}

// The sheet needs the earliest month, which comes from the summary, hence the early return. The
// chosen month goes straight to the controller, and the page keeps no copy: the filter's text is
// read back from monthText().
void InviteCashPage::selectMonth()
{
    const auto &summary = controller()->summary();
    if (!summary)
        return;
    QPointer<InviteCashPage> self(this);
    MonthSheet::open(this, summary->earliestMonth(), [self](const QString &month) {
        if (self)
            self->controller()->confirmMonth(month);
    });
}

// Rewrites the whole header from the controller's state, so it can run any number of times. The
// summary may be empty, and each use of it below has a fallback for that.
void InviteCashPage::render()
{
    InviteCashController *c = controller();
    for (const auto &[label, key] : m_texts)
        label->setText(text(key));
    const std::optional<InviterMonthModel> &s = c->summary();
    const QString avatar = s ? s->profilePhoto.value_or(QString()) : QString();
    // The picture is rebuilt only when its address changes. The count test covers the first call:
    // without an avatar both strings are empty and equal, so the comparison alone would leave the
    // box with no picture at all.
    if (m_avatarBox->layout()->count() == 0 || avatar != m_avatarUrl) {
        m_avatarUrl = avatar;
        // takeAt() removes the item from the layout but deletes nothing, and deleting an item does
        // not delete its widget. Both are deleted here, or the old picture would stay in the box.
        while (QLayoutItem *item = m_avatarBox->layout()->takeAt(0)) {
            delete item->widget();
            delete item;
        }
        m_avatarBox->layout()->addWidget(image(avatar, 50, 50, true));
    }
    m_monthTotal->setText(StringUtils::amountHandle(s ? s->monthTotalCash : std::nullopt));
    m_totalCash->setText(StringUtils::amountHandle(s ? s->totalCash : std::nullopt));
    m_inviteSuccess->setText(QString::number(s ? s->inviteSuccess.value_or(0) : 0));
    m_canReceive->setText(QStringLiteral(":") + StringUtils::amountHandle(s ? s->monthCanReceiveCash : std::nullopt));
    m_receive->setText(text(QStringLiteral("Invite_Friends_Cash_All_Receive")));
    RewardStyle::paintButton(m_receive, c->canReceive() ? AppTheme::primary : RewardStyle::paleGrey,
                             c->canReceive() ? AppTheme::white : RewardStyle::grey, 3, 12);
    m_rules->setText(text(QStringLiteral("Invite_Friends_Cash_Rule_Detail")));
    m_month->setText(c->monthText() + QStringLiteral(" ▾"));
    m_sort->setText(text(QStringLiteral("Symbol_Volume")) + sortArrow(c->sortType()));
    m_sort->setProperty("icon", c->sortIcon());
}

} // namespace lumen
