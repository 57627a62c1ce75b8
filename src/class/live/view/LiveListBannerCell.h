#pragma once

#include "base/cell/BaseCollectionViewCell.h"
#include "class/live/model/LiveRules.h"

#include <optional>

class EdgeLabel;
class ImageView;
class KitView;
class QLabel;

// One page of the live carousel: cover, a darkening gradient, the kind tag and the title.
class LiveListBannerCell : public BaseCollectionViewCell
{
    Q_OBJECT
public:
    explicit LiveListBannerCell(QWidget *parent = nullptr);

    std::optional<LiveRules::BannerEntry> model;
    void reloadContent();

    ImageView *imageView() const { return m_imageView; }
    EdgeLabel *tagLabel() const { return m_tagLabel; }
    QLabel *titleLabel() const { return m_titleLabel; }

protected:
    void setupUI() override;

private:
    KitView *m_content = nullptr;
    ImageView *m_imageView = nullptr;
    KitView *m_gradientView = nullptr;
    EdgeLabel *m_tagLabel = nullptr;
    QLabel *m_titleLabel = nullptr;
};
