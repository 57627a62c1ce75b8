#pragma once

#include "base/cell/BaseHeaderFooterView.h"

class BaseView;
class QLabel;

// The top of a white section card on the confirm pages: a ring and the section title.
class WithdrawalInfoSectionHeader : public BaseHeaderFooterView
{
    Q_OBJECT
public:
    explicit WithdrawalInfoSectionHeader(const QString &reuseIdentifier = QStringLiteral("WithdrawalInfoSectionHeader"),
                                         QWidget *parent = nullptr);
    QLabel *titleLabel() const { return m_titleLabel; }

protected:
    void setupUI() override;

private:
    BaseView *m_container = nullptr;
    QLabel *m_titleLabel = nullptr;
};

// The rounded bottom of a section card.
class WithdrawalInfoSectionFooter : public BaseHeaderFooterView
{
    Q_OBJECT
public:
    explicit WithdrawalInfoSectionFooter(const QString &reuseIdentifier = QStringLiteral("WithdrawalInfoSectionFooter"),
                                         QWidget *parent = nullptr);

protected:
    void setupUI() override;
};
