#pragma once

#include <QAbstractButton>
#include <QPixmap>

// An image button that never takes a pressed look: it shows its normal or its selected (checked) image only.
class DisableHighlightedButton : public QAbstractButton
{
    Q_OBJECT
public:
    explicit DisableHighlightedButton(QWidget *parent = nullptr);

    bool isHighlighted() const { return false; }
    void setImages(const QPixmap &normal, const QPixmap &selected);
    bool isSelected() const { return m_isSelected; }
    void setSelected(bool selected);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_normal;
    QPixmap m_selected;
    bool m_isSelected = false;
};
