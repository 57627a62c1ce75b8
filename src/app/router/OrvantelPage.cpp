/*
 * Turns a page value into the text of its enumerator.
 */
#include "OrvantelPage.h"

QString orvantelPageName(OrvantelPage page)
{
    switch (page) {
    case OrvantelPage::feedBackPage:
        return QStringLiteral("feedBackPage");
    case OrvantelPage::msg:
        return QStringLiteral("msg");
    case OrvantelPage::rankingPage:
        return QStringLiteral("rankingPage");
    case OrvantelPage::tradeStatisticPage:
        return QStringLiteral("tradeStatisticPage");
    case OrvantelPage::redpackage:
        return QStringLiteral("redpackage");
    case OrvantelPage::bonusRecordPage:
        return QStringLiteral("bonusRecordPage");
    case OrvantelPage::inviteHomePage:
        return QStringLiteral("inviteHomePage");
    }
    // The switch has no default, so compilers can warn about a page added without a name; a value
    // outside the enumeration gives an empty string.
    return {};
}
