/*
 * Draws the rows of a live room's chat and measures their heights without needing a cell. Nickname
 * and message are two labels that start on the same first line: leadOf works out how much of that
 * line the badges and the nickname take, and leadHtml indents the message by as much. Both
 * reloadContent and rowHeight go through these helpers with the same width and font, so a change
 * to one path needs its match in the other. The cell kinds differ in their badges, the indent
 * those need and the anchors.
 */
#include "LiveChatroomCell.h"

#include "LiveTextLayout.h"

#include "base/KitScreen.h"
#include "base/layout/AnchorLayout.h"
#include "base/view/KitImage.h"
#include "base/view/PaintCache.h"
#include "base/view/ViewExtensions.h"
#include "class/live/model/LiveExpressions.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QHash>
#include <QLabel>
#include <QPainter>
#include <QStaticText>
#include <QTextDocument>

namespace {

QString htmlText(const QString &content, int expression)
{
    if (expression >= 0)
        return QStringLiteral("&nbsp;<img src=\":/images/%1\" height=\"15\">")
            .arg(LiveExpressions::customImageName(expression) + QStringLiteral(".svg"));
    // The label reads rich text, so a typed "<b>" has to be escaped to show as typed instead of
    // turning into markup.
    return content.toHtmlEscaped();
}

// How a message starts in its row: the nickname as it shows (cut to the row when wider), the first line's indent,
// and whether the message starts on the line under a nickname that leaves no room beside it.
struct Lead
{
    QString nickname;
    double indent = 0;
    bool ownLine = false;
};

Lead leadOf(const QString &nickname, double tagIndent, double width)
{
    // The same font as both labels and measuredHeight: with another one the indent would no longer
    // end where the nickname does.
    const QFontMetricsF metrics(Fonts::system(13));
    const QString colon = QStringLiteral(": ");
    const double room = width - tagIndent;
    Lead lead{nickname + colon};
    // The colon counts towards the width and survives the cut. In a row 345 wide with an indent of
    // 60, nickname and colon share 285; the max keeps the width given to elidedText from going
    // below zero.
    if (metrics.horizontalAdvance(lead.nickname) > room)
        lead.nickname =
            metrics.elidedText(nickname, Qt::ElideRight, std::max(0.0, room - metrics.horizontalAdvance(colon))) +
            colon;
    lead.indent = tagIndent + metrics.horizontalAdvance(lead.nickname);
    // Fewer than three average characters beside the nickname count as no room.
    lead.ownLine = width - lead.indent < 3 * metrics.averageCharWidth();
    return lead;
}

QString leadHtml(const Lead &lead, const QString &body)
{
    // The break leaves the first line empty for the nickname, and the message then starts at the
    // left edge with no indent.
    return lead.ownLine ? LiveTextLayout::paragraphHtml(QStringLiteral("<br>") + body, 0)
                        : LiveTextLayout::paragraphHtml(body, lead.indent);
}

// The width a message has in a row as wide as the screen.
double messageWidth()
{
    // The 30 is the message label's insets in layoutContent, 15 on each side: a screen 375 wide
    // gives 345. Change them together, or rows are measured at a width they are not drawn at.
    return KitScreen::width() - 30;
}

// The nickname drawn from text laid out once: a busy room repaints every row it scrolls with each frame.
class NicknameLabel : public QLabel
{
public:
    explicit NicknameLabel(QWidget *parent)
        : QLabel(parent)
    {
        setTextFormat(Qt::PlainText);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        // Laid out again only when the label's text differs from the last one drawn; scrolling the
        // same nickname goes straight to drawing.
        if (m_static.text() != text()) {
            m_static.setText(text());
            // QStaticText guesses the format by itself, so a nickname that looks like markup would
            // be drawn as rich text without this.
            m_static.setTextFormat(Qt::PlainText);
            m_static.prepare(QTransform(), font());
        }
        QPainter painter(this);
        painter.setFont(font());
        painter.setPen(palette().color(foregroundRole()));
        const double top = (height() - QFontMetricsF(font()).height()) / 2;
        painter.drawStaticText(QPointF(0, top), m_static);
    }

private:
    QStaticText m_static;
};

// The message, laid out once per text and width and drawn from a picture kept while it stays, as QLabel draws its
// rich text (a QLabel shapes the text again on every paint, and a busy room repaints its rows every frame). The
// picture starts from the row's background, on which the label lies.
class MessageLabel : public QLabel
{
public:
    explicit MessageLabel(QWidget *parent)
        : QLabel(parent)
    {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        // The background given here is the one setupUI fills the row with; if they differ, each
        // message shows as a box of another colour.
        m_cache.paint(
            this, PaintCache::labelKey(this), [this](QPainter &painter) { draw(painter); }, Palette::lightBackground());
    }
    // A hidden row gives up its picture but keeps the laid-out document for the next time it is
    // shown.
    void hideEvent(QHideEvent *event) override
    {
        m_cache.clear();
        QLabel::hideEvent(event);
    }

private:
    void draw(QPainter &painter)
    {
        const QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
        // The key of the layout is text, font and width; a repaint with all three unchanged uses
        // the document as it is.
        if (m_laidOut != text() || m_doc.defaultFont() != font() || m_doc.textWidth() != area.width()) {
            LiveTextLayout::layOut(m_doc, text(), font(), area.width());
            m_laidOut = text();
        }
        double top = area.top();
        const double shown = LiveTextLayout::linesHeight(m_doc);
        // The max keeps text taller than the label starting at its top edge, so the first line,
        // which lines up with the nickname, is not pushed out of view.
        if (alignment() & Qt::AlignVCenter)
            top += std::max((area.height() - shown) / 2, 0.0);
        else if (alignment() & Qt::AlignBottom)
            top += std::max(area.height() - shown, 0.0);
        const QRect layout = QRectF(area.left(), top, area.width(), area.height()).toAlignedRect();
        QAbstractTextDocumentLayout::PaintContext context;
        context.palette = palette();
        // The document draws its text in the palette's Text colour, while a label's colour belongs
        // to its foreground role, so that colour is carried over.
        if (foregroundRole() != QPalette::Text && isEnabled())
            context.palette.setColor(QPalette::Text, context.palette.color(foregroundRole()));
        // The clip is given from the moved origin, so the translation has to come first.
        painter.translate(layout.topLeft());
        painter.setClipRect(QRect(QPoint(), layout.size()));
        m_doc.documentLayout()->draw(&painter, context);
    }

    QTextDocument m_doc;
    QString m_laidOut;
    PaintCache m_cache;
};

double measuredHeight(const QString &html, double width)
{
    QTextDocument doc;
    LiveTextLayout::layOut(doc, html, Fonts::system(13), width);
    return std::ceil(LiveTextLayout::linesHeight(doc)) + 1 + 16;
}

} // namespace

LiveChatroomCell::LiveChatroomCell(const QString &reuseIdentifier, QWidget *parent)
    : BaseTableViewCell(reuseIdentifier, parent)
{}

void LiveChatroomCell::setupUI()
{
    QWidget *content = contentView();
    content->setAutoFillBackground(true);
    QPalette background = content->palette();
    background.setColor(QPalette::Window, Palette::lightBackground());
    content->setPalette(background);
    m_nicknameLabel = new NicknameLabel(content);
    m_nicknameLabel->setFont(Fonts::system(13));
    setLabelColor(m_nicknameLabel, Palette::subText());
    m_nicknameLabel->setObjectName(QStringLiteral("chatNickname"));
    m_nicknameLabel->setWordWrap(false);
    m_nicknameLabel->setTextFormat(Qt::PlainText);
    m_contentLabel = new MessageLabel(content);
    m_contentLabel->setFont(Fonts::system(13));
    setLabelColor(m_contentLabel, Palette::text());
    m_contentLabel->setObjectName(QStringLiteral("chatContent"));
    m_contentLabel->setTextFormat(Qt::RichText);
    m_contentLabel->setWordWrap(true);
    m_contentLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The message label is made later and covers the same first line with an opaque picture, so
    // the nickname must be lifted above it.
    m_nicknameLabel->raise();
    // Virtual: a subclass's anchors run here, so the badges they refer to must exist before this
    // method is called.
    layoutContent();
}

void LiveChatroomCell::layoutContent()
{
    QWidget *content = contentView();
    // Only a position is anchored; the nickname's size comes from adjustSize in reloadContent.
    AnchorLayout::make(m_nicknameLabel).left(leftOf(content), 15).top(topOf(content), 8);
    AnchorLayout::make(m_contentLabel)
        .left(leftOf(content), 15)
        .right(rightOf(content), -15)
        .top(topOf(content), 8)
        .bottom(bottomOf(content), -8);
}

void LiveChatroomCell::reloadContent()
{
    setupIfNeeded();
    // Without a model the labels keep what they last showed.
    if (!model)
        return;
    const Lead lead = leadOf(model->nickname, tagIndent(), messageWidth());
    m_nicknameLabel->setText(lead.nickname);
    m_nicknameLabel->adjustSize();
    const QString content = LiveExpressions::decodeContent(model->content);
    m_expression = LiveExpressions::customNumber(content);
    m_contentLabel->setText(leadHtml(lead, htmlText(content, m_expression)));
    // The nickname's size has just changed, so the anchors are applied again.
    AnchorLayout::of(contentView())->apply();
}

// The static counterpart of the virtual tagIndent, for measuring without a cell; the numbers must
// agree. A badge is 25 wide with a gap of 5, so one takes 30 and two take 60.
double LiveChatroomCell::tagIndentOf(LiveChatRoom::CellKind kind)
{
    switch (kind) {
    case LiveChatRoom::CellKind::plain:
        return 0;
    case LiveChatRoom::CellKind::tag:
        return 30;
    case LiveChatRoom::CellKind::tagAndMaster:
        return 60;
    }
    return 0;
}

// These match the default identifiers of the constructors. Each kind has its own, since a cell's
// badges are fixed once it is set up.
QString LiveChatroomCell::reuseIdentifierOf(LiveChatRoom::CellKind kind)
{
    switch (kind) {
    case LiveChatRoom::CellKind::plain:
        return QStringLiteral("LiveChatroomCell");
    case LiveChatRoom::CellKind::tag:
        return QStringLiteral("LiveChatroomCellWithTag");
    case LiveChatRoom::CellKind::tagAndMaster:
        return QStringLiteral("LiveChatroomCellWithTagAndMaster");
    }
    return {};
}

double LiveChatroomCell::rowHeight(const LiveChatModel &message, LiveChatRoom::CellKind kind)
{
    // Laying a message out is what a busy room's rows cost: each text is measured once per width.
    static QHash<QString, double> heights;
    static double heightsWidth = 0;
    const double width = messageWidth();
    // The cache holds heights for one width only. It is also emptied when it outgrows four times
    // the room's message limit, so a long session does not grow it without end.
    if (width != heightsWidth || heights.size() > 4 * LiveChatRoom::kMaxMessages) {
        heights.clear();
        heightsWidth = width;
    }
    const QString content = LiveExpressions::decodeContent(message.content);
    // The zero characters keep the parts apart: nickname "ab" with text "c" must not share a key
    // with "a" and "bc". The kind belongs in the key because its indent moves the line breaks.
    const QString key = QString::number(int(kind)) + QChar(0) + message.nickname + QChar(0) + content;
    auto it = heights.constFind(key);
    if (it != heights.cend())
        return *it;
    // An expression is measured as its code's text.
    const double height =
        measuredHeight(leadHtml(leadOf(message.nickname, tagIndentOf(kind), width), content.toHtmlEscaped()), width);
    heights.insert(key, height);
    return height;
}

LiveChatroomCellWithTag::LiveChatroomCellWithTag(const QString &reuseIdentifier, QWidget *parent)
    : LiveChatroomCell(reuseIdentifier, parent)
{}

void LiveChatroomCellWithTag::setupUI()
{
    // Made before the base setupUI, which ends by running this class's layoutContent.
    m_levelImageView = new QLabel(contentView());
    m_levelImageView->setObjectName(QStringLiteral("levelImage"));
    m_levelImageView->setScaledContents(true);
    LiveChatroomCell::setupUI();
}

void LiveChatroomCellWithTag::layoutContent()
{
    QWidget *content = contentView();
    AnchorLayout::make(m_levelImageView).left(leftOf(content), 15).top(topOf(content), 10).size(25, 15);
    // The nickname starts at 15 + 25 + 5 = 45, which is the label's left inset of 15 plus the
    // tagIndent of 30.
    AnchorLayout::make(m_nicknameLabel).left(rightOf(m_levelImageView), 5).centerY(centerYOf(m_levelImageView));
    AnchorLayout::make(m_contentLabel)
        .left(leftOf(content), 15)
        .right(rightOf(content), -15)
        .top(topOf(content), 8)
        .bottom(bottomOf(content), -8);
}

void LiveChatroomCellWithTag::reloadContent()
{
    LiveChatroomCell::reloadContent();
    if (!model)
        return;
    const QString image = LiveChatRoom::levelImage(*model);
    // A level without an image clears the badge, or a reused cell would go on showing the previous
    // sender's.
    m_levelImageView->setPixmap(image.isEmpty() ? QPixmap() : KitImage::named(image));
    // The badge was made before the message label and so lies under its opaque picture until
    // raised.
    m_levelImageView->raise();
}

LiveChatroomCellWithTagAndMaster::LiveChatroomCellWithTagAndMaster(const QString &reuseIdentifier, QWidget *parent)
    : LiveChatroomCellWithTag(reuseIdentifier, parent)
{}

void LiveChatroomCellWithTagAndMaster::setupUI()
{
    // Both badges are made here and the call goes straight to LiveChatroomCell: the setupUI in
    // between would make a second level badge.
    m_masterImageView = new QLabel(contentView());
    m_masterImageView->setObjectName(QStringLiteral("masterImage"));
    m_masterImageView->setScaledContents(true);
    m_masterImageView->setPixmap(KitImage::named(QStringLiteral("icon_genius_crown")));
    m_levelImageView = new QLabel(contentView());
    m_levelImageView->setObjectName(QStringLiteral("levelImage"));
    m_levelImageView->setScaledContents(true);
    LiveChatroomCell::setupUI();
    // The message's picture fills the row behind the badges: the crown stands above it.
    m_masterImageView->raise();
}

void LiveChatroomCellWithTagAndMaster::layoutContent()
{
    QWidget *content = contentView();
    AnchorLayout::make(m_levelImageView).left(leftOf(content), 15).top(topOf(content), 10).size(25, 15);
    AnchorLayout::make(m_masterImageView).left(rightOf(m_levelImageView), 5).top(topOf(m_levelImageView)).size(25, 15);
    // Two badges put the nickname at 15 + 25 + 5 + 25 + 5 = 75, the inset of 15 plus the tagIndent
    // of 60.
    AnchorLayout::make(m_nicknameLabel).left(rightOf(m_masterImageView), 5).centerY(centerYOf(m_levelImageView));
    AnchorLayout::make(m_contentLabel)
        .left(leftOf(content), 15)
        .right(rightOf(content), -15)
        .top(topOf(content), 8)
        .bottom(bottomOf(content), -8);
}
