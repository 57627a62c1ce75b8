#pragma once

#include "base/controller/BaseTableViewController.h"

class KitButton;

// The in-app language: the twelve languages of the catalogue, the picked one marked; Save sends the choice to the
// server for a logged-in user, stores it and rebuilds the tab interface in the new language.
class LanguageSettingViewController : public BaseTableViewController
{
    Q_OBJECT
public:
    explicit LanguageSettingViewController(QWidget *parent = nullptr);

    QString currentLanguage() const { return m_currentLanguage; }
    KitButton *saveButton() const { return m_saveButton; }

    void saveLanguage();
    void applyLanguage();

    int numberOfRows(TableView *, int) override;
    TableViewCell *cellForRow(TableView *table, IndexPath indexPath) override;
    void didSelectRow(TableView *table, IndexPath indexPath) override;

protected:
    void viewDidLoad() override;

private:
    KitButton *m_saveButton = nullptr;
    QString m_currentLanguage;
};
