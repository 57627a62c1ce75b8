#pragma once

#include "base/cell/BaseCollectionReusabelView.h"
#include "base/cell/BaseCollectionViewCell.h"
#include "base/view/scroll/ScrollView.h"
#include "base/model/IndexPath.h"

#include <QHash>
#include <QMarginsF>
#include <QPointer>
#include <QSizeF>

#include <functional>
#include <optional>
#include <type_traits>
#include <vector>

class CollectionView;

class CollectionViewDataSource
{
public:
    virtual ~CollectionViewDataSource() = default;
    virtual int numberOfSections(CollectionView *) { return 1; }
    virtual int numberOfItems(CollectionView *view, int section) = 0;
    virtual BaseCollectionViewCell *cellForItem(CollectionView *view, IndexPath indexPath) = 0;
    // A header or footer of a section (indexPath.row is 0); nullptr for none.
    virtual BaseCollectionReusabelView *viewForSupplementaryElement(CollectionView *, const QString &, IndexPath)
    {
        return nullptr;
    }
};

// The flow layout's questions; a negative or empty answer means the view's own setting.
class CollectionViewDelegate
{
public:
    virtual ~CollectionViewDelegate() = default;
    virtual QSizeF sizeForItem(CollectionView *, IndexPath) { return {}; }
    virtual double heightForHeader(CollectionView *, int) { return -1; }
    virtual double heightForFooter(CollectionView *, int) { return -1; }
    virtual std::optional<QMarginsF> insetForSection(CollectionView *, int) { return std::nullopt; }
    virtual void didSelectItem(CollectionView *, IndexPath) {}
    virtual void scrollViewDidScroll(ScrollView *) {}
};

// A vertical grid: items flow left to right in lines within each section's insets, with a header and a footer per
// section. As in the table, only the items on screen (plus a margin) have views, and views are reused by
// identifier.
class CollectionView : public ScrollView
{
    Q_OBJECT
public:
    explicit CollectionView(QWidget *parent = nullptr);
    ~CollectionView() override;

    void setDataSource(CollectionViewDataSource *ds) { m_dataSource = ds; }
    void setDelegate(CollectionViewDelegate *d) { m_delegate = d; }

    // The flow layout's settings.
    QSizeF itemSize = QSizeF(50, 50);
    double minimumLineSpacing = 10;
    double minimumInteritemSpacing = 10;
    QMarginsF sectionInset;
    double headerHeight = 0;
    double footerHeight = 0;

    // Registers a class under its own name: a cell class as a cell, a reusable view class as a supplementary view of
    // the kind its class answers; other classes are ignored.
    template <typename T> void registerClass()
    {
        const QString id = QString::fromLatin1(T::staticMetaObject.className());
        if constexpr (std::is_base_of_v<BaseCollectionViewCell, T>) {
            m_cellFactories[id] = [] { return static_cast<QWidget *>(new T()); };
        } else if constexpr (std::is_base_of_v<BaseCollectionReusabelView, T>) {
            m_supplementaryFactories[T::elementKind() + QLatin1Char('/') + id] = [] {
                return static_cast<QWidget *>(new T());
            };
        }
    }
    bool isCellRegistered(const QString &identifier) const { return m_cellFactories.contains(identifier); }
    bool isSupplementaryRegistered(const QString &kind, const QString &identifier) const
    {
        return m_supplementaryFactories.contains(kind + QLatin1Char('/') + identifier);
    }
    BaseCollectionViewCell *dequeueReusableCell(const QString &identifier, IndexPath indexPath);
    BaseCollectionReusabelView *dequeueReusableSupplementaryView(const QString &kind, const QString &identifier,
                                                                 IndexPath indexPath);

    void reloadData();
    int numberOfSections() const { return int(m_sections.size()); }
    int numberOfItems(int section) const;
    // The view of an item on screen, or nullptr.
    BaseCollectionViewCell *cellForItem(IndexPath indexPath) const;
    QRectF frameForItem(IndexPath indexPath) const;
    std::vector<BaseCollectionViewCell *> visibleCells() const;
    BaseCollectionReusabelView *supplementaryView(const QString &kind, int section) const;
    void selectItem(IndexPath indexPath);

    static constexpr double kPrefetchMargin = 200;

protected:
    void resizeEvent(QResizeEvent *) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Slot
    {
        QRectF frame;
        QPointer<QWidget> view;
    };
    struct Section
    {
        Slot header, footer;
        std::vector<Slot> items;
    };
    void relayout();
    void layoutVisible();
    void recycle(Slot &slot);
    void fill(Slot &slot, const QString &kind, IndexPath indexPath);

    CollectionViewDataSource *m_dataSource = nullptr;
    CollectionViewDelegate *m_delegate = nullptr;
    QHash<QString, std::function<QWidget *()>> m_cellFactories;
    QHash<QString, std::function<QWidget *()>> m_supplementaryFactories;
    QHash<QString, std::vector<QPointer<QWidget>>> m_pool; // by kind/identifier ("" kind for cells)
    std::vector<Section> m_sections;
    QPointer<QWidget> m_pressed;
    QPointF m_pressAt;
};
