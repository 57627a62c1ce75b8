/*
 * Builds the card once in the constructor: a background picture that carries a title block and,
 * under it, two columns of equal width. Everything is anchored to the picture, so its margins
 * shift the whole content. The setter for the statistics record does not touch these views.
 */
#include "StatisticsCardView.h"

#include "base/KitScreen.h"
#include "base/layout/AnchorLayout.h"
#include "base/view/KitImage.h"
#include "base/view/view/TitleValueLabelView.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "platform/Bundle.h"
#include "platform/Localization.h"

#include <QLabel>

namespace {

// The value text starts out empty. Callers choose only the caption and the value's font size;
// colours, caption font and alignment are shared.
TitleValueLabelView *column(const QString &caption, double valueSize, QWidget *parent)
{
    return new TitleValueLabelView(caption, QString(), Palette::whiteText(), Palette::whiteText(), Fonts::system(13),
                                   Fonts::din(valueSize), 5, 0, Qt::AlignLeft | Qt::AlignVCenter,
                                   Qt::AlignLeft | Qt::AlignVCenter, parent);
}

} // namespace

StatisticsCardView::StatisticsCardView(QWidget *parent)
    : BaseView(parent)
{
    setObjectName(QStringLiteral("StatisticsCardView"));
    const double screenWidth = KitScreen::width();
    setGeometry(0, 0, int(screenWidth), kHeight);
    m_backgroundImageView = new QLabel(this);
    m_backgroundImageView->setPixmap(KitImage::named(QStringLiteral("icon_mine_background")));
    m_backgroundImageView->setScaledContents(true);
    AnchorLayout::make(m_backgroundImageView).edges(this, QMarginsF(15, 8, 15, 8));

    // The translated text marks the app name's place with %@. Without a display name the mark is
    // replaced by nothing.
    const QString greeting = localized(QStringLiteral("Statistics_Title"))
                                 .replace(QStringLiteral("%@"), Bundle::displayName().value_or(QString()));
    m_titleView = column(greeting, 33, m_backgroundImageView);
    m_registerView = column(localized(QStringLiteral("Genius_Register_Time")), 16, m_backgroundImageView);
    m_profitView = column(localized(QStringLiteral("Statistics_First_Profit")), 16, m_backgroundImageView);
    // On a screen 390 wide this is (390 - 90) / 2 = 150. The card is then 360 wide, and 15 + 150 +
    // 30 + 150 + 15 fills it exactly.
    const double columnW = columnWidth(screenWidth);
    AnchorLayout::make(m_titleView)
        .left(leftOf(m_backgroundImageView), 15)
        .right(rightOf(m_backgroundImageView), -15)
        .top(topOf(m_backgroundImageView), 24)
        .height(m_titleView->sizeHint().height());
    AnchorLayout::make(m_registerView)
        .left(leftOf(m_backgroundImageView), 15)
        .top(bottomOf(m_titleView), 20)
        .size(columnW, m_registerView->sizeHint().height());
    AnchorLayout::make(m_profitView)
        .right(rightOf(m_backgroundImageView), -15)
        .top(topOf(m_registerView))
        .size(columnW, m_profitView->sizeHint().height());
}
