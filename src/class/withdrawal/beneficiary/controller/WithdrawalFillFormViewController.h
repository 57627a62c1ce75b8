#pragma once

#include "base/controller/BaseViewController.h"
#include "base/view/collection/CollectionView.h"
#include "class/withdrawal/beneficiary/model/BeneficiaryFormRules.h"
#include "class/withdrawal/beneficiary/model/WithdrawalFillInfoCellModel.h"

#include <QList>
#include <QStringList>

#include <functional>
#include <optional>

class KitButton;

// What the Epay and Zota beneficiary forms share: the grid of row cells in section cards, the Submit button at the
// bottom, keeping a row's text in step, pointing at a missing row, and the loading and busy states.
class WithdrawalFillFormViewController : public BaseViewController,
                                         public CollectionViewDataSource,
                                         public CollectionViewDelegate
{
    Q_OBJECT
public:
    explicit WithdrawalFillFormViewController(QWidget *parent = nullptr);

    CollectionView *collection() const { return m_collection; }
    KitButton *submitButton() const { return m_submitButton; }
    const QList<QList<WithdrawalFillRow>> &datas() const { return m_datas; }
    const QStringList &sectionTitles() const { return m_sectionTitles; }

    // Sets the text of every row of one kind, in every section.
    void setRowText(WithdrawalEpayType type, const QString &text);
    // The first row of a kind, sections and rows in order.
    std::optional<IndexPath> indexPathOfRow(WithdrawalEpayType type) const;
    void reloadRow(WithdrawalEpayType type);
    // Scrolls the row into the middle and marks it wrong a moment later, with a line that says why.
    void showFieldError(WithdrawalEpayType type);

    int numberOfSections(CollectionView *) override { return int(m_datas.size()); }
    int numberOfItems(CollectionView *, int section) override;
    BaseCollectionViewCell *cellForItem(CollectionView *view, IndexPath indexPath) override;
    BaseCollectionReusabelView *viewForSupplementaryElement(CollectionView *view, const QString &kind,
                                                            IndexPath indexPath) override;
    QSizeF sizeForItem(CollectionView *, IndexPath indexPath) override;
    double heightForHeader(CollectionView *, int section) override;
    double heightForFooter(CollectionView *, int) override { return 30; }
    void didSelectItem(CollectionView *, IndexPath indexPath) override;

protected:
    void viewDidLoad() override;
    void setupForm(const QString &title);
    virtual void submit() = 0;
    // The gender the record holds, and a change of it.
    virtual std::optional<QString> recordGender() const { return std::nullopt; }
    virtual void genderChanged(const QString &) {}
    // Builds the rows of the sections; valueChanged receives a row's kind and its new text.
    void setSections(const QList<BeneficiaryFormRules::SectionSpec> &sections,
                     const std::function<QString(WithdrawalEpayType)> &textOf,
                     const std::function<void(WithdrawalEpayType, const QString &)> &valueChanged,
                     const std::function<std::function<void()>(WithdrawalEpayType)> &selectActionOf);
    void setBusy(bool busy);
    // Puts page in this form's place on the stack, so that Back from it skips the form.
    void leaveFor(ViewController *page);
    void showLoading();
    void hideLoading();
    // A load that failed: the network-error state over the screen, with no way to try again from it.
    void showLoadFailed();

private:
    CollectionView *m_collection = nullptr;
    KitButton *m_submitButton = nullptr;
    QList<QList<WithdrawalFillRow>> m_datas;
    QStringList m_sectionTitles;
    QStringList m_sectionSubtitles;
};
