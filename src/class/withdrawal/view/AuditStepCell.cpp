#include "AuditStepCell.h"

#include "base/layout/AnchorLayout.h"
#include "base/view/BaseView.h"
#include "base/view/ViewExtensions.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"

#include <QLabel>

namespace {
void fill(QWidget *view, const QColor &color)
{
    if (auto *kit = qobject_cast<BaseView *>(view)) {
        kit->setBackgroundColor(color);
        return;
    }
    view->setAutoFillBackground(true);
    QPalette pal = view->palette();
    pal.setColor(QPalette::Window, color);
    view->setPalette(pal);
}
} // namespace

AuditStepCell::AuditStepCell(const QString &reuseIdentifier, QWidget *parent)
    : BaseTableViewCell(reuseIdentifier, parent)
{}

QColor AuditStepCell::colorOf(CommonAuditStepStatus status)
{
    switch (status) {
    case CommonAuditStepStatus::finished:
    case CommonAuditStepStatus::progress:
        return Palette::theme();
    case CommonAuditStepStatus::error:
        return Palette::red();
    case CommonAuditStepStatus::waiting:
        break;
    }
    return Palette::border();
}

void AuditStepCell::setupUI()
{
    QWidget *content = contentView();
    m_lineAbove = new QWidget(content);
    m_lineBelow = new QWidget(content);
    auto *dot = new BaseView(content);
    dot->setCornerRadius(5);
    m_dot = dot;
    m_icon = new QLabel(content);
    m_icon->setAlignment(Qt::AlignCenter);
    m_titleLabel = makeLabel(QString(), Fonts::system(14), Palette::text(), content);
    m_titleLabel->setObjectName(QStringLiteral("stepTitle"));
    m_contentLabel = makeLabel(QString(), Fonts::system(12), Palette::subText(), content);
    m_contentLabel->setObjectName(QStringLiteral("stepContent"));
    AnchorLayout::make(m_icon).left(leftOf(content), 30).top(topOf(content), 12).size(20, 20);
    AnchorLayout::make(m_dot).centerX(centerXOf(m_icon)).centerY(centerYOf(m_icon)).size(10, 10);
    AnchorLayout::make(m_lineAbove).centerX(centerXOf(m_icon)).top(topOf(content)).width(1).height(12);
    AnchorLayout::make(m_lineBelow).centerX(centerXOf(m_icon)).top(bottomOf(m_icon)).bottom(bottomOf(content)).width(1);
    AnchorLayout::make(m_titleLabel).left(rightOf(m_icon), 15).right(rightOf(content), -15).top(topOf(content), 13);
    AnchorLayout::make(m_contentLabel)
        .left(leftOf(m_titleLabel))
        .right(rightOf(content), -15)
        .top(bottomOf(m_titleLabel), 4)
        .bottom(bottomOf(content), -20);
}

void AuditStepCell::configure(int row, const std::vector<AuditStepModel> &steps)
{
    if (row < 0 || row >= int(steps.size()))
        return;
    const AuditStepModel &step = steps[size_t(row)];
    m_titleLabel->setText(step.title);
    QPalette pal = m_titleLabel->palette();
    pal.setColor(QPalette::WindowText, step.textColor.isValid() ? step.textColor : Palette::text());
    m_titleLabel->setPalette(pal);
    m_contentLabel->setText(step.content);
    m_icon->setPixmap(step.image);
    m_icon->setVisible(!step.image.isNull());
    m_dot->setVisible(step.image.isNull());
    fill(m_dot, colorOf(step.status));
    m_lineAbove->setVisible(row > 0);
    fill(m_lineAbove, colorOf(step.status));
    m_lineBelow->setVisible(row + 1 < int(steps.size()));
    if (row + 1 < int(steps.size()))
        fill(m_lineBelow, colorOf(steps[size_t(row) + 1].status));
}
