#pragma once

#include "base/view/BaseView.h"
#include "class/account/kyc/model/OpenLiveUserInfoModels.h"

#include <QImage>

#include <functional>
#include <optional>
#include <vector>

class ImageTextView;
class QLabel;

// One photo of the identity check: a camera prompt in a dashed frame; a tap picks a photo, which shows at once and
// is uploaded. The owner hears the stored file's address, or nothing when the upload failed. The photo lives in
// this view's memory only.
class OpenLiveUserInfoImageItemView : public BaseView
{
    Q_OBJECT
public:
    explicit OpenLiveUserInfoImageItemView(QWidget *parent = nullptr);

    OpenLiveUserInfoImageItemType type = OpenLiveUserInfoImageItemType::front;
    std::function<void(const std::optional<QString> &)> imageUploadCompletion;

    // Reads type once: set it before.
    void setupUI();
    void pickImage();
    void uploadPickedImage(const std::vector<QImage> &images);

    ImageTextView *imageTextView() const { return m_imageTextView; }
    QLabel *imageView() const { return m_imageView; }
    bool showsPhoto() const;

private:
    ImageTextView *m_imageTextView = nullptr;
    QWidget *m_container = nullptr;
    QLabel *m_imageView = nullptr;
};
