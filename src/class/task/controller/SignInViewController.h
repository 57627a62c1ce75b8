#pragma once

#include "TaskPagingController.h"
#include "class/task/model/SignInModel.h"

#include <optional>

class SignInHeaderView;
struct Notification;

// The daily sign-in page: the points card and the sign-in calendar above the task lists. A sign-in on today's day
// reloads the progress and records, shows what it earned and redraws the calendar; a broken streak is announced
// once the page is built.
class SignInViewController : public TaskPagingController
{
    Q_OBJECT
public:
    explicit SignInViewController(QWidget *parent = nullptr);

    TaskHeaderView *pointsCard() const override;
    SignInHeaderView *signInHeader() const;
    const QList<SignConfigModel> &signConfig() const { return m_signConfig; }
    const std::optional<SignProgressModel> &signProgress() const { return m_signProgress; }
    const QList<SignRecordModel> &records() const { return m_records; }

protected:
    void viewDidLoad() override;

private:
    void loadData();
    void setupPages();
    void requestSignInProgressAgain(const Notification &notification);
    void showSignResultPopup(const QVariantMap &userInfo);
    void requestProgress(const std::shared_ptr<ReplyGroup> &group);
    void requestRecords(const std::shared_ptr<ReplyGroup> &group);

    QList<SignConfigModel> m_signConfig;
    std::optional<SignProgressModel> m_signProgress;
    QList<SignRecordModel> m_records;
};
