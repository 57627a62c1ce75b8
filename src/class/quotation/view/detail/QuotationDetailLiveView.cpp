/*
 * Shows a live stream as a card with a cover, a fixed title and a description, and opens it on a
 * tap. setModel stores the model and fills the card; mouseReleaseEvent later builds an address
 * from the stored id with liveURL and hands it to the openURL callback.
 */
#include "QuotationDetailLiveView.h"

#include "base/layout/AnchorLayout.h"
#include "base/view/KitView.h"
#include "base/view/image/ImageView.h"
#include "class/quotation/manager/QuotationRoute.h"
#include "class/quotation/view/detail/QuotationDetailColors.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Metrics.h"
#include "extension/ui/Palette.h"
#include "platform/Localization.h"

#include <QLabel>
#include <QMouseEvent>

QuotationDetailLiveView::QuotationDetailLiveView(QWidget *parent)
    : QWidget(parent)
{
    resize(int(Metrics::kScreenWidth()), 117);
    m_container = new KitView(this);
    // Computed from the size set just above, so the resize must come first: a height of 117 leaves
    // 87 for the card.
    m_container->setGeometry(15, 15, width() - 30, height() - 30);
    m_container->setBackgroundColor(Palette::background());
    m_container->setCornerRadius(15);
    m_container->setShadow(Palette::themeBackground(), 15, QPointF(0, 4), 0.5);
    // The cover's grey stands while no picture is loaded.
    m_imageView = new ImageView(m_container);
    m_imageView->setObjectName(QStringLiteral("liveCover"));
    m_imageView->setContentMode(ImageView::ContentMode::scaleAspectFill);
    m_imageView->setBackgroundColor(Palette::lightBackground());
    m_imageView->setCornerRadius(10);
    m_titleLabel = new QLabel(localized(QStringLiteral("Living_Live_Stream")), m_container);
    m_titleLabel->setFont(Fonts::system(14, QFont::Medium));
    QuotationDetailColors::setTextColor(m_titleLabel, Palette::text());
    m_descLabel = new QLabel(m_container);
    // Keeps a title that contains markup from being rendered as rich text.
    m_descLabel->setTextFormat(Qt::PlainText);
    m_descLabel->setFont(Fonts::system(12));
    QuotationDetailColors::setTextColor(m_descLabel, Palette::subText());

    AnchorLayout::make(m_imageView).size(90, 62).left(leftOf(m_container), 15).centerY(centerYOf(m_container));
    // The right edge has only a limit: a short text keeps its own width, a long one stops 15
    // before the card's edge.
    AnchorLayout::make(m_titleLabel)
        .left(rightOf(m_imageView), 15)
        .top(topOf(m_imageView), 8)
        .rightAtMost(rightOf(m_container), -15);
    AnchorLayout::make(m_descLabel)
        .left(leftOf(m_titleLabel))
        .top(bottomOf(m_titleLabel), 8)
        .rightAtMost(rightOf(m_container), -15);
    AnchorLayout::of(m_container)->apply();
}

QString QuotationDetailLiveView::liveURL(qint64 id)
{
    // The id is sent as decimal text, so 42 becomes the recordId value "42".
    return QuotationRoute::withQuery(QStringLiteral("tallyvane://qmz/app/living"), QStringLiteral("recordId"),
                                     QString::number(id));
}

void QuotationDetailLiveView::setModel(const std::optional<LiveListModel> &model)
{
    // An empty model leaves the previous stream on the card, and it can still be tapped.
    if (!model)
        return;
    m_model = model;
    m_imageView->setImageUrl(model->coverImage);
    m_descLabel->setText(model->title);
    // The label has to take the new text's size before the layout is applied.
    m_descLabel->adjustSize();
    AnchorLayout::of(m_container)->apply();
}

QString QuotationDetailLiveView::descText() const
{
    return m_descLabel->text();
}

void QuotationDetailLiveView::mouseReleaseEvent(QMouseEvent *event)
{
    // The widget that got the press also gets the release, so a finger or pointer that has left
    // the view cancels the tap. Until a model has been set there is no id to open.
    if (!rect().contains(event->position().toPoint()) || !m_model)
        return;
    if (openURL)
        openURL(liveURL(m_model->id));
}
