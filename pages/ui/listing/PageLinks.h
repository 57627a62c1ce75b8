#pragma once

#include <QList>
#include <QString>

#include <optional>
#include <utility>

class QWidget;

namespace lumen {

// Links out of a page, through the module root the page sits in.
namespace PageLinks {
enum class Push { always, unlessOnTop };
// Opens a module address; with unlessOnTop nothing happens when the top page already shows that route's path.
void open(const QWidget *from, const QString &address, Push push = Push::unlessOnTop);
void openNative(const QWidget *from, const QString &path, const QList<std::pair<QString, QString>> &params = {});
void openNative(const QWidget *from, const QString &path, std::nullopt_t);
} // namespace PageLinks

} // namespace lumen
