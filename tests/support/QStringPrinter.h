#ifndef ORV_TESTS_QSTRINGPRINTER_H
#define ORV_TESTS_QSTRINGPRINTER_H

#include <QString>

#include <ostream>

// Lets GoogleTest print QString values as text in failure messages.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

#endif
