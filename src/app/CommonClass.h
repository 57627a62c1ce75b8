#pragma once

// Shared helpers of the app shell.
class CommonClass
{
public:
    // Starts logging at launch: from here on only warnings and errors are written.
    static void logStart();
};
