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
    // Undecodable: a 2xx reply that is not an envelope, or a model reply whose data has no model's shape; it
    // completes as DecodeFailedCode with an empty message and shows nothing.
    enum class Outcome { TransportError, Raw, Undecodable, Envelope, MapObject, MapList, SessionInvalid, ServerError };
    Outcome outcome = Outcome::Raw;
    qint64 code = 0;
    QString msg;
    CommonResponse envelope;
    QJsonObject object;
    QJsonArray array;
    QByteArray raw;

    static ResponseRoute route(const TransportResult &result, const ORVNetwork &target, bool logResult, bool mapsModel);
    void undecodable(const ORVNetwork &target);
    // A code-200 reply whose data does not map: logged only.
    static void reportDecodeFailure(const ORVNetwork &target);
};
