#pragma once

#include <QList>
#include <QWidget>

#include <functional>

class QPushButton;
class QPropertyAnimation;

// A compact 25-point pill of titles whose width follows the longest title.
class CommonSegmentViewForRank : public QWidget
{
    Q_OBJECT
public:
    explicit CommonSegmentViewForRank(QWidget *parent = nullptr);

    std::function<void(const QString &)> selectValueChangedBlock;
    int currentIndex = 0;
    QStringList values;

    void setupUI();

    // Width of one item for titles: the widest title on one line + 1, plus 26.
    static double itemWidthFor(const QStringList &titles);
    double itemWidth() const { return m_itemWidth; }
    QWidget *slider() const { return m_slider; }
    const QList<QPushButton *> &buttons() const { return m_buttons; }
    double sliderTargetX() const { return m_sliderTargetX; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void tapped(QPushButton *button);

    double m_itemWidth = 0;
    QWidget *m_slider = nullptr;
    QList<QPushButton *> m_buttons;
    QPropertyAnimation *m_slide = nullptr;
    double m_sliderTargetX = 0;
};
