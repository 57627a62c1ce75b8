#pragma once

#include "OfflineReportPage.h"
#include "class/capital/model/DepositInfoModel.h"

#include <QDateTime>

#include <functional>
#include <memory>
#include <optional>

// The report of a bank remittance: amount sent, the remitter's account and name, the time and a screenshot. The
// entries go straight into the shared order; the last name and account are offered again to the same user.
class RemitUserInfoViewController : public OfflineReportPage
{
    Q_OBJECT
public:
    struct Model
    {
        std::shared_ptr<RemitDepositInfoModel> remit;
        bool isFromRecord = false;
    };
    explicit RemitUserInfoViewController(QWidget *parent = nullptr);

    std::optional<Model> model;

    void didSelectRow(TableView *table, IndexPath indexPath) override;

    void loadRows();
    void pickRemittanceTime();
    void submit() override;

protected:
    QString sectionTitleKey() const override { return QStringLiteral("Remit_Input_SectionTitle"); }
    std::shared_ptr<DepositInfoModel> reportedOrder() const override { return model ? model->remit : nullptr; }
    bool openedFromRecord() const override { return model && model->isFromRecord; }
    void loadFormRows() override { loadRows(); }
    void prepareCell(BaseHintOnBorderFieldCell *cell, int row) override;
};

// The date (and time) sheet of the forms: valueChanged hears the first date before the sheet shows and every
// change after; confirm runs only on Confirm.
void showDatePickerAlert(QWidget *from, const QString &title, int mode, std::optional<QDateTime> date,
                         std::optional<QDateTime> minimumDate, std::optional<QDateTime> maximumDate,
                         std::function<void(const QDateTime &)> valueChanged, std::function<void()> confirm);
