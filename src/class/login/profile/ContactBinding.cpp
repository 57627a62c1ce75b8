/*
 * Holds the decisions of the binding form as functions without state. The mode follows from
 * whether a current value exists, and it settles the inputs, the texts and which codes must be
 * filled in before the request is built.
 */
#include "ContactBinding.h"

namespace ContactBinding {

Mode modeFor(const QString &source)
{
    return source.isEmpty() ? Mode::bind : Mode::change;
}

QList<CodeInput> codeInputs(Mode mode)
{
    if (mode == Mode::change)
        return {CodeInput::newValue, CodeInput::source, CodeInput::other};
    return {CodeInput::newValue, CodeInput::other};
}

CommonVerifyCodeType codeType(Contact contact, CodeInput input)
{
    // Own means the code goes to the contact being edited. For mobile, newValue gives true ==
    // true, so phone; other gives true == false, so email. For email, other gives false == false,
    // so phone.
    const bool own = input != CodeInput::other;
    const bool phone = (contact == Contact::mobile) == own;
    return phone ? CommonVerifyCodeType::phone : CommonVerifyCodeType::email;
}

QString titleKey(Contact contact, Mode mode)
{
    if (contact == Contact::mobile)
        return mode == Mode::bind ? QStringLiteral("Bind_Phone") : QStringLiteral("Change_Phone_Number");
    return mode == Mode::bind ? QStringLiteral("Bind_Email") : QStringLiteral("Me_Edit_ChangeEmail");
}

QString subtitleKey(Contact contact, Mode mode)
{
    // Change mode has no tip of its own and repeats the title.
    if (mode == Mode::change)
        return titleKey(contact, mode);
    return contact == Contact::mobile ? QStringLiteral("Bind_Phone_Tip") : QStringLiteral("Bind_Email_Tip");
}

bool canSend(Mode mode, const Entry &entry)
{
    if (entry.value.isEmpty() || entry.newCode.isEmpty() || entry.otherCode.isEmpty())
        return false;
    // The source code is demanded only in change mode, as bind mode shows no input for it.
    return mode == Mode::bind || !entry.sourceCode.isEmpty();
}

ORVNetwork request(Contact contact, const Entry &entry)
{
    if (contact == Contact::mobile)
        return ORVNetwork::updateMobile(entry.value, entry.newCode, entry.sourceCode, entry.otherCode);
    return ORVNetwork::updateEmail(entry.value, entry.newCode, entry.sourceCode, entry.otherCode);
}

QList<AnalyticsEventType> successEvents(Contact contact)
{
    if (contact == Contact::mobile)
        return {AnalyticsEventType::bindMobileSuccess, AnalyticsEventType::editUserMobile};
    return {AnalyticsEventType::bindEmailSuccess, AnalyticsEventType::editUserEmail};
}

} // namespace ContactBinding
