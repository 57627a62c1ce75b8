#pragma once

#include "tool/pagehost/OrvantelPage.h"

#include <QString>

// Opening an embedded page by its case name ("feedBackPage", "rankingPage"), for callers that keep their own list
// of pages. False when the name is unknown or the page could not be shown.
namespace PageHostEntry {
bool openPageNamed(const QString &caseName);
bool openPage(OrvantelPage page);
// The page with a query for it ("type=master"); an empty query opens the page plainly.
bool openPage(OrvantelPage page, const QString &query);
} // namespace PageHostEntry
