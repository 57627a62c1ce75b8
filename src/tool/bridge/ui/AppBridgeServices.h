#pragma once

// Connects the web bridge and the embedded-page channel to the app: session, router, navigation stacks, toasts,
// the general parameters and the parameter cipher; and lets the router open embedded pages. Run once the router
// has its host.
namespace AppBridgeServices {
void install();
} // namespace AppBridgeServices
