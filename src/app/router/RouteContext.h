#pragma once

#include "tool/router/RouteURL.h"

// Where a link comes from: the app's own code (screens, push handling) or outside (other apps, universal links,
// customer chat, web pages, embedded pages).
enum class RouteOrigin { app, outside };

// What a route action receives.
struct RouteContext
{
    RouteURL url;
    RouteOrigin origin = RouteOrigin::app;
};
