/*
 * Holds the state of the feedback form and sends it. UploadController collects picture addresses
 * through the platform channel, and FeedBackController joins them with the typed texts into one
 * POST request when commit() is called. Both answers come back through callbacks that may outlive
 * the controller, so each callback holds a QPointer and checks it before touching any member.
 */
#include "FeedBackController.h"

#include "pages/http/HttpUtil.h"
#include "pages/tools/PlatformChannel.h"

#include <QLoggingCategory>
#include <QPointer>

Q_LOGGING_CATEGORY(lumenFeedback, "lumen.feedback")

namespace lumen {

namespace FeedBackRules {

bool isBlank(const std::optional<QString> &content)
{
    return !content || content->trimmed().isEmpty();
}

QString joinImages(const QList<ImageModel> &images)
{
    QStringList urls;
    for (const ImageModel &image : images) {
        // Stops rather than skips: the addresses "a", "", "c" give "a", not "a,c".
        if (image.url.isEmpty())
            break;
        urls.append(image.url);
    }
    return urls.join(u',');
}

} // namespace FeedBackRules

UploadController::UploadController(PlatformChannel *channel, QObject *parent)
    : BaseGetController(parent)
    , m_channel(channel)
{}

void UploadController::openGallery(int index)
{
    // With two pictures only index 2 passes; with three nothing does.
    if (m_images.size() >= FeedBackRules::maxImages || index != m_images.size())
        return;
    QPointer<UploadController> self(this);
    m_channel->uploadImage(QStringLiteral("FEED_BACK"), [self](const PlatformChannel::Reply &reply) {
        // Whether a picture came back, not its address: that belongs to the user.
        qCDebug(lumenFeedback) << "uploadImage:" << (reply.ok && !reply.value.isEmpty() ? "address" : "none");
        // The limit is checked again because several requests can be open at once: two started
        // with two pictures in the list could otherwise end in four.
        if (!self || !reply.ok || reply.value.isEmpty() || self->m_images.size() >= FeedBackRules::maxImages)
            return;
        self->m_images.append(ImageModel{reply.value});
        self->update();
    });
}

void UploadController::remove(int index)
{
    if (index < 0 || index >= m_images.size())
        return;
    m_images.removeAt(index);
    update();
}

FeedBackController::FeedBackController(HttpUtil *http, UploadController *upload,
                                       std::function<QString(const QString &)> tr, QObject *parent)
    : BaseGetController(parent)
    , m_http(http)
    , m_upload(upload)
    , m_tr(std::move(tr))
{}

void FeedBackController::commit()
{
    // Must come before the request is built, which dereferences m_content; a text never typed has
    // no value.
    if (FeedBackRules::isBlank(m_content)) {
        Q_EMIT toast(m_tr(QStringLiteral("FeedBack_Content_Empty_Tip")));
        return;
    }
    HttpUtil::Options options;
    // The problem text goes out as typed, untrimmed; a contact never entered is sent as an empty
    // string.
    options.data = QJsonObject{{QStringLiteral("content"), *m_content},
                               {QStringLiteral("contact"), m_contact.value_or(QString())},
                               {QStringLiteral("img"), FeedBackRules::joinImages(m_upload->images())}};
    options.isUpload = true;
    options.isShowLoading = true;
    QPointer<FeedBackController> self(this);
    m_http->request(QStringLiteral("/front/common/feedback"), QStringLiteral("post"), options,
                    [self](const ResultData &result) {
                        if (!self)
                            return;
                        if (result.code == ResultData::success) {
                            // The toast goes first, while the page is still in place: sent() makes
                            // the page leave, and the page finds the root that shows the toast
                            // through itself.
                            Q_EMIT self->toast(self->m_tr(QStringLiteral("Msg_Successful")));
                            Q_EMIT self->sent();
                            return;
                        }
                        Q_EMIT self->toast(result.msg);
                    });
}

} // namespace lumen
