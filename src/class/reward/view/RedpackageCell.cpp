/*
 * Draws a coupon card with a countdown, an amount and an action button, and shrinks its texts to
 * the room they have. A call to setModel stores the coupon, sets texts and colours for its state,
 * applies the layout and then calls fitTexts, which needs the resulting widths. Afterwards a
 * one-second timer rewrites the countdown, and an event filter fits the texts again when one of
 * the fitted widgets is resized. A tap on the button looks at the stored coupon's status to choose
 * which of the owner's callbacks to run.
 */
#include "RedpackageCell.h"

#include "RewardColors.h"
#include "base/KitScreen.h"
#include "base/text/AttributedString.h"
#include "base/view/DashView.h"
#include "base/view/KitButton.h"
#include "base/view/KitImage.h"
#include "base/view/KitView.h"
#include "base/view/LabelFit.h"
#include "base/view/ViewExtensions.h"
#include "base/view/label/EdgeLabel.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Metrics.h"
#include "extension/ui/Palette.h"
#include "platform/Localization.h"

#include <QDateTime>
#include <QEvent>
#include <QFontMetricsF>
#include <QLabel>
#include <QPointer>

#include <algorithm>
#include <cmath>

namespace {

// Shrunk texts stop here.
constexpr int smallestPixels = 6;

// The pixel size the card's fonts take for a size.
int pixels(double size)
{
    // QFont::pixelSize() is -1 for a font whose size was set in points, and setPixelSize needs a
    // value above 0, hence the lower limit of 1.
    return std::max(1, Fonts::system(size).pixelSize());
}

// The alpha replaces the colour's own and does not multiply it; it runs from 0 for invisible to 1
// for opaque.
QColor faded(const QColor &color, double alpha)
{
    QColor c = color;
    c.setAlphaF(alpha);
    return c;
}

} // namespace

RedpackageCell::RedpackageCell(const QString &reuseIdentifier, QWidget *parent)
    : BaseTableViewCell(reuseIdentifier, parent)
{
    setSelectionStyle(SelectionStyle::None);
    m_timer.setInterval(1000);
    // Only updateCountdown starts the timer, and setModel calls that after the labels are made, so
    // m_timeLabel exists at each tick. With the cell as context object, the connection ends when
    // the cell is destroyed.
    connect(&m_timer, &QTimer::timeout, this, [this] {
        m_timeLabel->setText(countdownText());
        fitTexts();
    });
}

// Returns a reference to one clock shared by all cells, so assigning to it changes the time source
// of every countdown. It counts milliseconds since 1970.
std::function<qint64()> &RedpackageCell::now()
{
    static std::function<qint64()> clock = [] { return QDateTime::currentMSecsSinceEpoch(); };
    return clock;
}

void RedpackageCell::setupUI()
{
    const double s = Metrics::kWidthScale();
    QWidget *content = contentView();
    content->setAutoFillBackground(true);
    QPalette pal = content->palette();
    pal.setColor(QPalette::Window, Palette::lightBackground());
    content->setPalette(pal);

    m_bgImageView = new QLabel(content);
    m_bgImageView->setPixmap(KitImage::named(QStringLiteral("icon_redpackage_bg")));
    m_bgImageView->setScaledContents(true);
    m_titleLabel = makeLabel(QString(), Fonts::system(18 * s), Palette::text(), content);
    m_titleLabel->setObjectName(QStringLiteral("title"));
    m_titleLabel->setWordWrap(false);
    m_contentLabel = makeLabel(QString(), Fonts::system(10 * s), RewardColors::couponCondition(), content);
    auto *dot = new KitView(content);
    dot->setBackgroundColor(Palette::theme());
    dot->setCornerRadius(2 * s);
    m_dotView = dot;
    m_timeLabel = makeLabel(QString(), Fonts::system(10 * s), Palette::text(), content);
    m_timeLabel->setObjectName(QStringLiteral("countdown"));
    m_timeLabel->setWordWrap(false);

    // Screens narrower than 375 give the right part 89 instead of 96, which leaves more room for
    // the title; a 360 wide screen gets 89.
    const double rightWidth = KitScreen::width() >= 375 ? 96 : 89;
    m_rightView = new QWidget(content);
    m_typeLabel = new EdgeLabel(m_rightView);
    m_typeLabel->setEdge(QMarginsF(10, 0, 10, 0));
    m_typeLabel->setFont(Fonts::system(11));
    m_typeLabel->setAlignment(Qt::AlignCenter);
    m_typeLabel->hide();
    m_valueLabel = makeLabel(QString(), Fonts::system(29 * s, QFont::Medium), faded(Palette::text(), 0.2), m_rightView);
    m_valueLabel->setObjectName(QStringLiteral("value"));
    m_valueLabel->setAlignment(Qt::AlignCenter);
    m_valueLabel->setWordWrap(false);
    // Rich text lets one label show the dollar sign smaller than the digits. It also means that
    // fitTexts has to escape the digits.
    m_valueLabel->setTextFormat(Qt::RichText);
    QPointer<RedpackageCell> self(this);
    m_actionButton = themeButton(
        QString(), Fonts::system(16), Palette::theme(), Palette::disabledTheme(),
        [self](KitButton *) {
            if (self)
                self->actionTapped();
        },
        10 * Metrics::kWidthScaleMax1(), m_rightView);
    m_actionButton->setObjectName(QStringLiteral("action"));
    m_dashLine = new DashView(content);
    m_dashLine->lineLength = 4;
    m_dashLine->lineSpacing = 4;
    m_dashLine->strokeColor = RewardColors::couponRed();
    m_dashLine->direction = CommonViewDirection::vertical;

    AnchorLayout::make(m_bgImageView).edges(content, QMarginsF(12, 4, 12, 4));
    AnchorLayout::make(m_rightView)
        .top(topOf(m_bgImageView))
        .bottom(bottomOf(m_bgImageView))
        .right(rightOf(m_bgImageView))
        .width(rightWidth);
    // The dash line stands just left of the right part, and the title ends 12 before it. The
    // condition and the countdown take their right edge from the title, so moving this line
    // changes the room of all three.
    AnchorLayout::make(m_dashLine)
        .width(1)
        .top(topOf(m_bgImageView), 12)
        .bottom(bottomOf(m_bgImageView), -12)
        .right(leftOf(m_rightView));
    AnchorLayout::make(m_titleLabel)
        .left(leftOf(m_bgImageView), 16)
        .right(leftOf(m_dashLine), -12)
        .top(topOf(m_bgImageView), 20 * s);
    AnchorLayout::make(m_contentLabel)
        .left(leftOf(m_titleLabel))
        .right(rightOf(m_titleLabel))
        .top(bottomOf(m_titleLabel), 8 * s);
    AnchorLayout::make(m_dotView).size(4 * s, 4 * s).left(leftOf(m_titleLabel)).centerY(centerYOf(m_timeLabel));
    AnchorLayout::make(m_timeLabel)
        .left(rightOf(m_dotView), 6)
        .right(rightOf(m_titleLabel))
        .bottom(bottomOf(m_bgImageView), -18 * s);
    AnchorLayout::make(m_typeLabel).top(topOf(m_rightView)).right(rightOf(m_rightView)).height(18);
    AnchorLayout::make(m_valueLabel)
        .left(leftOf(m_rightView), 4)
        .right(rightOf(m_rightView), -4)
        .top(topOf(m_rightView), 34 * s);
    AnchorLayout::make(m_actionButton)
        .size(72 * s, 20 * s)
        .centerX(centerXOf(m_rightView))
        .top(bottomOf(m_valueLabel), 10 * s);
    // The texts fit again whenever their room changes.
    for (QWidget *fitted : std::initializer_list<QWidget *>{m_titleLabel, m_timeLabel, m_valueLabel, m_actionButton})
        fitted->installEventFilter(this);
}

// The filter only watches: the event still goes on to the base class. It covers size changes that
// happen outside setModel, such as a layout pass after the cell is resized.
bool RedpackageCell::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize && watched != this)
        fitTexts();
    return BaseTableViewCell::eventFilter(watched, event);
}

void RedpackageCell::resizeEvent(QResizeEvent *event)
{
    BaseTableViewCell::resizeEvent(event);
    // A resize can arrive before setupUI has made the label, so the pointer is checked first. A
    // hidden tag is skipped, since setModel rounds it when it shows it.
    if (m_typeLabel && m_typeLabel->isVisible())
        roundCorners(m_typeLabel, KitView::TopRight | KitView::BottomLeft, 8);
}

void RedpackageCell::fitTexts()
{
    // Resize events also reach this method before a coupon is set, and then there is no amount to
    // fit.
    if (!m_titleLabel || !m_model)
        return;
    // Texts too long for their place shrink to fit it rather than being cut, as far as they stay drawable.
    const double s = Metrics::kWidthScale();
    // A width of 0 means the label has not been laid out yet. Fitting to it would push the text
    // down to the smallest size.
    if (m_titleLabel->width() > 0)
        LabelFit::shrinkToFit(m_titleLabel, m_titleLabel->width(), pixels(18 * s), smallestPixels);
    if (m_timeLabel->width() > 0)
        LabelFit::shrinkToFit(m_timeLabel, m_timeLabel->width(), pixels(10 * s), smallestPixels);

    // The amount: "$" at 18 beside digits at 29, shrunk together.
    const QString digits = m_model->rewardMoney;
    const int room = m_valueLabel->width();
    // Each pass starts again from the full size, so a shorter amount or a wider card lets the text
    // grow back.
    int size = pixels(29 * s);
    // Keeps the sign at 18/29 of the digits: 29 gives 18, and 20 gives 12.4, rounded to 12. The
    // size is captured by reference, so the sign follows each step of the loop below.
    const auto dollar = [&size] { return std::max(1, int(std::lround(size * 18.0 / 29.0))); };
    const auto wide = [&] {
        QFont sign = m_valueLabel->font();
        sign.setPixelSize(dollar());
        QFont figures = m_valueLabel->font();
        figures.setPixelSize(size);
        return QFontMetricsF(sign).horizontalAdvance(QStringLiteral("$")) +
                   QFontMetricsF(figures).horizontalAdvance(digits) >
               room;
    };
    // Stops at the first size at which sign and digits fit side by side, or at smallestPixels even
    // if they are still too wide. Without a laid-out width the full size stays.
    while (room > 0 && size > smallestPixels && wide())
        --size;
    QFont font = m_valueLabel->font();
    font.setPixelSize(size);
    m_valueLabel->setFont(font);
    // The digits take the label's font size and only the sign has its own. They are inserted last,
    // so a percent sign in them is not taken for a placeholder.
    m_valueLabel->setText(
        QStringLiteral("<span style=\"font-size:%1px\">$</span>%2").arg(dollar()).arg(digits.toHtmlEscaped()));

    // The button's title likewise, within the room the button gives it.
    QFont title = m_actionButton->font();
    // The full size is put back before measuring, as for the amount. Each smaller size is set on
    // the button at once because the loop asks it for titleRect() again, and the 0.5 keeps a
    // rounding difference from costing a whole size.
    title.setPixelSize(pixels(16));
    m_actionButton->setFont(title);
    while (title.pixelSize() > smallestPixels &&
           QFontMetricsF(title).horizontalAdvance(m_actionButton->text()) > m_actionButton->titleRect().width() + 0.5) {
        title.setPixelSize(title.pixelSize() - 1);
        m_actionButton->setFont(title);
    }
}

void RedpackageCell::setModel(const std::optional<CouponsModel> &model)
{
    setupIfNeeded();
    if (!model)
        return;
    m_model = model;
    const CouponsModel &coupon = *m_model;
    const bool live = coupon.isActionable();

    if (const auto kind = coupon.kind()) {
        m_typeLabel->setText(localized(*kind == CouponsModel::Kind::cashBack ? QStringLiteral("Bonus_CashBack")
                                                                             : QStringLiteral("Ranking_Bonus")));
        m_typeLabel->setBackgroundColor(live ? RewardColors::couponTag() : RewardColors::spentTag());
        m_typeLabel->setTextColor(live ? Palette::theme() : Palette::whiteText());
        m_typeLabel->sizeToFit();
        // The tag's width depends on its text, so its anchors are rebuilt with the width just
        // measured. A coupon without a kind hides the tag, which a reused cell may still be
        // showing.
        AnchorLayout::remake(m_typeLabel)
            .top(topOf(m_rightView))
            .right(rightOf(m_rightView))
            .height(18)
            .width(m_typeLabel->width());
        m_typeLabel->show();
        roundCorners(m_typeLabel, KitView::TopRight | KitView::BottomLeft, 8);
    } else {
        m_typeLabel->hide();
    }
    m_titleLabel->setText(coupon.name);
    AttributedString(coupon.conditionDescribe,
                     TextAttributes::spacedLines(Fonts::system(10 * Metrics::kWidthScale()),
                                                 RewardColors::couponCondition(), Qt::AlignJustify))
        .applyTo(m_contentLabel);
    updateCountdown();

    // Colours and the button's state are set for live and spent coupons alike, so nothing of the
    // cell's previous coupon remains.
    setLabelColor(m_valueLabel, live ? RewardColors::couponRed() : faded(Palette::text(), 0.2));
    m_actionButton->setTitle(coupon.statusText());
    m_actionButton->setEnabled(live);
    m_dashLine->strokeColor = live ? faded(RewardColors::couponRed(), 0.3) : RewardColors::couponDash();
    m_dashLine->redrawDash();
    // The layout comes first because fitTexts measures against the widths it gives.
    AnchorLayout::of(contentView())->apply();
    fitTexts();
}

QString RedpackageCell::countdownText() const
{
    // The first pair of brackets fetches the shared clock and the second reads it. Without a
    // coupon the text is empty, which hides the dot and the label in updateCountdown.
    return m_model ? CouponRules::countdownText(m_model->expireTime, now()()) : QString();
}

void RedpackageCell::updateCountdown()
{
    const QString text = countdownText();
    m_dotView->setVisible(!text.isEmpty());
    m_timeLabel->setVisible(!text.isEmpty());
    m_timeLabel->setText(text);
    // A coupon without an expiry time needs no ticks, so a timer left running by an earlier one is
    // stopped. Starting a running timer begins its second anew.
    if (m_model && m_model->expireTime > 0)
        m_timer.start();
    else
        m_timer.stop();
}

void RedpackageCell::actionTapped()
{
    if (!m_model)
        return;
    // The status is read at the time of the tap, from the coupon set last. Each callback is copied
    // before it runs, so it stays alive even if it replaces itself or deletes the cell. One that
    // is not set is skipped, and other states do nothing.
    switch (m_model->statusCode()) {
    case CouponsModel::Status::init:
        if (auto action = initBlock)
            action();
        break;
    case CouponsModel::Status::canReceive:
        if (auto action = receiveBlock)
            action();
        break;
    default:
        break;
    }
}
