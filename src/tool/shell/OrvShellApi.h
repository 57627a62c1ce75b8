#pragma once

#include "ShellApi.h"

class ORVNetwork;

// The shell's operations on the app's request road: the ORVNetwork target with its headers and parameter cipher,
// completed by ORVNetwork::handleResponse (which logs and shows a failure's message).
class OrvShellApi : public ShellApi
{
public:
    std::shared_ptr<ShellTask> send(const ShellRequest &request, Completion completion) override;

    static ORVNetwork target(const ShellRequest &request);
};
