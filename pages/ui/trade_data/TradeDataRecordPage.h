#pragma once

#include "pages/ui/page/ModulePage.h"

class QStackedWidget;

namespace lumen {

class RefreshWidget;
class TabBarWidget;
class TradeDataRecordController;

// The user's past master periods in a week tab and a month tab; each tab loads when first shown and keeps its list.
class TradeDataRecordPage : public ModulePage
{
    Q_OBJECT
public:
    explicit TradeDataRecordPage(ModuleContext *context, QWidget *parent = nullptr);
    TabBarWidget *tabBar() const { return m_tabs; }
    RefreshWidget *list(int tab) const { return m_lists[tab]; }
    TradeDataRecordController *controller(int tab) const { return m_controllers[tab]; }

protected:
    void retranslate() override;

private:
    void showTab(int tab);
    void rebuildRows(int tab);

    TabBarWidget *m_tabs;
    QStackedWidget *m_stack;
    TradeDataRecordController *m_controllers[2] = {};
    RefreshWidget *m_lists[2] = {};
};

} // namespace lumen
