#pragma once

#include "ShellApi.h"

#include <QNetworkAccessManager>

// A plain HTTP road to the API base for the shell's operations (GET parameters in the query, PUT parameters as a
// form), with the envelope decoded. Stands until the API client with its headers and parameter cipher plugs in.
class HttpShellApi : public ShellApi
{
public:
    HttpShellApi();

    std::shared_ptr<ShellTask> send(const ShellRequest &request, Completion completion) override;

    static ShellReply decode(int httpStatus, const QByteArray &body);

private:
    QNetworkAccessManager m_manager;
};
