#pragma once

// The kind of a trade as the rows show it: a market buy or sell, or a pending or voucher order that carries its
// own direction.
struct CommonTranscationType
{
    enum class Kind { buy, sell, pending, voucher };

    Kind kind = Kind::sell;
    bool buyFlag = false; // the direction of a pending or voucher order

    static CommonTranscationType buy() { return {Kind::buy, true}; }
    static CommonTranscationType sell() { return {Kind::sell, false}; }
    static CommonTranscationType pending(bool isBuy) { return {Kind::pending, isBuy}; }
    static CommonTranscationType voucher(bool isBuy) { return {Kind::voucher, isBuy}; }

    bool isBuy() const { return kind == Kind::buy || ((kind == Kind::pending || kind == Kind::voucher) && buyFlag); }
};
