#pragma once

#include "pages/base/get/BaseGetPageController.h"
#include "pages/bean/CashbackModels.h"

#include <QList>

#include <functional>
#include <optional>

namespace lumen {

class ModuleContext;

// The cashback figures and the recommended tasks, both asked for at once when the controller is made; a failed
// request shows the server's message.
class CashbackDetailController : public BaseGetController
{
    Q_OBJECT
public:
    CashbackDetailController(ModuleContext *context, std::function<void(const QString &)> toast,
                             QObject *parent = nullptr);
    const std::optional<CashbackStatModel> &stat() const { return m_stat; }
    const QList<CashbackRecommendTaskModel> &tasks() const { return m_tasks; }

    void getCashbackStatInfo();
    void getCashbackRecommendTasks();
    // Only while the convertible bonus is above zero; a success reloads the figures.
    void exchange();
    // The details sheet's two rule texts, once the figures are there.
    void showTradeDialog(std::function<void(const QString &title, const QString &note)> show);

private:
    ModuleContext *m_context;
    std::function<void(const QString &)> m_toast;
    std::optional<CashbackStatModel> m_stat;
    QList<CashbackRecommendTaskModel> m_tasks;
};

} // namespace lumen
