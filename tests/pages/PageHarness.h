/*
 * Lets a test run a module window against a local server and check what the window sent. SetUp
 * starts the server and fills the host's answers, a test registers its paths with answer(), and
 * open() builds the window from the host table and the server's address. An answered request is
 * turned back into plain fields, kept in seen and given to the reply function. Register the paths
 * before open(), since a page may send requests as soon as it is shown.
 */
#pragma once

#include "pages/ui/ModuleRoot.h"

#include "ApiWire.h"
#include "FakeHost.h"
#include "SandboxServer.h"

#include <QJsonDocument>
#include <QTest>
#include <QUrlQuery>

#include <gtest/gtest.h>

#include <memory>

// One module page against a sandbox server: the app side lends a token, a header and a stand-in encryption (the
// parameters' JSON in Base64), and every request a handler answers is kept with its decoded parameters.
class PageHarness : public ::testing::Test
{
protected:
    // Query and body fields share one map; on an equal key the body's value replaces the query's,
    // as it is inserted later.
    struct Seen
    {
        QString method;
        QString path;
        QMap<QString, QString> params; // the query, or the body's decrypted fields
        QByteArray contentType;
    };

    void SetUp() override
    {
        ASSERT_NE(server.start(), 0);
        host.answers.insert(QStringLiteral("getToken"), [](const QJsonObject &) {
            return FakeHost::Answer{ORV_REPLY_SUCCESS, QStringLiteral("t")};
        });
        host.answers.insert(QStringLiteral("getGeneralHeader"), [](const QJsonObject &) {
            return FakeHost::Answer{ORV_REPLY_SUCCESS, QStringLiteral("{\"locale\":\"en\"}")};
        });
        // answer() undoes these steps in reverse, so the two must change together.
        host.answers.insert(QStringLiteral("encryptParams"), [](const QJsonObject &args) {
            const QByteArray plain = QJsonDocument(args.value(QStringLiteral("params")).toObject()).toJson();
            // Base64 has no quotes or backslashes, so it goes into the JSON text without escaping.
            return FakeHost::Answer{
                ORV_REPLY_SUCCESS,
                QStringLiteral("{\"data\":\"%1\",\"stamp\":1765929600000}").arg(QString::fromLatin1(plain.toBase64()))};
        });
        host.answers.insert(QStringLiteral("openPage"), [](const QJsonObject &) {
            return FakeHost::Answer{ORV_REPLY_SUCCESS, std::nullopt};
        });
    }

    // Answers method and path with the reply of the handler; the request is kept in seen.
    void answer(const QString &method, const QString &path, std::function<SandboxReply(const Seen &)> reply)
    {
        server.setHandler(method, path, [this, reply, method, path](const SandboxRequest &request) {
            Seen s{method, path, {}, request.headers.value(QStringLiteral("content-type"))};
            for (const auto &[key, value] : request.query.queryItems(QUrl::FullyDecoded))
                s.params.insert(key, value);
            QString data;
            if (s.contentType.startsWith("multipart/form-data")) {
                for (const ApiWire::Part &part :
                     ApiWire::parseMultipart(request.body, s.contentType).value_or(QList<ApiWire::Part>{})) {
                    if (part.name == u"data")
                        data = QString::fromUtf8(part.body);
                }
            } else if (!request.body.isEmpty()) {
                // The +, / and = of Base64 may arrive escaped; FullyDecoded turns %3D back into =.
                data = QUrlQuery(QString::fromUtf8(request.body))
                           .queryItemValue(QStringLiteral("data"), QUrl::FullyDecoded);
            }
            // Empty or unreadable text gives an empty object, and the request then keeps just its
            // query parameters.
            const QJsonObject fields = QJsonDocument::fromJson(QByteArray::fromBase64(data.toLatin1())).object();
            for (auto it = fields.begin(); it != fields.end(); ++it)
                s.params.insert(it.key(), it.value().toString());
            seen.append(s);
            return reply(s);
        });
    }

    lumen::ModuleRoot &open(const QString &route)
    {
        root = std::make_unique<lumen::ModuleRoot>(route, table, server.baseUrl());
        root->resize(375, 812);
        root->show();
        // EXPECT and not ASSERT, because ASSERT works only in functions that return void.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(root.get()));
        return *root;
    }

    QList<Seen> seenAt(const QString &path) const
    {
        QList<Seen> out;
        for (const Seen &s : seen) {
            if (s.path == path)
                out.append(s);
        }
        return out;
    }

    // The order matters: table is made from host, and root, declared after them, is destroyed
    // before table, host and server.
    SandboxServer server;
    FakeHost host;
    OrvPageHost table = host.table();
    std::unique_ptr<lumen::ModuleRoot> root;
    QList<Seen> seen;
};
