#pragma once

#include "base/view/BaseView.h"
#include "class/capital/model/DepositInfoModel.h"

#include <QImage>

#include <memory>

class ImageView;
class QLabel;

// Under a report form: a tap picks the payment screenshot, which is shown at once and uploaded; the stored
// address becomes the order's voucher.
class USDTUserInfoFooterView : public BaseView
{
    Q_OBJECT
public:
    explicit USDTUserInfoFooterView(std::shared_ptr<DepositInfoModel> remit, QWidget *parent = nullptr);

    void setupUI();
    void pickImage();
    void uploadPickedImage(const QImage &image);

    ImageView *imageView() const { return m_imageView; }

private:
    std::weak_ptr<DepositInfoModel> m_remit;
    QLabel *m_prompt = nullptr;
    ImageView *m_imageView = nullptr;
};
