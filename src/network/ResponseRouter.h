#pragma once

#include "network/CommonResponse.h"
#include "network/ResponseTypes.h"

#include <QJsonArray>
#include <QJsonObject>

class ORVNetwork;

// The shape-independent half of the request completion: logs, envelope decoding, toasts and the decision of
// what reaches the caller. The typed half (ORVNetwork::handleResponse) only maps models.
struct ResponseRoute
{
    enum class Outcome { TransportError, Raw, Envelope, MapObject, MapList, SessionInvalid, ServerError };
    Outcome outcome = Outcome::Raw;
    qint64 code = 0;
    QString msg;
    CommonResponse envelope;
    QJsonObject object;
    QJsonArray array;
    QByteArray raw;

    static ResponseRoute route(const TransportResult &result, const ORVNetwork &target, bool logResult, bool mapsModel);
    // A code-200 reply whose data does not map: logged and shown like a server error; returns the message.
    static QString reportDecodeFailure(const ORVNetwork &target);
};
