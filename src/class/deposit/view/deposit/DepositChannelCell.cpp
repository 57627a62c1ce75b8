/*
 * Shows one payment channel as a table row. setupUI creates the views once with provisional
 * constraints, and setModel then fills them and rebuilds the constraints that depend on measured
 * text: the name, the bonus tag and the remark. The layout is applied twice per model, first to
 * learn where the name and the selection mark end up, then again after the limit text has been
 * fitted between them. The text getters read back what the row shows, except that nameText prefers
 * the full name from the model.
 */
#include "DepositChannelCell.h"

#include "base/layout/AnchorLayout.h"
#include "base/view/BaseView.h"
#include "base/view/KitIcons.h"
#include "base/view/LabelFit.h"
#include "base/view/ViewExtensions.h"
#include "base/view/image/ImageView.h"
#include "base/view/label/EdgeLabel.h"
#include "class/deposit/model/DepositAmounts.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "platform/Localization.h"

#include <QFontMetricsF>
#include <QLabel>

#include <algorithm>

DepositChannelCell::DepositChannelCell(const QString &reuseIdentifier, QWidget *parent)
    : BaseTableViewCell(reuseIdentifier, parent)
{}

void DepositChannelCell::setupUI()
{
    setSelectionStyle(SelectionStyle::None);
    auto *bg = new BaseView(contentView());
    bg->setBackgroundColor(Palette::lightBackground());
    AnchorLayout::make(bg).edges(contentView());
    m_container = new BaseView(contentView());
    m_container->setBackgroundColor(Palette::background());
    m_channelImageView = new ImageView(m_container);
    m_channelImageView->setObjectName(QStringLiteral("channelImageView"));
    m_channelImageView->setBackgroundColor(Palette::placeholderGray());
    // Half of the 35-point side, which makes the image a circle.
    m_channelImageView->setCornerRadius(17.5);
    m_channelTextLabel = makeLabel({}, Fonts::system(14, QFont::Medium), Palette::text(), m_container);
    m_channelTextLabel->setWordWrap(false);
    m_channelLimitLabel = makeLabel({}, Fonts::system(12), Palette::subText(), m_container);
    m_channelLimitLabel->setWordWrap(false);
    m_channelSubTextLabel = makeLabel({}, Fonts::system(12), Palette::subText(), m_container);
    m_channelSubTextLabel->setWordWrap(false);
    m_selectImageView = new QLabel(m_container);
    m_cashBonusLabelBgView = new BaseView(m_container);
    m_cashBonusLabelBgView->setCornerRadius(10, BaseView::TopLeft | BaseView::BottomRight);
    m_cashBonusLabel = new EdgeLabel(m_cashBonusLabelBgView);
    m_cashBonusLabel->setEdge(QMarginsF(5, 2, 5, 2));
    m_cashBonusLabel->setFont(Fonts::system(10));
    m_cashBonusLabel->setTextColor(Palette::whiteText());
    m_cashBonusLabelBgView->hide();
    makeConstraints();
}

// Runs at the end of setupUI, so an override finds all the views created. The name's bottom lies 2
// below the row's centre and the remark starts 4 under it, so the two lines straddle the centre.
void DepositChannelCell::makeConstraints()
{
    QWidget *c = m_container;
    AnchorLayout::make(c)
        .left(leftOf(contentView()), 15)
        .right(rightOf(contentView()), -15)
        .top(topOf(contentView()))
        .bottom(bottomOf(contentView()));
    AnchorLayout::make(m_channelImageView).left(leftOf(c), 15).centerY(centerYOf(c)).size(35, 35);
    AnchorLayout::make(m_selectImageView).right(rightOf(c), -15).centerY(centerYOf(c)).size(16, 16);
    AnchorLayout::make(m_channelTextLabel).left(rightOf(m_channelImageView), 12).bottom(centerYOf(c), 2).height(20);
    AnchorLayout::make(m_channelLimitLabel)
        .left(rightOf(m_channelTextLabel), 12)
        .centerY(centerYOf(m_channelTextLabel))
        .rightAtMost(leftOf(m_selectImageView), -8)
        .height(18);
    // The width of 10 is provisional: the tag is hidden until setModel has a text to measure.
    AnchorLayout::make(m_cashBonusLabelBgView)
        .left(rightOf(m_channelImageView), 8)
        .top(bottomOf(m_channelTextLabel), 4)
        .height(16)
        .width(10);
    AnchorLayout::make(m_channelSubTextLabel)
        .left(leftOf(m_channelTextLabel))
        .top(bottomOf(m_channelTextLabel), 4)
        .right(leftOf(m_selectImageView), -8)
        .height(16);
}

// Without a model the row keeps its previous content. setupUI must have run before, since the
// views are used here without a check.
void DepositChannelCell::setModel(const std::optional<DepositChannelModel> &model)
{
    if (!model)
        return;
    m_model = model;
    const DepositChannelModel &m = *model;
    m_channelImageView->setImageUrl(m.icon);
    // The full name is set again for each model, which undoes an ellipsis left by the previous
    // one. Its width is then fixed to the measured text, because the limit label is anchored to
    // its right edge.
    m_channelTextLabel->setText(m.name);
    m_channelTextLabel->adjustSize();
    AnchorLayout::remake(m_channelTextLabel)
        .left(rightOf(m_channelImageView), 12)
        .bottom(centerYOf(m_container), 2)
        .height(20)
        .width(m_channelTextLabel->sizeHint().width());
    m_channelSubTextLabel->setText(m.remark);
    m_channelLimitLabel->setText(localized(QStringLiteral("WithDraw_Limit")) + u' ' +
                                 DepositAmounts::limitRange(m, true));
    m_selectImageView->setPixmap(
        m.u_isselected ? KitIcons::pixmap(QStringLiteral("icon_selected"), QSize(16, 16))
                       : tinted(KitIcons::pixmap(QStringLiteral("icon_normal"), QSize(16, 16)), Palette::theme()));
    const QString tag = DepositAmounts::cashBonusTag(m, localized(QStringLiteral("Ranking_Bonus")));
    // The remark's shift from the name's left edge. A tag 40 wide runs from 58 to 98, as the image
    // ends at 50; the remark then starts at 62 + 44 = 106, which leaves 8 between them.
    double remarkLeft = 0;
    if (!tag.isEmpty()) {
        m_cashBonusLabel->setText(tag);
        m_cashBonusLabel->sizeToFit();
        const QSize size = m_cashBonusLabel->sizeHint();
        m_cashBonusLabel->setGeometry(0, 0, size.width(), size.height());
        AnchorLayout::remake(m_cashBonusLabelBgView)
            .left(rightOf(m_channelImageView), 8)
            .centerY(centerYOf(m_channelSubTextLabel))
            .size(size.width(), size.height());
        m_cashBonusLabelBgView->setGradient({Palette::bonusTagStart(), Palette::bonusTagEnd()}, {0, 1},
                                            GradientDirection::leftToRight);
        m_cashBonusLabelBgView->show();
        remarkLeft = size.width() + 4;
    } else {
        // A reused row may still hold the last channel's tag. The gradient is cleared too, because
        // cashBonusGradient reports it without looking at whether the tag is hidden.
        m_cashBonusLabel->setText({});
        m_cashBonusLabelBgView->setGradient({}, {}, GradientDirection::leftToRight);
        m_cashBonusLabelBgView->hide();
    }
    AnchorLayout::remake(m_channelSubTextLabel)
        .left(leftOf(m_channelTextLabel), remarkLeft)
        .top(bottomOf(m_channelTextLabel), 4)
        .right(leftOf(m_selectImageView), -8)
        .height(16);
    // The positions and widths read below are current only after this pass.
    AnchorLayout::of(m_container)->apply();
    // The limit line shares the row with the name: a long one shrinks to fit rather than being cut, and when even
    // the smallest limit does not fit, the name gives up room and ends with an ellipsis.
    const double rowEnd = m_selectImageView->x() - 8;
    const double nameLeft = m_channelTextLabel->x();
    // Space left for the limit after the name and a gap of 12. In a card 345 wide the mark starts
    // at 314, so the row ends at 306; a name 100 wide from 62 leaves 306 - 174 = 132. A very long
    // name makes this negative, which counts as zero in the call below.
    double room = rowEnd - (nameLeft + m_channelTextLabel->width() + 12);
    if (!LabelFit::shrinkToFit(m_channelLimitLabel, std::max(room, 0.0), 12, 9)) {
        // Measured in the font the failed attempt left on the label, with 1 added against
        // rounding.
        const double limitWidth =
            QFontMetricsF(m_channelLimitLabel->font()).horizontalAdvance(m_channelLimitLabel->text()) + 1;
        // With the row ending at 306, the name starting at 62 and a limit 200 wide, the name keeps
        // 306 - 12 - 200 - 62 = 32. It never goes below zero, however long the limit is.
        const int nameWidth = std::max(0, int(rowEnd - 12 - limitWidth - nameLeft));
        m_channelTextLabel->setText(m_channelTextLabel->fontMetrics().elidedText(m.name, Qt::ElideRight, nameWidth));
        AnchorLayout::remake(m_channelTextLabel)
            .left(rightOf(m_channelImageView), 12)
            .bottom(centerYOf(m_container), 2)
            .height(20)
            .width(nameWidth);
    }
    // The font or the name's width may have changed since the first pass, so the limit label is
    // sized again and the layout applied once more.
    m_channelLimitLabel->adjustSize();
    AnchorLayout::of(m_container)->apply();
}

// Taken from the model, because the label may hold a name shortened with an ellipsis.
QString DepositChannelCell::nameText() const
{
    return m_model ? m_model->name : m_channelTextLabel->text();
}

QString DepositChannelCell::limitText() const
{
    return m_channelLimitLabel->text();
}

QString DepositChannelCell::remarkText() const
{
    return m_channelSubTextLabel->text();
}

// isHidden reflects only an explicit hide, so the answer does not depend on whether the row itself
// is on screen.
QString DepositChannelCell::cashBonusText() const
{
    return m_cashBonusLabelBgView->isHidden() ? QString() : m_cashBonusLabel->text();
}

QList<QColor> DepositChannelCell::cashBonusGradient() const
{
    return m_cashBonusLabelBgView->gradientColors();
}
