#include "base/text/HighlightAttributed.h"

#include <QRegularExpression>

AttributedString highlightAttributed(const QString &text, const std::optional<TextAttributes> &normal,
                                     const std::optional<TextAttributes> &highlight)
{
    static const QRegularExpression marker(QStringLiteral("\\{\\{(.+?)\\}\\}"));
    struct Part
    {
        qsizetype start; // in the text without braces
        qsizetype length;
    };
    std::vector<Part> parts;
    auto it = marker.globalMatch(text);
    while (it.hasNext()) {
        const auto m = it.next();
        // Where the marked part lands once every brace pair before it is gone.
        const QString before = text.left(m.capturedStart(1));
        const qsizetype removed = before.count(QStringLiteral("{{")) * 2 + before.count(QStringLiteral("}}")) * 2;
        const QString inner = m.captured(1);
        // A match that swallowed other braces (after an empty marker) marks nothing.
        if (inner.contains(QStringLiteral("{{")) || inner.contains(QStringLiteral("}}"))) {
            parts.push_back({-1, 0});
            continue;
        }
        parts.push_back({m.capturedStart(1) - removed, m.capturedLength(1)});
    }
    if (parts.empty())
        return AttributedString(text, normal.value_or(TextAttributes{}));
    QString plain = text;
    plain.remove(QStringLiteral("{{"));
    plain.remove(QStringLiteral("}}"));
    AttributedString out(plain, normal.value_or(TextAttributes{}));
    if (highlight) {
        for (const Part &p : parts) {
            if (p.start >= 0)
                out.addAttributes(*highlight, int(p.start), int(p.length));
        }
    }
    return out;
}
