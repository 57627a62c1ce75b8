/*
 * Supplies the row builder that turns the controller's current messages into cards, in list order,
 * and wires each card's tapped link to the platform channel's openPage.
 */
#include "MsgListPageView.h"

#include "pages/global/ModuleContext.h"
#include "pages/ui/page/msg/MsgItemWidget.h"
#include "pages/ui/page/msg/MsgListController.h"

namespace lumen {

MsgListPageView::MsgListPageView(ModuleContext *context, MsgListController *controller, QWidget *parent)
    : RefreshWidget(context, controller, true, parent)
    , m_controller(controller)
{
    setObjectName(QStringLiteral("msgListPageView"));
    setRowBuilder(
        [this, context] {
            QList<QWidget *> rows;
            for (const MsgModel &message : m_controller->messages()) {
                // The card keeps its own copy of the message, so it stays valid after the
                // controller clears its list.
                auto *card = new MsgItemWidget(message);
                connect(card, &MsgItemWidget::linkTapped, context->channel(), &PlatformChannel::openPage);
                rows.append(card);
            }
            return rows;
        },
        20, QMargins(15, 15, 15, 15));
}

} // namespace lumen
