#pragma once

#include "base/cell/BaseTableViewCell.h"
#include "class/follow/model/GeniusRecordModel.h"

class GeniusRankInfoView;

// One past period: its record card, made anew for each record.
class GeniusRecordCell : public BaseTableViewCell
{
    Q_OBJECT
public:
    explicit GeniusRecordCell(const QString &reuseIdentifier = QStringLiteral("GeniusRecordCell"),
                              QWidget *parent = nullptr);
    void setRecord(const GeniusRecordModel &record);
    GeniusRankInfoView *infoView() const { return m_infoView; }
    // The card's height for a record.
    static double heightFor(const GeniusRecordModel &record);

private:
    GeniusRankInfoView *m_infoView = nullptr;
};
