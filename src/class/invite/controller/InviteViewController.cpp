/*
 * Builds the invite home as one tall header view on a table and fills it from two independent
 * requests. viewDidLoad creates the views, chains them from top to bottom, measures the header and
 * starts both requests. The inviter figures are kept in m_dataModel, which refreshViews copies
 * into the labels and showCode reads for the popup; the reward broadcast goes straight to its view
 * and is not kept. Coming back to the page reads only the inviter figures again.
 */
#include "InviteViewController.h"

#include "InviteFriendCashViewController.h"
#include "InviteProgressViewController.h"
#include "InviteScreens.h"
#include "InviteeViewController.h"
#include "base/KitScreen.h"
#include "base/controller/NavigationItem.h"
#include "base/layout/AnchorLayout.h"
#include "base/view/KitButton.h"
#include "base/view/OneLineLabel.h"
#include "base/view/ViewExtensions.h"
#include "class/invite/model/InviteTexts.h"
#include "class/invite/popup/InviteCodePopup.h"
#include "class/invite/view/FriendsCashViews.h"
#include "class/invite/view/InviteHomeViews.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "network/ORVNetworkProvider.h"
#include "platform/Localization.h"

#include <QLabel>
#include <QPointer>
#include <QTimer>

#include <cmath>

InviteViewController::InviteViewController(QWidget *parent)
    : BaseTableViewController(parent)
{
    setObjectName(QStringLiteral("inviteViewController"));
    setHidesBottomBarWhenPushed(true);
}

void InviteViewController::viewDidLoad()
{
    BaseTableViewController::viewDidLoad();
    navigationItem()->setTitle(localized(QStringLiteral("Me_Invite_Friends")));
    TableView *table = orv_table();
    table->setBackgroundColor(Palette::lightBackground());

    auto *header = new QWidget;
    auto *strip = new KitView(header);
    strip->setBackgroundColor(Palette::theme());
    m_cycleView = new InviteCycleView(strip);
    m_linkOrCodeView = new InviteCodeOrLinkView(header);
    // The button callback and the network callbacks hold a guarded pointer, which turns null when
    // the page is destroyed, so a late call does nothing.
    QPointer<InviteViewController> self(this);
    m_shareButton = themeButton(
        localized(QStringLiteral("Invite_Friends_Scan_Code")), Fonts::system(15, QFont::Medium), Palette::theme(),
        Palette::disabledTheme(),
        [self](KitButton *) {
            if (self)
                self->showCode();
        },
        20, header);
    m_shareButton->setObjectName(QStringLiteral("showCode"));
    m_flowView = new InviteFlowView(header);
    m_flowView->setDatas({
        {{QStringLiteral("number"), QStringLiteral("1")},
         {QStringLiteral("title"), localized(QStringLiteral("Invite_Step_Share"))},
         {QStringLiteral("subtitle"), localized(QStringLiteral("Invite_Step_Share_Tip"))}},
        {{QStringLiteral("number"), QStringLiteral("2")},
         {QStringLiteral("title"), localized(QStringLiteral("Invite_Step_Kyc"))},
         {QStringLiteral("subtitle"), localized(QStringLiteral("Invite_Step_Kyc_Tip"))}},
        {{QStringLiteral("number"), QStringLiteral("3")},
         {QStringLiteral("title"), localized(QStringLiteral("Invite_Step_Deposit"))},
         {QStringLiteral("subtitle"), localized(QStringLiteral("Invite_Step_Deposit_Tip"))}},
    });
    m_progressView = new InviteProgressView(header);
    // Turns a function that makes a screen into a tap handler. The screen is created at the tap,
    // so each tap opens a fresh one and nothing is built for entries that are not used.
    const auto open = [](auto make) { return [make] { InviteScreens::pushOnTop(make()); }; };
    m_friendCashView = new InviteItemView(QStringLiteral("icon_invite_bonus"),
                                          localized(QStringLiteral("Invite_Friends_Cash_Friends_Cash")),
                                          open([] { return new InviteFriendCashViewController; }), header);
    m_friendCashView->setObjectName(QStringLiteral("friendCashEntry"));
    m_inviteProgressView = new InviteItemView(QStringLiteral("icon_invite_deposit"),
                                              localized(QStringLiteral("Invite_Friends_Cash_Invite_Progress")),
                                              open([] { return new InviteProgressViewController; }), header);
    m_inviteProgressView->setObjectName(QStringLiteral("inviteProgressEntry"));
    m_inviteeView =
        new InviteItemView(QStringLiteral("icon_invite_kyc"), localized(QStringLiteral("Invite_Friends_Cash_Invitee")),
                           open([] { return new InviteeViewController; }), header);
    m_inviteeView->setObjectName(QStringLiteral("inviteeEntry"));

    AnchorLayout::make(strip).top(topOf(header)).left(leftOf(header)).right(rightOf(header)).height(40);
    AnchorLayout::make(m_cycleView).edges(strip, QMarginsF(0, 8, 0, 8));
    AnchorLayout::make(m_linkOrCodeView).top(bottomOf(strip)).left(leftOf(header)).right(rightOf(header));
    AnchorLayout::make(m_shareButton)
        .top(bottomOf(m_linkOrCodeView), 4)
        .left(leftOf(header), 15)
        .right(rightOf(header), -15)
        .height(40);
    AnchorLayout::make(m_flowView).top(bottomOf(m_shareButton), 12).left(leftOf(header)).right(rightOf(header));
    AnchorLayout::make(m_progressView).top(bottomOf(m_flowView), 12).left(leftOf(header)).right(rightOf(header));
    // Each entry hangs 12 below the one before it, starting from the progress view. To add an
    // entry, put it in this list; after the loop, above is the last one.
    QWidget *above = m_progressView;
    for (InviteItemView *entry : {m_friendCashView, m_inviteProgressView, m_inviteeView}) {
        AnchorLayout::make(entry)
            .top(bottomOf(above), 12)
            .left(leftOf(header), 12)
            .right(rightOf(header), -12)
            .height(56);
        above = entry;
    }
    // Pins the last entry 20 above the header's bottom edge. This closes the vertical chain from
    // top to bottom, which is what lets the fitting height follow from the content.
    AnchorLayout::make(above).bottom(bottomOf(header), -20);
    // Must be set before fitHeader, which uses m_header without a null check.
    m_header = header;
    fitHeader();
    // Measured again once the table has its real width.
    QTimer::singleShot(0, this, [this] { fitHeader(); });
    request();
}

// m_dataModel stays empty until the first successful answer, so the first appearance does not send
// a second request beside the one from viewDidLoad.
void InviteViewController::viewWillAppear(bool animated)
{
    BaseTableViewController::viewWillAppear(animated);
    // Back from a page that claimed cash or gained an invitee: the figures are read again.
    if (m_dataModel)
        requestInviterData();
}

void InviteViewController::fitHeader()
{
    TableView *table = orv_table();
    const double w = table->width() > 0 ? table->width() : KitScreen::width();
    m_header->resize(int(w), int(std::ceil(AnchorLayout::of(m_header)->fittingHeight(w))));
    table->setTableHeaderView(m_header);
    AnchorLayout::of(m_header)->apply();
}

// Replaces the figures only on a success code that carries a model. Any other answer leaves the
// previous figures and labels as they were.
void InviteViewController::requestInviterData()
{
    QPointer<InviteViewController> self(this);
    ORVNetworkProvider::request<InviterDataModel>(
        ORVNetwork::inviterData(), [self](const ResponseData<InviterDataModel> &data, qint64 code, const QString &) {
            if (!self || code != CommonResponse::SuccessCode || !data.model)
                return;
            self->m_dataModel = data.model;
            self->refreshViews();
        });
}

// Starts both loads without waiting for either, so each part of the page fills in as its own
// answer arrives.
void InviteViewController::request()
{
    requestInviterData();
    QPointer<InviteViewController> self(this);
    ORVNetworkProvider::request<InviteRewardFlowModel>(
        ORVNetwork::inviteBroadcast(),
        [self](const ResponseData<InviteRewardFlowModel> &data, qint64 code, const QString &) {
            // When the answer yields no rows, the view gets an empty list, which clears an earlier
            // broadcast. This differs from the inviter figures, which survive a failure.
            if (self)
                self->m_cycleView->setRewardFlows(pageRows(data, code).value_or(QList<InviteRewardFlowModel>()));
        });
}

// Copies the stored figures into the labels and does nothing before the first answer. The two cash
// values go through the shared amount format, while the invite count is shown as a plain number;
// the invitee entry has no value to fill.
void InviteViewController::refreshViews()
{
    if (!m_dataModel)
        return;
    m_linkOrCodeView->linkItem()->valueLabel()->setFullText(m_dataModel->inviteAddress);
    m_linkOrCodeView->codeItem()->valueLabel()->setFullText(m_dataModel->inviteCode);
    m_progressView->valueLabel()->setText(InviteTexts::amount(m_dataModel->totalCash));
    m_friendCashView->valueLabel()->setText(InviteTexts::amount(m_dataModel->monthCanReceiveCash));
    m_inviteProgressView->valueLabel()->setText(QString::number(m_dataModel->inviteCount));
}

// The popup is given the address known at the moment of the tap, or an empty one if the figures
// haven't arrived.
void InviteViewController::showCode()
{
    auto *popup = new InviteCodePopup;
    popup->setInviteAddress(m_dataModel ? m_dataModel->inviteAddress : QString());
    popup->showInQueue();
}
