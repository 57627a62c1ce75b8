#pragma once

#include "AlertViews.h"
#include "base/controller/BaseViewController.h"

#include <QList>

class KitButton;
class QVBoxLayout;

// Every alert of the user, one section per symbol. A row opens its alert for a change; in the editing mode
// ("Manage") rows and section checks select whole symbols, and the bar selects all of them or deletes the
// selection after asking.
class QuotationAllWarningViewController : public BaseViewController
{
    Q_OBJECT
public:
    explicit QuotationAllWarningViewController(QWidget *parent = nullptr);

    const QList<QuotationAllWarningModel> &sections() const { return m_sections; }
    bool editFlag() const { return m_editFlag; }
    void requestAllWarnings();
    void setEditFlag(bool on);
    void setSectionSelected(int section, bool selected);
    void selectAll(bool selected);
    // Asks, then removes the selected symbols and deletes their alerts.
    void deleteSelected();
    int selectedCount() const;
    // The swipe's delete: the alert goes from its symbol (the symbol with its last alert), then from the server.
    void deleteWarning(const QString &id);

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    void reloadRows();
    void refreshBottomView();
    void deleteConfirmed();
    void editWarning(const QuotationWarningModel &warning);

    QVBoxLayout *m_rowsLayout = nullptr;
    QWidget *m_bottomView = nullptr;
    KitButton *m_manageB = nullptr;
    KitButton *m_allB = nullptr;
    KitButton *m_deleteB = nullptr;
    QList<QuotationAllWarningModel> m_sections;
    bool m_editFlag = false;
    bool m_appeared = false;
};
