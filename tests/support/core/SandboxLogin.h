#pragma once

#include <QString>

// Logs the sandbox's demo user in through the real request road (the sandbox must be the configured API base).
// The session token, or an empty text when no token came back in time.
QString sandboxDemoToken(int timeoutMs = 15000);

// Points the request road at the sandbox at baseUrl, with a fresh request context that sends what `token` holds, and
// signs the demo user in into it. False when no token came back.
bool signInDemoAt(const QString &baseUrl, QString &token);
