#pragma once

#include "base/view/BaseView.h"
#include "class/user/model/MenuModel.h"

#include <functional>
#include <optional>

class HomePagerStrip;
class ImageView;
class QLabel;

// The page slider under the entrance row: a 30 x 4 track with an indicator that slides to the page shown.
class HomeEnteranceSliderView : public BaseView
{
    Q_OBJECT
public:
    explicit HomeEnteranceSliderView(int pageNum, QWidget *parent = nullptr);
    int pageNum() const { return m_pageNum; }
    int currentPage() const { return m_currentPage; }
    void setCurrentPage(int page);
    QWidget *slider() const { return m_slider; }
    // Where the indicator ends up (its animation runs 0.25 s).
    QRectF indicatorFrame() const;

private:
    int m_pageNum = 1;
    int m_currentPage = 0;
    QWidget *m_slider = nullptr;
};

// One entrance slot: the icon and the title under it; blank slots show nothing.
class HomeEnteranceGirdView : public BaseView
{
    Q_OBJECT
public:
    explicit HomeEnteranceGirdView(QWidget *parent = nullptr);
    void setMenu(const std::optional<MenuModel> &menu);
    const std::optional<MenuModel> &menu() const { return m_menu; }
    QLabel *titleLabel() const { return m_titleLabel; }

private:
    std::optional<MenuModel> m_menu;
    ImageView *m_imageView = nullptr;
    QLabel *m_titleLabel = nullptr;
};

// The server's home menu, four entrances to a page, paged sideways; the slider shows the page when there are more
// than four. A tap opens the entrance's link.
class HomeEnteranceView : public BaseView
{
    Q_OBJECT
public:
    static HomeEnteranceView *create(const QList<MenuModel> &menus, QWidget *parent = nullptr);

    const QList<MenuModel> &datas() const { return m_datas; }
    HomePagerStrip *collection() const { return m_collection; }
    HomeEnteranceSliderView *slider() const { return m_slider; }
    QList<HomeEnteranceGirdView *> gridViews() const { return m_slots; }
    std::function<void(const QString &link)> openLink;

private:
    explicit HomeEnteranceView(const QList<MenuModel> &menus, QWidget *parent);
    void setupUI();

    QList<MenuModel> m_datas;
    HomePagerStrip *m_collection = nullptr;
    HomeEnteranceSliderView *m_slider = nullptr;
    QList<HomeEnteranceGirdView *> m_slots;
};
