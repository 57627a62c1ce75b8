#pragma once

#include "base/cell/BaseTableViewCell.h"
#include "class/follow/model/FollowListModel.h"
#include "network/socket/LatestQuotationModel.h"
#include "network/socket/LatestRateModel.h"
#include "network/socket/QuotationListenerHandle.h"
#include "network/socket/QuotationWebSocketDelegate.h"

#include <functional>
#include <optional>

class EdgeLabel;
class ImageView;
class KitButton;
class KitView;
class OnScreenRefresh;
class QLabel;
class TitleValueLabelView;

// One master order: the master (avatar, name, return, how long ago), the symbol and side, the "Copy" button and
// six figures. It values its own copy of the order with the live quotes and exchange rates; a tap on the top band
// opens the master's profile.
class FollowListCell : public BaseTableViewCell, public QuotationWebSocketDelegate
{
    Q_OBJECT
public:
    static constexpr double kHeight = 248;

    explicit FollowListCell(const QString &reuseIdentifier = QStringLiteral("FollowListCell"),
                            QWidget *parent = nullptr);

    // The row's own copy; setting it redraws the row.
    void setModel(const FollowListModel &model);
    const std::optional<FollowListModel> &model() const;
    // The row shows an order the user copied already: no "Copy" button (from the next redraw on).
    bool isInFollowed = false;

    QWidget *topInfoContainer() const { return m_topInfoContainer; }
    KitButton *followButton() const { return m_followB; }
    QLabel *nickNameLabel() const { return m_nickNameL; }
    QLabel *profitRateLabel() const { return m_recentlyProfitRateL; }
    TitleValueLabelView *lotsView() const { return m_lotsView; }
    TitleValueLabelView *profitView() const { return m_profitView; }
    TitleValueLabelView *sltpView() const { return m_sltpView; }

    void didReceiveLatestQuotation(const LatestQuotationModel &quote) override;
    void didReceiveLatestRate(const LatestRateModel &rate) override;

protected:
    void setupUI() override;

private:
    // Draws the row from its copy of the order (the picture aside).
    void updateContent();

    // Quotes and rates that came while the row was off screen, applied when it shows or is read.
    void applyHeld() const;
    // A quote or rate: applied at once on screen; off screen the last one of the row's code is held.
    template <typename Message>
    void follow(const Message &message, const QString &code, const QString &rowCode, std::optional<Message> &held);

    mutable std::optional<FollowListModel> m_model;
    mutable std::optional<LatestQuotationModel> m_heldQuote;
    mutable std::optional<LatestRateModel> m_heldRate;
    ImageView *m_avatarImageView = nullptr;
    QLabel *m_nickNameL = nullptr;
    QLabel *m_recentlyProfitRateL = nullptr;
    QLabel *m_timeL = nullptr;
    QLabel *m_symbolL = nullptr;
    EdgeLabel *m_typeL = nullptr;
    KitButton *m_followB = nullptr;
    TitleValueLabelView *m_openPriceView = nullptr;
    TitleValueLabelView *m_lotsView = nullptr;
    TitleValueLabelView *m_profitView = nullptr;
    TitleValueLabelView *m_openTimeView = nullptr;
    TitleValueLabelView *m_sltpView = nullptr;
    TitleValueLabelView *m_followsView = nullptr;
    QWidget *m_topInfoContainer = nullptr;
    KitView *m_grayContainerView = nullptr;
    QuotationListenerHandle m_listener;
    OnScreenRefresh *m_refresh = nullptr;
};
