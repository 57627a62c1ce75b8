/*
 * Declares a chip cell that keeps a copy of the model it last showed and reports a tap without
 * touching that copy: the listener to the signal decides what the new selection is.
 */
#pragma once

#include "base/model/CommonSelectedModel.h"

#include "base/cell/BaseCollectionViewCell.h"

class QLabel;

// A 65 x 27 pill showing one chip, coloured by its selection.
class CommonSelectedCell : public BaseCollectionViewCell
{
    Q_OBJECT
public:
    explicit CommonSelectedCell(QWidget *parent = nullptr);

    const CommonSelectedModel &model() const { return m_model; }
    void setModel(const CommonSelectedModel &model);
    QLabel *label() const { return m_label; }

Q_SIGNALS:
    void tapped();

protected:
    void setupUI() override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    CommonSelectedModel m_model;
    QLabel *m_label = nullptr;
};
