#pragma once

#include "base/controller/NavigationItem.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <vector>

class NavigationController;
class PanGesture;

// A screen: a widget with the lifecycle, navigation item and presentation of a phone screen. Its content is built
// lazily in viewDidLoad (on first need), so derived screens build themselves through virtual hooks.
class ViewController : public QWidget
{
    Q_OBJECT
public:
    explicit ViewController(QWidget *parent = nullptr);
    ~ViewController() override;

    void loadViewIfNeeded();
    bool isViewLoaded() const { return m_loaded; }

    NavigationItem *navigationItem() const { return m_navigationItem; }
    // The navigation controller whose stack holds this screen (or one of its parents), or nullptr.
    NavigationController *navigationController() const;
    void setNavigationControllerInternal(NavigationController *nav);

    // Modal presentation over the whole window. A controller that already presents another one, or that is not on
    // screen, refuses (returns false) and shows nothing.
    bool present(ViewController *controller, bool animated = true, std::function<void()> completion = {});
    // Dismisses the controller this one presents, or this one when it is presented.
    void dismiss(bool animated = true, std::function<void()> completion = {});
    ViewController *presentedViewController() const { return m_presented; }
    ViewController *presentingViewController() const { return m_presenting; }
    bool isBeingDismissed() const { return m_beingDismissed; }

    // For the top-screen lookup: the child that is on top in a container (tab, navigation, split), else nullptr.
    virtual ViewController *topChildViewController() const { return nullptr; }
    virtual bool isContainerViewController() const { return false; }

    // Settings of the full-screen pop gesture for this screen.
    void handlePrefersNavigationBarHidden(bool hidden);
    void handleInteractivePopDisabled(bool disabled);
    void handleGestureRequireToFail(PanGesture *gesture);
    bool prefersNavigationBarHidden() const { return m_prefersBarHidden; }
    bool interactivePopDisabled() const { return m_popDisabled; }
    bool hidesBottomBarWhenPushed() const { return m_hidesBottomBar; }
    void setHidesBottomBarWhenPushed(bool hides) { m_hidesBottomBar = hides; }

    // Navigation helpers every screen has.
    void backAction();
    void removeFromNavigationStack();
    void removeOtherScreens(const std::function<bool(ViewController *)> &isOfType);
    template <typename T> void removeOtherScreens()
    {
        removeOtherScreens([](ViewController *vc) { return dynamic_cast<T *>(vc) != nullptr; });
    }
    // Pushes the login screen when nobody is logged in. Returns whether the user is logged in, so callers can
    // stop there.
    bool pushLoginIfNeeded();
    // Pops back to the first screen of type T on the stack (dropping next), or pushes next.
    template <typename T> void pushOrPopTo(T *next, bool animated)
    {
        pushOrPopToImpl(next, animated, [](ViewController *vc) { return dynamic_cast<T *>(vc) != nullptr; });
    }

    // Sign-in screens answer the slot of their return target; other screens answer nullptr.
    virtual QPointer<ViewController> *signInReturnTarget() { return nullptr; }

    // How sign-in is reached from the kit: installed by the sign-in subsystem.
    struct LoginHooks
    {
        std::function<bool()> isLoggedIn;
        std::function<ViewController *()> makeLoginScreen;
    };
    static void setLoginHooks(LoginHooks hooks);

    // Lifecycle, called by containers and presentation.
    void beginAppearance(bool appearing, bool animated);
    void endAppearance();
    // Ends the appearance only when it still goes that way (a dismissal may overtake a presentation).
    void endAppearanceIf(bool appearing);

Q_SIGNALS:
    void dismissed();

protected:
    virtual void viewDidLoad() {}
    virtual void viewWillAppear(bool) {}
    virtual void viewDidAppear(bool) {}
    virtual void viewWillDisappear(bool) {}
    virtual void viewDidDisappear(bool) {}
    // Animates this controller in or out as a presented screen; call done at the end.
    virtual void animatePresentation(bool appearing, bool animated, std::function<void()> done);

private:
    void pushOrPopToImpl(ViewController *next, bool animated, const std::function<bool(ViewController *)> &isT);
    void finishDismissal(std::function<void()> completion);

    NavigationItem *m_navigationItem;
    QPointer<NavigationController> m_navigationController;
    QPointer<ViewController> m_presented;
    QPointer<ViewController> m_presenting;
    // Shown by present() and not dismissed since.
    bool m_onPresentation = false;
    bool m_loaded = false;
    bool m_beingDismissed = false;
    bool m_prefersBarHidden = false;
    bool m_popDisabled = false;
    bool m_hidesBottomBar = false;
    int m_appearanceState = 0; // 0 gone, 1 appearing, 2 shown, 3 disappearing
    bool m_appearanceAnimated = false;
};
