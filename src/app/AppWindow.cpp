#include "AppWindow.h"

#include "platform/AppConfig.h"
#include "platform/Bundle.h"

namespace {
QSize configuredScreenSize()
{
    const int width = AppConfig::shared().value(QStringLiteral("device/width"), AppWindow::DefaultWidth).toInt();
    const int height = AppConfig::shared().value(QStringLiteral("device/height"), AppWindow::DefaultHeight).toInt();
    return {width > 0 ? width : AppWindow::DefaultWidth, height > 0 ? height : AppWindow::DefaultHeight};
}
} // namespace

AppWindow::AppWindow(QWidget *parent)
    : QWidget(parent)
{
    setWindowTitle(Bundle::displayName().value_or(QStringLiteral("Orvantis")));
    setFixedSize(configuredScreenSize());
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
}

namespace {
QPointer<AppWindow> &keyWindowStorage()
{
    static QPointer<AppWindow> window;
    return window;
}
} // namespace

void AppWindow::setRootViewController(QWidget *root)
{
    if (m_root == root)
        return;
    if (m_root)
        m_root->deleteLater();
    m_root = root;
    if (root) {
        root->setParent(this);
        root->setGeometry(rect());
        root->show();
    }
}

void AppWindow::makeKeyAndVisible()
{
    keyWindowStorage() = this;
    show();
}

AppWindow *AppWindow::keyWindow()
{
    return keyWindowStorage();
}

void AppWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_root)
        m_root->setGeometry(rect());
}

QSize AppWindow::sizeHint() const
{
    return configuredScreenSize();
}
