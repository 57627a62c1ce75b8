#pragma once

#include "base/cell/BaseTableViewCell.h"
#include "base/view/BaseView.h"
#include "base/view/collection/CollectionView.h"
#include "class/home/model/NewsModel.h"
#include "class/quotation/model/QuotationCategoryModel.h"

#include <QPointer>
#include <QScrollArea>

#include <functional>
#include <optional>

class ImageView;
class ImageTextView;
class KitView;
class QLabel;
class QPropertyAnimation;

// A news row: the thumbnail on the left, the headline, the time, the view and like counts; the like is tappable.
class NewsCell : public BaseTableViewCell
{
    Q_OBJECT
public:
    using BaseTableViewCell::BaseTableViewCell;
    static constexpr double kHeight = 110;

    std::function<void()> likeBlock;
    void setModel(const NewsModel &model);
    const std::optional<NewsModel> &model() const { return m_model; }
    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *timeLabel() const { return m_timeLabel; }
    ImageTextView *likeView() const { return m_likeView; }
    ImageTextView *seeView() const { return m_seeView; }
    ImageView *coverImageView() const { return m_coverImageView; }

protected:
    void setupUI() override;
    virtual void layoutViews();

    std::optional<NewsModel> m_model;
    QWidget *m_container = nullptr;
    ImageView *m_coverImageView = nullptr;
    QLabel *m_titleLabel = nullptr;
    QLabel *m_timeLabel = nullptr;
    ImageTextView *m_likeView = nullptr;
    ImageTextView *m_seeView = nullptr;
};

// The first row: a card with the picture across its top and the headline in one line.
class NewsLargeImageCell : public NewsCell
{
    Q_OBJECT
public:
    using NewsCell::NewsCell;
    static constexpr double kHeight = 284;

protected:
    void layoutViews() override;
};

// One category chip.
class NewsFilterCell : public BaseCollectionViewCell
{
    Q_OBJECT
public:
    using BaseCollectionViewCell::BaseCollectionViewCell;
    void setModel(const QuotationCategoryModel &model);
    QLabel *titleLabel() const { return m_titleLabel; }

protected:
    void setupUI() override;

private:
    QLabel *m_titleLabel = nullptr;
};

// The one-row category strip: a tap selects a chip, centres it and reports its category (also when it was
// selected already).
class NewsFilterView : public BaseView
{
    Q_OBJECT
public:
    explicit NewsFilterView(QWidget *parent = nullptr);
    std::function<void(const QuotationCategoryModel &)> block;
    QList<QuotationCategoryModel> categories;
    // The chips, rebuilt from categories.
    void reloadData();
    QList<NewsFilterCell *> cells() const { return m_cells; }
    std::optional<QuotationCategoryModel> selected() const;
    void select(int index);
    // A chip's width: its name in the 13-point font and 35 points.
    static double chipWidth(const QString &name);
    // The row of chips; it moves only when a tap centres a chip.
    QScrollArea *collection() const { return m_collection; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QScrollArea> m_collection;
    QWidget *m_row = nullptr;
    QList<NewsFilterCell *> m_cells;
    QPointer<QPropertyAnimation> m_slide;
};
