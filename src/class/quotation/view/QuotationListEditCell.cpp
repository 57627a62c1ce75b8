/*
 * Builds the edit row once and refills it through setModel(). A click on the button runs toggle(),
 * which changes only the button and tells the owner through block; the stored model keeps its old
 * mark until the owner sets a new one.
 */
#include "QuotationListEditCell.h"

#include "base/layout/AnchorLayout.h"
#include "base/view/KitButton.h"
#include "base/view/KitImage.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"

QuotationListEditCell::QuotationListEditCell(const QString &reuseIdentifier, QWidget *parent)
    : BaseTableViewCell(reuseIdentifier, parent)
{
    // The views have to exist before the first setModel(), which writes to them without a check.
    setupIfNeeded();
}

void QuotationListEditCell::setupUI()
{
    using A = AnchorLayout::Attr;
    QWidget *c = contentView();
    checkButton = new KitButton(c);
    checkButton->setImage(KitImage::named(QStringLiteral("icon_quotation_add")));
    checkButton->setSelectedImage(KitImage::named(QStringLiteral("icon_quotation_minus")));
    connect(checkButton, &KitButton::clicked, this, [this] { toggle(); });
    nameLabel = new QLabel(c);
    nameLabel->setTextFormat(Qt::PlainText);
    nameLabel->setFont(Fonts::system(16));
    QPalette p = nameLabel->palette();
    p.setColor(QPalette::WindowText, Palette::text());
    nameLabel->setPalette(p);
    descLabel = new QLabel(c);
    descLabel->setTextFormat(Qt::PlainText);
    descLabel->setFont(Fonts::system(11));
    // The same palette copy serves both labels: setPalette() has already given the name its
    // colour, so changing the copy now affects the description only.
    p.setColor(QPalette::WindowText, Palette::subText());
    descLabel->setPalette(p);
    dragImageView = new QLabel(c);
    dragImageView->setPixmap(KitImage::named(QStringLiteral("icon_quotation_adjust")));
    dragImageView->setScaledContents(true);
    AnchorLayout::make(checkButton).left({c, A::Left}, 15).centerY({c, A::CenterY}).size(18, 18);
    AnchorLayout::make(nameLabel).left({checkButton, A::Right}, 10).top({c, A::Top}, 18).height(20);
    AnchorLayout::make(descLabel).left({nameLabel, A::Left}).top({nameLabel, A::Bottom}, 4).height(15);
    AnchorLayout::make(dragImageView).right({c, A::Right}, -15).centerY({c, A::CenterY}).size(16, 16);
}

void QuotationListEditCell::setModel(const std::optional<QuotationSymbolModel> &model)
{
    // Stored before the check, so after an absent model model() is empty while the views still
    // show the previous symbol.
    m_model = model;
    if (!model)
        return;
    checkButton->setSelected(model->u_watchFlag);
    nameLabel->setText(model->symbolCode);
    descLabel->setText(model->desc);
}

void QuotationListEditCell::toggle()
{
    // Flipped before the report, so block gets the new state: an unselected button turns selected
    // and reports true.
    checkButton->setSelected(!checkButton->isSelected());
    if (block)
        block(checkButton->isSelected());
}
