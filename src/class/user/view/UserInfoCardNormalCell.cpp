/*
 * Shows four account figures on a card and keeps them in step with the account manager, to which
 * the cell is subscribed from setup until destruction. Both a capital notice and a tap on the eye
 * lead to updateFigures, which reads the manager's current capital afresh and rewrites all four
 * texts. The title follows a separate flag set from outside. The eye's selected state is the only
 * record of whether the figures are hidden, so it lasts as long as the cell.
 */
#include "UserInfoCardNormalCell.h"

#include "base/KitScreen.h"
#include "base/layout/AnchorLayout.h"
#include "base/view/KitButton.h"
#include "base/view/KitImage.h"
#include "base/view/ViewExtensions.h"
#include "base/view/view/TitleValueLabelImageView.h"
#include "class/account/manager/AccountManager.h"
#include "class/user/model/AccountCardFigures.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "platform/Localization.h"

#include <QLabel>

#include <algorithm>

UserInfoCardNormalCell::UserInfoCardNormalCell(QWidget *parent)
    : BaseCollectionViewCell(parent)
{
    setupIfNeeded();
}

// The manager must not keep a listener that no longer exists, or its next notice would reach a
// destroyed cell. The pointer is tested because the manager may be absent, as it may be during
// setup.
UserInfoCardNormalCell::~UserInfoCardNormalCell()
{
    if (AccountManager *accounts = AccountManager::shared())
        accounts->removeListener(this);
}

void UserInfoCardNormalCell::setupUI()
{
    if (AccountManager *accounts = AccountManager::shared())
        accounts->addListener(this);
    m_backgroundImageView = new QLabel(this);
    m_backgroundImageView->setScaledContents(true);
    m_backgroundImageView->setPixmap(KitImage::named(QStringLiteral("icon_mine_background")));
    m_titleLabel = makeLabel(QString(), Fonts::system(16, QFont::DemiBold), Palette::whiteText(), this);
    m_titleLabel->setObjectName(QStringLiteral("cardTitle"));
    m_questionButton = new KitButton(this);
    m_questionButton->setObjectName(QStringLiteral("questionButton"));
    m_questionButton->setImage(KitImage::named(QStringLiteral("icon_mine_question")));
    m_eyeButton = new KitButton(this);
    m_eyeButton->setObjectName(QStringLiteral("eyeButton"));
    m_eyeButton->setImage(KitImage::named(QStringLiteral("icon_mine_eyes_open")));
    m_eyeButton->setSelectedImage(KitImage::named(QStringLiteral("icon_mine_eyes_closed")));
    // The selected state has to be flipped before the refresh, because updateFigures reads it to
    // decide how the texts are formed.
    connect(m_eyeButton, &KitButton::clicked, this, [this] {
        m_eyeButton->setSelected(!m_eyeButton->isSelected());
        updateFigures();
    });
    // The callback is looked up at the tap, not at setup, so the owner can assign it after
    // constructing the cell. Until then a tap does nothing.
    connect(m_questionButton, &KitButton::clicked, this, [this] {
        if (showCashBonusRule)
            showCashBonusRule(true);
    });

    const QFont big = Fonts::din(20);
    const QFont small = Fonts::din(14);
    const auto figure = [this](const char *key, const QFont &titleFont, const QFont &valueFont,
                               const TitleValueLabelImageView::Picture &bottom) {
        // The "$0" is only a starting text; updateFigures replaces it at the end of setup. It does
        // give the value line its height when the size hints are taken below.
        return new TitleValueLabelImageView(localized(QLatin1String(key)), QStringLiteral("$0"), Palette::whiteText(),
                                            Palette::whiteText(), titleFont, valueFont, 4, 0, {}, bottom, false, this);
    };
    m_views[0] = figure("Capital_TotalEquity", Fonts::system(16), big, {});
    m_views[1] = figure("Capital_TotalProfit", Fonts::system(12), small, {});
    m_views[2] = figure("Capital_MarginLevel", Fonts::system(12), small, {});
    TitleValueLabelImageView::Picture bonusPicture;
    bonusPicture.size = QSize(11, 11);
    bonusPicture.image = KitImage::named(QStringLiteral("icon_mine_question"));
    m_views[3] = figure("Ranking_Bonus", Fonts::system(12), small, bonusPicture);
    m_views[3]->setObjectName(QStringLiteral("cashBonusView"));
    addTapAction(m_views[3], [this](QWidget *) {
        if (showCashBonusRule)
            showCashBonusRule(false);
    });

    // Sizes follow the screen width, not the cell's own. At a width of 390 each bottom figure gets
    // (390 - 80) / 3, about 103, and they start at 20, 123 and 227 from the card's left edge.
    const double W = KitScreen::width();
    const double third = (W - 80) / 3;
    AnchorLayout::make(m_backgroundImageView).edges(this, QMarginsF(15, 8, 15, 8));
    AnchorLayout::make(m_titleLabel).left(leftOf(m_backgroundImageView), 20).top(topOf(m_backgroundImageView), 20);
    AnchorLayout::make(m_questionButton).left(rightOf(m_titleLabel), 4).centerY(centerYOf(m_titleLabel)).size(14, 14);
    AnchorLayout::make(m_eyeButton)
        .right(rightOf(m_backgroundImageView), -20)
        .centerY(centerYOf(m_titleLabel))
        .size(16, 16);
    // Each figure is as high as its two lines in the language's fonts (taller in CJK and Thai scripts). The card's
    // height is fixed, so the gaps above the equity and below the bottom row give way, in equal parts, as far as
    // the figures need to keep clear of each other.
    const auto figureHeight = [](QWidget *figure, int least) { return std::max(least, figure->sizeHint().height()); };
    const int equityHeight = figureHeight(m_views[0], 50);
    int rowHeight = 40;
    // The three bottom figures share one height, that of the tallest, so their top edges line up
    // as well as their bottoms.
    for (int i = 1; i < 4; ++i)
        rowHeight = figureHeight(m_views[i], rowHeight);
    constexpr int cardHeight = 188 - 2 * 8, titleTop = 20, equityGap = 14, bottomGap = 16, clearance = 4;
    // With a title line of 24, an equity height of 58 and a row height of 46 the sum is 182. The
    // card offers 172, so over is 10 and the gaps shrink from 14 to 9 and from 16 to 11.
    const int needed = titleTop + Fonts::lineHeight(m_titleLabel->font()) + equityGap + equityHeight + clearance +
                       rowHeight + bottomGap;
    // The upper bound of 30 is the sum of both gaps, so no more is taken than they hold together.
    // For an odd excess the bottom gap gives the extra unit: 11 splits into 5 above and 6 below.
    const int over = std::clamp(needed - cardHeight, 0, equityGap + bottomGap);
    AnchorLayout::make(m_views[0])
        .left(leftOf(m_titleLabel))
        .top(bottomOf(m_titleLabel), equityGap - over / 2)
        .width(W - 80)
        .height(equityHeight);
    for (int i = 1; i < 4; ++i) {
        AnchorLayout::make(m_views[i])
            .left(leftOf(m_backgroundImageView), 20 + third * (i - 1))
            .bottom(bottomOf(m_backgroundImageView), -(bottomGap - (over - over / 2)))
            .width(third)
            .height(rowHeight);
    }
    // Both updates write into the labels and buttons created above, so they have to come last.
    updateTitle();
    updateFigures();
}

void UserInfoCardNormalCell::setFirstDeposit(bool firstDeposit)
{
    m_firstDeposit = firstDeposit;
    updateTitle();
}

void UserInfoCardNormalCell::updateTitle()
{
    m_questionButton->setHidden(m_firstDeposit);
    m_titleLabel->setText(
        localized(m_firstDeposit ? QStringLiteral("Opem_Account_LiveTitle") : QStringLiteral("Bonus_Account")));
    // The question mark is anchored to the title's right edge, so the label must be resized to its
    // new text for the mark to sit beside it.
    m_titleLabel->adjustSize();
}

void UserInfoCardNormalCell::updateFigures()
{
    const AccountManager *accounts = AccountManager::shared();
    // Without a manager the figures are formed from an empty capital, so the texts are still set.
    const auto figures =
        AccountCardFigures::figures(accounts ? accounts->capitalModel() : std::nullopt, m_eyeButton->isSelected());
    for (int i = 0; i < 4; ++i)
        m_views[i]->bottomLabel()->setText(figures[i]);
}

std::array<QString, 4> UserInfoCardNormalCell::figureTexts() const
{
    std::array<QString, 4> out;
    for (int i = 0; i < 4; ++i)
        out[i] = m_views[i]->bottomLabel()->text();
    return out;
}

// Index 3 is the bonus figure, the same one that carries the tap action; the order of m_views is
// fixed in setupUI.
QWidget *UserInfoCardNormalCell::cashBonusView() const
{
    return m_views[3];
}
