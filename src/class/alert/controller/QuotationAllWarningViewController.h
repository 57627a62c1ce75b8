#pragma once

#include "AlertViews.h"
#include "base/controller/BaseNormalPagingViewController.h"

#include <QList>
#include <QPointer>

class BaseTextSwitchCell;
class KitButton;
class QVariantAnimation;
class QuotationWarningListViewController;

// The alert-notice switch above the category bar of all alerts.
class QuotationWarningAllSwitchView : public QWidget
{
    Q_OBJECT
public:
    explicit QuotationWarningAllSwitchView(QWidget *parent = nullptr);
    BaseTextSwitchCell *cell() const { return m_cell; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    BaseTextSwitchCell *m_cell = nullptr;
};

// Every alert of the user, one page per category with the watch list first, one section per symbol. A row opens
// its alert for a change; in the editing mode ("Manage") rows and section checks select whole symbols, and the bar
// selects or clears every symbol of every page, or deletes the selection of every page.
class QuotationAllWarningViewController : public BaseRefreshPagingViewController
{
    Q_OBJECT
public:
    explicit QuotationAllWarningViewController(QWidget *parent = nullptr);

    const QList<QuotationWarningListViewController *> &pages() const { return m_pages; }
    QuotationWarningListViewController *currentPage() const;
    bool editFlag() const { return m_editFlag; }
    void setEditFlag(bool on);
    // Selects or clears every symbol of every page.
    void selectAll(bool selected);
    // Removes the selected symbols of every page and deletes their alerts.
    void deleteSelected();
    void didSelectSegment(int index) override;

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void setupPages();
    void refreshBottomView();
    void placeBottomView();
    void editWarning(const QuotationWarningModel &warning);

    QuotationWarningAllBottomView *m_bottomView = nullptr;
    KitButton *m_manageB = nullptr;
    QList<QuotationWarningListViewController *> m_pages;
    QPointer<QVariantAnimation> m_slide;
    double m_bottomOffset = 65;
    int m_currentIndex = 0;
    bool m_editFlag = false;
};
