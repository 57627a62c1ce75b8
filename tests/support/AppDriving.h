#pragma once

#include "app/CommonClass.h"
#include "base/popup/AlertActionPopupView.h"

#include <QCoreApplication>
#include <QTest>

// What a fixture over the running app does to drive it as a user: find the screen in front, tap a widget, find the
// alert that is showing. Fixture is an app fixture with settle() and wiring.
template <class Fixture> class AppDriving : public Fixture
{
protected:
    template <typename T> T *front() const { return qobject_cast<T *>(CommonClass::topViewController()); }
    // The screen in front once it is a T and no stack animates; nullptr when that does not come.
    template <typename T> T *waitFront() const
    {
        if (!QTest::qWaitFor([this] { return front<T>() != nullptr; }, 5000) || !this->settle())
            return nullptr;
        return front<T>();
    }
    // A click at a point of the widget, its centre by default.
    void tap(QWidget *widget, QPoint at = {}) const
    {
        QTest::mouseClick(widget, Qt::LeftButton, {}, at.isNull() ? QRect(QPoint(), widget->size()).center() : at);
        QCoreApplication::processEvents();
    }
    AlertActionPopupView *shownAlert() const
    {
        for (auto *popup : this->wiring->window()->template findChildren<AlertActionPopupView *>()) {
            if (popup->isVisible())
                return popup;
        }
        return nullptr;
    }
};
