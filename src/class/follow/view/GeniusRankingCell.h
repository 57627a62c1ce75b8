/*
 * Declares a table cell for one ranking entry, filled through setModel and meant for rows of
 * kHeight. The accessors return null until setupUI has created the widgets.
 */
#pragma once

#include "base/cell/BaseTableViewCell.h"
#include "class/follow/model/GeniusRankingModel.h"

#include <optional>

class ImageView;
class QLabel;
class TitleValueLabelView;

// One ranked master below the podium: place, avatar, name over days as a master, and the period's return.
class GeniusRankingCell : public BaseTableViewCell
{
    Q_OBJECT
public:
    static constexpr double kHeight = 66;

    explicit GeniusRankingCell(const QString &reuseIdentifier = QStringLiteral("GeniusRankingCell"),
                               QWidget *parent = nullptr);

    void setModel(const GeniusRankingListModel &model);
    QLabel *rankLabel() const { return m_rankLabel; }
    QLabel *rateLabel() const { return m_rateLabel; }
    TitleValueLabelView *infoView() const { return m_infoView; }

protected:
    // Creates the widgets and anchors without any entry's data; setModel depends on it having run.
    void setupUI() override;

private:
    // Empty until the first setModel, then the entry last shown.
    std::optional<GeniusRankingListModel> m_model;
    QLabel *m_rateLabel = nullptr;
    QLabel *m_rankLabel = nullptr;
    ImageView *m_avatarImageView = nullptr;
    TitleValueLabelView *m_infoView = nullptr;
};
