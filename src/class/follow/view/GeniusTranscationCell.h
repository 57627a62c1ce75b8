#pragma once

#include "base/cell/BaseTableViewCell.h"
#include "class/follow/model/FollowListModel.h"
#include "network/socket/QuotationListenerHandle.h"
#include "network/socket/QuotationWebSocketDelegate.h"

#include <array>
#include <optional>

class EdgeLabel;
class KitButton;
class KitView;
class QLabel;
class TitleValueLabelView;

// One order a master published, on his profile: symbol and side, then six figures. Latest rows show the open time
// and a "Copy" button; history rows show the bonus the master received instead. Open orders follow the live prices.
class GeniusTranscationCell : public BaseTableViewCell, public QuotationWebSocketDelegate
{
    Q_OBJECT
public:
    static constexpr double kHeight = 206;

    explicit GeniusTranscationCell(const QString &reuseIdentifier = QStringLiteral("GeniusTranscationCell"),
                                   QWidget *parent = nullptr);

    void setModel(const FollowListModel &order, bool isLatest);
    const std::optional<FollowListModel> &order() const { return m_order; }
    bool isLatest() const { return m_isLatest; }

    KitButton *copyButton() const { return m_copyButton; }
    TitleValueLabelView *valueView(int index) const { return m_views.at(index); }

    void didReceiveLatestQuotation(const LatestQuotationModel &quote) override;
    void didReceiveLatestRate(const LatestRateModel &rate) override;

protected:
    void setupUI() override;

private:
    void updateContent();

    std::optional<FollowListModel> m_order;
    bool m_isLatest = true;
    QLabel *m_titleLabel = nullptr;
    EdgeLabel *m_typeLabel = nullptr;
    KitButton *m_copyButton = nullptr;
    QLabel *m_timeLabel = nullptr;
    KitView *m_grayContainer = nullptr;
    std::array<TitleValueLabelView *, 6> m_views{};
    QuotationListenerHandle m_listener;
};
