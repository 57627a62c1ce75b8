#pragma once

#include "class/account/manager/AccountAnalytics.h"
#include "network/ORVNetwork.h"
#include "network/model/CommonTypes.h"

#include <QList>
#include <QString>

// Attaching a mobile number or an e-mail address to the user, or replacing the one the user has. Each update is
// confirmed by a code sent to the new value, one sent to the user's other contact and, when replacing, one sent to
// the current value.
namespace ContactBinding {

enum class Contact { mobile, email };
// Bind: the user has no value yet. Change: the user has one (the source), fixed when the screen is made.
enum class Mode { bind, change };
Mode modeFor(const QString &source);

// The code inputs of a binding form, in the order they are shown (the source one only in change mode).
enum class CodeInput { newValue, source, other };
QList<CodeInput> codeInputs(Mode mode);
// The channel each code goes over: the contact's own for the new and the source code, the other one's else.
CommonVerifyCodeType codeType(Contact contact, CodeInput input);

// Title and subtitle keys of the form.
QString titleKey(Contact contact, Mode mode);
QString subtitleKey(Contact contact, Mode mode);

struct Entry
{
    QString value;      // the new mobile (calling code, "-", number) or e-mail
    QString newCode;    // sent to the new value
    QString sourceCode; // sent to the current value; empty in bind mode
    QString otherCode;  // sent to the user's other contact
};
// Next is on exactly when every shown input holds text.
bool canSend(Mode mode, const Entry &entry);
// The update request; the request layer leaves out the optional codes that are empty.
ORVNetwork request(Contact contact, const Entry &entry);
// Logged in this order after a successful update, in either mode.
QList<AnalyticsEventType> successEvents(Contact contact);

} // namespace ContactBinding
