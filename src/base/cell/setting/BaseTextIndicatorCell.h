#pragma once

#include "base/cell/BaseTextCell.h"

class QLabel;

// A text row with an arrow at its right end.
class BaseTextIndicatorCell : public BaseTextCell
{
    Q_OBJECT
public:
    explicit BaseTextIndicatorCell(const QString &reuseIdentifier = QStringLiteral("BaseTextIndicatorCell"),
                                   QWidget *parent = nullptr);
    QLabel *arrowImageView() const { return m_arrow; }

protected:
    void setupUI() override;

private:
    QLabel *m_arrow = nullptr;
};
