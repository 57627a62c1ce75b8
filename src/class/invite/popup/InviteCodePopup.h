#pragma once

#include "base/popup/BasePopupView.h"

#include <QImage>

class KitButton;
class QLabel;

// The referral scan code: a white card, 245 points wide on every screen, with the QR code of the invitation
// address in a theme-coloured outline, and a close button under the card.
class InviteCodePopup : public BasePopupView
{
    Q_OBJECT
public:
    explicit InviteCodePopup(QWidget *parent = nullptr);

    QString inviteAddress() const { return m_inviteAddress; }
    // Draws the QR code of the address (nothing drawn for an empty address or one the code maker refuses).
    void setInviteAddress(const QString &address);
    const QImage &codeImage() const { return m_code; }
    KitButton *closeButton() const { return m_closeButton; }

    double widthRatio() const override;
    double popupHeight(double width) const override;

private:
    QString m_inviteAddress;
    QImage m_code;
    QLabel *m_codeImageView = nullptr;
    KitButton *m_closeButton = nullptr;
};
