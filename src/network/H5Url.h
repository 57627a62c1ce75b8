#pragma once

#include <QString>
#include <QUrl>

#include <optional>

// The broker's web pages on the web-page base. Values inserted into a query are percent-encoded as URL
// components, so a teacher's name or a region holding "&" or "=" cannot add parameters.
class H5Url
{
public:
    enum class Case {
        certificate,
        liveShare,
        liveTeacher,
        clientAgreement,
        privacyAndCookie,
        legalNotice,
        riskDisclosure,
        help,
        inviteFriend,
        qrcode,
        session,
        test,
        guide,
        tradeGuide,
        transcationMatch,
        vip,
        officialWebsite,
        aboutUs,
        forex,
        inviteRule,
        inviteGuide,
    };

    H5Url(Case page)
        : m_case(page)
    {}
    static H5Url certificate(const QString &regionCode) { return H5Url(Case::certificate, regionCode); }
    static H5Url liveShare(const QString &recordId, const std::optional<QString> &teacher = std::nullopt)
    {
        return teacher ? H5Url(Case::liveShare, recordId, *teacher) : H5Url(Case::liveShare, recordId);
    }
    static H5Url liveTeacher(const QString &teacher) { return H5Url(Case::liveTeacher, teacher); }

    // The page's address, or nothing when the built text is not a valid URL.
    std::optional<QUrl> url() const;
    // The text that url() parses (tests).
    QString text() const;

    static constexpr const char *OfficialWebsiteSetting = "endpoints/officialWebsite";
    static constexpr const char *DefaultOfficialWebsite = "https://www.veltratrading.com";

private:
    H5Url(Case page, QString first)
        : m_case(page)
        , m_first(std::move(first))
    {}
    H5Url(Case page, QString first, QString second)
        : m_case(page)
        , m_first(std::move(first))
        , m_second(std::move(second))
        , m_hasSecond(true)
    {}
    QString pathText() const;

    Case m_case;
    QString m_first;
    // Not an optional: GCC's sanitizer builds warn that copying one may read it uninitialised.
    QString m_second;
    bool m_hasSecond = false;
};
