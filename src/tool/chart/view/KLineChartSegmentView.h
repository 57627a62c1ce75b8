#pragma once

#include "tool/chart/YYKlineOhlcText.h"

#include <QLabel>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>

class CommonSegmentView;

// The 85-point indicator strip of a symbol chart: one rounded button per indicator title and, while a finger
// holds the chart, a text of the bar under it covering the buttons.
class KLineChartSegmentView : public QWidget
{
    Q_OBJECT
public:
    static constexpr double kHeight = 85;

    KLineChartSegmentView(const QStringList &values, double width, QWidget *parent = nullptr);

    // Told the title of every tapped button.
    void setSelectValueChangedBlock(std::function<void(const QString &)> block);
    // The symbol's day close and price scale for the change figure; none leaves the figure out.
    void setModel(const std::optional<OhlcReference> &model) { m_model = model; }
    const std::optional<OhlcReference> &model() const { return m_model; }

    void showTextLabel(bool show);
    void updateTextWith(const YYKlineModel &bar);
    // The crosshair text in at most two lines of the given width, ending with an ellipsis when cut.
    static YYKlineOhlcText fittedText(YYKlineOhlcText text, const QFont &font, double width);

    const QStringList &values() const { return m_values; }
    CommonSegmentView *segmentView() const { return m_segmentView; }
    QLabel *textLabel() const { return m_textLabel; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void setupUI();
    void showText();

    std::function<void(const QString &)> m_selectValueChangedBlock;
    std::optional<OhlcReference> m_model;
    YYKlineOhlcText m_text;
    CommonSegmentView *m_segmentView = nullptr;
    QLabel *m_textLabel = nullptr;
    QStringList m_values;
};
