#pragma once

#include "class/task/model/SignInModel.h"

#include <QList>
#include <QWidget>

#include <optional>

class KitView;
class QLabel;
class SignInDayView;
class SwitchTextView;

// The progress and records a calendar is drawn from.
struct SignInInfo
{
    SignProgressModel progress;
    QList<SignRecordModel> records;
};

// The sign-in calendar card: the signed-days line with the box rule at its right, the reminder switch under it and
// one day view per day of the cycle.
class SignInView : public QWidget
{
    Q_OBJECT
public:
    SignInView(const QList<SignConfigModel> &signConfig, const SignInInfo &info, QWidget *parent = nullptr);

    const std::optional<SignInInfo> &info() const { return m_info; }
    // Redraws the days and the signed-days line.
    void setInfo(const std::optional<SignInInfo> &info);
    const QList<SignInDayModel> &days() const { return m_days; }
    const QList<SignInDayView *> &dayViews() const { return m_dayViews; }
    QLabel *titleL() const { return m_titleL; }
    QLabel *descL() const { return m_descL; }
    // The reminder switch: it only turns its own look on and off.
    SwitchTextView *switchTextView() const { return m_switchTextView; }

private:
    void updateSignedDays();
    void layoutTitleRow();

    QList<SignConfigModel> m_signConfig;
    std::optional<SignInInfo> m_info;
    QLabel *m_titleL = nullptr;
    QLabel *m_descL = nullptr;
    SwitchTextView *m_switchTextView = nullptr;
    QList<SignInDayModel> m_days;
    QList<SignInDayView *> m_dayViews;
};

class TaskHeaderView;

// The sign-in page's header: the points card with the sign-in picture, and the calendar card under it.
class SignInHeaderView : public QWidget
{
    Q_OBJECT
public:
    SignInHeaderView(const QList<SignConfigModel> &signConfig, const std::optional<SignInInfo> &info,
                     QWidget *parent = nullptr);

    TaskHeaderView *header() const { return m_header; }
    SignInView *signView() const { return m_signView; }
    void setInfo(const std::optional<SignInInfo> &info);

private:
    TaskHeaderView *m_header = nullptr;
    SignInView *m_signView = nullptr;
    QList<SignConfigModel> m_signConfig;
    std::optional<SignInInfo> m_info;
};
