#pragma once

#include "base/model/ListPaging.h"
#include "network/ORVNetworkProvider.h"

#include <QList>

#include <functional>
#include <optional>

// The copy-trading requests: one model or one list of models, decoded and with their client fields computed. The
// request road shows the server's message or the transport error; done runs exactly once, with nothing when no
// model or list arrived.
namespace FollowRequests {

template <class M> void finish(M &model)
{
    if constexpr (requires { model.didDecode(); })
        model.didDecode();
}

template <class M> void model(const ORVNetwork &target, std::function<void(std::optional<M>)> done)
{
    ORVNetworkProvider::request<M>(target, [done](const ResponseData<M> &data, qint64 code, const QString &) {
        if (code != CommonResponse::SuccessCode || data.kind != ResponseData<M>::Kind::Model || !data.model) {
            done(std::nullopt);
            return;
        }
        M decoded = *data.model;
        finish(decoded);
        done(decoded);
    });
}

template <class M> void list(const ORVNetwork &target, std::function<void(std::optional<QList<M>>)> done)
{
    ORVNetworkProvider::request<M>(target, [done](const ResponseData<M> &data, qint64 code, const QString &) {
        std::optional<QList<M>> rows = pageRows(data, code);
        if (rows) {
            for (M &row : *rows)
                finish(row);
        }
        done(rows);
    });
}

// A request whose reply only says yes or no: its code and message.
void plain(const ORVNetwork &target, std::function<void(qint64 code, const QString &msg)> done);

} // namespace FollowRequests
