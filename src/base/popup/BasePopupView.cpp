/*
 * Takes a popup from showing to release. show() sizes the view, wraps it in a PopupPresenter and
 * presents that; the presenter's callbacks then advance the queue, forget the presenter and
 * release the popup when nothing holds it. A failed show also advances the queue, so both outcomes
 * lead to the next popup. The dismiss block runs from handleDismissed after hide(), or from the
 * presenter's copy after a background tap.
 */
#include "base/popup/BasePopupView.h"

#include "base/KitScreen.h"
#include "base/controller/KeyWindow.h"
#include "base/layout/AnchorLayout.h"
#include "base/popup/BasePopupViewGroup.h"
#include "base/popup/PopupPresenter.h"

#include <QTimer>

BasePopupView::BasePopupView(QWidget *parent)
    : QWidget(parent)
{
    setVisible(false);
}

BasePopupView::~BasePopupView() = default;

double BasePopupView::widthRatio() const
{
    return KitScreen::width() < 400 ? 0.91 : 0.8;
}

void BasePopupView::applyWidthRatio()
{
    resize(int(std::round(KitScreen::width() * widthRatio())), height());
    setProperty("_orv_width", KitScreen::width() * widthRatio());
}

double BasePopupView::popupHeight(double width) const
{
    AnchorLayout *layout = AnchorLayout::of(const_cast<BasePopupView *>(this));
    const double fitted = layout->fittingHeight(width);
    // A fit of zero or less means the layout gives no usable height, so the frame height stands
    // in.
    return fitted > 0 ? fitted : height();
}

void BasePopupView::setDismissBlock(std::function<void()> block)
{
    m_dismissBlock = std::move(block);
    // A background tap runs the presenter's copy, so changing just the member would leave the old
    // block in force for that way out.
    if (m_alertController)
        m_alertController->dismissComplete = m_dismissBlock;
}

bool BasePopupView::isPresented() const
{
    return m_alertController && !m_alertController->isBeingDismissed();
}

bool BasePopupView::show()
{
    if (isPresented())
        return true;
    ViewController *presenting = controller ? controller.data() : KeyWindow::topViewController();
    PopupPresenter *presenter = nullptr;
    if (presenting) {
        const double w = width();
        // The height is rounded up so that a fraction does not cut off the last line.
        resize(int(std::round(w)), int(std::ceil(popupHeight(w))));
        presenter =
            PopupPresenter::make(this, type == 0 ? PopupPresenter::Style::Alert : PopupPresenter::Style::ActionSheet,
                                 type == 0 ? PopupPresenter::Transition::ScaleFade : PopupPresenter::Transition::Fade);
    }
    if (presenter) {
        presenter->dismissComplete = m_dismissBlock;
        QPointer<BasePopupView> self(this);
        QPointer<PopupPresenter> weakPresenter(presenter);
        presenter->didHide = [self] {
            if (self)
                BasePopupViewGroup::shared().removeAndShowNext(self);
        };
        // The presenter subtracts this margin twice from its own width, which gives back the
        // popup's width.
        presenter->alertStyleEdging = (KitScreen::width() - width()) / 2;
        presenter->backgoundTapDismissEnable = backgoundTapDismissEnable;
        if (config)
            config(presenter);
        m_alertController = presenter;
        // However the presenter goes (its own hide, a tap on the dim, a close from inside), it lets the popup go:
        // once the dismissal's callbacks have run, a popup that nothing holds is released.
        connect(presenter, &ViewController::dismissed, this, [this, weakPresenter] {
            // The popup may already have been shown again with a newer presenter, which this
            // signal must not clear.
            if (m_alertController == weakPresenter)
                m_alertController = nullptr;
            QTimer::singleShot(0, this, &BasePopupView::releaseIfUnused);
        });
        if (presenting->present(presenter, true))
            return true;
        // Refused (the controller already presents something, or is not on screen).
        m_alertController = nullptr;
        // The presenter became the popup's parent in make, so the popup must leave it first or it
        // would be deleted along with it.
        setParent(nullptr);
        setVisible(false);
        presenter->deleteLater();
    }
    // The popup could not be shown: it counts as hidden, so whatever waits behind it shows now.
    BasePopupViewGroup::shared().removeAndShowNext(this);
    return false;
}

void BasePopupView::showInQueue()
{
    BasePopupViewGroup::shared().showInQueue(this);
}

void BasePopupView::hide()
{
    if (m_alertController) {
        QPointer<BasePopupView> self(this);
        m_alertController->dismiss(true, [self] {
            if (self) {
                self->handleDismissed();
                // The dismiss block may have destroyed the popup, hence the second check.
                if (self)
                    self->releaseIfUnused();
            }
        });
        return;
    }
    PopupPresenter::hideFromController(this);
}

void BasePopupView::handleDismissed()
{
    m_alertController = nullptr;
    if (m_dismissBlock) {
        // The copy keeps the running block alive when it sets another dismiss block or deletes the
        // popup.
        auto block = m_dismissBlock;
        block();
    }
}

void BasePopupView::releaseIfUnused()
{
    // One remaining hold is enough to keep the popup. Deletion is deferred because callers such as
    // show() are still running in this object.
    if (!m_releasesWhenHidden || m_alertController || parentWidget() || BasePopupViewGroup::shared().contains(this))
        return;
    deleteLater();
}
