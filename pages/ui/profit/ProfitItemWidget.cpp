/*
 * Builds the card for one profit post: four rows and a thin line stacked in a column, on a rounded
 * white background the card paints itself. The texts are translated and filled in once, in the
 * constructor, so a change of language or of the post needs a new card. The card does no
 * navigation; a click on its button only emits the post's symbol for the owner to act on.
 */
#include "ProfitItemWidget.h"

#include "pages/global/ModuleContext.h"
#include "pages/tools/DateUtil.h"
#include "pages/ui/listing/SocialStyle.h"
#include "pages/ui/listing/SocialWidgets.h"
#include "pages/widget/ImageWidget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace lumen {

using SocialWidgets::label;

ProfitItemWidget::ProfitItemWidget(const ProfitModel &m, ModuleContext *context, QNetworkAccessManager *network,
                                   qint64 nowMs, QWidget *parent)
    : QWidget(parent)
    , m_follow(new QPushButton(context->tr(QStringLiteral("Transcation_Message_Follow"))))
{
    setObjectName(QStringLiteral("profitItem"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(14, 12, 14, 12);
    column->setSpacing(8);

    auto *who = new QHBoxLayout;
    who->setSpacing(8);
    who->addWidget(new ImageWidget(m.profilePhoto.value_or(QString()), 30, 30, true, network));
    who->addWidget(label(m.nickname.value_or(QString()), AppTheme::titleText, 14, true, QStringLiteral("nickname")), 1);
    // Joining the row to the card's own layout is what makes its widgets children of the card,
    // which then deletes them; the same holds for the rows below.
    column->addLayout(who);

    auto *trade = new QHBoxLayout;
    const QString side = context->tr(m.isBuy() ? QStringLiteral("Deal_Buy") : QStringLiteral("Deal_Sell"));
    // Reads as side, symbol, volume and the word for lots, with single spaces between. A missing
    // symbol or volume becomes an empty entry that keeps its separators, so the gap widens and the
    // order stays.
    trade->addWidget(label(QStringList{side, m.symbol.value_or(QString()), m.volume.value_or(QString()),
                                       context->tr(QStringLiteral("Transcation_Message_Lots"))}
                               .join(u' '),
                           AppTheme::titleText, 14, false, QStringLiteral("trade")),
                     1);
    // The plus sign is fixed text rather than taken from the value, since a post is a winning
    // trade.
    trade->addWidget(label(QStringLiteral("+$") + m.profit.value_or(QString()), SocialStyle::green, 18, true,
                           QStringLiteral("profit")));
    column->addLayout(trade);

    auto *prices = new QHBoxLayout;
    prices->addWidget(
        label(context->tr(QStringLiteral("Deal_Success_OpenPrice")) + u':' + m.openPrice.value_or(QString()) + u' ' +
                  context->tr(QStringLiteral("Position_ClosePrice")) + u':' + m.closePrice.value_or(QString()) + u' ',
              SocialStyle::grey, 12, false, QStringLiteral("prices")),
        1);
    prices->addWidget(label(context->tr(QStringLiteral("Position_Profit")), SocialStyle::grey, 12));
    column->addLayout(prices);

    auto *line = new QFrame;
    line->setFixedHeight(1);
    line->setStyleSheet(QStringLiteral("background: %1;").arg(AppTheme::css(AppTheme::divider)));
    column->addWidget(line);

    auto *bottom = new QHBoxLayout;
    // The age is measured against the time passed in, not the clock, so cards built with the same
    // nowMs agree with each other. It is not refreshed while the card lives.
    const QString age =
        DateUtil::getCommentTime(m.closeTime.value_or(0), nowMs, [context](const QString &key, const QString &value) {
            return context->tr(key, {value});
        });
    bottom->addWidget(label(age, SocialStyle::grey, 12, false, QStringLiteral("closeAge")), 1);
    m_follow->setObjectName(QStringLiteral("followButton"));
    m_follow->setCursor(Qt::PointingHandCursor);
    m_follow->setStyleSheet(
        QStringLiteral("QPushButton { background: %1; color: %2; border: none; border-radius: 12px; "
                       "padding: 4px 12px; font-size: 13px; }")
            .arg(AppTheme::css(SocialStyle::blue), AppTheme::css(AppTheme::white)));
    bottom->addWidget(m_follow);
    column->addLayout(bottom);
    // The lambda keeps its own copy of the symbol, because the model is a reference that need not
    // outlive the constructor.
    const QString symbol = m.symbol.value_or(QString());
    connect(m_follow, &QPushButton::clicked, this, [this, symbol] { Q_EMIT followTapped(symbol); });
}

void ProfitItemWidget::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(AppTheme::color(AppTheme::white));
    // The corners outside the 8 pixel radius are left unpainted, so what lies behind the card
    // shows there.
    p.drawRoundedRect(QRectF(rect()), 8, 8);
}

} // namespace lumen
