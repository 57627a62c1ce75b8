#pragma once

// A price side of a quote.
enum class CommonSide { ask, bid };
