#include "QuotationWarningListViewController.h"

#include "AlertRequests.h"
#include "AlertViews.h"
#include "base/view/KitButton.h"
#include "base/view/Toast.h"
#include "base/view/scroll/PagedReply.h"
#include "base/view/scroll/RefreshControl.h"
#include "base/view/scroll/ScrollView.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "platform/Localization.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QVBoxLayout>

namespace {
// A row that reports a tap, and a swipe to the left that reveals its delete button.
class TapRow : public QWidget
{
public:
    TapRow(std::function<void()> tapped, QWidget *deleteButton)
        : m_tapped(std::move(tapped))
        , m_delete(deleteButton)
    {
        m_delete->hide();
    }

    static constexpr int SwipeDistance = 40;

protected:
    void mousePressEvent(QMouseEvent *event) override { m_pressX = event->position().x(); }
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        const double dx = event->position().x() - m_pressX;
        if (dx <= -SwipeDistance) {
            m_delete->show();
            return;
        }
        if (m_delete->isVisible()) {
            m_delete->hide();
            return;
        }
        if (std::abs(dx) < SwipeDistance && rect().contains(event->position().toPoint()) && m_tapped)
            m_tapped();
    }

private:
    std::function<void()> m_tapped;
    QWidget *m_delete;
    double m_pressX = 0;
};
} // namespace

QuotationWarningListViewController::QuotationWarningListViewController(QWidget *parent)
    : QWidget(parent)
    , m_scroll(new ScrollView(this))
{
    m_rowsLayout = new QVBoxLayout(m_scroll->contentView());
    m_rowsLayout->setContentsMargins(0, 0, 0, 0);
    m_rowsLayout->setSpacing(0);
    m_rowsLayout->setSizeConstraint(QLayout::SetNoConstraint);
    QPointer<QuotationWarningListViewController> self(this);
    addHeaderRefresh(m_scroll, [self] {
        if (self)
            self->requestAllWarnings();
    });
    reloadRows();
}

QWidget *QuotationWarningListViewController::listView()
{
    return this;
}

void QuotationWarningListViewController::listViewDidScrollCallback(std::function<void(ScrollView *)> callback)
{
    connect(m_scroll, &ScrollView::didScroll, this, [this, callback] {
        if (callback)
            callback(m_scroll);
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
    m_scroll->setGeometry(rect());
    updateContentSize();
}

void QuotationWarningListViewController::updateContentSize()
{
    const int width = m_scroll->width();
    const int height =
        m_rowsLayout->hasHeightForWidth() ? m_rowsLayout->heightForWidth(width) : m_rowsLayout->sizeHint().height();
    m_scroll->setContentSize(QSizeF(width, height + (m_editFlag ? 65 : 0)));
    m_scroll->contentView()->resize(width, std::max(height, m_scroll->height()));
}

void QuotationWarningListViewController::requestAllWarnings()
{
    m_requested = true;
    const PageRequest request = m_paging.refresh();
    QPointer<QuotationWarningListViewController> self(this);
    ORVNetworkProvider::request<QuotationAllWarningModel>(
        ORVNetwork::allWarnings(categoryCode.value_or(QString())),
        [self, request](const ResponseData<QuotationAllWarningModel> &data, qint64 code, const QString &) {
            if (!self)
                return;
            const auto page =
                acceptPage(self->m_paging, self->m_scroll, request, data, AlertRequests::listReplyCode(data, code));
            if (!page)
                return;
            self->m_loaded = true;
            self->m_sections = *page;
            self->reloadRows();
            if (self->selectionChanged)
                self->selectionChanged();
        });
}

void QuotationWarningListViewController::reloadRows()
{
    while (QLayoutItem *item = m_rowsLayout->takeAt(0)) {
        // A row may be the one whose tap is running: it goes once its event is over.
        if (QWidget *row = item->widget()) {
            row->hide();
            row->deleteLater();
        }
        delete item;
    }
    QPointer<QuotationWarningListViewController> self(this);
    for (int s = 0; s < m_sections.size(); ++s) {
        const QuotationAllWarningModel &section = m_sections[s];
        QuotationWarningAllHeaderView *header = nullptr;
        if (m_editFlag) {
            auto *editing = new QuotationWarningAllHeaderEditingView;
            editing->setModel(section);
            // The check shows its new state itself; the rows stay as they are.
            editing->selectBlock = [self, s](bool on) {
                if (self)
                    self->setSectionSelected(s, on, false);
            };
            header = editing;
        } else {
            header = new QuotationWarningAllHeaderView;
            header->setModel(section);
        }
        header->setObjectName(QStringLiteral("section%1").arg(s));
        m_rowsLayout->addWidget(header);
        for (const QuotationWarningModel &warning : section.marketAlarmList) {
            auto *swipeDelete = new KitButton;
            swipeDelete->setObjectName(QStringLiteral("swipeDelete"));
            swipeDelete->setTitle(localized(QStringLiteral("Btn_Delete")));
            swipeDelete->setTitleColor(Palette::whiteText());
            swipeDelete->setBackgroundColor(Palette::red());
            swipeDelete->setFixedSize(80, 56);
            const QString id = warning.id;
            swipeDelete->addTapAction([self, id](KitButton *) {
                if (self)
                    self->deleteWarning(id);
            });
            auto *tapRow = new TapRow(
                [self, s, warning] {
                    if (!self)
                        return;
                    if (self->m_editFlag)
                        self->setSectionSelected(s, !self->m_sections.value(s).u_selectFlag, true);
                    else if (self->editWarning)
                        self->editWarning(warning);
                },
                swipeDelete);
            tapRow->setObjectName(QStringLiteral("alertRow"));
            auto *rowLayout = new QHBoxLayout(tapRow);
            // In the editing mode the text lines up with the symbol code after the check.
            rowLayout->setContentsMargins(m_editFlag ? 27 : 0, 0, 0, 0);
            rowLayout->setSpacing(0);
            rowLayout->addWidget(new QuotationWarningCell(warning, false), 1);
            rowLayout->addWidget(swipeDelete);
            m_rowsLayout->addWidget(tapRow);
        }
    }
    if (m_sections.isEmpty() && m_loaded) {
        auto *empty = new QLabel(localized(QStringLiteral("Load_Tip_Empty")));
        empty->setObjectName(QStringLiteral("empty"));
        empty->setAlignment(Qt::AlignCenter);
        empty->setFont(Fonts::system(14));
        empty->setMinimumHeight(200);
        m_rowsLayout->addWidget(empty);
    }
    m_rowsLayout->addStretch(1);
    m_rowsLayout->activate();
    updateContentSize();
}

void QuotationWarningListViewController::setEditFlag(bool on)
{
    if (m_editFlag == on)
        return;
    m_editFlag = on;
    reloadRows();
}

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
    if (ids.isEmpty())
        return;
    const QList<QuotationAllWarningModel> before = m_sections;
    m_sections = kept;
    reloadRows();
    sendDelete(ids, before);
}

void QuotationWarningListViewController::deleteWarning(const QString &id)
{
    const QList<QuotationAllWarningModel> before = m_sections;
    for (int s = 0; s < m_sections.size(); ++s) {
        QList<QuotationWarningModel> &list = m_sections[s].marketAlarmList;
        const auto it =
            std::find_if(list.begin(), list.end(), [&id](const QuotationWarningModel &w) { return w.id == id; });
        if (it == list.end())
            continue;
        list.erase(it);
        if (list.isEmpty())
            m_sections.removeAt(s);
        break;
    }
    reloadRows();
    sendDelete({id}, before);
}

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
        if (self->selectionChanged)
            self->selectionChanged();
    });
}
