/*
 * Puts one proposed edit through the number filter and writes any rewritten text into the field
 * itself.
 */
#include "base/view/textfield/NumberFieldFilter.h"

#include "extension/TradeComputations.h"

#include <QLineEdit>

namespace NumberFieldFilter {

bool judge(QLineEdit *field, int location, int length, const QString &replacement, int decimals)
{
    if (!field)
        return false;
    const NumberInputVerdict verdict = filterNumberInput(field->text(), location, length, replacement, decimals);
    if (verdict.replacement) {
        field->setText(*verdict.replacement);
        // setText() emits textChanged but not textEdited, so listeners for user edits are told by
        // hand.
        Q_EMIT field->textEdited(field->text());
        return false;
    }
    return verdict.accept;
}

} // namespace NumberFieldFilter
