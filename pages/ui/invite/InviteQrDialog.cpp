/*
 * Builds a frame with the titled QR card and a close button, then hands it to a PageOverlay on the
 * page. The link passes through QrCode::encode and becomes a pixmap once, at opening, so a later
 * change of the link needs a new dialog.
 */
#include "InviteQrDialog.h"

#include "pages/ui/invite/QrCode.h"
#include "pages/ui/paged/PageOverlay.h"
#include "pages/ui/paged/RewardPage.h"
#include "pages/ui/paged/RewardStyle.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace lumen {

// Returns the overlay, not the frame inside it, so deleting the result closes the dialog just as
// the close button does.
QWidget *InviteQrDialog::open(RewardPage *page, const QString &link)
{
    auto *frame = new QWidget;
    frame->setObjectName(QStringLiteral("inviteQrDialog"));
    auto *column = new QVBoxLayout(frame);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(20);
    auto *card = new QWidget;
    card->setObjectName(QStringLiteral("qrCard"));
    card->setAttribute(Qt::WA_StyledBackground);
    card->setStyleSheet(QStringLiteral("#qrCard { %1 }").arg(RewardStyle::box(AppTheme::white, 12)));
    auto *cardColumn = new QVBoxLayout(card);
    cardColumn->setContentsMargins(20, 20, 20, 24);
    cardColumn->setSpacing(14);
    QLabel *title = RewardStyle::label(QStringLiteral("qrTitle"), AppTheme::titleText, 17, true);
    title->setText(page->text(QStringLiteral("Invite_Friends_Scan_Code")));
    title->setAlignment(Qt::AlignCenter);
    cardColumn->addWidget(title);
    auto *code = new QLabel;
    code->setObjectName(QStringLiteral("qrImage"));
    code->setFixedSize(180, 180);
    code->setAlignment(Qt::AlignCenter);
    code->setStyleSheet(
        QStringLiteral("border: 1px solid %1; border-radius: 6px;").arg(AppTheme::css(AppTheme::divider)));
    // A 60-byte link takes version 4, 33 modules a side; with the quiet zone that is 41, and 160 /
    // 41 gives 3 pixels a module, an image of 123 pixels centred in the 180-pixel label. A link
    // too long to encode gives a null image and leaves the label blank.
    const QImage image = QrCode::encode(link.toUtf8()).image(160);
    code->setPixmap(QPixmap::fromImage(image));
    cardColumn->addWidget(code, 0, Qt::AlignHCenter);
    column->addWidget(card);
    auto *close = new QPushButton(QStringLiteral("✕"));
    close->setObjectName(QStringLiteral("qrClose"));
    close->setFixedSize(24, 24);
    RewardStyle::paintButton(close, 0x00000000, AppTheme::white, 12, 18);
    // The old sheet is put in front because setStyleSheet would otherwise drop what paintButton
    // set.
    close->setStyleSheet(close->styleSheet() + QStringLiteral(" QPushButton { padding: 0; border: 1px solid white; }"));
    column->addWidget(close, 0, Qt::AlignHCenter);
    PageOverlay *overlay = PageOverlay::open(page, frame, PageOverlay::dialog);
    QObject::connect(close, &QPushButton::clicked, overlay, &QObject::deleteLater);
    return overlay;
}

} // namespace lumen
