/*
 * Puts a table of document titles into a popup with Cancel and Accept. The tool is the table's
 * data source and delegate, so it has to live as long as the popup shows the table;
 * showOpenAccountAgreement ensures this by making itself the popup's child. A tapped title reaches
 * didSelectRow, which leaves the address with the popup and hides it. Titles and addresses come
 * from one list that is filled on first use.
 */
#include "AgreementViewTool.h"

#include "base/KitScreen.h"
#include "base/cell/BaseTextCell.h"
#include "base/popup/AlertActionPopupExtraView.h"
#include "base/text/AttributedString.h"
#include "class/login/controller/SignInServices.h"
#include "extension/ui/Palette.h"
#include "platform/AppConfig.h"
#include "platform/Localization.h"

#include <QLabel>

AgreementViewTool::AgreementViewTool()
    : m_table(new TableView(TableView::Style::Plain))
{
    m_table->setObjectName(QStringLiteral("agreementTable"));
    // This call already fills the list, so titles and site are fixed at construction. Eight rows
    // of 38 make the table 304 high.
    m_table->resize(int(KitScreen::width() - 50), int(rowHeight * orv_datas().size()));
    m_table->setRowHeight(rowHeight);
    m_table->setSeparatorStyle(TableView::SeparatorStyle::None);
    m_table->registerCell<BaseTextCell>();
    m_table->setDataSource(this);
    m_table->setDelegate(this);
}

// Without a parent the table was not handed over and is deleted here; with one, Qt's parent
// deletes it. The QPointer is null if it has already gone.
AgreementViewTool::~AgreementViewTool()
{
    if (m_table && !m_table->parent())
        delete m_table;
}

const std::vector<std::pair<QString, QString>> &AgreementViewTool::orv_datas()
{
    if (m_datas.empty()) {
        const QString site = AppConfig::shared().agreementSite();
        const std::pair<const char *, const char *> documents[] = {
            {"Open_Agreement_ClentAgreement", "/protocol/client.html"},
            {"Open_Agreement_Privacy", "/protocol/cookie.html"},
            {"Open_Agreement_TradeConditionNotice", "/protocol/conditions.html"},
            {"Open_Agreement_OrderExecutionPolicy", "/protocol/execution.html"},
            {"Open_Agreement_RiskDisclosureNotice", "/protocol/risk.html"},
            {"Open_Agreement_ConflictsInterestPolicy", "/protocol/conflicts.html"},
            {"Open_Agreement_TradeResponsiblyNotice", "/protocol/responsibly.html"},
            {"Open_Agreement_DeclarationClient", "/protocol/statement.html"},
        };
        // Joined as they stand: every path brings its own slash, so the site must not end in one.
        for (const auto &[key, path] : documents)
            m_datas.emplace_back(localized(QLatin1String(key)), site + QLatin1String(path));
    }
    return m_datas;
}

TableViewCell *AgreementViewTool::cellForRow(TableView *table, IndexPath indexPath)
{
    auto *cell = static_cast<BaseTextCell *>(table->dequeueReusableCell(QStringLiteral("BaseTextCell")));
    QPalette pal = cell->titleLabel()->palette();
    pal.setColor(QPalette::WindowText, Palette::theme());
    cell->titleLabel()->setPalette(pal);
    cell->titleLabel()->setText(orv_datas().at(std::size_t(indexPath.row)).first);
    // A dequeued cell may have served another row before, so the unused label is emptied as well.
    cell->contentLabel()->clear();
    return cell;
}

// acceptBlock is read at the tap, so it may still be set or replaced while the popup is open. Once
// shown, the tool is deleted along with the popup and must not be deleted by its creator.
void AgreementViewTool::showOpenAccountAgreement()
{
    const std::vector<AlertActionModel> actions = {
        AlertActionModel{localized(QStringLiteral("Btn_Cancel")), AlertActionType::cancel, {}},
        AlertActionModel{localized(QStringLiteral("Btn_Accept")), AlertActionType::sure,
                         [this] {
                             if (acceptBlock)
                                 acceptBlock();
                         }},
    };
    auto *popup = new AlertActionPopupExtraView(localized(QStringLiteral("Open_Agreement_Title")),
                                                AttributedString(localized(QStringLiteral("Open_Agreement_SubTitle")),
                                                                 AlertActionPopupExtraView::contentAttributes()),
                                                m_table, actions);
    // The popup keeps the tool alive while it is shown.
    setParent(popup);
    m_popup = popup;
    m_table->reloadData();
    popup->type = 0;
    popup->controller = nullptr;
    popup->config = nullptr;
    popup->showInQueue();
}

void AgreementViewTool::didSelectRow(TableView *, IndexPath indexPath)
{
    if (!m_popup)
        return;
    const QString url = orv_datas().at(std::size_t(indexPath.row)).second;
    // The document opens once the popup has gone; reading it is not accepting.
    m_popup->setDismissBlock([url] {
        if (const auto &open = SignInServices::shared().openWebPage)
            open(url);
    });
    m_popup->hide();
}
