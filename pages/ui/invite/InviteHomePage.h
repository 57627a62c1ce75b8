#pragma once

#include "pages/ui/paged/RewardPage.h"

class QLabel;
class QPushButton;

namespace lumen {

class BroadcastScrollWidget;
class ElidedLabel;
class InviteHomeController;

// The entry of the invitations: the reward steps, the user's link and code with copy buttons and a QR code, the
// strip of recent rewards, the user's totals and the ways to the cash, progress and inviter pages.
class InviteHomePage : public RewardPage
{
    Q_OBJECT
public:
    explicit InviteHomePage(ModuleContext *context, QWidget *parent = nullptr);
    InviteHomeController *controller() const;
    BroadcastScrollWidget *strip() const { return m_strip; }

    void showQr();
    void copyText(const std::optional<QString> &value);

protected:
    void render() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *buildHeader();
    QWidget *buildSteps();
    QWidget *buildPanel();
    QWidget *entryRow(const QString &name, const QString &icon, QLabel **label, QLabel **value, const QString &route);
    // Design points at the page's scale.
    int scaled(int design) const;
    QRect scaled(const QRect &design) const;

    BroadcastScrollWidget *m_strip;
    QLabel *m_shareIcon;
    QLabel *m_gift = nullptr;
    QPushButton *m_shareButton;
    QList<std::pair<QLabel *, QString>> m_texts; // labels showing one translation key
    QLabel *m_mainTitle = nullptr;
    QLabel *m_subTitle = nullptr;
    QLabel *m_kycStep = nullptr;
    QLabel *m_depositStep = nullptr;
    ElidedLabel *m_link = nullptr;
    QLabel *m_code = nullptr;
    QLabel *m_total = nullptr;
    QLabel *m_cash = nullptr;
    QLabel *m_newBadge = nullptr;
    QLabel *m_bindState = nullptr;
    QWidget *m_inviteeRow = nullptr;
    QWidget *m_inviteeDivider = nullptr;
};

} // namespace lumen
