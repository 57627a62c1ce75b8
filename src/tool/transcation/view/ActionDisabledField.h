#pragma once

#include <QLineEdit>

// A field that offers no edit actions: no context menu, no copy, paste, cut or select-all. A tap only focuses it:
// the caret stays at the end, where the number keyboard types and deletes.
class ActionDisabledField : public QLineEdit
{
    Q_OBJECT
public:
    explicit ActionDisabledField(QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
};
