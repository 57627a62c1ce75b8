#include "support/core/TestHome.h"

#include <QApplication>

#include <gtest/gtest.h>

// The main of the screen test programs: Qt runs offscreen, with the stores scoped to the run.
int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TestHome home;

    // Qt WebEngine needs shared GL contexts, and they must be asked for before the application exists.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    home.scopeStores();

    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    // What the last tests let go with deleteLater goes while the application still stands.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return result;
}
