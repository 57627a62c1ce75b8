#pragma once

#include "base/cell/BaseTableViewCell.h"
#include "class/follow/model/GeniusInfoModel.h"

#include <functional>
#include <optional>

class ImageView;
class KitButton;
class QLabel;

// A master the user follows: avatar, name (crown for a master), return, and the button that stops or resumes
// following.
class GeniusFocusedCell : public BaseTableViewCell
{
    Q_OBJECT
public:
    static constexpr double kHeight = 54;

    explicit GeniusFocusedCell(const QString &reuseIdentifier = QStringLiteral("GeniusFocusedCell"),
                               QWidget *parent = nullptr);

    void setModel(const GeniusFocusedModel &model);
    const std::optional<GeniusFocusedModel> &model() const { return m_model; }
    // A tap on the button, with the state it asks for.
    std::function<void(bool follow)> block;
    // Draws a follow state on the button.
    void showFollowed(bool followed);

    KitButton *followButton() const { return m_followButton; }
    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *descLabel() const { return m_descLabel; }
    QLabel *geniusImageView() const { return m_geniusImageView; }

protected:
    void setupUI() override;

private:
    std::optional<GeniusFocusedModel> m_model;
    ImageView *m_avatarImageView = nullptr;
    QLabel *m_titleLabel = nullptr;
    QLabel *m_descLabel = nullptr;
    QLabel *m_geniusImageView = nullptr;
    KitButton *m_followButton = nullptr;
};
