/*
 * Answers the account-opening requests: three lookups from fixed tables, the identity submission,
 * and three mail or message requests that only confirm. Each handler is wrapped by guarded, so the
 * session check comes before its parameters are read. submit checks the fields in turn and, when
 * nothing is refused, appends the submission to m_submissions, the only state kept here between
 * requests.
 */
#include "KycOperations.h"

#include "ApiOperations.h"

#include <QJsonArray>

namespace {

// One row feeds two answers: the region list sends the code, name and phone code, the page
// information sends the age and the two proof flags. A new region needs only a new row.
struct Region
{
    const char *code;
    const char *desc;
    const char *phoneCode;
    int adultAge;
    bool addressProof;
    bool selfie;
};

// Japan asks for a proof of address, Australia for a selfie, Germany for both; Singapore's adult age is 21.
const Region regions[] = {
    {"JP", "Japan", "81", 18, true, false},
    {"SG", "Singapore", "65", 21, false, false},
    {"AU", "Australia", "61", 18, false, true},
    {"DE", "Germany", "49", 18, true, true},
};

SandboxReply needsLogin()
{
    return SandboxReply::error(402, QStringLiteral("Login expired, please log in again"));
}

} // namespace

KycOperations::KycOperations(SandboxServer &server, ApiOperations &api)
    : m_api(api)
{
    // Wraps a handler so that a request without a session gets the 402 reply and never reaches it.
    // The wrapper keeps a pointer to this object, which therefore has to outlive the handlers on
    // the server.
    const auto guarded = [this](std::function<SandboxReply(const SandboxRequest &)> answer) {
        return [this, answer = std::move(answer)](const SandboxRequest &r) {
            return m_api.hasSession(r) ? answer(r) : needsLogin();
        };
    };
    server.setHandler(QStringLiteral("GET"), QStringLiteral("/user/info/identity/region/list"),
                      guarded([](const SandboxRequest &) {
                          QJsonArray list;
                          for (const Region &r : regions)
                              list.append(QJsonObject{{QStringLiteral("code"), QLatin1String(r.code)},
                                                      {QStringLiteral("desc"), QLatin1String(r.desc)},
                                                      {QStringLiteral("phoneCode"), QLatin1String(r.phoneCode)},
                                                      {QStringLiteral("selectFlag"), false}});
                          return SandboxReply::envelope(list);
                      }));
    server.setHandler(
        QStringLiteral("GET"), QStringLiteral("/user/auth/documentType"), guarded([](const SandboxRequest &) {
            QJsonArray list;
            for (const auto &[name, type] : {std::pair{"ID card", "ID_CARD"}, std::pair{"Passport", "PASSPORT"},
                                             std::pair{"Driving licence", "DRIVER_LICENSE"}})
                list.append(QJsonObject{{QStringLiteral("name"), QLatin1String(name)},
                                        {QStringLiteral("type"), QLatin1String(type)}});
            return SandboxReply::envelope(list);
        }));
    server.setHandler(
        QStringLiteral("GET"), QStringLiteral("/trade/account/open/pageInfo"), guarded([](const SandboxRequest &r) {
            const QString code = r.params.value(QStringLiteral("region"));
            // The match is exact, case included: "DE" gives adult age 18 with both proofs asked
            // for, while "de" falls through to the 400.
            for (const Region &region : regions) {
                if (code == QLatin1String(region.code))
                    return SandboxReply::envelope(QJsonObject{{QStringLiteral("adultAge"), region.adultAge},
                                                              {QStringLiteral("provideAddrProof"), region.addressProof},
                                                              {QStringLiteral("provideSelfieWithID"), region.selfie}});
            }
            return SandboxReply::error(400, QStringLiteral("Unknown region"));
        }));
    server.setHandler(QStringLiteral("PUT"), QStringLiteral("/user/info/update/identity/audit"),
                      guarded([this](const SandboxRequest &r) { return submit(r); }));
    // The MetaTrader 5 mails and messages: nothing is really sent.
    for (const auto &[path, what] :
         {std::pair{"/trade/account/password/sendSms", "The password has been sent by SMS"},
          std::pair{"/trade/account/password/sendEmail", "The password has been sent by email"},
          std::pair{"/trade/account/mt5/download/email", "The download link has been sent by email"}}) {
        // A named copy for the handler to keep, because it runs after this loop pass has ended.
        const QString text = QLatin1String(what);
        server.setHandler(QStringLiteral("GET"), QLatin1String(path), guarded([text](const SandboxRequest &r) {
                              if (r.params.value(QStringLiteral("accountId")).isEmpty())
                                  return SandboxReply::error(400, QStringLiteral("accountId is required"));
                              return SandboxReply{200, text, QJsonValue()};
                          }));
    }
}

SandboxReply KycOperations::submit(const SandboxRequest &request)
{
    const auto value = [&request](const char *key) { return request.params.value(QLatin1String(key)); };
    // documentType is not in this list, so a submission without it is accepted and stored without
    // that key. The first field found empty is the one the error names.
    for (const char *key : {"name", "birthday", "documentNo", "region", "photos"}) {
        if (value(key).isEmpty())
            return SandboxReply::error(400, QStringLiteral("%1 is required").arg(QLatin1String(key)));
    }
    // Each photo must be one the broker stored.
    for (const QString &photo : value("photos").split(QLatin1Char(','))) {
        // The stored path may stand anywhere in the entry, so a full address passes too. A
        // trailing comma leaves an empty last entry, which is refused here.
        if (!photo.contains(QLatin1String("/files/upload-")))
            return SandboxReply::error(400, QStringLiteral("Unknown photo"));
    }
    // Comes after the field checks, so an incomplete submission gets 400 even with such a number,
    // and before the append, so a refused one is not recorded.
    if (value("documentNo").startsWith(QLatin1String("BOUND")))
        return SandboxReply::error(DocumentBoundCode, QStringLiteral("The ID number has been bound"));
    QJsonObject sent;
    for (const char *key : {"name", "birthday", "documentNo", "documentType", "region", "photos"}) {
        if (request.params.contains(QLatin1String(key)))
            sent.insert(QLatin1String(key), value(key));
    }
    // Earlier entries are not replaced: sending the same data twice gives two entries, in order of
    // arrival.
    m_submissions.append(sent);
    return SandboxReply::envelope(QJsonValue());
}
