#pragma once

#include <QLineEdit>

// A field that offers no edit actions: no context menu, no copy, paste, cut or select-all.
class ActionDisabledField : public QLineEdit
{
    Q_OBJECT
public:
    explicit ActionDisabledField(QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
};
