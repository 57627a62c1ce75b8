#pragma once

#include "pages/ui/paged/RewardPage.h"

namespace lumen {

class CashbackRecordPageView;

// The cashback records under their own title bar.
class CashbackHistoryPage : public RewardPage
{
    Q_OBJECT
public:
    explicit CashbackHistoryPage(ModuleContext *context, QWidget *parent = nullptr);
    CashbackRecordPageView *records() const { return m_records; }

protected:
    void render() override;

private:
    CashbackRecordPageView *m_records;
};

} // namespace lumen
