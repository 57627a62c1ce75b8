#include "CupertinoNewDatePicker.h"

#include "pages/config/AppTheme.h"
#include "pages/widget/DatePickerRules.h"
#include "pages/widget/MonthYearRules.h"

#include <QHBoxLayout>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QVariantAnimation>

#include <algorithm>
#include <climits>

namespace lumen {

namespace {
constexpr int visibleRows = 5;
constexpr int amPmTurnMs = 300;
constexpr int wheelSettleMs = 150;
} // namespace

PickerWheel::PickerWheel(int firstRow, int lastRow, bool looping, QWidget *parent)
    : QWidget(parent)
    , m_first(firstRow)
    , m_last(lastRow)
    , m_looping(looping)
    , m_row(firstRow)
    , m_wheelEnd(new QTimer(this))
{
    setFixedHeight(itemExtent * visibleRows);
    setMinimumWidth(80);
    m_wheelEnd->setSingleShot(true);
    m_wheelEnd->setInterval(wheelSettleMs);
    connect(m_wheelEnd, &QTimer::timeout, this, &PickerWheel::end);
}

int PickerWheel::clamp(int row) const
{
    return m_looping ? row : qBound(m_first, row, m_last);
}

void PickerWheel::setRow(int row)
{
    row = clamp(row);
    if (row == m_row)
        return;
    m_row = row;
    update();
    Q_EMIT rowChanged(row);
}

void PickerWheel::animateTo(int row, int durationMs, QEasingCurve curve)
{
    if (m_animation)
        m_animation->stop();
    m_animation = new QVariantAnimation(this);
    m_animation->setDuration(durationMs);
    m_animation->setEasingCurve(curve);
    m_animation->setStartValue(m_row);
    m_animation->setEndValue(row);
    connect(m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) { setRow(v.toInt()); });
    m_animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void PickerWheel::begin()
{
    if (m_scrolling)
        return;
    m_scrolling = true;
    Q_EMIT scrollStarted();
}

void PickerWheel::end()
{
    if (!m_scrolling)
        return;
    m_scrolling = false;
    Q_EMIT scrollEnded();
}

void PickerWheel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), AppTheme::color(AppTheme::white));
    const int centreTop = itemExtent * (visibleRows / 2);
    p.fillRect(QRect(0, centreTop, width(), itemExtent), AppTheme::color(AppTheme::background));
    QFont f = font();
    f.setPixelSize(18);
    p.setFont(f);
    for (int i = -(visibleRows / 2); i <= visibleRows / 2; ++i) {
        const int r = m_row + i;
        if (!m_looping && (r < m_first || r > m_last))
            continue;
        const bool grey = greyed && greyed(r);
        const QRgb color = grey ? AppTheme::subText : (i == 0 ? AppTheme::titleText : AppTheme::tabUnselected);
        p.setPen(AppTheme::color(color));
        p.drawText(QRect(0, centreTop + i * itemExtent, width(), itemExtent), Qt::AlignCenter,
                   text ? text(r) : QString::number(r));
    }
    p.setPen(AppTheme::color(AppTheme::divider));
    p.drawLine(0, centreTop, width(), centreTop);
    p.drawLine(0, centreTop + itemExtent, width(), centreTop + itemExtent);
}

void PickerWheel::mousePressEvent(QMouseEvent *event)
{
    if (m_animation)
        m_animation->stop();
    m_pressRow = m_row;
    m_pressY = event->position().y();
    begin();
}

void PickerWheel::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_scrolling)
        return;
    // Dragging down brings earlier rows to the centre.
    setRow(m_pressRow - qRound((event->position().y() - m_pressY) / itemExtent));
}

void PickerWheel::mouseReleaseEvent(QMouseEvent *event)
{
    if (qAbs(event->position().y() - m_pressY) < 4) {
        // A tap on a row above or below the centre turns to it.
        const int offset = int(event->position().y()) / itemExtent - visibleRows / 2;
        setRow(m_row + offset);
    }
    end();
}

void PickerWheel::wheelEvent(QWheelEvent *event)
{
    const int steps = event->angleDelta().y() / 120;
    if (steps == 0)
        return;
    begin();
    setRow(m_row - steps);
    m_wheelEnd->start();
}

namespace {
int floorMod(int value, int by)
{
    return ((value % by) + by) % by;
}
// The row nearest to from of a looping wheel of period rows that shows the same as target.
int nearestRow(int from, int target, int period)
{
    int delta = floorMod(target - from, period);
    if (delta > period / 2)
        delta -= period;
    return from + delta;
}
} // namespace

CupertinoNewDatePicker::CupertinoNewDatePicker(const QDateTime &initialDateTime, const QDateTime &minimumDate,
                                               const QDateTime &maximumDate,
                                               std::function<void(const QDateTime &)> onDateTimeChanged,
                                               QWidget *parent)
    : CupertinoNewDatePicker(CupertinoNewDatePickerMode::monthYear, initialDateTime, minimumDate, maximumDate,
                             std::move(onDateTimeChanged), parent)
{}

CupertinoNewDatePicker::CupertinoNewDatePicker(CupertinoNewDatePickerMode mode, const QDateTime &initialDateTime,
                                               const QDateTime &minimumDate, const QDateTime &maximumDate,
                                               std::function<void(const QDateTime &)> onDateTimeChanged,
                                               QWidget *parent)
    : QWidget(parent)
    , m_mode(mode)
    , m_initial(initialDateTime)
    , m_minimum(minimumDate)
    , m_maximum(maximumDate)
    , m_changed(std::move(onDateTimeChanged))
    , m_year(initialDateTime.date().year())
    , m_month(initialDateTime.date().month())
    , m_day(initialDateTime.date().day())
{
    setObjectName(isTimeMode()                               ? QStringLiteral("timePicker")
                  : mode == CupertinoNewDatePickerMode::date ? QStringLiteral("datePicker")
                                                             : QStringLiteral("monthYearPicker"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, AppTheme::color(AppTheme::white));
    setPalette(pal);
    if (isTimeMode())
        buildTimeColumns();
    else
        buildDateColumns();

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    QList<PickerWheel *> columns = wheels();
    const bool rightToLeft = layoutDirection() == Qt::RightToLeft;
    // Right to left mirrors the columns; the time modes keep AM/PM at the end.
    if (rightToLeft && isTimeMode())
        columns.swapItemsAt(0, 1);
    else if (rightToLeft)
        std::reverse(columns.begin(), columns.end());
    for (PickerWheel *wheel : columns) {
        layout->addWidget(wheel, 1);
        connect(wheel, &PickerWheel::scrollEnded, this, &CupertinoNewDatePicker::scrollEnded);
    }
}

bool CupertinoNewDatePicker::isTimeMode() const
{
    return m_mode == CupertinoNewDatePickerMode::time || m_mode == CupertinoNewDatePickerMode::dateAndTime;
}

QList<PickerWheel *> CupertinoNewDatePicker::wheels() const
{
    QList<PickerWheel *> out;
    for (PickerWheel *w : {m_monthWheel, m_dayWheel, m_yearWheel, m_hourWheel, m_minuteWheel, m_amPmWheel}) {
        if (w)
            out.append(w);
    }
    return out;
}

void CupertinoNewDatePicker::buildDateColumns()
{
    m_monthWheel = new PickerWheel(INT_MIN / 2, INT_MAX / 2, true);
    m_yearWheel = new PickerWheel(1, INT_MAX / 2, false);
    m_monthWheel->setObjectName(QStringLiteral("monthWheel"));
    m_yearWheel->setObjectName(QStringLiteral("yearWheel"));
    // Month names in English whatever the app's language, as the platform's picker shows them.
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    m_monthWheel->text = [english](int row) { return english.standaloneMonthName(floorMod(row, 12) + 1); };
    m_monthWheel->greyed = [this](int row) {
        return MonthYearRules::monthGreyed(m_year, floorMod(row, 12) + 1, m_minimum, m_maximum);
    };
    m_yearWheel->greyed = [this](int row) { return MonthYearRules::yearGreyed(row, m_minimum, m_maximum); };
    m_monthWheel->setRow(m_month - 1);
    m_yearWheel->setRow(m_year);
    connect(m_monthWheel, &PickerWheel::rowChanged, this, [this](int row) {
        m_month = floorMod(row, 12) + 1;
        if (m_dayWheel)
            m_dayWheel->update();
        selectionChanged();
    });
    connect(m_yearWheel, &PickerWheel::rowChanged, this, [this](int row) {
        m_year = row;
        m_monthWheel->update();
        if (m_dayWheel)
            m_dayWheel->update();
        selectionChanged();
    });
    if (m_mode != CupertinoNewDatePickerMode::date)
        return;
    m_dayWheel = new PickerWheel(INT_MIN / 2, INT_MAX / 2, true);
    m_dayWheel->setObjectName(QStringLiteral("dayWheel"));
    m_dayWheel->text = [](int row) { return QString::number(floorMod(row, 31) + 1); };
    m_dayWheel->greyed = [this](int row) { return DateRules::dayGreyed(m_year, m_month, floorMod(row, 31) + 1); };
    m_dayWheel->setRow(m_day - 1);
    connect(m_dayWheel, &PickerWheel::rowChanged, this, [this](int row) {
        m_day = floorMod(row, 31) + 1;
        selectionChanged();
    });
}

void CupertinoNewDatePicker::buildTimeColumns()
{
    const QTime initial = m_initial.time();
    m_amPm = initial.hour() / 12;
    m_region = m_amPm;
    m_hourWheel = new PickerWheel(INT_MIN / 2, INT_MAX / 2, true);
    m_minuteWheel = new PickerWheel(INT_MIN / 2, INT_MAX / 2, true);
    m_amPmWheel = new PickerWheel(0, 1, false);
    m_hourWheel->setObjectName(QStringLiteral("hourWheel"));
    m_minuteWheel->setObjectName(QStringLiteral("minuteWheel"));
    m_amPmWheel->setObjectName(QStringLiteral("amPmWheel"));
    m_hourWheel->text = [this](int row) { return QString::number(TimeRules::displayHour(row, m_amPm, m_region)); };
    m_hourWheel->greyed = [this](int row) {
        const int hour = TimeRules::hour24(m_amPm, floorMod(row, 24), m_region);
        return !TimeRules::hourValid(m_initial.date(), hour, m_minimum, m_maximum);
    };
    m_minuteWheel->text = [](int row) { return QStringLiteral("%1").arg(floorMod(row, 60), 2, 10, QLatin1Char('0')); };
    m_minuteWheel->greyed = [this](int row) {
        return !TimeRules::inRange(TimeRules::at(m_initial.date(), selectedHour(), floorMod(row, 60)), m_minimum,
                                   m_maximum);
    };
    m_amPmWheel->text = [](int row) { return row == 0 ? QStringLiteral("AM") : QStringLiteral("PM"); };
    m_amPmWheel->greyed = [this](int row) {
        const int hour = TimeRules::hour24(row, floorMod(m_hourWheel->row(), 24), m_region);
        return !TimeRules::hourValid(m_initial.date(), hour, m_minimum, m_maximum);
    };
    m_hourWheel->setRow(initial.hour());
    m_minuteWheel->setRow(initial.minute());
    m_amPmWheel->setRow(m_amPm);
    connect(m_hourWheel, &PickerWheel::rowChanged, this, [this](int row) {
        // Crossing into the other block of twelve turns the AM/PM wheel; its own change then reports.
        const int region = floorMod(row, 24) / 12;
        if (region != m_region) {
            m_region = region;
            m_amPm = 1 - m_amPm;
            m_amPmWheel->animateTo(m_amPm, amPmTurnMs, QEasingCurve::OutCubic);
            return;
        }
        selectionChanged();
    });
    connect(m_minuteWheel, &PickerWheel::rowChanged, this, &CupertinoNewDatePicker::selectionChanged);
    connect(m_amPmWheel, &PickerWheel::rowChanged, this, [this](int row) {
        m_amPm = row;
        selectionChanged();
    });
}

int CupertinoNewDatePicker::selectedHour() const
{
    return m_hourWheel ? TimeRules::hour24(m_amPm, floorMod(m_hourWheel->row(), 24), m_region) : 0;
}

int CupertinoNewDatePicker::selectedMinute() const
{
    return m_minuteWheel ? floorMod(m_minuteWheel->row(), 60) : 0;
}

QDateTime CupertinoNewDatePicker::selectedTime() const
{
    return TimeRules::at(m_initial.date(), selectedHour(), selectedMinute());
}

void CupertinoNewDatePicker::selectionChanged()
{
    for (PickerWheel *w : wheels())
        w->update();
    if (!m_changed)
        return;
    switch (m_mode) {
    case CupertinoNewDatePickerMode::monthYear:
        if (MonthYearRules::isValid(m_year, m_month, m_initial, m_minimum, m_maximum))
            m_changed(MonthYearRules::carried(m_year, m_month, 1));
        return;
    case CupertinoNewDatePickerMode::date:
        if (DateRules::isValid(m_year, m_month, m_day, m_minimum, m_maximum))
            m_changed(MonthYearRules::carried(m_year, m_month, m_day));
        return;
    case CupertinoNewDatePickerMode::time:
    case CupertinoNewDatePickerMode::dateAndTime:
        if (TimeRules::inRange(selectedTime(), m_minimum, m_maximum))
            m_changed(selectedTime());
        return;
    }
}

std::optional<QDateTime> CupertinoNewDatePicker::correction() const
{
    switch (m_mode) {
    case CupertinoNewDatePickerMode::monthYear:
        return MonthYearRules::correction(m_year, m_month, m_initial, m_minimum, m_maximum);
    case CupertinoNewDatePickerMode::date:
        return DateRules::correction(m_year, m_month, m_day, m_minimum, m_maximum);
    case CupertinoNewDatePickerMode::time:
    case CupertinoNewDatePickerMode::dateAndTime:
        if (selectedTime() < m_minimum)
            return m_minimum;
        if (m_maximum < selectedTime())
            return m_maximum;
        return std::nullopt;
    }
    return std::nullopt;
}

void CupertinoNewDatePicker::scrollEnded()
{
    const QList<PickerWheel *> all = wheels();
    for (PickerWheel *w : all)
        w->update();
    if (std::any_of(all.begin(), all.end(), [](PickerWheel *w) { return w->isScrolling(); }))
        return;
    if (const auto target = correction())
        QTimer::singleShot(0, this, [this, target = *target] { scrollTo(target); });
}

void CupertinoNewDatePicker::turnMonthTo(int month)
{
    if (month != m_month)
        m_monthWheel->animateTo(nearestRow(m_monthWheel->row(), month - 1, 12));
}

void CupertinoNewDatePicker::scrollTo(const QDateTime &target)
{
    if (!isTimeMode()) {
        if (target.date().year() != m_year)
            m_yearWheel->animateTo(target.date().year());
        turnMonthTo(target.date().month());
        if (m_dayWheel && target.date().day() != m_day)
            m_dayWheel->animateTo(nearestRow(m_dayWheel->row(), target.date().day() - 1, 31));
        return;
    }
    const int hour = selectedHour();
    const int targetHour = target.time().hour();
    if (targetHour != hour) {
        const int row = m_hourWheel->row();
        if (targetHour / 12 == hour / 12) {
            m_hourWheel->animateTo(row + targetHour - hour);
        } else {
            m_amPmWheel->animateTo(1 - m_amPm);
            m_hourWheel->animateTo(row - floorMod(row, 12) + floorMod(row + targetHour - hour, 12));
        }
    }
    if (target.time().minute() != selectedMinute())
        m_minuteWheel->animateTo(nearestRow(m_minuteWheel->row(), target.time().minute(), 60));
}

} // namespace lumen
