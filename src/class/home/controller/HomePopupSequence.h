#pragma once

#include "class/home/model/VersionModel.h"

#include <QString>

// The launch popups of the Home tab, each through the popup queue so that one shows at a time.
namespace HomePopupSequence {

// The five checks in order: version, notification prompt, master, profit ranking, new-user voucher. Nothing when
// the sequence is switched off (test launches that are not about it).
void start();
void setEnabled(bool enabled);
// A launch of the app: the next start() runs the checks; later ones (Home screens built anew) run nothing.
void armForLaunch();

// Asks the server for its version record; a manual check shows the busy indicator and says when the app is up to
// date.
void checkVersionUpdate(bool manual);
void showVersionUpdateIfNeeded(const VersionModel &model, bool manual);
void showUpdatePopup(const VersionModel &model, bool force);
// The update address opens only when it is https on an allow-listed host; nothing is downloaded here.
void openUpdateAddress(const QString &url);

void showNotificationPromptIfNeeded();
void requestMasterPopup();

} // namespace HomePopupSequence
