#include "GeniusRankingPopup.h"

#include "base/KitScreen.h"
#include "base/layout/AnchorLayout.h"
#include "base/view/KitButton.h"
#include "base/view/KitImage.h"
#include "base/view/ViewExtensions.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "platform/Localization.h"

#include <QLabel>
#include <QPointer>

namespace {
constexpr double kWidth = 259;
constexpr double kHeight = 330;
} // namespace

GeniusRankingPopup::GeniusRankingPopup(QWidget *parent)
    : BasePopupView(parent)
{
    setObjectName(QStringLiteral("GeniusRankingPopup"));
    type = 0;
}

void GeniusRankingPopup::setupUI()
{
    if (m_button)
        return;
    auto *background = new QLabel(this);
    background->setPixmap(KitImage::named(QStringLiteral("icon_genius_popup_bg")));
    background->setScaledContents(true);
    AnchorLayout::make(background).left(leftOf(this)).top(topOf(this)).size(kWidth, kHeight);
    auto *title = makeLabel(localized(QStringLiteral("Genius_Become_Congratulations")),
                            Fonts::system(20, QFont::DemiBold), Palette::text(), this);
    title->setAlignment(Qt::AlignCenter);
    m_periodLabel = makeLabel(model.periodText(), Fonts::system(14, QFont::Medium), Palette::theme(), this);
    m_periodLabel->setAlignment(Qt::AlignCenter);
    m_tipLabel = makeLabel(model.tipText(), Fonts::system(12), Palette::text(), this);
    m_tipLabel->setWordWrap(true);
    QPointer<GeniusRankingPopup> self(this);
    m_button = themeButton(
        localized(QStringLiteral("Btn_IKnow")), Fonts::system(16), Palette::theme(), Palette::disabledTheme(),
        [self](KitButton *) {
            if (self)
                self->hide();
        },
        20, this);
    m_button->setObjectName(QStringLiteral("gotIt"));
    AnchorLayout::make(title).left(leftOf(this), 20).right(rightOf(this), -20).top(topOf(this), 28).height(28);
    AnchorLayout::make(m_periodLabel)
        .left(leftOf(this), 20)
        .right(rightOf(this), -20)
        .top(bottomOf(title), 8)
        .height(40);
    AnchorLayout::make(m_tipLabel).left(leftOf(this), 20).right(rightOf(this), -20).top(bottomOf(m_periodLabel), 10);
    AnchorLayout::make(m_button).size(175, 40).centerX(centerXOf(this)).bottom(topOf(this), kHeight - 24);
    m_periodLabel->setWordWrap(true);
    resize(int(kWidth), int(kHeight));
    applyWidthRatio();
}

double GeniusRankingPopup::widthRatio() const
{
    return kWidth / KitScreen::width();
}

double GeniusRankingPopup::popupHeight(double) const
{
    return kHeight;
}
