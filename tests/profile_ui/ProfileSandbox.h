/*
 * Provides the signed-in session and the shared tools for tests that operate the profile screens
 * like a user. The base fixture supplies the phone window, the navigation and the broker; this
 * class logs the demo user in through its session hook, before a test pushes its screen. From
 * there the helpers find fields, type into them, judge their error state from the row's outline
 * and read the broker's record for comparison.
 */
#pragma once

#include "base/KitTestSupport.h"
#include "base/cell/form/BaseHintOnBorderFieldCell.h"
#include "base/controller/BaseViewController.h"
#include "base/navigation/NavigationController.h"
#include "base/popup/AlertActionPopupView.h"
#include "base/view/KitButton.h"
#include "base/view/table/TableView.h"
#include "base/view/textfield/CocoaTextField.h"
#include "base/view/textfield/CodeButton.h"
#include "class/login/manager/UserManager.h"
#include "extension/ui/Palette.h"
#include "network/RequestContext.h"
#include "platform/AppConfig.h"
#include "platform/Localization.h"
#include "support/PhoneSandbox.h"
#include "support/Screenshots.h"
#include "support/core/SandboxLogin.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

// The demo user signed in with a loaded user model; the screen under test is pushed on the home screen as its
// openers do.
class ProfileSandbox : public PhoneSandbox
{
protected:
    // login() takes the token at once, but the user model arrives later. The wait keeps tests from
    // starting while the model is still empty.
    void prepareSession() override
    {
        const QString token = sandboxDemoToken();
        ASSERT_FALSE(token.isEmpty());
        UserManager::shared().login(token);
        WAIT_TRUE(UserManager::shared().userModel().has_value());
    }

    // Pushes without animation and returns when the screen is visible and no transition runs, so
    // later clicks meet a settled screen. The caller gets its own screen type back.
    template <typename T> T *push(T *screen)
    {
        nav->pushViewController(screen, false);
        waitFor([&] { return screen->isVisible() && !nav->isInTransition(); });
        return screen;
    }
    CocoaTextField *field(QWidget *screen, const char *name) const
    {
        return screen->findChild<CocoaTextField *>(QLatin1String(name));
    }
    // Climbs from the field through its parents to the nearest form cell; null when the field sits
    // in none.
    static BaseHintOnBorderFieldCell *rowOf(CocoaTextField *f)
    {
        for (QWidget *w = f; w; w = w->parentWidget())
            if (auto *cell = qobject_cast<BaseHintOnBorderFieldCell *>(w))
                return cell;
        return nullptr;
    }
    // The error state is read from the outline colour of the surrounding cell. The field must sit
    // in such a cell, because the result of rowOf() is used unchecked.
    static bool inError(CocoaTextField *f) { return rowOf(f)->outlineColor() == Palette::red(); }
    // Uses key events instead of setting the text, so the screen reacts as it does to a user. The
    // old text is selected and deleted first, since the typed keys would otherwise add to it.
    static void retype(CocoaTextField *f, const QString &text)
    {
        f->setFocus();
        QTest::keyClick(f, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(f, Qt::Key_Backspace);
        QTest::keyClicks(f, text);
    }
    bool toastShows(const QString &text) const
    {
        for (QLabel *l : phone.window->findChildren<QLabel *>())
            if (l->isVisible() && l->text() == text)
                return true;
        return false;
    }
    void shot(const QString &name)
    {
        QTest::qWait(400); // the field hints and error lines fade in
        Screenshots::save(phone.window.get(), QStringLiteral("profile-") + name);
    }
    // Looks the user up by the demo address and reads the result unchecked, so this and
    // demoPassword() work only while the user still has that address.
    QString demoNickname() const { return api->users().findByEmail(QStringLiteral("demo@veltra.test"))->nickname; }
    QString demoPassword() const { return api->users().findByEmail(QStringLiteral("demo@veltra.test"))->password; }
};
