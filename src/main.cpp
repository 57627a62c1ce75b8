#include "app/AppWiring.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // No shared GL context here: the web view library sets one up when the first web page loads it.
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Orvantis"));
    QApplication::setApplicationName(QStringLiteral("orvantis"));

    AppWiring wiring;
    wiring.launch();
    return QApplication::exec();
}
