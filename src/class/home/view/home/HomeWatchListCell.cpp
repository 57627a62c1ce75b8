/*
 * Shows one symbol's quote and keeps it in step with the socket. setModel stores the model,
 * follows its symbol and has the card drawn; later ticks and stale changes only alter the state
 * and ask m_onScreen for a refresh, the one place where the texts, the mini line and the direction
 * colours are written. followSymbol keeps the listener and the stale flag matched to the model, so
 * it has to run whenever the model is replaced.
 */
#include "HomeWatchListCell.h"

#include "base/layout/AnchorLayout.h"
#include "base/view/OnScreenRefresh.h"
#include "base/view/ViewExtensions.h"
#include "class/quotation/view/QuotationLineModel.h"
#include "extension/DecimalText.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "network/socket/QuotationSocket.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {

// Zero counts as a rise here: "0.00" becomes "+0.00", while "-1.20" is left as it is.
QString signed_(const QString &text)
{
    return text.contains(u'-') ? text : QStringLiteral("+") + text;
}

} // namespace

HomeWatchListCell::HomeWatchListCell(QWidget *parent)
    : BaseCollectionViewCell(parent)
    , m_onScreen(new OnScreenRefresh(this, [this] { refresh(); }))
{
    // Called from this constructor because a virtual setupUI called while the base is being built
    // would not reach this class.
    setupIfNeeded();
}

HomeWatchListCell::~HomeWatchListCell()
{
    // Lets go of the subscription first, while the members that its callbacks use still exist.
    m_listener.reset();
}

void HomeWatchListCell::setupUI()
{
    using A = AnchorLayout::Attr;
    symbolLabel = new QLabel(this);
    symbolLabel->setTextFormat(Qt::PlainText);
    symbolLabel->setFont(Fonts::system(16, QFont::Medium));
    setLabelColor(symbolLabel, Palette::text());
    priceLabel = new QLabel(this);
    priceLabel->setFont(Fonts::din(16));
    offsetLabel = new QLabel(this);
    offsetLabel->setFont(Fonts::din(12));
    offsetPercentLabel = new QLabel(this);
    offsetPercentLabel->setFont(Fonts::din(12));
    for (QLabel *l : {priceLabel, offsetLabel, offsetPercentLabel})
        setLabelColor(l, Palette::subText());
    lineView = new QuotationLineView(this);
    AnchorLayout::make(symbolLabel)
        .left({this, A::Left}, 12)
        .right({this, A::Right}, -12)
        .top({this, A::Top}, 10)
        .height(20);
    AnchorLayout::make(priceLabel)
        .left({symbolLabel, A::Left})
        .right({symbolLabel, A::Right})
        .top({symbolLabel, A::Bottom}, 6)
        .height(20);
    // The change and its percent share one fixed line, the percent indented past the change: a tick changes their
    // texts, never their geometry, so a card half under the tab bar repaints itself and not the bar above it.
    AnchorLayout::make(offsetLabel)
        .left({symbolLabel, A::Left})
        .right({this, A::Right})
        .top({priceLabel, A::Bottom}, 2)
        .height(16);
    AnchorLayout::make(offsetPercentLabel)
        .left({offsetLabel, A::Left})
        .right({offsetLabel, A::Right})
        .centerY({offsetLabel, A::CenterY})
        .height(16);
    // In a card 130 high the line covers 80 to 130; the text rows above it end at 10 + 20 + 6 + 20
    // + 2 + 16 = 74.
    AnchorLayout::make(lineView).left({this, A::Left}).right({this, A::Right}).bottom({this, A::Bottom}).height(50);
}

void HomeWatchListCell::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath card;
    card.addRoundedRect(QRectF(rect()), 15, 15);
    p.fillPath(card, Palette::background());
}

void HomeWatchListCell::setModel(const std::optional<QuotationSymbolModel> &model)
{
    m_model = model;
    // Comes before the drawing, as the colours depend on the stale flag that is set here.
    followSymbol();
    m_onScreen->run();
}

void HomeWatchListCell::followSymbol()
{
    const QString code = m_model ? m_model->symbolCode : QString();
    // The same symbol with a live handle keeps its subscription. A changed symbol, or a handle
    // that is no longer active, subscribes anew; an empty code only ends the old one.
    if (code != m_followedSymbol || (!m_listener.isActive() && !code.isEmpty())) {
        m_listener.reset();
        m_followedSymbol = code;
        if (!code.isEmpty())
            m_listener = QuotationSocket::shared().addListener(this, code);
    }
    // A symbol whose market is closed is not marked stale, whatever the channel says.
    m_stale = m_model && m_model->tradeOpen && QuotationSocket::shared().isStale(code);
}

// The arguments are ignored and the state of the card's own symbol is asked again, so a refresh is
// requested only when that state really changed.
void HomeWatchListCell::quotationStaleChanged(const QString &, bool)
{
    const bool wasStale = m_stale;
    followSymbol();
    if (m_stale != wasStale)
        m_onScreen->request();
}

QString HomeWatchListCell::changeText(const QuotationSymbolModel &model)
{
    return signed_(decimalCalculate(model.bid, DecimalOperation::subtract, model.yc, model.priceScale, false));
}

QString HomeWatchListCell::percentText(const QuotationSymbolModel &model)
{
    return signed_(model.riseFallRate());
}

QColor HomeWatchListCell::directionColor(const QuotationSymbolModel &model)
{
    const auto bid = Decimal::parse(model.bid);
    const auto yc = Decimal::parse(model.yc);
    // A price that cannot be parsed has no direction and gets the neutral colour, as equal prices
    // do.
    if (!bid || !yc)
        return Palette::subText();
    if (*bid > *yc)
        return Palette::increase();
    if (*bid < *yc)
        return Palette::decrease();
    return Palette::subText();
}

void HomeWatchListCell::refresh()
{
    // Without a model the labels keep their last texts.
    if (!m_model)
        return;
    symbolLabel->setText(m_model->symbolCode);
    priceLabel->setText(m_model->bid);
    offsetLabel->setText(changeText(*m_model));
    offsetPercentLabel->setText(percentText(*m_model));
    // Has to follow both setText calls, because it measures the new texts.
    placePercent();
    lineView->setModel(quotationLineSymbol(*m_model));
    const QColor color = m_stale ? Palette::staleText() : directionColor(*m_model);
    for (QLabel *l : {priceLabel, offsetLabel, offsetPercentLabel})
        setLabelColor(l, color);
}

void HomeWatchListCell::placePercent()
{
    // 12 points to the right of the change's text. The card is only 115 points wide: when the two figures in the
    // drawn font leave less than that before its edge, the gap gives way so the percent is still drawn whole.
    constexpr int gap = 12;
    constexpr int leastGap = 4;
    const int change = offsetLabel->sizeHint().width();
    const int percent = offsetPercentLabel->fontMetrics().horizontalAdvance(offsetPercentLabel->text());
    // The label is 115 - 12 = 103 wide. A change of 40 and a percent of 45 leave 18, so the gap is
    // 12 and the indent 52; 50 and 47 leave 6, so the indent is 56.
    const int room = offsetPercentLabel->contentsRect().width() - change - percent;
    offsetPercentLabel->setIndent(change + std::clamp(room, leastGap, gap));
}

void HomeWatchListCell::resizeEvent(QResizeEvent *event)
{
    BaseCollectionViewCell::resizeEvent(event);
    // The label pointer is null until setupUI has run.
    if (offsetPercentLabel)
        placePercent();
}

void HomeWatchListCell::didReceiveLatestQuotation(const LatestQuotationModel &quote)
{
    if (!m_model || quote.s != m_model->symbolCode)
        return;
    // The model takes the tick at once, so the next refresh shows the newest figures. The stale
    // flag is not touched here.
    m_model->updateQuote(quote.a, quote.b);
    m_onScreen->request();
}
