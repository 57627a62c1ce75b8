/*
 * Declares a text row that stores whether it is selected and shows that with an image label.
 */
#pragma once

#include "base/cell/BaseTextCell.h"

class QLabel;

// A text row with a selection mark at its right end.
class BaseTextSelectionCell : public BaseTextCell
{
    Q_OBJECT
public:
    explicit BaseTextSelectionCell(const QString &reuseIdentifier = QStringLiteral("BaseTextSelectionCell"),
                                   QWidget *parent = nullptr);
    bool selectFlag() const { return m_selectFlag; }
    void setSelectFlag(bool selected);
    QLabel *selectImageView() const { return m_selectImageView; }

protected:
    void setupUI() override;

private:
    bool m_selectFlag = false;
    // Made in setupUI and null until then; setSelectFlag forces the set-up itself.
    QLabel *m_selectImageView = nullptr;
};
