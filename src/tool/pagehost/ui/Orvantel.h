#pragma once

#include "tool/pagehost/MethodCall.h"
#include "tool/pagehost/MethodResult.h"
#include "tool/pagehost/OrvantelPage.h"

#include <QObject>

#include <optional>

class EngineViewController;

// The host of the embedded pages: opens a page as a pushed screen and answers the calls of every page's
// "ORVANTEL" channel.
class Orvantel : public QObject
{
    Q_OBJECT
public:
    static Orvantel &shared();

    // Opens the page on a new screen with its own engine; nothing is reused between pages.
    void openPage(OrvantelPage page);
    // The same for any route of the module; returns the pushed screen, nullptr when nothing could be shown.
    EngineViewController *openRoute(const QString &route);

    // Answers every call exactly once: unknown methods with notImplemented, bad arguments, a cancelled picker or
    // a failed upload with an error.
    void handleMethodCall(const MethodCall &call, MethodResult result);

    void presentShareSheet(const QString &title, const QString &link, const std::optional<QString> &imageAddress);

private:
    Orvantel() = default;
    void uploadImage(const QString &uploadType, MethodResult result);
};
