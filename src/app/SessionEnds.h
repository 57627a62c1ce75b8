#pragma once

#include <QObject>

class CustomerChatSdk;

// How the shell ends a session, at a logout and at an expiry the broker reports while the app runs (code 402) alike:
// each tab's stack goes back to its root, whatever is presented over it or waits in the popup queue closes (but a
// forced update, which belongs to no user), the web pages' cookies, cache and storage go, and so do the stored
// pictures and the customer chat's conversation. Nothing of the user who left waits for the next one, whether the
// same user signs in again or another; each tab's root starts at its top after a login too. An expiry ends the
// session once, with one notice, and brings the login screen over the tab's root.
class SessionEnds : public QObject
{
    Q_OBJECT
public:
    explicit SessionEnds(CustomerChatSdk *chat, QObject *parent = nullptr);
    ~SessionEnds() override;

    // Every tab back to its root, nothing presented: what a logout leaves.
    static void clearScreens();
    // Every popup shown or waiting in the queue goes, but a forced update.
    static void closePopups();
    // Every tab's root screen shows its top again: the next user does not start where the last one read.
    static void scrollTabRootsToTop();

private:
    // Answers whether a 402's message stays unshown.
    bool sessionExpired();
    void loginStateChanged();
    // The web pages' data, the pictures and the chat of the user who left.
    void forgetUserData();

    CustomerChatSdk *m_chat;
    // Set from an expiry until the next sign-in: later 402s of the ended session say nothing.
    bool m_expired = false;
    // The logout under way is the expiry's own.
    bool m_expiring = false;
};
