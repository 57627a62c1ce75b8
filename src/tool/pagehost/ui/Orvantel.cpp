/*
 * Opens embedded pages as pushed screens and answers the calls those pages send.
 * handleMethodCall() picks a branch by method name, checks the arguments with the small helpers
 * below, passes the work to BridgeServices and replies through the MethodResult. Most branches
 * reply before they return; uploadImage() replies later from nested callbacks. The share sheet may
 * also appear after the reply, once its picture has been fetched.
 */
#include "Orvantel.h"

#include "extension/ui/ColorOC.h"
#include "extension/ui/ViewGeometry.h"
#include "platform/Bundle.h"
#include "platform/Localization.h"
#include "platform/Logging.h"
#include "tool/bridge/CompactJson.h"
#include "tool/bridge/ui/BridgeImageLoader.h"
#include "tool/bridge/ui/BridgeServices.h"
#include "tool/pagehost/ui/EngineViewController.h"

#include <QPointer>
#include <QWidget>

namespace {

const QString badArguments = QStringLiteral("bad-arguments");

// Nothing unless the arguments are exactly a map. toMap() on another type would give an empty map,
// and the caller could no longer tell a wrong type from a missing key.
std::optional<QVariantMap> argumentMap(const MethodCall &call)
{
    if (call.arguments.typeId() != QMetaType::QVariantMap)
        return std::nullopt;
    return call.arguments.toMap();
}

// Strict on purpose of the error replies: a missing key gives an invalid QVariant and fails the
// type test, and a number such as 5 is refused rather than turned into "5". An empty text passes.
std::optional<QString> text(const QVariantMap &map, const QString &key)
{
    const QVariant value = map.value(key);
    if (value.typeId() != QMetaType::QString)
        return std::nullopt;
    return value.toString();
}

std::optional<QVariantMap> mapValue(const QVariantMap &map, const QString &key)
{
    const QVariant value = map.value(key);
    if (value.typeId() != QMetaType::QVariantMap)
        return std::nullopt;
    return value.toMap();
}

// The comparison is case-sensitive: "MOMENTS" stays as it is, while "moments" or an unknown type
// becomes "AVATAR". An odd type therefore does not fail the upload.
QString uploadTypeOf(const QString &raw)
{
    static const QStringList known{QStringLiteral("PROFILE_PHOTO"), QStringLiteral("AVATAR"), QStringLiteral("MOMENTS"),
                                   QStringLiteral("USER_IDENTITY"), QStringLiteral("FEED_BACK")};
    return known.contains(raw) ? raw : QStringLiteral("AVATAR");
}

QString hexOrEmpty(const QColor &color)
{
    return ViewGeometry::hexString(color).value_or(QString());
}

} // namespace

// Made on the first call and not deleted, so callers may keep the reference until the program
// ends.
Orvantel &Orvantel::shared()
{
    static Orvantel *instance = new Orvantel();
    return *instance;
}

void Orvantel::openPage(OrvantelPage page)
{
    openRoute(OrvantelPages::route(page));
}

EngineViewController *Orvantel::openRoute(const QString &route)
{
    // The controller tries to make its page while it is constructed, so pageView() already tells
    // here whether there is anything to push.
    auto *controller = new EngineViewController(route);
    BridgeServices &services = BridgeServices::shared();
    if (!controller->pageView()) {
        // The page has no navigation bar of its own: an empty screen would leave the user stuck, so say so instead.
        delete controller;
        services.showToast(services.topViewController(), localized(QStringLiteral("Msg_PageUnavailable")));
        return nullptr;
    }
    // The pointer is guarded because the controller may be deleted while it is being pushed; the
    // caller then gets nullptr instead of a dangling pointer.
    QPointer<EngineViewController> pushed(controller);
    if (!services.pushScreen(controller))
        return nullptr;
    return pushed;
}

// Each path through the chain must end in one reply, so a new branch has to return after an error
// and must not fall through to success(). Names are matched exactly. args is empty when the call
// carries no map, which is why the branches test it before reading a key.
void Orvantel::handleMethodCall(const MethodCall &call, MethodResult result)
{
    BridgeServices &services = BridgeServices::shared();
    const QString &method = call.method;
    const std::optional<QVariantMap> args = argumentMap(call);

    if (method == u"getToken") {
        result.success(services.token());
    } else if (method == u"getGeneralHeader") {
        // The page gets JSON as a text, not as a map. When nothing could be written it gets an
        // empty text, still as a success.
        result.success(CompactJson::write(services.generalParameters()).value_or(QString()));
    } else if (method == u"getTheme") {
        QWidget *top = services.topViewController();
        // Lightness runs from 0 to 255: a window colour of lightness 30 answers DARK, 128 answers
        // LIGHT. Without a top screen the answer is LIGHT.
        const bool dark = top && top->palette().color(QPalette::Window).lightness() < 128;
        result.success(dark ? QStringLiteral("DARK") : QStringLiteral("LIGHT"));
    } else if (method == u"getThemeColor") {
        result.success(
            CompactJson::write(QVariantMap{{QStringLiteral("increaseColor"), hexOrEmpty(ColorOC::increase())},
                                           {QStringLiteral("decreaseColor"), hexOrEmpty(ColorOC::decrease())}})
                .value_or(QString()));
    } else if (method == u"getAppName") {
        result.success(Bundle::displayName().value_or(QString()));
    } else if (method == u"getUserInfo") {
        // The whole user model: the page module is this program's own code, running in this process.
        result.success(services.userJson().value_or(QString()));
    } else if (method == u"openPage") {
        const auto url = args ? text(*args, QStringLiteral("url")) : std::nullopt;
        if (!url)
            return result.error(badArguments, QStringLiteral("openPage needs a url text"));
        // The reply says only that the address was handed over, not that something opened.
        services.openURL(*url);
        result.success();
    } else if (method == u"showShareDialog") {
        const auto title = args ? text(*args, QStringLiteral("title")) : std::nullopt;
        const auto link = args ? text(*args, QStringLiteral("link")) : std::nullopt;
        if (!title || !link)
            return result.error(badArguments, QStringLiteral("showShareDialog needs title and link texts"));
        // Reading *args is allowed here because title and link could only be found in an existing
        // map. A missing or non-text imgUrl just means a sheet without a picture, and the reply
        // does not wait for that picture.
        presentShareSheet(*title, *link, text(*args, QStringLiteral("imgUrl")));
        result.success();
    } else if (method == u"analyseEvent") {
        const auto eventId = args ? text(*args, QStringLiteral("eventId")) : std::nullopt;
        if (!eventId)
            return result.error(badArguments, QStringLiteral("analyseEvent needs an eventId text"));
        // The event's map is optional: a missing one, or a value of another type, is logged as no
        // parameters.
        services.logAnalyticsEvent(*eventId, mapValue(*args, QStringLiteral("map")).value_or(QVariantMap()));
        result.success();
    } else if (method == u"saveImage") {
        const auto image = args ? text(*args, QStringLiteral("image")) : std::nullopt;
        if (!image)
            return result.error(badArguments, QStringLiteral("saveImage needs an image text"));
        if (!BridgeImageLoader::saveImageToAlbum(*image))
            return result.error(QStringLiteral("image-not-allowed"),
                                QStringLiteral("The image address is not allowed"));
        result.success();
    } else if (method == u"encryptParams" || method == u"encryptParamsWithJson") {
        const auto params = args ? mapValue(*args, QStringLiteral("params")) : std::nullopt;
        if (!params)
            return result.error(badArguments, method + QStringLiteral(" needs a params map"));
        // The two methods differ only in the plain text that is encrypted: a query string for
        // encryptParams, JSON for encryptParamsWithJson. Both send the encrypted result back as
        // JSON text.
        const QString plain = method == u"encryptParams" ? services.queryString(*params)
                                                         : CompactJson::write(*params).value_or(QString());
        result.success(CompactJson::write(services.encryptParams(plain)).value_or(QString()));
    } else if (method == u"showToast") {
        const auto shown = args ? text(*args, QStringLiteral("text")) : std::nullopt;
        if (!shown)
            return result.error(badArguments, QStringLiteral("showToast needs a text"));
        // On the window, not on the page: the page may be closing.
        QWidget *top = services.topViewController();
        services.showToast(top ? top->window() : nullptr, *shown);
        result.success();
    } else if (method == u"uploadImage") {
        const auto type = args ? text(*args, QStringLiteral("uploadType")) : std::nullopt;
        if (!type)
            return result.error(badArguments, QStringLiteral("uploadImage needs an uploadType text"));
        // The reply is handed on with the call, so nothing may be answered here afterwards.
        uploadImage(*type, result);
    } else {
        result.notImplemented();
    }
}

// Runs in two steps, picking and then uploading, and each callback carries its own copy of the
// reply, since this method has long returned by then. Every end of the chain answers once: no
// photo gives "cancelled", a missing or empty address gives "upload-failed".
void Orvantel::uploadImage(const QString &uploadType, MethodResult result)
{
    BridgeServices &services = BridgeServices::shared();
    const QString type = uploadTypeOf(uploadType);
    services.pickPhoto(services.topViewController(), [result, type](std::optional<QImage> image) mutable {
        if (!image)
            return result.error(QStringLiteral("cancelled"), QStringLiteral("No photo was chosen"));
        BridgeServices::shared().uploadImage(*image, type, [result](std::optional<QString> address) mutable {
            if (!address || address->isEmpty())
                return result.error(QStringLiteral("upload-failed"), QStringLiteral("The upload gave no address"));
            result.success(*address);
        });
    });
}

void Orvantel::presentShareSheet(const QString &title, const QString &link, const std::optional<QString> &imageAddress)
{
    QVariantList items;
    if (!title.isEmpty())
        items.append(title);
    // A link needs a scheme to be shared as an address: "page/1" parses as a valid relative URL
    // but is left out.
    const QUrl url(link, QUrl::StrictMode);
    if (!link.isEmpty() && url.isValid() && !url.scheme().isEmpty())
        items.append(url);
    // The top screen is looked up when the sheet is shown, not when it was asked for, because
    // another screen may be on top after the fetch. With no screen nothing is shown.
    auto present = [](const QVariantList &items) {
        BridgeServices &services = BridgeServices::shared();
        if (QWidget *top = services.topViewController())
            services.presentShareSheet(top, items);
    };
    const QUrl imageUrl(imageAddress.value_or(QString()), QUrl::StrictMode);
    if (!imageAddress || imageAddress->isEmpty() || !imageUrl.isValid() || imageUrl.scheme().isEmpty()) {
        present(items);
        return;
    }
    BridgeServices &services = BridgeServices::shared();
    // Remembers which screen got the activity sign, so that the same one loses it even if another
    // is on top by then, and none is touched if it has closed.
    QPointer<QWidget> busy = services.topViewController();
    if (busy)
        services.showActivity(busy, true);
    BridgeImageLoader::fetch(imageUrl, [busy, items, present](std::optional<QImage> image) mutable {
        if (busy)
            BridgeServices::shared().showActivity(busy, false);
        // A failed fetch only costs the picture: the sheet still opens with the title and the
        // link.
        if (image)
            items.append(*image);
        present(items);
    });
}
