#pragma once

#include "network/JsonModel.h"
#include "network/ORVNetwork.h"

#include <QDate>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <optional>
#include <variant>

// The rows of the real-account form, in the order they are shown.
enum class OpenLiveUserInfoCellType { name, birth, cert, number, country };
QList<OpenLiveUserInfoCellType> allOpenLiveUserInfoCellTypes();

// The photos the identity check asks for, in the order the form shows them.
enum class OpenLiveUserInfoImageItemType { front, back, address, selfie };
QString imageItemTitleKey(OpenLiveUserInfoImageItemType type);

// What drives one row of the form.
struct OpenLiveUserInfoCellModel
{
    QString text;
    QString placeholder;
    QString tip; // empty: no tip line
    bool canEdit = false;
    std::function<void(const QString &)> valueChangedBlock; // editable rows, on every change
    std::function<void()> didSelectedBlock;                 // other rows, on a tap
};

// One identity document type the broker offers.
struct DocumentTypeModel
{
    QString name;
    QString type;

    static auto jsonFields()
    {
        return std::make_tuple(JsonModel::field("name", &DocumentTypeModel::name),
                               JsonModel::field("type", &DocumentTypeModel::type));
    }
    bool operator==(const DocumentTypeModel &) const = default;
};

// Everything the form collects. Identity data: never logged.
struct OpenLiveUserInfoDataModel
{
    explicit OpenLiveUserInfoDataModel(QString idCardText = {});

    QString name;
    QString birthString; // "yyyy-MM-dd"
    QString documentId;
    QString certType;   // empty until the broker's types have come and one is chosen
    QString certString; // what the cert row shows
    QString countryString;
    QString countryCode;
    QString frontImageUrl;
    QString backImageUrl;
    bool needAddress = false;
    QString addressImageUrl;
    bool needSelfie = false;
    QString selfieImageUrl;
    int ageLimit = 18;

    // Front, back, then the address proof and the selfie only when the region asks for them.
    QStringList photoUrls() const;
    // The identity submission for review; the request drops empty values.
    ORVNetwork identitySubmission() const;
    // A region's page information: every successful map sets all three, missing or mistyped keys to the defaults.
    void applyPageInfo(const QJsonObject &info);
    QString &imageUrl(OpenLiveUserInfoImageItemType type);
};

// The first thing missing before the form may go on, in the order the user meets it on screen.
using OpenLiveUserInfoMissing = std::variant<OpenLiveUserInfoCellType, OpenLiveUserInfoImageItemType>;
std::optional<OpenLiveUserInfoMissing> firstMissing(const OpenLiveUserInfoDataModel &model);

// The date of birth the picker allows: from 1 January 1910 to the adult age (at least 20) before today.
struct BirthDateLimits
{
    QDate earliest;
    QDate latest;
};
BirthDateLimits birthDateLimits(const QDate &today, int ageLimit);
