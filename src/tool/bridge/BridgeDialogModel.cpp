#include "BridgeDialogModel.h"

namespace {
QString text(const QVariantMap &body, const char *key)
{
    const QVariant value = body.value(QString::fromLatin1(key));
    // Numbers are read as texts the way the model mapper does; anything else counts as missing.
    switch (value.typeId()) {
    case QMetaType::QString:
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Double:
        return value.toString();
    default:
        return {};
    }
}
} // namespace

BridgeDialogModel BridgeDialogModel::fromBody(const QVariantMap &body)
{
    return BridgeDialogModel{text(body, "title"),
                             text(body, "desc"),
                             text(body, "positiveStr"),
                             text(body, "negativeStr"),
                             text(body, "positiveCallback"),
                             text(body, "negativeCallback")};
}
