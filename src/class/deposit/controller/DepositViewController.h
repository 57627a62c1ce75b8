/*
 * Declares the base deposit page: a table driven by a list of section types, plus the state those
 * sections draw on, namely the channel list, the chosen channel and amount, the rate, the tutorial
 * and an order number. The getters for amount and channel are virtual, so a derived page can keep
 * these choices elsewhere while callers still ask through the same methods. Further virtual hooks
 * let it replace the bottom bar, the sections and the reaction to a loaded channel list or a
 * reported amount. Leaving by the intercepted back action leads to the exit popup.
 */
#pragma once

#include "base/controller/BaseTableViewController.h"
#include "base/view/KitButton.h"
#include "base/view/KitView.h"
#include "class/deposit/model/DepositActivityModel.h"
#include "class/deposit/model/DepositChannelModel.h"
#include "class/deposit/model/DepositRateState.h"
#include "class/deposit/model/DepositTypes.h"
#include "class/deposit/view/deposit/DepositCustomAmountCell.h"
#include "tool/webview/ScriptMessage.h"

#include <QPointer>

#include <optional>

// Only pointers to this view appear in the header, so a forward declaration is enough; code that
// calls into the view has to include its own header.
class DepositEnvironmentSafeView;

// The deposit page: the channels the server offers, an amount by preset or by hand within the channel's limits,
// what it costs in the channel's currency, and the channel's road on "Deposit".
class DepositViewController : public BaseTableViewController
{
    Q_OBJECT
public:
    explicit DepositViewController(QWidget *parent = nullptr);
    ~DepositViewController() override;

    struct Tutorial
    {
        QString videoUrl;
        QString url;
    };

    // Read the amount through this getter and not through the field: the activity page answers
    // from its selection object. Empty means no amount is chosen.
    virtual std::optional<FirstDepositNoviceModel> currentModel() const { return m_currentModel; }
    // The figures the amount information shows for the current amount.
    virtual FirstDepositNoviceModel shownModel(const FirstDepositNoviceModel &model) const { return model; }
    // Override this together with currentModel, so that what is written here is what the getter
    // returns.
    virtual void setCurrentModel(const std::optional<FirstDepositNoviceModel> &model);
    // Virtual while setCurrentChannel is not, so a page that overrides this getter has to store
    // the channel on its own side, as the activity page does through its selection.
    virtual std::optional<DepositChannelModel> currentChannel() const { return m_currentChannel; }
    const QList<DepositChannelModel> &channelList() const { return m_channelList; }
    const QList<DepositSectionType> &sections() const { return m_sections; }
    const std::optional<DepositChannelRateModel> &currentRate() const { return m_rate.rate(); }
    const std::optional<Tutorial> &tutorial() const { return m_tutorial; }
    QString h5OrderNo() const { return m_h5OrderNo; }
    // Null until a button has been stored, and null again once that button is destroyed, because
    // the field is a QPointer. Check before use.
    KitButton *depositButton() const { return m_depositButton; }
    DepositCustomAmountCell *customAmountCell() const { return m_customAmountCell; }
    DepositEnvironmentSafeView *safeView() const { return m_safeView; }

    void loadChannelList();
    void loadTutorial();
    void loadChannelRate();
    void deposit();
    void openCardList();
    void openUSDTList();
    void createRemitOrder();
    void requestH5Page(bool isExternal);
    void handleWebMessage(const ScriptMessage &message);
    void showH5ResultAlert();
    void openH5OrderAudit();
    void showExitPopup();
    // Opens a tutorial address from the server: only https; in the app's web page only when allow-listed, else in
    // the system browser.
    void openTutorial(const QString &address);

    TableView::Style tableStyle() const override { return TableView::Style::Grouped; }
    bool shouldInterceptBack() override { return true; }
    void interceptedBack() override { showExitPopup(); }

    // Table.
    int numberOfSections(TableView *table) override;
    int numberOfRows(TableView *table, int section) override;
    TableViewCell *cellForRow(TableView *table, IndexPath indexPath) override;
    double heightForRow(TableView *table, IndexPath indexPath) override;
    double heightForHeader(TableView *table, int section) override;
    double heightForFooter(TableView *table, int section) override;
    QWidget *viewForHeader(TableView *table, int section) override;
    QWidget *viewForFooter(TableView *table, int section) override;
    void didSelectRow(TableView *table, IndexPath indexPath) override;
    void showEmptyView() override {}

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;

    virtual void setupDepositUI();
    virtual void setupBottomBar();
    // The table callbacks look up a section's type by its index in sections(), so an override has
    // to hand over its list through setSections.
    virtual void updateSections();
    virtual void updateDepositButton();
    // The channel list reply, after the list is stored.
    virtual void channelListLoaded();
    // The amount cell's channel: the first marked channel of the list this page shows.
    virtual std::optional<DepositChannelModel> amountCellChannel() const;
    // The amount cell reported an amount.
    virtual void amountChosen(const QString &amount);
    // A derived page that stacks more above the bar returns the sum; the activity page gives 80 +
    // 60 = 140.
    virtual double bottomBarHeight() const { return 80; }
    virtual void layoutBottomBar();

    // The reuse name of the amount cell. A page that returns another name must have that cell
    // registered with the table.
    virtual QString customAmountCellClass() const { return QStringLiteral("DepositCustomAmountWithTitleCell"); }
    void setCurrentChannel(const std::optional<DepositChannelModel> &channel);
    // Stores the list without reloading the table. Reload afterwards, or the rows on screen still
    // follow the old sections.
    void setSections(const QList<DepositSectionType> &sections) { m_sections = sections; }
    DepositCustomAmountCell *ensureCustomAmountCell(TableView *table);
    QWidget *channelTitleView() const;
    QWidget *cardEndView(double height) const;
    QWidget *blankView(double height) const;
    void setBusy(bool busy);
    void pushScreen(ViewController *screen);
    KitView *bottomBar() const { return m_bottomBar; }

private:
    void selectChannel(int row);

    QPointer<DepositCustomAmountCell> m_customAmountCell;
    std::optional<FirstDepositNoviceModel> m_currentModel;
    std::optional<DepositChannelModel> m_currentChannel;
    QList<DepositChannelModel> m_channelList;
    QList<DepositSectionType> m_sections;
    DepositRateState m_rate;
    std::optional<Tutorial> m_tutorial;
    QString m_h5OrderNo;
    QPointer<KitButton> m_depositButton;
    QPointer<KitView> m_bottomBar;
    DepositEnvironmentSafeView *m_safeView = nullptr;
    int m_busyCount = 0;
    bool m_reloadingForHeight = false;
};
