#pragma once

#include "base/cell/BaseCollectionReusabelView.h"
#include "base/cell/BaseCollectionViewCell.h"
#include "class/user/model/UserCentreSections.h"

#include <optional>

class ImageView;
class QLabel;

// The title over a group of the Me tab (quick actions, menus).
class UserSectionHeader : public BaseCollectionReusabelView
{
    Q_OBJECT
public:
    explicit UserSectionHeader(QWidget *parent = nullptr);
    QLabel *titleLabel() const { return m_titleLabel; }
    void setTitle(const QString &title);

private:
    QLabel *m_titleLabel = nullptr;
};

// A quick action: icon above a caption, four to a row.
class UserVerticalItemCell : public BaseCollectionViewCell
{
    Q_OBJECT
public:
    explicit UserVerticalItemCell(QWidget *parent = nullptr);
    void setModel(const std::optional<UserViewContollerItemModel> &model);
    // The height that shows each title whole at a cell width (a long title wraps to a second line).
    static double heightFor(const QStringList &titles, double width);
    const std::optional<UserViewContollerItemModel> &model() const { return m_model; }
    QLabel *titleLabel() const { return m_titleLabel; }

protected:
    void setupUI() override;

private:
    std::optional<UserViewContollerItemModel> m_model;
    QLabel *m_imageView = nullptr;
    QLabel *m_titleLabel = nullptr;
};

// A server menu entry: icon beside a title and a two-line description, two to a row.
class UserHorizontalItemCell : public BaseCollectionViewCell
{
    Q_OBJECT
public:
    explicit UserHorizontalItemCell(QWidget *parent = nullptr);
    void setModel(const std::optional<MenuModel> &model);
    // An entry of the app itself: its caption and bundled icon, no subtitle.
    void setEntry(const UserViewContollerItemModel &entry);
    // The row's height: the design's, or the title and two description lines where the language's font is taller.
    static double height();
    const std::optional<MenuModel> &model() const { return m_model; }
    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *subTitleLabel() const { return m_subTitleLabel; }
    ImageView *imageView() const { return m_imageView; }

protected:
    void setupUI() override;

private:
    std::optional<MenuModel> m_model;
    ImageView *m_imageView = nullptr;
    QLabel *m_titleLabel = nullptr;
    QLabel *m_subTitleLabel = nullptr;
};
