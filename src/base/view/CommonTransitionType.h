#pragma once

// The floating quote window's page transition: spread when a page is pushed, shrink when it is popped.
enum class CommonTransitionType { spread = 0, shrink = 1 };
