/*
 * Builds a task row, fills it from a model and computes the height it needs before any cell
 * exists. setModel creates the views on first use, copies the task in, chooses between no reward,
 * a plain icon and a pill, and then lays the card out again. Taps travel from the button through
 * buttonTapped to onAction with the stored task. The measuring code and the views share the same
 * font functions and margins, so a change to one must be made in the other.
 */
#include "TaskCell.h"

#include "TaskActionButton.h"
#include "TaskColors.h"
#include "base/layout/AnchorLayout.h"
#include "base/view/KitView.h"
#include "base/view/ViewExtensions.h"
#include "base/view/image/ImageView.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QPointer>

#include <cmath>

namespace {

constexpr double kSide = 15;
constexpr double kButtonWidth = 70;

QFont titleFont()
{
    return Fonts::system(14, QFont::Medium);
}

QFont descFont()
{
    return Fonts::system(12);
}

// The condition text's width in a row of that width: the card's inset, the text's left, the button and its gap.
double descWidth(double rowWidth)
{
    // Mirrors the anchors in setupUI. For a row 375 wide: 375 - 30 - 15 - 115 = 215, the same as a
    // 345 wide card whose text runs from 15 to 230, which is 30 short of the button at 260.
    return rowWidth - 2 * kSide - kSide - (30 + kButtonWidth + kSide);
}

} // namespace

TaskImageAmountView::TaskImageAmountView(QWidget *parent)
    : QWidget(parent)
    , m_imageView(new ImageView(this))
    , m_titleL(makeLabel(QString(), Fonts::system(12, QFont::Medium), TaskColors::pillText(), this))
{
    auto *fill = new KitView(this);
    fill->setBackgroundColor(TaskColors::pill());
    fill->setCornerRadius(7.5);
    // The fill is created after the icon and the label, so it has to be lowered or it would cover
    // both.
    fill->lower();
    m_titleL->setWordWrap(false);
    AnchorLayout::make(fill).edges(this);
    AnchorLayout::make(m_imageView)
        .size(15, 15)
        .left(AnchorLayout::Anchor{this, AnchorLayout::Attr::Left})
        .centerY(AnchorLayout::Anchor{this, AnchorLayout::Attr::CenterY});
    AnchorLayout::make(m_titleL)
        .left(AnchorLayout::Anchor{m_imageView, AnchorLayout::Attr::Right}, 2.5)
        .centerY(AnchorLayout::Anchor{this, AnchorLayout::Attr::CenterY});
}

void TaskImageAmountView::setAmount(const QString &text)
{
    m_titleL->setText(text);
    m_titleL->adjustSize();
    // Icon, gap, text and a right margin of 5: text 30 wide gives 52.5, cut to 52. The label must
    // be adjusted first, as its width is read here.
    resize(int(15 + 2.5 + m_titleL->width() + 5), 15);
    AnchorLayout::of(this)->apply();
}

TaskCell::TaskCell(const QString &reuseIdentifier, QWidget *parent)
    : BaseTableViewCell(reuseIdentifier, parent)
{
    setSelectionStyle(SelectionStyle::None);
}

void TaskCell::setupUI()
{
    QWidget *content = contentView();
    content->setAutoFillBackground(true);
    QPalette pal = content->palette();
    pal.setColor(QPalette::Window, Palette::lightBackground());
    content->setPalette(pal);

    m_container = new KitView(content);
    m_container->setBackgroundColor(Palette::background());
    m_titleL = makeLabel(QString(), titleFont(), Palette::text(), m_container);
    m_titleL->setWordWrap(false);
    m_descL = makeLabel(QString(), descFont(), Palette::subText(), m_container);
    m_actionB = new TaskActionButton(m_container);
    // The tap closure holds a guarded pointer, so a call that comes after the cell is destroyed
    // does nothing.
    QPointer<TaskCell> self(this);
    m_actionB->addTapAction([self](KitButton *) {
        if (self)
            self->buttonTapped();
    });
    m_titleImageView = new ImageView(m_container);
    m_titleImageView->hide();
    m_amountView = new TaskImageAmountView(m_container);
    m_amountView->hide();

    using A = AnchorLayout::Attr;
    const auto at = [](QWidget *v, A a) { return AnchorLayout::Anchor{v, a}; };
    AnchorLayout::make(m_container)
        .left(at(content, A::Left), kSide)
        .right(at(content, A::Right), -kSide)
        .top(at(content, A::Top))
        .bottom(at(content, A::Bottom));
    AnchorLayout::make(m_actionB)
        .size(kButtonWidth, 30)
        .right(at(m_container, A::Right), -kSide)
        .centerY(at(m_container, A::CenterY));
    AnchorLayout::make(m_titleL)
        .left(at(m_container, A::Left), kSide)
        .top(at(m_container, A::Top), 8)
        .rightAtMost(at(m_actionB, A::Left), -30);
    AnchorLayout::make(m_titleImageView).size(20, 20).left(at(m_titleL, A::Right), 5).centerY(at(m_titleL, A::CenterY));
    AnchorLayout::make(m_amountView).left(at(m_titleL, A::Right), 8).centerY(at(m_titleL, A::CenterY)).height(15);
    AnchorLayout::make(m_descL)
        .left(at(m_titleL, A::Left))
        .top(at(m_titleL, A::Bottom), 2.5)
        .right(at(m_actionB, A::Left), -30);
}

void TaskCell::setModel(const std::optional<TaskModel> &model)
{
    // The child views are null until setupUI has run, so this comes before anything touches them.
    // A null model then leaves the row showing its previous task.
    setupIfNeeded();
    if (!model)
        return;
    m_model = model;
    const TaskModel &task = *m_model;
    m_titleL->setText(task.titleText());
    // The reward icon and the pill are anchored to the title's right edge, so the label has to
    // take its new width before the layout is applied below.
    m_titleL->adjustSize();
    m_descL->setText(task.conditionDescribe);
    m_actionB->setType(task.statusValue());
    // Must follow setType, which writes the status's own title; this one replaces it with the
    // title chosen for the task.
    m_actionB->setTitle(TaskRules::buttonTitle(task));

    switch (TaskRules::rewardDisplay(task)) {
    case TaskRules::RewardDisplay::none:
        m_titleImageView->hide();
        m_amountView->hide();
        break;
    case TaskRules::RewardDisplay::plainIcon:
        m_titleImageView->setImageUrl(task.rewardIcon);
        m_titleImageView->setVisible(true);
        m_amountView->hide();
        break;
    case TaskRules::RewardDisplay::pill:
        m_titleImageView->hide();
        m_amountView->imageView()->setImageUrl(task.rewardIcon);
        m_amountView->setAmount(task.rewardText());
        // The pill's width changes with its amount, so its anchors are rebuilt with the width
        // setAmount has just given it; setupUI fixed only the height.
        AnchorLayout::remake(m_amountView)
            .left(AnchorLayout::Anchor{m_titleL, AnchorLayout::Attr::Right}, 8)
            .centerY(AnchorLayout::Anchor{m_titleL, AnchorLayout::Attr::CenterY})
            .size(m_amountView->width(), 15);
        m_amountView->show();
        break;
    }
    AnchorLayout::of(m_container)->apply();
}

double TaskCell::heightFor(const TaskModel &model, double rowWidth)
{
    const QFontMetricsF title(titleFont());
    const QFontMetricsF desc(descFont());
    // The floor of 1 keeps a very narrow row from handing the text measurement a zero or negative
    // width.
    const double width = std::max(1.0, descWidth(rowWidth));
    const QRectF text = desc.boundingRect(QRectF(0, 0, width, 10000), Qt::TextWordWrap, model.conditionDescribe);
    // Top margin, title, gap, wrapped condition and bottom margin. A title 17 high over 30 of text
    // gives 65.5, while 15 of text gives 50.5 and is raised to the minimum of 60.
    const double height = 8 + std::ceil(title.height()) + 2.5 + std::ceil(text.height()) + 8;
    return std::max(60.0, height);
}

void TaskCell::buttonTapped()
{
    if (!m_model || !onAction)
        return;
    onAction(*m_model, TaskRules::buttonAction(*m_model));
}
