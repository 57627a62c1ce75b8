/*
 * Builds the search bar once in the constructor and turns what its two controls do into calls of
 * the public callbacks. Typing goes from the field's textChanged signal to textChangedBlock, a
 * click on the button to cancelBlock, and focus, which has no signal here, through eventFilter()
 * to beginEditingBlock. The callbacks are tested when the event comes, so an owner may set them
 * after construction or leave them empty.
 */
#include "QuotationAddWatchSearchView.h"

#include "base/layout/AnchorLayout.h"
#include "base/view/KitButton.h"
#include "base/view/KitImage.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Metrics.h"
#include "extension/ui/Palette.h"
#include "platform/Localization.h"

#include <QAction>
#include <QEvent>

QuotationAddWatchSearchView::QuotationAddWatchSearchView(QWidget *parent)
    : QWidget(parent)
{
    using A = AnchorLayout::Attr;
    resize(int(Metrics::kScreenWidth()), 44);
    cancelButton = new KitButton(this);
    cancelButton->setTitle(localized(QStringLiteral("Btn_Cancel")));
    cancelButton->setTitleColor(Palette::text());
    cancelButton->setTitleFont(Fonts::system(14));
    // Measured after the title and font are set, since both the button and the field's width
    // depend on it.
    const QSize cancelSize = cancelButton->sizeHint();
    connect(cancelButton, &KitButton::clicked, this, [this] {
        if (cancelBlock)
            cancelBlock();
    });
    field = new QLineEdit(this);
    field->setPlaceholderText(localized(QStringLiteral("Market_Search_PlaceHolder")));
    field->setFont(Fonts::system(14));
    field->addAction(KitImage::icon(QStringLiteral("icon_quotation_search")), QLineEdit::LeadingPosition);
    field->setStyleSheet(QStringLiteral("QLineEdit { border: %1px solid %2; border-radius: 17px; padding: 0 10px;"
                                        " background: %3; color: %4; }")
                             .arg(std::max(1.0, Metrics::kOnePixel()))
                             .arg(Palette::line().name(), Palette::background().name(), Palette::text().name()));
    QPalette p = field->palette();
    p.setColor(QPalette::PlaceholderText, Palette::subText());
    field->setPalette(p);
    field->installEventFilter(this);
    connect(field, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (textChangedBlock)
            textChangedBlock(text);
    });
    connect(field, &QLineEdit::returnPressed, field, [this] { field->clearFocus(); });
    // The field takes what is left after two margins of 15, a gap of 8 and the button: a 375 wide
    // screen and a 40 wide button leave 297.
    const double fieldWidth = Metrics::kScreenWidth() - 30 - 8 - cancelSize.width();
    AnchorLayout::make(field).left({this, A::Left}, 15).centerY({this, A::CenterY}).size(fieldWidth, 34);
    AnchorLayout::make(cancelButton).right({this, A::Right}, -15).centerY({this, A::CenterY}).size(cancelSize);
}

bool QuotationAddWatchSearchView::eventFilter(QObject *watched, QEvent *event)
{
    // The event is only observed and still passed on, so the field takes focus as usual.
    if (watched == field && event->type() == QEvent::FocusIn && beginEditingBlock)
        beginEditingBlock();
    return QWidget::eventFilter(watched, event);
}
