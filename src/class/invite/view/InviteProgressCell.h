#pragma once

#include "base/cell/BaseTableViewCell.h"
#include "base/view/BaseView.h"
#include "class/invite/model/InviteModels.h"

#include <functional>
#include <optional>

class ImageView;
class KitButton;
class QLabel;

// One reward step of an invited friend: icon and name, the reward it brings, and at the right a done mark with the
// earned amount, a reminder button or a receive button.
class InviteProgressCellItemView : public BaseView
{
    Q_OBJECT
public:
    explicit InviteProgressCellItemView(QWidget *parent = nullptr);
    void configureAsFirstDeposit();
    void configureAsKyc();
    std::function<void()> remindBlock;
    std::function<void()> receiveBlock;
    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *subtitleLabel() const { return m_subtitleLabel; }
    QLabel *amountLabel() const { return m_amountLabel; }
    QLabel *completeImageView() const { return m_complete; }
    KitButton *remindButton() const { return m_remindButton; }
    KitButton *receiveButton() const { return m_receiveButton; }
    // The remind button: enabled shows "Reminder", disabled the given text.
    void setRemind(bool enabled, const QString &disabledTitle);
    void setReceive(bool enabled);
    void placeIcon(bool subtitleShown);

private:
    QLabel *m_icon = nullptr;
    QLabel *m_titleLabel = nullptr;
    QLabel *m_subtitleLabel = nullptr;
    QLabel *m_amountLabel = nullptr;
    QLabel *m_complete = nullptr;
    KitButton *m_remindButton = nullptr;
    KitButton *m_receiveButton = nullptr;
    bool m_firstDeposit = false;
};

// One invited friend with the first-deposit and identity steps; the live buttons report to the owner.
class InviteProgressCell : public BaseTableViewCell
{
    Q_OBJECT
public:
    explicit InviteProgressCell(const QString &reuseIdentifier = QStringLiteral("InviteProgressCell"),
                                QWidget *parent = nullptr);
    std::function<void()> remindBlock;
    std::function<void()> receiveBlock;
    void setModel(const std::optional<InviteeModel> &model);
    InviteProgressCellItemView *depositItem() const { return m_depositItem; }
    InviteProgressCellItemView *kycItem() const { return m_kycItem; }
    QLabel *nicknameLabel() const { return m_nicknameLabel; }
    QLabel *phoneLabel() const { return m_phoneLabel; }

protected:
    void setupUI() override;

private:
    ImageView *m_avatar = nullptr;
    QLabel *m_nicknameLabel = nullptr;
    QLabel *m_phoneLabel = nullptr;
    InviteProgressCellItemView *m_depositItem = nullptr;
    InviteProgressCellItemView *m_kycItem = nullptr;
};
