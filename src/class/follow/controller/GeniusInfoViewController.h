#pragma once

#include "base/controller/BaseNormalPagingViewController.h"
#include "class/follow/model/GeniusInfoModel.h"
#include "network/model/CommonTypes.h"

#include <optional>

class GeniusInfoHeaderView;

// A master's profile: identity and figures, then the master's latest orders and trading history in
// two tabs. Loads the master once; the lists load themselves.
class GeniusInfoViewController : public BaseNormalPagingViewController
{
    Q_OBJECT
public:
    explicit GeniusInfoViewController(QWidget *parent = nullptr);

    struct Model
    {
        QString geniusId;
        // The ranking period the page was reached from, when it was.
        std::optional<CommonRankingType> masterType;
    };
    // Set by the opener before the page shows; without it the page shows only its title.
    std::optional<Model> model;
    const std::optional<GeniusInfoModel> &info() const { return m_info; }
    GeniusInfoHeaderView *infoHeader() const { return m_header; }

    bool usesLightNavigationBar() override { return true; }

protected:
    void viewDidLoad() override;

private:
    void setupPaging();
    void requestInfo();
    void updateInfo(const GeniusInfoModel &info);

    std::optional<GeniusInfoModel> m_info;
    GeniusInfoHeaderView *m_header = nullptr;
};

// The look of the copy-trading tab bars: theme-coloured title and a short theme line under it.
void styleFollowTabs(BaseNormalPagingViewController *screen);
