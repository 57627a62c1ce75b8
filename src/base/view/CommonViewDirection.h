/*
 * Names the two directions a dashed line can run in.
 */
#pragma once

enum class CommonViewDirection { horizontal = 0, vertical = 1 };
