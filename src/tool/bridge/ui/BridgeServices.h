#pragma once

#include <QImage>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariantList>
#include <QVariantMap>

#include <functional>
#include <optional>
#include <vector>

class QWidget;

// The first trading account as web pages and embedded pages see it.
struct BridgeAccount
{
    QString accountId;
    QString accountType;
    bool underReview = false;
};

// One button of an alert.
struct BridgeAlertAction
{
    QString title;
    bool cancelStyle = false;
    std::function<void()> handler;
};

// What the web bridge and the embedded-page channel need of the rest of the app. The app fills these at start-up
// with its managers (session, accounts, router, network, toasts); each has a harmless default so that the bridges
// work, and can be tested, on their own. Everything runs on the main thread.
struct BridgeServices
{
    static BridgeServices &shared();
    // Puts every service back to its default (tests).
    static void reset();

    // Session: the login token ("" when logged out) and the user as compact JSON (nothing when none).
    std::function<QString()> token;
    std::function<std::optional<QString>()> userJson;
    // The general request parameters (the "GeneralParam" header).
    std::function<QVariantMap()> generalParameters;
    // The first account of the account list, nothing when there is none.
    std::function<std::optional<BridgeAccount>()> firstAccount;
    // Calls back whenever the account list changes, while listener lives.
    std::function<void(QObject *listener, std::function<void()> changed)> addAccountListListener;

    // The request parameter cipher: query text of a map, and the {"data", "stamp"} map of an encrypted text.
    std::function<QString(const QVariantMap &)> queryString;
    std::function<QVariantMap(const QString &)> encryptParams;

    // Navigation. openURL opens a link a page asked for, so the router treats it as coming from outside the app.
    std::function<void(const QString &)> openURL;
    // Pushes the login screen on from's navigation stack when nobody is logged in.
    std::function<void(QWidget *from)> pushLoginIfNeeded;
    // Pushes a screen in front and takes it over; false (screen deleted) when there is nowhere to show it.
    std::function<bool(QWidget *screen)> pushScreen;
    // Takes a screen out of its navigation stack (without animation) or closes it.
    std::function<void(QWidget *screen)> removeFromNavigationStack;
    std::function<QWidget *()> topViewController;
    std::function<void(const QUrl &)> openExternalURL;

    // Trading and analytics. tradeType is "pending", "buy" or "sell".
    std::function<void(const QString &symbolCode, const QString &tradeType)> showQuickTranscationPopup;
    std::function<void(const QString &eventId, const QVariantMap &values)> logAnalyticsEvent;

    // Feedback.
    std::function<void(QWidget *over, const QString &text)> showToast;
    // true: over stops taking input and shows the activity indicator; false: back to normal.
    std::function<void(QWidget *over, bool shown)> showActivity;
    // The kit's alert from the given screen (the front-most one when none). Exactly one handler runs: the tapped
    // button's, or, when nothing could show the alert, the cancel-style one's (else the only one's), so that a
    // page waiting on a panel always gets an answer.
    std::function<void(QWidget *from, const QString &title, const QString &message,
                       std::vector<BridgeAlertAction> actions)>
        showAlert;
    // An alert with one text field and one confirm button; done gets the field's text (the given text when the
    // alert could not show).
    std::function<void(QWidget *from, const QString &text, const QString &placeholder,
                       std::function<void(const QString &)> done)>
        showTextInput;

    // Sharing, images and photos. Share items are QString, QUrl or QImage values; the share sheet offers what fits
    // them ("copy link", "save image"). The image preview pages through the images at the addresses.
    std::function<void(QWidget *from, const QVariantList &items)> presentShareSheet;
    std::function<void(const QStringList &addresses, int startIndex)> showImagePreview;
    // Writes an image to the photo album; done(error) with an empty error on success.
    std::function<void(const QImage &, std::function<void(const QString &error)> done)> writeToPhotoAlbum;
    // Lets the user pick one photo with the kit's picker; nothing when cancelled.
    std::function<void(QWidget *from, std::function<void(std::optional<QImage>)> done)> pickPhoto;
    // Uploads an image as the given kind (JPEG at quality 0.7, the API's upload, the front screen busy meanwhile);
    // the stored file's address, or nothing on failure.
    std::function<void(const QImage &, const QString &uploadType, std::function<void(std::optional<QString>)> done)>
        uploadImage;

private:
    BridgeServices();
};
