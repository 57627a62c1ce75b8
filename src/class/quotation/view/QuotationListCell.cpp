/*
 * Draws a quote row from the public model member, which the owner sets before calling configure(),
 * or configureOnScreen() for a tick. configure() first brings the socket listener and the stale
 * flag in line with the model, then fills the labels. Prices pass through applyPriceCells(), which
 * picks the colours, and showPrice(), which fits them to their fixed cells. A settings
 * notification runs reload(), which redoes what depends on the switches. configureExample() fills
 * the row with samples instead of a model, and reload() then recolours those from the saved runs.
 */
#include "QuotationListCell.h"

#include "QuotationLineModel.h"
#include "QuotationPriceLabel.h"
#include "QuotationPriceStyle.h"
#include "base/layout/AnchorLayout.h"
#include "base/view/KitImage.h"
#include "base/view/OnScreenRefresh.h"
#include "base/view/ViewExtensions.h"
#include "class/quotation/manager/QuotationSettingManager.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Metrics.h"
#include "extension/ui/Palette.h"
#include "extension/ui/PriceText.h"
#include "network/socket/QuotationSocket.h"
#include "platform/Localization.h"
#include "platform/NotificationCenter.h"

#include <QDateTime>
#include <QHBoxLayout>

namespace {

using A = AnchorLayout::Attr;

QFont dinRegular(double size)
{
    static const bool available = Fonts::isFamilyAvailable(QStringLiteral("DIN"));
    if (!available)
        return Fonts::system(size);
    QFont font(QStringLiteral("DIN"));
    font.setPixelSize(int(size));
    return font;
}

QLabel *label(QWidget *parent, const QFont &font, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto *l = new QLabel(parent);
    l->setFont(font);
    // Plain text keeps Qt from reading a text with markup characters as rich text, which a label
    // otherwise detects by itself.
    l->setTextFormat(Qt::PlainText);
    l->setAlignment(alignment);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, Palette::subText());
    l->setPalette(p);
    return l;
}

// Shrinks a label's font until its text fits the label's fixed width (the small figures of the row).
void fitWidth(QLabel *l, double width, double size)
{
    // Starts from the full size on each call, so a label that shrank for a long text grows back
    // for a shorter one. The loop stops at 7 px even if the text is still too wide; the 2 px taken
    // off the width are a margin.
    QFont font = l->font();
    font.setPixelSize(int(size));
    while (font.pixelSize() > 7 && QFontMetricsF(font).horizontalAdvance(l->text()) > width - 2)
        font.setPixelSize(font.pixelSize() - 1);
    l->setFont(font);
}

double advanceOf(const AttributedText &text)
{
    double advance = 0;
    for (const auto &span : text.spans())
        advance += QFontMetricsF(span.font).horizontalAdvance(span.text);
    return advance;
}

// The same for an attributed price in its fixed cell: every run scaled by one factor, as far as the price needs
// (the cells keep their width, under their column titles).
AttributedText fitted(const AttributedText &text, double width)
{
    constexpr double padding = 6;
    const double room = width - padding;
    const double advance = advanceOf(text);
    // A price that fits comes back unchanged. The second test catches an empty text when the room
    // itself is negative, and keeps the division below off zero.
    if (advance <= room || advance <= 0)
        return text;
    // With a width of 58 the room is 52, so a price 65 wide gives a factor of 0.8 and a 16 px run
    // becomes int(12.8) = 12 px. If that is still too wide, 0.76 gives 12 again and 0.722 gives
    // 11.
    double factor = room / advance;
    AttributedText out;
    // Whole pixel sizes round the factor's result: a step smaller until the price fits.
    for (int step = 0; step < 8; ++step, factor *= 0.95) {
        // Each try starts from the original runs, so rounding does not add up from step to step.
        // With the 7 px floor a very long price can still be too wide after the eighth try.
        out = AttributedText();
        for (auto span : text.spans()) {
            const double size = span.font.pixelSize() > 0 ? span.font.pixelSize() : span.font.pointSizeF();
            span.font.setPixelSize(std::max(7, int(size * factor)));
            span.baselineOffset *= factor;
            out.append(span);
        }
        if (advanceOf(out) <= room)
            break;
    }
    return out;
}

} // namespace

QuotationListCell::QuotationListCell(const QString &reuseIdentifier, QWidget *parent)
    : BaseTableViewCell(reuseIdentifier, parent)
    , m_onScreen(new OnScreenRefresh(this, [this] { configure(); }))
{
    // A virtual call made while this constructor runs reaches this class's version, so a
    // subclass's override of setupUI() or setupLayout() takes no part here.
    setupIfNeeded();
}

QuotationListCell::~QuotationListCell()
{
    // Lets go of the listener while the cell is still whole, before its members and base classes
    // are torn down.
    m_listener.reset();
}

void QuotationListCell::setupUI()
{
    NotificationCenter::addNotificationObserver(this, CommonNotificationType::quotationSettingChanged,
                                                [this](const Notification &) { reload(); });
    QWidget *content = contentView();
    const double s = Metrics::kWidthScale();
    nameLabel = label(content, Fonts::system(16));
    setLabelColor(nameLabel, Palette::text());
    descLabel = label(content, dinRegular(11));
    for (QuotationPriceLabel **price : {&askLabel, &bidLabel}) {
        *price = new QuotationPriceLabel(content);
        (*price)->setFont(Fonts::din(16));
        (*price)->setAlignment(Qt::AlignCenter);
    }
    spreadLabel = label(content, dinRegular(11), Qt::AlignCenter);

    closeView = new QWidget(content);
    auto *closeRow = new QHBoxLayout(closeView);
    closeRow->setContentsMargins(0, 0, 0, 0);
    closeRow->setSpacing(3);
    auto *closeIcon = new QLabel(closeView);
    closeIcon->setPixmap(KitImage::named(QStringLiteral("icon_quotation_closed"))
                             .scaled(10, 10, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    auto *closeText = label(closeView, Fonts::system(13));
    closeText->setText(QStringLiteral("Closed"));
    closeRow->addWidget(closeIcon);
    closeRow->addWidget(closeText);
    closeView->resize(closeView->sizeHint());

    minPriceLabel = label(content, dinRegular(11), Qt::AlignCenter);
    maxPriceLabel = label(content, dinRegular(11), Qt::AlignCenter);
    lineView = new QuotationLineView(content);
    lineView->resize(int(62 * s), int(35 * s));
    riseFallLabel = label(content, dinRegular(11), Qt::AlignCenter);
    // The change and the mini line share one 62 wide column, so the text has to stay on top where
    // they overlap.
    riseFallLabel->raise();
    setupLayout();
}

void QuotationListCell::setupLayout()
{
    const double s = Metrics::kWidthScale();
    QWidget *c = contentView();
    AnchorLayout::make(nameLabel).left({c, A::Left}, 15).top({c, A::Top}, 18).height(20);
    AnchorLayout::make(closeView)
        .left({nameLabel, A::Right}, 8)
        .centerY({nameLabel, A::CenterY})
        .size(closeView->sizeHint());
    AnchorLayout::make(descLabel)
        .left({nameLabel, A::Left})
        .top({nameLabel, A::Bottom}, 4)
        .height(15)
        .rightAtMost({lineView, A::Left}, -4);
    // The columns chain leftwards from ask: at scale 1, 25 + 58 + 5 + 25 + 5 + 58 + 15 + 62 puts
    // the mini line's left edge 253 from the right edge. QuotationListHeaderView uses the same
    // offsets for its titles, so a change here needs one there.
    AnchorLayout::make(askLabel).right({c, A::Right}, -25 * s).top({c, A::Top}, 18).size(58 * s, 30);
    AnchorLayout::make(spreadLabel).right({askLabel, A::Left}, -5 * s).centerY({askLabel, A::CenterY}).size(25 * s, 15);
    AnchorLayout::make(bidLabel).right({spreadLabel, A::Left}, -5 * s).centerY({askLabel, A::CenterY}).size(58 * s, 30);
    AnchorLayout::make(minPriceLabel).right({askLabel, A::Right}).top({askLabel, A::Bottom}, 4).size(58 * s, 15);
    AnchorLayout::make(maxPriceLabel).right({bidLabel, A::Right}).centerY({minPriceLabel, A::CenterY}).size(58 * s, 15);
    AnchorLayout::make(lineView).right({bidLabel, A::Left}, -15 * s).centerY({c, A::CenterY}).size(62 * s, 35 * s);
    AnchorLayout::make(riseFallLabel).right({lineView, A::Right}).centerY({nameLabel, A::CenterY}).size(62 * s, 15);
    applyVisibility();
}

void QuotationListCell::applyVisibility()
{
    // showUpdateTime governs the mini line and showDesc the change. The description label serves
    // both switches, so it goes only when both are off; when both are on, configure() and reload()
    // give it the description rather than the time.
    const auto &settings = QuotationSettingManager::shared();
    spreadLabel->setHidden(!settings.showSpread);
    maxPriceLabel->setHidden(!settings.showPrice);
    minPriceLabel->setHidden(!settings.showPrice);
    lineView->setHidden(!settings.showUpdateTime);
    riseFallLabel->setHidden(!settings.showDesc);
    descLabel->setHidden(!settings.showDesc && !settings.showUpdateTime);
}

void QuotationListCell::showPrice(QuotationPriceLabel *label, const AttributedText &text, AttributedText &shown)
{
    // Saves the runs at full size and fits only what the label gets. Recolouring the saved runs
    // later therefore fits them from the original size again instead of shrinking a price that was
    // already shrunk.
    shown = text;
    label->setPrice(fitted(text, 58 * Metrics::kWidthScale()));
}

void QuotationListCell::setCellBackground(QLabel *label, const QColor &color, QColor &stored)
{
    stored = color;
    // The text colour follows the background: subdued on the plain cell, white on a coloured one.
    // The colour is also stored, since a style sheet is no handy place to read it back from.
    label->setStyleSheet(QStringLiteral("QLabel { background-color: %1; border-radius: 5px; color: %2; }")
                             .arg(color.name(QColor::HexArgb), color == Palette::background()
                                                                   ? Palette::subText().name()
                                                                   : QStringLiteral("#FFFFFF")));
}

void QuotationListCell::followSymbol()
{
    const QString code = model ? model->symbolCode : QString();
    // Registers anew when the symbol changed, or when a symbol is set but the handle is no longer
    // active. With the same symbol and an active handle the listener is left alone, so configure()
    // can call this on each tick.
    if (code != m_followedSymbol || (!m_listener.isActive() && !code.isEmpty())) {
        m_listener.reset();
        m_followedSymbol = code;
        if (!code.isEmpty())
            m_listener = QuotationSocket::shared().addListener(this, code);
    }
    m_stale = model && model->tradeOpen && QuotationSocket::shared().isStale(model->symbolCode);
}

void QuotationListCell::quotationStaleChanged(const QString &, bool)
{
    if (!model)
        return;
    // The arguments are not used: followSymbol() asks the socket again, so the rule that a closed
    // market is not stale holds here too. The cells are redrawn only if the flag changed.
    const bool wasStale = m_stale;
    followSymbol();
    if (m_stale != wasStale)
        applyPriceCells();
}

void QuotationListCell::applyPriceCells()
{
    // Needs a model, which the callers check first. The colours start from the model's own runs
    // each time, so the grey of a stale price does not linger once the price is fresh.
    const auto &settings = QuotationSettingManager::shared();
    const auto shownAsk = QuotationPriceStyle::attributed(model->askAttr);
    const auto shownBid = QuotationPriceStyle::attributed(model->bidAttr);
    if (m_stale) {
        // No direction colour for a price that may have moved since: grey text on the plain cell.
        showPrice(askLabel, QuotationPriceStyle::recoloured(shownAsk, Palette::staleText()), m_askShown);
        showPrice(bidLabel, QuotationPriceStyle::recoloured(shownBid, Palette::staleText()), m_bidShown);
        setCellBackground(askLabel, Palette::background(), m_askBackground);
        setCellBackground(bidLabel, Palette::background(), m_bidBackground);
        return;
    }
    const QColor white(Qt::white);
    // With showColor the direction goes into the cell's background and the text turns white;
    // without it the text keeps the model's colours on a plain cell.
    showPrice(askLabel, settings.showColor ? QuotationPriceStyle::recoloured(shownAsk, white) : shownAsk, m_askShown);
    showPrice(bidLabel, settings.showColor ? QuotationPriceStyle::recoloured(shownBid, white) : shownBid, m_bidShown);
    if (settings.showColor) {
        setCellBackground(askLabel, QuotationPriceStyle::directionColor(model->u_askRiseType), m_askBackground);
        setCellBackground(bidLabel, QuotationPriceStyle::directionColor(model->u_bidRiseType), m_bidBackground);
    } else {
        setCellBackground(askLabel, Palette::background(), m_askBackground);
        setCellBackground(bidLabel, Palette::background(), m_bidBackground);
    }
}

void QuotationListCell::configureOnScreen()
{
    m_onScreen->request();
}

void QuotationListCell::configure()
{
    // Comes before the model check so that a row whose model was taken away also drops its
    // listener, and before applyPriceCells(), which reads the stale flag.
    followSymbol();
    if (!model)
        return;
    const auto &settings = QuotationSettingManager::shared();
    nameLabel->setText(model->symbolCode);
    if (settings.showDesc)
        descLabel->setText(model->desc);
    else
        descLabel->setText(
            QDateTime::fromMSecsSinceEpoch(qint64(model->t)).toLocalTime().toString(QStringLiteral("HH:mm:ss")));
    applyPriceCells();
    // A closed market shows its marker in place of the mini line and the change, whatever the
    // switches say.
    if (model->tradeOpen) {
        closeView->hide();
        lineView->setHidden(!settings.showUpdateTime);
        riseFallLabel->setHidden(!settings.showDesc);
        lineView->setModel(quotationLineSymbol(*model));
        riseFallLabel->setText(model->riseFallRate());
    } else {
        lineView->hide();
        riseFallLabel->hide();
        closeView->show();
    }
    const QString spread = model->spread();
    spreadLabel->setHidden(spread.isEmpty() || !settings.showSpread);
    // isHidden() tells the label's own flag, not whether the row is on screen, so a row filled
    // before it is shown still gets its spread. The text is set first because fitWidth() measures
    // it.
    if (!spreadLabel->isHidden()) {
        spreadLabel->setText(spread);
        fitWidth(spreadLabel, 25 * Metrics::kWidthScale(), 11);
    }
    maxPriceLabel->setText(localized(QStringLiteral("Deal_Setting_Max")) + u' ' + model->high);
    minPriceLabel->setText(localized(QStringLiteral("Deal_Setting_Min")) + u' ' + model->low);
    fitWidth(maxPriceLabel, 58 * Metrics::kWidthScale(), 11);
    fitWidth(minPriceLabel, 58 * Metrics::kWidthScale(), 11);
}

void QuotationListCell::reload()
{
    applyVisibility();
    const auto &settings = QuotationSettingManager::shared();
    // The example's prices come from no model, so they are recoloured from the runs showPrice()
    // saved. Bid takes the falling colour and ask the rising one, either behind the text or in it.
    if (isExample) {
        descLabel->setText(QStringLiteral("  ") +
                           localized(settings.showDesc ? QStringLiteral("Deal_Setting_Detail")
                                                       : QStringLiteral("Deal_Setting_Update_Time")) +
                           QStringLiteral("  "));
        const QColor white(Qt::white);
        if (settings.showColor) {
            showPrice(bidLabel, QuotationPriceStyle::recoloured(m_bidShown, white), m_bidShown);
            showPrice(askLabel, QuotationPriceStyle::recoloured(m_askShown, white), m_askShown);
            setCellBackground(bidLabel, Palette::decrease(), m_bidBackground);
            setCellBackground(askLabel, Palette::increase(), m_askBackground);
        } else {
            setCellBackground(bidLabel, Palette::background(), m_bidBackground);
            setCellBackground(askLabel, Palette::background(), m_askBackground);
            showPrice(bidLabel, QuotationPriceStyle::recoloured(m_bidShown, Palette::decrease()), m_bidShown);
            showPrice(askLabel, QuotationPriceStyle::recoloured(m_askShown, Palette::increase()), m_askShown);
        }
    }
    if (!model)
        return;
    applyPriceCells();
    if (settings.showDesc)
        descLabel->setText(model->desc);
    else
        descLabel->setText(
            QDateTime::fromMSecsSinceEpoch(qint64(model->t)).toLocalTime().toString(QStringLiteral("HH:mm:ss")));
    if (settings.showUpdateTime)
        lineView->setModel(quotationLineSymbol(*model));
    // applyVisibility() set these two from the switches alone, so a closed market has to hide them
    // again.
    if (!model->tradeOpen) {
        lineView->hide();
        riseFallLabel->hide();
    }
}

void QuotationListCell::configureExample()
{
    // From here on reload() treats the row as a sample and restyles it when a setting changes.
    isExample = true;
    const auto &settings = QuotationSettingManager::shared();
    nameLabel->setText(QStringLiteral("AUDUSD"));
    // The transparent text still gives the label its natural size, while only a plain block shows.
    nameLabel->setStyleSheet(
        QStringLiteral("QLabel { color: transparent; background-color: %1; }").arg(Palette::lightBackground().name()));
    descLabel->setText(QStringLiteral("  ") +
                       localized(settings.showDesc ? QStringLiteral("Deal_Setting_Detail")
                                                   : QStringLiteral("Deal_Setting_Update_Time")) +
                       QStringLiteral("  "));
    descLabel->setStyleSheet(QStringLiteral("QLabel { background-color: %1; }").arg(Palette::lightBackground().name()));
    AttributedText ask = formatPriceAttributed(QStringLiteral("25.858"), Palette::increase());
    AttributedText bid = formatPriceAttributed(QStringLiteral("25.868"), Palette::decrease());
    if (settings.showColor) {
        ask = QuotationPriceStyle::recoloured(ask, Qt::white);
        bid = QuotationPriceStyle::recoloured(bid, Qt::white);
        setCellBackground(bidLabel, Palette::decrease(), m_bidBackground);
        setCellBackground(askLabel, Palette::increase(), m_askBackground);
    } else {
        setCellBackground(bidLabel, Palette::background(), m_bidBackground);
        setCellBackground(askLabel, Palette::background(), m_askBackground);
    }
    showPrice(askLabel, ask, m_askShown);
    showPrice(bidLabel, bid, m_bidShown);
    closeView->hide();
    lineView->setHidden(!settings.showUpdateTime);
    riseFallLabel->setHidden(!settings.showDesc);
    // Only the minute bars are filled, since this model serves the mini line alone.
    QuotationSymbolModel sample;
    sample.selectKlineCache = exampleMinuteData();
    lineView->setModel(quotationLineSymbol(sample));
    riseFallLabel->setText(localized(QStringLiteral("Deal_Setting_RiseFall")));
    spreadLabel->setText(QStringLiteral("10"));
    spreadLabel->setHidden(!settings.showSpread);
    maxPriceLabel->setText(localized(QStringLiteral("Deal_Setting_Max")));
    minPriceLabel->setText(localized(QStringLiteral("Deal_Setting_Min")));
}

QList<QuotationMinuteModel> QuotationListCell::exampleMinuteData()
{
    static const char *closes[] = {
        "1.00372", "1.00379", "1.00362", "1.00369", "1.00385", "1.00361", "1.00356", "1.00340", "1.00346", "1.00337",
        "1.00337", "1.00342", "1.00347", "1.00371", "1.00349", "1.00366", "1.00363", "1.00361", "1.00380", "1.00377",
        "1.00380", "1.00370", "1.00379", "1.00389", "1.00387", "1.00391", "1.00400", "1.00408", "1.00412", "1.00407"};
    QList<QuotationMinuteModel> data;
    // The prices run from 1.00372 to 1.00407, with a low of 1.00337 and a high of 1.00412, so the
    // sample ends above its start.
    for (const char *c : closes)
        data.append({QString::fromLatin1(c), {}, {}, {}, 0});
    return data;
}
