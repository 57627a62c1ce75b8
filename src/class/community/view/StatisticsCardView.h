#pragma once

#include "base/view/BaseView.h"
#include "class/follow/model/StatisticsModel.h"

#include <optional>

class QLabel;
class TitleValueLabelView;

// The head card of a user's trade statistics: the greeting that names the app over a large value, and two equal
// columns, the registration time and the first profit. Screen wide, 188 high. It keeps the user's statistics
// record; its value lines stay empty.
class StatisticsCardView : public BaseView
{
    Q_OBJECT
public:
    static constexpr int kHeight = 188;

    explicit StatisticsCardView(QWidget *parent = nullptr);

    const std::optional<StatisticsModel> &model() const { return m_model; }
    void setModel(const std::optional<StatisticsModel> &model) { m_model = model; }

    QLabel *backgroundImageView() const { return m_backgroundImageView; }
    TitleValueLabelView *titleView() const { return m_titleView; }
    TitleValueLabelView *registerView() const { return m_registerView; }
    TitleValueLabelView *profitView() const { return m_profitView; }
    // Each column's width on a screen of that width: two columns with 30 between them, 15 in from a card inset
    // 15 from the screen's edges.
    static double columnWidth(double screenWidth) { return (screenWidth - 90) / 2; }

private:
    std::optional<StatisticsModel> m_model;
    QLabel *m_backgroundImageView = nullptr;
    TitleValueLabelView *m_titleView = nullptr;
    TitleValueLabelView *m_registerView = nullptr;
    TitleValueLabelView *m_profitView = nullptr;
};
