/*
 * Numbers the decoded ranking from 1 and splits it into podium and rows, which together cover the
 * list without overlap: five entries give three and two, two entries give none and two.
 */
#include "GeniusRankingModel.h"

QString GeniusRankingListModel::rankText() const
{
    // An empty u_rank converts to 0 and reads "00".
    return QString::asprintf("%02d", u_rank.toInt());
}

void GeniusRankingModel::didDecode()
{
    for (qsizetype i = 0; i < rankingList.size(); ++i)
        rankingList[i].u_rank = QString::number(i + 1);
}

QList<GeniusRankingListModel> GeniusRankingModel::podium() const
{
    return hasPodium() ? rankingList.mid(0, kPodiumSize) : QList<GeniusRankingListModel>{};
}

QList<GeniusRankingListModel> GeniusRankingModel::rows() const
{
    return hasPodium() ? rankingList.mid(kPodiumSize) : rankingList;
}
