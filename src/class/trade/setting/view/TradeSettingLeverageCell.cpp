/*
 * Lays out the leverage row by hand: a title above a scroll area whose content widget holds one
 * fixed-size chip per leverage. setLeverages throws the old chips away and builds new ones,
 * placing them left to right and sizing the content to fit. A tap travels from the chip's mouse
 * release through its tapped callback to the row's leverageBlock, with the leverage the chip was
 * built for. The row changes no selection itself; the highlight moves when a new list is set.
 */
#include "TradeSettingLeverageCell.h"

#include "base/layout/AnchorLayout.h"
#include "base/view/label/EdgeLabel.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Metrics.h"
#include "extension/ui/Palette.h"

#include <QLabel>
#include <QMouseEvent>
#include <QScrollArea>

namespace {
constexpr double kChipSpacing = 15;

QFont chipFont()
{
    return Fonts::isFamilyAvailable(QStringLiteral("DIN")) ? QFont(QStringLiteral("DIN"), 14) : Fonts::system(14);
}
} // namespace

TradeSettingLeverageCollectionCell::TradeSettingLeverageCollectionCell(QWidget *parent)
    : BaseCollectionViewCell(parent)
{
    setupIfNeeded();
}

void TradeSettingLeverageCollectionCell::setupUI()
{
    resize(int(kWidth), int(kHeight));
    m_titleLabel = new EdgeLabel(this);
    m_titleLabel->setEdge(QMarginsF(5, 0, 5, 0));
    m_titleLabel->setFont(chipFont());
    m_titleLabel->setAlignment(Qt::AlignCenter);
    m_titleLabel->setCornerRadius(12);
    AnchorLayout::make(m_titleLabel).edges(this);
    AnchorLayout::of(this)->apply();
    setCursor(Qt::PointingHandCursor);
}

void TradeSettingLeverageCollectionCell::setLeverage(const std::optional<LeverageModel> &leverage)
{
    m_leverage = leverage;
    m_titleLabel->setText(leverage ? QStringLiteral("1 : ") + leverage->proportion : QString());
    const bool current = leverage && leverage->current;
    m_titleLabel->setBackgroundColor(current ? Palette::theme() : Palette::lightBackground());
    m_titleLabel->setTextColor(current ? Palette::whiteText() : Palette::subText());
    // A long proportion shrinks to fit the chip.
    QFont font = chipFont();
    // The 10 covers the label's side edges of 5 each, leaving 46 of the 56 for text.
    const double room = kWidth - 10;
    while (font.pointSizeF() > 8 && QFontMetricsF(font).horizontalAdvance(m_titleLabel->text()) > room)
        font.setPointSizeF(font.pointSizeF() - 1);
    m_titleLabel->setFont(font);
}

void TradeSettingLeverageCollectionCell::mouseReleaseEvent(QMouseEvent *event)
{
    // Qt delivers the release to the pressed widget even after the pointer has left it, so sliding
    // off the chip before letting go cancels the tap.
    if (rect().contains(event->position().toPoint()) && tapped)
        tapped();
}

TradeSettingLeverageCell::TradeSettingLeverageCell(const QString &reuseIdentifier, QWidget *parent)
    : BaseTableViewCell(reuseIdentifier, parent)
{}

// Has to run before setLeverages, which creates the chips inside m_content.
void TradeSettingLeverageCell::setupUI()
{
    using A = AnchorLayout::Attr;
    QWidget *content = contentView();
    m_titleLabel = new QLabel(content);
    m_titleLabel->setFont(Fonts::system(14));
    QPalette p = m_titleLabel->palette();
    p.setColor(QPalette::WindowText, Palette::text());
    m_titleLabel->setPalette(p);
    m_collection = new QScrollArea(content);
    m_collection->setObjectName(QStringLiteral("leverageCollection"));
    m_collection->setFrameShape(QFrame::NoFrame);
    m_collection->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_collection->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The content keeps the size setLeverages gives it; when that is wider than the area, the row
    // scrolls sideways although both scroll bars are hidden.
    m_collection->setWidgetResizable(false);
    QPalette bg = m_collection->palette();
    bg.setColor(QPalette::Window, Palette::background());
    m_collection->setPalette(bg);
    m_content = new QWidget;
    m_content->setPalette(bg);
    m_collection->setWidget(m_content);
    AnchorLayout::make(m_titleLabel)
        .left({content, A::Left}, 15)
        .right({content, A::Right}, -15)
        .top({content, A::Top}, 13.5)
        .height(17.5);
    // Leaves 15 at each side of the screen. The chips end at 46 + 24 = 70, so a row of 85 keeps 15
    // below them.
    AnchorLayout::make(m_collection)
        .left({content, A::Left}, 15)
        .top({content, A::Top}, 46)
        .size(Metrics::kScreenWidth() - 30, TradeSettingLeverageCollectionCell::kHeight);
}

void TradeSettingLeverageCell::setLeverages(const QList<LeverageModel> &leverages)
{
    m_leverages = leverages;
    qDeleteAll(m_chips);
    m_chips.clear();
    double x = 0;
    for (const LeverageModel &leverage : leverages) {
        auto *chip = new TradeSettingLeverageCollectionCell(m_content);
        chip->setObjectName(QStringLiteral("leverage-") + leverage.proportion);
        chip->setLeverage(leverage);
        chip->move(int(x), 0);
        // The leverage is captured by value, while leverageBlock is looked up at the tap, so the
        // block may be set or replaced after the chips are made.
        chip->tapped = [this, leverage] {
            if (leverageBlock)
                leverageBlock(leverage);
        };
        // A child added to a parent that is already visible stays hidden until shown.
        chip->show();
        m_chips.append(chip);
        x += TradeSettingLeverageCollectionCell::kWidth + kChipSpacing;
    }
    // Takes off the gap after the last chip: three chips sit at 0, 71 and 142, x ends at 213 and
    // the width is 198. An empty list would give -15, hence the 0.
    const double width = leverages.isEmpty() ? 0 : x - kChipSpacing;
    m_content->resize(int(std::ceil(width)), int(TradeSettingLeverageCollectionCell::kHeight));
}
