/*
 * Builds the parts of an invitation screen: link and code rows with copy buttons, a list of
 * numbered steps, a strip of reward broadcasts that scrolls sideways, and a tappable entry row.
 * InviteFlowView and InviteCycleView delete and recreate their children whenever they get a new
 * list; the other views keep the children they were built with. In the strip a timer raises
 * m_offset and place() derives the position of each chip from it. Hiding the strip stops the
 * timer, and showing it starts the timer again if there are chips.
 */
#include "InviteHomeViews.h"

#include "InviteColors.h"
#include "base/KitScreen.h"
#include "base/layout/AnchorLayout.h"
#include "base/text/AttributedString.h"
#include "base/view/DashView.h"
#include "base/view/KitButton.h"
#include "base/view/KitImage.h"
#include "base/view/OneLineLabel.h"
#include "base/view/ViewExtensions.h"
#include "base/view/image/ImageView.h"
#include "class/invite/controller/InviteScreens.h"
#include "class/invite/model/InviteTexts.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "platform/Localization.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QPointer>

#include <cmath>

InviteCodeOrLinkItemView::InviteCodeOrLinkItemView(QWidget *parent)
    : BaseView(parent)
{
    setBackgroundColor(Palette::background());
    m_titleLabel = makeLabel(QString(), Fonts::system(13), Palette::text(), this);
    m_titleLabel->setWordWrap(false);
    m_valueLabel = new OneLineLabel(this);
    m_valueLabel->setFont(Fonts::system(13, QFont::DemiBold));
    // QLabel draws its text in the WindowText role, so this sets the text colour.
    QPalette pal = m_valueLabel->palette();
    pal.setColor(QPalette::WindowText, Palette::text());
    m_valueLabel->setPalette(pal);
    m_valueLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_valueLabel->setObjectName(QStringLiteral("value"));
    QPointer<InviteCodeOrLinkItemView> self(this);
    m_copyButton = new KitButton(this);
    m_copyButton->setObjectName(QStringLiteral("copy"));
    m_copyButton->setImage(tinted(KitImage::named(QStringLiteral("icon_copy")), Palette::theme()));
    // Reads the value from the label at the time of the tap, so a value set after construction is
    // the one copied. If the row is gone, an empty string is passed.
    m_copyButton->addTapAction(
        [self](KitButton *) { InviteScreens::copyToPasteboard(self ? self->m_valueLabel->fullText() : QString()); });
    AnchorLayout::make(m_titleLabel).left(leftOf(this), 15).centerY(centerYOf(this));
    AnchorLayout::make(m_copyButton).size(20, 20).right(rightOf(this), -15).centerY(centerYOf(this));
    AnchorLayout::make(m_valueLabel)
        .right(leftOf(m_copyButton), -5)
        .left(rightOf(m_titleLabel), 50)
        .centerY(centerYOf(this));
}

// The height follows from the anchors: the bordered box is 45 + 0.5 + 45 = 90.5 high, with the
// title above it and 15 below it.
InviteCodeOrLinkView::InviteCodeOrLinkView(QWidget *parent)
    : BaseView(parent)
{
    setBackgroundColor(Palette::background());
    QLabel *title = makeLabel(localized(QStringLiteral("Invite_Friends_Cash_Share")),
                              Fonts::system(16, QFont::DemiBold), Palette::text(), this);
    auto *container = new KitView(this);
    container->setBackgroundColor(Palette::background());
    container->setCornerRadius(6);
    // One physical pixel: at a pixel ratio of 2 the border is 0.5 wide. The lower limit of 1 keeps
    // the divisor from being zero and the border from growing past 1.
    container->setBorder(1.0 / std::max(1.0, devicePixelRatioF()), Palette::lightBorder());
    container->setClipsChildren(true);
    m_linkItem = new InviteCodeOrLinkItemView(container);
    m_linkItem->setObjectName(QStringLiteral("linkItem"));
    m_linkItem->titleLabel()->setText(localized(QStringLiteral("Invite_Friends_Cash_Share_Link")));
    auto *separator = new KitView(container);
    separator->setBackgroundColor(Palette::line());
    m_codeItem = new InviteCodeOrLinkItemView(container);
    m_codeItem->setObjectName(QStringLiteral("codeItem"));
    m_codeItem->titleLabel()->setText(localized(QStringLiteral("Invite_Friends_Cash_Share_Code")));
    AnchorLayout::make(title).left(leftOf(this), 15).right(rightOf(this), -15).top(topOf(this), 15);
    AnchorLayout::make(container)
        .left(leftOf(this), 15)
        .right(rightOf(this), -15)
        .top(bottomOf(title), 10)
        .bottom(bottomOf(this), -15);
    AnchorLayout::make(m_linkItem).left(leftOf(container)).right(rightOf(container)).top(topOf(container)).height(45);
    AnchorLayout::make(separator)
        .left(leftOf(container), 12)
        .right(rightOf(container), -12)
        .top(bottomOf(m_linkItem))
        .height(0.5);
    AnchorLayout::make(m_codeItem)
        .left(leftOf(container))
        .right(rightOf(container))
        .top(bottomOf(separator))
        .height(45)
        .bottom(bottomOf(container));
}

// The connectors run through the centre of the disc, from the row's top to 6.5 and from 26.5 to
// the row's bottom, so rows that touch show one line between their discs.
InviteFlowCell::InviteFlowCell(QWidget *parent)
    : BaseView(parent)
{
    auto *disc = new KitView(this);
    disc->setBackgroundColor(InviteColors::stepBlue());
    disc->setCornerRadius(10);
    m_numberLabel = makeLabel(QString(), Fonts::system(13, QFont::DemiBold), Palette::whiteText(), disc);
    m_numberLabel->setAlignment(Qt::AlignCenter);
    m_titleLabel = makeLabel(QString(), Fonts::system(14, QFont::Medium), Palette::text(), this);
    m_subtitleLabel = makeLabel(QString(), Fonts::system(12), Palette::subText(), this);
    const auto dash = [this] {
        auto *line = new DashView(this);
        line->lineLength = 2;
        line->lineSpacing = 2;
        line->strokeColor = InviteColors::stepBlue();
        line->fillColor = Palette::background();
        line->direction = CommonViewDirection::vertical;
        return line;
    };
    m_topLine = dash();
    m_bottomLine = dash();
    AnchorLayout::make(disc).size(20, 20).top(topOf(this), 6.5).left(leftOf(this), 12);
    AnchorLayout::make(m_numberLabel).edges(disc);
    AnchorLayout::make(m_titleLabel).top(topOf(this), 4.5).left(rightOf(disc), 10).right(rightOf(this), -13);
    AnchorLayout::make(m_subtitleLabel)
        .top(bottomOf(m_titleLabel))
        .left(leftOf(m_titleLabel))
        .right(rightOf(m_titleLabel))
        .bottom(bottomOf(this), -4.5);
    AnchorLayout::make(m_topLine).width(1).centerX(centerXOf(disc)).top(topOf(this)).bottom(topOf(disc));
    AnchorLayout::make(m_bottomLine).width(1).centerX(centerXOf(disc)).top(bottomOf(disc)).bottom(bottomOf(this));
}

// Expects the keys number, title and subtitle. QMap::value gives an empty string for a missing
// key, which blanks that label.
void InviteFlowCell::setDict(const QMap<QString, QString> &dict)
{
    m_numberLabel->setText(dict.value(QStringLiteral("number")));
    m_titleLabel->setText(dict.value(QStringLiteral("title")));
    m_subtitleLabel->setText(dict.value(QStringLiteral("subtitle")));
}

// Picks the connectors by position: of three rows, row 0 shows just the lower line, row 1 both and
// row 2 just the upper one.
void InviteFlowCell::setConnectors(int row, int count)
{
    if (row == 0) {
        m_topLine->setHidden(true);
        m_bottomLine->setHidden(false);
        return;
    }
    m_topLine->setHidden(false);
    m_bottomLine->setHidden(row == count - 1);
}

InviteFlowView::InviteFlowView(QWidget *parent)
    : BaseView(parent)
{
    setBackgroundColor(Palette::background());
    m_titleLabel = makeLabel(localized(QStringLiteral("Invite_Steps_Title")), Fonts::system(16, QFont::DemiBold),
                             Palette::text(), this);
    m_container = new KitView(this);
    AnchorLayout::make(m_titleLabel).left(leftOf(this), 15).right(rightOf(this), -15).top(topOf(this), 15);
    AnchorLayout::make(m_container)
        .left(leftOf(this))
        .right(rightOf(this))
        .top(bottomOf(m_titleLabel), 10)
        .bottom(bottomOf(this), -10);
}

// Replaces the whole list. The old rows are deleted at once, so pointers to them must not be kept
// and a row's own event handler must not call this.
void InviteFlowView::setDatas(const QList<QMap<QString, QString>> &datas)
{
    qDeleteAll(m_rows);
    m_rows.clear();
    QWidget *above = nullptr;
    for (int i = 0; i < datas.size(); ++i) {
        auto *row = new InviteFlowCell(m_container);
        row->setDict(datas[i]);
        row->setConnectors(i, int(datas.size()));
        auto make = AnchorLayout::make(row);
        make.left(leftOf(m_container)).right(rightOf(m_container)).height(58);
        if (above)
            make.top(bottomOf(above));
        else
            make.top(topOf(m_container));
        // Tying the last row to the container's bottom closes the chain and gives the container
        // its height, 3 times 58 = 174 for three rows.
        if (i == datas.size() - 1)
            make.bottom(bottomOf(m_container));
        m_rows.append(row);
        above = row;
    }
    AnchorLayout::of(this)->apply();
}

InviteCycleCell::InviteCycleCell(QWidget *parent)
    : KitView(parent)
{
    setBackgroundColor(InviteColors::chipBackground());
    setCornerRadius(12);
    auto *icon = new ImageView(this);
    icon->setObjectName(QStringLiteral("avatar"));
    icon->setImage(KitImage::named(QStringLiteral("icon_avatar_placeholder")).toImage());
    m_iconImageView = icon;
    m_titleLabel = makeLabel(QString(), Fonts::system(12, QFont::Medium), Palette::whiteText(), this);
    m_titleLabel->setWordWrap(false);
    AnchorLayout::make(icon).size(19, 19).left(leftOf(this), 3).centerY(centerYOf(this));
    AnchorLayout::make(m_titleLabel).left(rightOf(icon), 2).right(rightOf(this), -12).centerY(centerYOf(this));
    roundCorners(icon, KitView::AllCorners, 9.5);
}

// Must agree with the anchors in the constructor: 3 + 19 + 2 = 24 before the text and 12 after it,
// with 2 to spare. A text 100.3 wide is rounded up to 101 and gives a chip of 139 by 24.
QSizeF InviteCycleCell::sizeFor(const InviteRewardFlowModel &flow)
{
    const QFontMetricsF metrics(Fonts::system(12, QFont::Medium));
    return {std::ceil(metrics.horizontalAdvance(InviteTexts::broadcastText(flow).text)) + 2 + 24 + 12, 24};
}

// Puts the placeholder back first, so the photo of an earlier model does not stay; without a model
// the text is emptied too.
void InviteCycleCell::setModel(const std::optional<InviteRewardFlowModel> &model)
{
    // Relies on the constructor having stored an ImageView in this member.
    auto *icon = static_cast<ImageView *>(m_iconImageView);
    const QPixmap placeholder = KitImage::named(QStringLiteral("icon_avatar_placeholder"));
    icon->setImage(placeholder.toImage());
    if (!model) {
        m_titleLabel->clear();
        return;
    }
    icon->setImageUrl(model->profilePhoto, placeholder);
    const InviteTexts::Highlighted text = InviteTexts::broadcastText(*model);
    AttributedString attributed(text.text);
    TextAttributes gold;
    gold.foregroundColor = InviteColors::broadcastGold();
    gold.font = Fonts::din(12);
    if (const int at = int(text.text.indexOf(text.highlight)); at >= 0)
        attributed.addAttributes(gold, at, int(text.highlight.size()));
    attributed.applyTo(m_titleLabel);
    m_titleLabel->setWordWrap(false);
}

InviteCycleView::InviteCycleView(QWidget *parent)
    : BaseView(parent)
{
    setObjectName(QStringLiteral("inviteCycleView"));
    setClipsChildren(true);
    // One point every 30 ms is about 33 points a second.
    m_timer.setInterval(30);
    connect(&m_timer, &QTimer::timeout, this, [this] { advance(1); });
}

// Rebuilds the chips and starts again from the right edge. If the strip is hidden at that time,
// showEvent starts the timer later.
void InviteCycleView::setRewardFlows(const QList<InviteRewardFlowModel> &flows)
{
    qDeleteAll(m_chips);
    m_chips.clear();
    for (const InviteRewardFlowModel &flow : flows) {
        auto *chip = new InviteCycleCell(this);
        chip->setModel(flow);
        chip->resize(InviteCycleCell::sizeFor(flow).toSize());
        // In Qt a child added to a parent that is already visible stays hidden until it is shown.
        chip->show();
        m_chips.append(chip);
    }
    m_offset = 0;
    place();
    if (isVisible() && !m_chips.isEmpty())
        m_timer.start();
}

// Counts a gap of 25 after each chip, the last one too, just as place() does; the wrap in
// advance() depends on the two agreeing.
double InviteCycleView::contentWidth() const
{
    double total = 0;
    for (const InviteCycleCell *chip : m_chips)
        total += chip->width() + 25;
    return total;
}

// With a strip 300 wide and three chips of 100, contentWidth() is 375, so the offset returns to 0
// once it passes 675; by then the last chip's right edge is 25 beyond the left side. Without chips
// the offset does not move.
void InviteCycleView::advance(double points)
{
    if (m_chips.isEmpty())
        return;
    m_offset += points;
    // Once the last chip has left on the left, the strip starts over beyond the right edge.
    if (m_offset > width() + contentWidth())
        m_offset = 0;
    place();
}

// At offset 0 the first chip starts at the right edge, and a growing offset moves the row left.
// Positions are rounded just for move(), so fractions in m_offset are not lost.
void InviteCycleView::place()
{
    double x = width() - m_offset;
    for (InviteCycleCell *chip : m_chips) {
        chip->move(int(std::lround(x)), (height() - chip->height()) / 2);
        x += chip->width() + 25;
    }
}

// Chip positions depend on the strip's width and height, so they are worked out again; the offset
// is kept.
void InviteCycleView::resizeEvent(QResizeEvent *event)
{
    BaseView::resizeEvent(event);
    place();
}

// Scrolling goes on from where it stopped, since hiding does not reset the offset.
void InviteCycleView::showEvent(QShowEvent *event)
{
    BaseView::showEvent(event);
    if (!m_chips.isEmpty())
        m_timer.start();
}

void InviteCycleView::hideEvent(QHideEvent *event)
{
    BaseView::hideEvent(event);
    m_timer.stop();
}

// The action is fixed at construction and moved into the tap callback. An empty one is allowed:
// the test before the call matters because calling an empty std::function throws
// std::bad_function_call.
InviteItemView::InviteItemView(const QString &image, const QString &title, std::function<void()> action,
                               QWidget *parent)
    : KitView(parent)
{
    setBackgroundColor(Palette::background());
    setCornerRadius(6);
    auto *icon = new QLabel(this);
    icon->setPixmap(KitImage::named(image));
    icon->setScaledContents(true);
    m_titleLabel = makeLabel(title, Fonts::system(15, QFont::Medium), Palette::text(), this);
    m_valueLabel = makeLabel(QString(), Fonts::din(15), Palette::theme(), this);
    m_valueLabel->setWordWrap(false);
    auto *arrow = new QLabel(this);
    arrow->setPixmap(KitImage::named(QStringLiteral("icon_arrow_light")));
    arrow->setScaledContents(true);
    AnchorLayout::make(icon).size(22, 22).left(leftOf(this), 15).centerY(centerYOf(this));
    AnchorLayout::make(arrow).size(12, 12).right(rightOf(this), -15).centerY(centerYOf(this));
    AnchorLayout::make(m_valueLabel).right(leftOf(arrow), -8).centerY(centerYOf(this));
    AnchorLayout::make(m_titleLabel).left(rightOf(icon), 10).centerY(centerYOf(this));
    addTapAction(this, [action = std::move(action)](QWidget *) {
        if (action)
            action();
    });
}
