#pragma once

#include <QString>

class QLineEdit;

// Judges one edit of a decimal field with the shared number filter. When the filter rewrites the text ("." on an
// empty field gives "0."), the field takes the new text and reports it as an edit, and the edit itself is
// refused. Returns whether the edit may go ahead as asked.
namespace NumberFieldFilter {
bool judge(QLineEdit *field, int location, int length, const QString &replacement, int decimals);
}
