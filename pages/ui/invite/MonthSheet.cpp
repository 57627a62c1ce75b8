#include "MonthSheet.h"

#include "pages/tools/DateUtil.h"
#include "pages/ui/paged/PageOverlay.h"
#include "pages/ui/paged/RewardPage.h"
#include "pages/ui/paged/RewardStyle.h"
#include "pages/widget/MonthYearRules.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

namespace lumen {

namespace {
QListWidget *column(const QString &name)
{
    auto *list = new QListWidget;
    list->setObjectName(name);
    list->setFrameShape(QFrame::NoFrame);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setStyleSheet(QStringLiteral("QListWidget { font-size: 17px; } QListWidget::item { height: 32px; }"
                                       " QListWidget::item:selected { background: %1; color: %2; }")
                            .arg(AppTheme::css(RewardStyle::lightBox), AppTheme::css(AppTheme::titleText)));
    return list;
}
} // namespace

MonthSheet *MonthSheet::open(RewardPage *page, const QDate &earliest, std::function<void(const QString &)> confirmed)
{
    auto *sheet = new MonthSheet(page, earliest, QDateTime::currentDateTime());
    PageOverlay *overlay = PageOverlay::open(page, sheet, PageOverlay::sheet);
    connect(sheet, &MonthSheet::cancelled, overlay, &QObject::deleteLater);
    connect(sheet, &MonthSheet::confirmed, overlay, [overlay, confirmed](const QString &month) {
        overlay->deleteLater();
        confirmed(month);
    });
    return sheet;
}

MonthSheet::MonthSheet(RewardPage *page, const QDate &earliest, const QDateTime &now, QWidget *parent)
    : QWidget(parent)
    , m_initial(now)
    , m_minimum(earliest.startOfDay())
    , m_maximum(now.addSecs(20))
    , m_months(column(QStringLiteral("monthColumn")))
    , m_years(column(QStringLiteral("yearColumn")))
    , m_firstYear(earliest.year())
    , m_picked(DateUtil::formatYearMonth(now))
{
    setObjectName(QStringLiteral("monthSheet"));
    setFixedHeight(300);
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
    auto *wheels = new QHBoxLayout;
    wheels->addWidget(m_months, 3);
    wheels->addWidget(m_years, 2);
    layout->addLayout(wheels, 1);

    const QLocale english(QLocale::English);
    for (int m = 1; m <= 12; ++m)
        m_months->addItem(english.standaloneMonthName(m));
    for (int y = m_firstYear; y <= m_maximum.date().year(); ++y)
        m_years->addItem(QString::number(y));
    m_months->setCurrentRow(now.date().month() - 1);
    m_years->setCurrentRow(now.date().year() - m_firstYear);
    regrey();
    connect(m_months, &QListWidget::currentRowChanged, this, &MonthSheet::selectionChanged);
    connect(m_years, &QListWidget::currentRowChanged, this, &MonthSheet::selectionChanged);
    connect(cancel, &QPushButton::clicked, this, &MonthSheet::cancelled);
    connect(confirm, &QPushButton::clicked, this, [this] { Q_EMIT confirmed(m_picked); });
}

void MonthSheet::choose(int year, int month)
{
    m_years->setCurrentRow(year - m_firstYear);
    m_months->setCurrentRow(month - 1);
}

void MonthSheet::selectionChanged()
{
    if (m_correcting || m_months->currentRow() < 0 || m_years->currentRow() < 0)
        return;
    const int month = m_months->currentRow() + 1;
    const int year = m_years->currentRow() + m_firstYear;
    regrey();
    if (MonthYearRules::isValid(year, month, m_initial, m_minimum, m_maximum)) {
        m_picked = QStringLiteral("%1-%2").arg(year, 4, 10, QLatin1Char('0')).arg(month, 2, 10, QLatin1Char('0'));
        return;
    }
    if (const auto target = MonthYearRules::correction(year, month, m_initial, m_minimum, m_maximum)) {
        m_correcting = true;
        m_years->setCurrentRow(target->date().year() - m_firstYear);
        m_months->setCurrentRow(target->date().month() - 1);
        m_correcting = false;
        selectionChanged();
    }
}

void MonthSheet::regrey()
{
    const int year = m_years->currentRow() + m_firstYear;
    for (int m = 1; m <= 12; ++m) {
        const bool grey = MonthYearRules::monthGreyed(year, m, m_minimum, m_maximum);
        m_months->item(m - 1)->setForeground(AppTheme::color(grey ? RewardStyle::grey : AppTheme::titleText));
    }
    for (int i = 0; i < m_years->count(); ++i) {
        const bool grey = MonthYearRules::yearGreyed(m_firstYear + i, m_minimum, m_maximum);
        m_years->item(i)->setForeground(AppTheme::color(grey ? RewardStyle::grey : AppTheme::titleText));
    }
}

} // namespace lumen
