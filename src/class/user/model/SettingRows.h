#pragma once

#include "base/model/BaseSectionModel.h"
#include "class/login/model/UserModel.h"

#include <QList>

#include <functional>
#include <optional>
#include <vector>

// The fixed row lists of the settings and the user information screens, built from the state of the moment.
namespace SettingRows {

// What a row opens or does.
enum class Target {
    userInfo,
    password,
    language,
    quotation,
    trade,
    notify,
    mt5,
    version,
    aboutUs,
    nickname,
    bindMobile,
    bindEmail,
    changeEmail,
    region,
};

struct Context
{
    bool loggedIn = false;
    QString languageName;
    QString shortVersion; // "" when the bundle has none
    bool screenAlwaysOn = true;
};

using Open = std::function<void(Target)>;

// Logged in: the profile and password card, then language, screen, quotes, trade, notifications, MT5, version
// and about; logged out: language, screen, quotes, version and about.
std::vector<std::vector<BaseCellModelProtocol>> settingSections(const Context &context, const Open &open,
                                                                std::function<void(bool)> screenChanged);

// Username, phone, e-mail, region and user id of the user; none without a user. A user with an e-mail address
// gets a row that changes it after proving the current one.
std::vector<BaseCellModel> userInfoRows(const std::optional<UserModel> &user, const Open &open);

// The about-us rows: rating, agreement, disclaimer, and for a logged-in user the account deletion (red title).
struct AboutUsActions
{
    std::function<void()> rating;
    std::function<void()> agreement;
    std::function<void()> disclaimer;
    std::function<void()> deleteAccount;
};
std::vector<BaseCellModel> aboutUsRows(bool loggedIn, const AboutUsActions &actions);

} // namespace SettingRows
