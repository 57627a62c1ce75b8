#include "app/AppWindow.h"
#include "app/CommonClass.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Orvantis"));
    QApplication::setApplicationName(QStringLiteral("orvantis"));
    CommonClass::logStart();

    AppWindow window;
    window.show();
    return QApplication::exec();
}
