#pragma once

// Connects the quote screens with the app shell: the route factories ("QuotationViewController" for the Markets
// tab, "QuotationAddWatchViewController", "QuotationSettingColorViewController"), links through the router, the
// tab bar's visibility in the watch list's edit mode, the settings screen of the Markets tab and the window
// rebuild after a new rise/fall scheme. Runs once when the library loads; calling it again changes nothing.
namespace QuotationScreens {
void install();
} // namespace QuotationScreens
