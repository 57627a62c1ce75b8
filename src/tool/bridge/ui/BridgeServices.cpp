/*
 * Gives every bridge service a default and owns the single shared set of them. The constructor
 * assigns the defaults, shared() builds the set on first use, and callers may then overwrite
 * single members. Defaults that lean on another service fetch it through shared() when they run,
 * so the share sheet, for example, saves through whichever album writer is installed at that
 * moment. The alert and photo defaults also see to it that closing a panel without a choice still
 * produces an answer.
 */
#include "BridgeServices.h"

#include "base/controller/ViewController.h"
#include "base/popup/AlertController.h"
#include "base/popup/PhotoPicker.h"
#include "base/popup/ShareSheet.h"
#include "base/view/ScreenLock.h"
#include "base/view/Toast.h"
#include "base/view/ViewExtensions.h"
#include "base/view/image/ImageViewer.h"
#include "extension/ui/Palette.h"
#include "platform/Localization.h"
#include "platform/Logging.h"
#include "tool/bridge/ui/BridgeImageLoader.h"
#include "tool/bridge/ui/BridgeImageUpload.h"

#include <QApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QPointer>
#include <QStandardPaths>
#include <QUrlQuery>

#include <utility>

namespace {

constexpr int ToastMilliseconds = 2000;

void defaultToast(QWidget *over, const QString &text)
{
    if (over && !text.isEmpty())
        Toast::show(text, over, ToastMilliseconds, Toast::Position::center);
}

// The busy cover: the view takes no input and shows the activity indicator in its centre.
void defaultActivity(QWidget *over, bool shown)
{
    ScreenLock::setLocked(over, shown);
}

CommonAlertActionModel::Style styleOf(const BridgeAlertAction &action)
{
    return action.cancelStyle ? CommonAlertActionModel::Style::Cancel : CommonAlertActionModel::Style::Default;
}

// Runs exactly one of an alert's handlers: the tapped one's, or, when the alert goes without a tap (nothing could
// show it), its cancel-style one (else its only one), so that a page waiting on a panel always gets its answer.
class AlertOutcome
{
public:
    explicit AlertOutcome(std::function<void()> fallback)
        : m_fallback(std::move(fallback))
    {}
    // The returned function holds a bare this, so whoever stores it must keep the AlertOutcome
    // alive too; makeAlert captures the shared pointer beside it for that reason.
    std::function<void()> run(std::function<void()> handler)
    {
        return [this, handler = std::move(handler)] {
            // Set before the handler runs: if the handler leads to the alert's destruction,
            // alertGone must already see the answer, or the fallback would run as well.
            m_answered = true;
            if (handler)
                handler();
        };
    }
    void alertGone()
    {
        if (!m_answered && m_fallback)
            m_fallback();
        m_answered = true;
    }

private:
    std::function<void()> m_fallback;
    bool m_answered = false;
};

// Builds the alert without presenting it. The button closures and the destroyed connection share
// one AlertOutcome, which therefore lives as long as the last of them.
AlertController *makeAlert(const QString &title, const QString &message, std::vector<BridgeAlertAction> actions,
                           std::function<void(AlertController *)> configure = {})
{
    AlertController *alert = AlertController::make(AlertController::Style::Alert, nullptr, title, message);
    std::function<void()> fallback;
    for (const BridgeAlertAction &action : actions) {
        // The first action is the starting choice and each cancel-style one replaces it: "OK,
        // Cancel, More" falls back to Cancel, two plain buttons to the first. A missing handler is
        // stored as a function that does nothing, because an empty one would look like no choice
        // yet and let the next plain action take its place.
        if (action.cancelStyle || !fallback)
            fallback = action.handler ? action.handler : std::function<void()>([] {});
    }
    auto outcome = std::make_shared<AlertOutcome>(fallback);
    // This loop moves the handlers out of the actions, so the fallback has to be copied before it.
    for (BridgeAlertAction &action : actions) {
        auto run = outcome->run(std::move(action.handler));
        alert->addAction({action.title, styleOf(action), [run, outcome](const CommonAlertActionModel &) { run(); }});
    }
    if (configure)
        configure(alert);
    // destroyed is emitted from the QObject destructor, when the alert's own members are gone, so
    // the lambda touches the outcome and not the alert.
    QObject::connect(alert, &QObject::destroyed, [outcome] { outcome->alertGone(); });
    return alert;
}

void defaultAlert(QWidget *from, const QString &title, const QString &message, std::vector<BridgeAlertAction> actions)
{
    makeAlert(title, message, std::move(actions))->presentFrom(from);
}

void defaultTextInput(QWidget *from, const QString &text, const QString &placeholder,
                      std::function<void(const QString &)> done)
{
    // One field and one confirm button; an alert that could not show answers with the text it was given.
    auto field = std::make_shared<QPointer<AlertController>>();
    // The handler is needed to build the alert and the alert is needed by the handler, so both
    // share a pointer that is filled in after makeAlert returns. When the alert is being destroyed
    // the QPointer is already null, and the answer is the given text instead of a read from a
    // dying field.
    auto answer = [field, text, done] {
        QLineEdit *edit = *field ? (*field)->textField(0) : nullptr;
        if (done)
            done(edit ? edit->text() : text);
    };
    std::vector<BridgeAlertAction> actions;
    actions.push_back({localized(QStringLiteral("Btn_Confirm")), false, answer});
    // Capturing by reference works because makeAlert calls this lambda before it returns.
    AlertController *alert = makeAlert(QString(), QString(), std::move(actions),
                                       [&](AlertController *a) { a->addTextField(text, placeholder); });
    *field = alert;
    alert->presentFrom(from);
}

void defaultShareSheet(QWidget *from, const QVariantList &items)
{
    QString title;
    QUrl link;
    QImage image;
    // The first non-empty value of each kind wins: two texts and a link give the first text as
    // title, plus the link. Values of other types are passed over.
    for (const QVariant &item : items) {
        if (item.typeId() == QMetaType::QString && title.isEmpty())
            title = item.toString();
        else if (item.typeId() == QMetaType::QUrl && link.isEmpty())
            link = item.toUrl();
        else if (item.typeId() == QMetaType::QImage && image.isNull())
            image = item.value<QImage>();
    }
    auto *sheet = new ShareSheet(title, link, image);
    // Null when from is not a ViewController. The controller and the save handler are both set
    // before the sheet is queued.
    sheet->controller = qobject_cast<ViewController *>(from);
    sheet->saveImage = [](const QImage &picked) {
        BridgeServices::shared().writeToPhotoAlbum(picked, [](const QString &error) {
            BridgeServices &services = BridgeServices::shared();
            services.showToast(services.topViewController(),
                               error.isEmpty() ? localized(QStringLiteral("Msg_Successful")) : error);
        });
    };
    sheet->showInQueue();
}

void defaultImagePreview(const QStringList &addresses, int startIndex)
{
    // An index outside the list yields an empty address, and a failed load is passed on as a null
    // image, so the viewer's callback is answered in the failure case too.
    auto *viewer = new ImageViewer(
        int(addresses.size()),
        [addresses](int index, std::function<void(const QImage &)> done) {
            const QUrl url(addresses.value(index), QUrl::StrictMode);
            BridgeImageLoader::fetch(url, [done](std::optional<QImage> image) { done(image.value_or(QImage())); });
        },
        startIndex);
    viewer->showFrom(BridgeServices::shared().topViewController());
}

void defaultWriteToPhotoAlbum(const QImage &image, std::function<void(const QString &)> done)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir dir(folder);
    // The milliseconds keep apart pictures saved within the same second.
    const QString path =
        dir.filePath(QStringLiteral("Orvantis/IMG_%1.png")
                         .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_HHmmsszzz"))));
    QString error;
    // The folder comes first because QImage::save does not create directories; mkpath also
    // succeeds when the folder already exists. done runs before this function returns.
    if (!dir.mkpath(QStringLiteral("Orvantis")) || !image.save(path, "PNG"))
        error = QStringLiteral("The image could not be saved");
    if (done)
        done(error);
}

void defaultPickPhoto(QWidget *from, std::function<void(std::optional<QImage>)> done)
{
    // The picker's result, its rejection and the missing dialog all share this one callback. Each
    // empties it with std::exchange before calling, so the first to arrive answers and the later
    // ones find nothing to call.
    auto finish = std::make_shared<std::function<void(std::optional<QImage>)>>(std::move(done));
    QFileDialog *dialog = PhotoPicker::showPhotoPicker(
        qobject_cast<ViewController *>(from), 1, [finish](const std::vector<QImage> &images) {
            if (*finish)
                std::exchange(*finish, nullptr)(images.empty() ? std::nullopt : std::optional<QImage>(images.front()));
        });
    if (!dialog) {
        if (*finish)
            std::exchange(*finish, nullptr)(std::nullopt);
        return;
    }
    // A picker closed without a choice answers nothing chosen.
    QObject::connect(dialog, &QDialog::rejected, dialog, [finish] {
        if (*finish)
            std::exchange(*finish, nullptr)(std::nullopt);
    });
}

// Pairs come out in key order, percent-encoded: b = 2 and a = "x y" give "a=x%20y&b=2". A value
// that QVariant cannot turn into text, such as a map, leaves its key with an empty value.
QString defaultQueryString(const QVariantMap &map)
{
    QUrlQuery query;
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        query.addQueryItem(it.key(), it.value().toString());
    return query.toString(QUrl::FullyEncoded);
}

std::unique_ptr<BridgeServices> &instance()
{
    static std::unique_ptr<BridgeServices> services;
    return services;
}

} // namespace

BridgeServices::BridgeServices()
{
    token = [] { return QString(); };
    userJson = []() -> std::optional<QString> { return std::nullopt; };
    generalParameters = [] { return QVariantMap(); };
    firstAccount = []() -> std::optional<BridgeAccount> { return std::nullopt; };
    // Registers nothing, so the callback is never run until the app installs a real listener
    // service.
    addAccountListListener = [](QObject *, std::function<void()>) {};
    queryString = defaultQueryString;
    // Without the app's cipher nothing is encrypted; an empty map never carries the plain parameters.
    encryptParams = [](const QString &) { return QVariantMap(); };
    openURL = [](const QString &url) { LOG(LogLevel::Warning, "no router for", QUrl(url).scheme()); };
    pushLoginIfNeeded = [](QWidget *) {};
    // The caller has given the screen away, so it is deleted here even though it was never shown.
    pushScreen = [](QWidget *screen) {
        delete screen;
        return false;
    };
    removeFromNavigationStack = [](QWidget *screen) {
        if (screen)
            screen->deleteLater();
    };
    // Null while no window of the application is active; the default toast then shows nothing.
    topViewController = []() -> QWidget * { return QApplication::activeWindow(); };
    openExternalURL = [](const QUrl &url) { QDesktopServices::openUrl(url); };
    showQuickTranscationPopup = [](const QString &, const QString &tradeType) {
        LOG(LogLevel::Warning, "no order popup for", tradeType);
    };
    // Writes the names of the values to the log, not their contents.
    logAnalyticsEvent = [](const QString &eventId, const QVariantMap &values) {
        LOG(LogLevel::Info, "analytics event", eventId, "keys", values.keys().join(u','));
    };
    showToast = defaultToast;
    showActivity = defaultActivity;
    showAlert = defaultAlert;
    showTextInput = defaultTextInput;
    presentShareSheet = defaultShareSheet;
    showImagePreview = defaultImagePreview;
    writeToPhotoAlbum = defaultWriteToPhotoAlbum;
    pickPhoto = defaultPickPhoto;
    uploadImage = [](const QImage &image, const QString &uploadType, std::function<void(std::optional<QString>)> done) {
        // Without a screen on top there is no one to show the upload to: nothing is sent and nothing answered.
        QWidget *top = BridgeServices::shared().topViewController();
        if (!top)
            return;
        BridgeImageUpload::upload(image, uploadType, top, std::move(done));
    };
}

// The reference stays valid until reset(), so fetch it afresh inside callbacks that run later.
BridgeServices &BridgeServices::shared()
{
    auto &services = instance();
    if (!services)
        services.reset(new BridgeServices());
    return *services;
}

// Destroys the old set together with every service installed in it; references obtained earlier
// from shared() dangle afterwards.
void BridgeServices::reset()
{
    instance().reset(new BridgeServices());
}
