#pragma once

#include "base/controller/BaseTableViewController.h"

#include <functional>

class KitButton;

// The rise/fall colour screen: the four schemes, the stored one selected; Save stores the choice, applies it
// and has the app rebuild its screens in the new colours.
class QuotationSettingColorViewController : public BaseTableViewController
{
    Q_OBJECT
public:
    explicit QuotationSettingColorViewController(QWidget *parent = nullptr);

    qint64 sourceIndex = 0;
    qint64 currentIndex = 0;
    KitButton *saveButton = nullptr;

    void setupViews();
    void saveAction();
    // Rebuilds the window's root so every screen is drawn again (installed by the app shell).
    static std::function<void()> &rootRebuilder();
    // The row text for a scheme: "Rise ↑ Fallen ↓ " with the arrows in the scheme's colours.
    static QString rowHtml(int scheme);

    int numberOfRows(TableView *, int) override { return 4; }
    TableViewCell *cellForRow(TableView *table, IndexPath indexPath) override;
    void didSelectRow(TableView *table, IndexPath indexPath) override;

protected:
    void viewDidLoad() override;
};
