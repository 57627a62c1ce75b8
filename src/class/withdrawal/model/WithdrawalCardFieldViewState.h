/*
 * Pairs the kind of tip with its text, built through small factories and compared as a whole.
 */
#pragma once

#include <QString>

// What the amount field's tip line shows; an error disables Withdraw.
struct WithdrawalCardFieldViewState
{
    enum class Kind { none, deposit, risk, error };
    Kind kind = Kind::none;
    QString text;

    // Default members give Kind::none and no text.
    static WithdrawalCardFieldViewState none() { return {}; }
    static WithdrawalCardFieldViewState risk(const QString &text) { return {Kind::risk, text}; }
    static WithdrawalCardFieldViewState error(const QString &text) { return {Kind::error, text}; }

    bool isError() const { return kind == Kind::error; }
    // Compares kind and text, so two errors with different messages are unequal.
    friend bool operator==(const WithdrawalCardFieldViewState &, const WithdrawalCardFieldViewState &) = default;
};
