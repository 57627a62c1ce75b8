#pragma once

#include "WithdrawalFillFormViewController.h"
#include "class/account/kyc/model/OpenLiveUserInfoModels.h"
#include "class/withdrawal/beneficiary/model/WithdrawalZotaAccountTypeModel.h"
#include "network/model/WithdrawalInfoModel.h"

// The Epay channel's beneficiary: identity, names, bank and the bank code the region needs, contact data, date of
// birth, gender and an SMS code. Opened without a record it adds one (filled from the open-account information),
// with a record it updates it; on success the confirm page takes its place.
class WithdrawalEpayFillViewController : public WithdrawalFillFormViewController
{
    Q_OBJECT
public:
    explicit WithdrawalEpayFillViewController(QWidget *parent = nullptr);

    std::optional<WithdrawalInfoModel> info;
    const QList<DocumentTypeModel> &documentTypes() const { return m_documentTypes; }
    const QList<WithdrawalZotaAccountTypeModel> &accountTypes() const { return m_accountTypes; }
    QString code() const { return m_code; }
    bool isUpdate() const { return m_isUpdate; }

    void loadData();
    void buildRows();
    bool validate();
    void submit() override;

protected:
    void viewDidLoad() override;
    std::optional<QString> recordGender() const override;
    void genderChanged(const QString &gender) override;

private:
    QString region() const;
    void valueChanged(WithdrawalEpayType type, const QString &text);
    std::function<void()> selectActionOf(WithdrawalEpayType type);
    void showIdDatePicker(WithdrawalEpayType type);
    void showBirthPicker();
    void showBankPicker();
    void showAccountTypeSheet();
    void handleSubmitResult(qint64 code, const WithdrawalInfoModel &sent);

    QList<DocumentTypeModel> m_documentTypes;
    QList<WithdrawalZotaAccountTypeModel> m_accountTypes;
    QString m_code;
    bool m_isUpdate = false;
    int m_loadGeneration = 0;
};
