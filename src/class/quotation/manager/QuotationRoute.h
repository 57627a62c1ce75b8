#pragma once

#include <QString>

#include <functional>

// The app URLs the quote screens open. The app shell installs the opener (its router); until then a link is
// only logged. Query values from the server are component-encoded, so a code holding "&", "=" or "#" cannot
// change the link.
namespace QuotationRoute {

inline const QString detail = QStringLiteral("tallyvane://qmz/quotation/detail");
inline const QString add = QStringLiteral("tallyvane://qmz/quotation/add");
inline const QString color = QStringLiteral("tallyvane://qmz/app/color");
inline const QString main = QStringLiteral("tallyvane://qmz/app/main");

// "tallyvane://qmz/quotation/detail?symbolCode=<encoded code>".
QString detailURL(const QString &symbolCode);
// The URL with "?" (or "&" when it already has a query) and key=encoded value.
QString withQuery(const QString &url, const QString &key, const QString &value);

void setOpener(std::function<void(const QString &url)> opener);
void open(const QString &url);

} // namespace QuotationRoute
