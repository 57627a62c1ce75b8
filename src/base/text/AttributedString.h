#pragma once

#include <QColor>
#include <QFont>
#include <QString>

#include <optional>
#include <vector>

class QLabel;

// Text attributes of a run: any of colour, font, underline, and the paragraph settings of the whole text.
struct TextAttributes
{
    std::optional<QColor> foregroundColor;
    std::optional<QFont> font;
    std::optional<bool> underline;
    std::optional<Qt::Alignment> alignment;
    std::optional<double> lineSpacing;
    std::optional<double> firstLineHeadIndent;
    // Lines break at any character, not only between words.
    std::optional<bool> breakAnyCharacter;

    // A paragraph in one font and colour whose lines stand 3 points apart and break at any character.
    static TextAttributes spacedLines(const QFont &font, const QColor &color, Qt::Alignment alignment);

    // This set with the values of over laid on top.
    TextAttributes merged(const TextAttributes &over) const;
    bool isEmpty() const;
    friend bool operator==(const TextAttributes &, const TextAttributes &) = default;
};

// A text with attributes on ranges (UTF-16 positions), shown by a label as rich text.
class AttributedString
{
public:
    struct Run
    {
        int start = 0;
        int length = 0;
        TextAttributes attributes;
    };

    AttributedString() = default;
    explicit AttributedString(const QString &text, const TextAttributes &attributes = {});

    QString string() const { return m_text; }
    int length() const { return int(m_text.size()); }
    bool isEmpty() const { return m_text.isEmpty(); }
    const std::vector<Run> &runs() const { return m_runs; }

    // Adds attributes over a range, on top of what is there.
    void addAttributes(const TextAttributes &attributes, int start, int length);
    void append(const AttributedString &other);
    // The attributes in force at a position.
    TextAttributes attributesAt(int position) const;

    // Rich text for a QLabel (Qt::RichText).
    QString toHtml() const;
    // Puts the text into a label: rich text, alignment and word wrap from the paragraph settings.
    void applyTo(QLabel *label) const;

    friend bool operator==(const AttributedString &a, const AttributedString &b)
    {
        return a.m_text == b.m_text && a.toHtml() == b.toHtml();
    }

private:
    QString m_text;
    std::vector<Run> m_runs;
};
