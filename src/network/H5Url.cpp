/*
 * Turns a page case and up to two stored texts into the address of a web page. pathText() gives
 * the part that depends on the page, text() puts the configured web base in front unless that part
 * is already absolute, and url() parses the result strictly. The session user, the stored language
 * and the configuration are read at each call, so the same object can give another address after a
 * login or a settings change.
 */
#include "H5Url.h"

#include "network/LinkQuery.h"
#include "network/RequestContext.h"
#include "platform/AppConfig.h"

using LinkQuery::component;

QString H5Url::pathText() const
{
    switch (m_case) {
    case Case::certificate:
        return QStringLiteral("/upload-sample?locale=") + component(RequestContext::shared().storedAppLanguage()) +
               QStringLiteral("&region=") + component(m_first);
    case Case::liveShare: {
        // The query stands behind the "#" and so belongs to the fragment: a browser keeps it for
        // the page's script and does not send it to the server.
        QString text = QStringLiteral("/live-share#/?recordId=") + component(m_first);
        // The flag decides, not the text, so a teacher given as an empty text still adds
        // "&teacher=".
        if (m_hasSecond)
            text += QStringLiteral("&teacher=") + component(m_second);
        return text;
    }
    case Case::liveTeacher:
        return QStringLiteral("/live-share#/teacherPublicity?teacher=") + component(m_first);
    case Case::clientAgreement:
        return QStringLiteral("/protocol/client.html");
    case Case::privacyAndCookie:
        return QStringLiteral("/protocol/cookie.html");
    case Case::legalNotice:
        return QStringLiteral("/protocol/legal.html");
    case Case::riskDisclosure:
        return QStringLiteral("/protocol/risk.html");
    case Case::help:
        return QStringLiteral("/help-center/#/help");
    case Case::inviteFriend:
        return QStringLiteral("/invite/info");
    case Case::qrcode:
        if (const auto user = RequestContext::shared().user())
            return QStringLiteral("/invite/regist?inviterId=") + component(user->id) + QStringLiteral("&nickName=") +
                   component(user->name);
        return QStringLiteral("/invite/shareRegist");
    case Case::session:
        return QStringLiteral("/guide/#/lesson");
    case Case::test:
        return QStringLiteral("/guide/#/quiz");
    case Case::guide:
        return QStringLiteral("/case/index");
    case Case::tradeGuide:
        return QStringLiteral("/trading-guide#");
    case Case::transcationMatch:
        return QStringLiteral("/team-confrontation/#/?share=false");
    case Case::vip:
        return QStringLiteral("/tutorial/#/vipAccount");
    case Case::officialWebsite:
        // The setting may hold a complete address, which text() then returns without the web base.
        return AppConfig::shared()
            .value(QString::fromLatin1(OfficialWebsiteSetting), QString::fromLatin1(DefaultOfficialWebsite))
            .toString();
    case Case::aboutUs:
        return QStringLiteral("/tutorial#/about-us");
    case Case::forex:
        return QStringLiteral("/tutorial/#/product-announcement");
    case Case::inviteRule:
        // Unlike the other paths, this one and the next have no leading slash; text() adds it.
        return QStringLiteral("invite/invite-rule/");
    case Case::inviteGuide:
        return QStringLiteral("invite/raiders/");
    }
    return {};
}

QString H5Url::text() const
{
    const QString path = pathText();
    // Only the official website can begin this way; the other paths start with "/" or "invite".
    if (path.startsWith(QLatin1String("http")))
        return path;
    const QString base = AppConfig::shared().webBase();
    if (m_case == Case::inviteRule || m_case == Case::inviteGuide)
        return base + u'/' + path;
    return base + path;
}

std::optional<QUrl> H5Url::url() const
{
    // Strict parsing refuses bad characters instead of repairing them. The relative test catches
    // an empty web base, where "/invite/info" alone would still be a valid URL.
    const QUrl url(text(), QUrl::StrictMode);
    if (!url.isValid() || url.isRelative())
        return std::nullopt;
    return url;
}
