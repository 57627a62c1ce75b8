#pragma once

#include <QHash>
#include <QList>
#include <QString>

namespace lumen::MessagesTables {
// Every locale's table, in the locales' order.
QList<std::pair<QString, QHash<QString, QString>>> all();
// The languages other than English, each a full table over the English keys.
QHash<QString, QString> zh_CN();
QHash<QString, QString> de_DE();
QHash<QString, QString> es_ES();
QHash<QString, QString> hi_IN();
QHash<QString, QString> it_IT();
QHash<QString, QString> ja_JP();
QHash<QString, QString> ko_KR();
QHash<QString, QString> ms_MY();
QHash<QString, QString> pt_PT();
QHash<QString, QString> th_TH();
QHash<QString, QString> vi_VN();
QHash<QString, QString> zh_TW();
} // namespace lumen::MessagesTables
