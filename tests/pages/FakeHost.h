/*
 * Plays the app behind the C function table through which a module page calls out. A test fills
 * the answers by method name and hands table() to the page; each call then passes through invoke,
 * which picks the answer at once and delivers it on a later turn of the event loop. The table
 * points back to this object, so it must stay in place while the page can call.
 */
#pragma once

#include "tool/pagehost/PageModuleAbi.h"

#include <QCoreApplication>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <optional>

// The app's side of one module page for tests: answers each method from a table, later on the event loop like the
// app, and records every call and the pops.
struct FakeHost
{
    struct Answer
    {
        int kind = ORV_REPLY_SUCCESS;
        // Without a value the page receives a null pointer, with an empty one an empty text.
        std::optional<QString> value;
    };
    QHash<QString, std::function<Answer(const QJsonObject &)>> answers;
    QList<std::pair<QString, QJsonObject>> calls;
    int pops = 0;

    QStringList methods() const
    {
        QStringList out;
        for (const auto &call : calls)
            out << call.first;
        return out;
    }
    QStringList openedUrls() const
    {
        QStringList out;
        for (const auto &[method, args] : calls) {
            if (method == u"openPage")
                out << args.value(QStringLiteral("url")).toString();
        }
        return out;
    }

    OrvPageHost table()
    {
        OrvPageHost host{};
        host.abiVersion = ORV_PAGE_MODULE_ABI_VERSION;
        host.context = this;
        host.invokeMethod = &FakeHost::invoke;
        host.popPage = [](void *context) { ++static_cast<FakeHost *>(context)->pops; };
        return host;
    }

    static void invoke(void *context, const char *, const char *method, const char *argumentsJson,
                       OrvReplyFunction reply, void *replyContext)
    {
        auto *self = static_cast<FakeHost *>(context);
        const QString name = QString::fromUtf8(method);
        const QJsonObject args = QJsonDocument::fromJson(QByteArray(argumentsJson)).object();
        self->calls.append({name, args});
        // Kept when the table has no handler: value() then returns an empty std::function, which
        // tests false.
        Answer answer{ORV_REPLY_NOT_IMPLEMENTED, std::nullopt};
        if (const auto handler = self->answers.value(name))
            answer = handler(args);
        // The answer is copied into the lambda, and the bytes passed to reply live only until that
        // call returns.
        QTimer::singleShot(0, QCoreApplication::instance(), [reply, replyContext, answer] {
            const QByteArray value = answer.value.value_or(QString()).toUtf8();
            reply(replyContext, answer.kind, answer.value ? value.constData() : nullptr,
                  answer.kind == ORV_REPLY_ERROR ? "failed" : nullptr);
        });
    }
};
