#pragma once

#include "base/controller/BasePagingChildViewController.h"
#include "class/account/manager/AccountManagerDelegate.h"
#include "class/community/model/AnalysisListModel.h"

#include <QHash>

#include <optional>

class NewsFilterView;

// The market analyses: of the category chosen in the strip on the Community tab, or of one symbol on its page
// (symbolCode set before the page loads: no strip, no pull-to-refresh). Rows take likes and subscriptions; a
// subscription changed anywhere shows on every row of its symbol. The list starts over when the accounts change.
class AnalysisViewController : public BasePagingChildViewController, public AccountManagerDelegate
{
    Q_OBJECT
public:
    explicit AnalysisViewController(QWidget *parent = nullptr);
    ~AnalysisViewController() override;

    QString symbolCode;

    const AnalysisListModel &listModel() const { return m_model; }
    NewsFilterView *filter() const { return m_filter; }
    std::optional<AnalyseModel> rowAt(int row) const;
    bool bindEmailFlag() const { return m_bindEmailFlag; }

    // The strip's tap: page 1 of that category.
    void categoryTapped(int index);
    void likeAnalysis(qint64 analysisId);
    void subscribeAnalysis(const AnalyseModel &analysis);
    void marketAnalyseSubscribedChanged(const QVariantMap &userInfo);

    TableViewCell *cellForRow(TableView *table, IndexPath indexPath) override;
    double heightForRow(TableView *table, IndexPath indexPath) override;
    void didSelectRow(TableView *table, IndexPath indexPath) override;

    void accountListDidChange() override;
    void accountStateDidChange() override {}
    void identityInfoDidChange() override {}
    void capitalDidChange(const std::optional<CapitalModel> &) override {}
    void positionsDidChange(const QList<PositionModel> &) override {}
    void positionDidUpdate(const PositionModel &) override {}

protected:
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;

private:
    struct LikeState
    {
        bool supportFlag = false;
        qint64 support = 0;
    };
    void setupTable();
    void loadData();
    void loadCategories();
    void selectFirstCategory(const QList<QuotationCategoryModel> &catalogue);
    void requestPage(const PageRequest &request);
    void showLike(qint64 analysisId, const LikeState &state);

    AnalysisListModel m_model;
    NewsFilterView *m_filter = nullptr;
    QHash<qint64, quint64> m_likeGenerations;
    bool m_bindEmailFlag = false;
    bool m_loaded = false;
};
