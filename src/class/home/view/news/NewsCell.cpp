/*
 * Builds the news rows and the row of category chips above such a list. The large-image cell uses
 * the parts and the setModel of NewsCell and differs only in layoutViews, which therefore runs
 * after all parts exist. The chip row keeps its selection in the selectFlag of categories: select
 * rewrites the flags, redraws the chips, centres the tapped one and then calls block. Chips and
 * categories are paired by index, so reloadData has to follow every change of the list.
 */
#include "NewsCell.h"

#include "base/KitScreen.h"
#include "base/layout/AnchorLayout.h"
#include "base/view/ImageTextView.h"
#include "base/view/KitAnimation.h"
#include "base/view/KitImage.h"
#include "base/view/KitView.h"
#include "base/view/ViewExtensions.h"
#include "base/view/image/ImageView.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "extension/ui/TextMeasure.h"

#include <QEvent>
#include <QLabel>
#include <QPropertyAnimation>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>

namespace {

// Both counters are made here so that they look alike; the "0" stands until setModel writes the
// real figure.
ImageTextView *countView(const QString &icon, QWidget *parent)
{
    return new ImageTextView(KitImage::named(icon), QStringLiteral("0"), ImageTextPosition::imageLeft,
                             Palette::subText(), Fonts::system(11), 1, 13, 13, 5, 80, parent);
}

// Two lines of the headline: 40 points, or as much more as the language's font stacks two lines in.
int titleHeight(const QFont &font)
{
    return std::max(40, Fonts::linesHeight(font, 2));
}

void setCount(ImageTextView *view, qint64 count)
{
    // The number is written in full, without grouping or shortening: 12500 shows as "12500".
    view->textL()->setText(QString::number(count));
}

} // namespace

void NewsCell::setupUI()
{
    m_container = new QWidget(contentView());
    AnchorLayout::make(m_container).edges(contentView());
    m_coverImageView = new ImageView(m_container);
    m_coverImageView->setContentMode(ImageView::ContentMode::scaleAspectFill);
    m_coverImageView->setBackgroundColor(Palette::lightBackground());
    m_coverImageView->setCornerRadius(15);
    m_titleLabel = makeLabel(QString(), Fonts::system(14, QFont::Medium), Palette::text(), m_container);
    m_titleLabel->setObjectName(QStringLiteral("newsTitle"));
    m_titleLabel->setWordWrap(true);
    m_titleLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_timeLabel = makeLabel(QString(), Fonts::system(11), Palette::subText(), m_container);
    m_timeLabel->setObjectName(QStringLiteral("newsTime"));
    m_likeView = countView(QStringLiteral("icon_analyse_like_normal"), m_container);
    m_likeView->setObjectName(QStringLiteral("likeView"));
    m_seeView = countView(QStringLiteral("icon_analyse_see"), m_container);
    // This counter only informs, so a click on it goes to what lies beneath instead of stopping
    // here.
    m_seeView->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The cell changes neither the icon nor the count on a tap; they change when setModel gets a
    // new model. likeBlock is looked up at the tap and may be set late.
    addTapAction(m_likeView, [this](QWidget *) {
        if (likeBlock)
            likeBlock();
    });
    // Comes last because the layout places the parts made above, and a subclass may also move them
    // to another parent.
    layoutViews();
}

void NewsCell::layoutViews()
{
    AnchorLayout::make(m_coverImageView).left(leftOf(m_container), 15).centerY(centerYOf(m_container)).size(124, 90);
    AnchorLayout::make(m_titleLabel)
        .left(rightOf(m_coverImageView), 12)
        .right(rightOf(m_container), -15)
        .top(topOf(m_coverImageView), 2)
        .height(titleHeight(m_titleLabel->font()));
    AnchorLayout::make(m_timeLabel).left(leftOf(m_titleLabel)).bottom(bottomOf(m_coverImageView), -2).height(16);
    AnchorLayout::make(m_seeView).right(rightOf(m_container), -15).centerY(centerYOf(m_timeLabel)).size(50, 16);
    AnchorLayout::make(m_likeView).right(leftOf(m_seeView), -10).centerY(centerYOf(m_timeLabel)).size(50, 16);
}

void NewsCell::setModel(const NewsModel &model)
{
    // The parts do not exist before the setup has run, and a model may be set before anything else
    // asked for it.
    setupIfNeeded();
    m_model = model;
    // Clears the picture of the previous article, which a reused cell would otherwise show until
    // the new one is loaded.
    m_coverImageView->setImage(QImage());
    m_coverImageView->setImageUrl(model.thumbnail);
    m_titleLabel->setText(model.title);
    m_timeLabel->setText(NewsModel::timeText(model.time));
    m_likeView->imageView()->setPixmap(KitImage::named(model.supportFlag ? QStringLiteral("icon_analyse_like_selected")
                                                                         : QStringLiteral("icon_analyse_like_normal")));
    setCount(m_likeView, model.support);
    setCount(m_seeView, model.pageviews);
}

void NewsLargeImageCell::layoutViews()
{
    auto *card = new KitView(m_container);
    card->setBackgroundColor(Palette::background());
    card->setCornerRadius(15);
    card->setShadow(Palette::line(), 10, QPointF(0, 2), 1);
    card->lower();
    AnchorLayout::make(card)
        .left(leftOf(m_container), 15)
        .right(rightOf(m_container), -15)
        .top(topOf(m_container), 10)
        .bottom(bottomOf(m_container), -10);
    m_coverImageView->setCornerRadius(0);
    // The parts move from the container into the card: as its children they are drawn over its
    // background, and their anchors can use its edges.
    m_coverImageView->setParent(card);
    m_titleLabel->setParent(card);
    m_timeLabel->setParent(card);
    m_likeView->setParent(card);
    m_seeView->setParent(card);
    m_titleLabel->setWordWrap(false);
    AnchorLayout::make(m_coverImageView).left(leftOf(card)).right(rightOf(card)).top(topOf(card)).height(182);
    // One line instead of two: a font whose line needs 24 gets 24, one that needs 17 still gets
    // 20.
    AnchorLayout::make(m_titleLabel)
        .left(leftOf(card), 15)
        .right(rightOf(card), -15)
        .top(bottomOf(m_coverImageView), 12)
        .height(std::max(20, Fonts::lineHeight(m_titleLabel->font())));
    // With a title of 20 the parts end at 182 + 12 + 20 + 12 + 16 = 242 in the card. With the
    // card's margins of 10 above and below, a row has to be at least 262 high to hold them.
    AnchorLayout::make(m_timeLabel).left(leftOf(card), 15).top(bottomOf(m_titleLabel), 12).height(16);
    AnchorLayout::make(m_seeView).right(rightOf(card), -15).centerY(centerYOf(m_timeLabel)).size(50, 16);
    AnchorLayout::make(m_likeView).right(leftOf(m_seeView), -10).centerY(centerYOf(m_timeLabel)).size(50, 16);
}

void NewsFilterCell::setupUI()
{
    m_titleLabel = makeLabel(QString(), Fonts::system(13), Palette::text(), this);
    m_titleLabel->setAlignment(Qt::AlignCenter);
    m_titleLabel->setAutoFillBackground(true);
    AnchorLayout::make(m_titleLabel).edges(this);
}

void NewsFilterCell::setModel(const QuotationCategoryModel &model)
{
    setupIfNeeded();
    m_titleLabel->setText(model.categoryName);
    // A selected chip turns the colours round: the text colour becomes its background and the text
    // turns white.
    const QColor fg = model.selectFlag ? Palette::whiteText() : Palette::text();
    const QColor bg = model.selectFlag ? Palette::text() : Palette::lightBackground();
    // name() gives the colour as #rrggbb, so an alpha value would be lost here. The radius of 15
    // is half the chip's height of 30, which rounds its ends fully.
    m_titleLabel->setStyleSheet(
        QStringLiteral("color: %1; background-color: %2; border-radius: 15px;").arg(fg.name(), bg.name()));
}

NewsFilterView::NewsFilterView(QWidget *parent)
    : BaseView(parent)
{
    setObjectName(QStringLiteral("NewsFilterView"));
    resize(int(KitScreen::width()), 70);
    setBackgroundColor(Palette::background());
    setClipsChildren(true);
    // A scrolling row the finger does not move: chips past the edge come in when a tap centres them.
    m_collection = new QScrollArea(this);
    m_collection->setObjectName(QStringLiteral("newsChips"));
    m_collection->setFrameShape(QFrame::NoFrame);
    m_collection->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_collection->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_collection->setWidgetResizable(false);
    m_collection->setFocusPolicy(Qt::NoFocus);
    m_collection->viewport()->setAutoFillBackground(false);
    // A scroll area gets its wheel events at the viewport, so the filter has to sit there and not
    // on the area itself.
    m_collection->viewport()->installEventFilter(this);
    // 20 above and 30 of height leave 20 below in the view's 70.
    m_collection->setGeometry(0, 20, int(KitScreen::width()), 30);
    m_row = new QWidget;
    m_row->setAutoFillBackground(false);
    m_row->resize(int(KitScreen::width()), 30);
    m_collection->setWidget(m_row);
}

bool NewsFilterView::eventFilter(QObject *watched, QEvent *event)
{
    // The wheel passes on to the page instead of moving the row.
    if (event->type() == QEvent::Wheel && m_collection && watched == m_collection->viewport()) {
        // Both steps are needed: returning true keeps the scroll area from handling the wheel, and
        // the ignored event is then offered to the parent.
        event->ignore();
        return true;
    }
    return BaseView::eventFilter(watched, event);
}

double NewsFilterView::chipWidth(const QString &name)
{
    // The huge bounds keep the name on one line. The size 13 has to match the font in
    // NewsFilterCell, or the chip will not fit its text; a name 40 wide gives a chip of 75.
    return TextMeasure::textSize(name, 13, QSizeF(1e6, 1e6)).width() + 35;
}

void NewsFilterView::reloadData()
{
    // All chips are made anew, so pointers to the old ones are dead after this call. The scroll
    // position is not set here.
    qDeleteAll(m_cells);
    m_cells.clear();
    double x = 15;
    for (int i = 0; i < categories.size(); ++i) {
        auto *cell = new NewsFilterCell(m_row);
        cell->setObjectName(QStringLiteral("newsChip"));
        const double w = chipWidth(categories.at(i).categoryName);
        cell->setGeometry(int(x), 0, int(w), 30);
        cell->setModel(categories.at(i));
        addTapAction(cell, [this, i](QWidget *) { select(i); });
        cell->show();
        m_cells.append(cell);
        // The sum keeps its fractions and only the placed value is cut: a first chip of 75.5 puts
        // the second at 100 and leaves x at 100.5, so the cuts do not add up along the row.
        x += w + 10;
    }
    // x already holds the gap of 10 after the last chip, so 5 more make the right margin 15 like
    // the left. The row is never narrower than the view.
    m_row->resize(int(std::max(x + 5, double(width()))), 30);
}

// Returns a copy of the first flagged category, or nothing when none is flagged, as with an empty
// list.
std::optional<QuotationCategoryModel> NewsFilterView::selected() const
{
    for (const QuotationCategoryModel &c : categories) {
        if (c.selectFlag)
            return c;
    }
    return std::nullopt;
}

void NewsFilterView::select(int index)
{
    if (index < 0 || index >= categories.size())
        return;
    for (int i = 0; i < categories.size(); ++i) {
        // Each flag is written, not just two, so exactly one is set afterwards whatever the list
        // held before.
        categories[i].selectFlag = i == index;
        m_cells.at(i)->setModel(categories.at(i));
    }
    // The tapped chip to the middle, as far as the row reaches.
    const QRect chip = m_cells.at(index)->geometry();
    // A row of 600 in a viewport of 375 can shift by 225. A chip centred at 300 gives 300 - 187 =
    // 113; one at 100 would give -87 and stays at 0. A row that fits gives 0 for every chip.
    const int maxShift = std::max(0, m_row->width() - m_collection->viewport()->width());
    const int shift = std::clamp(chip.center().x() - m_collection->viewport()->width() / 2, 0, maxShift);
    QScrollBar *bar = m_collection->horizontalScrollBar();
    // The bar cuts values to its range, so the range is set before the new value or the slide uses
    // it.
    bar->setRange(0, maxShift);
    // An earlier slide is stopped first, or two animations would move the same bar.
    if (m_slide)
        m_slide->stop();
    const int duration = KitAnimation::duration(250);
    // With no duration, while hidden or when already in place, the bar is set directly and no
    // animation is made.
    if (duration == 0 || !isVisible() || bar->value() == shift) {
        bar->setValue(shift);
    } else {
        auto *slide = new QPropertyAnimation(bar, "value", this);
        slide->setDuration(duration);
        slide->setEasingCurve(QEasingCurve::OutCubic);
        // No start value is set, so the slide begins where the bar stands, also after an
        // interrupted one.
        slide->setEndValue(shift);
        m_slide = slide;
        slide->start(QAbstractAnimation::DeleteWhenStopped);
    }
    // Called last, so selected() already gives the new category inside it. It is called without
    // waiting for the slide, and also when the chip was selected before.
    if (block)
        block(categories.at(index));
}
