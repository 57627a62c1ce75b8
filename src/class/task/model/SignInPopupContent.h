#pragma once

#include "SignInModel.h"

#include <QList>
#include <QString>

// What the sign-in popups say: a picture name, one content text (one colour) and the tips in parts, each plain
// (grey) or highlighted (orange). Screens turn it into the popup's texts.
struct SignInPopupContent
{
    struct Part
    {
        QString text;
        bool highlighted = false;
        friend bool operator==(const Part &, const Part &) = default;
    };
    QString image;
    QString content;
    QList<Part> tips;
};

namespace SignInPopups {
// A reward is there when it reads as a number above 0.
bool isPresent(const QString &reward);
// What signing in tomorrow brings: the entry after the signed days, or day 1 after a completed cycle.
QString tomorrowText(const QList<SignConfigModel> &signConfig, const SignProgressModel &progress);
SignInPopupContent signSuccessContent(const QString &rewardCash, const QString &rewardIntegral,
                                      const QList<SignConfigModel> &signConfig, const SignProgressModel &progress);
SignInPopupContent signOpenBoxContent(const QString &rewardCash, const QString &rewardIntegral,
                                      const QList<SignConfigModel> &signConfig, const SignProgressModel &progress);
SignInPopupContent signInterruptContent();
} // namespace SignInPopups
