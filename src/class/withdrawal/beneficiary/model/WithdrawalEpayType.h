#pragma once

// What a beneficiary form row stands for; the forms find a record field's row by it.
enum class WithdrawalEpayType {
    idType,
    idNumber,
    cpf,
    issueDate,
    expireDate,
    firstName,
    lastName,
    middelName,
    tip,
    bank,
    cardNumber,
    bankType,
    branch,
    ifsc,
    phone,
    email,
    state,
    address,
    city,
    birth,
    gender,
    code,
    postcode,
    kanakata,
    accountType
};

// Which cell shows a form row.
enum class WithdrawalEpayCellType { normal, tip, phone, gender, code };
