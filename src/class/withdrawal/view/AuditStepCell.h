#pragma once

#include "base/cell/BaseTableViewCell.h"
#include "class/withdrawal/model/CommonAuditStepStatus.h"

#include <QColor>
#include <QPixmap>

#include <vector>

class QLabel;

// One step of an order's timeline: its picture or dot, the lines to the steps before and after, title and content.
struct AuditStepModel
{
    QPixmap image;
    QString title;
    QString content;
    CommonAuditStepStatus status = CommonAuditStepStatus::waiting;
    QColor textColor;
};

class AuditStepCell : public BaseTableViewCell
{
    Q_OBJECT
public:
    explicit AuditStepCell(const QString &reuseIdentifier = QStringLiteral("AuditStepCell"), QWidget *parent = nullptr);

    void configure(int row, const std::vector<AuditStepModel> &steps);
    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *contentLabel() const { return m_contentLabel; }

    static QColor colorOf(CommonAuditStepStatus status);
    // The row's height at a width: the title 10 points below the top, the content 3 below it, 30 to the bottom.
    static double height(const AuditStepModel &step, double width);

protected:
    void setupUI() override;

private:
    QLabel *m_icon = nullptr;
    QWidget *m_dot = nullptr;
    QWidget *m_lineAbove = nullptr;
    QWidget *m_lineBelow = nullptr;
    QLabel *m_titleLabel = nullptr;
    QLabel *m_contentLabel = nullptr;
};
