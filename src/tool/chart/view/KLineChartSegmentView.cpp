/*
 * Builds a strip of indicator buttons with a text label laid over the same area. A bar passed to
 * updateTextWith becomes a text with coloured runs, which is kept whole, cut to two lines for the
 * present width and turned into rich text for the label. Visibility is switched separately through
 * showTextLabel, so text can be prepared while the label is hidden. A resize repeats the cutting
 * from the whole text.
 */
#include "KLineChartSegmentView.h"

#include "extension/ui/Fonts.h"

#include "extension/ui/Palette.h"
#include "tool/segment/view/CommonSegmentView.h"
#include <QFontMetricsF>
#include <QTextLayout>

namespace {
QFont labelFont()
{
    return Fonts::isFamilyAvailable(QStringLiteral("DIN")) ? QFont(QStringLiteral("DIN"), 12) : Fonts::system(12);
}

QString colourOf(YYKlineOhlcText::Role role)
{
    switch (role) {
    case YYKlineOhlcText::Role::SubText:
        return Palette::subText().name();
    case YYKlineOhlcText::Role::Increase:
        return Palette::increase().name();
    case YYKlineOhlcText::Role::Decrease:
        return Palette::decrease().name();
    case YYKlineOhlcText::Role::Text:
        break;
    }
    // Text leaves the switch for this return, so a role without a colour of its own gets the
    // normal text colour.
    return Palette::text().name();
}

// The bar text as rich text: figures in the price font, the words and the change in their colours.
QString html(const YYKlineOhlcText &text)
{
    const QFont din = Fonts::din(12);
    QString out = QStringLiteral("<div align=\"center\">");
    qsizetype at = 0;
    // Emits the stretch between the last run and `end` in the normal text colour; adjoining runs
    // leave nothing to emit.
    auto plain = [&](qsizetype end) {
        if (end <= at)
            return;
        out += QStringLiteral("<span style=\"font-family:'%1';font-weight:%2;color:%3\">%4</span>")
                   .arg(din.family())
                   .arg(din.bold() ? 700 : 400)
                   .arg(Palette::text().name(), text.text.mid(at, end - at).toHtmlEscaped());
        at = end;
    };
    // The runs must be in ascending order without overlaps, because `at` only marks how far the
    // text has been written.
    for (const YYKlineOhlcText::Run &run : text.runs) {
        plain(run.start);
        // Cut first and escaped afterwards: the run positions count characters of the raw text,
        // and escaping can lengthen it.
        const QString part = text.text.mid(run.start, run.length).toHtmlEscaped();
        if (run.start == text.changeStart)
            out += QStringLiteral("<span style=\"color:%1\">%2</span>").arg(colourOf(run.role), part);
        else
            out += QStringLiteral("<span style=\"font-family:'%1';font-weight:%2;color:%3\">%4</span>")
                       .arg(din.family())
                       .arg(din.bold() ? 700 : 400)
                       .arg(colourOf(run.role), part);
        at = run.start + run.length;
    }
    // Whatever follows the last run, including an ellipsis added by fittedText, is written as
    // plain text.
    plain(text.text.size());
    return out + QStringLiteral("</div>");
}
} // namespace

KLineChartSegmentView::KLineChartSegmentView(const QStringList &values, double width, QWidget *parent)
    : QWidget(parent)
    , m_values(values)
{
    // The size is set before setupUI, which derives the strip's frame from width() and height(): a
    // width of 375 gives a frame of 345 by 55.
    resize(int(width), int(kHeight));
    setupUI();
}

void KLineChartSegmentView::setupUI()
{
    m_segmentView =
        new CommonSegmentView(QRect(15, 15, width() - 30, height() - 30), m_values, 15, 9, 10, 8.5, 10, this);
    m_segmentView->selectValueChangedBlock = m_selectValueChangedBlock;
    m_textLabel = new QLabel(this);
    m_textLabel->setContentsMargins(10, 10, 10, 10);
    m_textLabel->setFont(labelFont());
    m_textLabel->setTextFormat(Qt::RichText);
    m_textLabel->setWordWrap(true);
    m_textLabel->setAlignment(Qt::AlignCenter);
    m_textLabel->setAutoFillBackground(true);
    QPalette palette = m_textLabel->palette();
    palette.setColor(QPalette::Window, Palette::lightBackground());
    palette.setColor(QPalette::WindowText, Palette::text());
    m_textLabel->setPalette(palette);
    m_textLabel->hide();
    m_textLabel->raise();
}

void KLineChartSegmentView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const QRect frame(15, 15, width() - 30, height() - 30);
    m_segmentView->setGeometry(frame);
    m_textLabel->setGeometry(frame);
    // The place of the cut depends on the width, so a wider strip can bring back words that were
    // cut before.
    if (!m_text.text.isEmpty())
        showText();
}

void KLineChartSegmentView::setSelectValueChangedBlock(std::function<void(const QString &)> block)
{
    // Kept here as well as handed on, since setupUI copies the member into the button view when it
    // creates it.
    m_selectValueChangedBlock = std::move(block);
    if (m_segmentView)
        m_segmentView->selectValueChangedBlock = m_selectValueChangedBlock;
}

void KLineChartSegmentView::showTextLabel(bool show)
{
    m_textLabel->setVisible(show);
}

YYKlineOhlcText KLineChartSegmentView::fittedText(YYKlineOhlcText text, const QFont &font, double width)
{
    // At most two lines: the text is cut where the second line ends and closed with an ellipsis.
    QTextLayout layout(text.text, font);
    layout.beginLayout();
    qsizetype end = text.text.size();
    for (int line = 0;; ++line) {
        QTextLine l = layout.createLine();
        if (!l.isValid())
            break;
        l.setLineWidth(width);
        if (line == 1 && l.textStart() + l.textLength() < text.text.size()) {
            const QFontMetricsF metrics(font);
            end = l.textStart() + l.textLength();
            while (end > l.textStart() &&
                   metrics.horizontalAdvance(text.text.mid(l.textStart(), end - l.textStart()) + u'\u2026') > width)
                --end;
            break;
        }
    }
    layout.endLayout();
    if (end >= text.text.size())
        return text;
    text.text = text.text.left(end) + u'\u2026';
    QList<YYKlineOhlcText::Run> runs;
    for (YYKlineOhlcText::Run run : std::as_const(text.runs)) {
        // With end = 76 a run at 80 is dropped, and a run at 70 of length 10 keeps 6 characters.
        if (run.start >= end)
            continue;
        run.length = std::min(run.length, end - run.start);
        runs.append(run);
    }
    text.runs = runs;
    // The change figure was cut away; -1 matches no run start, so html() treats the remaining runs
    // alike.
    if (text.changeStart >= end)
        text.changeStart = -1;
    return text;
}

void KLineChartSegmentView::updateTextWith(const YYKlineModel &bar)
{
    // The change figure is worked out from the reference held now; a later setModel shows only
    // after the next call.
    m_text = YYKlineOhlcText::ohlcText(bar, m_model);
    showText();
}

void KLineChartSegmentView::showText()
{
    // The label spans the strip less 15 on each side, and keeps its margins inside.
    const double room = width() - 30 - m_textLabel->contentsMargins().left() - m_textLabel->contentsMargins().right();
    // Without room for the margins there is no width to wrap to, so the whole text is set uncut.
    m_textLabel->setText(html(room > 0 ? fittedText(m_text, Fonts::din(12), room) : m_text));
}
