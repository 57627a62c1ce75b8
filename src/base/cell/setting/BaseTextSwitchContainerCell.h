#pragma once

#include "base/cell/BaseTextSwitchCell.h"

class QLabel;

// A switch row on a white band inset 15 points from both sides of a light background.
class BaseTextSwitchContainerCell : public BaseTextSwitchCell
{
    Q_OBJECT
public:
    explicit BaseTextSwitchContainerCell(const QString &reuseIdentifier = QStringLiteral("BaseTextSwitchContainerCell"),
                                         QWidget *parent = nullptr);
    QWidget *container() const { return m_container; }

protected:
    void setupUI() override;

private:
    QWidget *m_container = nullptr;
};
