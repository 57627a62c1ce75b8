/*
 * Keeps the pages of one module in a stacked layout and decides whether an address opens here or
 * in the app. route() pushes an address that AppRoutes knows and hands others to the context's
 * channel; push() finds the route name, makePage() builds the widget for it and the stack shows
 * it. back() undoes one push, or asks the app to close the module when a single page is left. The
 * loading box and the toast belong to the root, not to a page, so they lie over whichever page is
 * on top.
 */
#include "ModuleRoot.h"

#include "pages/config/AppRoutes.h"
#include "pages/config/AppTheme.h"
#include "pages/global/ModuleContext.h"
#include "pages/http/HttpUtil.h"
#include "pages/ui/RewardPages.h"
#include "pages/ui/dialog/PageToast.h"
#include "pages/ui/listing/TradingPages.h"
#include "pages/ui/page/DefaultPage.h"
#include "pages/ui/page/HtmlPage.h"
#include "pages/ui/page/NotFoundPage.h"
#include "pages/ui/page/feedback/FeedBackPage.h"
#include "pages/ui/page/msg/MsgPage.h"
#include "pages/widget/DesignScale.h"

#include <QLabel>
#include <QLoggingCategory>
#include <QStackedLayout>
#include <QTimer>

Q_LOGGING_CATEGORY(lumenRoutes, "lumen.routes")

namespace lumen {

ModuleRoot::ModuleRoot(const QString &initialRoute, const OrvPageHost &host, const QString &apiBase, int safeAreaTop,
                       QWidget *parent)
    : QWidget(parent)
    , m_context(new ModuleContext(host, apiBase, this))
    , m_stack(new QStackedLayout(this))
    , m_loading(new QLabel(this))
{
    setObjectName(QStringLiteral("lumenRoot"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, AppTheme::color(AppTheme::background));
    setPalette(pal);
    m_stack->setContentsMargins(0, 0, 0, 0);
    // Keeps the layout from imposing the pages' minimum size on the root, in line with
    // minimumSizeHint().
    m_stack->setSizeConstraint(QLayout::SetNoConstraint);
    m_context->setSafeAreaTop(safeAreaTop);
    // Design points of a 375-point-wide screen, scaled to this root's width.
    m_scale = new DesignScale(this);

    // The shared loading box: one overlay for every request that asked for it.
    m_loading->setObjectName(QStringLiteral("lumenLoading"));
    // The box is a child of the root but not in the stack's layout, so resizeEvent() has to place
    // it.
    m_loading->setFixedSize(70, 70);
    m_loading->setAlignment(Qt::AlignCenter);
    m_loading->setText(QStringLiteral("…"));
    m_loading->setStyleSheet(QStringLiteral("background: %1; color: %2; border-radius: 10px; font-size: 24px;")
                                 .arg(AppTheme::css(AppTheme::overlay), AppTheme::css(AppTheme::white)));
    m_loading->hide();
    // New pages become siblings stacked above the box, so it is raised again at each change.
    connect(m_context->loading(), &LoadingCounter::showingChanged, this, [this](bool showing) {
        m_loading->setVisible(showing);
        m_loading->raise();
    });

    // Comes after the rest of the setup: the page's constructor may start requests, whose loading
    // signal is heard by now, and designScale() reads m_scale without a null check.
    push(AppRoutes::returnPage(initialRoute), {});
    m_context->updateLocale();
}

// The full address is pushed, not the matched name, because makePage() still reads the parameters
// from it.
void ModuleRoot::route(const QString &address, const QVariantMap &arguments)
{
    if (AppRoutes::match(address)) {
        push(address, arguments);
        return;
    }
    m_context->channel()->openPage(address);
}

void ModuleRoot::routeNative(const QString &path, const std::optional<QList<std::pair<QString, QString>>> &params)
{
    const QString address = AppRoutes::nativeAddress(path, params);
    qCInfo(lumenRoutes).noquote() << "routeNative=  " + address;
    m_context->channel()->openPage(address);
}

void ModuleRoot::back()
{
    if (m_stack->count() > 1) {
        QWidget *top = m_stack->currentWidget();
        m_stack->removeWidget(top);
        // Taking a widget out of the layout does not delete it. The deletion waits for the event
        // loop, since back() may be running from a click inside this very page.
        top->deleteLater();
        m_stack->setCurrentIndex(m_stack->count() - 1);
        return;
    }
    // The toast would close with the module: the app shows it on its own window instead, and only there while the
    // module slides away.
    if (const QString showing = toastText(); !showing.isEmpty()) {
        m_context->channel()->showToast(showing);
        PageToast::hide(this);
    }
    m_context->channel()->popPage();
}

int ModuleRoot::pageCount() const
{
    return m_stack->count();
}

QWidget *ModuleRoot::topPage() const
{
    return m_stack->currentWidget();
}

void ModuleRoot::showToast(const QString &text)
{
    PageToast::show(this, text);
}

QString ModuleRoot::toastText() const
{
    return PageToast::current(this);
}

double ModuleRoot::designScale() const
{
    return m_scale->factor();
}

void ModuleRoot::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Integer centring: at a width of 375 the 70-wide box stands at x = 152.
    m_loading->move((width() - m_loading->width()) / 2, (height() - m_loading->height()) / 2);
}

void ModuleRoot::push(const QString &address, const QVariantMap &arguments)
{
    // An address without a match is opened under the name "/" instead of being refused, so a push
    // always puts some page on the stack.
    const QString name = AppRoutes::match(address).value_or(QStringLiteral("/"));
    qCInfo(lumenRoutes).noquote() << "open" << name;
    QWidget *page = makePage(name, address, arguments);
    m_stack->addWidget(page);
    m_stack->setCurrentWidget(page);
}

// The branches are tried in order, and the trading and reward factories return null for a route
// that is not theirs, which passes control on. NotFoundPage takes what is left, including "/" in a
// build without LUMEN_DEVELOPER_MENU if no factory claims it. The arguments reach HtmlPage alone;
// trading pages get the parameters of the address. The page has no parent here and gets one when
// push() adds it to the stack.
QWidget *ModuleRoot::makePage(const QString &routeName, const QString &address, const QVariantMap &arguments)
{
    QWidget *page = nullptr;
    if (routeName == u"/html")
        page = new HtmlPage(m_context, arguments);
    else if (routeName == u"/app/feedback")
        page = new FeedBackPage(m_context);
    else if (routeName == u"/message/center")
        page = new MsgPage(m_context);
    else if (QWidget *trading = makeTradingPage(routeName, m_context, AppRoutes::pageParameters(address)))
        page = trading;
    else if (QWidget *reward = RewardPages::make(routeName, m_context))
        page = reward;
#ifdef LUMEN_DEVELOPER_MENU
    else if (routeName == u"/")
        page = new DefaultPage(m_context);
#endif
    else
        page = new NotFoundPage(m_context);
    page->setProperty("lumenRoute", address);
    page->setProperty("lumenParameters", AppRoutes::pageParameters(address));
    return page;
}

// The search starts at the parent, so a ModuleRoot passed in does not find itself. Null comes back
// for a null widget or one outside a module.
ModuleRoot *moduleRootOf(const QWidget *widget)
{
    for (QWidget *w = widget ? widget->parentWidget() : nullptr; w; w = w->parentWidget()) {
        if (auto *root = qobject_cast<ModuleRoot *>(w))
            return root;
    }
    return nullptr;
}

} // namespace lumen
