/*
 * Shows the wallet address to pay to, as a QR code and as text, with an action under each.
 * setupUI, called once, asks the hook in OfflineOrderScreens for the code and keeps the image in
 * m_qrCode, which saveQrCode later hands to the photo album. Copying works from m_address and so
 * does not depend on the code having been made.
 */
#include "USDTInfoReceiverView.h"

#include "OfflineOrderViews.h"
#include "base/view/Toast.h"
#include "base/view/ViewExtensions.h"
#include "base/view/label/EdgeLabel.h"
#include "class/capital/controller/OfflineOrderScreens.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "platform/Localization.h"
#include "tool/bridge/ui/BridgeServices.h"

#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace {
// The action is called unchecked on a tap, so it must not be empty.
EdgeLabel *makeActionPill(const QString &title, std::function<void()> action)
{
    auto *pill = new EdgeLabel;
    pill->setText(title);
    pill->setEdge(QMarginsF(12, 5, 12, 5));
    pill->setFont(Fonts::system(12, QFont::Medium));
    pill->setTextColor(Palette::theme());
    pill->setBackgroundColor(Palette::themeBackground());
    // Half the height rounds the ends fully, 13 for a pill 26 high. It is taken after the text,
    // margins and font are set, because they decide the size hint.
    pill->setCornerRadius(pill->sizeHint().height() / 2.0);
    addTapAction(pill, [action = std::move(action)](QWidget *) { action(); });
    return pill;
}
} // namespace

USDTInfoReceiverView::USDTInfoReceiverView(const QString &address, const QString &channel, QWidget *parent)
    : BaseView(parent)
    , m_address(address)
    , m_channel(channel)
{
    setObjectName(QStringLiteral("receiverView"));
}

void USDTInfoReceiverView::setupUI()
{
    setBackgroundColor(Palette::lightBackground());
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(15, 0, 15, 15);
    outer->setSpacing(15);
    auto *card = new BaseView;
    card->setBackgroundColor(Palette::background());
    card->setCornerRadius(15);
    outer->addWidget(card);
    auto *column = new QVBoxLayout(card);
    column->setContentsMargins(15, 20, 15, 20);
    column->setSpacing(12);
    // The translated title holds "%@" where the network goes; a text without it is shown
    // unchanged.
    column->addWidget(makeLabel(localized(QStringLiteral("USDT_PayAddress")).replace(QStringLiteral("%@"), m_channel),
                                Fonts::system(16, QFont::Medium), Palette::text()));
    auto *qr = new QLabel;
    qr->setObjectName(QStringLiteral("qrcodeImageView"));
    qr->setFixedSize(90, 90);
    // The code is stretched to the 90 by 90 label whatever its own size, while m_qrCode keeps the
    // image as it was made for saving.
    qr->setScaledContents(true);
    const auto &make = OfflineOrderScreens::hooks().qrCodeImage;
    // If no hook is set, or it returns nothing, m_qrCode stays null and the label keeps its place,
    // empty.
    if (const auto code = make ? make(m_address) : std::nullopt) {
        m_qrCode = *code;
        qr->setPixmap(QPixmap::fromImage(m_qrCode));
    }
    column->addWidget(qr, 0, Qt::AlignHCenter);
    EdgeLabel *save = makeActionPill(localized(QStringLiteral("USDT_SaveQRCode")), [this] { saveQrCode(); });
    save->setObjectName(QStringLiteral("saveQrCodeButton"));
    column->addWidget(save, 0, Qt::AlignHCenter);
    // Break the address anywhere: it has no spaces to wrap at.
    QString breakable;
    // A zero-width space follows each character, so "T9a" becomes six characters that still look
    // like three. The marks go into the label's text alone; copyAddress uses the untouched
    // m_address, as a pasted address must not contain them.
    for (const QChar c : m_address)
        breakable += c + QChar(0x200B);
    QLabel *address = makeLabel(breakable, Fonts::system(14), Palette::text());
    address->setObjectName(QStringLiteral("addressLabel"));
    address->setAlignment(Qt::AlignCenter);
    column->addWidget(address);
    EdgeLabel *copy = makeActionPill(localized(QStringLiteral("USDT_CopyURL")), [this] { copyAddress(); });
    copy->setObjectName(QStringLiteral("copyAddressButton"));
    column->addWidget(copy, 0, Qt::AlignHCenter);
    outer->addWidget(
        makeLabel(localized(QStringLiteral("Remit_UserInfo_Tips")), Fonts::system(14), Palette::subText()));
}

void USDTInfoReceiverView::saveQrCode()
{
    // With no code made there is nothing to save, and the tap has no effect.
    if (m_qrCode.isNull())
        return;
    // The callback captures nothing of the view, so it may run after the page has closed. An empty
    // error string means success; otherwise the error itself is the text shown.
    BridgeServices::shared().writeToPhotoAlbum(m_qrCode, [](const QString &error) {
        const QString text = error.isEmpty() ? localized(QStringLiteral("Msg_Successful")) : error;
        if (!text.isEmpty())
            Toast::show(text, nullptr, 2000, Toast::Position::center);
    });
}

void USDTInfoReceiverView::copyAddress()
{
    OfflineOrderViews::copyToPasteboard(m_address);
}
