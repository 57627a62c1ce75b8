#pragma once

#include "base/popup/BasePopupView.h"
#include "class/transcation/model/OrderValidation.h"

#include <functional>

class KitButton;
class QLabel;

// The common frame of the trade popups: a full-width bottom sheet with rounded top corners, a title bar with a
// close button, and a Confirm button whose action runs once the sheet has gone.
class TradeSheet : public BasePopupView
{
    Q_OBJECT
public:
    explicit TradeSheet(double height, QWidget *parent = nullptr);
    double widthRatio() const override { return 1.0; }

    // Closes without any action.
    void closeTapped();
    // Closes, then runs the action.
    void closeThen(std::function<void()> action);

protected:
    void paintEvent(QPaintEvent *event) override;
    // A title (with an optional subtitle under it) and the close button.
    QWidget *makeTitleBar(const QString &title, const QString &subtitle = QString());
    QWidget *makeHairline();
    // A row: title at the left, trailing view at the right.
    QWidget *makeRow(const QString &title, QWidget *trailing, double height = 50);
    KitButton *makeConfirmButton(std::function<void()> action);
    // Shakes the row holding a refused value (when there is one) and says why in the middle of the sheet.
    void refuseAt(OrderVerdict verdict, QWidget *row);
};
