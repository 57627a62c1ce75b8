#include "base/view/label/PlainLineLabel.h"

#include <QHash>
#include <QStyle>

#include <vector>

namespace {

// The sizes of texts measured lately, per font and alignment flags. Figures that follow ticks come back to texts
// they showed a moment ago (a price moves among nearby values), and measuring one shapes the whole text.
class MeasuredTexts
{
public:
    static MeasuredTexts &shared()
    {
        static thread_local MeasuredTexts texts;
        return texts;
    }

    QSize size(const QFont &font, int flags, const QString &text)
    {
        QHash<QString, QSize> &sizes = sizesFor(font, flags);
        if (const auto found = sizes.constFind(text); found != sizes.cend())
            return *found;
        if (sizes.size() >= kTextsPerFont)
            sizes.clear();
        const QSize measured = QFontMetrics(font).boundingRect(0, 0, 2000, 2000, flags, text).size();
        sizes.insert(text, measured);
        return measured;
    }

private:
    static constexpr qsizetype kTextsPerFont = 4096;
    static constexpr size_t kFonts = 16;

    struct Entry
    {
        QFont font;
        int flags = 0;
        QHash<QString, QSize> sizes;
    };

    QHash<QString, QSize> &sizesFor(const QFont &font, int flags)
    {
        for (Entry &entry : m_entries) {
            if (entry.flags == flags && entry.font == font)
                return entry.sizes;
        }
        if (m_entries.size() >= kFonts)
            m_entries.erase(m_entries.begin());
        m_entries.push_back(Entry{font, flags, {}});
        return m_entries.back().sizes;
    }

    std::vector<Entry> m_entries;
};

} // namespace

PlainLineLabel::PlainLineLabel(const QString &text, QWidget *parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
    setText(text);
}

bool PlainLineLabel::measuresItself() const
{
    // An empty text (cleared, or never set) is measured by QLabel as a character's size.
    return textFormat() == Qt::PlainText && !text().isEmpty() && !wordWrap() && margin() == 0 && indent() <= 0 &&
           frameWidth() == 0 && contentsMargins().isNull() && pixmap().isNull() && !buddy();
}

QSize PlainLineLabel::measured() const
{
    const QString current = text();
    const Qt::Alignment align = alignment();
    if (!m_valid || current != m_measuredText || font() != m_measuredFont || align != m_measuredAlignment) {
        // As QLabel measures a plain line: its alignment seen in the text's direction, without centring (which
        // only rounds), in a rectangle wide enough for any line.
        const Qt::Alignment visual =
            QStyle::visualAlignment(current.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight, align);
        const int flags = int(visual & ~(Qt::AlignVCenter | Qt::AlignHCenter));
        m_measured = MeasuredTexts::shared().size(font(), flags, current).expandedTo(minimumSize());
        m_measuredText = current;
        m_measuredFont = font();
        m_measuredAlignment = align;
        m_valid = true;
    }
    return m_measured;
}

QSize PlainLineLabel::sizeHint() const
{
    return measuresItself() ? measured() : QLabel::sizeHint();
}

QSize PlainLineLabel::minimumSizeHint() const
{
    return measuresItself() ? measured() : QLabel::minimumSizeHint();
}
