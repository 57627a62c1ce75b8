#pragma once

#include "pages/ui/page/ModulePage.h"

class QStackedWidget;

namespace lumen {

class MsgController;
class TabBarWidget;

// The message centre: one tab per message type, each a paged list of message cards.
class MsgPage : public ModulePage
{
    Q_OBJECT
public:
    explicit MsgPage(ModuleContext *context, QWidget *parent = nullptr);
    MsgController *controller() const { return m_controller; }
    TabBarWidget *tabBar() const { return m_tabs; }
    QStackedWidget *pages() const { return m_pages; }

private:
    void buildTabs();

    MsgController *m_controller;
    TabBarWidget *m_tabs;
    QStackedWidget *m_pages;
};

} // namespace lumen
