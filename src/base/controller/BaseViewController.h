#pragma once

#include "base/controller/DisposeBag.h"
#include "base/controller/ViewController.h"
#include "base/gesture/GestureRecognizerDelegate.h"

#include <QPointer>

class CustomTitleView;

// The base of every screen: white, portrait, a left-aligned title, a light or white navigation bar chosen per
// screen, the tab root hooks, and the option to take over the back swipe.
class BaseViewController : public ViewController, public GestureRecognizerDelegate
{
    Q_OBJECT
public:
    explicit BaseViewController(QWidget *parent = nullptr);
    ~BaseViewController() override;

    DisposeBag bindings;

    CustomTitleView *customTitleView() const { return m_customTitleView; }
    // The pop gesture's own delegate while this screen intercepts the back swipe.
    QObject *savedPopDelegate() const { return m_delegate; }
    bool isViewAppeared() const { return m_isViewAppeared; }
    QWidget *viewBehindTitle() const { return m_viewBehindTitle; }
    void setViewBehindTitle(QWidget *view);

    virtual bool shouldInterceptBack() { return false; }
    virtual void interceptedBack() {}
    virtual bool usesLightNavigationBar() { return false; }

    bool gestureRecognizerShouldBegin(PanGesture *gesture) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

private:
    void showTitle(const QString &title);

    CustomTitleView *m_customTitleView = nullptr;
    QPointer<QObject> m_delegate;
    QPointer<QWidget> m_viewBehindTitle;
    bool m_isViewAppeared = false;
};
