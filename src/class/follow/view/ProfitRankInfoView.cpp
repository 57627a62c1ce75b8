/*
 * Shows a title with today's date, three figures, a sentence with the rank and a button that opens
 * the rankings through the navigation hook. The constructor fixes the layout and fills in starting
 * values, zeros and rank 1, which stay until setStatistics receives real ones. Both build the
 * title and the rank sentence with the same two static functions, so the wording cannot drift
 * apart.
 */
#include "ProfitRankInfoView.h"

#include "FollowViewKit.h"
#include "base/KitScreen.h"
#include "base/layout/AnchorLayout.h"
#include "base/view/KitButton.h"
#include "base/view/KitView.h"
#include "base/view/ViewExtensions.h"
#include "base/view/view/TitleValueLabelView.h"
#include "class/follow/controller/FollowNavigation.h"
#include "class/follow/model/FollowTexts.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "platform/Localization.h"

#include <QDateTime>
#include <QLabel>

QString ProfitRankInfoView::titleText()
{
    // Today's date on the device; the entry's own date is not shown.
    const QString now = QString::number(QDateTime::currentMSecsSinceEpoch());
    // dateText takes the time as a string of milliseconds. The month has no leading zero but the
    // day has one, so 7 May reads 5/07.
    return localized(QStringLiteral("Home_Profit_Rank")) + u' ' + FollowTexts::dateText(now, QStringLiteral("M/dd"));
}

// Returns the localized sentence as rich text, with the rank set larger and in the theme colour in
// place of the first "%@".
QString ProfitRankInfoView::rankingText(int ranking)
{
    const QString place = QString::number(ranking);
    // Escaping comes before the span is added: a "<" or "&" in the translation would otherwise be
    // read as markup, and escaping later would break the span itself. It leaves "%@" untouched, so
    // the search still finds it.
    QString text = localized(QStringLiteral("Ranking_Now")).toHtmlEscaped();
    const qsizetype at = text.indexOf(QStringLiteral("%@"));
    // A translation without the placeholder is shown as it is, without the number.
    if (at < 0)
        return text;
    // The 2 skips the placeholder. With "No. %@ today" and rank 3, at is 4: "No. " is kept, the
    // span holds 3, and " today" follows from position 6. Passing the three values in one arg call
    // keeps a percent sign in one of them from being taken for a marker.
    return text.left(at) +
           QStringLiteral("<span style=\"font-family:'%1'; font-weight:bold; font-size:16px; color:%2\">%3</span>")
               .arg(Fonts::din(16).family(), Palette::theme().name(), place) +
           text.mid(at + 2);
}

ProfitRankInfoView::ProfitRankInfoView(QWidget *parent)
    : BaseView(parent)
{
    const double W = KitScreen::width();
    resize(int(W), int(kHeight));
    setBackgroundColor(Palette::background());
    m_titleLabel = makeLabel(titleText(), Fonts::system(16, QFont::Medium), Palette::text(), this);
    auto *container = new KitView(this);
    container->setBackgroundColor(Palette::lightBackground());
    container->setCornerRadius(10);
    m_closeView = FollowViewKit::makeValueCell(QStringLiteral("Genius_Close_Number"), container, QStringLiteral("0"));
    m_lotsView =
        FollowViewKit::makeValueCell(QStringLiteral("Bonus_Transcations_In_Month"), container, QStringLiteral("0"));
    m_profitView =
        FollowViewKit::makeValueCell(QStringLiteral("Genius_Profit_Amount"), container, QStringLiteral("+$0"));
    m_rankingLabel = makeLabel(QString(), Fonts::system(14), Palette::subText(), this);
    // Set outright instead of left to Qt's detection, since a sentence without the span can still
    // contain escaped characters.
    m_rankingLabel->setTextFormat(Qt::RichText);
    m_rankingLabel->setWordWrap(false);
    m_rankingLabel->setText(rankingText(1));
    m_checkButton = FollowViewKit::makeSmallThemeButton(QStringLiteral("Bonus_Btn_Examine"), this);
    m_checkButton->setContentInsets(QMargins(25, 0, 25, 0));
    // The hook is read at each click; while none is installed the button does nothing.
    connect(m_checkButton, &KitButton::clicked, this, [] {
        if (FollowNavigation::hooks().openRanking)
            FollowNavigation::hooks().openRanking(QString());
    });
    auto *line = new KitView(this);
    line->setBackgroundColor(Palette::line());

    AnchorLayout::make(m_titleLabel).left(leftOf(this), 15).top(topOf(this), 15).rightAtMost(rightOf(this), -15);
    AnchorLayout::make(container).left(leftOf(this), 15).top(bottomOf(m_titleLabel), 20).size(W - 30, 65);
    // At 375 the box is 345 wide and each cell 115, starting at 0, 115 and 230.
    const double w = (W - 30) / 3;
    TitleValueLabelView *cells[] = {m_closeView, m_lotsView, m_profitView};
    for (int i = 0; i < 3; ++i)
        AnchorLayout::make(cells[i]).left(leftOf(container), w * i).centerY(centerYOf(container)).size(w, 40);
    AnchorLayout::make(m_rankingLabel).left(leftOf(this), 15).top(bottomOf(container), 18);
    AnchorLayout::make(m_checkButton)
        .right(rightOf(this), -15)
        .centerY(centerYOf(m_rankingLabel))
        .height(27)
        .width(m_checkButton->sizeHint().width());
    // Anchored to the view's bottom edge, so it marks the end of the fixed height wherever the
    // button ends.
    AnchorLayout::make(line).left(leftOf(this), 15).bottom(bottomOf(this)).size(W - 30, 1);
}

void ProfitRankInfoView::setStatistics(const std::optional<StatisticsProfitRankingInfoModel> &statistics)
{
    // Without statistics the view keeps what it shows, be it the starting values or the last
    // figures.
    if (!statistics)
        return;
    // Built again because the day may have changed since the last call; until then the old date
    // stays.
    m_titleLabel->setText(titleText());
    m_closeView->topLabel()->setText(QString::number(statistics->closeCount));
    m_lotsView->topLabel()->setText(QString::number(statistics->tradeVolume));
    m_profitView->topLabel()->setText(FollowTexts::signedRawMoney(statistics->profit));
    m_rankingLabel->setText(rankingText(statistics->ranking));
}
