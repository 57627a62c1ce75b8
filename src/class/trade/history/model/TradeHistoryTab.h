#pragma once

// The two lists of the history page.
enum class TradeHistoryTab { cash, vouchers };
