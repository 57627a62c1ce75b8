#pragma once

#include "base/cell/BaseTextCell.h"

class QLabel;

// A text row on a white band inset 15 points from both sides of a light background.
class BaseTextContainerCell : public BaseTextCell
{
    Q_OBJECT
public:
    explicit BaseTextContainerCell(const QString &reuseIdentifier = QStringLiteral("BaseTextContainerCell"),
                                   QWidget *parent = nullptr);
    QWidget *container() const { return m_container; }

protected:
    void setupUI() override;

private:
    QWidget *m_container = nullptr;
};
