/*
 * Builds the widgets for single ranking entries: a row of the profit ranking, a row of the master
 * ranking and a place on the podium. Each function makes a new widget without a parent, fills it
 * once from the model and returns it, so the caller has to place it and build another when the
 * data changes. Absent names and profits show dashes, which lets padded entries pass through the
 * same code. Clicks are not connected here.
 */
#include "RankingRows.h"

#include "pages/global/ModuleContext.h"
#include "pages/tools/StringUtils.h"
#include "pages/ui/listing/SocialStyle.h"
#include "pages/ui/listing/SocialWidgets.h"
#include "pages/ui/listing/TapArea.h"
#include "pages/widget/ImageWidget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace lumen::RankingRows {

namespace {
using SocialWidgets::label;

// An avatar inside a 2-pixel ring of the medal colour, or without a ring.
QWidget *ringedAvatar(const std::optional<QString> &photo, int size, std::optional<QRgb> ring,
                      QNetworkAccessManager *network)
{
    // The frame is four pixels larger than the picture with or without a ring, so pictures of one
    // size stay aligned across rows.
    auto *frame = new QWidget;
    frame->setObjectName(QStringLiteral("avatarRing"));
    frame->setFixedSize(size + 4, size + 4);
    if (ring) {
        frame->setAttribute(Qt::WA_StyledBackground);
        // Half the frame's width as radius makes a circle: a picture of 30 has a frame of 34 and a
        // radius of 17. The object name in the rule keeps the background off the picture inside.
        frame->setStyleSheet(QStringLiteral("#avatarRing { background: %1; border-radius: %2px; }")
                                 .arg(AppTheme::css(*ring))
                                 .arg((size + 4) / 2));
    }
    auto *avatar = new ImageWidget(photo.value_or(QString()), size, size, true, network, frame);
    // An offset of two centres the picture and leaves two pixels of the frame visible on each side
    // as the ring.
    avatar->move(2, 2);
    return frame;
}
} // namespace

QWidget *profitRow(const RankingProfitModel &m, std::optional<QRgb> medal, QNetworkAccessManager *network)
{
    auto *row = new TapArea;
    row->setObjectName(QStringLiteral("rankingProfitRow"));
    // Rows with a medal are also drawn as cards; the caller decides this by passing a colour.
    row->setCard(medal.has_value());
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(12, 10, 12, 10);
    auto *who = new QHBoxLayout;
    who->setSpacing(8);
    // The number is white on a medal's fill and dark where there is none.
    QLabel *badge = label(m.ranking.value_or(QString()), medal ? AppTheme::white : AppTheme::titleText, 13, true,
                          QStringLiteral("place"));
    badge->setAlignment(Qt::AlignCenter);
    badge->setFixedSize(24, 24);
    // Setting a style sheet replaces the old one, so the label's existing font and colour rules
    // are put in front. A radius of 12 makes the 24-pixel badge round.
    if (medal)
        badge->setStyleSheet(badge->styleSheet() +
                             QStringLiteral(" background: %1; border-radius: 12px;").arg(AppTheme::css(*medal)));
    who->addWidget(badge);
    who->addWidget(ringedAvatar(m.profilePhoto, 30, medal, network));
    QLabel *name =
        label(m.nickname.value_or(QStringLiteral("--")), AppTheme::titleText, 14, false, QStringLiteral("nickname"));
    name->setMinimumWidth(0);
    // Keeps a long nickname from claiming its full width, which would push the profit and reward
    // out of line with the heads.
    name->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    who->addWidget(name, 1);
    line->addLayout(who, nameStretch);
    // An absent profit shows dashes and is not passed on as an amount; the entries added by
    // fillProfitPodium() appear this way.
    const QString profit = m.profit ? StringUtils::amountHandle(m.profit) : QStringLiteral("--");
    QLabel *profitLabel = label(profit, AppTheme::titleText, 13, true, QStringLiteral("profit"));
    profitLabel->setAlignment(Qt::AlignCenter);
    line->addWidget(profitLabel, profitStretch);
    // The reward is a number in the model and is turned into text first, so that it gets the same
    // amount format as the profit.
    const QString reward = m.reward ? StringUtils::amountHandle(QString::number(*m.reward)) : QStringLiteral("--");
    QLabel *rewardLabel = label(reward, SocialStyle::orange, 13, true, QStringLiteral("reward"));
    rewardLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    line->addWidget(rewardLabel, rewardStretch);
    return row;
}

TapArea *masterRow(const RankingMasterModel &m, ModuleContext *context, QNetworkAccessManager *network)
{
    auto *row = new TapArea;
    row->setObjectName(QStringLiteral("rankingMasterRow"));
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(16, 10, 16, 10);
    line->setSpacing(10);
    line->addWidget(label(RankingRules::placeText(m.ranking), AppTheme::titleText, 15, true, QStringLiteral("place")));
    line->addWidget(new ImageWidget(m.profilePhoto.value_or(QString()), 36, 36, true, network));
    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(
        label(m.nickname.value_or(QStringLiteral("--")), AppTheme::titleText, 14, true, QStringLiteral("nickname")));
    // An absent number of days is shown as 0, unlike an absent name, which shows dashes.
    texts->addWidget(
        label(context->tr(QStringLiteral("Genius_Become_Genius_Days"), {QString::number(m.masterDays.value_or(0))}),
              SocialStyle::grey, 12, false, QStringLiteral("masterDays")));
    line->addLayout(texts, 1);
    line->addWidget(label(StringUtils::percentFormat(m.profitPercent), SocialStyle::blue, 15, true,
                          QStringLiteral("profitPercent")));
    return row;
}

TapArea *podiumPlace(const RankingMasterModel &m, int place, ModuleContext *context, QNetworkAccessManager *network)
{
    // Size, colour and number all follow the place argument and not the entry's ranking, so an
    // empty entry still gets a complete podium place.
    auto *column = new TapArea;
    column->setObjectName(QStringLiteral("podiumPlace%1").arg(place));
    auto *box = new QVBoxLayout(column);
    // Second and third place start 18 pixels lower, which lets the first one stand out at the top.
    box->setContentsMargins(4, place == 1 ? 0 : 18, 4, 0);
    box->setSpacing(4);
    // With the ring the pictures take 60 or 50 pixels. Top margin, picture and stand add up to 150
    // for the first place (0 + 60 + 90), 138 for the second (18 + 50 + 70) and 124 for the third
    // (18 + 50 + 56).
    const int size = place == 1 ? 56 : 46;
    box->addWidget(ringedAvatar(m.profilePhoto, size, SocialStyle::placeColor(place), network), 0, Qt::AlignHCenter);
    QString name = m.nickname.value_or(QStringLiteral("-- --"));
    if (place == 1)
        name = QStringLiteral("\u265B ") + name; // the crown over the first place
    QLabel *nameLabel = label(name, AppTheme::titleText, 13, true, QStringLiteral("nickname"));
    nameLabel->setAlignment(Qt::AlignCenter);
    nameLabel->setMinimumWidth(0);
    // The name takes the width of the column and doesn't set it, so one long name can't make its
    // podium place wider than the others.
    nameLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    box->addWidget(nameLabel);
    QLabel *rate =
        label(context->tr(QStringLiteral("Profit_Value")) + u' ' + StringUtils::percentFormat(m.profitPercent),
              SocialStyle::blue, 11, false, QStringLiteral("profitPercent"));
    rate->setAlignment(Qt::AlignCenter);
    // The pill's background is added to the label's own rules, which would be lost if they were
    // not repeated.
    rate->setStyleSheet(rate->styleSheet() + QStringLiteral(" background: %1; border-radius: 9px; padding: 2px 6px;")
                                                 .arg(AppTheme::css(SocialStyle::lightBox)));
    box->addWidget(rate, 0, Qt::AlignHCenter);
    QLabel *stand = label(QString::number(place), AppTheme::white, 30, true, QStringLiteral("stand"));
    stand->setAlignment(Qt::AlignCenter);
    stand->setFixedHeight(place == 1 ? 90 : place == 2 ? 70 : 56);
    // Only the upper corners are rounded, so the stand sits flat on its base. The colour is
    // optional; if the place has none, 0 is used here, while the picture above is drawn without a
    // ring.
    stand->setStyleSheet(stand->styleSheet() + QStringLiteral(" background: %1; border-top-left-radius: 6px; "
                                                              "border-top-right-radius: 6px;")
                                                   .arg(AppTheme::css(SocialStyle::placeColor(place).value_or(0))));
    box->addWidget(stand);
    return column;
}

} // namespace lumen::RankingRows
