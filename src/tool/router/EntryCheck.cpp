/*
 * Maps session data and server replies to the next step before a deposit or withdrawal, leaving
 * the opening of screens to the caller. The functions keep no state; identity falls back on
 * binding when the status text does not settle the matter. Replies that cannot be used end in the
 * default result, which is the plain deposit page or no channels.
 */
#include "EntryCheck.h"

EntryCheck::Binding EntryCheck::binding(const std::optional<SessionUser> &user)
{
    if (!user)
        return Binding::noUser;
    if (user->email.isEmpty())
        return Binding::bindEmail;
    if (user->mobile.isEmpty())
        return Binding::bindMobile;
    return Binding::bound;
}

EntryCheck::Identity EntryCheck::identity(const std::optional<QString> &status, const std::optional<SessionUser> &user)
{
    const QString text = status.value_or(QString());
    if (text == QLatin1String("PENDING_REVIEW"))
        return Identity::reviewPopup;
    if (text == QLatin1String("APPROVED"))
        return Identity::approved;
    if (text == QLatin1String("REJECTED"))
        return Identity::kycForm;
    // Other statuses, the empty one included, need both contacts bound before the form. The three
    // statuses above never reach this check, so a rejected user gets the form whatever is bound.
    switch (binding(user)) {
    case Binding::noUser:
        return Identity::noUser;
    case Binding::bindEmail:
        return Identity::bindEmail;
    case Binding::bindMobile:
        return Identity::bindMobile;
    case Binding::bound:
        break;
    }
    return Identity::kycForm;
}

EntryCheck::Withdrawal EntryCheck::withdrawal(const std::optional<bool> &finishFirstDeposit)
{
    // An unknown answer counts as no deposit yet.
    return finishFirstDeposit.value_or(false) ? Withdrawal::openChannels : Withdrawal::depositFirstPopup;
}

EntryCheck::Deposit EntryCheck::deposit(const ShellReply &reply)
{
    Deposit out;
    if (!reply.ok() || !reply.data.isObject())
        return out;
    out.activityPage = true;
    out.model = reply.data.toObject();
    // A missing or non-boolean value reads as false; the activity page still opens.
    out.firstDepositEvent = out.model.value(QStringLiteral("firstDeposit")).toBool(false);
    return out;
}

EntryCheck::Channels EntryCheck::channels(const ShellReply &reply)
{
    Channels out;
    if (!reply.data.isArray())
        return out;
    for (const QJsonValue &value : reply.data.toArray()) {
        // One malformed entry discards the whole list, including channels already kept.
        if (!value.isObject())
            return Channels{};
        const QString type = value.toObject().value(QStringLiteral("type")).toString();
        if (type == QLatin1String("EPAY") || type == QLatin1String("ZOTA"))
            out.kept.append(value);
    }
    if (out.kept.isEmpty())
        return out;
    // A lone channel is returned without the selection mark.
    if (out.kept.size() == 1) {
        out.kind = Channels::single;
        return out;
    }
    // The array hands out a copy of the object, so the marked one has to be written back.
    QJsonObject first = out.kept.at(0).toObject();
    first.insert(QStringLiteral("u_selectFlag"), true);
    out.kept.replace(0, first);
    out.kind = Channels::list;
    return out;
}
