/*
 * Shows the followed traders as rows built from FollowingController's list and passes unfollow
 * clicks back to it. The constructor gets the controller, connects its signals and starts the list
 * last. After that rebuildRows() makes the whole set of rows anew on each change of the controller
 * or the language, so the data stays in the controller and the widgets are only a picture of it.
 */
#include "FollowingPage.h"

#include "FollowingController.h"

#include "pages/base/get/RefreshWidget.h"
#include "pages/global/ModuleContext.h"
#include "pages/tools/StringUtils.h"
#include "pages/ui/dialog/PageToast.h"
#include "pages/ui/listing/PageLinks.h"
#include "pages/ui/listing/SocialStyle.h"
#include "pages/ui/listing/TapArea.h"
#include "pages/widget/ImageWidget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QPushButton>
#include <QVBoxLayout>

namespace lumen {

FollowingPage::FollowingPage(ModuleContext *context, QWidget *parent)
    : ModulePage(context, QStringLiteral("Genius_Focused_On"), parent)
    , m_network(ModuleContext::pictures())
{
    setObjectName(QStringLiteral("lumenFollowingPage"));
    HttpUtil *http = context->http();
    // The factory must be registered before find() asks for the controller. It captures the plain
    // http pointer by value, so it doesn't depend on the constructor's locals.
    controllers().lazyPut<FollowingController>([http] { return std::make_unique<FollowingController>(http); });
    m_controller = controllers().find<FollowingController>();
    m_list = new RefreshWidget(context, m_controller, true);
    m_list->setStyleSheet(QStringLiteral("#refreshBody { background: %1; }").arg(AppTheme::css(AppTheme::white)));
    content()->addWidget(m_list);
    connect(m_controller, &BaseGetController::toastRequested, this,
            [this](const QString &text) { PageToast::show(this, text); });
    connect(m_controller, &BaseGetController::changed, this, [this] { rebuildRows(); });
    // Translated texts are fixed into the labels when a row is built, so a new language needs new
    // rows.
    connect(context, &ModuleContext::localeChanged, this, [this] { rebuildRows(); });
    retranslate();
    // Comes after the connects, so that signals raised by the first load find their receivers.
    m_list->start();
}

void FollowingPage::rebuildRows()
{
    QList<QWidget *> rows;
    for (const FollowingModel &m : m_controller->followingList()) {
        auto *row = new TapArea;
        row->setObjectName(QStringLiteral("followingRow"));
        auto *line = new QHBoxLayout(row);
        line->setContentsMargins(16, 12, 16, 12);
        line->setSpacing(10);
        line->addWidget(new ImageWidget(m.profilePhoto.value_or(QString()), 38, 38, true, m_network));
        auto *texts = new QVBoxLayout;
        texts->setSpacing(3);
        auto *nameLine = new QHBoxLayout;
        auto *name = new QLabel(m.nickname.value_or(QString()));
        // The nickname comes from the server; plain text keeps Qt from reading markup in it.
        name->setTextFormat(Qt::PlainText);
        name->setObjectName(QStringLiteral("nickname"));
        name->setMaximumWidth(120);
        name->setText(name->fontMetrics().elidedText(name->text(), Qt::ElideRight, 120));
        name->setStyleSheet(SocialStyle::labelCss(AppTheme::titleText, 14, true));
        nameLine->addWidget(name);
        // The master badge: filled for a trader who holds master status now.
        const bool master = m.master.value_or(false);
        auto *badge = new QLabel(QStringLiteral("\u2605"));
        badge->setObjectName(master ? QStringLiteral("badgeMasterYes") : QStringLiteral("badgeMasterNo"));
        badge->setStyleSheet(SocialStyle::labelCss(master ? SocialStyle::orange : SocialStyle::grey, 13));
        nameLine->addWidget(badge);
        nameLine->addStretch(1);
        texts->addLayout(nameLine);
        auto *rate = new QLabel(context()->tr(QStringLiteral("Genius_Recently_Profit")) + QStringLiteral(": ") +
                                StringUtils::percentFormat(m.profitPercent));
        rate->setObjectName(QStringLiteral("recentProfit"));
        rate->setStyleSheet(SocialStyle::labelCss(SocialStyle::darkGrey, 12));
        texts->addWidget(rate);
        line->addLayout(texts, 1);
        auto *button = new QPushButton(context()->tr(QStringLiteral("Genius_Info_Focused")));
        button->setObjectName(QStringLiteral("unfollowButton"));
        button->setCursor(Qt::PointingHandCursor);
        button->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: %2; border: none; "
                                             "border-radius: 12px; padding: 4px 12px; font-size: 12px; }")
                                  .arg(AppTheme::css(SocialStyle::lightBox), AppTheme::css(SocialStyle::darkGrey)));
        line->addWidget(button);
        // The model is captured by value, since the list it comes from can be cleared or changed
        // while this button still exists.
        connect(button, &QPushButton::clicked, this, [this, m] { m_controller->unFollow(m); });
        // canOpen() must pass before masterId is dereferenced; a row whose id is absent or 0
        // ignores the tap.
        connect(row, &TapArea::tapped, this, [this, m] {
            if (m.canOpen())
                PageLinks::openNative(this, QStringLiteral("/app/home/mogul/trade/info"),
                                      {{QStringLiteral("geniusId"), QString::number(*m.masterId)},
                                       {QStringLiteral("masterType"), QStringLiteral("WEEK")}});
        });
        rows.append(row);
        // Thin dividers, indented past the avatar.
        auto *divider = new QFrame;
        divider->setFixedHeight(1);
        // 64 is the row's left margin of 16, plus the picture's 38, plus the spacing of 10.
        divider->setStyleSheet(
            QStringLiteral("background: %1; margin-left: 64px;").arg(AppTheme::css(AppTheme::divider)));
        rows.append(divider);
    }
    // Two widgets stand for each trader, the row and its divider: three traders give six entries.
    m_list->setRows(rows);
}

} // namespace lumen
