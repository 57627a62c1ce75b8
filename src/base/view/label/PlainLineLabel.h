#pragma once

#include <QFont>
#include <QLabel>

// A one-line plain-text label for figures that change often. A QLabel measures a new text three times (its size
// hint and minimum size hint ask for three widths); this one measures it once, with the same result.
class PlainLineLabel : public QLabel
{
    Q_OBJECT
public:
    explicit PlainLineLabel(const QString &text = {}, QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    // False where the label is set up in a way this measurement does not cover (QLabel then measures).
    bool measuresItself() const;
    QSize measured() const;

    mutable QString m_measuredText;
    mutable QFont m_measuredFont;
    mutable Qt::Alignment m_measuredAlignment;
    mutable QSize m_measured;
    mutable bool m_valid = false;
};
