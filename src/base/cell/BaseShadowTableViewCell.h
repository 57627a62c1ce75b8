#pragma once

#include "base/cell/BaseTableViewCell.h"
#include "base/cell/ShadowStyle.h"

class KitView;

// A cell whose content sits on a rounded card with a shadow. Overrides of setupUI run this set-up first.
class BaseShadowTableViewCell : public BaseTableViewCell
{
    Q_OBJECT
public:
    explicit BaseShadowTableViewCell(const QString &reuseIdentifier = {}, QWidget *parent = nullptr);

    KitView *shadowContent() const { return m_shadowContent; }
    void setShadowContent(KitView *v) { m_shadowContent = v; }
    virtual ShadowStyle shadowStyle() const;

protected:
    void setupUI() override;
    void resizeEvent(QResizeEvent *e) override;

private:
    KitView *m_shadowContent = nullptr;
};
