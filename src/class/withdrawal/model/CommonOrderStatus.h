#pragma once

#include <QString>

#include <optional>

// The status of a payment order, from the server's code.
class CommonOrderStatus
{
public:
    enum Value { wait, order, success, fail, timeout, cancel, refunded, verify, processing };

    CommonOrderStatus(Value value)
        : m_value(value)
    {} // NOLINT(google-explicit-constructor)

    // Exact match of the code; anything else gives no status.
    static std::optional<CommonOrderStatus> fromRawValue(const QString &code);
    QString rawValue() const;
    Value value() const { return m_value; }

    // Statuses shown in the error colour.
    bool isFailure() const { return m_value == fail || m_value == timeout || m_value == cancel || m_value == refunded; }

    friend bool operator==(const CommonOrderStatus &, const CommonOrderStatus &) = default;

private:
    Value m_value;
};
