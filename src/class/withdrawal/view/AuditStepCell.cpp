/*
 * Draws one step of an audit timeline: a dot or icon on the left, joined by vertical lines to the
 * neighbouring rows, with title and content on the right. setupUI creates and anchors the widgets,
 * configure fills them for a row, and the static height predicts the space needed without a cell.
 * The distances in height repeat those in setupUI, so the two must change together.
 */
#include "AuditStepCell.h"

#include "base/layout/AnchorLayout.h"
#include "base/view/BaseView.h"
#include "base/view/ViewExtensions.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"

#include <QLabel>

#include <cmath>

namespace {
// Colours either kind of view: the dot is a BaseView with its own background colour, the lines are
// plain widgets.
void fill(QWidget *view, const QColor &color)
{
    if (auto *kit = qobject_cast<BaseView *>(view)) {
        kit->setBackgroundColor(color);
        return;
    }
    // A plain QWidget child doesn't paint its palette's window colour unless this is on, so the
    // lines would be invisible.
    view->setAutoFillBackground(true);
    QPalette pal = view->palette();
    pal.setColor(QPalette::Window, color);
    view->setPalette(pal);
}
} // namespace

AuditStepCell::AuditStepCell(const QString &reuseIdentifier, QWidget *parent)
    : BaseTableViewCell(reuseIdentifier, parent)
{}

// Finished and progress share the theme colour; waiting, like a value outside the enum, falls
// through to the border colour.
QColor AuditStepCell::colorOf(CommonAuditStepStatus status)
{
    switch (status) {
    case CommonAuditStepStatus::finished:
    case CommonAuditStepStatus::progress:
        return Palette::theme();
    case CommonAuditStepStatus::error:
        return Palette::red();
    case CommonAuditStepStatus::waiting:
        break;
    }
    return Palette::border();
}

double AuditStepCell::height(const AuditStepModel &step, double width)
{
    // Takes off the icon's left inset of 20, its width of 15, the gap of 15 and the right inset of
    // 15: a width of 375 leaves 310 for text.
    const double textWidth = width - 20 - 15 - 15 - 15;
    // What a wrapping label of that font needs for the text.
    const auto textHeight = [textWidth](const QFont &font, const QString &text) {
        // An empty text counts as no height, though the fixed distances around it remain.
        if (text.isEmpty())
            return 0.0;
        // A temporary label does the measuring, so this needs a running QApplication and the GUI
        // thread.
        QLabel probe;
        probe.setFont(font);
        probe.setWordWrap(true);
        probe.setText(text);
        return double(probe.heightForWidth(int(textWidth)));
    };
    // Top inset 10, gap 3 and bottom inset 30: a title of 17 and content of 15 give 75. Rounding
    // up avoids clipping a fraction.
    return std::ceil(10 + textHeight(Fonts::system(14), step.title) + 3 + textHeight(Fonts::system(12), step.content) +
                     30);
}

// Must run before configure, which uses these widgets without checking them.
void AuditStepCell::setupUI()
{
    QWidget *content = contentView();
    // Stacked dot, title, content, the two lines, icon: the icon covers the lines' ends.
    auto *dot = new BaseView(content);
    // Half of the dot's size of 10, which makes it a circle.
    dot->setCornerRadius(5);
    m_dot = dot;
    m_titleLabel = makeLabel(QString(), Fonts::system(14), Palette::text(), content);
    m_titleLabel->setObjectName(QStringLiteral("stepTitle"));
    m_contentLabel = makeLabel(QString(), Fonts::system(12), Palette::subText(), content);
    m_contentLabel->setObjectName(QStringLiteral("stepContent"));
    m_lineAbove = new QWidget(content);
    m_lineBelow = new QWidget(content);
    m_icon = new QLabel(content);
    m_icon->setAlignment(Qt::AlignCenter);
    // Scales the pixmap to the 15 by 15 label whatever its own size.
    m_icon->setScaledContents(true);
    // The icon takes its vertical centre from the title, while the title takes its left edge from
    // the icon; the two depend on each other on different axes only.
    AnchorLayout::make(m_icon).left(leftOf(content), 20).centerY(centerYOf(m_titleLabel)).size(15, 15);
    // The dot is centred on the icon, so the lines meet at the same point whichever of the two is
    // visible.
    AnchorLayout::make(m_dot).centerX(centerXOf(m_icon)).centerY(centerYOf(m_icon)).size(10, 10);
    // The lines reach 5 points past the row's edges, so that neighbouring rows' lines meet.
    AnchorLayout::make(m_lineAbove)
        .centerX(centerXOf(m_icon))
        .top(topOf(content), -5)
        .bottom(centerYOf(m_dot))
        .width(1);
    AnchorLayout::make(m_lineBelow)
        .centerX(centerXOf(m_icon))
        .top(centerYOf(m_dot))
        .bottom(bottomOf(content), 5)
        .width(1);
    AnchorLayout::make(m_titleLabel).left(rightOf(m_icon), 15).right(rightOf(content), -15).top(topOf(content), 10);
    AnchorLayout::make(m_contentLabel)
        .left(leftOf(m_titleLabel))
        .right(rightOf(content), -15)
        .top(bottomOf(m_titleLabel), 3)
        .bottom(bottomOf(content), -30);
}

// Needs the whole list, not just its own step, because the line below takes its colour from the
// next step.
void AuditStepCell::configure(int row, const std::vector<AuditStepModel> &steps)
{
    // A row outside the list leaves the cell's previous contents in place.
    if (row < 0 || row >= int(steps.size()))
        return;
    const AuditStepModel &step = steps[size_t(row)];
    m_titleLabel->setText(step.title);
    QPalette pal = m_titleLabel->palette();
    // The colour is set on each call, also when the step has none, so a reused cell doesn't keep
    // the colour of its former row.
    pal.setColor(QPalette::WindowText, step.textColor.isValid() ? step.textColor : Palette::text());
    m_titleLabel->setPalette(pal);
    m_contentLabel->setText(step.content);
    m_icon->setPixmap(step.image);
    // Exactly one of icon and dot shows, decided by whether the step has an image.
    m_icon->setVisible(!step.image.isNull());
    m_dot->setVisible(step.image.isNull());
    fill(m_dot, colorOf(step.status));
    // The first row has no line above and the last none below, so the timeline ends at its outer
    // dots.
    m_lineAbove->setVisible(row > 0);
    fill(m_lineAbove, colorOf(step.status));
    m_lineBelow->setVisible(row + 1 < int(steps.size()));
    // The line takes the next step's colour, matching the upper line of that row. With finished,
    // progress, waiting, row 1 has a theme line above and a border line below.
    if (row + 1 < int(steps.size()))
        fill(m_lineBelow, colorOf(steps[size_t(row) + 1].status));
}
