#pragma once

#include "base/popup/AlertActionModel.h"
#include "base/popup/CommonAlertActionModel.h"

#include <QImage>
#include <QRectF>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class AlertController;
class QWidget;
class ViewController;

// Shared helpers of the app shell.
class CommonClass
{
public:
    // Starts logging at launch: from here on only warnings and errors are written.
    static void logStart();

    // The front-most screen: the key window's root, then the selected tab and its navigation top. Screens
    // presented over it are not followed.
    static QWidget *topViewController();

    // A centred toast over the front-most screen; nothing for an empty text or without a screen.
    static void showToast(const QString &text);
    static void showToast(QWidget *view, const QString &text);
    static void setToastTapToDismiss(bool enabled);
    static bool toastTapToDismiss();

    // The standard title + content + buttons popup, centred, shown through the popup queue (after any popup before
    // it); the content carries the popup's default attributes.
    static void showQueuedAlert(const QString &title, const QString &content, std::vector<AlertActionModel> actions);
    // The kit's alert with the buttons in order, shown from the presenting screen or the front-most one; returned
    // also when there was nothing to show it from (then it is not shown and is released on the next turn).
    static AlertController *showAlert(const QString &title, const QString &message,
                                      const std::vector<CommonAlertActionModel> &actions, QWidget *presenting = nullptr,
                                      const std::function<void(AlertController *)> &configure = {});

    // A QR code of text, 200 points on its side at the screen's pixel ratio, with sharp modules.
    static std::optional<QImage> qrCodeImage(const QString &text, double devicePixelRatio = 1.0);
    // The same at the primary screen's pixel ratio.
    static std::optional<QImage> screenQrCodeImage(const QString &text);
    static QImage resizedQRImage(const QImage &code, double side, double devicePixelRatio = 1.0);
    // The part of image inside rect (points); an empty image when the rect misses the image.
    static QImage cropImage(const QImage &image, const QRectF &rect);
    // A picture of view with the drag look; nullptr when the view cannot be drawn.
    static QWidget *snapshotView(QWidget *view);

    // Asks the system to open an address of any scheme (tel:, mailto:, a messenger's or the store's link, a web
    // page); false when it is not an address or nothing on the system takes it.
    static bool openExternalURL(const QString &address);
    // The in-app web page for address, pushed on the front-most screen with the tab bar hidden.
    static void openWebPage(const QString &address);

    // The network-status listener: posts "reachabilityChangedNotification" (with "reachable" for the channels).
    static void postReachabilityChanged(bool reachable);
};
