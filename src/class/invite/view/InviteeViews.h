#pragma once

#include "base/cell/BaseCollectionViewCell.h"
#include "base/view/BaseView.h"
#include "base/view/collection/CollectionView.h"
#include "class/invite/model/InviteModels.h"
#include "class/reward/model/CouponsModel.h"

#include <QList>

#include <functional>
#include <optional>

class DashView;
class KitButton;
class QLabel;
class QLineEdit;

// The form with which an invited user binds the inviter's code once. A successful binding posts
// "inviterBindUpdateNotification"; the form keeps the code on any other answer so that it can be corrected.
class InviteeInputView : public BaseView
{
    Q_OBJECT
public:
    explicit InviteeInputView(QWidget *parent = nullptr);
    QLineEdit *inputField() const { return m_inputField; }
    KitButton *submitButton() const { return m_submitButton; }
    void submit();

private:
    QLineEdit *m_inputField = nullptr;
    KitButton *m_submitButton = nullptr;
};

// The bound inviter: a picture above the inviter's nickname, the days of the binding and this month's lots.
class InviteeDisplayView : public BaseView
{
    Q_OBJECT
public:
    explicit InviteeDisplayView(const InviteBindInfoModel &model, QWidget *parent = nullptr);
    // The rows' titles and values, in order.
    QList<QPair<QString, QString>> rows() const { return m_rows; }

private:
    QList<QPair<QString, QString>> m_rows;
};

// One coupon of the invitee: amount and kind, the condition and one button that follows the status.
class InviteeCouponsCell : public BaseCollectionViewCell
{
    Q_OBJECT
public:
    explicit InviteeCouponsCell(QWidget *parent = nullptr);
    std::function<void()> initBlock;
    std::function<void()> receiveBlock;
    const std::optional<CouponsModel> &model() const { return m_model; }
    void setModel(const std::optional<CouponsModel> &model);
    QLabel *titleLabel() const { return m_titleLabel; }
    KitButton *button() const { return m_button; }
    void buttonAction();

protected:
    void setupUI() override;

private:
    std::optional<CouponsModel> m_model;
    QLabel *m_titleLabel = nullptr;
    QLabel *m_subtitleLabel = nullptr;
    DashView *m_dashView = nullptr;
    KitButton *m_button = nullptr;
};

// The coupons that come with being invited: a titled card with a two-column grid that shows every coupon without
// scrolling. "To finish" starts a coupon's task once an inviter is bound; "Receive" collects it in place.
class InviteeCouponsView : public BaseView, public CollectionViewDataSource, public CollectionViewDelegate
{
    Q_OBJECT
public:
    InviteeCouponsView(bool isBind, const QList<CouponsModel> &datas, QWidget *parent = nullptr);
    const QList<CouponsModel> &datas() const { return m_datas; }
    bool isBind() const { return m_isBind; }
    CollectionView *collection() const { return m_collection; }

    void startCoupon(const CouponsModel &coupon);
    void receiveCoupon(const CouponsModel &coupon);
    // The grid's height: every row at its item height, 12 between rows.
    double gridHeight() const;

    int numberOfItems(CollectionView *, int) override { return int(m_datas.size()); }
    BaseCollectionViewCell *cellForItem(CollectionView *view, IndexPath indexPath) override;
    QSizeF sizeForItem(CollectionView *, IndexPath indexPath) override;

private:
    QSizeF itemSize(int index) const;
    bool m_isBind = false;
    QList<CouponsModel> m_datas;
    CollectionView *m_collection = nullptr;
};
