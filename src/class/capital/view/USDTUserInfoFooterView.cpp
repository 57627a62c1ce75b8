/*
 * Lets the user attach a payment screenshot to a deposit order. A tap leads from pickImage to
 * uploadPickedImage, which shows the picture first and then uploads it; the address that comes
 * back is written into the order shared with the owner. The order is held weakly and the callbacks
 * watch the view, so a reply that arrives after either is gone is dropped. setupUI must run first,
 * since it makes the image view and the prompt.
 */
#include "USDTUserInfoFooterView.h"

#include "base/KitScreen.h"
#include "base/view/ViewExtensions.h"
#include "base/view/image/ImageView.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "network/model/CommonTypes.h"
#include "platform/Localization.h"
#include "tool/bridge/ui/BridgeServices.h"

#include <QLabel>
#include <QPointer>
#include <QStackedLayout>
#include <QVBoxLayout>

USDTUserInfoFooterView::USDTUserInfoFooterView(std::shared_ptr<DepositInfoModel> remit, QWidget *parent)
    : BaseView(parent)
    , m_remit(remit)
{
    setObjectName(QStringLiteral("voucherFooter"));
}

void USDTUserInfoFooterView::setupUI()
{
    addTapAction(this, [this](QWidget *) { pickImage(); });
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(15, 11, 15, 15);
    column->setSpacing(12);
    auto *frame = new BaseView;
    frame->setFixedHeight(145);
    frame->setCornerRadius(15);
    frame->setBorder(1, Palette::lightBorder());
    auto *stack = new QStackedLayout(frame);
    // In this mode the stack does not hide the widgets that are not current, so the code here
    // decides what is visible. The prompt is added first and lies on top, which is why it is
    // hidden whenever a picture is shown.
    stack->setStackingMode(QStackedLayout::StackAll);
    m_prompt =
        makeLabel(localized(QStringLiteral("Remit_UserInfo_UploadCredentials")), Fonts::system(14), Palette::subText());
    m_prompt->setAlignment(Qt::AlignCenter);
    m_prompt->setContentsMargins(15, 15, 15, 15);
    m_imageView = new ImageView;
    m_imageView->setObjectName(QStringLiteral("voucherImage"));
    m_imageView->setContentMode(ImageView::ContentMode::scaleAspectFill);
    m_imageView->setCornerRadius(15);
    m_imageView->hide();
    stack->addWidget(m_prompt);
    stack->addWidget(m_imageView);
    column->addWidget(frame);
    column->addWidget(
        makeLabel(localized(QStringLiteral("Remit_UserInfo_Tips")), Fonts::system(12), Palette::subText()));
    const int width = int(KitScreen::width());
    // The wrapped tip makes the height depend on the width. Margins, frame and spacing take 11 +
    // 145 + 12 + 15 = 183, and the tip's height comes on top.
    resize(width, column->totalHeightForWidth(width));
    // A reopened report shows the screenshot already stored.
    const auto order = m_remit.lock();
    if (order && !order->pictureVoucher.isEmpty()) {
        m_imageView->setImageUrl(order->pictureVoucher);
        m_imageView->setVisible(true);
        m_prompt->hide();
    }
}

void USDTUserInfoFooterView::pickImage()
{
    QPointer<USDTUserInfoFooterView> self(this);
    BridgeServices::shared().pickPhoto(window(), [self](std::optional<QImage> image) {
        // No image, or a null one, leaves the current picture and voucher as they were.
        if (self && image && !image->isNull())
            self->uploadPickedImage(*image);
    });
}

void USDTUserInfoFooterView::uploadPickedImage(const QImage &image)
{
    // Shown before the upload starts, so the user need not wait for the network to see the choice.
    m_imageView->setImage(image);
    m_imageView->setVisible(true);
    m_prompt->hide();
    QPointer<USDTUserInfoFooterView> self(this);
    // One upload road for the whole app: the pages' channel, identity pictures and these screenshots.
    BridgeServices::shared().uploadImage(image, rawValue(CommonImageUploadType::identifier),
                                         [self](std::optional<QString> address) {
                                             // Without an address the order keeps the voucher it
                                             // had.
                                             if (!self || !address)
                                                 return;
                                             if (const auto order = self->m_remit.lock())
                                                 order->pictureVoucher = *address;
                                         });
}
