/*
 * Keeps a text with a list of attribute runs and turns both into rich text for a label. Runs may
 * overlap and stay in the order they were added; attributesAt() merges the ones covering a
 * position, so a later run wins for each attribute it sets. toHtml() cuts the text where runs
 * begin or end and styles each piece, while alignment, line spacing, indent and breaking are read
 * at position 0 and hold for the whole text. applyTo() hands the result to the label.
 */
#include "base/text/AttributedString.h"

#include <QLabel>

namespace {
// Every attribute named that is set in `over` replaces the one in `into`.
template <typename... Members> void overlay(TextAttributes &into, const TextAttributes &over, Members... members)
{
    (
        [&] {
            if (over.*members)
                into.*members = over.*members;
        }(),
        ...);
}
} // namespace

TextAttributes TextAttributes::merged(const TextAttributes &o) const
{
    TextAttributes r = *this;
    // A new attribute must be added to this list too, or merging would ignore it in the upper set;
    // isEmpty() picks it up through the defaulted comparison.
    overlay(r, o, &TextAttributes::foregroundColor, &TextAttributes::font, &TextAttributes::underline,
            &TextAttributes::alignment, &TextAttributes::lineSpacing, &TextAttributes::firstLineHeadIndent,
            &TextAttributes::breakAnyCharacter);
    return r;
}

TextAttributes TextAttributes::spacedLines(const QFont &font, const QColor &color, Qt::Alignment alignment)
{
    TextAttributes a;
    a.font = font;
    a.foregroundColor = color;
    a.lineSpacing = 3;
    a.alignment = alignment;
    a.breakAnyCharacter = true;
    return a;
}

bool TextAttributes::isEmpty() const
{
    // An attribute set to false still counts as set, so underline = false is not empty and can
    // switch off an earlier underline.
    return *this == TextAttributes{};
}

AttributedString::AttributedString(const QString &text, const TextAttributes &attributes)
    : m_text(text)
{
    if (!attributes.isEmpty() && !text.isEmpty())
        m_runs.push_back({0, int(text.size()), attributes});
}

void AttributedString::addAttributes(const TextAttributes &attributes, int start, int length)
{
    // Start is clamped first because the room left for length depends on it: in a text of 10,
    // start 8 and length 5 become 8 and 2.
    start = std::clamp(start, 0, int(m_text.size()));
    length = std::clamp(length, 0, int(m_text.size()) - start);
    if (length > 0 && !attributes.isEmpty())
        m_runs.push_back({start, length, attributes});
}

void AttributedString::append(const AttributedString &other)
{
    const int base = int(m_text.size());
    m_text += other.m_text;
    for (Run r : other.m_runs) {
        r.start += base;
        m_runs.push_back(r);
    }
}

TextAttributes AttributedString::attributesAt(int position) const
{
    TextAttributes a;
    for (const Run &r : m_runs) {
        if (position >= r.start && position < r.start + r.length)
            a = a.merged(r.attributes);
    }
    return a;
}

namespace {
QString css(const TextAttributes &a)
{
    QString s;
    if (a.foregroundColor)
        s += QStringLiteral("color:%1;").arg(a.foregroundColor->name(QColor::HexRgb));
    if (a.font) {
        // pixelSize() is -1 for a font set in points; its rounded point size is then written as
        // pixels.
        s += QStringLiteral("font-family:'%1';font-size:%2px;font-weight:%3;")
                 .arg(a.font->family())
                 .arg(a.font->pixelSize() > 0 ? a.font->pixelSize() : qRound(a.font->pointSizeF()))
                 .arg(int(a.font->weight()));
    }
    if (a.underline.value_or(false))
        s += QStringLiteral("text-decoration:underline;");
    return s;
}
} // namespace

namespace {
// Words longer than this may still break inside (a wallet address, an account number) in a text with spaces.
constexpr int kLongWord = 16;

// A zero-width space after a character lets the label break there. A language without spaces breaks anywhere; one
// with spaces breaks between words, and inside a word only when the word is too long to fit a line anyway.
QString breakableText(const QString &text, bool spacedLanguage)
{
    QString out;
    out.reserve(text.size() * 2);
    const auto wordLength = [&](int from) {
        int end = from;
        while (end < text.size() && !text[end].isSpace())
            ++end;
        return end - from;
    };
    int currentWord = spacedLanguage ? wordLength(0) : 0;
    for (int k = 0; k < text.size(); ++k) {
        if (text[k].isSpace()) {
            out += text[k];
            currentWord = spacedLanguage ? wordLength(k + 1) : 0;
            continue;
        }
        out += text[k];
        // A surrogate pair stays together, since a break between its halves would destroy the
        // character.
        if (text[k].isHighSurrogate() && k + 1 < text.size())
            out += text[++k];
        // In a spaced language a 16-character word stays whole and a 17-character one may break
        // after each character.
        if (!spacedLanguage || currentWord > kLongWord)
            out += QChar(0x200B);
    }
    return out;
}
} // namespace

QString AttributedString::toHtml() const
{
    // Cut the text at every run boundary and style each piece by the attributes in force there.
    std::vector<int> cuts{0, int(m_text.size())};
    for (const Run &r : m_runs) {
        cuts.push_back(r.start);
        cuts.push_back(r.start + r.length);
    }
    std::sort(cuts.begin(), cuts.end());
    // A run from 3 to 7 in a text of 10 gives the cuts 0, 3, 7 and 10; attributes are constant
    // between two cuts, so a piece's first position stands for all of it.
    cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
    QString body;
    const bool breakAnywhere = attributesAt(0).breakAnyCharacter.value_or(false);
    const bool spacedLanguage = m_text.contains(u' ');
    for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
        const int a = cuts[i], b = cuts[i + 1];
        if (b <= a)
            continue;
        QString text = m_text.mid(a, b - a);
        if (breakAnywhere)
            text = breakableText(text, spacedLanguage);
        // Escaping comes after the zero-width spaces, which would otherwise land inside entities,
        // and before the tags, which it would turn into visible text.
        QString piece = text.toHtmlEscaped();
        piece.replace(QLatin1Char('\n'), QStringLiteral("<br/>"));
        // Blanks in a row stay as the text has them: rich text would fold them into one.
        piece.replace(QStringLiteral("  "), QStringLiteral(" &nbsp;"));
        const QString style = css(attributesAt(a));
        // One arg call fills both places, so a %1 inside the text itself is not replaced.
        body += style.isEmpty() ? piece : QStringLiteral("<span style=\"%1\">%2</span>").arg(style, piece);
    }
    const TextAttributes para = attributesAt(0);
    QString pstyle;
    // A spacing of 3 gives a line height of 118%.
    if (para.lineSpacing)
        pstyle += QStringLiteral("line-height:%1%;").arg(100 + qRound(*para.lineSpacing * 6));
    if (para.firstLineHeadIndent)
        pstyle += QStringLiteral("text-indent:%1px;").arg(*para.firstLineHeadIndent);
    if (para.alignment) {
        const Qt::Alignment al = *para.alignment;
        pstyle += al & Qt::AlignHCenter ? QStringLiteral("text-align:center;")
                  : al & Qt::AlignRight ? QStringLiteral("text-align:right;")
                  : al & Qt::AlignJustify ? QStringLiteral("text-align:justify;")
                                          : QStringLiteral("text-align:left;");
    }
    return QStringLiteral("<p style=\"margin:0;%1\">%2</p>").arg(pstyle, body);
}

void AttributedString::applyTo(QLabel *label) const
{
    if (!label)
        return;
    const TextAttributes para = attributesAt(0);
    label->setTextFormat(Qt::RichText);
    label->setText(m_text.isEmpty() ? QString() : toHtml());
    // setAlignment() also sets the vertical part, so centring is stated along with it; without a
    // paragraph alignment the label keeps its own.
    if (para.alignment)
        label->setAlignment(*para.alignment | Qt::AlignVCenter);
    if (para.font)
        label->setFont(*para.font);
}
