/*
 * Builds the update card once from the version and the force flag, which the caller sets before
 * setupUI(). The text heights are measured at fixed widths, and their sum is kept on the
 * container, from where popupHeight() works out the size of the whole popup. Both buttons close
 * the popup themselves, and the update button then hands the version's url to openUpdate. The two
 * static functions let other code find out whether a popup, or the one a screen presents, is a
 * forced update.
 */
#include "UpdatePopup.h"

#include "base/KitScreen.h"
#include "base/layout/AnchorLayout.h"
#include "base/popup/PopupPresenter.h"
#include "base/view/KitButton.h"
#include "base/view/KitImage.h"
#include "base/view/ViewExtensions.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "platform/Localization.h"

#include <QLabel>
#include <QPointer>

namespace {
constexpr double kCardWidth = 307;
// Leaves 25 on each side of the release notes: 307 - 50 = 257.
constexpr double kTextWidth = kCardWidth - 50;
} // namespace

UpdatePopup::UpdatePopup(QWidget *parent)
    : BasePopupView(parent)
{
    setObjectName(QStringLiteral("UpdatePopup"));
    type = 0;
}

void UpdatePopup::setupUI()
{
    // The container doubles as the mark that the card is built, so a second call cannot stack
    // another card on the first. Without a version nothing is built and cardHeight() stays 0.
    if (!version || m_container)
        return;
    m_container = new QWidget(this);
    // Created before the labels and the button, because later siblings are drawn above earlier
    // ones.
    auto *background = new QLabel(m_container);
    background->setPixmap(KitImage::named(QStringLiteral("icon_update_popup_bg")));
    background->setScaledContents(true);
    AnchorLayout::make(background).edges(m_container);

    // The version tag is a small theme pill beside the title.
    const QString tag = QStringLiteral("V") + version->currentVersion;
    m_titleLabel = makeLabel(QString(), Fonts::system(20, QFont::DemiBold), Palette::whiteText(), m_container);
    m_titleLabel->setWordWrap(true);
    m_titleLabel->setTextFormat(Qt::RichText);
    // The title is rich text for the sake of the tag, so the localized title and the version are
    // escaped; the release notes below are plain text and show markup literally.
    m_titleLabel->setText(
        localized(QStringLiteral("Version_Update_Title")).toHtmlEscaped() +
        QStringLiteral(" <span style=\"font-size:11px; background-color:%1; color:%2\">&nbsp;%3&nbsp;</span>")
            .arg(Palette::orange().name(), Palette::whiteText().name(), tag.toHtmlEscaped()));
    m_contentLabel = makeLabel(version->info, Fonts::system(14), Palette::text(), m_container);
    m_contentLabel->setWordWrap(true);
    m_contentLabel->setTextFormat(Qt::PlainText);

    QPointer<UpdatePopup> self(this);
    m_actionButton = themeButton(
        localized(QStringLiteral("Version_UpdateImmediately")), Fonts::system(16), Palette::theme(),
        Palette::disabledTheme(),
        [self](KitButton *) {
            if (!self)
                return;
            // Url and callback are copied before hide(), so the callback can still run if hiding
            // ends the popup's life.
            const QString url = self->version ? self->version->url : QString();
            const auto open = self->openUpdate;
            self->setDismissBlock({});
            self->hide();
            if (open)
                open(url);
        },
        21.5, m_container);
    m_actionButton->setObjectName(QStringLiteral("updateNow"));

    // Word wrap makes the height depend on the width, so each text is measured at the width it
    // gets below.
    const double titleH = AnchorLayout::intrinsicHeight(m_titleLabel, 150);
    const double contentH = AnchorLayout::intrinsicHeight(m_contentLabel, kTextWidth);
    AnchorLayout::make(m_titleLabel).left(leftOf(m_container), 25).top(topOf(m_container), 55).size(150, titleH);
    AnchorLayout::make(m_contentLabel)
        .left(leftOf(m_container), 25)
        .top(bottomOf(m_titleLabel), 40)
        .size(kTextWidth, contentH);
    AnchorLayout::make(m_actionButton).size(175, 43).centerX(centerXOf(m_container)).top(bottomOf(m_contentLabel), 25);
    // Adds up the vertical chain above plus 35 under the button: a title of 48 and notes of 100
    // give 55 + 48 + 40 + 100 + 25 + 43 + 35 = 346.
    const double card = 55 + titleH + 40 + contentH + 25 + 43 + 35;
    m_container->setProperty("cardHeight", card);
    AnchorLayout::make(m_container).left(leftOf(this)).top(topOf(this)).size(kCardWidth, card);

    if (!force) {
        m_closeButton = new KitButton(this);
        m_closeButton->setObjectName(QStringLiteral("close"));
        m_closeButton->setImage(KitImage::named(QStringLiteral("icon_close_circle_white")));
        m_closeButton->addTapAction([self](KitButton *) {
            if (!self)
                return;
            self->setDismissBlock({});
            self->hide();
        });
        // Hangs 10 below the card, outside the container; popupHeight() makes room for it.
        AnchorLayout::make(m_closeButton).size(25, 25).centerX(centerXOf(this)).top(bottomOf(m_container), 10);
    }
    // A forced card cannot be closed by a tap beside it.
    backgoundTapDismissEnable = !force;
    // Needs the stored card height, so it follows the layout.
    resize(int(kCardWidth), int(popupHeight(kCardWidth)));
    applyWidthRatio();
}

bool UpdatePopup::isForced(const BasePopupView *popup)
{
    // The cast gives null for a null pointer and for another kind of popup, and both count as not
    // forced.
    const auto *update = qobject_cast<const UpdatePopup *>(popup);
    return update && update->force;
}

bool UpdatePopup::presentsForced(const ViewController *screen)
{
    const auto *presenter = screen ? qobject_cast<const PopupPresenter *>(screen->presentedViewController()) : nullptr;
    return presenter && isForced(presenter->popupView());
}

double UpdatePopup::cardHeight() const
{
    return m_container ? m_container->property("cardHeight").toDouble() : 0;
}

double UpdatePopup::widthRatio() const
{
    // On a screen 375 wide this is 307 / 375, about 0.82.
    return kCardWidth / KitScreen::width();
}

double UpdatePopup::popupHeight(double) const
{
    // The width is ignored because the texts were measured for the fixed card. A card of 346 gives
    // 346 when forced and 381 with the close button's gap and height.
    return cardHeight() + (force ? 0 : 10 + 25);
}
