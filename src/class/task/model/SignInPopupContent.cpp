/*
 * Composes the texts of the sign-in popups from a reward and the cycle's configuration. The
 * success and box popups leave out a reward that isPresent() rejects, and both end with the tips
 * from rewardTips(), which get tomorrow's reward from tomorrowText(). The interrupted popup needs
 * no data and has a single plain tip.
 */
#include "SignInPopupContent.h"

#include "extension/Decimal.h"
#include "platform/Localization.h"

namespace SignInPopups {

namespace {

QList<SignInPopupContent::Part> rewardTips(const QList<SignConfigModel> &signConfig, const SignProgressModel &progress)
{
    return {{localized(QStringLiteral("Sign_Tomorrow_Reward")), false}, {tomorrowText(signConfig, progress), true}};
}

} // namespace

bool isPresent(const QString &reward)
{
    const auto value = Decimal::parse(reward.trimmed());
    // Text that does not parse counts as no reward, and so do "0.00" and negative amounts.
    return value && *value > Decimal::fromString(u"0");
}

QString tomorrowText(const QList<SignConfigModel> &signConfig, const SignProgressModel &progress)
{
    const QString points = localized(QStringLiteral("Integral"));
    if (signConfig.isEmpty())
        return QStringLiteral("+0 ") + points;
    // Used as a list position, currentDay points at the day after it: 3 selects signConfig[3],
    // which is day 4. In a 7 day cycle, 7 is out of range and falls back to day 1.
    // SignProgressModel::signedDays() would not do here, as it is one lower until today is signed.
    const int signedDays = progress.currentDay;
    const SignConfigModel &entry =
        signedDays >= 0 && signedDays < signConfig.size() ? signConfig.at(signedDays) : signConfig.first();
    if (entry.isBox())
        return localized(QStringLiteral("Sign_Secret_Box"));
    return QStringLiteral("+") + entry.reward + QStringLiteral(" ") + points;
}

SignInPopupContent signSuccessContent(const QString &rewardCash, const QString &rewardIntegral,
                                      const QList<SignConfigModel> &signConfig, const SignProgressModel &progress)
{
    QStringList lines{localized(QStringLiteral("Sign_Success")), localized(QStringLiteral("Sign_Congratulation"))};
    // Each reward gets its own line: points "5" with cash "0" adds a "+5" points line and no cash
    // line.
    if (isPresent(rewardIntegral))
        lines.append(QStringLiteral("+") + rewardIntegral + QStringLiteral(" ") +
                     localized(QStringLiteral("Integral")));
    if (isPresent(rewardCash))
        lines.append(QStringLiteral("+$") + rewardCash);
    return {QStringLiteral("icon_popup_coin"), lines.join(u'\n'), rewardTips(signConfig, progress)};
}

SignInPopupContent signOpenBoxContent(const QString &rewardCash, const QString &rewardIntegral,
                                      const QList<SignConfigModel> &signConfig, const SignProgressModel &progress)
{
    // Here the rewards continue the second line, right after the congratulation, instead of
    // starting lines of their own.
    QString content = localized(QStringLiteral("Sign_Open_Box_Success")) + QStringLiteral("\n") +
                      localized(QStringLiteral("Sign_Congratulation"));
    if (isPresent(rewardIntegral))
        content += QStringLiteral("+") + rewardIntegral + localized(QStringLiteral("Integral"));
    if (isPresent(rewardCash))
        content += QStringLiteral("+$") + rewardCash;
    return {QStringLiteral("icon_popup_box"), content, rewardTips(signConfig, progress)};
}

SignInPopupContent signInterruptContent()
{
    return {QStringLiteral("icon_popup_cry"),
            localized(QStringLiteral("Sign_Regret")),
            {{localized(QStringLiteral("Sign_Interrupt")), false}}};
}

} // namespace SignInPopups
