/*
 * Declares a row of two labels that are restyled or given new text through their accessors, after
 * which the row places them again.
 */
#pragma once

#include <QWidget>

#include <optional>

class QLabel;

// A caption on the left and its value on the right of one line.
class HorizonalTitleValueView : public QWidget
{
    Q_OBJECT
public:
    HorizonalTitleValueView(const QString &title, const QString &value, bool flexibleGap, const QColor &titleColor,
                            const QColor &valueColor, const QFont &titleFont, const QFont &valueFont, double gap,
                            Qt::Alignment titleAlignment, Qt::Alignment valueAlignment,
                            std::optional<double> titleWidth = std::nullopt,
                            std::optional<double> valueWidth = std::nullopt, QWidget *parent = nullptr);

    QLabel *leftLabel() const { return m_leftLabel; }
    QLabel *rightLabel() const { return m_rightLabel; }
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool event(QEvent *event) override;

private:
    void layoutLabels();
    QLabel *m_leftLabel = nullptr;
    QLabel *m_rightLabel = nullptr;
    // True narrows the value label to its text and lets the gap grow; false stretches it over the
    // room the title leaves.
    bool m_flexibleGap = true;
    double m_gap = 10;
    // Empty means the label's size hint decides its width.
    std::optional<double> m_titleWidth;
    std::optional<double> m_valueWidth;
};
