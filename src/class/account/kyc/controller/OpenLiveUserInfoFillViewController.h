/*
 * Declares a table screen that gathers its input in one data model and keeps the displayed rows
 * apart from it, as row models stored under their row kind. The table overrides work with row
 * indexes, the private row helpers with row kinds. The chosen region is kept whole beside the
 * model, which holds only its text and code.
 */
#pragma once

#include "base/controller/BaseTableViewController.h"
#include "class/account/kyc/model/OpenLiveUserInfoModels.h"
#include "network/model/RegionModel.h"

#include <QMap>

#include <optional>

class KitButton;
class OpenLiveUserInfoFooterView;

// Opening a real account: name, date of birth, document type and number, country or region and the document
// photos the region asks for. Submit checks that all is there, then the personal-information step confirms, and
// its Next sends the whole for review.
class OpenLiveUserInfoFillViewController : public BaseTableViewController
{
    Q_OBJECT
public:
    explicit OpenLiveUserInfoFillViewController(QWidget *parent = nullptr);

    const OpenLiveUserInfoDataModel &model() const { return m_model; }
    const QList<RegionModel> &regions() const { return m_regions; }
    const QList<DocumentTypeModel> &documentTypes() const { return m_documentTypes; }
    OpenLiveUserInfoFooterView *footer() const;
    // Null until a button has been assigned, as m_submitButton starts out null.
    KitButton *submitButton() const { return m_submitButton; }

    void checkAndContinue();
    void submit();

    int numberOfRows(TableView *table, int section) override;
    TableViewCell *cellForRow(TableView *table, IndexPath indexPath) override;
    double heightForRow(TableView *table, IndexPath indexPath) override;
    void didSelectRow(TableView *table, IndexPath indexPath) override;

protected:
    void viewDidLoad() override;

private:
    void setupTable();
    void loadData();
    void selectDefaultRegion();
    void selectDefaultDocumentType();
    void updateRegion(const RegionModel &region);
    void requestPageInfo();
    void buildRows();
    void buildFooter();
    void setRowText(OpenLiveUserInfoCellType kind, const QString &text);
    void nameChanged(const QString &text);
    void documentIdChanged(const QString &text);
    void showBirthdayPicker();
    void birthdayChanged(const QDate &date);
    void showDocumentTypeSheet();
    void documentTypeSelected(const DocumentTypeModel &type);
    void showRegionSheet();
    void regionSelected(const RegionModel &region);
    // The footer's callback carries the same pair and passes an empty address when the upload gave
    // nothing; firstMissing counts an empty address as a missing photo.
    void imageUploaded(OpenLiveUserInfoImageItemType kind, const QString &address);
    void openUploadSample();
    // This and highlightImage match the two alternatives of the variant that firstMissing returns,
    // a row or a photo.
    void highlightRow(OpenLiveUserInfoCellType kind);
    void highlightImage(OpenLiveUserInfoImageItemType kind);
    void handleSubmitResult(qint64 code, const QString &message);

    OpenLiveUserInfoDataModel m_model;
    QList<RegionModel> m_regions;
    QList<DocumentTypeModel> m_documentTypes;
    std::optional<RegionModel> m_region;
    // QMap sorts by key, so walking it gives the rows in the order of the enumerators: name,
    // birth, cert, number, country.
    QMap<OpenLiveUserInfoCellType, OpenLiveUserInfoCellModel> m_dataSource;
    KitButton *m_submitButton = nullptr;
    int m_pendingLists = 0;
};
