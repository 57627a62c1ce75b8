#pragma once

#include "tool/segment/SegmentGeometry.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class QPushButton;
class QPropertyAnimation;

// Equally wide text buttons on a rounded track with a slider behind the selected one; more titles than fit
// make the row scroll to keep the selection in view.
class CommonSegmentView : public QWidget
{
    Q_OBJECT
public:
    CommonSegmentView(const QRect &frame, const QStringList &values, double cornerRadius, double sliderCornerRadius,
                      double horizontalSideMargin, double verticalSideMargin, double padding,
                      QWidget *parent = nullptr);

    std::function<void(const QString &)> selectValueChangedBlock;
    int selectIndex = 0;
    QStringList values;
    double maxButtonInPage = 6;

    void setupUI();
    void updateSelection();

    double buttonWidth() const { return m_geometry ? m_geometry->buttonWidth : 0; }
    double contentWidth() const { return m_geometry ? m_geometry->contentWidth : 0; }
    QWidget *scrollView() const { return m_scrollView; }
    QWidget *slider() const { return m_slider; }
    const QList<QPushButton *> &buttons() const { return m_buttons; }
    QPushButton *selectButton() const { return m_selectButton; }
    // Where the slider ends up (the running slide's target) and the row's horizontal offset.
    double sliderTargetX() const { return m_sliderTargetX; }
    double scrollOffset() const { return m_scrollOffset; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPointer<QPropertyAnimation> m_scroll;
    void tapped(QPushButton *button);
    void finishSelection();

    double m_cornerRadius = 0;
    double m_sliderCornerRadius = 0;
    double m_horizontalSideMargin = 0;
    double m_verticalSideMargin = 0;
    double m_padding = 0;
    std::optional<SegmentGeometry> m_geometry;
    QWidget *m_scrollView = nullptr;
    QWidget *m_slider = nullptr;
    QList<QPushButton *> m_buttons;
    QPushButton *m_selectButton = nullptr;
    QPropertyAnimation *m_slide = nullptr;
    double m_sliderTargetX = 0;
    double m_scrollOffset = 0;
    bool m_built = false;
};
