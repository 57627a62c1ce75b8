#pragma once

// Direction of a price change; the stored values are the wire's 0, 1 and 2.
enum class CommonDirectionType { hold = 0, increase = 1, decrease = 2 };
