#pragma once

#include "base/controller/BaseNormalPagingViewController.h"
#include "class/task/model/TaskModel.h"

#include <QPointer>

#include <functional>
#include <memory>

class ReplyGroup;
class TaskHeaderView;

// What the task centre and the sign-in page share: the points total, the pinned category bar on its rounded card,
// one task list per category and the points card's way to the points mall.
class TaskPagingController : public BaseNormalPagingViewController
{
    Q_OBJECT
public:
    explicit TaskPagingController(QWidget *parent = nullptr);

    QString integral() const { return m_integral; }
    void setIntegral(const QString &integral);
    const QList<TaskCategoryModel> &taskCategories() const { return m_taskCategories; }
    QWidget *categoryContent() const { return m_categoryContent; }
    // The points card of the page's header, once the page is built.
    virtual TaskHeaderView *pointsCard() const = 0;

    int pinHeaderHeight() override;
    QWidget *pinHeaderView() override;
    bool usesLightNavigationBar() override { return true; }

protected:
    // The strip that holds the category bar: a rounded white card on the page background.
    void buildCategoryContent();
    // Sends the points and the categories requests in the group.
    void requestIntegral(const std::shared_ptr<ReplyGroup> &group);
    void requestCategories(const std::shared_ptr<ReplyGroup> &group, std::function<void()> received = {});
    // One tab per category of a known kind, in the server's order.
    void buildPages();
    // The points card's redeem button and figure.
    void setupPointsCard(TaskHeaderView *card);

private:
    QString m_integral = QStringLiteral("0");
    QList<TaskCategoryModel> m_taskCategories;
    QWidget *m_categoryContent = nullptr;
};
