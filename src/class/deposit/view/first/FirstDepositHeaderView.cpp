/*
 * Builds the top card of the page from a single activity record, with positions computed by hand
 * because the height depends on wrapped text. The owner sets info and then calls setupUI(), which
 * stacks headline, optional carousel and white box downwards and finally resizes the view to fit.
 * The static text builders choose between the first-deposit and limited-time wording. When there
 * are past deposits, a timer drives showNextRecord() to walk through them.
 */
#include "FirstDepositHeaderView.h"

#include "FirstDepositCycleCell.h"
#include "base/view/KitIcons.h"
#include "base/view/ViewExtensions.h"
#include "class/deposit/model/DepositAmounts.h"
#include "extension/DecimalText.h"
#include "extension/TradeComputations.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Metrics.h"
#include "extension/ui/Palette.h"
#include "platform/Localization.h"

#include <QLabel>

namespace {
QString currency(const QString &amount)
{
    return formatAmountAsCurrency(amount, QStringLiteral("--"), QStringLiteral("$"));
}
} // namespace

FirstDepositHeaderView::FirstDepositHeaderView(QWidget *parent)
    : BaseView(parent)
{}

// For a first deposit the cap is the bonus of the last tier, which relies on the list ending with
// the highest one. No tiers, or no limited-time details, count as "0".
QString FirstDepositHeaderView::bonusCap(const DepositActivityModel &info)
{
    if (info.firstDeposit)
        return currency(info.depositBonus.isEmpty() ? QStringLiteral("0") : info.depositBonus.last().cashBonus);
    return currency(info.limitedTimeActivityInfo ? info.limitedTimeActivityInfo->cashBonusLimit : QStringLiteral("0"));
}

// Works on a copy of the description, so info keeps its placeholder, and replaces each occurrence
// of it.
QString FirstDepositHeaderView::headline(const DepositActivityModel &info)
{
    QString text = info.description;
    return text.replace(QLatin1String("#{bonusCap}"), bonusCap(info));
}

QString FirstDepositHeaderView::activityTitle(const DepositActivityModel &info)
{
    if (info.firstDeposit)
        return localized(QStringLiteral("First_Deposit_Activity"));
    return DepositAmounts::fillFormat(
        localized(QStringLiteral("Activity_Deposit_Max_Bonus")),
        {info.limitedTimeActivityInfo ? info.limitedTimeActivityInfo->cashBonusLimit : QStringLiteral("0")});
}

// The limited-time text shows what is still to be earned: a limit of 500 with 120 already acquired
// leaves 380.
QString FirstDepositHeaderView::activityDescription(const DepositActivityModel &info)
{
    if (info.firstDeposit)
        return localized(QStringLiteral("First_Deposit_Tip"));
    const QString left =
        info.limitedTimeActivityInfo
            ? decimalCalculate(info.limitedTimeActivityInfo->cashBonusLimit, DecimalOperation::subtract,
                               info.limitedTimeActivityInfo->acquiredCashBonus)
            : QStringLiteral("0");
    return DepositAmounts::fillFormat(localized(QStringLiteral("Activity_Deposit_Current_Bonus")), {currency(left)});
}

// Does nothing without info, so info has to be set before the call.
void FirstDepositHeaderView::setupUI()
{
    if (!info)
        return;
    setObjectName(QStringLiteral("FirstDepositHeaderView"));
    const double width = Metrics::kScreenWidth();
    setBackgroundColor(Palette::lightBackground());
    auto *background = new BaseView(this);
    background->setObjectName(QStringLiteral("activityBackground"));
    background->setGradient({Palette::activityCardStart(), Palette::activityCardEnd()}, {0, 1},
                            GradientDirection::leftToRight);
    background->setCornerRadius(35, BaseView::BottomLeft);
    auto *image = new QLabel(this);
    image->setPixmap(KitIcons::pixmap(QStringLiteral("icon_first_deposit_card"), QSize(145, 114)));

    const QString text = headline(*info);
    const QString cap = bonusCap(*info);
    QString rich = text.toHtmlEscaped();
    // The cap is looked up in the unescaped headline and the three pieces are escaped one by one,
    // because escaping first could shift the position. In "Get $500.00 now" the cap starts at 4
    // and is 7 long, so the rest begins at 11. Only the first match is coloured, and a headline
    // without the cap stays plain.
    const qsizetype at = text.indexOf(cap);
    if (at >= 0 && !cap.isEmpty())
        rich = text.left(at).toHtmlEscaped() +
               QStringLiteral("<span style=\"color:%1\">").arg(Palette::activityHighlight().name()) +
               cap.toHtmlEscaped() + QStringLiteral("</span>") + text.mid(at + cap.size()).toHtmlEscaped();
    m_titleLabel = makeLabel({}, Fonts::system(20, QFont::Bold), Palette::whiteText(), this);
    m_titleLabel->setTextFormat(Qt::RichText);
    m_titleLabel->setText(rich);
    m_titleLabel->setObjectName(QStringLiteral("headline"));

    // Below the page's own navigation bar.
    const double top = Metrics::navigationBarHeight() + 10;
    // Leaves the left margin of 15 and the picture's 145 free: 215 on a 375-wide screen.
    const double titleWidth = width - 15 - 145;
    const int titleHeight = m_titleLabel->heightForWidth(int(titleWidth));
    m_titleLabel->setGeometry(15, int(top), int(titleWidth), titleHeight);
    double y = top + titleHeight;
    // The first record is shown at once and the timer moves on every three seconds. Without
    // history there is no cell, no timer and no space taken.
    if (!info->depositHistory.isEmpty()) {
        m_cycleView = new FirstDepositCycleCell(this);
        m_cycleView->setupIfNeeded();
        m_cycleView->setModel(info->depositHistory.first());
        m_cycleView->setGeometry(15, int(y + 10), int(titleWidth), 25);
        y += 10 + 25;
        m_cycleTimer.setInterval(3000);
        connect(&m_cycleTimer, &QTimer::timeout, this, &FirstDepositHeaderView::showNextRecord);
        m_cycleTimer.start();
    }
    auto *container = new BaseView(this);
    container->setBackgroundColor(Palette::background());
    container->setCornerRadius(15, BaseView::TopLeft | BaseView::TopRight);
    m_activityTitleLabel =
        makeLabel(activityTitle(*info), Fonts::system(16, QFont::Medium), Palette::text(), container);
    m_activityDescLabel = makeLabel(activityDescription(*info), Fonts::system(12), Palette::subText(), container);
    // Takes off the box's outer margins and its inner padding, 15 on each side for both. The label
    // heights are measured at this same width, so the wrapping matches the geometry set below.
    const int innerWidth = int(width - 30 - 30);
    const int titleH = m_activityTitleLabel->heightForWidth(innerWidth);
    const int descH = m_activityDescLabel->heightForWidth(innerWidth);
    m_activityTitleLabel->setGeometry(15, 15, innerWidth, titleH);
    m_activityDescLabel->setGeometry(15, 15 + titleH + 6, innerWidth, descH);
    const double boxTop = y + 10;
    const double boxHeight = 15 + titleH + 6 + descH + 15;
    container->setGeometry(15, int(boxTop), int(width - 30), int(boxHeight));
    // The picture is placed from the box upwards, its lower edge 8 above the box, so it moves down
    // with a longer headline or a carousel.
    image->setGeometry(int(width - 145), int(boxTop - 8 - 114), 145, 114);
    const double height = boxTop + boxHeight;
    resize(int(width), int(height));
    background->setGeometry(0, 0, int(width), int(height));
    // The background goes beneath its siblings and the white box above them, whatever order they
    // were created in.
    background->lower();
    container->raise();
}

// Wraps round at the end: with three records the index runs 0, 1, 2, 0. The guard is needed
// because info is public and may be cleared while the timer runs, and the modulo must not meet an
// empty list.
void FirstDepositHeaderView::showNextRecord()
{
    if (!m_cycleView || !info || info->depositHistory.isEmpty())
        return;
    m_recordIndex = (m_recordIndex + 1) % int(info->depositHistory.size());
    m_cycleView->setModel(info->depositHistory.at(m_recordIndex));
}

// Plain text built from info, without the colour markup the label holds.
QString FirstDepositHeaderView::headlineText() const
{
    return info ? headline(*info) : QString();
}

QString FirstDepositHeaderView::recordText() const
{
    return m_cycleView ? m_cycleView->text() : QString();
}
