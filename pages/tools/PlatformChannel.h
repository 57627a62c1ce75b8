#pragma once

#include "tool/pagehost/PageModuleAbi.h"

#include <QJsonObject>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

namespace lumen {

// The logged-in user as the module reads it; the app lends only these.
struct UserProfile
{
    std::optional<QString> id;
    std::optional<QString> nickname;
    std::optional<QString> profilePhoto;
    // Nothing when a value has another type; the id may come as a number or a text.
    static std::optional<UserProfile> fromJson(const QJsonObject &object);
    QJsonObject toJson() const;
};

// The module's calls to the app over its page's "ORVANTEL" channel. A reply that comes after the channel is gone is
// dropped.
class PlatformChannel : public QObject
{
    Q_OBJECT
public:
    struct Reply
    {
        bool ok = false;
        QString value; // the reply text, empty without one
    };
    using Callback = std::function<void(const Reply &)>;

    explicit PlatformChannel(const OrvPageHost &host, QObject *parent = nullptr);

    // Calls method with a JSON object (or no argument); done gets the one reply on the main thread.
    void invoke(const QString &method, const std::optional<QJsonObject> &arguments, Callback done);

    // Never fail: a failed call gives an empty text.
    void getToken(std::function<void(QString)> done);
    void getGeneralHeader(std::function<void(QString)> done);
    // A failure reaches the caller (ok false).
    void encryptParams(const QJsonObject &params, Callback done);
    void openPage(const QString &url);
    void getUserInfo(std::function<void(std::optional<UserProfile>)> done);
    void getAppName(Callback done);
    void uploadImage(const QString &uploadType, Callback done);
    // A short message on the app's window, which outlives the page.
    void showToast(const QString &text);
    // Leaves the page: the app closes it.
    void popPage();

private:
    OrvPageHost m_host;
};

} // namespace lumen
