#pragma once

#include "base/controller/BaseTableViewController.h"
#include "base/model/BaseCellModel.h"

#include <QImage>

#include <vector>

class ImageView;

// "Basic information": the profile photo (tap to change it) and a row per profile value, each opening the screen
// that edits it. The user is reloaded every time the screen comes on, so edited values show on return.
class UserInfoViewController : public BaseTableViewController
{
    Q_OBJECT
public:
    explicit UserInfoViewController(QWidget *parent = nullptr);

    ImageView *avatarImageView() const { return m_avatarImageView; }
    const std::vector<BaseCellModel> &rows() const { return m_rows; }

    void reloadRows();
    void changeAvatar();
    void uploadAvatar(const std::vector<QImage> &images);
    void saveAvatar(const QString &address);

    int numberOfRows(TableView *, int) override { return int(m_rows.size()); }
    TableViewCell *cellForRow(TableView *table, IndexPath indexPath) override;
    void didSelectRow(TableView *table, IndexPath indexPath) override;

protected:
    void setupUI() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    // The photo shown before a change began: a failed upload or save puts it back.
    void restoreAvatar();

    ImageView *m_avatarImageView = nullptr;
    std::vector<BaseCellModel> m_rows;
    QString m_shownAddress;
};
