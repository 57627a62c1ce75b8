/*
 * Turns a tap on a photo tile into a local preview and an upload. pickImage asks the bridge for
 * one picture and hands it to uploadPickedImage, which shows it, starts the upload and passes the
 * answer to the owner's callback. setupUI must run before a picture can be shown, since it makes
 * the label for the preview, and it needs the tile's final size. Picker and upload answer through
 * callbacks with guarded pointers, so an answer for a deleted tile is dropped.
 */
#include "OpenLiveUserInfoImageItemView.h"

#include "base/KitScreen.h"
#include "base/view/DashView.h"
#include "base/view/ImageTextView.h"
#include "base/view/KitImage.h"
#include "base/view/ViewExtensions.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "network/model/CommonTypes.h"
#include "platform/Localization.h"
#include "tool/bridge/ui/BridgeServices.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>

namespace {
// The photo, cut to the frame's rounded corners.
QPixmap rounded(const QImage &image, const QSize &size, double radius)
{
    QPixmap out(size);
    // A new pixmap has undefined content; the clear fill keeps the corners outside the clip
    // see-through.
    out.fill(Qt::transparent);
    QPainter p(&out);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    QPainterPath clip;
    clip.addRoundedRect(QRectF(QPointF(), QSizeF(size)), radius, radius);
    p.setClipPath(clip);
    p.drawImage(QRect(QPoint(), size), image.scaled(size, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation));
    return out;
}
} // namespace

OpenLiveUserInfoImageItemView::OpenLiveUserInfoImageItemView(QWidget *parent)
    : BaseView(parent)
{
    setObjectName(QStringLiteral("OpenLiveUserInfoImageItemView"));
}

void OpenLiveUserInfoImageItemView::setupUI()
{
    setCursor(Qt::PointingHandCursor);
    addTapAction(this, [this](QWidget *) { pickImage(); });
    m_container = new QWidget(this);
    // Taken once from the current size: a tile 400 wide gets a frame of 370, and a later resize
    // does not move it.
    m_container->setGeometry(15, 0, width() - 30, height());
    DashView::addDashedBorder(m_container, Palette::theme(), Palette::clear(), {4, 2}, 10, 1);

    const double screen = KitScreen::width();
    m_imageTextView = new ImageTextView(KitImage::named(QStringLiteral("icon_account_camera")),
                                        localized(imageItemTitleKey(type)), ImageTextPosition::imageTop,
                                        Palette::text(), Fonts::system(14), 0, 36, 36, 15, screen - 60, m_container);
    m_imageTextView->move((m_container->width() - m_imageTextView->width()) / 2,
                          (m_container->height() - m_imageTextView->height()) / 2);

    m_imageView = new QLabel(m_container);
    m_imageView->setObjectName(QStringLiteral("imageView"));
    m_imageView->setGeometry(m_container->rect());
    m_imageView->hide();
}

bool OpenLiveUserInfoImageItemView::showsPhoto() const
{
    // The label is null until setupUI. isVisible() also needs the parents visible, so a tile in a
    // hidden window reports false even with a photo in place.
    return m_imageView && m_imageView->isVisible();
}

void OpenLiveUserInfoImageItemView::pickImage()
{
    // The bridge's hooks may be unset; without a top view or a picker the tap does nothing.
    QWidget *top = BridgeServices::shared().topViewController ? BridgeServices::shared().topViewController() : nullptr;
    if (!top || !BridgeServices::shared().pickPhoto)
        return;
    QPointer<OpenLiveUserInfoImageItemView> self(this);
    BridgeServices::shared().pickPhoto(top, [self](std::optional<QImage> image) {
        // A cancelled picker changes nothing.
        if (self && image)
            self->uploadPickedImage({*image});
    });
}

void OpenLiveUserInfoImageItemView::uploadPickedImage(const std::vector<QImage> &images)
{
    if (images.empty() || !m_imageView)
        return;
    // Only the first picture counts. It shows before the upload is answered and stays whatever the
    // answer is, so showsPhoto() does not tell whether the file was stored.
    m_imageView->setPixmap(rounded(images.front(), m_imageView->size(), 10));
    m_imageView->show();
    // The camera prompt is a sibling in the same frame; raising the label puts the photo above it.
    m_imageView->raise();
    QPointer<OpenLiveUserInfoImageItemView> self(this);
    // The upload locks the front screen meanwhile and answers the first stored address, or nothing.
    BridgeServices::shared().uploadImage(images.front(), rawValue(CommonImageUploadType::identifier),
                                         [self](std::optional<QString> address) {
                                             if (self && self->imageUploadCompletion)
                                                 self->imageUploadCompletion(address);
                                         });
}
