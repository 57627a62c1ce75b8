#pragma once

#include "base/popup/PopupPresenter.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class ViewController;

// The base of every popup and bottom sheet: a view handed to a presenter, centred (type 0) or at the bottom edge
// (type 1). Popups are shown through the queue (showInQueue) so that they appear one after another.
class BasePopupView : public QWidget
{
    Q_OBJECT
public:
    explicit BasePopupView(QWidget *parent = nullptr);
    ~BasePopupView() override;

    std::function<void()> dismissBlock() const { return m_dismissBlock; }
    // Also replaces the presenter's dismiss-complete callback while the popup is presented.
    void setDismissBlock(std::function<void()> block);
    bool backgoundTapDismissEnable = true;
    PopupPresenter *alertController() const { return m_alertController; }
    int type = 0;
    QPointer<ViewController> controller;
    std::function<void(PopupPresenter *)> config;

    // The popup's width as a share of the screen width.
    virtual double widthRatio() const;
    // Height at a width: the popup's own rules when it has them, else its frame height.
    virtual double popupHeight(double width) const;

    // Presents the popup at once. Returns false when it could not be shown.
    bool show();
    void showInQueue();
    void hide();
    void handleDismissed();
    bool isPresented() const;

    // A popup that nobody holds any more (not queued, not presented, no parent) is released after hiding,
    // unless its caller keeps it for showing again.
    void setReleasesWhenHidden(bool releases) { m_releasesWhenHidden = releases; }
    bool releasesWhenHidden() const { return m_releasesWhenHidden; }
    void releaseIfUnused();

protected:
    // Sets the frame width from widthRatio (call at the end of a subclass's own construction).
    void applyWidthRatio();

private:
    std::function<void()> m_dismissBlock;
    QPointer<PopupPresenter> m_alertController;
    bool m_releasesWhenHidden = true;
};
