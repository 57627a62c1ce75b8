#include "QuotationAllWarningViewController.h"

#include "AlertRequests.h"
#include "QuotationAddWarningViewController.h"
#include "base/controller/NavigationItem.h"
#include "base/navigation/NavigationController.h"
#include "base/popup/AlertActionPopupView.h"
#include "base/view/KitButton.h"
#include "base/view/Toast.h"
#include "class/quotation/manager/QuotationManager.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "extension/ui/RiseFallColor.h"
#include "platform/Localization.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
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

QuotationAllWarningViewController::QuotationAllWarningViewController(QWidget *parent)
    : BaseViewController(parent)
{}

void QuotationAllWarningViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    navigationItem()->setTitle(localized(QStringLiteral("Deal_Warning_All")));
    m_manageB = new KitButton;
    m_manageB->setObjectName(QStringLiteral("manage"));
    m_manageB->setTitle(localized(QStringLiteral("Deal_Warning_All_Manage")));
    m_manageB->setTitleFont(Fonts::system(14));
    m_manageB->setTitleColor(Palette::text());
    m_manageB->addTapAction([this](KitButton *) { setEditFlag(!m_editFlag); });
    navigationItem()->setRightBarButtonItem(m_manageB);

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *list = new QWidget;
    m_rowsLayout = AlertViews::scrollingColumn(list);
    outer->addWidget(list, 1);

    m_bottomView = new QWidget;
    m_bottomView->setObjectName(QStringLiteral("editingBar"));
    m_bottomView->setFixedHeight(65);
    auto *bar = new QHBoxLayout(m_bottomView);
    bar->setContentsMargins(15, 0, 15, 0);
    m_allB = new KitButton;
    m_allB->setObjectName(QStringLiteral("selectAll"));
    m_allB->setTitle(QStringLiteral("☐ ") + localized(QStringLiteral("Deal_Warning_All_Selected")));
    m_allB->setTitleFont(Fonts::system(14));
    m_allB->setTitleColor(Palette::text());
    m_allB->setFixedHeight(30);
    m_allB->addTapAction([this](KitButton *b) { selectAll(!b->isSelected()); });
    m_deleteB = new KitButton;
    m_deleteB->setObjectName(QStringLiteral("deleteSelected"));
    m_deleteB->setTitleFont(Fonts::system(16, QFont::Medium));
    m_deleteB->setTitleColor(Palette::whiteText());
    m_deleteB->setBackgroundColor(RiseFallColor::current().decrease);
    m_deleteB->setCornerRadius(20);
    m_deleteB->setFixedSize(90, 40);
    m_deleteB->addTapAction([this](KitButton *) { deleteSelected(); });
    bar->addWidget(m_allB);
    bar->addStretch(1);
    bar->addWidget(m_deleteB);
    outer->addWidget(m_bottomView);
    m_bottomView->hide();
    refreshBottomView();
    requestAllWarnings();
}

void QuotationAllWarningViewController::viewWillAppear(bool animated)
{
    BaseViewController::viewWillAppear(animated);
    // Coming back from a change or a deletion shows the server's state.
    if (m_appeared)
        requestAllWarnings();
    m_appeared = true;
}

void QuotationAllWarningViewController::requestAllWarnings()
{
    QPointer<QuotationAllWarningViewController> self(this);
    ORVNetworkProvider::request<QuotationAllWarningModel>(
        ORVNetwork::allWarnings(QString()),
        [self](const ResponseData<QuotationAllWarningModel> &data, qint64 code, const QString &) {
            if (!self || code != CommonResponse::SuccessCode ||
                data.kind != ResponseData<QuotationAllWarningModel>::Kind::List)
                return;
            self->m_sections = data.list;
            self->reloadRows();
            self->refreshBottomView();
        });
}

void QuotationAllWarningViewController::reloadRows()
{
    while (QLayoutItem *item = m_rowsLayout->takeAt(0)) {
        // A row may be the one whose tap is running: it goes once its event is over.
        if (QWidget *row = item->widget()) {
            row->hide();
            row->deleteLater();
        }
        delete item;
    }
    for (int s = 0; s < m_sections.size(); ++s) {
        const QuotationAllWarningModel &section = m_sections[s];
        auto *header = new QWidget;
        header->setObjectName(QStringLiteral("section%1").arg(s));
        header->setAutoFillBackground(true);
        QPalette p = header->palette();
        p.setColor(QPalette::Window, Palette::lightBackground());
        header->setPalette(p);
        header->setFixedHeight(50);
        auto *row = new QHBoxLayout(header);
        row->setContentsMargins(15, 0, 15, 0);
        if (m_editFlag) {
            auto *check = new QCheckBox;
            check->setObjectName(QStringLiteral("select"));
            check->setChecked(section.u_selectFlag);
            connect(check, &QCheckBox::clicked, this, [this, s](bool on) { setSectionSelected(s, on); });
            row->addWidget(check);
        }
        const QString code = section.marketAlarmList.isEmpty() ? QString() : section.marketAlarmList[0].symbolCode;
        const std::optional<QuotationSymbolModel> symbol = QuotationManager::shared().findSymbol(code);
        auto *title = new QLabel(symbol ? symbol->symbolCode : code);
        title->setFont(Fonts::system(16, QFont::Medium));
        row->addWidget(title, 1);
        if (symbol) {
            auto *prices = new QLabel(AlertViews::priceHtml(*symbol, QStringLiteral("&nbsp;&nbsp;")));
            prices->setFont(Fonts::din(12));
            row->addWidget(prices);
        }
        m_rowsLayout->addWidget(header);
        for (const QuotationWarningModel &warning : section.marketAlarmList) {
            auto *swipeDelete = new KitButton;
            swipeDelete->setObjectName(QStringLiteral("swipeDelete"));
            swipeDelete->setTitle(localized(QStringLiteral("Btn_Delete")));
            swipeDelete->setTitleColor(Palette::whiteText());
            swipeDelete->setBackgroundColor(RiseFallColor::current().decrease);
            swipeDelete->setFixedSize(80, 56);
            const QString id = warning.id;
            swipeDelete->addTapAction([this, id](KitButton *) { deleteWarning(id); });
            auto *tapRow = new TapRow(
                [this, s, warning] {
                    if (m_editFlag)
                        setSectionSelected(s, !m_sections.value(s).u_selectFlag);
                    else
                        editWarning(warning);
                },
                swipeDelete);
            auto *rowLayout = new QHBoxLayout(tapRow);
            rowLayout->setContentsMargins(m_editFlag ? 27 : 0, 0, 0, 0);
            rowLayout->setSpacing(0);
            rowLayout->addWidget(new QuotationWarningCell(warning, false), 1);
            rowLayout->addWidget(swipeDelete);
            m_rowsLayout->addWidget(tapRow);
        }
    }
    if (m_sections.isEmpty()) {
        auto *empty = new QLabel(localized(QStringLiteral("Load_Tip_Empty")));
        empty->setObjectName(QStringLiteral("empty"));
        empty->setAlignment(Qt::AlignCenter);
        empty->setMinimumHeight(200);
        m_rowsLayout->addWidget(empty);
    }
    m_rowsLayout->addStretch(1);
}

void QuotationAllWarningViewController::setEditFlag(bool on)
{
    m_editFlag = on;
    m_manageB->setTitle(localized(on ? QStringLiteral("Deal_Complete") : QStringLiteral("Deal_Warning_All_Manage")));
    m_bottomView->setVisible(on);
    reloadRows();
    refreshBottomView();
}

void QuotationAllWarningViewController::setSectionSelected(int section, bool selected)
{
    if (section < 0 || section >= m_sections.size())
        return;
    m_sections[section].u_selectFlag = selected;
    reloadRows();
    refreshBottomView();
}

void QuotationAllWarningViewController::selectAll(bool selected)
{
    for (QuotationAllWarningModel &section : m_sections)
        section.u_selectFlag = selected;
    reloadRows();
    refreshBottomView();
}

int QuotationAllWarningViewController::selectedCount() const
{
    return int(std::count_if(m_sections.begin(), m_sections.end(),
                             [](const QuotationAllWarningModel &s) { return s.u_selectFlag; }));
}

void QuotationAllWarningViewController::refreshBottomView()
{
    const int n = selectedCount();
    const bool all = n == m_sections.size();
    m_allB->setSelected(all);
    m_allB->setTitle((all ? QStringLiteral("☑ ") : QStringLiteral("☐ ")) +
                     localized(QStringLiteral("Deal_Warning_All_Selected")));
    const QString title = localized(QStringLiteral("Btn_Delete"));
    m_deleteB->setTitle(n > 0 ? title + QStringLiteral("(%1)").arg(n) : title);
}

void QuotationAllWarningViewController::deleteSelected()
{
    if (selectedCount() == 0)
        return;
    QPointer<QuotationAllWarningViewController> self(this);
    std::vector<AlertActionModel> actions{
        AlertActionModel{localized(QStringLiteral("Btn_Cancel")), AlertActionType::cancel, {}},
        AlertActionModel{localized(QStringLiteral("Btn_Delete")), AlertActionType::sure, [self] {
                             if (self)
                                 self->deleteConfirmed();
                         }}};
    auto *ask =
        new AlertActionPopupView(localized(QStringLiteral("Setting_Logout_Alert_Title")),
                                 AttributedString(localized(QStringLiteral("Deal_Warning_Delete_Confirm"))), actions);
    ask->showInQueue();
}

void QuotationAllWarningViewController::deleteConfirmed()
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
    refreshBottomView();
    AlertRequests::send(this, ORVNetwork::deleteWarnings(ids), [this, before](qint64 code, const QString &) {
        if (code == CommonResponse::SuccessCode) {
            Toast::show(localized(QStringLiteral("Record_Status_SUCCESS")), this);
            return;
        }
        // The server kept them: show them again rather than hide alerts that will still fire.
        m_sections = before;
        reloadRows();
        refreshBottomView();
    });
}

void QuotationAllWarningViewController::deleteWarning(const QString &id)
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
    refreshBottomView();
    AlertRequests::send(this, ORVNetwork::deleteWarnings({id}), [this, before](qint64 code, const QString &) {
        if (code == CommonResponse::SuccessCode) {
            Toast::show(localized(QStringLiteral("Record_Status_SUCCESS")), this);
            return;
        }
        // The server kept it: show it again.
        m_sections = before;
        reloadRows();
        refreshBottomView();
    });
}

void QuotationAllWarningViewController::editWarning(const QuotationWarningModel &warning)
{
    NavigationController *nav = navigationController();
    if (!nav)
        return;
    auto *screen = new QuotationAddWarningViewController;
    auto model = std::make_shared<QuotationAddWarningViewModel>();
    model->warning = warning;
    model->symbol = QuotationManager::shared().findSymbol(warning.symbolCode);
    screen->viewModel = model;
    nav->pushViewController(screen, true);
}
