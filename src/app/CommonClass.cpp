/*
 * Static helpers shared by the app's screens and wiring: toasts, alerts, QR and cropped images,
 * and the ways out to web pages and system links. Calls that are given no target view look up the
 * front-most screen at the moment they run, and show nothing when there is none. The image helpers
 * form a chain: text becomes a matrix of modules, then an image with one pixel per module, then a
 * scaled image tagged with its pixel ratio. The only state kept here is the tap-to-dismiss switch,
 * which is process-wide.
 */
#include "CommonClass.h"

#include "base/popup/AlertActionPopupView.h"

#include "base/controller/KeyWindow.h"
#include "base/controller/ViewController.h"
#include "base/navigation/NavigationController.h"
#include "base/popup/AlertController.h"
#include "base/view/Toast.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "platform/Logging.h"
#include "platform/NotificationCenter.h"
#include "platform/ui/SystemOpener.h"
#include "router/RouteScreens.h"
#include "tool/qrcode/QrCodeLibrary.h"

#include <QGraphicsDropShadowEffect>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QUrl>

#include <QTimer>

namespace {
// Returns a reference to a function-local static, so the setter assigns through it while the
// getter and showToast read the same flag. It starts as true.
bool &tapToDismiss()
{
    static bool enabled = true;
    return enabled;
}
constexpr int toastDurationMs = 2000;
} // namespace

void CommonClass::logStart()
{
    Logger::logStart();
}

QWidget *CommonClass::topViewController()
{
    return KeyWindow::topViewController();
}

void CommonClass::showToast(const QString &text)
{
    // A popup or alert presented over the top screen would cover a toast drawn on the screen itself: the message
    // then goes over the whole window.
    ViewController *top = KeyWindow::topViewController();
    // Without a top screen the else branch passes a null view on, and the overload below turns it
    // away.
    if (top && top->presentedViewController() && KeyWindow::window())
        showToast(KeyWindow::window(), text);
    else
        showToast(top, text);
}

void CommonClass::showToast(QWidget *view, const QString &text)
{
    if (!view || text.isEmpty())
        return;
    // With tap-to-dismiss off the toast ignores the mouse and clicks land on what lies under it.
    // The flag is read once for each toast, so a change affects only later ones.
    if (QWidget *toast = Toast::show(text, view, toastDurationMs, Toast::Position::center))
        toast->setAttribute(Qt::WA_TransparentForMouseEvents, !tapToDismiss());
}

void CommonClass::setToastTapToDismiss(bool enabled)
{
    tapToDismiss() = enabled;
}

bool CommonClass::toastTapToDismiss()
{
    return tapToDismiss();
}

void CommonClass::postReachabilityChanged(bool reachable)
{
    NotificationCenter::shared().post(CommonNotificationType::reachabilityChanged,
                                      {{QStringLiteral("reachable"), reachable}});
}

void CommonClass::showQueuedAlert(const QString &title, const QString &content, std::vector<AlertActionModel> actions)
{
    auto *view = new AlertActionPopupView(
        title, AttributedString(content, AlertActionPopupView::defaultContentAttributes()), std::move(actions));
    // The queue holds the popup and releases it once it has gone.
    view->showInQueue();
}

AlertController *CommonClass::showAlert(const QString &title, const QString &message,
                                        const std::vector<CommonAlertActionModel> &actions, QWidget *presenting,
                                        const std::function<void(AlertController *)> &configure)
{
    AlertController *alert = AlertController::make(AlertController::Style::Alert, nullptr, title, message);
    for (const CommonAlertActionModel &action : actions)
        alert->addAction(action);
    // Runs once the buttons are in place but before the alert is presented, so the caller's
    // changes are there when it first appears.
    if (configure)
        configure(alert);
    alert->presentFrom(presenting ? presenting : topViewController());
    return alert;
}

std::optional<QImage> CommonClass::qrCodeImage(const QString &text, double devicePixelRatio)
{
    const std::optional<QrCodeMatrix> matrix = QrCodeLibrary::write(text);
    if (!matrix)
        return std::nullopt;
    QImage code(matrix->width, matrix->height, QImage::Format_Grayscale8);
    for (int y = 0; y < matrix->height; ++y) {
        for (int x = 0; x < matrix->width; ++x) {
            // The matrix is stored row by row: at a width of 21, the module at x 2, y 1 has index
            // 1 * 21 + 2 = 23.
            const bool dark = matrix->dark[std::size_t(y) * std::size_t(matrix->width) + std::size_t(x)];
            code.setPixel(x, y, dark ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
        }
    }
    return resizedQRImage(code, 200, devicePixelRatio);
}

std::optional<QImage> CommonClass::screenQrCodeImage(const QString &text)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return qrCodeImage(text, screen ? screen->devicePixelRatio() : 1.0);
}

QImage CommonClass::resizedQRImage(const QImage &code, double side, double devicePixelRatio)
{
    if (code.isNull() || code.width() <= 0 || code.height() <= 0 || side <= 0)
        return {};
    const double pixels = side * (devicePixelRatio > 0 ? devicePixelRatio : 1.0);
    // Taking the smaller factor keeps the whole code inside the square. A code 25 modules wide
    // with side 200 and ratio 2 gets 400 pixels, a factor of 16 for each module.
    const double scale = std::min(pixels / code.width(), pixels / code.height());
    const int width = static_cast<int>(code.width() * scale);
    const int height = static_cast<int>(code.height() * scale);
    if (width <= 0 || height <= 0)
        return {};
    // Nearest-neighbour scaling keeps the modules sharp.
    QImage out = code.scaled(width, height, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    // Tagging the ratio makes those 400 pixels draw as 200 points again; untagged, they would draw
    // at twice the wanted size.
    out.setDevicePixelRatio(devicePixelRatio > 0 ? devicePixelRatio : 1.0);
    return out;
}

QImage CommonClass::cropImage(const QImage &image, const QRectF &rect)
{
    const double scale = image.devicePixelRatio();
    // Points become pixels, and the rect grows outward to whole pixels before it is clipped. At
    // ratio 2, x 1.2 and width 3 span 2.4 to 8.4, so pixels 2 to 8 are kept, 7 in all.
    const QRect pixels = QRectF(rect.x() * scale, rect.y() * scale, rect.width() * scale, rect.height() * scale)
                             .toAlignedRect()
                             .intersected(image.rect());
    if (image.isNull() || pixels.isEmpty())
        return {};
    QImage out = image.copy(pixels);
    out.setDevicePixelRatio(scale);
    return out;
}

QWidget *CommonClass::snapshotView(QWidget *view)
{
    if (!view || view->size().isEmpty())
        return nullptr;
    const QPixmap picture = view->grab();
    if (picture.isNull())
        return nullptr;
    // The label has no parent, so the caller owns it; the label in turn owns its shadow effect.
    auto *snapshot = new QLabel;
    snapshot->setPixmap(picture);
    snapshot->resize(view->size());
    auto *shadow = new QGraphicsDropShadowEffect(snapshot);
    shadow->setOffset(-5, 0);
    shadow->setBlurRadius(5);
    shadow->setColor(Palette::dimOverlay());
    snapshot->setGraphicsEffect(shadow);
    return snapshot;
}

bool CommonClass::openExternalURL(const QString &address)
{
    const QUrl url(address, QUrl::StrictMode);
    // Text without a scheme can still parse as a valid relative URL, so validity alone is not
    // enough.
    if (!url.isValid() || url.scheme().isEmpty())
        return false;
    return SystemOpener::open(url);
}

void CommonClass::openWebPage(const QString &address)
{
    auto *front = qobject_cast<ViewController *>(topViewController());
    NavigationController *nav = front ? front->navigationController() : nullptr;
    // Checked before the page is made, so there is nothing to release on this way out.
    if (!nav)
        return;
    QWidget *made =
        RouteScreens::shared().create(QStringLiteral("WebViewController"),
                                      {{QStringLiteral("url"), QUrl(address)}, {QStringLiteral("title"), QString()}});
    auto *page = qobject_cast<ViewController *>(made);
    // The factory may give nothing or a widget of another kind; neither can be pushed, and
    // deleting null does nothing.
    if (!page) {
        delete made;
        return;
    }
    page->setHidesBottomBarWhenPushed(true);
    nav->pushViewController(page, true);
}
