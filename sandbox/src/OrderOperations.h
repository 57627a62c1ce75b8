#pragma once

#include "TradeOperations.h"

// What the broker answers about orders already placed, per user account: closes of positions (whole or in part),
// stop-loss and take-profit edits, pending-order edits and cancels, voucher orders and their closes. Every answer
// first plays the market on the user's book (pending orders triggered, stops hit).
class OrderOperations
{
public:
    OrderOperations(SandboxServer &server, const ApiOperations &api, TradeOperations &trade,
                    TradeOperations::UserOf userOf = {});

    // Takes the caller's voucher for a voucher order; false when it holds none (unset: vouchers never run out).
    std::function<bool(const SandboxRequest &)> takeVoucher;

private:
    using Book = TradeOperations::Book;
    SandboxReply guarded(const SandboxRequest &request, std::function<SandboxReply(Book &)> answer);
    SandboxReply closeOrder(const SandboxRequest &request, Book &book);
    SandboxReply updateOrder(const SandboxRequest &request, Book &book);
    SandboxReply updatePending(const SandboxRequest &request, Book &book);
    SandboxReply cancelPending(const SandboxRequest &request, Book &book);
    SandboxReply openVoucherOrder(const SandboxRequest &request, Book &book);
    SandboxReply closeVoucherOrder(const SandboxRequest &request, Book &book);

    TradeOperations &m_trade;
    TradeOperations::UserOf m_userOf;
    int m_nextVoucherOrder = 1;
};
