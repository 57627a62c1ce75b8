#include "BridgeServices.h"

#include "platform/Logging.h"

#include <QApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>
#include <QUrlQuery>
#include <QVBoxLayout>

namespace {

constexpr int ToastMilliseconds = 2000;

void defaultToast(QWidget *over, const QString &text)
{
    if (!over || text.isEmpty())
        return;
    auto *label = new QLabel(text, over);
    label->setObjectName(QStringLiteral("bridgeToast"));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(
        QStringLiteral("background: rgba(0,0,0,180); color: white; border-radius: 6px; padding: 8px;"));
    label->setMaximumWidth(qMax(80, over->width() - 60));
    label->adjustSize();
    label->move((over->width() - label->width()) / 2, (over->height() - label->height()) / 2);
    label->show();
    label->raise();
    QTimer::singleShot(ToastMilliseconds, label, &QObject::deleteLater);
}

// Covers the view so that it takes no input while the indicator shows.
void defaultActivity(QWidget *over, bool shown)
{
    if (!over)
        return;
    auto *overlay = over->findChild<QWidget *>(QStringLiteral("bridgeActivityOverlay"), Qt::FindDirectChildrenOnly);
    if (!shown) {
        delete overlay;
        return;
    }
    if (overlay)
        return;
    overlay = new QWidget(over);
    overlay->setObjectName(QStringLiteral("bridgeActivityOverlay"));
    overlay->setGeometry(over->rect());
    auto *layout = new QVBoxLayout(overlay);
    auto *spinner = new QProgressBar(overlay);
    spinner->setRange(0, 0);
    spinner->setTextVisible(false);
    spinner->setFixedSize(60, 6);
    layout->addWidget(spinner, 0, Qt::AlignCenter);
    overlay->show();
    overlay->raise();
}

void defaultAlert(QWidget *from, const QString &title, const QString &message, std::vector<BridgeAlertAction> actions)
{
    auto *box = new QMessageBox(from ? from->window() : nullptr);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowTitle(title);
    box->setText(title);
    box->setInformativeText(message);
    // Closing the box without a button counts as its cancel-style button (or its only one), so a waiting caller
    // always completes.
    auto handlers = std::make_shared<QHash<QAbstractButton *, std::function<void()>>>();
    QAbstractButton *fallback = nullptr;
    for (BridgeAlertAction &action : actions) {
        QPushButton *button =
            box->addButton(action.title, action.cancelStyle ? QMessageBox::RejectRole : QMessageBox::AcceptRole);
        handlers->insert(button, std::move(action.handler));
        if (action.cancelStyle || !fallback)
            fallback = button;
    }
    QObject::connect(box, &QMessageBox::finished, box, [box, handlers, fallback] {
        QAbstractButton *clicked = box->clickedButton() ? box->clickedButton() : fallback;
        const std::function<void()> handler = handlers->value(clicked);
        if (handler)
            handler();
    });
    box->open();
}

void defaultTextInput(QWidget *from, const QString &text, const QString &placeholder,
                      std::function<void(const QString &)> done)
{
    auto *dialog = new QInputDialog(from ? from->window() : nullptr);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setLabelText(placeholder);
    dialog->setTextValue(text);
    dialog->setOkButtonText(QStringLiteral("OK"));
    // The panel has only a confirm button: closing it any other way still completes with the field's text.
    QObject::connect(dialog, &QDialog::finished, dialog, [dialog, done = std::move(done)] {
        if (done)
            done(dialog->textValue());
    });
    dialog->open();
}

void defaultWriteToPhotoAlbum(const QImage &image, std::function<void(const QString &)> done)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir dir(folder);
    const QString path =
        dir.filePath(QStringLiteral("Orvantis/IMG_%1.png")
                         .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_HHmmsszzz"))));
    QString error;
    if (!dir.mkpath(QStringLiteral("Orvantis")) || !image.save(path, "PNG"))
        error = QStringLiteral("The image could not be saved");
    if (done)
        done(error);
}

void defaultPickPhoto(QWidget *from, std::function<void(std::optional<QImage>)> done)
{
    auto *dialog = new QFileDialog(from ? from->window() : nullptr);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setNameFilter(QStringLiteral("Images (*.png *.jpg *.jpeg *.gif *.bmp *.webp)"));
    auto finish = std::make_shared<std::function<void(std::optional<QImage>)>>(std::move(done));
    QObject::connect(dialog, &QFileDialog::finished, dialog, [dialog, finish](int result) {
        std::optional<QImage> picked;
        if (result == QDialog::Accepted && !dialog->selectedFiles().isEmpty()) {
            QImage image(dialog->selectedFiles().constFirst());
            if (!image.isNull())
                picked = image;
        }
        if (*finish)
            (*finish)(picked);
    });
    dialog->open();
}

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
    addAccountListListener = [](QObject *, std::function<void()>) {};
    queryString = defaultQueryString;
    // Without the app's cipher nothing is encrypted; an empty map never carries the plain parameters.
    encryptParams = [](const QString &) { return QVariantMap(); };
    openURL = [](const QString &url) { LOG(LogLevel::Warning, "no router for", QUrl(url).scheme()); };
    pushLoginIfNeeded = [](QWidget *) {};
    pushScreen = [](QWidget *screen) {
        delete screen;
        return false;
    };
    removeFromNavigationStack = [](QWidget *screen) {
        if (screen)
            screen->deleteLater();
    };
    topViewController = []() -> QWidget * { return QApplication::activeWindow(); };
    openExternalURL = [](const QUrl &url) { QDesktopServices::openUrl(url); };
    showQuickTranscationPopup = [](const QString &, const QString &tradeType) {
        LOG(LogLevel::Warning, "no order popup for", tradeType);
    };
    logAnalyticsEvent = [](const QString &eventId, const QVariantMap &values) {
        LOG(LogLevel::Info, "analytics event", eventId, "keys", values.keys().join(u','));
    };
    showToast = defaultToast;
    showActivity = defaultActivity;
    showAlert = defaultAlert;
    showTextInput = defaultTextInput;
    presentShareSheet = [](QWidget *, const QVariantList &items) {
        LOG(LogLevel::Info, "share sheet with", items.size(), "items");
    };
    showImagePreview = [](const QStringList &addresses, int) {
        LOG(LogLevel::Info, "image preview of", addresses.size(), "images");
    };
    writeToPhotoAlbum = defaultWriteToPhotoAlbum;
    pickPhoto = defaultPickPhoto;
    uploadImage = [](const QImage &, const QString &, std::function<void(std::optional<QString>)> done) {
        if (done)
            done(std::nullopt);
    };
}

BridgeServices &BridgeServices::shared()
{
    auto &services = instance();
    if (!services)
        services.reset(new BridgeServices());
    return *services;
}

void BridgeServices::reset()
{
    instance().reset(new BridgeServices());
}
