/*
 * Builds the screens that routes open from factories registered by class name, and tags the
 * finished widgets with the name they were created under. For sign-in screens it also keeps the
 * screen to return to. Both facts live in dynamic properties on the object, except that a
 * ViewController offering its own return slot uses that slot, so fromVc and setFromVc have to
 * choose the same place.
 */
#include "RouteScreens.h"

#include "base/controller/ViewController.h"
#include "platform/Logging.h"

namespace {
const char *const classProperty = "orvScreenClass";
const char *const fromVcProperty = "fromVc";
} // namespace

RouteScreens &RouteScreens::shared()
{
    static RouteScreens screens;
    return screens;
}

void RouteScreens::setFactory(const QString &className, Factory factory)
{
    m_factories.insert(className, std::move(factory));
}

bool RouteScreens::hasFactory(const QString &className) const
{
    return m_factories.contains(className);
}

QWidget *RouteScreens::create(const QString &className, const QVariantMap &fields) const
{
    const auto it = m_factories.constFind(className);
    // An empty std::function stored under the name counts as no factory, because calling it would
    // throw.
    if (it == m_factories.constEnd() || !*it) {
        LOG(LogLevel::Warning, QStringLiteral("route screen not available"), className);
        return nullptr;
    }
    QWidget *screen = (*it)(fields);
    if (screen)
        screen->setProperty(classProperty, className);
    return screen;
}

void RouteScreens::clear()
{
    m_factories.clear();
}

QString RouteScreens::className(const QObject *screen)
{
    if (!screen)
        return {};
    const QVariant named = screen->property(classProperty);
    return named.isValid() ? named.toString() : QString::fromLatin1(screen->metaObject()->className());
}

bool RouteScreens::isLoginOrRegister(const QObject *screen)
{
    if (!screen)
        return false;
    static const QStringList names{QStringLiteral("LoginViewController"), QStringLiteral("RegisterViewController"),
                                   QStringLiteral("BindEmailViewController"),
                                   QStringLiteral("BindMobileViewController")};
    // The list matches the name a screen was created under, whatever widget type its factory
    // built; inherits covers subclasses by meta-object name.
    return screen->inherits("BaseLoginOrRegisterViewController") || names.contains(className(screen));
}

QWidget *RouteScreens::fromVc(const QObject *screen)
{
    if (!screen)
        return nullptr;
    // Sign-in screens keep their return point in their own slot.
    if (auto *vc = qobject_cast<ViewController *>(const_cast<QObject *>(screen))) {
        // A slot that exists but is empty gives nullptr here; the property is not consulted.
        if (QPointer<ViewController> *slot = vc->signInReturnTarget())
            return slot->data();
    }
    return qobject_cast<QWidget *>(screen->property(fromVcProperty).value<QPointer<QObject>>().data());
}

void RouteScreens::setFromVc(QObject *screen, QWidget *returnPoint)
{
    if (!screen)
        return;
    if (auto *vc = qobject_cast<ViewController *>(screen)) {
        if (QPointer<ViewController> *slot = vc->signInReturnTarget()) {
            *slot = qobject_cast<ViewController *>(returnPoint);
            return;
        }
    }
    // Held as a QPointer, so the return point reads as null once that screen is deleted.
    screen->setProperty(fromVcProperty, QVariant::fromValue(QPointer<QObject>(returnPoint)));
}
