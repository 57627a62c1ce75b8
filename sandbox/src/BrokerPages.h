#pragma once

#include <QString>
#include <QStringList>

class SandboxServer;
struct SandboxReply;

// The broker's own web pages under the web base "/h5": its legal documents ("/h5/protocol/*.html") and its help
// centre ("/h5/help-center/", which the menus open as "/h5/help-center/#/help"), plain pages made for a phone
// screen.
namespace BrokerPages {
void install(SandboxServer &server);
constexpr const char *HelpPath = "/h5/help-center/";
constexpr const char *HelpLink = "/h5/help-center/#/help";
// The live broadcasts' share and teacher page (the app puts the record or the teacher in the fragment).
constexpr const char *LiveSharePath = "/h5/live-share";
// The web customer service (the Me tab's "UDESK" channel), the support desk's web chat.
constexpr const char *ServicePath = "/h5/customer-service";
// A page of the broker's own look: its title (escaped) over a body of HTML as it is.
SandboxReply webPage(const QString &title, const QString &bodyHtml);
// A news story's page: its title, its source line and its paragraphs, each escaped.
SandboxReply article(const QString &title, const QString &source, const QStringList &paragraphs);
// The legal documents' paths, each with its page title.
struct Document
{
    const char *path;
    const char *title;
};
constexpr Document Documents[] = {
    {"/h5/protocol/client.html", "Client agreement"},
    {"/h5/protocol/cookie.html", "Privacy and cookie policy"},
    {"/h5/protocol/legal.html", "Legal notice"},
    {"/h5/protocol/risk.html", "Risk disclosure"},
};
} // namespace BrokerPages
