#pragma once

#include <QHash>
#include <QList>
#include <QString>

namespace lumen::MessagesTables {
// Every locale's table, in the locales' order.
QList<std::pair<QString, QHash<QString, QString>>> all();
} // namespace lumen::MessagesTables
