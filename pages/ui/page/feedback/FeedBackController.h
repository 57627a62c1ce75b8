#pragma once

#include "pages/base/get/BaseGetPageController.h"
#include "pages/http/ResultData.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace lumen {

class HttpUtil;
class PlatformChannel;

// One uploaded picture as the app returned it.
struct ImageModel
{
    QString url;
};

// The feedback form's rules, apart from any screen.
namespace FeedBackRules {
inline constexpr int maxImages = 3;
inline constexpr int maxContent = 200;
inline constexpr int maxContact = 100;
// A problem text that was never typed, or holds only white space.
bool isBlank(const std::optional<QString> &content);
// The pictures' addresses joined with ",", from the first one up to the first without an address.
QString joinImages(const QList<ImageModel> &images);
} // namespace FeedBackRules

// The attached pictures: the app picks and uploads each one and hands back its address.
class UploadController : public BaseGetController
{
    Q_OBJECT
public:
    explicit UploadController(PlatformChannel *channel, QObject *parent = nullptr);
    const QList<ImageModel> &images() const { return m_images; }
    // Only the add tile (index = number of pictures, fewer than three) asks the app for a picture.
    void openGallery(int index);
    void remove(int index);

private:
    PlatformChannel *m_channel;
    QList<ImageModel> m_images;
};

// The typed texts and the send.
class FeedBackController : public BaseGetController
{
    Q_OBJECT
public:
    FeedBackController(HttpUtil *http, UploadController *upload, std::function<QString(const QString &)> tr,
                       QObject *parent = nullptr);
    std::optional<QString> content() const { return m_content; }
    std::optional<QString> contact() const { return m_contact; }
    void setContent(const QString &text) { m_content = text; }
    void setContact(const QString &text) { m_contact = text; }
    // Checks the problem text, then sends the form; the outcome comes as toast() and, on success, sent().
    void commit();

Q_SIGNALS:
    void toast(const QString &text);
    void sent();

private:
    HttpUtil *m_http;
    UploadController *m_upload;
    std::function<QString(const QString &)> m_tr;
    std::optional<QString> m_content;
    std::optional<QString> m_contact;
};

} // namespace lumen
