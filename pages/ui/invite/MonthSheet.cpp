/*
 * Shows a month picker in a sheet and reports the choice through signals. The picker's callback
 * only updates m_picked; nothing leaves the sheet until Confirm emits that value. The static
 * open() ties the signals to the overlay, so the sheet itself knows nothing of how it is closed.
 */
#include "MonthSheet.h"

#include "pages/tools/DateUtil.h"
#include "pages/ui/paged/PageOverlay.h"
#include "pages/ui/paged/RewardPage.h"
#include "pages/ui/paged/RewardStyle.h"
#include "pages/widget/CupertinoNewDatePicker.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace lumen {

MonthSheet *MonthSheet::open(RewardPage *page, const QDate &earliest, std::function<void(const QString &)> confirmed)
{
    auto *sheet = new MonthSheet(page, earliest, QDateTime::currentDateTime());
    PageOverlay *overlay = PageOverlay::open(page, sheet, PageOverlay::sheet);
    connect(sheet, &MonthSheet::cancelled, overlay, &QObject::deleteLater);
    // The overlay is the context object, so the connection ends with it. deleteLater only queues
    // the deletion, so the overlay still exists while confirmed(month) runs.
    connect(sheet, &MonthSheet::confirmed, overlay, [overlay, confirmed](const QString &month) {
        overlay->deleteLater();
        confirmed(month);
    });
    return sheet;
}

// Taking now as a parameter gives the picker's start value, its upper limit and the first m_picked
// the same moment. The limit of now + 20 seconds keeps the start value inside the range. The page
// is used for the button texts and isn't stored.
MonthSheet::MonthSheet(RewardPage *page, const QDate &earliest, const QDateTime &now, QWidget *parent)
    : QWidget(parent)
    , m_picker(
          new CupertinoNewDatePicker(now, earliest.startOfDay(), now.addSecs(20),
                                     [this](const QDateTime &month) { m_picked = DateUtil::formatYearMonth(month); }))
    , m_picked(DateUtil::formatYearMonth(now))
{
    setObjectName(QStringLiteral("monthSheet"));
    setFixedHeight(300);
    // A QWidget subclass without its own paintEvent needs this attribute to paint a style sheet
    // background.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#monthSheet { background: white; }"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *buttons = new QHBoxLayout;
    auto *cancel = new QPushButton(page->text(QStringLiteral("Btn_Cancel")));
    cancel->setObjectName(QStringLiteral("monthCancel"));
    RewardStyle::paintButton(cancel, AppTheme::white, RewardStyle::grey, 0, 15);
    auto *confirm = new QPushButton(page->text(QStringLiteral("Btn_Confirm")));
    confirm->setObjectName(QStringLiteral("monthConfirm"));
    RewardStyle::paintButton(confirm, AppTheme::white, AppTheme::primary, 0, 15);
    buttons->addWidget(cancel);
    buttons->addStretch(1);
    buttons->addWidget(confirm);
    layout->addLayout(buttons);
    layout->addWidget(m_picker, 1);
    connect(cancel, &QPushButton::clicked, this, &MonthSheet::cancelled);
    connect(confirm, &QPushButton::clicked, this, [this] { Q_EMIT confirmed(m_picked); });
}

} // namespace lumen
