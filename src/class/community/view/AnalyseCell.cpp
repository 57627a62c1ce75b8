/*
 * Shows one analysis as a row: the title with its direction tag and the subscribe control, the
 * text, then the time with the like and view counts. setupUI() creates the views with placeholders
 * and hangs them on one another; setModel() fills them and applies the anchors again. Taps are
 * only passed on through subscribeBlock and likeBlock. height() adds up the same layout without a
 * cell, so a gap or font changed in setupUI() has to change there too.
 */
#include "AnalyseCell.h"

#include "CommunityViewKit.h"

#include "base/layout/AnchorLayout.h"
#include "base/view/ImageTextView.h"
#include "base/view/KitIcons.h"
#include "base/view/ViewExtensions.h"
#include "base/view/label/EdgeLabel.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "platform/Localization.h"

#include <QFontMetricsF>
#include <QLabel>

#include <cmath>

namespace {

// Margin at both sides of the row; height() takes it off twice to wrap the text at the label's
// width.
constexpr double kInset = 15;

QFont titleFont()
{
    return Fonts::system(16, QFont::DemiBold);
}

// Used by the label and by height() alike, so the measured text wraps as the shown one does.
QFont contentFont()
{
    return Fonts::system(14);
}

QFont figureFont()
{
    // "DIN" itself, else the system font: the counters are not bold.
    return Fonts::isFamilyAvailable(QStringLiteral("DIN")) ? QFont(QStringLiteral("DIN"), 13) : Fonts::system(13);
}

} // namespace

AnalyseCell::AnalyseCell(const QString &reuseIdentifier, QWidget *parent)
    : BaseTableViewCell(reuseIdentifier, parent)
{
    setupIfNeeded();
}

void AnalyseCell::setupUI()
{
    QWidget *content = contentView();
    m_titleLabel = makeLabel(QString(), titleFont(), Palette::text(), content);
    // height() counts a single title line, so the title must not wrap.
    m_titleLabel->setWordWrap(false);
    m_typeLabel = EdgeLabel::directionLabel(CommonTranscationType::sell(),
                                            localized(QStringLiteral("Home_Market_Analysize_Bearish")), content);
    m_subscribeImage = QStringLiteral("icon_analyse_subscribe_normal");
    m_subcribeView = new ImageTextView(
        KitIcons::pixmap(m_subscribeImage, QSize(16, 16)), localized(QStringLiteral("Home_Market_Analysize_Subscribe")),
        ImageTextPosition::imageLeft, Palette::subText(), Fonts::system(14), 1, 16, 16, 5.5, 0, content);
    m_subcribeView->setObjectName(QStringLiteral("subcribeView"));
    // The block is read at the tap, so it can be set or replaced after the cell is built; an unset
    // one is passed over.
    addTapAction(m_subcribeView, [this](QWidget *) {
        if (subscribeBlock)
            subscribeBlock();
    });
    m_contentLabel = makeLabel(QString(), contentFont(), Palette::text(), content);
    m_contentLabel->setWordWrap(true);
    m_timeLabel = makeLabel(QString(), figureFont(), Palette::subText(), content);
    m_timeLabel->setWordWrap(false);
    m_likeImage = QStringLiteral("icon_analyse_like_normal");
    m_likeView =
        new ImageTextView(KitIcons::pixmap(m_likeImage, QSize(13, 13)), QStringLiteral("0"),
                          ImageTextPosition::imageLeft, Palette::subText(), figureFont(), 1, 13, 13, 5, 0, content);
    m_likeView->setObjectName(QStringLiteral("likeView"));
    // The tap leaves the count and the icon alone; they change when setModel() brings a new row.
    addTapAction(m_likeView, [this](QWidget *) {
        if (likeBlock)
            likeBlock();
    });
    m_seeView =
        new ImageTextView(KitIcons::pixmap(QStringLiteral("icon_analyse_see"), QSize(13, 13)), QStringLiteral("0"),
                          ImageTextPosition::imageLeft, Palette::subText(), figureFont(), 1, 13, 13, 5, 0, content);

    AnchorLayout::make(m_titleLabel).left(leftOf(content), kInset).top(topOf(content), 18);
    AnchorLayout::make(m_typeLabel).left(rightOf(m_titleLabel), 8).centerY(centerYOf(m_titleLabel));
    // The size is fixed here once. That holds because setSubscribeFlag() swaps only the icon and
    // the colour, not the text.
    AnchorLayout::make(m_subcribeView)
        .right(rightOf(content), -kInset)
        .centerY(centerYOf(m_titleLabel))
        .size(m_subcribeView->size());
    AnchorLayout::make(m_contentLabel)
        .left(leftOf(content), kInset)
        .right(rightOf(content), -kInset)
        .top(bottomOf(m_titleLabel), 8);
    AnchorLayout::make(m_timeLabel).left(leftOf(m_titleLabel)).height(17).top(bottomOf(m_contentLabel), 8);
    // The counters get their first anchors through these calls: the view count at the right edge,
    // the like count to the left of it.
    setCounter(m_seeView, QStringLiteral("icon_analyse_see"), QStringLiteral("0"));
    setCounter(m_likeView, m_likeImage, QStringLiteral("0"));
}

// Sets the icon and the number before sizeHint() is read, then remakes the anchors with that size,
// since a count going from 9 to 10000 needs more room.
void AnalyseCell::setCounter(ImageTextView *view, const QString &image, const QString &text)
{
    view->imageView()->setPixmap(KitIcons::pixmap(image, QSize(13, 13)));
    view->textL()->setText(text);
    QWidget *content = contentView();
    if (view == m_seeView) {
        AnchorLayout::remake(m_seeView)
            .right(rightOf(content), -kInset)
            .centerY(centerYOf(m_timeLabel))
            .size(view->sizeHint());
    } else {
        AnchorLayout::remake(m_likeView)
            .right(leftOf(m_seeView), -kInset)
            .centerY(centerYOf(m_timeLabel))
            .size(view->sizeHint());
    }
}

void AnalyseCell::setModel(const std::optional<AnalyseModel> &model)
{
    // Without a model the cell keeps the row it showed before.
    if (!model)
        return;
    m_model = model;
    // The server's text as it is: no markup of its own.
    m_titleLabel->setTextFormat(Qt::PlainText);
    m_titleLabel->setText(model->name);
    // The direction tag hangs on the title's right edge, so the title has to take the width of its
    // new text.
    m_titleLabel->adjustSize();
    if (model->isBullish())
        EdgeLabel::updateDirection(m_typeLabel, CommonTranscationType::buy(),
                                   localized(QStringLiteral("Home_Market_Analysize_Bullish")));
    else
        EdgeLabel::updateDirection(m_typeLabel, CommonTranscationType::sell(),
                                   localized(QStringLiteral("Home_Market_Analysize_Bearish")));
    m_typeLabel->sizeToFit();
    // The server's text as it is: no markup of its own.
    m_contentLabel->setTextFormat(Qt::PlainText);
    m_contentLabel->setText(model->content);
    m_timeLabel->setText(model->timeText());
    m_timeLabel->adjustSize();
    m_likeImage =
        model->supportFlag ? QStringLiteral("icon_analyse_like_selected") : QStringLiteral("icon_analyse_like_normal");
    setCounter(m_seeView, QStringLiteral("icon_analyse_see"), QString::number(model->pageviews));
    setCounter(m_likeView, m_likeImage, QString::number(model->support));
    setSubscribeFlag(model->isSubscribed());
    // Applied last, when the texts and sizes are set: the height of the content moves the time
    // label, and the counters are centred on that label.
    AnchorLayout::of(contentView())->apply();
}

// Changes the view and m_subscribeFlag only; m_model keeps its own subscribeStatus.
void AnalyseCell::setSubscribeFlag(bool subscribed)
{
    m_subscribeFlag = subscribed;
    m_subscribeImage = subscribed ? QStringLiteral("icon_analyse_subscribe_selected")
                                  : QStringLiteral("icon_analyse_subscribe_normal");
    m_subcribeView->imageView()->setPixmap(KitIcons::pixmap(m_subscribeImage, QSize(16, 16)));
    setLabelColor(m_subcribeView->textL(), subscribed ? Palette::theme() : Palette::subText());
}

double AnalyseCell::height(const AnalyseModel &model, double width)
{
    const QFontMetricsF title(titleFont());
    const QFontMetricsF body(contentFont());
    // A row 375 wide wraps its text at 345. The lower bound of 1 keeps the rectangle valid for
    // very narrow widths, and the height of 1e6 leaves room for long texts. Empty content adds
    // nothing, though the gaps around it stay.
    const double bodyHeight =
        model.content.isEmpty()
            ? 0
            : body.boundingRect(QRectF(0, 0, std::max(width - 2 * kInset, 1.0), 1e6), Qt::TextWordWrap, model.content)
                  .height();
    // From the top: margin, title, gap, text, gap, time line of 17, margin. A title of 19.2 and a
    // text of 33.5 give 121.7, rounded up to 122 so that no fraction is cut off.
    return std::ceil(18 + title.height() + 8 + bodyHeight + 8 + 17 + 18);
}
