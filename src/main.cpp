#include "app/AppWiring.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // Qt WebEngine (loaded with the first web page) needs shared GL contexts, asked for before the application.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Orvantis"));
    QApplication::setApplicationName(QStringLiteral("orvantis"));

    AppWiring wiring;
    wiring.launch();
    return QApplication::exec();
}
