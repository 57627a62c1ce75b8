#pragma once

#include "base/cell/BaseTableViewCell.h"
#include "base/view/collection/CollectionView.h"
#include "class/deposit/model/DepositActivityModel.h"
#include "class/deposit/model/DepositChannelModel.h"

#include <functional>
#include <optional>

class BaseTipTextField;
class BaseView;
class EdgeLabel;

// The amount row of the deposit pages: the channel's preset chips, the typed amount checked against the channel's
// limits, and what the amount costs in the channel's currency once the page has the rate.
class DepositCustomAmountCell : public BaseTableViewCell, public CollectionViewDataSource, public CollectionViewDelegate
{
    Q_OBJECT
public:
    explicit DepositCustomAmountCell(const QString &reuseIdentifier = {}, QWidget *parent = nullptr);

    const std::optional<DepositChannelModel> &channel() const { return m_channel; }
    void setChannel(const std::optional<DepositChannelModel> &channel);
    // Reported with a US-dollar amount: a tapped preset, or a typed amount within the limits when editing ends.
    std::function<void(const QString &)> customAmountBlock;

    virtual void updateAmountInfo(const DepositChannelRateModel &rate, const FirstDepositNoviceModel &model,
                                  const DepositChannelModel &channel);
    // Height of the row at the screen width (the page asks for it on every layout).
    double preferredHeight() const;
    // The page's table reads the new height on its next reload; the cell asks for that through this.
    std::function<void()> heightChanged;

    CollectionView *collection() const { return m_collection; }
    BaseTipTextField *fieldView() const { return m_fieldView; }
    QString informationText() const;
    QString tipText() const;
    bool tipIsError() const { return m_tipError; }

    int numberOfItems(CollectionView *view, int section) override;
    BaseCollectionViewCell *cellForItem(CollectionView *view, IndexPath indexPath) override;
    void didSelectItem(CollectionView *view, IndexPath indexPath) override;

protected:
    void setupUI() override;
    void resizeEvent(QResizeEvent *event) override;
    virtual void updateCollectionHeight();
    // Top of the chip grid inside the card.
    virtual double gridTop() const;
    void refreshTableHeight();
    BaseView *container() const { return m_container; }
    void relayout();

private:
    void amountTextChanged(const QString &text);
    void amountEditingEnded(const QString &text);

    std::optional<DepositChannelModel> m_channel;
    BaseView *m_container = nullptr;
    CollectionView *m_collection = nullptr;
    BaseTipTextField *m_fieldView = nullptr;
    EdgeLabel *m_informationLabel = nullptr;
    QString m_informationText;
    double m_gridHeight = 0;
    double m_reportedHeight = -1;
    bool m_settingText = false;
    bool m_tipError = false;
};
