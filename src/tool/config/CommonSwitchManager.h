#pragma once

#include "network/model/CommonTypes.h"
#include "tool/shell/ShellApi.h"

#include <QObject>

#include <functional>
#include <optional>
#include <vector>

struct CommonSwitchResultModel
{
    CommonSwitchType type;
    bool on = false;
};

// The user's server-side switches: loaded when a user is logged in (at start-up and on every login), cleared on
// logout, read by screens with isOn and written back with updateSwitch.
class CommonSwitchManager : public QObject
{
    Q_OBJECT
public:
    static CommonSwitchManager &shared();
    CommonSwitchManager();

    bool issetted() const { return m_issetted; }
    const std::vector<CommonSwitchResultModel> &models() const { return m_models; }

    bool isOn(CommonSwitchType type);
    void updateSwitch(CommonSwitchType type, bool isOn, std::function<void()> completion = {});
    // The same, telling the caller the reply (a switch shown flipped before the answer flips back on a refusal).
    void updateSwitch(CommonSwitchType type, bool isOn, std::function<void(const ShellReply &)> answered);
    void loadSwitches();
    void loginStateChanged();

    // Whether the reply switches key on: data is a list of {"type","status"} entries or one such entry. An entry
    // whose members are not all texts is skipped.
    static bool status(const QString &key, const std::optional<ShellReply> &envelope);

private:
    bool m_issetted = false;
    std::vector<CommonSwitchResultModel> m_models;
};
