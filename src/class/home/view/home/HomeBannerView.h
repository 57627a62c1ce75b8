#pragma once

#include "base/view/BaseView.h"
#include "class/home/model/HomeContentModels.h"

#include <functional>

class HomePagerStrip;
class ImageView;

// The banner carousel: one picture page per banner, swiped by hand (no timer, no indicator); a tap opens the
// banner's link.
class HomeBannerView : public BaseView
{
    Q_OBJECT
public:
    explicit HomeBannerView(QWidget *parent = nullptr);

    QList<BannerModel> banners;
    // Rebuilds the pages from banners (the carousel's reload).
    void reloadData();
    HomePagerStrip *pagerView() const { return m_pager; }
    QList<ImageView *> pages() const { return m_pages; }
    // Told a tapped banner's link.
    std::function<void(const QString &link)> openLink;

private:
    HomePagerStrip *m_pager = nullptr;
    QList<ImageView *> m_pages;
};

// The notice ticker: the icon and one notice line at a time, the next one rolling up every 5 seconds; a tap opens
// the link of the line showing.
class HomeNoticeView : public BaseView
{
    Q_OBJECT
public:
    explicit HomeNoticeView(QWidget *parent = nullptr);

    QList<HomeNoticeModel> datas;
    void reloadData();
    int currentIndex() const { return m_index; }
    QString currentText() const;
    // Moves to the next line (the ticker's timer does this every 5 seconds).
    void showNext();
    // A reappearing screen: the line on show comes to rest in place, where the ticker had got to.
    void adjustWhenAppear();
    std::function<void(const QString &link)> openLink;
    static constexpr int kIntervalMs = 5000;

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    class QLabel *m_line = nullptr;
    class QTimer *m_timer = nullptr;
    class QVariantAnimation *m_roll = nullptr;
    int m_index = 0;
};
