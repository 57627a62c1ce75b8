/*
 * Draws a message as a card and works out in advance how high its row must be. The static
 * rowHeight adds up the same constants and fonts that setupUI uses for its anchors, so a change to
 * one must be made in the other, or the text is cut or left with spare room. At display time
 * setModel fills the labels and applies the anchors, and the message text gets whatever height the
 * fixed parts leave over.
 */
#include "CashBonusCell.h"

#include "base/layout/AnchorLayout.h"
#include "base/view/KitView.h"
#include "base/view/ViewExtensions.h"
#include "class/reward/model/RewardText.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"

#include <QFontMetricsF>
#include <QLabel>

#include <cmath>

namespace {

constexpr double kGap = 12;   // between cards and around the card
constexpr double kInset = 15; // text inset inside the card
constexpr double kTitleTop = 13;
constexpr double kTitleHeight = 22;
constexpr double kContentTop = 8;
constexpr double kLineGap = 12; // above and below the hairline
constexpr double kTimeBottom = 18;

QFont contentFont()
{
    return Fonts::system(14);
}

QFont timeFont()
{
    return Fonts::system(14);
}

// The gap and the inset each count on both sides: a table width of 375 leaves 375 - 24 - 30 = 321
// for the text. A table narrower than 54 gives 0, not a negative width.
double textWidth(double tableWidth)
{
    return std::max(0.0, tableWidth - 2 * kGap - 2 * kInset);
}

// The text is wrapped in a box so tall that only the width limits it, with the font that
// m_contentLabel uses. Rounding up keeps a fraction of a pixel from cutting the last line.
double contentHeight(const QString &text, double width)
{
    if (text.isEmpty())
        return 0;
    const QFontMetricsF metrics(contentFont());
    const QRectF box = metrics.boundingRect(QRectF(0, 0, width, 1e6), Qt::AlignHCenter | Qt::TextWordWrap, text);
    return std::ceil(box.height());
}

} // namespace

CashBonusCell::CashBonusCell(const QString &reuseIdentifier, QWidget *parent)
    : BaseTableViewCell(reuseIdentifier, parent)
{
    setSelectionStyle(SelectionStyle::None);
}

QString CashBonusCell::timeText(double milliseconds, const QTimeZone &zone)
{
    return RewardText::dateText(milliseconds, QStringLiteral("MM-dd HH:mm:ss"), zone);
}

// The fixed parts come to 12 + 13 + 22 + 8 = 55 above the text and 12 + 0.5 + 12 + 18 = 42.5 below
// it, besides the time line. A text of 34 and a time line of 17 thus give 148.5. Without a model
// the text counts as 0.
double CashBonusCell::rowHeight(const std::optional<MessageListModel> &model, double tableWidth)
{
    const double timeLine = std::ceil(QFontMetricsF(timeFont()).height());
    const double text = model ? contentHeight(model->content, textWidth(tableWidth)) : 0;
    return kGap + kTitleTop + kTitleHeight + kContentTop + text + kLineGap + 0.5 + kLineGap + timeLine + kTimeBottom;
}

void CashBonusCell::setupUI()
{
    QWidget *content = contentView();
    content->setAutoFillBackground(true);
    QPalette pal = content->palette();
    pal.setColor(QPalette::Window, Palette::lightBackground());
    content->setPalette(pal);

    auto *card = new KitView(content);
    card->setObjectName(QStringLiteral("container"));
    card->setBackgroundColor(Palette::background());
    card->setCornerRadius(4);
    card->setClipsChildren(true);
    m_container = card;
    m_titleLabel = makeLabel(QString(), Fonts::system(18, QFont::Bold), Palette::text(), m_container);
    m_titleLabel->setWordWrap(false);
    m_titleLabel->setObjectName(QStringLiteral("title"));
    m_contentLabel = makeLabel(QString(), contentFont(), Palette::subText(), m_container);
    m_contentLabel->setWordWrap(true);
    m_contentLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_contentLabel->setObjectName(QStringLiteral("content"));
    auto *hairline = new KitView(m_container);
    hairline->setBackgroundColor(Palette::line());
    m_seprator = hairline;
    m_timeLabel = makeLabel(QString(), timeFont(), Palette::subText(), m_container);
    m_timeLabel->setWordWrap(false);
    m_timeLabel->setObjectName(QStringLiteral("time"));

    // The card has no gap below it, as rowHeight counts kGap only once; the next row's top gap
    // separates two cards.
    AnchorLayout::make(m_container)
        .top(topOf(content), kGap)
        .left(leftOf(content), kGap)
        .right(rightOf(content), -kGap)
        .bottom(bottomOf(content));
    AnchorLayout::make(m_titleLabel)
        .top(topOf(m_container), kTitleTop)
        .left(leftOf(m_container), kInset)
        .right(rightOf(m_container), -kInset)
        .height(kTitleHeight);
    // The lower half is anchored upwards: the time sits on the card's bottom, the hairline above
    // the time, and this label ends above the hairline. It has no height of its own and fills the
    // space between.
    AnchorLayout::make(m_contentLabel)
        .top(bottomOf(m_titleLabel), kContentTop)
        .left(leftOf(m_container), kInset)
        .right(rightOf(m_container), -kInset)
        .bottom(topOf(m_seprator), -kLineGap);
    AnchorLayout::make(m_seprator)
        .left(leftOf(m_container), kInset)
        .right(rightOf(m_container), -kInset)
        .bottom(topOf(m_timeLabel), -kLineGap)
        .height(0.5);
    AnchorLayout::make(m_timeLabel)
        .left(leftOf(m_container), kInset)
        .right(rightOf(m_container), -kInset)
        .bottom(bottomOf(m_container), -kTimeBottom);
}

void CashBonusCell::setModel(const std::optional<MessageListModel> &model)
{
    setupIfNeeded();
    if (!model)
        return;
    m_model = model;
    m_titleLabel->setText(model->title);
    m_contentLabel->setText(model->content);
    m_timeLabel->setText(timeText(model->time));
    // The time label has no height anchor, so it needs its text size before the layout pass; the
    // hairline and the end of the message text hang on its top edge.
    m_timeLabel->adjustSize();
    AnchorLayout::of(contentView())->apply();
}
