/*
 * Shows the amount card and keeps it in step with its model. Typing, the take-all button, new page
 * or fee info and capital changes each update m_model first and then end in updateViews, which
 * copies the model's texts to the labels. Only when the model has applied a further state does
 * updateViews also refresh the tip, lay the view out and report through stateChanged. The view
 * listens to the account manager from construction to destruction.
 */
#include "WithdrawalCardView.h"

#include "WithdrawalCardFieldView.h"
#include "base/KitScreen.h"
#include "base/layout/AnchorLayout.h"
#include "base/view/KitButton.h"
#include "base/view/KitImage.h"
#include "base/view/ViewExtensions.h"
#include "base/view/view/TitleValueLabelView.h"
#include "class/account/manager/AccountManager.h"
#include "extension/TradeComputations.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "platform/Localization.h"

#include <QLabel>
#include <QLineEdit>

namespace {
// Wraps text in a span for a rich-text label, escaped so that markup in it shows as plain
// characters. The text goes in last, so a percent sign followed by a digit in it is not taken for
// a placeholder. Weights from Medium up become 600, lighter ones 400.
QString colored(const QString &text, const QColor &color, const QFont &font)
{
    // The kit sizes its fonts in pixels; a point size here would draw larger than the row it sits in.
    const qreal size = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF();
    return QStringLiteral("<span style=\"color:%1; font-family:'%2'; font-size:%3px; font-weight:%4\">%5</span>")
        .arg(color.name(), font.family())
        .arg(size)
        .arg(font.weight() >= QFont::Medium ? 600 : 400)
        .arg(text.toHtmlEscaped());
}
} // namespace

WithdrawalCardView::WithdrawalCardView(QWidget *parent)
    : BaseView(parent)
{
    if (AccountManager *accounts = AccountManager::shared())
        accounts->addListener(this);
    setupUI();
    // Has to follow setupUI, because updateViews writes to the labels made there.
    refreshAvailable();
}

WithdrawalCardView::~WithdrawalCardView()
{
    // Otherwise the manager would be left with a pointer to a destroyed view.
    if (AccountManager *accounts = AccountManager::shared())
        accounts->removeListener(this);
}

void WithdrawalCardView::setupUI()
{
    setBackgroundColor(Palette::lightBackground());
    m_container = new BaseView(this);
    m_container->setBackgroundColor(Palette::background());
    m_container->setCornerRadius(15);

    m_titleLabel = makeLabel(QString(), Fonts::system(18, QFont::Medium), Palette::text(), m_container);
    m_titleLabel->setObjectName(QStringLiteral("availableTitle"));
    m_titleLabel->setTextFormat(Qt::RichText);
    m_titleLabel->setWordWrap(false);
    m_allButton = new KitButton(m_container);
    m_allButton->setObjectName(QStringLiteral("allButton"));
    m_allButton->setTitle(localized(QStringLiteral("WithDraw_AllWithdrawal")));
    m_allButton->setTitleFont(Fonts::system(14));
    m_allButton->setTitleColor(Palette::theme());
    m_allButton->addTapAction([this](KitButton *) { takeAll(); });

    m_fieldView = new WithdrawalCardFieldView(m_container);
    // textEdited fires for typing only, not for setText, so takeAll can fill the field without
    // coming back through amountEdited.
    connect(m_fieldView->field(), &QLineEdit::textEdited, this, [this](const QString &text) {
        m_model.amountEdited(text);
        updateViews();
    });

    // 60 is the 15-point margin on both sides of the card and again inside it. At a screen width
    // of 375 each half is 152.5, which leaves 10 between the two.
    const double half = (KitScreen::width() - 60) / 2 - 5; // a gap between fee and amount received
    m_feeView =
        new TitleValueLabelView(QString(), QStringLiteral("$0.00"), Palette::subText(), Palette::text(),
                                Fonts::system(12), Fonts::din(14), 4, 0, Qt::AlignLeft, Qt::AlignLeft, m_container);
    m_feeView->setObjectName(QStringLiteral("feeView"));
    // A long translation of the title takes a second line rather than being cut.
    m_feeView->topLabel()->setWordWrap(true);
    m_receivedView = new TitleValueLabelView(
        localized(QStringLiteral("WithDraw_ActureReceived")), QStringLiteral("$0.00"), Palette::subText(),
        Palette::text(), Fonts::system(12), Fonts::din(14), 4, 0, Qt::AlignLeft, Qt::AlignLeft, m_container);
    m_receivedView->setObjectName(QStringLiteral("receivedView"));

    m_cashBonusLabel = makeLabel(QString(), Fonts::system(12), Palette::subText(), m_container);
    m_cashBonusLabel->setObjectName(QStringLiteral("cashBonusLabel"));
    m_cashBonusLabel->setTextFormat(Qt::RichText);
    m_cashBonusLabel->setWordWrap(false);
    m_questionButton = new KitButton(m_container);
    m_questionButton->setObjectName(QStringLiteral("questionButton"));
    m_questionButton->setImage(KitImage::named(QStringLiteral("icon_question_black")));
    m_questionButton->addTapAction([this](KitButton *) {
        if (openCashBonusRule)
            openCashBonusRule();
    });

    AnchorLayout::make(m_container)
        .left(leftOf(this), 15)
        .right(rightOf(this), -15)
        .top(topOf(this))
        .bottom(bottomOf(this));
    // The line runs up to the button: its amount arrives after the first layout, and labels in other languages are
    // longer than the English one.
    AnchorLayout::make(m_titleLabel)
        .left(leftOf(m_container), 15)
        .right(leftOf(m_allButton), -10)
        .top(topOf(m_container), 20)
        .height(25);
    AnchorLayout::make(m_allButton).right(rightOf(m_container), -15).centerY(centerYOf(m_titleLabel)).height(25);
    AnchorLayout::make(m_fieldView)
        .left(leftOf(m_container))
        .right(rightOf(m_container))
        .top(bottomOf(m_titleLabel), 12);
    AnchorLayout::make(m_feeView).left(leftOf(m_container), 15).top(bottomOf(m_fieldView), 12).width(half);
    AnchorLayout::make(m_receivedView).right(rightOf(m_container), -15).top(topOf(m_feeView)).width(half);
    // Closes the chain from the card's top to its bottom: the fixed gaps and lines add up to 124,
    // and the field and the fee view add their own heights.
    AnchorLayout::make(m_cashBonusLabel)
        .left(leftOf(m_container), 15)
        .top(bottomOf(m_feeView), 15)
        .height(20)
        .bottom(bottomOf(m_container), -20);
    AnchorLayout::make(m_questionButton)
        .left(rightOf(m_cashBonusLabel), 4)
        .centerY(centerYOf(m_cashBonusLabel))
        .size(16, 16);
    // Shown until setPageInfo supplies an amount.
    m_cashBonusLabel->setText(colored(QStringLiteral("$0"), Palette::text(), Fonts::system(14, QFont::Medium)) +
                              QLatin1Char(' ') + localized(QStringLiteral("Ranking_Bonus")).toHtmlEscaped());
}

void WithdrawalCardView::setPageInfo(const std::optional<WithdrawalPageInfoModel> &info)
{
    if (!info)
        return;
    // The model takes the info first, since refreshAvailable at the end reads from it.
    m_model.setPageInfo(info);
    m_fieldView->setPageInfo(*info);
    m_cashBonusLabel->setText(colored(info->riskAmount, Palette::text(), Fonts::system(14, QFont::Medium)) +
                              QLatin1Char(' ') + localized(QStringLiteral("Ranking_Bonus")).toHtmlEscaped());
    refreshAvailable();
}

void WithdrawalCardView::setFeeInfo(const std::optional<WithdrawalFeeInfoModel> &info)
{
    // An empty value is passed on as well, unlike in setPageInfo, so the model decides what to
    // show without fee info.
    m_model.setFeeInfo(info);
    updateViews();
}

QString WithdrawalCardView::amountText() const
{
    return m_fieldView->field()->text();
}

void WithdrawalCardView::refreshAvailable()
{
    const AccountManager *accounts = AccountManager::shared();
    // Without an account manager both amounts are "0".
    m_model.setWithdrawable(accounts ? accounts->withdrawableAmounts(m_model.risk())
                                     : std::pair{QStringLiteral("0"), QStringLiteral("0")});
    updateViews();
}

void WithdrawalCardView::takeAll()
{
    // The amounts are fetched again at the tap, so the fill does not depend on the last capital
    // notice.
    const AccountManager *accounts = AccountManager::shared();
    m_model.setWithdrawable(accounts ? accounts->withdrawableAmounts(m_model.risk())
                                     : std::pair{QStringLiteral("0"), QStringLiteral("0")});
    m_fieldView->field()->setText(m_model.takeAll());
    updateViews();
}

void WithdrawalCardView::updateViews()
{
    const QFont amountFont = Fonts::din(18);
    m_titleLabel->setText(localized(QStringLiteral("WithDraw_Avaiable")).toHtmlEscaped() + QLatin1Char(' ') +
                          colored(formatAmountAsCurrency(m_model.availableAmount()), Palette::text(), amountFont));
    // A fee title of another length can take another number of lines, and the card's height with it.
    const bool feeTitleChanged = m_feeView->topLabel()->text() != m_model.feeTitle();
    // The comparison above has to come before this line overwrites the old title.
    m_feeView->topLabel()->setText(m_model.feeTitle());
    m_feeView->bottomLabel()->setText(m_model.feeText());
    m_receivedView->bottomLabel()->setText(m_model.receivedText());
    if (feeTitleChanged) {
        if (AnchorLayout *layout = AnchorLayout::of(m_container))
            layout->apply();
        // Called after the layout has run, so the listener can measure the new height.
        if (heightChanged)
            heightChanged();
    }
    // The tip and stateChanged are skipped while appliedStates() is the value handled last: after
    // 3, another 3 stops here and a 4 goes on.
    if (m_model.appliedStates() == m_shownApplied)
        return;
    // Stored before the callback, so a call back into updateViews from stateChanged stops at the
    // check above instead of repeating.
    m_shownApplied = m_model.appliedStates();
    m_fieldView->applyState(m_model.state());
    // The new tip can change the field's height, so the layout runs before the page is told.
    if (AnchorLayout *layout = AnchorLayout::of(this))
        layout->apply();
    if (stateChanged)
        stateChanged(m_model.withdrawEnabled());
}
