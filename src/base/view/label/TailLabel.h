#pragma once

#include <QLabel>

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

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QRect textArea() const;
};
