/*
 * Gives its subclasses shortcuts to the context's translations, channel and HTTP access, to
 * navigation through the module root, and to a title bar of their own. The title is kept as a key,
 * so retranslate() can set it again before it calls render() for the page's own texts.
 */
#include "RewardPage.h"

#include "pages/global/ModuleContext.h"
#include "pages/http/HttpUtil.h"
#include "pages/ui/ModuleRoot.h"
#include "pages/ui/paged/PageOverlay.h"
#include "pages/widget/ImageWidget.h"
#include "pages/widget/TitleBar.h"

#include <QUrl>

#include <QVBoxLayout>

namespace lumen {

RewardPage::RewardPage(ModuleContext *context, const QString &titleKey, QWidget *parent)
    : ModulePage(context, titleKey, parent)
    , m_titleKey(titleKey)
{
    content()->setContentsMargins(0, 0, 0, 0);
    content()->setSpacing(0);
}

QString RewardPage::text(const QString &key, const QStringList &values) const
{
    return values.isEmpty() ? context()->tr(key) : context()->tr(key, values);
}

Translate RewardPage::translate() const
{
    ModuleContext *c = context();
    // The function holds the context and not the page, so it may outlive the page but not the
    // context.
    return [c](const QString &key, const QStringList &values) {
        return values.isEmpty() ? c->tr(key) : c->tr(key, values);
    };
}

void RewardPage::toast(const QString &text)
{
    PageToast::show(this, text);
}

void RewardPage::route(const QString &address, const QVariantMap &arguments)
{
    // Without a module root above the page the call does nothing.
    if (ModuleRoot *root = moduleRootOf(this))
        root->route(address, arguments);
}

PlatformChannel *RewardPage::channel() const
{
    return context()->channel();
}

HttpUtil *RewardPage::http() const
{
    return context()->http();
}

ImageWidget *RewardPage::image(const QString &url, int width, int height, bool isAvatar) const
{
    QString address = url;
    // A leading slash replaces the whole path of the API base and keeps its scheme and host: with
    // a base path of /api/, /img/a.png becomes /img/a.png on that host. Other addresses pass
    // unchanged.
    if (url.startsWith(u'/'))
        address = QUrl(http()->apiBase()).resolved(QUrl(url)).toString();
    return new ImageWidget(address, width, height, isAvatar, ModuleContext::pictures());
}

TitleBar *RewardPage::replaceTitleBar(QRgb background, QRgb foreground, QWidget *rightView)
{
    // The inherited bar is hidden rather than deleted, so titleBar() stays usable.
    titleBar()->hide();
    m_ownTitleBar = new TitleBar(QString(), background, foreground, rightView);
    m_ownTitleBar->setObjectName(QStringLiteral("titleBar"));
    m_ownTitleBar->setTopInset(context()->safeAreaTop());
    // Index 0 puts the bar above whatever the page has already added.
    content()->insertWidget(0, m_ownTitleBar);
    connect(m_ownTitleBar, &TitleBar::backTapped, this, [this] {
        // The root is looked up at the tap, so the page need not be under one when the bar is
        // made.
        if (ModuleRoot *root = moduleRootOf(this))
            root->back();
    });
    m_ownTitleBar->setTitle(text(m_titleKey));
    return m_ownTitleBar;
}

void RewardPage::retranslate()
{
    ModulePage::retranslate();
    if (m_ownTitleBar)
        m_ownTitleBar->setTitle(text(m_titleKey));
    render();
}

} // namespace lumen
