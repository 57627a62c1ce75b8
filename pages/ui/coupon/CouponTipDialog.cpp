/*
 * Builds a white panel with a title row and two headed texts, then hands it to PageOverlay as a
 * dialog over the given page. The overlay is opened last, once the panel is complete, and the
 * close button is connected after that because its click needs the overlay as target.
 */
#include "CouponTipDialog.h"

#include "pages/ui/paged/PageOverlay.h"
#include "pages/ui/paged/RewardPage.h"
#include "pages/ui/paged/RewardStyle.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace lumen {

void CouponTipDialog::open(RewardPage *page, const std::optional<QString> &cash, const std::optional<QString> &cashBack)
{
    auto *frame = new QWidget;
    frame->setObjectName(QStringLiteral("couponTipDialog"));
    frame->setAttribute(Qt::WA_StyledBackground);
    // The rule is tied to the object name, so the box is drawn for the panel and not for the
    // labels and the button inside it.
    frame->setStyleSheet(QStringLiteral("#couponTipDialog { %1 }").arg(RewardStyle::box(AppTheme::white, 3)));
    auto *column = new QVBoxLayout(frame);
    column->setContentsMargins(0, 0, 0, 16);
    auto *header = new QHBoxLayout;
    header->setContentsMargins(16, 0, 8, 0);
    QLabel *title = RewardStyle::label(QStringLiteral("tipTitle"), AppTheme::titleText, 16, true);
    title->setText(page->text(QStringLiteral("Bonus_Coupons_Details")));
    title->setAlignment(Qt::AlignCenter);
    title->setFixedHeight(42);
    auto *close = new QPushButton(QStringLiteral("✕"));
    close->setObjectName(QStringLiteral("tipClose"));
    RewardStyle::paintButton(close, AppTheme::white, AppTheme::titleText, 0, 16);
    // Space on the left makes up for the close button on the right, so the centred title is not
    // pushed as far to the left.
    header->addSpacing(32);
    header->addWidget(title, 1);
    header->addWidget(close);
    column->addLayout(header);
    const auto section = [&](const QString &key, const std::optional<QString> &body, const QString &name) {
        QLabel *heading = RewardStyle::label(name + QStringLiteral("Heading"), AppTheme::titleText, 14, true);
        heading->setText(page->text(key));
        QLabel *text = RewardStyle::label(name + QStringLiteral("Text"), RewardStyle::grey, 13);
        // A missing text leaves its label empty; the heading above it still shows.
        text->setText(body.value_or(QString()));
        text->setWordWrap(true);
        heading->setContentsMargins(16, 0, 16, 0);
        text->setContentsMargins(16, 0, 16, 0);
        column->addWidget(heading);
        column->addWidget(text);
    };
    section(QStringLiteral("Ranking_Bonus"), cash, QStringLiteral("tipCash"));
    column->addSpacing(20);
    section(QStringLiteral("Bonus_CashBack"), cashBack, QStringLiteral("tipCashBack"));
    PageOverlay *overlay = PageOverlay::open(page, frame, PageOverlay::dialog);
    // deleteLater waits for the event loop, so the overlay is not destroyed while the click is
    // still being delivered.
    QObject::connect(close, &QPushButton::clicked, overlay, &QObject::deleteLater);
}

} // namespace lumen
