#pragma once

#include <QObject>
#include <QString>

#include <optional>

// How the shell ends a session. A logout takes the user off every screen: each tab's stack goes back to its root,
// whatever is presented over it closes and the web pages' cookies and storage go. An expiry the broker reports
// while the app runs (code 402) ends the session once, with one notice, and brings the login screen over the page
// the user was on, who gets back there by signing in again; another user signing in instead gets the screens
// cleared as at a logout.
class SessionEnds : public QObject
{
    Q_OBJECT
public:
    explicit SessionEnds(QObject *parent = nullptr);
    ~SessionEnds() override;

    // Every tab back to its root, nothing presented: what a logout leaves.
    static void clearScreens();
    // Every popup shown or waiting in the queue goes.
    static void closePopups();

private:
    // Answers whether a 402's message stays unshown.
    bool sessionExpired();
    void loginStateChanged();
    void userChanged();

    // Set from an expiry until the next sign-in: later 402s of the ended session say nothing.
    bool m_expired = false;
    // The logout under way is the expiry's own.
    bool m_expiring = false;
    // The user whose session expired, until a user signs in again.
    std::optional<QString> m_expiredUserId;
};
