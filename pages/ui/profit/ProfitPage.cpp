/*
 * Shows the profit posts as a scrolling list under a coloured band, with a title bar laid over the
 * top. Two data paths run from the controller: its changed signal rebuilds the cards from its
 * list, and its fadeChanged signal repaints the bar. The scroll bar feeds the offset into the
 * controller, which answers with the fade, so the page holds no fade state of its own. The light
 * and dark titles are two stacked widgets of which one is shown at a time.
 */
#include "ProfitPage.h"

#include "ProfitController.h"
#include "ProfitItemWidget.h"

#include "pages/base/get/RefreshWidget.h"
#include "pages/global/ModuleContext.h"
#include "pages/ui/ModuleRoot.h"
#include "pages/ui/listing/PageLinks.h"
#include "pages/ui/listing/SocialStyle.h"
#include "pages/widget/TitleBar.h"

#include <QDateTime>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace lumen {

ProfitPage::ProfitPage(ModuleContext *context, QWidget *parent)
    : QWidget(parent)
    , m_context(context)
    , m_network(ModuleContext::pictures())
    , m_controller(new ProfitController(context->http(), this))
    , m_heading(new QLabel)
    , m_whiteBar(new QWidget(this))
    , m_lightTitle(new TitleBar(QString(), SocialStyle::transparent, AppTheme::white, nullptr, this))
    , m_darkTitle(new TitleBar(QString(), SocialStyle::transparent, AppTheme::titleText, nullptr, this))
{
    setObjectName(QStringLiteral("lumenProfitPage"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, AppTheme::color(AppTheme::background));
    setPalette(pal);

    // The band scrolls with the list, as its header.
    auto *band = new QWidget;
    band->setObjectName(QStringLiteral("profitBand"));
    band->setAttribute(Qt::WA_StyledBackground);
    band->setStyleSheet(QStringLiteral("#profitBand { background: %1; }").arg(AppTheme::css(SocialStyle::band)));
    auto *bandColumn = new QVBoxLayout(band);
    // The extra 60 pixels leave room for the title bar, which floats over the band instead of
    // taking space in the layout.
    bandColumn->setContentsMargins(20, context->safeAreaTop() + 60, 20, 24);
    m_heading->setObjectName(QStringLiteral("profitHeading"));
    m_heading->setStyleSheet(SocialStyle::labelCss(AppTheme::white, 28, true));
    bandColumn->addWidget(m_heading);

    m_list = new RefreshWidget(context, m_controller, true, this);
    m_list->setHeader(band);
    m_list->setRowLayout(8, QMargins(12, 0, 12, 0));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_list);

    m_whiteBar->setObjectName(QStringLiteral("profitWhiteBar"));
    // Lets clicks and wheel turns over the white bar pass to what lies beneath it.
    m_whiteBar->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_lightTitle->setTopInset(context->safeAreaTop());
    m_darkTitle->setTopInset(context->safeAreaTop());
    // Both bars need the back connection, since either may be the one showing.
    for (TitleBar *bar : {m_lightTitle, m_darkTitle}) {
        connect(bar, &TitleBar::backTapped, this, [this] {
            if (ModuleRoot *root = moduleRootOf(this))
                root->back();
        });
    }

    connect(m_list->scrollArea()->verticalScrollBar(), &QScrollBar::valueChanged, m_controller,
            &ProfitController::setScrollOffset);
    connect(m_controller, &ProfitController::fadeChanged, this, [this] { applyFade(); });
    connect(m_controller, &BaseGetController::changed, this, [this] { rebuildRows(); });
    // The cards translate their texts when built, so a new language needs new cards as well as new
    // titles.
    connect(context, &ModuleContext::localeChanged, this, [this] {
        retranslate();
        rebuildRows();
    });
    retranslate();
    // fadeChanged is emitted only when the fade differs from the stored one, so the starting state
    // has to be applied by hand; without this both titles would show at once.
    applyFade();
    m_list->start();
}

TitleBar *ProfitPage::visibleTitleBar() const
{
    // isHidden tells whether the bar itself was hidden, so the answer is right even before the
    // page is on screen, when isVisible would be false for both.
    return m_darkTitle->isHidden() ? m_lightTitle : m_darkTitle;
}

double ProfitPage::barOpacity() const
{
    return m_controller->fade().opacity;
}

void ProfitPage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int barHeight = m_lightTitle->sizeHint().height();
    // These three are outside the layout and get their geometry here. The order matters: the white
    // bar is raised first and the titles after it, so it covers the list but not the titles.
    for (QWidget *w : {m_whiteBar, static_cast<QWidget *>(m_lightTitle), static_cast<QWidget *>(m_darkTitle)}) {
        w->setGeometry(0, 0, width(), barHeight);
        w->raise();
    }
}

void ProfitPage::rebuildRows()
{
    // Read once before the loop, so the ages on the cards are measured from the same moment.
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    QList<QWidget *> rows;
    for (const ProfitModel &post : m_controller->profitList()) {
        auto *item = new ProfitItemWidget(post, m_context, m_network, now);
        connect(item, &ProfitItemWidget::followTapped, this, [this](const QString &symbol) {
            PageLinks::openNative(this, QStringLiteral("/quotation/detail"), {{QStringLiteral("symbolCode"), symbol}});
        });
        rows.append(item);
    }
    m_list->setRows(rows);
}

void ProfitPage::applyFade()
{
    const ProfitController::TitleFade fade = m_controller->fade();
    QColor white = AppTheme::color(AppTheme::white);
    white.setAlphaF(float(fade.opacity));
    // HexArgb puts the alpha in front of the colour digits: an opacity of 0.5 is written as 80,
    // and 0 as 00, which leaves the band fully visible.
    m_whiteBar->setStyleSheet(QStringLiteral("background: %1;").arg(white.name(QColor::HexArgb)));
    m_whiteBar->setAttribute(Qt::WA_StyledBackground);
    m_lightTitle->setVisible(!fade.black);
    m_darkTitle->setVisible(fade.black);
}

void ProfitPage::retranslate()
{
    m_heading->setText(m_context->tr(QStringLiteral("Transcation_Message_Profit_Plaza")));
    m_lightTitle->setTitle(m_context->tr(QStringLiteral("Home_Transcation_Message")));
    m_darkTitle->setTitle(m_context->tr(QStringLiteral("Home_Transcation_Message")));
}

} // namespace lumen
