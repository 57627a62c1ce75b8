/*
 * Shows invitation cash by month: a total on top, and per month three figures and a bar that
 * unfolds into a table of credits. setModel() puts a shared month into a row, and layoutFlows()
 * rebuilds the credit table from that month's fold state and credits. A tap on the bar runs
 * toggleRecord(), which flips the fold state and either lays out at once or first requests the
 * credits. Because a row's height depends on the month, the owner is told through heightChanged
 * and can get the new value from rowHeight().
 */
#include "CashHistoryViews.h"

#include "InviteColors.h"
#include "base/KitScreen.h"
#include "base/controller/KeyWindow.h"
#include "base/controller/ViewController.h"
#include "base/layout/AnchorLayout.h"
#include "base/model/ListPaging.h"
#include "base/view/KitImage.h"
#include "base/view/ScreenLock.h"
#include "base/view/ViewExtensions.h"
#include "class/invite/model/InviteTexts.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "network/ORVNetworkProvider.h"
#include "platform/Localization.h"

#include <QLabel>
#include <QPointer>

#include <cmath>

namespace {
// Adds up to 175 and mirrors the vertical anchors in setupUI(): 12 above the title, 20 title, 10
// gap, 62 tiles, 10 gap, 36 bar, 15 gap, 10 strip. A change to either must be made in both, or
// rows are cut off or leave a gap.
constexpr double kFixedRowHeight = 12 + 20 + 10 + 62 + 10 + 36 + 15 + 10; // title, tiles, bar, strip
}

InviteCashHistoryHeader::InviteCashHistoryHeader(QWidget *parent)
    : BaseView(parent)
{
    setBackgroundColor(Palette::lightBackground());
    auto *container = new KitView(this);
    container->setBackgroundColor(Palette::background());
    container->setCornerRadius(6);
    container->setClipsChildren(true);
    QLabel *title = makeLabel(localized(QStringLiteral("Invite_Friends_Cash_History_Total")), Fonts::system(13),
                              Palette::subText(), container);
    m_amountLabel = makeLabel(QStringLiteral("$0"), Fonts::din(22), InviteColors::historyCash(), container);
    m_amountLabel->setObjectName(QStringLiteral("historyTotal"));
    AnchorLayout::make(container).edges(this, QMarginsF(12, 12, 12, 12));
    AnchorLayout::make(title).top(topOf(container), 18).left(leftOf(container), 18).right(rightOf(container), -18);
    // The bottom anchor closes the vertical chain from container to title to amount, which lets
    // the fitting height below be worked out from the labels.
    AnchorLayout::make(m_amountLabel).top(bottomOf(title), 8).left(leftOf(title)).bottom(bottomOf(container), -18);
    const double w = KitScreen::width();
    // The header sizes itself to the screen width, so this must come after the anchors. Rounding
    // up keeps a fractional height from losing its last part in the conversion to int.
    resize(int(w), int(std::ceil(AnchorLayout::of(this)->fittingHeight(w))));
}

void InviteCashHistoryHeader::setAmount(const QString &amount)
{
    m_amountLabel->setText(InviteTexts::amount(amount));
}

InviteCashHistoryItemView::InviteCashHistoryItemView(const QString &title, QWidget *parent)
    : BaseView(parent)
{
    setBackgroundColor(Palette::lightBackground());
    setCornerRadius(3);
    setClipsChildren(true);
    QLabel *caption = makeLabel(title, Fonts::system(12), Palette::subText(), this);
    m_valueLabel = makeLabel(QString(), Fonts::din(18), Palette::text(), this);
    m_valueLabel->setWordWrap(false);
    AnchorLayout::make(caption).top(topOf(this), 10).left(leftOf(this), 10).right(rightOf(this), -10);
    AnchorLayout::make(m_valueLabel)
        .top(bottomOf(caption), 8)
        .left(leftOf(this), 10)
        .right(rightOf(this), -10)
        .bottom(bottomOf(this), -10);
}

InviteCashHistroyRewardFlowCell::InviteCashHistroyRewardFlowCell(QWidget *parent)
    : BaseView(parent)
{
    setBackgroundColor(Palette::lightBackground());
    auto *line = new KitView(this);
    line->setBackgroundColor(Palette::line());
    m_left = makeLabel(QString(), Fonts::system(13), Palette::subText(), this);
    m_center = makeLabel(QString(), Fonts::system(13), Palette::subText(), this);
    m_center->setAlignment(Qt::AlignCenter);
    m_right = makeLabel(QString(), Fonts::system(13), Palette::subText(), this);
    m_right->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (QLabel *l : {m_left, m_center, m_right})
        l->setWordWrap(false);
    AnchorLayout::make(line).top(topOf(this)).left(leftOf(this)).right(rightOf(this)).height(0.5);
    AnchorLayout::make(m_left).left(leftOf(this), 15).centerY(centerYOf(this));
    AnchorLayout::make(m_center).centerX(centerXOf(this)).centerY(centerYOf(this));
    AnchorLayout::make(m_right).right(rightOf(this), -15).centerY(centerYOf(this));
}

void InviteCashHistroyRewardFlowCell::showCaptions()
{
    m_left->setText(localized(QStringLiteral("Deposit_Amount")));
    m_center->setText(localized(QStringLiteral("Invite_Friends_Cash_History_Type")));
    m_right->setText(localized(QStringLiteral("Home_Genius_Filter_Time")));
}

void InviteCashHistroyRewardFlowCell::fill(const InviteCashHistoryRewardFlowModel &model)
{
    // Rows start in the captions' muted colour; only a row filled with a credit switches to the
    // normal text colour. The palette is copied, changed and set back, as palette() gives
    // read-only access.
    for (QLabel *l : {m_left, m_center, m_right}) {
        QPalette pal = l->palette();
        pal.setColor(QPalette::WindowText, Palette::text());
        l->setPalette(pal);
    }
    m_left->setFont(Fonts::din(13));
    m_left->setText(InviteTexts::amount(model.money));
    m_center->setText(InviteTexts::receiveWay(model.receiveWay));
    m_right->setText(InviteTexts::flowTime(model.createTime));
}

InviteCashHistoryCell::InviteCashHistoryCell(const QString &reuseIdentifier, QWidget *parent)
    : BaseTableViewCell(reuseIdentifier, parent)
{}

double InviteCashHistoryCell::rowHeight(const InviteCashHistoryModel &month)
{
    // Needs no cell, so a table can ask before a row exists. A folded month gives 175; one
    // unfolded with three credits gives 175 + 152 = 327.
    return kFixedRowHeight + InviteTexts::flowTableHeight(month);
}

void InviteCashHistoryCell::setupUI()
{
    QWidget *content = contentView();
    content->setAutoFillBackground(true);
    QPalette pal = content->palette();
    pal.setColor(QPalette::Window, Palette::background());
    content->setPalette(pal);
    m_titleLabel = makeLabel(QString(), Fonts::system(14, QFont::Medium), Palette::text(), content);
    m_titleLabel->setObjectName(QStringLiteral("month"));
    m_left = new InviteCashHistoryItemView(localized(QStringLiteral("Invite_Friends_Cash_History_People")), content);
    m_center = new InviteCashHistoryItemView(localized(QStringLiteral("Invite_Friends_Cash_History_Volume")), content);
    m_right = new InviteCashHistoryItemView(localized(QStringLiteral("Invite_Friends_Cash_History_Amount")), content);
    auto *bar = new KitView(content);
    bar->setObjectName(QStringLiteral("claimRecord"));
    bar->setBackgroundColor(Palette::lightBackground());
    // Kept as a member because layoutFlows() anchors the table to the bar again on each layout.
    m_recordContainer = bar;
    QLabel *record = makeLabel(localized(QStringLiteral("Invite_Friends_Cash_History_Month")), Fonts::system(13),
                               Palette::text(), bar);
    m_arrow = new QLabel(bar);
    m_arrow->setPixmap(KitImage::named(QStringLiteral("icon_arrow_down")));
    m_arrow->setScaledContents(true);
    QPointer<InviteCashHistoryCell> self(this);
    addTapAction(bar, [self](QWidget *) {
        if (self)
            self->toggleRecord();
    });
    m_table = new QWidget(content);
    m_table->setObjectName(QStringLiteral("flowTable"));
    auto *strip = new KitView(content);
    strip->setBackgroundColor(Palette::lightBackground());

    AnchorLayout::make(m_titleLabel)
        .top(topOf(content), 12)
        .left(leftOf(content), 15)
        .right(rightOf(content), -15)
        .height(20);
    // Each tile gets a third of what is left after the two 15-point margins and two 10-point gaps:
    // at a content width of 350 that is (350 - 50) / 3 = 100. The other two tiles copy this width.
    AnchorLayout::make(m_left)
        .top(bottomOf(m_titleLabel), 10)
        .left(leftOf(content), 15)
        .height(62)
        .width(widthOf(content), 1.0 / 3, -(30.0 + 20.0) / 3);
    AnchorLayout::make(m_center).top(topOf(m_left)).left(rightOf(m_left), 10).height(62).width(widthOf(m_left));
    AnchorLayout::make(m_right).top(topOf(m_left)).left(rightOf(m_center), 10).height(62).width(widthOf(m_left));
    AnchorLayout::make(bar).top(bottomOf(m_left), 10).left(leftOf(content), 15).right(rightOf(content), -15).height(36);
    AnchorLayout::make(record).left(leftOf(bar), 10).centerY(centerYOf(bar));
    AnchorLayout::make(m_arrow).size(12, 12).right(rightOf(bar), -10).centerY(centerYOf(bar));
    // Starts closed; layoutFlows() replaces these anchors with the real height.
    AnchorLayout::make(m_table).top(bottomOf(bar)).left(leftOf(bar)).right(rightOf(bar)).height(0);
    // Hangs on the table and not on the bar, so the strip moves down as the table unfolds.
    AnchorLayout::make(strip).top(bottomOf(m_table), 15).left(leftOf(content)).right(rightOf(content)).height(10);
}

void InviteCashHistoryCell::setModel(const InviteCashHistoryRow &model)
{
    // Must come first: the labels that fill() and layoutFlows() use are null until setupUI() has
    // run.
    setupIfNeeded();
    // A null month leaves the row with the month it had before.
    if (!model)
        return;
    m_model = model;
    fill();
    layoutFlows();
}

void InviteCashHistoryCell::fill()
{
    m_titleLabel->setText(InviteTexts::historyMonth(m_model->statisticsDate));
    // Count and volume are shown as received; only the cash is formatted as an amount.
    m_left->valueLabel()->setText(m_model->tradeUserCount);
    m_center->valueLabel()->setText(m_model->volume);
    m_right->valueLabel()->setText(InviteTexts::amount(m_model->cash));
}

void InviteCashHistoryCell::layoutFlows()
{
    // A reused row shows the fold state of the month it now shows.
    m_arrow->setPixmap(KitImage::named(m_model && m_model->u_unfold ? QStringLiteral("icon_arrow_up")
                                                                    : QStringLiteral("icon_arrow_down")));
    // The rows are rebuilt on each call, so the old ones are deleted and the list is cleared at
    // once, leaving no pointer to a deleted widget.
    qDeleteAll(m_rows);
    m_rows.clear();
    const double height = m_model ? InviteTexts::flowTableHeight(*m_model) : 0;
    if (height > 0) {
        auto *captions = new InviteCashHistroyRewardFlowCell(m_table);
        captions->showCaptions();
        m_rows.append(captions);
        // Credits not loaded yet count as an empty list, which leaves only the captions row.
        for (const InviteCashHistoryRewardFlowModel &flow :
             m_model->u_flows.value_or(QList<InviteCashHistoryRewardFlowModel>())) {
            auto *row = new InviteCashHistroyRewardFlowCell(m_table);
            row->fill(flow);
            m_rows.append(row);
        }
        for (int i = 0; i < m_rows.size(); ++i) {
            // Captions sit at 0, the first credit at 38, the second at 76. The step must equal the
            // 38 used in InviteTexts::flowTableHeight(), or the rows and the table height drift
            // apart.
            m_rows[i]->setGeometry(0, 38 * i, m_table->width(), 38);
            // Qt keeps a child hidden when it is created under a parent that is already visible,
            // so each row has to be shown explicitly.
            m_rows[i]->show();
        }
    }
    // The anchors are remade, not added to, so that the earlier height no longer applies.
    AnchorLayout::remake(m_table)
        .top(bottomOf(m_recordContainer))
        .left(leftOf(m_recordContainer))
        .right(rightOf(m_recordContainer))
        .height(height);
    AnchorLayout::of(contentView())->apply();
    // The table may have had another width when the rows were placed; after the layout is applied
    // they take the current one.
    for (InviteCashHistroyRewardFlowCell *row : m_rows)
        row->resize(m_table->width(), 38);
}

void InviteCashHistoryCell::toggleRecord()
{
    if (!m_model)
        return;
    // The flag lives in the shared month, so the fold state survives when this row is reused for
    // another month.
    m_model->u_unfold = !m_model->u_unfold;
    // An empty list also counts as loaded, so a month without credits, or one whose request
    // failed, folds and unfolds without asking again.
    if (m_model->u_flows) {
        layoutFlows();
        if (heightChanged)
            heightChanged();
        return;
    }
    // On the first unfold only the arrow turns now; the table opens once the reply is in.
    m_arrow->setPixmap(
        KitImage::named(m_model->u_unfold ? QStringLiteral("icon_arrow_up") : QStringLiteral("icon_arrow_down")));
    std::shared_ptr<ScreenLock> lock = ScreenLock::hold(KeyWindow::topViewController());
    QPointer<InviteCashHistoryCell> self(this);
    // The callback holds its own reference to the month, so the reply is stored in the month it
    // was requested for and that month stays alive until then.
    const InviteCashHistoryRow month = m_model;
    ORVNetworkProvider::request<InviteCashHistoryRewardFlowModel>(
        ORVNetwork::inviteRewardFlow(InviteTexts::historyMonth(month->statisticsDate)),
        [self, lock, month](const ResponseData<InviteCashHistoryRewardFlowModel> &data, qint64 code, const QString &) {
            // Released before the check on the row, so the lock also ends when the row was
            // destroyed while waiting.
            lock->release();
            if (!self)
                return;
            // A reply without usable rows is stored as an empty list, which marks the month as
            // asked.
            month->u_flows = pageRows(data, code).value_or(QList<InviteCashHistoryRewardFlowModel>());
            // The row is laid out with the new credits before heightChanged runs, so whoever
            // reloads the table already finds the final height in the month.
            self->setModel(month);
            if (self->heightChanged)
                self->heightChanged();
        });
}
