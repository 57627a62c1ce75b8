/*
 * Builds the copy-trading dashboard from the state TradeDataController holds: header, counts,
 * shortcuts, profit-rank summary and the progress in both periods. The controller's changed signal
 * or a call to retranslate() leads to redraw(), which makes the whole body anew and puts it into
 * the scroll area. The data stays in the controller, so the widgets hold nothing that must survive
 * a redraw. Shortcut taps open other pages and don't touch the controller.
 */
#include "TradeDataPage.h"

#include "ProfitRankSummary.h"
#include "RankingMasterProgressWidget.h"
#include "TradeDataController.h"

#include "pages/global/ModuleContext.h"
#include "pages/ui/dialog/PageToast.h"
#include "pages/ui/listing/PageLinks.h"
#include "pages/ui/listing/SocialStyle.h"
#include "pages/ui/listing/SocialWidgets.h"
#include "pages/ui/listing/TapArea.h"
#include "pages/widget/ImageWidget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace lumen {

namespace {
using SocialWidgets::label;

QWidget *card(const QString &name)
{
    return SocialWidgets::card(name, AppTheme::white);
}
} // namespace

TradeDataPage::TradeDataPage(ModuleContext *context, QWidget *parent)
    : ModulePage(context, QStringLiteral("Genius_TransCation_Data"), parent)
    , m_network(ModuleContext::pictures())
    , m_scroll(SocialWidgets::pageScroll())
{
    setObjectName(QStringLiteral("lumenTradeDataPage"));
    HttpUtil *http = context->http();
    PlatformChannel *channel = context->channel();
    // Must come before find(). TradeDataController sends its requests from its own constructor, so
    // loading is under way before the signals below are connected.
    controllers().lazyPut<TradeDataController>(
        [http, channel] { return std::make_unique<TradeDataController>(http, channel); });
    m_controller = controllers().find<TradeDataController>();
    connect(m_controller, &ProgressController::toastRequested, this,
            [this](const QString &text) { PageToast::show(this, text); });
    connect(m_controller, &BaseGetController::changed, this, [this] { redraw(); });
    content()->addWidget(m_scroll);
    // Makes the first drawing, with whatever the controller holds by then.
    retranslate();
}

void TradeDataPage::retranslate()
{
    ModulePage::retranslate();
    // redraw() reads the controller at once, so it is skipped while there is none.
    if (m_controller)
        redraw();
}

// The controller calls update() up to four times while loading: for the rank entry, the progress
// list, the profile and the master record. Each part must therefore cope with data not yet there,
// so absent values fall back to empty text, 0 or a default model. m_summary, m_week and m_month
// point to the newest widgets after each run; pointers taken earlier don't.
void TradeDataPage::redraw()
{
    auto *body = new QWidget;
    body->setObjectName(QStringLiteral("tradeDataBody"));
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(12);
    const TradeDataMasterInfo &info = m_controller->masterInfo();

    auto *header = new QHBoxLayout;
    header->setSpacing(10);
    header->addWidget(new ImageWidget(info.profilePhoto.value_or(QString()), 50, 50, true, m_network));
    auto *names = new QVBoxLayout;
    QLabel *nickname = label(info.nickname.value_or(QString()), AppTheme::titleText, 17, true);
    nickname->setObjectName(QStringLiteral("masterNickname"));
    names->addWidget(nickname);
    QLabel *days = label(
        context()->tr(QStringLiteral("Genius_Become_Genius_Days"), {QString::number(info.masterDays.value_or(0))}),
        SocialStyle::darkGrey, 13);
    days->setObjectName(QStringLiteral("masterDays"));
    names->addWidget(days);
    header->addLayout(names, 1);
    column->addLayout(header);

    QWidget *counts = card(QStringLiteral("countsCard"));
    auto *countLine = new QHBoxLayout(counts);
    // Each pair is a value with its caption key, shown left to right.
    for (const auto &[value, key] :
         {std::pair{info.fansCount, QStringLiteral("Genius_Fans_Number")},
          std::pair{info.followPeopleCount, QStringLiteral("Home_Follows_Number")},
          std::pair{info.publishOrderCount, QStringLiteral("Genius_Publish_Follow_Number")}}) {
        auto *cell = new QVBoxLayout;
        QLabel *figure = label(QString::number(value.value_or(0)), AppTheme::titleText, 18, true);
        figure->setObjectName(QStringLiteral("count"));
        figure->setAlignment(Qt::AlignCenter);
        QLabel *caption = label(context()->tr(key), SocialStyle::grey, 12);
        caption->setAlignment(Qt::AlignCenter);
        cell->addWidget(figure);
        cell->addWidget(caption);
        countLine->addLayout(cell, 1);
    }
    column->addWidget(counts);

    QWidget *shortcuts = card(QStringLiteral("shortcutsCard"));
    auto *shortcutLine = new QHBoxLayout(shortcuts);
    // key is the translation key and also picks the target of the tap; name becomes the object
    // name. Both are read as Latin-1, while the glyphs lie beyond it and are read as UTF-8.
    const struct
    {
        const char *key, *name, *glyph;
    } links[] = {{"Genius_Focused_On", "shortcutFollowing", "\u2661"},
                 {"Genius_Followed_Order", "shortcutOrders", "\u2630"},
                 {"Genius_Follow_Record", "shortcutRecords", "\u231A"}};
    for (const auto &link : links) {
        auto *tap = new TapArea;
        tap->setObjectName(QLatin1String(link.name));
        tap->setCursor(Qt::PointingHandCursor);
        auto *cell = new QVBoxLayout(tap);
        QLabel *icon = label(QString::fromUtf8(link.glyph), SocialStyle::blue, 22, true);
        icon->setAlignment(Qt::AlignCenter);
        QLabel *caption = label(context()->tr(QLatin1String(link.key)), AppTheme::titleText, 12);
        caption->setAlignment(Qt::AlignCenter);
        cell->addWidget(icon);
        cell->addWidget(caption);
        shortcutLine->addWidget(tap, 1);
        // Copied for the lambda, as the loop's table is a local. The last branch below takes
        // whatever key matches neither test, so a key renamed or added in the table must be
        // matched there too.
        const QString key = QLatin1String(link.key);
        connect(tap, &TapArea::tapped, this, [this, key] {
            if (key == u"Genius_Focused_On")
                PageLinks::open(this, QStringLiteral("/app/home/mogul/order/follow"));
            else if (key == u"Genius_Followed_Order")
                PageLinks::openNative(this, QStringLiteral("/app/home/mogul/order/person"), std::nullopt);
            else
                PageLinks::open(this, QStringLiteral("/app/home/mogul/order/person/history"));
        });
    }
    column->addWidget(shortcuts);

    QWidget *rank = card(QStringLiteral("rankCard"));
    auto *rankColumn = new QVBoxLayout(rank);
    // ProfitRankSummary brings its own margins of 16 and 12, so the card adds none; the progress
    // card does the same.
    rankColumn->setContentsMargins(0, 0, 0, 0);
    m_summary = new ProfitRankSummary(context(), m_controller->profitInfo().value_or(RankingProfitModel{}));
    rankColumn->addWidget(m_summary);
    column->addWidget(rank);

    QWidget *progress = card(QStringLiteral("progressCard"));
    auto *progressColumn = new QVBoxLayout(progress);
    progressColumn->setContentsMargins(0, 0, 0, 0);
    // The flag must go with the matching model: false with the week, true with the month.
    m_week = new RankingMasterProgressWidget(context(), false,
                                             m_controller->weekProgress().value_or(RankingMasterProgressModel{}));
    m_month = new RankingMasterProgressWidget(context(), true,
                                              m_controller->monthProgress().value_or(RankingMasterProgressModel{}));
    progressColumn->addWidget(m_week);
    auto *line = new QFrame;
    line->setFixedHeight(1);
    line->setStyleSheet(QStringLiteral("background: %1;").arg(AppTheme::css(AppTheme::divider)));
    progressColumn->addWidget(line);
    progressColumn->addWidget(m_month);
    column->addWidget(progress);
    // Takes the spare height, so the cards stay at the top when the view is taller than they are.
    column->addStretch(1);

    // Comes last, so the old body gives way only to a complete one.
    SocialWidgets::replaceBody(m_scroll, body);
}

} // namespace lumen
