#pragma once

#include "base/view/BaseView.h"
#include "class/invite/model/InviteModels.h"

#include <QList>
#include <QMap>
#include <QTimer>

class DashView;
class KitButton;
class KitView;
class OneLineLabel;
class QLabel;

// One row of the referral card: a caption, the value and a copy button.
class InviteCodeOrLinkItemView : public BaseView
{
    Q_OBJECT
public:
    explicit InviteCodeOrLinkItemView(QWidget *parent = nullptr);
    QLabel *titleLabel() const { return m_titleLabel; }
    // The value, cut with "…" when it is wider than the row; the copy button copies it whole.
    OneLineLabel *valueLabel() const { return m_valueLabel; }
    KitButton *copyButton() const { return m_copyButton; }

private:
    QLabel *m_titleLabel = nullptr;
    OneLineLabel *m_valueLabel = nullptr;
    KitButton *m_copyButton = nullptr;
};

// The referral card: the invitation link and the invitation code, each with a copy button.
class InviteCodeOrLinkView : public BaseView
{
    Q_OBJECT
public:
    explicit InviteCodeOrLinkView(QWidget *parent = nullptr);
    InviteCodeOrLinkItemView *linkItem() const { return m_linkItem; }
    InviteCodeOrLinkItemView *codeItem() const { return m_codeItem; }

private:
    InviteCodeOrLinkItemView *m_linkItem = nullptr;
    InviteCodeOrLinkItemView *m_codeItem = nullptr;
};

// One numbered step of inviting a friend; dashed connectors join the discs of neighbouring steps.
class InviteFlowCell : public BaseView
{
    Q_OBJECT
public:
    explicit InviteFlowCell(QWidget *parent = nullptr);
    // "number", "title", "subtitle"; a missing key clears its label.
    void setDict(const QMap<QString, QString> &dict);
    // The first row hides the top connector; the last row hides the bottom one.
    void setConnectors(int row, int count);
    QLabel *numberLabel() const { return m_numberLabel; }
    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *subtitleLabel() const { return m_subtitleLabel; }
    DashView *topLine() const { return m_topLine; }
    DashView *bottomLine() const { return m_bottomLine; }

private:
    QLabel *m_numberLabel = nullptr;
    QLabel *m_titleLabel = nullptr;
    QLabel *m_subtitleLabel = nullptr;
    DashView *m_topLine = nullptr;
    DashView *m_bottomLine = nullptr;
};

// The steps of inviting a friend, one row each, under a title.
class InviteFlowView : public BaseView
{
    Q_OBJECT
public:
    explicit InviteFlowView(QWidget *parent = nullptr);
    void setDatas(const QList<QMap<QString, QString>> &datas);
    const QList<InviteFlowCell *> &rows() const { return m_rows; }

private:
    KitView *m_container = nullptr;
    QLabel *m_titleLabel = nullptr;
    QList<InviteFlowCell *> m_rows;
};

// One broadcast chip: the earner's avatar and the one-line text.
class InviteCycleCell : public KitView
{
    Q_OBJECT
public:
    explicit InviteCycleCell(QWidget *parent = nullptr);
    void setModel(const std::optional<InviteRewardFlowModel> &model);
    QLabel *titleLabel() const { return m_titleLabel; }
    // The chip's size for an entry: its text on one line plus 38 points, 24 high.
    static QSizeF sizeFor(const InviteRewardFlowModel &flow);

private:
    QWidget *m_iconImageView = nullptr;
    QLabel *m_titleLabel = nullptr;
};

// The reward broadcast: chips 25 points apart that move leftwards across the strip, starting just beyond its right
// edge and starting over once the last chip has left on the left.
class InviteCycleView : public BaseView
{
    Q_OBJECT
public:
    explicit InviteCycleView(QWidget *parent = nullptr);
    void setRewardFlows(const QList<InviteRewardFlowModel> &flows);
    const QList<InviteCycleCell *> &chips() const { return m_chips; }
    // Moves the chips one step left (the timer's tick).
    void advance(double points = 1);
    double offset() const { return m_offset; }
    bool isMoving() const { return m_timer.isActive(); }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void place();
    double contentWidth() const;
    QList<InviteCycleCell *> m_chips;
    double m_offset = 0; // how far the chips have moved left from their start just beyond the right edge
    QTimer m_timer;
};

// An entry row of the invite home: an icon, a title, a figure and an arrow; a tap opens its page.
class InviteItemView : public KitView
{
    Q_OBJECT
public:
    InviteItemView(const QString &image, const QString &title, std::function<void()> action, QWidget *parent = nullptr);
    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *valueLabel() const { return m_valueLabel; }

private:
    QLabel *m_titleLabel = nullptr;
    QLabel *m_valueLabel = nullptr;
};
