#pragma once

#include <QWidget>

class QLabel;

// A caption above its value; the height follows from the fonts.
class TitleValueLabelView : public QWidget
{
    Q_OBJECT
public:
    TitleValueLabelView(const QString &title, const QString &value, const QColor &titleColor, const QColor &valueColor,
                        const QFont &titleFont, const QFont &valueFont, double spacing, double inset,
                        Qt::Alignment titleAlignment, Qt::Alignment valueAlignment, QWidget *parent = nullptr);

    QLabel *topLabel() const { return m_topLabel; }
    QLabel *bottomLabel() const { return m_bottomLabel; }
    QSize sizeHint() const override;
    // A caption that wraps (its label set to word-wrap) makes the height follow the width.
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool event(QEvent *event) override;

private:
    void layoutLabels();
    double titleHeight(double width) const;
    double valueHeight() const;

    QLabel *m_topLabel = nullptr;
    QLabel *m_bottomLabel = nullptr;
    double m_spacing = 4;
    double m_inset = 0;
};
