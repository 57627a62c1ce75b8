/*
 * Offers a two-row menu for push and email notifications, and one page class that serves both.
 * Each menu row opens that page with its own layout of sections, and buildSections() turns the
 * layout into switch rows holding the current states. A flipped switch goes through
 * notifySwitchChanged(), which ties the visible cell, the request and the stored row together.
 * Rows are addressed by section and row number throughout, so m_sections must keep the order of
 * the layout.
 */
#include "NotifySettingViewController.h"

#include "UserScreens.h"
#include "base/cell/BaseTextSwitchCell.h"
#include "base/cell/setting/BaseSectionHeaderView.h"
#include "base/cell/setting/BaseTextIndicatorCell.h"
#include "base/controller/NavigationItem.h"
#include "base/model/OptimisticToggle.h"
#include "base/view/switch/SwitchView.h"
#include "platform/Localization.h"
#include "tool/config/CommonSwitchManager.h"
#include "tool/config/ui/CommonSwitchToggle.h"

#include <QLabel>
#include <QPointer>

NotifySettingViewController::NotifySettingViewController(QWidget *parent)
    : BaseTableViewController(parent)
{
    setObjectName(QStringLiteral("NotifySettingViewController"));
    setHidesBottomBarWhenPushed(true);
}

void NotifySettingViewController::viewDidLoad()
{
    BaseTableViewController::viewDidLoad();
    navigationItem()->setTitle(localized(QStringLiteral("Setting_Notify")));
    orv_table()->setRowHeight(41);
    orv_table()->registerCell<BaseTextIndicatorCell>();
    // Two marks for two rows; the cells and the taps go by the row number, where 0 is push and
    // anything else is email.
    setOrv_datas({0, 1});
    orv_table()->reloadData();
}

TableViewCell *NotifySettingViewController::cellForRow(TableView *table, IndexPath indexPath)
{
    auto *cell =
        static_cast<BaseTextIndicatorCell *>(table->dequeueReusableCell(QStringLiteral("BaseTextIndicatorCell")));
    cell->titleLabel()->setText(indexPath.row == 0 ? localized(QStringLiteral("Setting_Notify_Notification"))
                                                   : localized(QStringLiteral("Email")));
    return cell;
}

void NotifySettingViewController::didSelectRow(TableView *, IndexPath indexPath)
{
    const bool push = indexPath.row == 0;
    // The page itself does not know which kind it is: the layout, object name and title given here
    // make the whole difference.
    auto *page = new NotifySettingBaseViewController(push ? NotifySettingBaseViewController::pushSections()
                                                          : NotifySettingBaseViewController::emailSections());
    page->setObjectName(push ? QStringLiteral("NotifySettingPushViewController")
                             : QStringLiteral("NotifySettingEmailViewController"));
    page->navigationItem()->setTitle(
        localized(push ? QStringLiteral("Setting_Notify_Notification") : QStringLiteral("Email")));
    UserScreens::pushOnTop(page);
}

NotifySettingBaseViewController::NotifySettingBaseViewController(std::vector<Section> layout, QWidget *parent)
    : BaseTableViewController(parent)
    , m_layout(std::move(layout))
{
    setHidesBottomBarWhenPushed(true);
}

// The order here is the order on screen. Titles are translation keys, turned into text only when
// buildSections() runs, so a new switch needs just a row with its key and its type.
std::vector<NotifySettingBaseViewController::Section> NotifySettingBaseViewController::pushSections()
{
    return {
        {"Tab_Markets",
         {{"Market_Warning", CommonSwitchType::pushWarning},
          {"Market_Fluctuation", CommonSwitchType::pushFluctuation}}},
        {"Home_Market_Analysize_Subscribe",
         {{"Living_Live_Stream", CommonSwitchType::pushLive},
          {"Home_Market_Analysize", CommonSwitchType::pushAnalyze}}},
        {"Tab_Trade", {{"Follow_Information", CommonSwitchType::pushFollow}}},
        // Each reminder row switches its own reminder: coupons the red packages, unclaimed bonuses the cashback.
        {"Bonus_CashBack",
         {{"Setting_Push_RedPackage_Tip", CommonSwitchType::pushRedpackage},
          {"Setting_Push_Reward_Tip", CommonSwitchType::pushCashback}}},
    };
}

std::vector<NotifySettingBaseViewController::Section> NotifySettingBaseViewController::emailSections()
{
    return {{"Home_Market_Analysize_Subscribe", {{"Home_Market_Analysize", CommonSwitchType::emailAnalyze}}}};
}

void NotifySettingBaseViewController::viewDidLoad()
{
    BaseTableViewController::viewDidLoad();
    // The sections are built before the reload, because the table's row counts, cells and headers
    // are read from them.
    buildSections();
    orv_table()->setRowHeight(44);
    orv_table()->registerCell<BaseTextSwitchCell>();
    orv_table()->reloadData();
}

void NotifySettingBaseViewController::buildSections()
{
    // Starting from empty keeps a second call from doubling the sections.
    m_sections.clear();
    QVariantList marks;
    QPointer<NotifySettingBaseViewController> self(this);
    for (std::size_t s = 0; s < m_layout.size(); ++s) {
        BaseSectionModel section{localized(QLatin1String(m_layout[s].titleKey)), {}};
        for (std::size_t r = 0; r < m_layout[s].rows.size(); ++r) {
            const Row &row = m_layout[s].rows[r];
            // The position is stored in the row's callback and used later to find both cell and
            // model. In the push layout the "Follow_Information" row, for example, is section 2,
            // row 0.
            const IndexPath at{int(s), int(r)};
            const CommonSwitchType type = row.type;
            section.datas.push_back(BaseCellSwitchModel{localized(QLatin1String(row.titleKey)),
                                                        CommonSwitchManager::shared().isOn(type),
                                                        QStringLiteral("BaseTextSwitchCell"),
                                                        [self, at, type](bool on) {
                                                            if (self)
                                                                self->notifySwitchChanged(at, type, on);
                                                        },
                                                        {}});
        }
        m_sections.push_back(std::move(section));
        // One mark per section here, not per row: four for the push layout and one for the email
        // layout.
        marks.append(int(s));
    }
    setOrv_datas(marks);
}

// Hands the change to an OptimisticToggle, with separate steps to show a state, send it and record
// it. The steps that touch the page hold it weakly, since they may run after it has closed.
void NotifySettingBaseViewController::notifySwitchChanged(IndexPath at, CommonSwitchType type, bool on)
{
    QPointer<NotifySettingBaseViewController> self(this);
    OptimisticToggle<bool> toggle;
    toggle.show = [self, at](bool state) {
        // The cell is looked up anew each time, because a cell that scrolled away may be serving
        // another row. With no cell at that position there is nothing to redraw.
        auto *cell = self ? qobject_cast<BaseTextSwitchCell *>(self->orv_table()->cellForRow(at)) : nullptr;
        if (cell)
            cell->switchView()->setOn(state);
    };
    toggle.send = CommonSwitchToggle::send(type, self.data());
    toggle.commit = [self, at](bool state) {
        if (!self)
            return;
        // The recorded state is what cellForRow() reads, so without this step a row filled again
        // after scrolling would show its old state. The std::get is valid because buildSections()
        // adds only switch models.
        std::get<BaseCellSwitchModel>(self->m_sections[std::size_t(at.section)].datas[std::size_t(at.row)]).on = state;
    };
    // The switch has already moved when this runs, so the former state is the opposite of the new
    // one: turning it on calls run(false, true).
    toggle.run(!on, on);
}

int NotifySettingBaseViewController::numberOfRows(TableView *, int section)
{
    // A section beyond the built ones counts as empty, which also covers a call made before
    // buildSections().
    return section < int(m_sections.size()) ? int(m_sections[std::size_t(section)].datas.size()) : 0;
}

TableViewCell *NotifySettingBaseViewController::cellForRow(TableView *table, IndexPath indexPath)
{
    const auto &row = m_sections[std::size_t(indexPath.section)].datas[std::size_t(indexPath.row)];
    auto *cell = static_cast<BaseTextSwitchCell *>(table->dequeueReusableCell(QStringLiteral("BaseTextSwitchCell")));
    // The row is a variant, and only a switch model can fill this kind of cell.
    if (const auto *toggle = std::get_if<BaseCellSwitchModel>(&row))
        cell->setModel(*toggle);
    return cell;
}

QWidget *NotifySettingBaseViewController::viewForHeader(TableView *, int section)
{
    // The list grows before the reference below is taken, since resizing could move its elements.
    // New slots start as null, which marks a header not yet made.
    if (m_headers.size() < m_sections.size())
        m_headers.resize(m_sections.size(), nullptr);
    QWidget *&header = m_headers[std::size_t(section)];
    // Each header is made on first demand and then handed out again. Its title is fixed at that
    // moment, so rebuilding the sections alone would not change it.
    if (!header)
        header = new BaseSectionHeaderView(m_sections.at(std::size_t(section)).title, 26);
    return header;
}
