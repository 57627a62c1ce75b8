/*
 * Holds the rules behind the form: row order, photo titles, what a region demands, what is still
 * missing and which birth dates are allowed. applyPageInfo sets needAddress and needSelfie, and
 * both photoUrls and firstMissing read them, so the page information has to be applied before the
 * form is checked or sent. identitySubmission packs the fields into a request without checking
 * them; firstMissing is the check to run first.
 */
#include "OpenLiveUserInfoModels.h"

#include <QJsonObject>

#include <algorithm>

QList<OpenLiveUserInfoCellType> allOpenLiveUserInfoCellTypes()
{
    return {OpenLiveUserInfoCellType::name, OpenLiveUserInfoCellType::birth, OpenLiveUserInfoCellType::cert,
            OpenLiveUserInfoCellType::number, OpenLiveUserInfoCellType::country};
}

QString imageItemTitleKey(OpenLiveUserInfoImageItemType type)
{
    switch (type) {
    case OpenLiveUserInfoImageItemType::front:
        return QStringLiteral("Open_Real_FrontSide");
    case OpenLiveUserInfoImageItemType::back:
        return QStringLiteral("Open_Real_BackSide");
    case OpenLiveUserInfoImageItemType::address:
        return QStringLiteral("Open_Real_AddressImage");
    case OpenLiveUserInfoImageItemType::selfie:
        return QStringLiteral("Open_Real_Selfie");
    }
    return {};
}

OpenLiveUserInfoDataModel::OpenLiveUserInfoDataModel(QString idCardText)
    : certString(std::move(idCardText))
{}

QStringList OpenLiveUserInfoDataModel::photoUrls() const
{
    // Front and back stay in the list even when empty. Positions after them are not fixed: with
    // needAddress off and needSelfie on, the third entry is the selfie.
    QStringList urls{frontImageUrl, backImageUrl};
    if (needAddress)
        urls << addressImageUrl;
    if (needSelfie)
        urls << selfieImageUrl;
    return urls;
}

ORVNetwork OpenLiveUserInfoDataModel::identitySubmission() const
{
    return ORVNetwork::updateIdentifier(name, birthString, documentId, certType, countryCode,
                                        photoUrls().join(QLatin1Char(',')));
}

void OpenLiveUserInfoDataModel::applyPageInfo(const QJsonObject &info)
{
    // 21 is kept, while 21.5 gives 18, because toInt() returns 0 for a fraction and the comparison
    // fails; a missing key gives 18 too.
    const QJsonValue age = info.value(QStringLiteral("adultAge"));
    // Whole numbers only; a text or a fraction is not an age.
    ageLimit = age.isDouble() && age.toDouble() == double(age.toInt()) ? age.toInt() : 18;
    // Only a JSON true switches a demand on, and a missing key switches it off, so nothing stays
    // over from the region before.
    const QJsonValue address = info.value(QStringLiteral("provideAddrProof"));
    needAddress = address.isBool() && address.toBool();
    const QJsonValue selfie = info.value(QStringLiteral("provideSelfieWithID"));
    needSelfie = selfie.isBool() && selfie.toBool();
}

QString &OpenLiveUserInfoDataModel::imageUrl(OpenLiveUserInfoImageItemType type)
{
    switch (type) {
    case OpenLiveUserInfoImageItemType::front:
        return frontImageUrl;
    case OpenLiveUserInfoImageItemType::back:
        return backImageUrl;
    case OpenLiveUserInfoImageItemType::address:
        return addressImageUrl;
    case OpenLiveUserInfoImageItemType::selfie:
        // The selfie leaves the switch here so that every path ends in a reference to a member;
        // writing through it changes the model.
        break;
    }
    return selfieImageUrl;
}

std::optional<OpenLiveUserInfoMissing> firstMissing(const OpenLiveUserInfoDataModel &m)
{
    using Row = OpenLiveUserInfoCellType;
    using Image = OpenLiveUserInfoImageItemType;
    // The first empty field ends the search: with the birth date and the front photo both missing,
    // the birth row is the answer.
    if (m.name.isEmpty())
        return Row::name;
    if (m.birthString.isEmpty())
        return Row::birth;
    if (m.documentId.isEmpty())
        return Row::number;
    if (m.countryCode.isEmpty())
        return Row::country;
    if (m.frontImageUrl.isEmpty())
        return Image::front;
    if (m.backImageUrl.isEmpty())
        return Image::back;
    if (m.needAddress && m.addressImageUrl.isEmpty())
        return Image::address;
    if (m.needSelfie && m.selfieImageUrl.isEmpty())
        return Image::selfie;
    return std::nullopt;
}

BirthDateLimits birthDateLimits(const QDate &today, int ageLimit)
{
    // A limit of 18 is raised to 20, and one of 21 stays. addYears turns 29 February into 28
    // February when the target year has no such day.
    return {QDate(1910, 1, 1), today.addYears(-std::max(20, ageLimit))};
}
