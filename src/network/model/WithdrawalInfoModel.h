/*
 * Holds the account details as plain members and lists them in one table that links JSON keys to
 * member pointers. The texts are unchecked strings, so a number, date or code stays in whatever
 * form it was written. The identifier is the one member reachable under two keys.
 */
#pragma once

#include "network/JsonModel.h"

#include <QString>

// The beneficiary of a withdrawal account, as the account operations send and return it.
struct WithdrawalInfoModel
{
    QString address;
    QString accountType;
    QString accountTypeDesc;
    QString postCode;
    QString birthdayDate;
    QString cardBank;
    QString cardNumber;
    QString city;
    QString email;
    QString expireDate;
    QString firstname;
    QString fundSource;
    // The one text with a non-empty start: a model that nobody fills in carries this value, not an
    // empty string.
    QString gender = QStringLiteral("FEMALE");
    QString idNumber;
    QString cpf;
    QString idType;
    QString issueDate;
    QString job;
    QString lastname;
    QString nationality;
    QString phone;
    QString purpose;
    QString locationId;
    QString bankId;
    QString branchName;
    QString branchCode;
    QString middlename;
    QString state;
    // Zero is the state before an identifier is assigned.
    qint64 idField = 0;

    static auto jsonFields()
    {
        using M = WithdrawalInfoModel;
        using JsonModel::field;
        // Both identifier entries point at the same member, so keep "id" ahead of "idField" when
        // adding or sorting entries.
        return std::make_tuple(
            field("address", &M::address), field("accountType", &M::accountType),
            field("accountTypeDesc", &M::accountTypeDesc), field("postCode", &M::postCode),
            field("birthdayDate", &M::birthdayDate), field("cardBank", &M::cardBank),
            field("cardNumber", &M::cardNumber), field("city", &M::city), field("email", &M::email),
            field("expireDate", &M::expireDate), field("firstname", &M::firstname), field("fundSource", &M::fundSource),
            field("gender", &M::gender), field("idNumber", &M::idNumber), field("cpf", &M::cpf),
            field("idType", &M::idType), field("issueDate", &M::issueDate), field("job", &M::job),
            field("lastname", &M::lastname), field("nationality", &M::nationality), field("phone", &M::phone),
            field("purpose", &M::purpose), field("locationId", &M::locationId), field("bankId", &M::bankId),
            field("branchName", &M::branchName), field("branchCode", &M::branchCode),
            field("middlename", &M::middlename), field("state", &M::state),
            // Some replies carry the identifier under "id"; "idField" wins when both come.
            field("id", &M::idField), field("idField", &M::idField));
    }
};
