#pragma once

#include "base/cell/BaseCollectionReusabelView.h"

class KitView;
class QLabel;

// The top of a form section's card: a ring, the section's title and its explanation.
class WithdrawalHeaderView : public BaseCollectionReusabelView
{
    Q_OBJECT
public:
    explicit WithdrawalHeaderView(QWidget *parent = nullptr);

    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *contentLabel() const { return m_contentLabel; }
    // The height the forms give a header whose explanation is subtitle.
    static double height(const QString &subtitle);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    KitView *m_card = nullptr;
    QWidget *m_circle = nullptr;
    QLabel *m_titleLabel = nullptr;
    QLabel *m_contentLabel = nullptr;
};

// The bottom of a form section's card, and the gap before the next section.
class WithdrawalFooterView : public BaseCollectionReusabelView
{
    Q_OBJECT
public:
    explicit WithdrawalFooterView(QWidget *parent = nullptr);
    static QString elementKind() { return CollectionElementKind::sectionFooter; }

    KitView *container() const { return m_container; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    KitView *m_container = nullptr;
};
