/*
 * Holds the callbacks that the rest of the app supplies to the detail screens and creates the two
 * symbol pages. Each callback starts empty, a setter replaces it, and the pages read it through
 * the const accessors when they need it.
 */
#include "QuotationDetailScreens.h"

#include "QuotationDetailHorizontalViewController.h"
#include "QuotationDetailViewController.h"

namespace QuotationDetailScreens {

namespace {

Hooks &installed()
{
    // A function-local static is created on first use, so installing does not depend on the
    // initialization order of other globals.
    static Hooks hooks;
    return hooks;
}

} // namespace

void install(Hooks hooks)
{
    // Replaces the whole set: a hook left empty in the argument clears one installed earlier.
    installed() = std::move(hooks);
}

OpenAlerts &alertOpener()
{
    static OpenAlerts open;
    return open;
}

void setOpenAlerts(OpenAlerts open)
{
    alertOpener() = std::move(open);
}

const OpenAlerts &openAlerts()
{
    return alertOpener();
}

MakeFollowList &followListMaker()
{
    static MakeFollowList make;
    return make;
}

void setMakeFollowList(MakeFollowList make)
{
    followListMaker() = std::move(make);
}

const MakeFollowList &makeFollowList()
{
    return followListMaker();
}

MakeAnalysisList &analysisListMaker()
{
    static MakeAnalysisList make;
    return make;
}

void setMakeAnalysisList(MakeAnalysisList make)
{
    analysisListMaker() = std::move(make);
}

const MakeAnalysisList &makeAnalysisList()
{
    return analysisListMaker();
}

const Hooks &hooks()
{
    return installed();
}

// The two list makers are not reported, because the detail page falls back to an empty list
// without them.
QStringList missingHooks()
{
    QStringList missing;
    if (!alertOpener())
        missing.append(QStringLiteral("QuotationDetailScreens.openAlerts"));
    if (!installed().openOrder)
        missing.append(QStringLiteral("QuotationDetailScreens.openOrder"));
    if (!installed().marketClosed)
        missing.append(QStringLiteral("QuotationDetailScreens.marketClosed"));
    if (!installed().subscribeAnalysis)
        missing.append(QStringLiteral("QuotationDetailScreens.subscribeAnalysis"));
    return missing;
}

// The page is created without a parent, so it belongs to the caller until a navigation controller
// takes it. The code is set at once because loading the view reads it.
ViewController *makeDetail(const QString &symbolCode)
{
    auto *page = new QuotationDetailViewController;
    page->symbolCode = symbolCode;
    return page;
}

ViewController *makeLandscape(const QString &symbolCode)
{
    auto *page = new QuotationDetailHorizontalViewController;
    page->symbolCode = symbolCode;
    return page;
}

} // namespace QuotationDetailScreens
