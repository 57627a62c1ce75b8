#pragma once

#include <QString>

class KitButton;

namespace KitButtonTitle {
// A kit button's title as drawn: broken into the lines of its title rectangle, each line elided to its width.
QString shown(const KitButton &button);
} // namespace KitButtonTitle
