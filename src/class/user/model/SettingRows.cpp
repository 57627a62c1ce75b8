/*
 * Builds row models as plain data from the state handed in and keeps no state of its own. Each
 * call returns fresh rows, so a login or a changed language name shows up only when the caller
 * builds the list again. In the settings and user rows a tap runs the closure stored in the row,
 * which passes a Target to the caller's Open callback. The about rows carry the caller's actions
 * directly instead.
 */
#include "SettingRows.h"

#include "platform/Localization.h"

namespace SettingRows {

namespace {

const QString indicatorCell = QStringLiteral("BaseTextContainerIndicatorCell");

// Copies the callback and the target into the tap closure, because the row outlives the reference
// passed in here. An empty callback is tested at tap time, since calling an empty std::function
// would throw; the tap then does nothing.
BaseCellModel plain(const char *titleKey, const QString &content, Target target, const Open &open)
{
    return BaseCellModel{localized(QLatin1String(titleKey)),
                         content,
                         indicatorCell,
                         [open, target] {
                             if (open)
                                 open(target);
                         },
                         {}};
}

} // namespace

std::vector<std::vector<BaseCellModelProtocol>> settingSections(const Context &context, const Open &open,
                                                                std::function<void(bool)> screenChanged)
{
    // A short version of 2.4 shows as v2.4, and an empty one falls back to v1.0.0.
    const QString version =
        QStringLiteral("v") + (context.shortVersion.isEmpty() ? QStringLiteral("1.0.0") : context.shortVersion);
    const BaseCellModelProtocol language = plain("Setting_Language", context.languageName, Target::language, open);
    // The callback is moved into the switch row, so screenChanged must not be used after this
    // statement.
    const BaseCellModelProtocol screen = BaseCellSwitchModel{localized(QStringLiteral("Setting_Screen_Bright")),
                                                             context.screenAlwaysOn,
                                                             QStringLiteral("BaseTextSwitchContainerCell"),
                                                             std::move(screenChanged),
                                                             {}};
    const BaseCellModelProtocol quotation = plain("Setting_Quotation", QString(), Target::quotation, open);
    const BaseCellModelProtocol versionRow = plain("Setting_Version", version, Target::version, open);
    const BaseCellModelProtocol about =
        plain("AboutUs_Title", localized(QStringLiteral("Setting_About_Tips")), Target::aboutUs, open);
    // Logged out there is one section of five rows; logged in there are two sections, of two and
    // eight rows.
    if (!context.loggedIn)
        return {{language, screen, quotation, versionRow, about}};
    return {{plain("Setting_User", localized(QStringLiteral("Setting_User_Tips")), Target::userInfo, open),
             plain("Setting_Pwd", localized(QStringLiteral("Setting_Pwd_Tips")), Target::password, open)},
            {language, screen, quotation, plain("Setting_Trade", QString(), Target::trade, open),
             plain("Setting_Notify", QString(), Target::notify, open),
             plain("Setting_MT5", localized(QStringLiteral("Setting_MT5_Tips")), Target::mt5, open), versionRow,
             about}};
}

std::vector<BaseCellModel> userInfoRows(const std::optional<UserModel> &user, const Open &open)
{
    if (!user)
        return {};
    // The helper may hold open by reference because it is used only during this call, while the
    // closure it stores in the row takes a copy. A target of nullopt makes the row inert, as for
    // the user id.
    const auto row = [&open](const QString &title, const QString &content, std::optional<Target> target) {
        return BaseCellModel{title,
                             content,
                             QStringLiteral("BaseTextCell"),
                             [open, target] {
                                 if (open && target)
                                     open(*target);
                             },
                             {}};
    };
    std::vector<BaseCellModel> rows{
        row(localized(QStringLiteral("Me_Edit_UserName")), user->nickname, Target::nickname),
        row(localized(QStringLiteral("Me_Edit_ChangePhone")), user->mobile, Target::bindMobile),
        row(localized(QStringLiteral("Me_Edit_ChangeEmail")), user->email, Target::bindEmail),
        row(localized(QStringLiteral("Setting_Region")), user->regionDesc, Target::region),
        row(QStringLiteral("User ID"), user->id, std::nullopt),
    };
    // Index 3 lies right after the e-mail row. The insertion moves the region from 3 to 4 and the
    // id from 4 to 5, so the list has six rows instead of five.
    if (!user->email.isEmpty())
        rows.insert(rows.begin() + 3,
                    row(localized(QStringLiteral("Me_Edit_VerifyEmail")), QString(), Target::changeEmail));
    return rows;
}

std::vector<BaseCellModel> aboutUsRows(bool loggedIn, const AboutUsActions &actions)
{
    const QString indicator = QStringLiteral("BaseTextIndicatorCell");
    std::vector<BaseCellModel> rows{
        {localized(QStringLiteral("AboutUs_Rating_iOS")), QString(), indicator, actions.rating, {}},
        {localized(QStringLiteral("AboutUs_Agreement")), QString(), indicator, actions.agreement, {}},
        {localized(QStringLiteral("AboutUs_Statement_iOS")), QString(), indicator, actions.disclaimer, {}},
    };
    // Appended last, so the three rows above keep their positions in both login states.
    if (loggedIn)
        rows.push_back({localized(QStringLiteral("Setting_Write_Off")),
                        QString(),
                        QStringLiteral("BaseTextCell"),
                        actions.deleteAccount,
                        {{QStringLiteral("color"), QStringLiteral("1")}}});
    return rows;
}

} // namespace SettingRows
