#pragma once

#include "base/cell/setting/BaseTextContainerCell.h"

class QLabel;

// A banded text row with an arrow 30 points from the right.
class BaseTextContainerIndicatorCell : public BaseTextContainerCell
{
    Q_OBJECT
public:
    explicit BaseTextContainerIndicatorCell(
        const QString &reuseIdentifier = QStringLiteral("BaseTextContainerIndicatorCell"), QWidget *parent = nullptr);
    QLabel *arrowImageView() const { return m_arrow; }

protected:
    void setupUI() override;

private:
    QLabel *m_arrow = nullptr;
};
