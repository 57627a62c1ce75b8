#pragma once

#include "network/CommonResponse.h"

#include <QByteArray>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

// What the HTTP client reports for one request: a response (any HTTP status) or a transport error.
struct TransportResult
{
    bool isTransportError = false;
    qint64 errorCode = 0;
    QString errorDescription;
    int httpStatus = 0;
    QByteArray body;
    // The request went out with a session token that is no longer the current one, nor renewed into it: a 402 it
    // brings speaks of a session already gone, not of the current one.
    bool answersOldToken = false;

    static TransportResult response(int status, QByteArray body)
    {
        return {false, 0, {}, status, std::move(body), false};
    }
    static TransportResult failure(qint64 code, QString description)
    {
        return {true, code, std::move(description), 0, {}, false};
    }
};

// The data handed to a request's caller. Which member holds it depends on the outcome:
// None (transport error, 402, local failure), Model or List (code 200 mapped), Envelope (code 200 without a
// model, or data of another shape), Data (other server codes: data as received), Raw (not an envelope).
template <typename T> struct ResponseData
{
    enum class Kind { None, Model, List, Envelope, Data, Raw };
    Kind kind = Kind::None;
    std::optional<T> model;
    QList<T> list;
    CommonResponse envelope;
    QJsonValue data;
    QByteArray raw;
};

template <typename T>
using ResponseHandler = std::function<void(const ResponseData<T> &data, qint64 code, const QString &msg)>;
