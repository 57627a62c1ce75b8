/*
 * Wraps a record card in a table cell, and finds the row height by building a throwaway card.
 */
#include "GeniusRecordCell.h"

#include "GeniusRankInfoView.h"
#include "base/layout/AnchorLayout.h"

GeniusRecordCell::GeniusRecordCell(const QString &reuseIdentifier, QWidget *parent)
    : BaseTableViewCell(reuseIdentifier, parent)
{}

void GeniusRecordCell::setRecord(const GeniusRecordModel &record)
{
    // A pointer taken earlier from infoView() is dead after this.
    delete m_infoView;
    m_infoView = new GeniusRankInfoView(record, contentView());
    AnchorLayout::make(m_infoView).edges(contentView());
    // Qt keeps a child added to a visible parent hidden until it is shown.
    m_infoView->show();
    AnchorLayout::of(contentView())->apply();
}

double GeniusRecordCell::heightFor(const GeniusRecordModel &record)
{
    return GeniusRankInfoView(record).height();
}
