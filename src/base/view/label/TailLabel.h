#pragma once

#include <QFont>
#include <QLabel>

#include <optional>

// A label that ends a text it cannot show whole with "…", as phone labels do: on its one line when it does not wrap,
// on its last line that fits when it wraps. text() keeps the whole text; a text that fits is drawn as by QLabel.
class TailLabel : public QLabel
{
    Q_OBJECT
public:
    explicit TailLabel(const QString &text = {}, QWidget *parent = nullptr);

    // Whether the label is too small for its plain text (rich text and pictures are QLabel's own).
    bool isCut() const;
    // The lines drawn while cut, "…" ending the last one; the whole text otherwise.
    QStringList shownLines() const;
    // QLabel's answer, remembered per width: the layout asks it, and a wrapped label's paint asks it again.
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QRect textArea() const;
    bool measureCut() const;
    struct CutLine
    {
        QString text;
        int height = 0;
    };
    QList<CutLine> layOutCutLines() const;

    // Everything the answers of isCut and shownLines follow: a label repainted unchanged (a list scrolling) asks
    // again without laying its text out.
    struct Shape
    {
        QString text;
        QFont font;
        QSize size;
        QMargins contents;
        int margin = 0;
        int indent = 0;
        int alignment = 0;
        int format = 0;
        bool wraps = false;
        bool picture = false;
        int dpi = 0;
        bool operator==(const Shape &) const = default;
    };
    Shape shape() const;
    mutable std::optional<Shape> m_measured;
    mutable bool m_cut = false;
    // The lines of a cut text, laid out at its first paint in that shape.
    mutable std::optional<QList<CutLine>> m_cutLines;
    // Heights do not follow the label's own size: their shape has none.
    mutable std::optional<Shape> m_heightsShape;
    mutable QList<QPair<int, int>> m_heights;
};
