/*
 * Declares the activity's deposit page, which keeps the chosen tier, channel, transfer and
 * activity info in one selection object. The overridden getters answer from that object, so
 * callers of the base interface see the activity's choices. Public calls such as selectTier and
 * calculateBonus go straight to it, and its callbacks bring the results back to the widgets.
 */
#pragma once

#include "base/navigation/CustomNavigationBar.h"
#include "class/deposit/controller/DepositViewController.h"
#include "class/deposit/model/FirstDepositSelection.h"
#include "class/deposit/view/first/FirstDepositBottomView.h"
#include "class/deposit/view/first/FirstDepositHeaderView.h"

// The deposit page dressed for the running deposit activity: tiers with their bonus, the activity's own channels,
// the bonus the chosen amount earns, and the agreement box in front of the deposit button.
class FirstDepositViewController : public DepositViewController
{
    Q_OBJECT
public:
    explicit FirstDepositViewController(QWidget *parent = nullptr);
    ~FirstDepositViewController() override;

    const std::optional<DepositActivityModel> &info() const { return m_selection.info; }
    // Only stores the info, with no reload and no new header, so call it before the view is set
    // up.
    void setInfo(const DepositActivityModel &info) { m_selection.info = info; }
    const std::optional<TransferInfoModel> &transfer() const { return m_selection.transfer; }
    void setTransfer(const std::optional<TransferInfoModel> &transfer);
    const FirstDepositSelection &selection() const { return m_selection; }

    std::optional<FirstDepositNoviceModel> currentModel() const override { return m_selection.currentModel(); }
    // A tier's own figure leaves out the channel's extra; every figure on the page is what the amount earns.
    FirstDepositNoviceModel shownModel(const FirstDepositNoviceModel &model) const override
    {
        // Works on a copy and replaces only the cash bonus. If a tier says 5 and the selection
        // works out 8 for the same money, 8 is shown and the tier itself still says 5.
        FirstDepositNoviceModel shown = model;
        shown.cashBonus = m_selection.bonusModel(model.money).cashBonus;
        return shown;
    }
    void setCurrentModel(const std::optional<FirstDepositNoviceModel> &model) override;
    std::optional<DepositChannelModel> currentChannel() const override { return m_selection.currentChannel(); }

    void reloadDepositState() { m_selection.reloadDepositState(); }
    // isCustomAmount tells an amount reported by the amount cell from one that belongs to a tier.
    void calculateBonus(const QString &amount, bool isCustomAmount)
    {
        m_selection.calculateBonus(amount, isCustomAmount);
    }
    void selectTier(int row) { m_selection.selectTier(row); }
    // The row counts within the activity's payMethod list, not within channelList().
    void selectChannel(int row) { m_selection.selectChannel(row); }
    void loadTransferInfo();
    void showActivityRule();

    // Null when the view was set up without activity info.
    FirstDepositHeaderView *header() const { return m_header; }
    FirstDepositBottomView *bottomView() const { return m_bottomView; }
    KitButton *privacyButton() const { return m_privacyButton; }
    CustomNavigationBar *customNavigationBar() const { return m_customNavigationBar; }

    int numberOfRows(TableView *table, int section) override;
    TableViewCell *cellForRow(TableView *table, IndexPath indexPath) override;
    double heightForHeader(TableView *table, int section) override;
    double heightForFooter(TableView *table, int section) override;
    QWidget *viewForHeader(TableView *table, int section) override;
    QWidget *viewForFooter(TableView *table, int section) override;
    void didSelectRow(TableView *table, IndexPath indexPath) override;

protected:
    void setupUI() override;
    void setupDepositUI() override;
    void setupBottomBar() override;
    void updateSections() override;
    void updateDepositButton() override;
    void channelListLoaded() override;
    std::optional<DepositChannelModel> amountCellChannel() const override;
    void amountChosen(const QString &amount) override;
    // Must match the cell type that setupDepositUI registers.
    QString customAmountCellClass() const override { return QStringLiteral("DepositCustomAmountCell"); }
    double bottomBarHeight() const override;
    void layoutBottomBar() override;

private:
    // Changes the box and the deposit button together; setting the box directly would leave the
    // button behind.
    void setPrivacy(bool agreed);
    void reloadTable();

    // Its callbacks point back at this page, so the destructor clears them before this member is
    // destroyed.
    FirstDepositSelection m_selection;
    // These widgets are created during setup and can be destroyed apart from the page, so the
    // pointers are guarded and tested before use.
    QPointer<FirstDepositHeaderView> m_header;
    QPointer<FirstDepositBottomView> m_bottomView;
    QPointer<QWidget> m_agreementRow;
    QPointer<CustomNavigationBar> m_customNavigationBar;
    QPointer<KitButton> m_privacyButton;
};
