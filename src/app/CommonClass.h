#pragma once

#include <QString>

class QWidget;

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

    // The network-status listener: posts "reachabilityChangedNotification" (with "reachable" for the channels).
    static void postReachabilityChanged(bool reachable);
};
