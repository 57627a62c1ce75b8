#pragma once

#include "base/controller/ViewController.h"

#include <QPointer>

#include <functional>

class BasePopupView;

// Presents a popup view modally over the window: centred as an alert, or at the bottom edge as a sheet, over a
// dimmed background that may close it when tapped.
class PopupPresenter : public ViewController
{
    Q_OBJECT
public:
    enum class Style { Alert, ActionSheet };
    enum class Transition { ScaleFade, Fade };

    static PopupPresenter *make(BasePopupView *view, Style style, Transition transition);

    BasePopupView *popupView() const { return m_view; }
    Style style() const { return m_style; }
    Transition transition() const { return m_transition; }

    // Runs after a dismissal that the presenter starts itself (a background tap).
    std::function<void()> dismissComplete;
    // Runs once the presented view has disappeared, whoever dismissed it.
    std::function<void()> didHide;
    // Margin on both sides of an alert, so that it keeps the popup's width.
    double alertStyleEdging = 15;
    bool backgoundTapDismissEnable = true;

    // Hides the presenter that shows view, without the presenter's own dismiss-complete callback.
    static void hideFromController(QWidget *view);
    // The popup's frame inside the presenter.
    QRect popupFrame() const;
    // Taps the dimmed background as a finger would.
    void tapBackground();

protected:
    void animatePresentation(bool appearing, bool animated, std::function<void()> done) override;
    void viewDidDisappear(bool animated) override;
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void resizeEvent(QResizeEvent *) override;

private:
    PopupPresenter(BasePopupView *view, Style style, Transition transition);
    void placeView(double progress);

    QPointer<BasePopupView> m_view;
    Style m_style;
    Transition m_transition;
    double m_dim = 0; // 0..1 of the dimming
    bool m_pressOutside = false;
};
