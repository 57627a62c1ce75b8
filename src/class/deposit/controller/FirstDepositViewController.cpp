/*
 * Runs the deposit page for an activity by joining a selection object to the table, the bottom bar
 * and the agreement box. Tapped tiers and channels and reported amounts go into the selection,
 * which acts on the page through the callbacks installed in the constructor. The table serves
 * tiers and activity channels from the activity's info and leaves other kinds of rows to the base
 * page. The info has to be set before the view is set up, because the header is built there once.
 */
#include "FirstDepositViewController.h"

#include "DepositScreens.h"
#include "base/layout/AnchorLayout.h"
#include "base/navigation/CustomNavigationBar.h"
#include "base/popup/AlertActionPopupExtraView.h"
#include "base/popup/AlertActionPopupView.h"
#include "base/text/AttributedString.h"
#include "base/view/BaseView.h"
#include "base/view/KitButton.h"
#include "base/view/KitIcons.h"
#include "base/view/Toast.h"
#include "base/view/ViewExtensions.h"
#include "base/view/loading/PageLoadView.h"
#include "class/deposit/model/DepositAmounts.h"
#include "class/deposit/view/deposit/DepositBinanceCell.h"
#include "class/deposit/view/deposit/DepositChannelCell.h"
#include "class/deposit/view/deposit/DepositCustomAmountCell.h"
#include "class/deposit/view/first/DepositActivityTransferView.h"
#include "class/deposit/view/first/FirstDepositBottomView.h"
#include "class/deposit/view/first/FirstDepositFooterView.h"
#include "class/deposit/view/first/FirstDepositHeaderView.h"
#include "class/deposit/view/first/FirstDepositNoviceCell.h"
#include "class/login/view/AgreementViewTool.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Metrics.h"
#include "extension/ui/Palette.h"
#include "network/ORVNetworkProvider.h"
#include "platform/Localization.h"

#include <QLabel>
#include <QMouseEvent>

namespace {
// Height of the agreement row above the 80 high bottom view. It counts both in the row's position
// and in the table's bottom inset, so the two stay in step.
constexpr double kAgreementHeight = 60;
}

FirstDepositViewController::FirstDepositViewController(QWidget *parent)
    : DepositViewController(parent)
{
    // The callbacks capture a guarded pointer instead of this, so a call that comes after the page
    // is gone does nothing.
    QPointer<FirstDepositViewController> self(this);
    FirstDepositSelection::Effects &e = m_selection.effects;
    e.loadChannelRate = [self] {
        if (self)
            self->loadChannelRate();
    };
    // The deposit button takes its state from the agreement box again, whatever the selection has
    // just changed.
    e.followBox = [self] {
        if (self)
            self->updateDepositButton();
    };
    // Before setupBottomBar there is no bottom view and the figure is dropped; setupBottomBar then
    // reads the current model itself.
    e.showBonus = [self](const FirstDepositNoviceModel &model) {
        if (self && self->m_bottomView)
            self->m_bottomView->setModel(model);
    };
    e.updateSections = [self] {
        if (self)
            self->updateSections();
    };
    e.reload = [self] {
        if (self)
            self->reloadTable();
    };
    e.toast = [self](const QString &text) {
        if (self)
            Toast::show(text, self, 2000, Toast::Position::center);
    };
}

FirstDepositViewController::~FirstDepositViewController()
{
    // The guarded pointers still count as valid here, since they are cleared only later, in the
    // base destructors, after this class's members are gone. Emptying the callbacks first keeps
    // the selection from calling into a page that is half torn down.
    m_selection.effects = {};
}

void FirstDepositViewController::reloadTable()
{
    // The selection and setTransfer can ask for a reload before the view exists. Such a request is
    // dropped, and setupDepositUI reloads once the table is ready.
    if (isViewLoaded())
        orv_table()->reloadData();
}

void FirstDepositViewController::setCurrentModel(const std::optional<FirstDepositNoviceModel> &model)
{
    // Goes to the selection and not to the base class's field, because the currentModel override
    // reads from there.
    m_selection.setCurrentModel(model);
}

void FirstDepositViewController::setTransfer(const std::optional<TransferInfoModel> &transfer)
{
    // Stored before the reload, since the activity section's footer reads it: a transfer with a
    // loss turns the 15 high card end into a 60 high strip.
    m_selection.transfer = transfer;
    reloadTable();
    // The bottom view holds a model of its own, which the table reload does not touch. The
    // transfer is written into a copy and set again, so the view gets the new value; a view
    // without a model is left alone.
    if (m_bottomView && m_bottomView->model()) {
        FirstDepositNoviceModel model = *m_bottomView->model();
        model.u_transfer = transfer;
        m_bottomView->setModel(model);
    }
}

void FirstDepositViewController::setupUI()
{
    DepositViewController::setupUI();
    // Without activity info the page stays without a header. Calling setInfo later does not build
    // one.
    if (!m_selection.info)
        return;
    auto *header = new FirstDepositHeaderView;
    header->info = m_selection.info;
    header->setupUI();
    m_header = header;
    orv_table()->setTableHeaderView(header);
}

void FirstDepositViewController::setupDepositUI()
{
    DepositViewController::setupDepositUI();
    // The standard bar gives way to the custom one created below, which carries its own back, rule
    // and service buttons.
    handlePrefersNavigationBarHidden(true);
    QPointer<FirstDepositViewController> self(this);
    auto *rule = new KitButton;
    rule->setObjectName(QStringLiteral("ruleButton"));
    // The normal state is tinted white and the selected state keeps the icon's own colours, in
    // line with the pairs of back icons and text colours given to the bar.
    rule->setImage(tinted(KitIcons::pixmap(QStringLiteral("icon_account_info"), QSize(18, 18)), Palette::whiteText()));
    rule->setSelectedImage(KitIcons::pixmap(QStringLiteral("icon_account_info"), QSize(18, 18)));
    rule->resize(24, 24);
    rule->addTapAction([self](KitButton *) {
        if (self)
            self->showActivityRule();
    });
    auto *service = new KitButton;
    service->setObjectName(QStringLiteral("serviceButton"));
    service->setImage(
        tinted(KitIcons::pixmap(QStringLiteral("icon_mine_service_navc"), QSize(22, 22)), Palette::whiteText()));
    service->setSelectedImage(
        tinted(KitIcons::pixmap(QStringLiteral("icon_mine_service_navc"), QSize(22, 22)), Palette::text()));
    service->resize(44, 44);
    service->addTapAction([](KitButton *) {
        // The hook may be unset, in which case the tap does nothing. The page itself is not used,
        // so no guard is captured.
        if (DepositScreens::hooks().openCustomerService)
            DepositScreens::hooks().openCustomerService();
    });
    m_customNavigationBar = new CustomNavigationBar(localized(QStringLiteral("First_Deposit_Activity")),
                                                    KitIcons::pixmap(QStringLiteral("icon_back_white"), QSize(24, 24)),
                                                    KitIcons::pixmap(QStringLiteral("icon_back"), QSize(24, 24)),
                                                    Palette::whiteText(), Palette::text(), Palette::clear(),
                                                    Palette::background(), rule, service, orv_table(), this);
    // Takes the same way out as the intercepted back action, so both ask through the exit popup.
    m_customNavigationBar->backB()->addTapAction([self](KitButton *) {
        if (self)
            self->showExitPopup();
    });
    m_customNavigationBar->setGeometry(0, 0, width(), int(Metrics::navigationBarHeight()));
    // Raised so that the table cannot cover it; layoutBottomBar repeats this after a new layout.
    m_customNavigationBar->raise();

    // cellForRow dequeues by class name and casts without a check, so the name used there must
    // stand for exactly this type.
    orv_table()->registerCell<FirstDepositNoviceCell>();
    orv_table()->registerCell<DepositCustomAmountCell>();
    orv_table()->setTableFooterView(new FirstDepositFooterView);
    // Works out the bonus for an amount that is already chosen. The false marks it as a tier's
    // amount; amounts reported by the amount cell pass true in amountChosen.
    if (const auto model = currentModel())
        m_selection.calculateBonus(model->money, false);
    // The reply comes later, so the reload below draws the table without waiting for it, and
    // setTransfer reloads again when a transfer arrives.
    loadTransferInfo();
    orv_table()->reloadData();
}

void FirstDepositViewController::setupBottomBar()
{
    // Replaces the base page's bar completely: the base version is not called, and this view's
    // button starts the deposit.
    m_bottomView = new FirstDepositBottomView(this);
    if (const auto model = currentModel())
        m_bottomView->setModel(model);
    QPointer<FirstDepositViewController> self(this);
    m_bottomView->depositAction = [self] {
        if (self)
            self->deposit();
    };

    auto *row = new BaseView(this);
    row->setObjectName(QStringLiteral("agreementRow"));
    row->setBackgroundColor(Palette::background());
    m_privacyButton = new KitButton(row);
    m_privacyButton->setObjectName(QStringLiteral("privacyButton"));
    m_privacyButton->setImage(KitIcons::pixmap(QStringLiteral("icon_normal"), QSize(17, 17)));
    m_privacyButton->setSelectedImage(KitIcons::pixmap(QStringLiteral("icon_selected"), QSize(17, 17)));
    // The box starts ticked, so the deposit button is enabled from the start until the user clears
    // the box.
    m_privacyButton->setSelected(true);
    // The handler passes the inverted state to setPrivacy instead of just flipping the button, so
    // the deposit button changes along with it.
    m_privacyButton->addTapAction([self](KitButton *button) {
        if (self)
            self->setPrivacy(!button->isSelected());
    });
    QLabel *text = makeLabel({}, Fonts::system(13), Palette::text(), row);
    text->setObjectName(QStringLiteral("agreementText"));
    text->setTextFormat(Qt::RichText);
    QString agreement = localized(QStringLiteral("Deposit_Activity_Agreements")).toHtmlEscaped();
    agreement.replace(
        QLatin1String("{{"),
        QStringLiteral("<span style=\"color:%1; text-decoration:underline\">").arg(Palette::theme().name()));
    agreement.replace(QLatin1String("}}"), QStringLiteral("</span>"));
    text->setText(agreement);
    // The span is only styling and not a link, so the whole label takes the tap.
    addTapAction(text, [self](QWidget *) {
        if (!self)
            return;
        // Its popup takes the tool over once shown.
        auto *tool = new AgreementViewTool;
        // Accepting in the popup ticks the box even if the user had cleared it. The popup may
        // outlive the page, hence the guard.
        tool->acceptBlock = [self] {
            if (self)
                self->setPrivacy(true);
        };
        tool->showOpenAccountAgreement();
    });
    AnchorLayout::make(m_privacyButton).left(leftOf(row), 15).centerY(centerYOf(row)).size(17, 17);
    AnchorLayout::make(text)
        .left(leftOf(row), 38)
        .right(rightOf(row), -15)
        .top(topOf(row), 8)
        .bottom(bottomOf(row), -15);
    m_agreementRow = row;
    // Comes after both the bottom view and the box exist; with either one missing the call would
    // do nothing.
    updateDepositButton();
    layoutBottomBar();
}

double FirstDepositViewController::bottomBarHeight() const
{
    return 80 + kAgreementHeight;
}

void FirstDepositViewController::layoutBottomBar()
{
    // Stacks upwards from the lower edge. On a page 800 high the bottom view covers 720 to 800 and
    // the agreement row 660 to 720.
    if (m_bottomView) {
        m_bottomView->setGeometry(0, height() - 80, width(), 80);
        m_bottomView->raise();
    }
    if (m_agreementRow) {
        m_agreementRow->setGeometry(0, height() - 80 - int(kAgreementHeight), width(), int(kAgreementHeight));
        m_agreementRow->raise();
    }
    if (m_customNavigationBar) {
        m_customNavigationBar->setGeometry(0, 0, width(), int(Metrics::navigationBarHeight()));
        m_customNavigationBar->raise();
    }
    // The inset equals the height of the bar and the agreement row together, 140, so the last rows
    // can scroll clear of both.
    orv_table()->setContentInset(QMarginsF(0, 0, 0, bottomBarHeight()));
}

void FirstDepositViewController::setPrivacy(bool agreed)
{
    if (!m_privacyButton)
        return;
    m_privacyButton->setSelected(agreed);
    updateDepositButton();
}

void FirstDepositViewController::updateSections()
{
    // Reads the channel back through currentChannel, so the selection must already hold the new
    // channel when this runs.
    setSections(DepositAmounts::sections(currentChannel(), true));
}

void FirstDepositViewController::updateDepositButton()
{
    // The agreement box alone decides; neither the amount nor the rate counts here. During setup
    // either widget may still be null.
    if (m_bottomView && m_privacyButton)
        m_bottomView->depositButton()->setEnabled(m_privacyButton->isSelected());
}

void FirstDepositViewController::channelListLoaded()
{
    // The plain list's first channel becomes the current one; the activity's marks stay as they are.
    if (channelList().isEmpty()) {
        // An empty reply leaves existing sections as they are. Only a page that has none yet gets
        // them worked out, so the activity's own rows can still appear.
        if (sections().isEmpty())
            updateSections();
        reloadTable();
        return;
    }
    // The list is known to have an entry here. The channel is set first because the calls after it
    // work from the current channel.
    m_selection.setCurrentChannel(channelList().first());
    updateSections();
    loadChannelRate();
    updateDepositButton();
    reloadTable();
}

std::optional<DepositChannelModel> FirstDepositViewController::amountCellChannel() const
{
    // May differ from currentChannel: a loaded list changes the current channel but leaves the
    // activity's marks alone.
    return m_selection.markedChannel();
}

void FirstDepositViewController::amountChosen(const QString &amount)
{
    m_selection.calculateBonus(amount, true);
}

void FirstDepositViewController::loadTransferInfo()
{
    showPageLoad(this, PageLoadConfig::loading(), Palette::background());
    QPointer<FirstDepositViewController> self(this);
    ORVNetworkProvider::request<TransferInfoModel>(
        ORVNetwork::transferInfo(), [self](const ResponseData<TransferInfoModel> &data, qint64, const QString &) {
            if (!self)
                return;
            // The loading view goes away before the model is checked, so a failed or empty reply
            // does not leave it up. In that case the transfer known so far is kept.
            hidePageLoad(self);
            if (data.model)
                self->setTransfer(data.model);
        });
}

void FirstDepositViewController::showActivityRule()
{
    if (!m_selection.info)
        return;
    // Each rule becomes a line of its own, and the single button has no action attached.
    auto *alert = new AlertActionPopupView(
        m_selection.info->title,
        AttributedString(m_selection.info->rule.join(u'\n'), AlertActionPopupView::defaultContentAttributes()),
        {AlertActionModel{localized(QStringLiteral("Btn_IKnow")), AlertActionType::sure, {}}});
    alert->setObjectName(QStringLiteral("activityRuleAlert"));
    alert->showInQueue();
}

int FirstDepositViewController::numberOfRows(TableView *table, int section)
{
    if (!m_selection.info)
        return 0;
    // value() returns the enum's zero value for an index past the end instead of asserting, so a
    // stale section number does not crash the lookup.
    switch (sections().value(section)) {
    case DepositSectionType::activity:
        return int(m_selection.info->depositBonus.size());
    case DepositSectionType::channel:
        return int(m_selection.info->payMethod.size());
    default:
        return DepositViewController::numberOfRows(table, section);
    }
}

TableViewCell *FirstDepositViewController::cellForRow(TableView *table, IndexPath indexPath)
{
    switch (sections().value(indexPath.section)) {
    case DepositSectionType::activity: {
        auto *cell =
            static_cast<FirstDepositNoviceCell *>(table->dequeueReusableCell(QStringLiteral("FirstDepositNoviceCell")));
        cell->setupIfNeeded();
        // The bounds check protects at() should the row no longer match the tier list. The table
        // gets a cell either way.
        if (m_selection.info && indexPath.row < m_selection.info->depositBonus.size()) {
            // A tier the current channel cannot take is paid through another channel, without this one's extra.
            const FirstDepositNoviceModel &tier = m_selection.info->depositBonus.at(indexPath.row);
            // With a channel taking 100 to 500, a tier of 300 shows the bonus its amount earns,
            // while a tier of 1000 shows its own figure. Without a current channel every tier
            // shows its own.
            const auto channel = currentChannel();
            cell->setModel(channel && DepositAmounts::isWithinLimits(tier.money, *channel) ? shownModel(tier) : tier);
        }
        return cell;
    }
    case DepositSectionType::channel: {
        auto *cell =
            static_cast<DepositChannelCell *>(table->dequeueReusableCell(QStringLiteral("DepositChannelCell")));
        cell->setupIfNeeded();
        // These rows come from the activity's payMethod list and not from the base page's
        // channelList, so a row number is valid only for the former.
        if (m_selection.info && indexPath.row < m_selection.info->payMethod.size())
            cell->setModel(m_selection.info->payMethod.at(indexPath.row));
        return cell;
    }
    default:
        return DepositViewController::cellForRow(table, indexPath);
    }
}

double FirstDepositViewController::heightForHeader(TableView *table, int section)
{
    // Zero goes with the blank view that viewForHeader returns for this section; change the two
    // together.
    return sections().value(section) == DepositSectionType::activity
               ? 0
               : DepositViewController::heightForHeader(table, section);
}

double FirstDepositViewController::heightForFooter(TableView *table, int section)
{
    switch (sections().value(section)) {
    case DepositSectionType::activity:
        // The condition must stay the same as in viewForFooter, or the transfer strip would be
        // squeezed into 15 or the card end stretched to 60.
        return m_selection.transfer && !m_selection.transfer->hasNoLoss() ? 60 : 15;
    case DepositSectionType::custom:
    case DepositSectionType::binance:
        return 15;
    case DepositSectionType::channel:
        return 0;
    }
    return DepositViewController::heightForFooter(table, section);
}

QWidget *FirstDepositViewController::viewForHeader(TableView *table, int section)
{
    if (sections().value(section) == DepositSectionType::activity)
        return blankView(0);
    return DepositViewController::viewForHeader(table, section);
}

QWidget *FirstDepositViewController::viewForFooter(TableView *, int section)
{
    switch (sections().value(section)) {
    case DepositSectionType::activity:
        if (m_selection.transfer && !m_selection.transfer->hasNoLoss()) {
            auto *strip = new DepositActivityTransferView;
            // The strip gets its transfer before setupUI is called, in the same order as the page
            // header gets its info.
            strip->model = m_selection.transfer;
            strip->setupUI();
            return strip;
        }
        return cardEndView(15);
    case DepositSectionType::channel:
        return blankView(0);
    default:
        return blankView(15);
    }
}

void FirstDepositViewController::didSelectRow(TableView *, IndexPath indexPath)
{
    // Only passes the row on. The redraw, the new rate and the bonus come back through the
    // selection's callbacks, and taps in other sections are ignored.
    switch (sections().value(indexPath.section)) {
    case DepositSectionType::activity:
        m_selection.selectTier(indexPath.row);
        break;
    case DepositSectionType::channel:
        m_selection.selectChannel(indexPath.row);
        break;
    default:
        break;
    }
}
