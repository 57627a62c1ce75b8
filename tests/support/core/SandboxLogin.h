#pragma once

#include <QString>

// Logs the sandbox's demo user in through the real request road (the sandbox must be the configured API base).
// The session token, or an empty text when no token came back in time.
QString sandboxDemoToken(int timeoutMs = 15000);
