/*
 * Shows a header with the user's totals above a list with one card per friend. The page registers
 * its controller, hands RefreshWidget a function that builds cards from the controller's rows, and
 * updates the header on changed(). Header labels are created once and get their texts in render(),
 * whereas a card is built with its texts already in place. Clicks on a card go to the controller,
 * which decides from the friend's status whether to send anything; the page itself changes no
 * friend data.
 */
#include "InviteInviteesPage.h"

#include "pages/base/get/RefreshWidget.h"
#include "pages/tools/StringUtils.h"
#include "pages/ui/invite/InviteInviteesController.h"
#include "pages/ui/paged/RewardStyle.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace lumen {

InviteInviteesPage::InviteInviteesPage(ModuleContext *context, QWidget *parent)
    : RewardPage(context, QStringLiteral("Invite_Friends_Cash_Invite_Progress"), parent)
{
    setObjectName(QStringLiteral("lumenInviteInviteesPage"));
    // The registration has to come before the controller() call below, which looks the object up
    // by its type.
    controllers().lazyPut<InviteInviteesController>([context, this] {
        return std::make_unique<InviteInviteesController>(context, [this](const QString &t) { toast(t); });
    });
    replaceTitleBar(AppTheme::white, AppTheme::titleText);
    InviteInviteesController *c = controller();
    // Builds a complete new set of cards from the current rows, in row order; no rows give an
    // empty list.
    auto fill = [this, c] {
        QList<QWidget *> rows;
        for (int i = 0; i < c->rows().size(); ++i)
            rows.append(friendCard(i));
        return rows;
    };
    // buildHeader() runs here and creates the labels that render() uses without null checks, so
    // this must stay ahead of the first render().
    m_list = RefreshWidget::paged(context, c, fill, buildHeader(), 10, QMargins(15, 0, 15, 15));
    content()->addWidget(m_list, 1);
    connect(c, &BaseGetController::changed, this, &InviteInviteesPage::render);
    // The controller's first replies may still be on their way, so this pass fills in the captions
    // and whatever figures exist. Called from a constructor, it reaches this class's own render().
    render();
}

InviteInviteesController *InviteInviteesPage::controller() const
{
    return const_cast<InviteInviteesPage *>(this)->controllers().find<InviteInviteesController>();
}

QWidget *InviteInviteesPage::buildHeader()
{
    auto *header = new QWidget;
    auto *column = new QVBoxLayout(header);
    column->setContentsMargins(15, 15, 15, 10);
    column->setSpacing(12);
    auto *top = new QHBoxLayout;
    top->addWidget(image(QString(), 50, 50, true));
    auto *topTexts = new QVBoxLayout;
    m_count = RewardStyle::label(QStringLiteral("inviteCount"), AppTheme::primary, 19, true);
    topTexts->addWidget(m_count);
    QLabel *countCaption = RewardStyle::label(QStringLiteral("inviteCountCaption"), RewardStyle::grey, 12);
    // Captions that show a plain translation are stored in m_texts with their key. render() sets
    // them on each pass, which is why no text is given here.
    m_texts.append({countCaption, QStringLiteral("Invite_Friends_Cash_Invite_Number")});
    topTexts->addWidget(countCaption);
    top->addLayout(topTexts, 1);
    column->addLayout(top);

    const RewardStyle::FigurePair earned = RewardStyle::figurePair(
        QStringLiteral("earnedBox"), QStringLiteral("totalCashBonus"), QStringLiteral("totalCashBack"));
    m_bonus = earned.leftValue;
    m_cashBack = earned.rightValue;
    m_texts.append({earned.leftCaption, QStringLiteral("Ranking_Bonus")});
    m_texts.append({earned.rightCaption, QStringLiteral("Bonus_CashBack")});
    column->addWidget(earned.box);

    m_rules = new QPushButton;
    m_rules->setObjectName(QStringLiteral("ruleDetailLink"));
    RewardStyle::paintButton(m_rules, 0x00000000, AppTheme::primary, 0, 13);
    connect(m_rules, &QPushButton::clicked, this, [this] {
        // The rule texts are delivered through a callback that may run after the page is gone, so
        // it tests self before routing. The title is translated at that moment, not at the click.
        QPointer<InviteInviteesPage> self(this);
        controller()->showRulePage([self](const QStringList &html) {
            if (self)
                self->route(QStringLiteral("/html"),
                            {{QStringLiteral("title"), self->text(QStringLiteral("Invite_Friends_Cash_Rule_Detail"))},
                             {QStringLiteral("htmlList"), html}});
        });
    });
    column->addWidget(m_rules, 0, Qt::AlignLeft);
    return header;
}

QWidget *InviteInviteesPage::friendCard(int index)
{
    InviteInviteesController *c = controller();
    // A copy, not a reference: the click handlers below capture it and may run after the rows have
    // been reloaded, when the index could mean another friend or lie past the end.
    const InviteInviteesModel f = c->rows()[index];
    auto *card = new QWidget;
    card->setObjectName(QStringLiteral("inviteInviteeItem"));
    // The id selector keeps the border and background on the card itself; bare declarations would
    // be passed on to its child widgets too.
    card->setStyleSheet(QStringLiteral("#inviteInviteeItem { background: white; border: 1px solid %1;"
                                       " border-radius: 8px; }")
                            .arg(AppTheme::css(AppTheme::divider)));
    auto *line = new QHBoxLayout(card);
    line->setContentsMargins(10, 10, 10, 10);
    auto *who = new QVBoxLayout;
    auto *whoBox = new QWidget;
    whoBox->setFixedWidth(100);
    whoBox->setLayout(who);
    who->addWidget(image(f.profilePhoto.value_or(QString()), 38, 38, true));
    QLabel *nickname = RewardStyle::label(QStringLiteral("friendNickname"), AppTheme::titleText, 13, true);
    nickname->setText(f.nickname.value_or(QString()));
    who->addWidget(nickname);
    QLabel *mobile = RewardStyle::label(QStringLiteral("friendMobile"), RewardStyle::grey, 11);
    mobile->setText(StringUtils::encryptNumber(f.mobile));
    who->addWidget(mobile);
    line->addWidget(whoBox);

    auto *steps = new QVBoxLayout;
    // Both steps share this frame. The name serves as object name and as style selector, and the
    // two must match for the box to be painted.
    const auto stepBox = [](const QString &name) {
        auto *box = new QWidget;
        box->setObjectName(name);
        box->setMinimumHeight(52);
        box->setStyleSheet(QStringLiteral("#%1 { %2 }").arg(name, RewardStyle::box(RewardStyle::lightBox, 6)));
        return box;
    };
    // First deposit.
    QWidget *deposit = stepBox(QStringLiteral("depositStep"));
    auto *depositColumn = new QVBoxLayout(deposit);
    auto *depositLine = new QHBoxLayout;
    QLabel *depositTitle = RewardStyle::label(QStringLiteral("depositTitle"), AppTheme::titleText, 13, true);
    depositTitle->setText(QStringLiteral("◆ ") + text(QStringLiteral("First_Deposit")));
    depositLine->addWidget(depositTitle, 1);
    // False offers the reminder and true shows the earned amount with a tick. A value equal to
    // neither, as an empty optional is, gets no control here but still the reward line below,
    // because that one tests for "not true".
    if (f.firstDeposit == false) {
        const bool reminded = f.firstDepositRemindStatus.value_or(false);
        auto *remind = new QPushButton(text(reminded ? QStringLiteral("Invite_Friends_Cash_Reminded")
                                                     : QStringLiteral("Invite_Friends_Cash_Reminder")));
        remind->setObjectName(QStringLiteral("remindButton"));
        // Once reminded, only the caption and the colour differ. The button stays enabled, and
        // remind() ignores the click.
        RewardStyle::paintButton(remind, 0x00000000, reminded ? RewardStyle::grey : AppTheme::primary, 0, 12);
        connect(remind, &QPushButton::clicked, this, [this, f] { controller()->remind(f); });
        depositLine->addWidget(remind);
    } else if (f.firstDeposit == true) {
        QLabel *earned = RewardStyle::label(QStringLiteral("earnedText"), RewardStyle::orange, 13, true);
        earned->setText(StringUtils::amountHandle(f.inviterGetCashBonus, true) + QStringLiteral(" ✓"));
        depositLine->addWidget(earned);
    }
    depositColumn->addLayout(depositLine);
    if (f.firstDeposit != true) {
        QLabel *percent = RewardStyle::label(QStringLiteral("depositReward"), RewardStyle::grey, 11);
        // The configured reward goes into the translated text with a plus sign in front, so "5%"
        // is inserted as "+5%".
        percent->setText(text(QStringLiteral("Invite_Friends_Cash_Percent"), {u'+' + c->firstDepositReward()}));
        depositColumn->addWidget(percent);
    }
    steps->addWidget(deposit);

    // Verification.
    const auto status = f.kycRedPackageStatus;
    QWidget *kyc = stepBox(QStringLiteral("kycStep"));
    auto *kycColumn = new QVBoxLayout(kyc);
    auto *kycLine = new QHBoxLayout;
    QLabel *kycTitle = RewardStyle::label(QStringLiteral("kycTitle"), AppTheme::titleText, 13, true);
    kycTitle->setText(QStringLiteral("◆ KYC"));
    kycLine->addWidget(kycTitle);
    // The real name is shown in these two states only; in the others the title stands alone.
    if (status == RedPackageStatus::CAN_RECEIVE || status == RedPackageStatus::RECEIVED) {
        QLabel *real = RewardStyle::label(QStringLiteral("realName"), AppTheme::primary, 12);
        real->setText(f.getRealName());
        kycLine->addWidget(real);
    }
    kycLine->addStretch(1);
    auto *chip = new QPushButton(text(f.getKycText()));
    chip->setObjectName(QStringLiteral("kycChip"));
    // Filled with the primary colour when a click collects the reward, pale grey when it was
    // collected, and without a fill for every other status, so that just the first looks like an
    // action.
    if (status == RedPackageStatus::CAN_RECEIVE)
        RewardStyle::paintButton(chip, AppTheme::primary, AppTheme::white, 10, 11);
    else if (status == RedPackageStatus::RECEIVED)
        RewardStyle::paintButton(chip, RewardStyle::paleGrey, AppTheme::white, 10, 11);
    else
        RewardStyle::paintButton(chip, 0x00000000, RewardStyle::grey, 10, 11);
    // Connected whatever the status is; getCoupon() drops the click unless the reward is in
    // CAN_RECEIVE.
    connect(chip, &QPushButton::clicked, this, [this, f] { controller()->getCoupon(f); });
    kycLine->addWidget(chip);
    kycColumn->addLayout(kycLine);
    // The reward text appears in these three states. It is left out for CAN_RECEIVE and RECEIVED,
    // where the real name is shown instead, and for a status that matches none of the five.
    if (status == RedPackageStatus::INIT || status == RedPackageStatus::TIMEOUT ||
        status == RedPackageStatus::RECEIVE_PROCESSING) {
        QLabel *reward = RewardStyle::label(QStringLiteral("kycReward"), RewardStyle::grey, 11);
        reward->setText(c->kycReward() + text(QStringLiteral("Bonus_CashBack")));
        kycColumn->addWidget(reward);
    }
    steps->addWidget(kyc);
    line->addLayout(steps, 1);
    return card;
}

// Runs on each changed() and once from the constructor, so it has to work before any summary has
// arrived. It touches the header only, not the cards.
void InviteInviteesPage::render()
{
    for (const auto &[label, key] : m_texts)
        label->setText(text(key));
    const std::optional<InviterModel> &inviter = controller()->inviter();
    // A count of 0 is printed as "0", while a missing summary or a missing count leaves the label
    // blank, which keeps "none" and "unknown" apart.
    m_count->setText(inviter && inviter->inviteCount ? QString::number(*inviter->inviteCount) : QString());
    // A missing summary is passed on as an unset amount, so amountHandle() alone decides how an
    // unknown figure looks.
    m_bonus->setText(StringUtils::amountHandle(inviter ? inviter->totalCashBonus : std::nullopt));
    m_cashBack->setText(StringUtils::amountHandle(inviter ? inviter->totalCashBack : std::nullopt));
    m_rules->setText(text(QStringLiteral("Invite_Friends_Cash_Rule_Detail")));
}

} // namespace lumen
