#pragma once

#include "WithdrawalFillFormViewController.h"
#include "class/withdrawal/beneficiary/model/BankListModel.h"
#include "class/withdrawal/beneficiary/model/WithdrawalZotaAccountTypeModel.h"
#include "class/withdrawal/model/WithdrawalZotaInfoModel.h"

// The bank account a Zota withdrawal is paid to: the holder's name (not editable), bank, account number, and what
// the region adds (katakana name, account type and branch in Japan, the IFSC code in India), with an SMS code.
class WithdrawalZotaFillViewController : public WithdrawalFillFormViewController
{
    Q_OBJECT
public:
    explicit WithdrawalZotaFillViewController(QWidget *parent = nullptr);

    std::optional<WithdrawalZotaInfoModel> info;
    const QList<WithdrawalZotaAccountTypeModel> &accountTypes() const { return m_accountTypes; }
    QString code() const { return m_code; }
    bool isUpdate() const { return m_isUpdate; }
    QString regionCode() const { return m_regionCode; }

    void submit() override;
    void selectBank(const BankListModel &bank);

protected:
    void viewDidLoad() override;

private:
    void prepareInfo();
    void loadAccountTypes();
    void reloadRows();
    void valueChanged(WithdrawalEpayType type, const QString &text);
    void showAccountTypeSheet();
    void selectAccountType(const WithdrawalZotaAccountTypeModel &type);
    void showBankPicker();
    void handleSubmitResponse(qint64 code);

    QList<WithdrawalZotaAccountTypeModel> m_accountTypes;
    QString m_code;
    bool m_isUpdate = false;
    QString m_regionCode;
};
