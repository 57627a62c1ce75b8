/*
 * Lays out a customer-service row and fills it from a model: icon on the left, arrow on the right,
 * name and info stacked between them. setupUI() has to run before setModel(), which writes
 * straight into the labels.
 */
#include "ServiceListCell.h"

#include "base/layout/AnchorLayout.h"
#include "base/view/KitImage.h"
#include "base/view/ViewExtensions.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "platform/Localization.h"

#include <QLabel>

ServiceListCell::ServiceListCell(const QString &reuseIdentifier, QWidget *parent)
    : BaseTableViewCell(reuseIdentifier, parent)
{}

void ServiceListCell::setupUI()
{
    QWidget *content = contentView();
    m_iconImageView = new QLabel(content);
    m_iconImageView->setScaledContents(true);
    m_nameLabel = makeLabel(QString(), Fonts::system(15), Palette::text(), content);
    m_nameLabel->setWordWrap(false);
    m_infoLabel = makeLabel(QString(), Fonts::system(12), Palette::subText(), content);
    m_infoLabel->setWordWrap(false);
    m_arrow = new QLabel(content);
    m_arrow->setPixmap(KitImage::named(QStringLiteral("icon_arrow_light")));
    AnchorLayout::make(m_iconImageView).left(leftOf(content), 15).centerY(centerYOf(content)).size(48, 48);
    AnchorLayout::make(m_arrow).right(rightOf(content), -15).centerY(centerYOf(content));
    // Text starts at 15 + 48 + 12 = 75. The name ends 2 above the middle and the info starts 2
    // below it, leaving a gap of 4.
    AnchorLayout::make(m_nameLabel)
        .left(rightOf(m_iconImageView), 12)
        .bottom(centerYOf(content), -2)
        .rightAtMost(leftOf(m_arrow), -10);
    AnchorLayout::make(m_infoLabel)
        .left(leftOf(m_nameLabel))
        .top(centerYOf(content), 2)
        .rightAtMost(leftOf(m_arrow), -10);
}

void ServiceListCell::setModel(const std::optional<ServiceModel> &model)
{
    // An empty model changes nothing: the row keeps the channel it had.
    if (!model)
        return;
    m_model = model;
    m_iconImageView->setPixmap(KitImage::named(model->u_iconImage));
    m_nameLabel->setText(localized(ServiceRules::nameKey(*model)));
    // A key means a translated text is shown; without one the model's own info appears as it is.
    const QString infoKey = ServiceRules::infoKey(*model);
    m_infoLabel->setText(infoKey.isEmpty() ? model->info : localized(infoKey));
    m_nameLabel->adjustSize();
    m_infoLabel->adjustSize();
}
