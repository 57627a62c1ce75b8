#pragma once

#include "base/cell/BaseTableViewCell.h"
#include "base/layout/AnchorLayout.h"

class QLabel;

// A settings row: a title on the left, a figure or text on the right. Screens set the texts directly.
class BaseTextCell : public BaseTableViewCell
{
    Q_OBJECT
public:
    explicit BaseTextCell(const QString &reuseIdentifier = QStringLiteral("BaseTextCell"), QWidget *parent = nullptr)
        : BaseTableViewCell(reuseIdentifier, parent)
    {}
    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *contentLabel() const { return m_contentLabel; }

protected:
    void setupUI() override;
    // Lays the content out from 15 points after the title up to the given anchor (subclasses end it elsewhere).
    void anchorContent(AnchorLayout::Anchor end, double offset);

private:
    QLabel *m_titleLabel = nullptr;
    QLabel *m_contentLabel = nullptr;
};
