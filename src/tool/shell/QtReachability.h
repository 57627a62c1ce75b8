/*
 * Turns the state changes of a QNetworkInformation it does not own into plain true or false
 * listener calls.
 */
#pragma once

#include "Reachability.h"

#include <QObject>

class QNetworkInformation;

// Network status from QNetworkInformation.
class QtReachability : public QObject, public Reachability
{
    Q_OBJECT
public:
    explicit QtReachability(QNetworkInformation *information);
    bool start(Listener listener) override;

private:
    QNetworkInformation *m_information;
};
