#pragma once

#include "base/cell/BaseCollectionViewCell.h"

class ImageView;
class QLabel;

// The name card at the top of the Me tab: avatar, nickname, identity state and VIP mark; a login invitation when
// nobody is logged in. Fills itself from the session and the accounts at set-up and on every user change.
class UserInfoViewCell : public BaseCollectionViewCell
{
    Q_OBJECT
public:
    explicit UserInfoViewCell(QWidget *parent = nullptr);

    // Fills the card from the current state.
    void handle();

    ImageView *imageView() const { return m_imageView; }
    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *descLabel() const { return m_descLabel; }
    QLabel *vipImageView() const { return m_vipImageView; }
    // The name of the VIP picture shown ("" while hidden).
    QString vipImageName() const { return m_vipImageName; }

    void openVipPage();

    // The card's height at a width: the identity line can take two lines (the login invitation does).
    static double heightFor(double width);

protected:
    void setupUI() override;

private:
    ImageView *m_imageView = nullptr;
    QLabel *m_titleLabel = nullptr;
    QLabel *m_descLabel = nullptr;
    QLabel *m_vipImageView = nullptr;
    QString m_vipImageName;
};
