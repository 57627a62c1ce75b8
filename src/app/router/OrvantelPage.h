#pragma once

#include <QString>

// The embedded pages that routes open.
enum class OrvantelPage {
    feedBackPage,
    msg,
    rankingPage,
    tradeStatisticPage,
    redpackage,
    bonusRecordPage,
    inviteHomePage
};

QString orvantelPageName(OrvantelPage page);
