#pragma once

#include "base/view/BaseView.h"

#include <QImage>

class EdgeLabel;
class QLabel;

// Where to send the coins: the network, the wallet address as a QR code (which can be saved to the pictures) and
// as text (which can be copied).
class USDTInfoReceiverView : public BaseView
{
    Q_OBJECT
public:
    USDTInfoReceiverView(const QString &address, const QString &channel, QWidget *parent = nullptr);

    void setupUI();
    void saveQrCode();
    void copyAddress();

    const QImage &qrCode() const { return m_qrCode; }

private:
    QString m_address;
    QString m_channel;
    QImage m_qrCode;
};
