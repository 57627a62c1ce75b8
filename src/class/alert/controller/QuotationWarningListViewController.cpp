/*
 * Loads one category's alerts and shows them as a table with a section per symbol. m_sections is
 * the single source for rows, headers and selection: each change is made there first and then
 * drawn through reloadRows. Deletions leave the list before the server answers, and the list as it
 * was returns if the server refuses. The selection is a flag on each section, so it covers whole
 * symbols, and selectionChanged tells the owner when to read the count again.
 */
#include "QuotationWarningListViewController.h"

#include "AlertRequests.h"
#include "AlertViews.h"
#include "QuotationWarningAllCell.h"
#include "base/view/Toast.h"
#include "base/view/scroll/PagedReply.h"
#include "base/view/scroll/RefreshControl.h"
#include "extension/ui/Fonts.h"
#include "platform/Localization.h"

#include <QLabel>
#include <QPointer>

QuotationWarningListViewController::QuotationWarningListViewController(QWidget *parent)
    : QWidget(parent)
    , m_table(new TableView(TableView::Style::Plain, this))
{
    m_table->setObjectName(QStringLiteral("alertsTable"));
    m_table->setSeparatorStyle(TableView::SeparatorStyle::None);
    m_table->setShowsVerticalScrollIndicator(false);
    m_table->setRowHeight(56);
    m_table->registerCell<QuotationWarningAllCell>();
    m_table->registerCell<QuotationWarningAllEditingCell>();
    m_table->setDataSource(this);
    m_table->setDelegate(this);
    QPointer<QuotationWarningListViewController> self(this);
    addHeaderRefresh(m_table, [self] {
        if (self)
            self->requestAllWarnings();
    });
    // m_loaded is still false here, so the table starts blank and not with the empty text.
    reloadRows();
}

QWidget *QuotationWarningListViewController::listView()
{
    return this;
}

void QuotationWarningListViewController::listViewDidScrollCallback(std::function<void(ScrollView *)> callback)
{
    connect(m_table, &ScrollView::didScroll, this, [this, callback] {
        if (callback)
            callback(m_table);
    });
}

void QuotationWarningListViewController::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A page loads when it is first shown.
    if (!m_requested)
        requestAllWarnings();
}

void QuotationWarningListViewController::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_table->setGeometry(rect());
}

void QuotationWarningListViewController::requestAllWarnings()
{
    // Set when the request leaves, not when the answer arrives, so hiding and showing the page
    // meanwhile sends no second one. Later loads come from the pull at the top of the list.
    m_requested = true;
    const PageRequest request = m_paging.refresh();
    QPointer<QuotationWarningListViewController> self(this);
    ORVNetworkProvider::request<QuotationAllWarningModel>(
        ORVNetwork::allWarnings(categoryCode.value_or(QString())),
        [self, request](const ResponseData<QuotationAllWarningModel> &data, qint64 code, const QString &) {
            if (!self)
                return;
            const auto page =
                acceptPage(self->m_paging, self->m_table, request, data, AlertRequests::listReplyCode(data, code));
            // An answer that is not accepted leaves the sections on show as they were.
            if (!page)
                return;
            // Must be set before reloadRows, which shows the empty text only after an accepted
            // answer.
            self->m_loaded = true;
            self->m_sections = *page;
            self->reloadRows();
            // The new sections bring their own selection flags, so the owner's count may no longer
            // hold.
            if (self->selectionChanged)
                self->selectionChanged();
        });
}

int QuotationWarningListViewController::numberOfSections(TableView *)
{
    return int(m_sections.size());
}

int QuotationWarningListViewController::numberOfRows(TableView *, int section)
{
    // An index past the end yields a default section instead of reading out of range.
    return int(m_sections.value(section).marketAlarmList.size());
}

TableViewCell *QuotationWarningListViewController::cellForRow(TableView *table, IndexPath indexPath)
{
    // The cast holds because both registered cells are of this type or derive from it; the names
    // have to match the registered classes.
    auto *cell = static_cast<QuotationWarningAllCell *>(table->dequeueReusableCell(
        m_editFlag ? QStringLiteral("QuotationWarningAllEditingCell") : QStringLiteral("QuotationWarningAllCell")));
    const int s = indexPath.section;
    const QuotationWarningModel warning = m_sections.value(s).marketAlarmList.value(indexPath.row);
    cell->setModel(warning);
    QPointer<QuotationWarningListViewController> self(this);
    // The row keeps its section index and a copy of its alert, so changes to the sections have to
    // be followed by a reload that sets these blocks again. The mode is read at the time of the
    // tap.
    cell->tapBlock = [self, s, warning] {
        if (!self)
            return;
        if (self->m_editFlag)
            self->setSectionSelected(s, !self->m_sections.value(s).u_selectFlag, true);
        else if (self->editWarning)
            self->editWarning(warning);
    };
    // Deletion goes by id and not by position, so it finds the alert even after others were
    // removed.
    cell->deleteBlock = [self, id = warning.id] {
        if (self)
            self->deleteWarning(id);
    };
    return cell;
}

double QuotationWarningListViewController::heightForHeader(TableView *, int)
{
    return 50;
}

QWidget *QuotationWarningListViewController::viewForHeader(TableView *, int section)
{
    const QuotationAllWarningModel &model = m_sections[section];
    QuotationWarningAllHeaderView *header = nullptr;
    if (m_editFlag) {
        auto *editing = new QuotationWarningAllHeaderEditingView;
        // setModel is not virtual and the editing header has its own, so it is called on the
        // derived type; through the base pointer only the base version would run.
        editing->setModel(model);
        // The check shows its new state itself; the rows stay as they are.
        QPointer<QuotationWarningListViewController> self(this);
        editing->selectBlock = [self, section](bool on) {
            if (self)
                self->setSectionSelected(section, on, false);
        };
        header = editing;
    } else {
        header = new QuotationWarningAllHeaderView;
        header->setModel(model);
    }
    header->setObjectName(QStringLiteral("section%1").arg(section));
    return header;
}

void QuotationWarningListViewController::reloadRows()
{
    // Empty means that an answer came and held nothing, not that the page is still waiting for its
    // first one.
    const bool empty = m_sections.isEmpty() && m_loaded;
    if (empty && !m_empty) {
        m_empty = new QLabel(localized(QStringLiteral("Load_Tip_Empty")));
        m_empty->setObjectName(QStringLiteral("empty"));
        m_empty->setAlignment(Qt::AlignCenter);
        m_empty->setFont(Fonts::system(14));
        m_empty->resize(m_table->width(), 200);
        m_table->setTableFooterView(m_empty);
    } else if (!empty && m_empty) {
        // The table lets go of the label before it is deleted, and the null pointer lets a later
        // empty list build a new one.
        m_table->setTableFooterView(nullptr);
        m_empty->deleteLater();
        m_empty = nullptr;
    }
    m_table->reloadData();
}

void QuotationWarningListViewController::setEditFlag(bool on)
{
    // Setting the same mode again would only rebuild the rows for nothing.
    if (m_editFlag == on)
        return;
    m_editFlag = on;
    // The editing bar covers the end of the list.
    m_table->setContentInset(QMarginsF(0, 0, 0, m_editFlag ? QuotationWarningAllBottomView::kHeight : 0));
    reloadRows();
}

// A tap on a row passes redraw so that the check in the header follows; a tap on the check itself
// needs none. An index that no longer exists is ignored.
void QuotationWarningListViewController::setSectionSelected(int section, bool selected, bool redraw)
{
    if (section < 0 || section >= m_sections.size())
        return;
    m_sections[section].u_selectFlag = selected;
    if (redraw)
        reloadRows();
    if (selectionChanged)
        selectionChanged();
}

// Does not call selectionChanged: the caller goes through several pages and refreshes its bar once
// afterwards.
void QuotationWarningListViewController::selectAll(bool selected)
{
    for (QuotationAllWarningModel &section : m_sections)
        section.u_selectFlag = selected;
    reloadRows();
}

int QuotationWarningListViewController::selectedCount() const
{
    return int(std::count_if(m_sections.begin(), m_sections.end(),
                             [](const QuotationAllWarningModel &s) { return s.u_selectFlag; }));
}

// Splits the sections in one pass. With symbol A selected and holding two alerts, and B not
// selected, ids gets A's two and kept holds only B.
void QuotationWarningListViewController::deleteSelected()
{
    QStringList ids;
    QList<QuotationAllWarningModel> kept;
    for (const QuotationAllWarningModel &section : std::as_const(m_sections)) {
        if (!section.u_selectFlag) {
            kept.append(section);
            continue;
        }
        for (const QuotationWarningModel &warning : section.marketAlarmList)
            ids.append(warning.id);
    }
    // With no alert to delete, the list stays as it is and no request is sent.
    if (ids.isEmpty())
        return;
    // The copy includes the selection flags, so a refusal brings back the selection as well as the
    // rows.
    const QList<QuotationAllWarningModel> before = m_sections;
    m_sections = kept;
    reloadRows();
    sendDelete(ids, before);
}

void QuotationWarningListViewController::deleteWarning(const QString &id)
{
    // Taken before the loop changes anything. The copy shares its data until m_sections is
    // modified, so it is cheap and keeps the old rows.
    const QList<QuotationAllWarningModel> before = m_sections;
    for (int s = 0; s < m_sections.size(); ++s) {
        QList<QuotationWarningModel> &list = m_sections[s].marketAlarmList;
        const auto it =
            std::find_if(list.begin(), list.end(), [&id](const QuotationWarningModel &w) { return w.id == id; });
        if (it == list.end())
            continue;
        list.erase(it);
        // A symbol without alerts would leave a bare header, so its section goes too. After
        // removeAt the reference called list is no longer valid, and the break leaves the loop
        // before it is used again.
        if (list.isEmpty())
            m_sections.removeAt(s);
        break;
    }
    reloadRows();
    sendDelete({id}, before);
}

// Expects the rows to be gone from m_sections already and before to be the list from just ahead of
// that. Success therefore needs only a toast, with no reload.
void QuotationWarningListViewController::sendDelete(const QStringList &ids,
                                                    const QList<QuotationAllWarningModel> &before)
{
    QPointer<QuotationWarningListViewController> self(this);
    AlertRequests::send(this, ORVNetwork::deleteWarnings(ids), [self, before](qint64 code, const QString &) {
        if (!self)
            return;
        if (code == CommonResponse::SuccessCode) {
            Toast::show(localized(QStringLiteral("Record_Status_SUCCESS")), self);
            return;
        }
        // The server kept them: show them again rather than hide alerts that will still fire.
        self->m_sections = before;
        self->reloadRows();
        // The restored sections may be selected again, so the owner has to count anew.
        if (self->selectionChanged)
            self->selectionChanged();
    });
}
