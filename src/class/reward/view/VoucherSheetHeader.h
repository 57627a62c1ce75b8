#pragma once

#include "base/view/BaseView.h"

class QLabel;

// The top of the voucher sheet: a soft wash in the title colour, the picture at the right, the grab bar, the title
// and its hint.
class VoucherSheetHeader : public BaseView
{
    Q_OBJECT
public:
    explicit VoucherSheetHeader(QWidget *parent = nullptr);

    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *subtitleLabel() const { return m_subtitleLabel; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QLabel *m_backgroundImageView = nullptr;
    QWidget *m_indicatorView = nullptr;
    QLabel *m_titleLabel = nullptr;
    QLabel *m_subtitleLabel = nullptr;
};
