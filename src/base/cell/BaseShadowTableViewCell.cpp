/*
 * Draws a table row's content on a rounded card with a shadow. setupUI builds the card and each
 * resize applies the shadow, so set-up has to run before the first resize.
 */
#include "base/cell/BaseShadowTableViewCell.h"

#include "base/layout/AnchorLayout.h"
#include "base/view/KitView.h"
#include "extension/ui/Palette.h"

BaseShadowTableViewCell::BaseShadowTableViewCell(const QString &reuseIdentifier, QWidget *parent)
    : BaseTableViewCell(reuseIdentifier, parent)
{}

ShadowStyle BaseShadowTableViewCell::shadowStyle() const
{
    // Fields not set here, such as radius and insets, keep the defaults of ShadowStyle.
    ShadowStyle s;
    s.fillColor = Palette::background();
    s.shadowColor = Palette::themeBackground();
    return s;
}

void BaseShadowTableViewCell::setupUI()
{
    const ShadowStyle style = shadowStyle();
    m_shadowContent = new KitView(contentView());
    m_shadowContent->setBackgroundColor(style.fillColor);
    m_shadowContent->setCornerRadius(style.cornerRadius);
    AnchorLayout::make(m_shadowContent).edges(contentView(), style.insets);
}

void BaseShadowTableViewCell::resizeEvent(QResizeEvent *e)
{
    BaseTableViewCell::resizeEvent(e);
    Q_ASSERT_X(m_shadowContent, "BaseShadowTableViewCell", "set-up of the shadow cell did not run");
    // Q_ASSERT_X does nothing in release builds, so this check is what prevents a null access
    // there.
    if (!m_shadowContent)
        return;
    // Read anew on each resize, but only the shadow values are applied; fill, corner radius and
    // insets stay as set-up left them.
    const ShadowStyle style = shadowStyle();
    m_shadowContent->setShadow(style.shadowColor, style.shadowRadius,
                               QPointF(style.shadowOffset.width(), style.shadowOffset.height()), style.shadowOpacity);
}
