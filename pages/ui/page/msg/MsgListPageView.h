#pragma once

#include "pages/base/get/RefreshWidget.h"

namespace lumen {

class MsgListController;

// The message list of one type: cards one under the other, 20 apart, with pull-to-refresh and load-more. A card
// with a link opens it through the app.
class MsgListPageView : public RefreshWidget
{
    Q_OBJECT
public:
    MsgListPageView(ModuleContext *context, MsgListController *controller, QWidget *parent = nullptr);
    MsgListController *controller() const { return m_controller; }

private:
    MsgListController *m_controller;
};

} // namespace lumen
