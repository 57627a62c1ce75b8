/*
 * Answers the requests behind the two beneficiary forms, Epay and Zota. The constructor registers
 * the handlers, and those the app calls go through a wrapper that turns away a request without a
 * known session. List requests return fixed arrays unless the test hook has marked that list as
 * failing. Both save methods check the SMS code, then the fields, then whether a record exists,
 * and write to the user's withdrawal desk as their last step, so a refused save leaves the stored
 * record as it was.
 */
#include "BeneficiaryOperations.h"

#include "ApiOperations.h"
#include "WithdrawOperations.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {
// These ids are offered to the form but not looked up again: saveEpay() accepts a bankId that is
// not empty, while saveZota() insists on one from its own list.
QJsonArray epayBanks()
{
    QJsonArray list;
    const std::initializer_list<std::pair<const char *, const char *>> banks{
        {"101", "Mizuho Bank"},    {"102", "Banco do Brasil"},   {"103", "Banco de la Nacion Argentina"},
        {"104", "Deutsche Bank"},  {"105", "Commonwealth Bank"}, {"106", "State Bank of India"},
        {"107", "Bank of America"}};
    for (const auto &[id, name] : banks)
        list.append(QJsonObject{{QStringLiteral("bankId"), QLatin1String(id)},
                                {QStringLiteral("bankName"), QString::fromUtf8(name)},
                                {QStringLiteral("countryCode"), QString()},
                                {QStringLiteral("locationId"), QStringLiteral("1")}});
    return list;
}

// The Zota list names its fields "id" and "name"; one entry carries an id that is not a number.
QJsonArray zotaBanks()
{
    QJsonArray list;
    const std::initializer_list<std::pair<const char *, const char *>> banks{
        {"33", "MUFG Bank"}, {"34", "Sumitomo Mitsui Banking"}, {"35", "Resona Bank"}, {"JPB-X", "Japan Post Bank"}};
    for (const auto &[id, name] : banks)
        list.append(
            QJsonObject{{QStringLiteral("id"), QLatin1String(id)}, {QStringLiteral("name"), QLatin1String(name)}});
    return list;
}

// Serves both account type requests, and saveZota() also reads the Zota variant to find the
// description of a chosen type. A code changed here therefore changes what a saved record shows.
QJsonArray accountTypes(bool zota)
{
    const auto entry = [](const char *code, const char *desc) {
        return QJsonObject{{QStringLiteral("accountType"), QLatin1String(code)},
                           {QStringLiteral("accountTypeDesc"), QLatin1String(desc)}};
    };
    if (zota)
        return QJsonArray{entry("ORDINARY", "Ordinary"), entry("CURRENT", "Current")};
    return QJsonArray{entry("CHECKING", "Checking account"), entry("SAVINGS", "Savings account")};
}

// Fields copied from the request to the Epay record under the same name. One the request leaves
// out is stored as an empty string, so an update replaces the whole set and does not merge with
// the old values. The postal code is missing here because the request and the record spell its key
// differently.
const char *const epayKeys[] = {
    "address",   "bankId",     "cardBank",   "city",       "email",      "firstname",   "lastname",
    "phone",     "gender",     "locationId", "cardNumber", "branchName", "branchCode",  "birthdayDate",
    "issueDate", "expireDate", "middlename", "state",      "cpf",        "accountType", "accountTypeDesc"};
} // namespace

// The handlers keep this object's address and use both references when a request comes in, so this
// object, the API operations and the withdrawal operations must stay alive and in place for as
// long as the server can call them.
BeneficiaryOperations::BeneficiaryOperations(SandboxServer &server, ApiOperations &api, WithdrawOperations &withdraw)
    : m_api(api)
    , m_withdraw(withdraw)
{
    auto on = [this, &server](const char *method, const char *path,
                              std::function<SandboxReply(const SandboxRequest &)> answer,
                              WireInput::Params params = {}) {
        // The answer is captured by copy because the parameter is gone once the wrapper returns,
        // while the handler stays with the server.
        server.setHandler(QLatin1String(method), QLatin1String(path), std::move(params),
                          [this, answer](const SandboxRequest &r) {
                              if (!m_api.hasSession(r))
                                  return SandboxReply::error(402, QStringLiteral("Login expired, please log in again"));
                              return answer(r);
                          });
    };
    // The failing set is read when a request arrives, not at registration, so the test hook takes
    // effect from the next request on. The names passed here must match the choices the hook
    // accepts, or a list could not be made to fail.
    auto list = [this](const QString &name, const QJsonArray &items) {
        if (m_failing.contains(name))
            return SandboxReply::error(500, QStringLiteral("The list is not available right now"));
        return SandboxReply::envelope(items);
    };
    on("GET", "/pay/withdraw/banks",
       [list](const SandboxRequest &) { return list(QStringLiteral("banks"), epayBanks()); });
    // Only the Zota form lists its banks here (Epay's are /pay/withdraw/banks).
    on("GET", "/pay/bank/list",
       [list](const SandboxRequest &) { return list(QStringLiteral("zotaBanks"), zotaBanks()); },
       {WireInput::Param::choice(QStringLiteral("channel"), {QStringLiteral("ZOTA")})});
    on("GET", "/pay/withdraw/user/accountType",
       [list](const SandboxRequest &) { return list(QStringLiteral("accountTypes"), accountTypes(false)); });
    on("GET", "/pay/withdraw/zota/account/accountType",
       [list](const SandboxRequest &) { return list(QStringLiteral("zotaAccountTypes"), accountTypes(true)); });
    on("POST", "/pay/withdraw/user/add", [this](const SandboxRequest &r) { return saveEpay(r, false); });
    on("POST", "/pay/withdraw/user/update", [this](const SandboxRequest &r) { return saveEpay(r, true); });
    // A Zota bank id is a whole number from 0: the form sends 0 for a listed bank whose id is no number ("Japan Post
    // Bank"), and that request reaches the handler, which answers it as no bank it knows.
    const WireInput::Params zota{
        WireInput::Param::integer(QStringLiteral("bankId"), 0, std::numeric_limits<qint64>::max())};
    on(
        "POST", "/pay/withdraw/zota/account/add", [this](const SandboxRequest &r) { return saveZota(r, false); }, zota);
    on(
        "POST", "/pay/withdraw/zota/account/update", [this](const SandboxRequest &r) { return saveZota(r, true); },
        zota);

    // Registered without the session wrapper, so a test can call it before signing in. It reads
    // the query directly because ApiWire::gate() lets "/sandbox/" paths through without filling in
    // the request's parameters.
    server.setHandler(QStringLiteral("POST"), QStringLiteral("/sandbox/beneficiary/fail"),
                      {WireInput::Param::choice(QStringLiteral("list"),
                                                {QStringLiteral("banks"), QStringLiteral("zotaBanks"),
                                                 QStringLiteral("accountTypes"), QStringLiteral("zotaAccountTypes")}),
                       WireInput::Param::hookSwitch()},
                      [this](const SandboxRequest &r) {
                          const QString name = r.query.queryItemValue(QStringLiteral("list"));
                          if (r.query.queryItemValue(QStringLiteral("on")) == QLatin1String("1"))
                              m_failing.insert(name);
                          else
                              m_failing.remove(name);
                          return SandboxReply::envelope(QJsonValue());
                      });
}

// The code is compared with the last one sent to the mobile member, not to a number from the
// request or the user's record, so a test for another number has to set that member. An empty code
// is refused, as is a change made before a code was sent.
bool BeneficiaryOperations::codeAccepted(const SandboxRequest &request) const
{
    const QString code = request.params.value(QStringLiteral("verifyCode"));
    const auto sent = m_api.users().lastCode(mobile, QStringLiteral("PHONE"));
    return !code.isEmpty() && sent && *sent == code;
}

SandboxReply BeneficiaryOperations::saveEpay(const SandboxRequest &r, bool update)
{
    WithdrawOperations::Desk &desk = m_withdraw.desk(m_api.userIdOf(r));
    if (!codeAccepted(r))
        return SandboxReply::error(601, QStringLiteral("Verification code is incorrect"));
    // The fields a record cannot do without. The others in epayKeys may be empty and are stored
    // that way.
    for (const char *key : {"firstname", "lastname", "bankId", "cardBank", "cardNumber", "phone"}) {
        if (r.params.value(QLatin1String(key)).isEmpty())
            return SandboxReply::error(400, QStringLiteral("Please complete the beneficiary information"));
    }
    // Refuses both mismatches at once: an update without a record (true against false) and an add
    // on top of one (false against true). Past this line an update is certain to have a record,
    // which the dereference below relies on.
    if (update != desk.epay.has_value())
        return SandboxReply::error(400, update ? QStringLiteral("No beneficiary to update")
                                               : QStringLiteral("A beneficiary already exists"));
    // The counter moves on for an add alone: the first record gets 601, the next 602, and an
    // update keeps the id it had. The id is not among the copied keys, so a request cannot change
    // it.
    QJsonObject record = update ? *desk.epay : QJsonObject{{QStringLiteral("idField"), m_nextId++}};
    for (const char *key : epayKeys)
        record.insert(QLatin1String(key), r.params.value(QLatin1String(key)));
    record.insert(QStringLiteral("postCode"), r.params.value(QStringLiteral("postcode")));
    desk.epay = record;
    // A save sets the check code back to 200, whatever it held before.
    desk.epayCheckCode = 200;
    return SandboxReply::envelope(QJsonValue());
}

SandboxReply BeneficiaryOperations::saveZota(const SandboxRequest &r, bool update)
{
    WithdrawOperations::Desk &desk = m_withdraw.desk(m_api.userIdOf(r));
    if (!codeAccepted(r))
        return SandboxReply::error(601, QStringLiteral("Verification code is incorrect"));
    // The number is compared as decimal text: 34 becomes "34" and finds "Sumitomo Mitsui Banking",
    // while 0 becomes "0", matches no entry and leaves the name empty, which is refused below.
    const qint64 bankId = r.integer(QStringLiteral("bankId"));
    QString bankName;
    for (const QJsonValue &bank : zotaBanks()) {
        if (bank[QStringLiteral("id")].toString() == QString::number(bankId))
            bankName = bank[QStringLiteral("name")].toString();
    }
    if (bankName.isEmpty())
        return SandboxReply::error(400, QStringLiteral("Unknown bank"));
    if (r.params.value(QStringLiteral("bankAccountNumber")).isEmpty())
        return SandboxReply::error(400, QStringLiteral("Please complete the bank account"));
    if (update != desk.zota.has_value())
        return SandboxReply::error(400, update ? QStringLiteral("No bank account to update")
                                               : QStringLiteral("A bank account already exists"));
    // The holder's name is set when the account is added and kept by an update, as the request's
    // fields do not touch it.
    QJsonObject record = update ? *desk.zota : QJsonObject{{QStringLiteral("name"), QStringLiteral("Demo Trader")}};
    // Stored as a number, unlike the Epay record, which keeps its bank id as text.
    record.insert(QStringLiteral("bankId"), bankId);
    record.insert(QStringLiteral("bankName"), bankName);
    record.insert(QStringLiteral("bankAccountNumber"), r.params.value(QStringLiteral("bankAccountNumber")));
    record.insert(QStringLiteral("bankBranch"), r.params.value(QStringLiteral("bankBranch")));
    record.insert(QStringLiteral("bankRoutingNumber"), r.params.value(QStringLiteral("bankRoutingNumber")));
    // The request and the record spell this key differently, so the two strings must not be made
    // alike on one side alone.
    record.insert(QStringLiteral("nameInKatakana"), r.params.value(QStringLiteral("nameInKatekana")));
    const QString type = r.params.value(QStringLiteral("bankAccountType"));
    record.insert(QStringLiteral("bankAccountType"), type);
    // The description comes from the broker's own list: "CURRENT" gives "Current". A type that is
    // not listed is still saved, with an empty description.
    QString typeDesc;
    for (const QJsonValue &entry : accountTypes(true)) {
        if (entry[QStringLiteral("accountType")].toString() == type)
            typeDesc = entry[QStringLiteral("accountTypeDesc")].toString();
    }
    record.insert(QStringLiteral("bankAccountTypeDesc"), typeDesc);
    desk.zota = record;
    desk.zotaCheckCode = 200;
    return SandboxReply::envelope(QJsonValue());
}
