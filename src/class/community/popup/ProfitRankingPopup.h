#pragma once

#include "base/popup/BasePopupView.h"
#include "class/community/model/ProfitRankingPopupModel.h"

#include <functional>
#include <optional>

class KitButton;
class KitView;
class QLabel;

// The congratulation for a place on a day's profit ranking: the day's profit, the place and the reward points,
// with "Use Now" into the points mall. 259 points wide; the height follows the texts.
//
// The home popup sequence: request() the record, then presentOnce() it. Or by hand: make it with a zero frame,
// setModel, setupUI, showInQueue.
class ProfitRankingPopup : public BasePopupView
{
    Q_OBJECT
public:
    static constexpr double kWidth = 259;

    explicit ProfitRankingPopup(QWidget *parent = nullptr);

    const std::optional<ProfitRankingPopupModel> &model() const { return m_model; }
    void setModel(const ProfitRankingPopupModel &model) { m_model = model; }
    // Builds the card from the model and sizes the popup.
    void setupUI();

    double widthRatio() const override;
    double popupHeight(double width) const override;

    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *contentLabel() const { return m_contentLabel; }
    KitButton *actionButton() const { return m_actionButton; }
    KitButton *closeButton() const { return m_closeButton; }

    // The record of the user's last ranked day (GET, logged-in users only); done runs once, with nothing when
    // no record came or nobody is logged in.
    static void request(std::function<void(std::optional<ProfitRankingPopupModel>)> done);
    // Queues the popup for a record on the ranking whose day this user has not been shown yet, and marks the day
    // as shown at once. The queued popup, or nullptr when nothing is due.
    static ProfitRankingPopup *presentOnce(const ProfitRankingPopupModel &model, const QString &userId);

private:
    std::optional<ProfitRankingPopupModel> m_model;
    KitView *m_container = nullptr;
    QLabel *m_titleLabel = nullptr;
    QLabel *m_contentLabel = nullptr;
    QLabel *m_topBgImageView = nullptr;
    KitButton *m_actionButton = nullptr;
    KitButton *m_closeButton = nullptr;
    double m_height = 0;
};
