#pragma once

#include "base/cell/BaseShadowTableViewCell.h"

class KitButton;
class QLabel;

// The fixed row of the "other" list: a picture area, the invitation text and its button. It carries no data.
class TaskOtherCell : public BaseShadowTableViewCell
{
    Q_OBJECT
public:
    using BaseShadowTableViewCell::BaseShadowTableViewCell;
    ShadowStyle shadowStyle() const override;
    QLabel *titleL() const { return m_titleL; }
    KitButton *actionB() const { return m_actionB; }

protected:
    void setupUI() override;

private:
    QLabel *m_titleL = nullptr;
    KitButton *m_actionB = nullptr;
};
