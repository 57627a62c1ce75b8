#pragma once

// How the amount stepper treats its two bounds.
enum class AmountAddOrMinusViewType {
    normal,   // the value stays within min and max
    innormal, // the values strictly between min and max are forbidden
};
