#pragma once

#include "base/controller/BaseTableViewController.h"
#include "class/withdrawal/view/AuditStepCell.h"

#include <optional>
#include <vector>

class KitButton;

// The frame of an order's audit page, for deposits and withdrawals alike: the back item and the bottom button, the
// timeline of steps and the amount header. Opened after a submission, back leads to the root of the stack and the
// back swipe does nothing; opened from the records, back is one step.
class AuditResultPage : public BaseTableViewController
{
    Q_OBJECT
public:
    explicit AuditResultPage(QWidget *parent = nullptr);

    const std::vector<AuditStepModel> &steps() const { return m_steps; }
    KitButton *submitButton() const { return m_submitButton; }

    int numberOfRows(TableView *, int) override { return int(m_steps.size()); }
    TableViewCell *cellForRow(TableView *table, IndexPath indexPath) override;
    double heightForRow(TableView *table, IndexPath indexPath) override;
    bool shouldInterceptBack() override { return !openedFromRecord().value_or(false); }
    void interceptedBack() override {}

    void backAction();
    void backToPlatform();

protected:
    void viewDidLoad() override;
    // Nothing while the page has no order to show.
    virtual std::optional<bool> openedFromRecord() const = 0;

    // Steps of any kind with image (a name, or empty for a dot), title, content and status.
    template <class Steps> void setSteps(const Steps &steps)
    {
        m_steps.clear();
        for (const auto &step : steps)
            m_steps.push_back(
                AuditStepModel{stepImage(step.image), step.title, step.content, step.status, stepTextColor()});
        orv_table()->reloadData();
    }
    void setAmountHeader(const QString &amount);

private:
    static QPixmap stepImage(const QString &name);
    static QColor stepTextColor();

    std::vector<AuditStepModel> m_steps;
    KitButton *m_submitButton = nullptr;
};
