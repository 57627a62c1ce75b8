#pragma once

#include "base/view/KitView.h"
#include "network/model/CommonTypes.h"

#include <QLabel>
#include <QMarginsF>

#include <optional>

// A label that draws its text inside insets, so a label with a background has room around its text: the app's
// tags and chips.
class EdgeLabel : public QLabel
{
    Q_OBJECT
public:
    explicit EdgeLabel(QWidget *parent = nullptr);

    QMarginsF edge() const { return m_edge; }
    void setEdge(const QMarginsF &edge);
    void setBackgroundColor(const QColor &color);
    QColor backgroundColor() const { return m_background; }
    void setTextColor(const QColor &color);
    QColor textColor() const;
    void setCornerRadius(double radius, int corners = KitView::AllCorners);
    void sizeToFit();

    // Text and colours of a buy or sell tag; the text colour follows the rise/fall scheme at the time of the call.
    static void updateDirection(EdgeLabel *label, CommonTranscationType type,
                                const std::optional<QString> &text = std::nullopt);
    static EdgeLabel *directionLabel(CommonTranscationType type, const std::optional<QString> &text = std::nullopt,
                                     QWidget *parent = nullptr);

public:
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool usesOwnDrawing() const;
    QMarginsF m_edge;
    QColor m_background = Qt::transparent;
    double m_cornerRadius = 0;
    int m_corners = KitView::AllCorners;
};
