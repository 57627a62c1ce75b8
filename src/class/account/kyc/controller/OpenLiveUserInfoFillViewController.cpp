/*
 * Collects a person's identity data in five rows and a footer of image tiles, then submits it by
 * way of a second page. m_model is the record that gets checked and sent, while m_dataSource holds
 * what the rows show, so an edited value has to reach both. Two lists are loaded first, and the
 * rows appear once both have answered. Choosing a region starts another request, whose reply
 * decides which tiles the footer gets. Submitting runs from checkAndContinue through the pushed
 * page's nextBlock to submit and handleSubmitResult. Replies and callbacks reach the form through
 * a QPointer, as it may be gone by then.
 */
#include "OpenLiveUserInfoFillViewController.h"

#include "OpenLiveUserInfoViewController.h"
#include "base/controller/KeyWindow.h"
#include "base/controller/NavigationItem.h"
#include "base/layout/AnchorLayout.h"
#include "base/model/BaseCellModel.h"
#include "base/navigation/NavigationController.h"
#include "base/popup/AlertActionCardPopupView.h"
#include "base/popup/AlertActionPopupView.h"
#include "base/popup/AlertController.h"
#include "base/popup/TextSheetPopupView.h"
#include "base/view/KitAnimation.h"
#include "base/view/KitButton.h"
#include "base/view/ScreenLock.h"
#include "base/view/Toast.h"
#include "base/view/ViewExtensions.h"
#include "base/view/loading/PageLoadConfig.h"
#include "base/view/loading/PageLoadView.h"
#include "base/view/picker/DatePickerViewController.h"
#include "base/view/textfield/CocoaTextField.h"
#include "class/account/kyc/popup/KycSuccessAlert.h"
#include "class/account/kyc/view/OpenLiveUserInfoImageItemView.h"
#include "class/account/kyc/view/OpenLiveUserInfoViews.h"
#include "class/account/manager/AccountAnalytics.h"
#include "class/login/controller/SignInServices.h"
#include "class/login/manager/UserManager.h"
#include "class/login/view/SignInKit.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "network/CommonResponse.h"
#include "network/H5Url.h"
#include "network/ORVNetworkProvider.h"
#include "platform/Localization.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

namespace {
// The reply code that handleSubmitResult answers with an alert of its own instead of the server's
// message.
constexpr int DocumentBoundCode = 612;
// birthdayChanged writes with this pattern and showBirthdayPicker parses with it, so 7 March 1990
// is kept as 1990-03-07 and can be read back. A different pattern on one side would lose the
// preselected date.
const QString DateFormat = QStringLiteral("yyyy-MM-dd");

// A kind's place in the list is its row number, the reverse of the value(indexPath.row) lookups
// below. A kind that is not in the list gives -1.
int rowOf(OpenLiveUserInfoCellType kind)
{
    return int(allOpenLiveUserInfoCellTypes().indexOf(kind));
}

// One text row of a choice sheet.
BaseCellModel choiceRow(const QString &title, std::function<void()> chosen)
{
    return BaseCellModel{title, QString(), QStringLiteral("BaseTextCell"), std::move(chosen), {}};
}

// A bottom sheet of text rows; a tapped row runs its action.
void showChoiceSheet(const QString &name, const QString &title, std::vector<BaseCellModel> rows)
{
    auto *sheet = new TextSheetPopupView;
    sheet->setObjectName(name);
    sheet->title = title;
    for (BaseCellModel &row : rows)
        sheet->actions.push_back(std::move(row));
    // Comes after the title and the rows, so that they are in place when the sheet is built.
    sheet->setupUI();
    sheet->type = 1;
    sheet->showInQueue();
}
} // namespace

OpenLiveUserInfoFillViewController::OpenLiveUserInfoFillViewController(QWidget *parent)
    : BaseTableViewController(parent)
    , m_model(localized(QStringLiteral("Open_Real_Cert_Alert_IDCard")))
{
    setObjectName(QStringLiteral("OpenLiveUserInfoFillViewController"));
    setHidesBottomBarWhenPushed(true);
}

// The table and the button are set up first, so the loading view goes over a finished page and the
// replies find a table to fill.
void OpenLiveUserInfoFillViewController::viewDidLoad()
{
    BaseTableViewController::viewDidLoad();
    setupTable();
    loadData();
}

void OpenLiveUserInfoFillViewController::setupTable()
{
    orv_table()->setTableHeaderView(new OpenLiveUserInfoHeaderView);
    m_submitButton = themeButton(
        localized(QStringLiteral("Btn_Submit")), Fonts::system(16, QFont::DemiBold), Palette::theme(),
        Palette::disabledTheme(),
        [self = QPointer<OpenLiveUserInfoFillViewController>(this)](KitButton *) {
            if (self)
                self->checkAndContinue();
        },
        20.5, this);
    m_submitButton->setObjectName(QStringLiteral("submitButton"));
    AnchorLayout::make(m_submitButton)
        .left(leftOf(this), 15)
        .right(rightOf(this), -15)
        .bottom(bottomOf(this), -32)
        .height(41);
    m_submitButton->show();
    // The button overlaps the table, so it has to stand above it to be seen and clicked.
    m_submitButton->raise();
    // The button takes up the lowest 32 + 41 = 73 of the page. An inset of 81 lets the last tile
    // scroll clear of it with 8 to spare.
    orv_table()->setContentInset(QMarginsF(0, 0, 0, 81));
    AnchorLayout::of(this)->apply();
}

// Sends both requests at once, without waiting for one before the other. The replies may come in
// either order, and the one that comes last builds the rows.
void OpenLiveUserInfoFillViewController::loadData()
{
    showPageLoad(this, PageLoadConfig::loading(), Palette::background());
    QPointer<OpenLiveUserInfoFillViewController> self(this);
    // Set before the requests go out, because each reply counts it down. The first takes it from 2
    // to 1 and the loading view stays; the second takes it to 0 and the rows are built.
    m_pendingLists = 2;
    // Both lists, then the rows, whatever each answered.
    const auto leave = [self] {
        if (!self || --self->m_pendingLists > 0)
            return;
        hidePageLoad(self);
        self->buildRows();
    };
    ORVNetworkProvider::request<RegionModel>(
        ORVNetwork::identyRegionList(), [self, leave](const ResponseData<RegionModel> &data, qint64, const QString &) {
            if (!self)
                return;
            // Any other kind of reply leaves the list empty but is still counted below, so a
            // failed request doesn't keep the loading view up.
            if (data.kind == ResponseData<RegionModel>::Kind::List) {
                self->m_regions = data.list;
                self->selectDefaultRegion();
            }
            // Called after the default has been chosen, so that buildRows finds it in the record
            // if this was the last reply.
            leave();
        });
    ORVNetworkProvider::request<DocumentTypeModel>(
        ORVNetwork::docuementType(),
        [self, leave](const ResponseData<DocumentTypeModel> &data, qint64, const QString &) {
            if (!self)
                return;
            if (data.kind == ResponseData<DocumentTypeModel>::Kind::List) {
                self->m_documentTypes = data.list;
                self->selectDefaultDocumentType();
            }
            // As with the regions, the default goes into the record before the reply is counted.
            leave();
        });
}

// Takes the first type of the list. An empty list leaves the record's type and name as they were.
void OpenLiveUserInfoFillViewController::selectDefaultDocumentType()
{
    if (m_documentTypes.isEmpty())
        return;
    m_model.certType = m_documentTypes.first().type;
    m_model.certString = m_documentTypes.first().name;
}

// The user's own region code goes before the first region of the list. If that code isn't in the
// list, the loop ends without a choice: m_region stays as it was and no page info is requested.
void OpenLiveUserInfoFillViewController::selectDefaultRegion()
{
    const auto &user = UserManager::shared().userModel();
    QString wanted;
    if (user)
        wanted = user->regionCode;
    else if (!m_regions.isEmpty())
        wanted = m_regions.first().code;
    else
        return;
    for (const RegionModel &region : std::as_const(m_regions)) {
        if (region.code == wanted) {
            updateRegion(region);
            return;
        }
    }
}

// Changes the record but not the visible row. On loading, buildRows copies the text over later;
// after a choice from the sheet, regionSelected does it.
void OpenLiveUserInfoFillViewController::updateRegion(const RegionModel &region)
{
    m_region = region;
    m_model.countryString = region.desc;
    m_model.countryCode = region.code;
    requestPageInfo();
}

// Asks what the chosen region requires and blocks the form until the reply is there. The reply
// fills the record first and then builds a footer from it.
void OpenLiveUserInfoFillViewController::requestPageInfo()
{
    if (!m_region)
        return;
    ScreenLock::setLocked(this, true);
    setEnabled(false);
    QPointer<OpenLiveUserInfoFillViewController> self(this);
    ORVNetworkProvider::request<CommonResponse>(
        ORVNetwork::pageInfo(m_region->code),
        [self](const ResponseData<CommonResponse> &data, qint64 code, const QString &) {
            if (!self)
                return;
            // Unlocked before the reply is checked, so that a failed request leaves the form
            // usable.
            self->setEnabled(true);
            ScreenLock::setLocked(self, false);
            // On failure, or when the data is not an object, the record and the current footer
            // stay as they are.
            if (code != CommonResponse::SuccessCode || !data.envelope.data.isObject())
                return;
            // Has to come before buildFooter, which reads needAddress and needSelfie from the
            // record.
            self->m_model.applyPageInfo(data.envelope.data.toObject());
            self->buildFooter();
        });
}

// Makes the row models afresh from the record. Up to this call the table has no rows, since
// numberOfRows counts m_dataSource.
void OpenLiveUserInfoFillViewController::buildRows()
{
    QPointer<OpenLiveUserInfoFillViewController> self(this);
    // Turns a member function into a callback that does nothing once the form is gone; typed below
    // does the same for functions that take the new text.
    const auto tap = [self](void (OpenLiveUserInfoFillViewController::*action)()) {
        return [self, action] {
            if (self)
                (self.data()->*action)();
        };
    };
    const auto typed = [self](void (OpenLiveUserInfoFillViewController::*action)(const QString &)) {
        return [self, action](const QString &text) {
            if (self)
                (self.data()->*action)(text);
        };
    };
    m_dataSource.clear();
    // The order of these inserts doesn't set the order on screen; allOpenLiveUserInfoCellTypes
    // does. An editable row such as this one gets a typing callback and no tap action, while a row
    // filled from a picker or sheet gets the reverse.
    m_dataSource.insert(OpenLiveUserInfoCellType::name, {m_model.name,
                                                         localized(QStringLiteral("Open_Real_Name_PlaceHolder")),
                                                         localized(QStringLiteral("Open_Real_Name_Tip")),
                                                         true,
                                                         typed(&OpenLiveUserInfoFillViewController::nameChanged),
                                                         {}});
    m_dataSource.insert(OpenLiveUserInfoCellType::birth,
                        {m_model.birthString,
                         localized(QStringLiteral("WithDraw_Auth_Other_BirthDay")),
                         QString(),
                         false,
                         {},
                         tap(&OpenLiveUserInfoFillViewController::showBirthdayPicker)});
    m_dataSource.insert(OpenLiveUserInfoCellType::cert,
                        {m_model.certString,
                         localized(QStringLiteral("Open_Real_Certificate_PlaceHolder")),
                         QString(),
                         false,
                         {},
                         tap(&OpenLiveUserInfoFillViewController::showDocumentTypeSheet)});
    m_dataSource.insert(OpenLiveUserInfoCellType::number,
                        {m_model.documentId,
                         localized(QStringLiteral("Open_Real_DocumentId")),
                         QString(),
                         true,
                         typed(&OpenLiveUserInfoFillViewController::documentIdChanged),
                         {}});
    m_dataSource.insert(OpenLiveUserInfoCellType::country, {m_model.countryString,
                                                            localized(QStringLiteral("Open_Real_Country")),
                                                            QString(),
                                                            false,
                                                            {},
                                                            tap(&OpenLiveUserInfoFillViewController::showRegionSheet)});
    orv_table()->reloadData();
}

// Typing updates the record and the row's model without reloading the table.
void OpenLiveUserInfoFillViewController::nameChanged(const QString &text)
{
    // The record is what gets checked and sent, and the row's model is what cellForRow puts back
    // into the field. If just the record were set, the next reload would bring back the old text.
    m_model.name = text;
    m_dataSource[OpenLiveUserInfoCellType::name].text = text;
}

void OpenLiveUserInfoFillViewController::documentIdChanged(const QString &text)
{
    // Kept in both places for the same reason as the name.
    m_model.documentId = text;
    m_dataSource[OpenLiveUserInfoCellType::number].text = text;
}

int OpenLiveUserInfoFillViewController::numberOfRows(TableView *, int)
{
    return int(m_dataSource.size());
}

double OpenLiveUserInfoFillViewController::heightForRow(TableView *, IndexPath indexPath)
{
    const auto kind = allOpenLiveUserInfoCellTypes().value(indexPath.row);
    // The height depends on the tip alone, so typing or choosing a value doesn't change it. The
    // name row is the one that has a tip.
    return OpenLiveUserInfoCell::heightFor(m_dataSource.value(kind).tip);
}

TableViewCell *OpenLiveUserInfoFillViewController::cellForRow(TableView *table, IndexPath indexPath)
{
    // One cell per row: a row's field is never handed to another row.
    const QString identifier = QStringLiteral("OpenLiveUserInfoCell_%1").arg(indexPath.row);
    // Each row number has its own identifier, such as OpenLiveUserInfoCell_2 for row 2, which is
    // registered the first time that row is asked for.
    if (!table->isRegistered(identifier))
        table->registerCell<OpenLiveUserInfoCell>(identifier);
    auto *cell = static_cast<OpenLiveUserInfoCell *>(table->dequeueReusableCell(identifier));
    const auto kind = allOpenLiveUserInfoCellTypes().value(indexPath.row);
    if (m_dataSource.contains(kind))
        cell->setModel(m_dataSource.value(kind));
    // Indexed by rowOf, so the names have to follow the order of allOpenLiveUserInfoCellTypes. A
    // new kind needs a name here as well, or the index runs past the end.
    static const char *names[] = {"nameField", "birthField", "certField", "numberField", "countryField"};
    cell->field()->setObjectName(QLatin1String(names[rowOf(kind)]));
    return cell;
}

void OpenLiveUserInfoFillViewController::didSelectRow(TableView *, IndexPath indexPath)
{
    const auto kind = allOpenLiveUserInfoCellTypes().value(indexPath.row);
    const auto it = m_dataSource.constFind(kind);
    // Editable rows are skipped, as their field takes the input itself; the others open their
    // picker or sheet.
    if (it != m_dataSource.constEnd() && !it->canEdit && it->didSelectedBlock)
        it->didSelectedBlock();
}

void OpenLiveUserInfoFillViewController::setRowText(OpenLiveUserInfoCellType kind, const QString &text)
{
    // Before buildRows the row doesn't exist yet, and operator[] would insert an otherwise empty
    // one that numberOfRows would count.
    if (m_dataSource.contains(kind))
        m_dataSource[kind].text = text;
    orv_table()->reloadData();
}

void OpenLiveUserInfoFillViewController::buildFooter()
{
    // The new tiles start empty; the addresses already uploaded stay in the record and still count.
    auto *footer = new OpenLiveUserInfoFooterView;
    // Both flags are set before setupUI, so that they are known when the tiles are made.
    footer->needAddress = m_model.needAddress;
    footer->needSelfie = m_model.needSelfie;
    footer->setupUI();
    QPointer<OpenLiveUserInfoFillViewController> self(this);
    footer->imageUploadCompletion = [self](OpenLiveUserInfoImageItemType kind, const QString &address) {
        if (self)
            self->imageUploaded(kind, address);
    };
    footer->infoAction = [self] {
        if (self)
            self->openUploadSample();
    };
    // Read before the swap, as the table returns the new footer afterwards. There may be none yet,
    // and deleteLater puts off the deletion until control is back in the event loop.
    QWidget *old = orv_table()->tableFooterView();
    orv_table()->setTableFooterView(footer);
    if (old && old != footer)
        old->deleteLater();
}

// Null while the table has no footer or has one of another class. The const_cast is there to call
// orv_table() from a const method.
OpenLiveUserInfoFooterView *OpenLiveUserInfoFillViewController::footer() const
{
    return qobject_cast<OpenLiveUserInfoFooterView *>(
        const_cast<OpenLiveUserInfoFillViewController *>(this)->orv_table()->tableFooterView());
}

void OpenLiveUserInfoFillViewController::imageUploaded(OpenLiveUserInfoImageItemType kind, const QString &address)
{
    // An empty address is ignored, so it can't wipe out one that was stored earlier.
    if (address.isEmpty())
        return;
    // imageUrl gives access to the record's own field for this kind, so the assignment stores the
    // address there.
    m_model.imageUrl(kind) = address;
}

// Does nothing unless a region is chosen, its page has an address and a function for opening web
// pages has been set.
void OpenLiveUserInfoFillViewController::openUploadSample()
{
    if (!m_region)
        return;
    const std::optional<QUrl> page = H5Url::certificate(m_region->code).url();
    // The web route gets the page's address as one encoded query value.
    if (page && SignInServices::shared().openWebPage)
        SignInServices::shared().openWebPage(page->toString(QUrl::FullyEncoded));
}

void OpenLiveUserInfoFillViewController::showBirthdayPicker()
{
    // The selectable range is worked out from today's date and the record's age limit at each
    // opening, so a limit brought by a newer page info counts from the next time on.
    const BirthDateLimits limits = birthDateLimits(QDate::currentDate(), m_model.ageLimit);
    std::optional<QDateTime> preselected;
    const QDate typed = QDate::fromString(m_model.birthString, DateFormat);
    // An empty or unreadable text gives an invalid date, and the picker then opens without a
    // preselected one.
    if (typed.isValid())
        preselected = typed.startOfDay();
    QPointer<OpenLiveUserInfoFillViewController> self(this);
    auto *picker =
        new DatePickerViewController(DatePickerViewController::Mode::date, preselected, limits.earliest.startOfDay(),
                                     limits.latest.startOfDay(), [self](const QDateTime &date) {
                                         if (self)
                                             self->birthdayChanged(date.date());
                                     });
    picker->setObjectName(QStringLiteral("birthdayPicker"));
    AlertController *alert =
        AlertController::make(AlertController::Style::ActionSheet, this,
                              localized(QStringLiteral("WithDraw_Auth_Other_BirthDay")), QString());
    alert->setContentViewController(picker, DatePickerViewController::preferredContentHeight);
    alert->addAction(CommonAlertActionModel{localized(QStringLiteral("Btn_Confirm"))});
    alert->presentFrom(this);
}

// Stores the date as text in the record, then puts the same text in the row and reloads the table.
void OpenLiveUserInfoFillViewController::birthdayChanged(const QDate &date)
{
    m_model.birthString = date.toString(DateFormat);
    setRowText(OpenLiveUserInfoCellType::birth, m_model.birthString);
}

void OpenLiveUserInfoFillViewController::showDocumentTypeSheet()
{
    QPointer<OpenLiveUserInfoFillViewController> self(this);
    std::vector<BaseCellModel> rows;
    // Each row's action keeps its own copy of the type, so it doesn't depend on m_documentTypes
    // staying unchanged while the sheet is open. With an empty list the sheet has no rows.
    for (const DocumentTypeModel &type : std::as_const(m_documentTypes))
        rows.push_back(choiceRow(type.name, [self, type] {
            if (self)
                self->documentTypeSelected(type);
        }));
    showChoiceSheet(QStringLiteral("documentTypeSheet"), localized(QStringLiteral("Open_Real_Certificate_PlaceHolder")),
                    std::move(rows));
}

void OpenLiveUserInfoFillViewController::documentTypeSelected(const DocumentTypeModel &type)
{
    // The name and the type belong together: the row shows the name, and the record keeps both.
    m_model.certString = type.name;
    m_model.certType = type.type;
    setRowText(OpenLiveUserInfoCellType::cert, type.name);
}

void OpenLiveUserInfoFillViewController::showRegionSheet()
{
    QPointer<OpenLiveUserInfoFillViewController> self(this);
    std::vector<BaseCellModel> rows;
    // Built like the document type sheet, with a copy of the region in each action.
    for (const RegionModel &region : std::as_const(m_regions))
        rows.push_back(choiceRow(region.desc, [self, region] {
            if (self)
                self->regionSelected(region);
        }));
    showChoiceSheet(QStringLiteral("regionSheet"), localized(QStringLiteral("Open_Real_Country")), std::move(rows));
}

// The row changes at once, but the footer keeps its old tiles until the page info for the new
// region has arrived.
void OpenLiveUserInfoFillViewController::regionSelected(const RegionModel &region)
{
    updateRegion(region);
    setRowText(OpenLiveUserInfoCellType::country, region.desc);
}

// Deals with one gap at a time: the first missing entry is scrolled to and shaken, and nothing
// else happens. With nothing missing, the next page is pushed, and submit runs when that page
// calls nextBlock.
void OpenLiveUserInfoFillViewController::checkAndContinue()
{
    if (const auto missing = firstMissing(m_model)) {
        // The missing entry is either a row or an image, and the variant's type tells which;
        // std::get is valid in the else branch because just these two are possible.
        if (const auto *row = std::get_if<OpenLiveUserInfoCellType>(&*missing))
            highlightRow(*row);
        else
            highlightImage(std::get<OpenLiveUserInfoImageItemType>(*missing));
        return;
    }
    NavigationController *nav = navigationController();
    if (!nav)
        return;
    auto *step = new OpenLiveUserInfoViewController;
    step->name = m_model.name;
    step->cardNumber = m_model.documentId;
    QPointer<OpenLiveUserInfoFillViewController> self(this);
    // The pushed page sends nothing through this block itself; it calls back into the form, which
    // holds the full record.
    step->nextBlock = [self] {
        if (self)
            self->submit();
    };
    nav->pushViewController(step, true);
}

void OpenLiveUserInfoFillViewController::highlightRow(OpenLiveUserInfoCellType kind)
{
    const int row = rowOf(kind);
    const QRectF rect = orv_table()->rectForRow(IndexPath{0, row});
    // Puts the middle of the row at the middle of the table, within the scrollable range. With a
    // row centre at 500 and a table 600 high, the offset is 500 - 300 = 200; a row centre at 100
    // gives -200, which is raised to the minimum offset.
    orv_table()->setContentOffset(QPointF(0, std::clamp(rect.center().y() - orv_table()->height() / 2.0,
                                                        orv_table()->minOffsetY(), orv_table()->maxOffsetY())),
                                  true);
    // The table may have no cell for this row, in which case it is scrolled to but not marked.
    if (auto *cell = static_cast<OpenLiveUserInfoCell *>(orv_table()->cellForRow(IndexPath{0, row}))) {
        cell->field()->showError(QString());
        shake(cell->field(), 5);
    }
}

void OpenLiveUserInfoFillViewController::highlightImage(OpenLiveUserInfoImageItemType kind)
{
    OpenLiveUserInfoFooterView *form = footer();
    // Without page info there is no footer, and so no tile to point at.
    if (!form)
        return;
    const int rows = orv_table()->numberOfRows(0);
    // The footer's content follows the rows, so the bottom of the last row is where its tiles
    // start counting from; with no rows that is 0.
    const double rowsBottom = rows > 0 ? orv_table()->rectForRow(IndexPath{0, rows - 1}).bottom() : 0;
    OpenLiveUserInfoImageItemView *tile = nullptr;
    for (OpenLiveUserInfoImageItemView *item : form->items()) {
        if (item->type == kind) {
            tile = item;
            break;
        }
    }
    // With rows ending at 350 and a tile centred at 120, the target is 470, and a table 600 high
    // scrolls to 170. If no tile has this kind, the target is the end of the rows and nothing is
    // shaken.
    const double target = rowsBottom + (tile ? tile->geometry().center().y() : 0);
    orv_table()->setContentOffset(QPointF(0, std::clamp(target - orv_table()->height() / 2.0, orv_table()->minOffsetY(),
                                                        orv_table()->maxOffsetY())),
                                  true);
    if (tile)
        shake(tile, 5);
}

// Sends the record and blocks the page on top until the reply, which may well be the pushed page
// and not this form. That page and the form are therefore tracked by separate pointers.
void OpenLiveUserInfoFillViewController::submit()
{
    QPointer<QWidget> top = KeyWindow::topViewController();
    if (top) {
        ScreenLock::setLocked(top, true);
        top->setEnabled(false);
    }
    QPointer<OpenLiveUserInfoFillViewController> self(this);
    // Identity data: the request road does not log this reply.
    ORVNetworkProvider::request<CommonResponse>(
        m_model.identitySubmission(),
        [self, top](const ResponseData<CommonResponse> &, qint64 code, const QString &message) {
            // The page is released before the result is handled, whatever the code, because
            // handling a success may remove it from the navigation.
            if (top) {
                top->setEnabled(true);
                ScreenLock::setLocked(top, false);
            }
            if (self)
                self->handleSubmitResult(code, message);
        },
        false);
}

// Ends in one of three ways: success leaves the form, an already bound document gets an alert, and
// any other code shows the server's message.
void OpenLiveUserInfoFillViewController::handleSubmitResult(qint64 code, const QString &message)
{
    if (code == CommonResponse::SuccessCode) {
        if (NavigationController *nav = navigationController())
            nav->popToRootViewController(true);
        AccountAnalytics::logAnalyticsEvent(AnalyticsEventType::kyc);
        // Popping to the root may destroy this form, so the timer belongs to the application
        // object and its function captures nothing. The alert thus still appears, 500 milliseconds
        // later.
        QTimer::singleShot(500, QCoreApplication::instance(), [] {
            auto *alert = new KycSuccessAlert;
            alert->type = 0;
            alert->showInQueue();
        });
        return;
    }
    // submit has released the page it locked, which can be a different one; this releases the form
    // itself so that the entries can be corrected.
    setEnabled(true);
    ScreenLock::setLocked(this, false);
    // Uses a text of its own, so the server's message is not shown for this code.
    if (code == DocumentBoundCode) {
        auto *alert = new AlertActionPopupView(
            localized(QStringLiteral("Setting_Logout_Alert_Title")),
            AttributedString(localized(QStringLiteral("ID_Card_Bound_Tip")),
                             AlertActionCardPopupView::defaultContentAttributes()),
            {AlertActionModel{localized(QStringLiteral("Btn_Confirm")), AlertActionType::sure, {}}});
        alert->setObjectName(QStringLiteral("documentBoundAlert"));
        alert->type = 0;
        alert->showInQueue();
        return;
    }
    // An empty message shows nothing, and the form just becomes usable again.
    if (!message.isEmpty())
        Toast::show(message, this, 2000, Toast::Position::center);
}
