#pragma once

#include "base/cell/BaseCollectionViewCell.h"
#include "base/view/collection/CollectionView.h"
#include "class/trade/setting/model/LeverageModel.h"

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>
#include <optional>

class QLabel;

// One chip of the leverage chooser: "1 : proportion", on the theme colour when chosen.
class LeverageCollectionCell : public BaseCollectionViewCell
{
    Q_OBJECT
public:
    explicit LeverageCollectionCell(QWidget *parent = nullptr);

    const std::optional<LeverageModel> &leverage() const { return m_leverage; }
    void setLeverage(const std::optional<LeverageModel> &leverage);
    QLabel *titleLabel() const { return m_titleLabel; }

protected:
    void setupUI() override;
    void paintEvent(QPaintEvent *event) override;

private:
    std::optional<LeverageModel> m_leverage;
    QLabel *m_titleLabel = nullptr;
};

// A leverage chooser for a pre-set leverage: a grid of chips of which the tapped one becomes the chosen one.
// Choosing sends nothing; whoever shows it reads the chosen entry from leverages.
class PreLeverageManager : public QObject, public CollectionViewDataSource, public CollectionViewDelegate
{
    Q_OBJECT
public:
    explicit PreLeverageManager(QObject *parent = nullptr);
    ~PreLeverageManager() override;

    std::function<void()> successBlock;
    QList<LeverageModel> leverages;
    QString leverageText;
    // Made on first use; the caller places it (and owns it once it gives it a parent).
    CollectionView *leverageCollection();

    int numberOfItems(CollectionView *view, int section) override;
    BaseCollectionViewCell *cellForItem(CollectionView *view, IndexPath indexPath) override;
    void didSelectItem(CollectionView *view, IndexPath indexPath) override;

private:
    QPointer<CollectionView> m_collection;
};
