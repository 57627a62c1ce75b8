/*
 * Builds the voucher card and runs the requests that lead to it. A request checks the login, then
 * sends; a reply with a voucher creates a popup on a later turn of the event loop and hands it to
 * the popup queue. The retrying path goes through handleIndexVouchers and a shared counter, while
 * the one-time path touches neither. From the card, the use button leads on to the voucher sheet
 * and the close button ends there.
 */
#include "VoucherPopup.h"

#include "VoucherSheetView.h"
#include "base/KitScreen.h"
#include "base/view/KitButton.h"
#include "base/view/KitImage.h"
#include "base/view/ViewExtensions.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "network/ORVNetworkProvider.h"
#include "platform/Localization.h"
#include "tool/session/UserSession.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QTimer>

namespace {
constexpr double kCardWidth = 307.5;
constexpr double kCardHeight = 457.5;
} // namespace

VoucherPopup::VoucherPopup(QWidget *parent)
    : BasePopupView(parent)
{
    setObjectName(QStringLiteral("VoucherPopup"));
    m_backgroundImageView = new QLabel(this);
    m_backgroundImageView->setPixmap(KitImage::named(QStringLiteral("icon_coupon_alert_bg")));
    m_backgroundImageView->setScaledContents(true);
    m_labelContainer = new QWidget(this);
    m_label = makeLabel(QString(), Fonts::system(12), Palette::whiteText(), m_labelContainer);
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setTextFormat(Qt::RichText);
    // The tap handlers hold a guarded pointer, which turns null when the popup is destroyed, so a
    // late tap returns early.
    QPointer<VoucherPopup> self(this);
    m_button = themeButton(
        localized(QStringLiteral("Btn_Experience_Now")), Fonts::system(16), Palette::theme(), Palette::disabledTheme(),
        [self](KitButton *) {
            if (!self)
                return;
            // Set before hide() so that the follow-up is in place when the dismissal starts. The
            // function is static, so it needs nothing from the closing card.
            self->setDismissBlock(&VoucherPopup::showVoucherSheet);
            self->hide();
        },
        21.5, this);
    m_button->setObjectName(QStringLiteral("useNow"));
    m_closeButton = new KitButton(this);
    m_closeButton->setObjectName(QStringLiteral("close"));
    m_closeButton->setImage(KitImage::named(QStringLiteral("icon_close_circle_white")));
    m_closeButton->addTapAction([self](KitButton *) {
        if (!self)
            return;
        // Clears any follow-up set earlier, so closing does not open the sheet.
        self->setDismissBlock({});
        self->hide();
    });

    AnchorLayout::make(m_backgroundImageView).left(leftOf(this)).top(topOf(this)).size(kCardWidth, kCardHeight);
    AnchorLayout::make(m_labelContainer)
        .left(leftOf(this), 20)
        .right(rightOf(this), -20)
        .top(topOf(this), 90)
        .height(260);
    AnchorLayout::make(m_label).edges(m_labelContainer);
    AnchorLayout::make(m_button)
        .size(175, 43)
        .centerX(centerXOf(m_backgroundImageView))
        .bottom(bottomOf(m_backgroundImageView), -30);
    AnchorLayout::make(m_closeButton).size(25, 25).centerX(centerXOf(this)).top(bottomOf(m_backgroundImageView), 20);
    resize(int(kCardWidth), int(popupHeight(kCardWidth)));
    applyWidthRatio();
    rebuildText();
}

double VoucherPopup::widthRatio() const
{
    // The share shrinks as the screen widens, because the card's design width is fixed: 307.5 /
    // 375 = 0.82.
    return kCardWidth / KitScreen::width();
}

double VoucherPopup::popupHeight(double) const
{
    // The card plus the 20 gap and the 25 close button below it, 502.5 in all; these must match
    // the anchors in the constructor. The width passed in plays no part.
    return kCardHeight + 20 + 25;
}

void VoucherPopup::setModel(const std::optional<VouchersModel> &model)
{
    m_model = model;
    rebuildText();
}

// The constructor calls this before a model exists, and the early return then leaves the label
// empty.
void VoucherPopup::rebuildText()
{
    if (!m_model)
        return;
    const QStringList parts = VoucherRules::popupParts(*m_model);
    // Each part in its own face: the title, the value in the figures font, the coupon name, the validity.
    const QList<QFont> fonts{Fonts::system(21, QFont::DemiBold), Fonts::din(45), Fonts::system(16, QFont::DemiBold),
                             Fonts::system(12)};
    QStringList html;
    // Parts and fonts are matched by position, so their order must stay in step with popupParts;
    // the double bound stops at the shorter list.
    for (int i = 0; i < parts.size() && i < fonts.size(); ++i) {
        const QFont &f = fonts[i];
        // The label renders rich text, so each part is escaped to keep characters such as < or &
        // from being read as markup.
        html.append(QStringLiteral("<span style=\"font-family:'%1'; font-size:%2px; font-weight:%3\">%4</span>")
                        .arg(f.family())
                        .arg(f.pixelSize())
                        .arg(f.weight())
                        .arg(parts[i].toHtmlEscaped()));
    }
    m_label->setText(html.join(QStringLiteral("<br><br>")));
}

VoucherRules::IndexVoucherRetry &VoucherPopup::retry()
{
    // One counter for the whole process, since each retry is a separate static call with no popup
    // to keep the count in.
    static VoucherRules::IndexVoucherRetry counter;
    return counter;
}

// Also the target of the retry timer, so the login is checked again before every repeated send.
void VoucherPopup::requestIndexVouchers()
{
    // A retry that comes due after a logout asks nothing for nobody: the series is given up.
    if (!UserSession::shared().isLoggedIn()) {
        retry().giveUp();
        return;
    }
    sendIndexVouchers(&VoucherPopup::handleIndexVouchers);
}

void VoucherPopup::requestIndexVouchersOnce()
{
    if (!UserSession::shared().isLoggedIn())
        return;
    sendIndexVouchers([](const std::optional<VouchersModel> &voucher, bool) {
        if (voucher)
            presentSoon(*voucher);
    });
}

// Reduces a response to a voucher and a failed flag. A success code without a model gives no
// voucher but is not a failure, so nothing is shown and no retry follows.
void VoucherPopup::sendIndexVouchers(std::function<void(const std::optional<VouchersModel> &, bool)> reply)
{
    ORVNetworkProvider::request<VouchersModel>(
        ORVNetwork::indexVouchers(),
        [reply = std::move(reply)](const ResponseData<VouchersModel> &data, qint64 code, const QString &) {
            if (code != CommonResponse::SuccessCode)
                reply(std::nullopt, true);
            else
                reply(data.kind == ResponseData<VouchersModel>::Kind::Model ? data.model : std::nullopt, false);
        });
}

void VoucherPopup::handleIndexVouchers(const std::optional<VouchersModel> &voucher, bool failed)
{
    if (failed) {
        // failed() also advances the count, so it must be called exactly once per failed reply.
        if (retry().failed())
            QTimer::singleShot(VoucherRules::IndexVoucherRetry::kDelayMs, qApp, &VoucherPopup::requestIndexVouchers);
        return;
    }
    if (voucher)
        presentSoon(*voucher);
}

void VoucherPopup::presentSoon(const VouchersModel &voucher)
{
    // The voucher is captured by value because the caller's reference may be gone by the time the
    // timer fires.
    QTimer::singleShot(0, qApp, [voucher] {
        auto *popup = new VoucherPopup;
        popup->setModel(voucher);
        popup->type = 0;
        popup->showInQueue();
    });
}

void VoucherPopup::showVoucherSheet()
{
    // A fresh sheet is made for each call, and it is queued under type 1 where the card uses 0.
    auto *sheet = new VoucherSheetView;
    sheet->type = 1;
    sheet->showInQueue();
}
