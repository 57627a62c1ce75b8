/*
 * Shows one message as a card and predicts that card's height without building it. setupUI()
 * creates the widgets and ties them together from both ends: the title hangs from the top, the
 * time and the line stand on the bottom, and the text fills what is left. heightFor() therefore
 * has to add up the same fonts and gaps, and setModel() only fills in values.
 */
#include "MessageListCell.h"

#include "base/layout/AnchorLayout.h"
#include "base/view/KitButton.h"
#include "base/view/KitImage.h"
#include "base/view/KitView.h"
#include "base/view/ViewExtensions.h"
#include "class/user/manager/MessageManager.h"
#include "extension/DateFormatter.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "network/JsonModel.h"
#include "platform/Localization.h"

#include <QFontMetrics>
#include <QLabel>
#include <QTimeZone>

MessageListCell::MessageListCell(const QString &reuseIdentifier, QWidget *parent)
    : BaseShadowTableViewCell(reuseIdentifier, parent)
{}

QString MessageListCell::timeText(double milliseconds)
{
    // Built on the first call and kept, so the time zone is the one in force at that moment.
    static const DateFormatter formatter = DateFormatter::withPattern(
        QStringLiteral("yyyy-MM-dd HH:mm:ss"), QTimeZone::systemTimeZone(), QLocale(QStringLiteral("en_US")), false);
    // A time that gives no integer shows as an empty string; a fraction of a millisecond is
    // dropped.
    const auto ms = JsonModel::integer(milliseconds, JsonModel::Fraction::truncate);
    return ms ? formatter.string(QDateTime::fromMSecsSinceEpoch(*ms)) : QString();
}

namespace {

// The card's paddings: inside it, the text starts 15 from each side; under the time row 15 are left.
constexpr double kPadding = 15;
// The gaps from title to text, text to line and line to time. setupUI() and heightFor() share
// them, so that the two agree.
constexpr double kTitleGap = 8;
constexpr double kLineGap = 10;
constexpr double kTimeGap = 12;

QFont titleFont()
{
    return Fonts::system(15, QFont::DemiBold);
}

QFont contentFont()
{
    return Fonts::system(13);
}

QFont timeFont()
{
    return Fonts::system(12);
}

} // namespace

double MessageListCell::heightFor(const MessageListModel &model, double width)
{
    const QMarginsF insets = ShadowStyle().insets;
    // Assumes the insets of a default ShadowStyle. With side insets of 10, for example, a width of
    // 375 leaves 375 - 20 - 30 = 325 for the text; the lower limit of 1 keeps a very narrow table
    // from giving a zero or negative wrap width.
    const int textWidth = std::max(1, int(width - insets.left() - insets.right() - 2 * kPadding));
    // Measured as a label lays its plain text out (one line, or wrapped at words within the width); no widget is
    // made for it, the table asks this for every row.
    const auto height = [](const QString &text, const QFont &font, int wrapWidth) {
        const QFontMetrics metrics(font);
        const int flags = Qt::AlignLeft | Qt::AlignTop | (wrapWidth > 0 ? Qt::TextWordWrap : 0);
        return metrics.boundingRect(QRect(0, 0, wrapWidth > 0 ? wrapWidth : 2000, 2000), flags, text).height();
    };
    // Without content only the text's own height drops out; the gaps above and below it still
    // count.
    const int content = model.content.isEmpty() ? 0 : height(model.content, contentFont(), textWidth);
    // Follows the card from top to bottom. The fixed parts are 15 + 8 + 10 + 1 + 12 + 15 = 61, so
    // a title of 18, a text of 32 and a time of 14 make 125 plus the vertical insets.
    return insets.top() + kPadding + height(model.title, titleFont(), 0) + kTitleGap + content + kLineGap + 1 +
           kTimeGap + height(timeText(model.time), timeFont(), 0) + kPadding + insets.bottom();
}

void MessageListCell::setupUI()
{
    BaseShadowTableViewCell::setupUI();
    KitView *card = shadowContent();
    m_titleL = makeLabel(QString(), titleFont(), Palette::text(), card);
    m_titleL->setObjectName(QStringLiteral("messageTitle"));
    m_titleL->setWordWrap(false);
    auto *dot = new KitView(card);
    dot->setBackgroundColor(Palette::red());
    dot->setCornerRadius(3);
    m_redDotV = dot;
    m_descL = makeLabel(QString(), contentFont(), Palette::subText(), card);
    m_descL->setObjectName(QStringLiteral("messageContent"));
    m_descL->setWordWrap(true);
    m_descL->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto *line = new KitView(card);
    line->setBackgroundColor(Palette::line());
    m_line = line;
    m_timeL = makeLabel(QString(), timeFont(), Palette::subText(), card);
    m_detailB = new KitButton(card);
    m_detailB->setObjectName(QStringLiteral("detailButton"));
    m_detailB->setTitle(localized(QStringLiteral("Message_SeaDetail")));
    m_detailB->setTitleFont(Fonts::system(12));
    m_detailB->setTitleColor(Palette::text());
    m_detailB->setImage(KitImage::named(QStringLiteral("icon_arrow_light")));
    m_detailB->setTitleBeforeImage(true, 4);
    // Reads the model at the click, so a reused cell reports the message it shows now. An empty
    // detailAction must not be called: std::function would throw.
    connect(m_detailB, &KitButton::clicked, this, [this] {
        if (m_model && detailAction)
            detailAction(*m_model);
    });
    // The text under the title takes the room between the title and the time row; the row's height gives it.
    AnchorLayout::make(m_titleL)
        .left(leftOf(card), kPadding)
        .top(topOf(card), kPadding)
        .rightAtMost(rightOf(card), -2 * kPadding);
    // The dot covers the strip from 21 to 15 before the card's right edge; the title stops at 30,
    // which keeps 9 between them.
    AnchorLayout::make(m_redDotV).right(rightOf(card), -kPadding).centerY(centerYOf(m_titleL)).size(6, 6);
    AnchorLayout::make(m_timeL).left(leftOf(card), kPadding).bottom(bottomOf(card), -kPadding);
    AnchorLayout::make(m_line)
        .left(leftOf(card), kPadding)
        .right(rightOf(card), -kPadding)
        .bottom(topOf(m_timeL), -kTimeGap)
        .height(1);
    AnchorLayout::make(m_descL)
        .left(leftOf(card), kPadding)
        .right(rightOf(card), -kPadding)
        .top(bottomOf(m_titleL), kTitleGap)
        .bottom(topOf(m_line), -kLineGap);
    AnchorLayout::make(m_detailB).right(rightOf(card), -kPadding).centerY(centerYOf(m_timeL)).size(100, 24);
}

// An empty model disarms the detail button but leaves the old texts in place. Title and time are
// resized to their text because their constraints give no size, while the content gets its size
// from its four edges. The read state is asked for only here, so the dot needs another call to
// follow a change.
void MessageListCell::setModel(const std::optional<MessageListModel> &model)
{
    m_model = model;
    if (!model)
        return;
    m_titleL->setText(model->title);
    m_titleL->adjustSize();
    m_descL->setText(model->content);
    m_timeL->setText(timeText(model->time));
    m_timeL->adjustSize();
    m_redDotV->setVisible(!MessageManager::shared().isRead(model->id, model->u_isAnnouncement));
}
