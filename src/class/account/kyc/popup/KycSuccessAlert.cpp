/*
 * Builds a popup card of fixed width whose height follows its texts. The constructor creates the
 * child views before it applies the width ratio, because the height is computed from the labels.
 * cardHeight adds up the same sizes and gaps that resizeEvent lays out, so a change in one needs
 * the same change in the other. The button calls confirmAction, which drops the dismissal block
 * and then hides the card.
 */
#include "KycSuccessAlert.h"

#include "base/KitScreen.h"
#include "base/view/KitButton.h"
#include "base/view/KitImage.h"
#include "base/view/KitView.h"
#include "base/view/ViewExtensions.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "platform/Localization.h"

#include <QLabel>
#include <QPointer>

namespace {
constexpr int kWidth = 280;

QLabel *centred(const QString &text, const QFont &font, const QColor &color, QWidget *parent)
{
    QLabel *label = makeLabel(text, font, color, parent);
    label->setAlignment(Qt::AlignHCenter);
    return label;
}
} // namespace

KycSuccessAlert::KycSuccessAlert(QWidget *parent)
    : BasePopupView(parent)
{
    setObjectName(QStringLiteral("KycSuccessAlert"));
    setupUI();
    applyWidthRatio();
}

double KycSuccessAlert::widthRatio() const
{
    // On a screen 400 wide this is 0.7, and 0.7 of 400 is 280 again.
    return kWidth / KitScreen::width();
}

void KycSuccessAlert::setupUI()
{
    m_container = new KitView(this);
    m_container->setBackgroundColor(Palette::background());
    m_container->setCornerRadius(3);
    m_container->setClipsChildren(true);
    m_imageView = new QLabel(m_container);
    m_imageView->setPixmap(KitImage::named(QStringLiteral("icon_kyc_success")));
    m_imageView->setAlignment(Qt::AlignCenter);
    m_titleLabel = centred(localized(QStringLiteral("Kyc_Success_Title")), Fonts::system(18, QFont::Bold),
                           Palette::text(), m_container);
    m_subtitleLabel =
        centred(localized(QStringLiteral("Kyc_Success_Subtitle")), Fonts::system(14), Palette::subText(), m_container);
    // The click handler holds a guarded pointer, so a call after the popup is destroyed does
    // nothing.
    QPointer<KycSuccessAlert> self(this);
    m_button = themeButton(
        localized(QStringLiteral("Btn_Confirm")), Fonts::system(16), Palette::theme(), Palette::disabledTheme(),
        [self](KitButton *) {
            if (self)
                self->confirmAction();
        },
        20, m_container);
    m_button->setObjectName(QStringLiteral("confirmButton"));

    resize(kWidth, cardHeight(kWidth));
}

int KycSuccessAlert::cardHeight(int width) const
{
    const int inner = width - 40;
    // The fixed parts make 212. With a title 22 high and a subtitle 40 high the card is 274; the
    // button then starts at 209 and ends at 249, which leaves the bottom gap of 25.
    return 25 + 72 + 15 + m_titleLabel->heightForWidth(inner) + 10 + m_subtitleLabel->heightForWidth(inner) + 25 + 40 +
           25;
}

double KycSuccessAlert::popupHeight(double width) const
{
    return cardHeight(int(width));
}

void KycSuccessAlert::resizeEvent(QResizeEvent *event)
{
    BasePopupView::resizeEvent(event);
    // The presenter gives the card its width; the stack follows it.
    const int inner = width() - 40;
    int y = 25;
    m_imageView->setGeometry(20, y, inner, 72);
    y += 72 + 15;
    m_titleLabel->setGeometry(20, y, inner, m_titleLabel->heightForWidth(inner));
    y += m_titleLabel->height() + 10;
    m_subtitleLabel->setGeometry(20, y, inner, m_subtitleLabel->heightForWidth(inner));
    y += m_subtitleLabel->height() + 25;
    m_button->setGeometry(20, y, inner, 40);
    // The container covers the whole card from its origin, so the positions above count from the
    // card's own corner.
    m_container->setGeometry(rect());
}

void KycSuccessAlert::confirmAction()
{
    // Confirm only closes: no dismissal action of a caller runs.
    setDismissBlock({});
    hide();
}
