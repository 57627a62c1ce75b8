/*
 * Builds the message page: a tab bar above a stack with one list view per message type. Each
 * change the controller reports makes buildTabs() discard the views and create tabs and views
 * anew. A tab's index is used directly as the index in the stack, so both must keep the same
 * order.
 */
#include "MsgPage.h"

#include "pages/config/AppTheme.h"
#include "pages/global/ModuleContext.h"
#include "pages/ui/page/msg/MsgController.h"
#include "pages/ui/page/msg/MsgListController.h"
#include "pages/ui/page/msg/MsgListPageView.h"
#include "pages/widget/TabBarWidget.h"

#include <QStackedWidget>
#include <QVBoxLayout>

namespace lumen {

MsgPage::MsgPage(ModuleContext *context, QWidget *parent)
    : ModulePage(context, QStringLiteral("Message_Title"), parent)
    , m_tabs(new TabBarWidget({}))
    , m_pages(new QStackedWidget)
{
    setObjectName(QStringLiteral("msgPage"));
    // The factory has to be registered before find() below asks for the controller.
    controllers().lazyPut<MsgController>([this, context] {
        return std::make_unique<MsgController>(context->http(), controllers(),
                                               [context](const QString &key) { return context->tr(key); });
    });
    m_controller = controllers().find<MsgController>();
    m_pages->setObjectName(QStringLiteral("msgTabPages"));
    m_pages->setAutoFillBackground(true);
    QPalette pal = m_pages->palette();
    pal.setColor(QPalette::Window, AppTheme::color(AppTheme::background));
    m_pages->setPalette(pal);
    content()->addWidget(m_tabs);
    content()->addWidget(m_pages, 1);
    connect(m_tabs, &TabBarWidget::currentChanged, m_pages, &QStackedWidget::setCurrentIndex);
    connect(m_controller, &MsgController::toast, this, &ModulePage::showToast);
    connect(m_controller, &BaseGetController::changed, this, &MsgPage::buildTabs);
    // The type list is requested after the signals are connected, so a change or toast reported at
    // once is not missed.
    m_controller->getMsgTypeList();
    retranslate();
}

void MsgPage::buildTabs()
{
    while (m_pages->count() > 0) {
        QWidget *page = m_pages->widget(0);
        // Taking a page out of the stack does not delete it, hence the separate deleteLater().
        m_pages->removeWidget(page);
        page->deleteLater();
    }
    for (const MsgTypeModel &type : m_controller->types()) {
        auto *list = controllers().find<MsgListController>(type.typeCode.value_or(QString()));
        m_pages->addWidget(new MsgListPageView(context(), list));
    }
    m_tabs->setTabs(m_controller->getTabs());
    // Both indexes are set, so bar and stack agree after a rebuild even if the bar reports no
    // change.
    m_tabs->setCurrentIndex(0);
    m_pages->setCurrentIndex(0);
}

} // namespace lumen
