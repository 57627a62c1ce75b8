#pragma once

#include <QString>

class QWidget;

namespace lumen {

class ModuleContext;

// The coupon, cashback and invitation pages by route name; nothing for another route.
namespace RewardPages {
QWidget *make(const QString &routeName, ModuleContext *context);
}

} // namespace lumen
