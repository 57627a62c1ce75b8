#include "TestHome.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

// The main of the logic test programs: an event loop without a screen, with the stores scoped to the run.
int main(int argc, char **argv)
{
    TestHome home;
    QCoreApplication app(argc, argv);
    home.scopeStores();

    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    // What the last tests let go with deleteLater goes while the application still stands.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return result;
}
