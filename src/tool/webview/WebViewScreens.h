#pragma once

// Registers the in-app web page with the router's screen factories ("WebViewController" with "url" or "html" and
// "title").
namespace WebViewScreens {
void install();
} // namespace WebViewScreens
