#include "CupertinoNewDatePicker.h"

#include "pages/config/AppTheme.h"
#include "pages/widget/MonthYearRules.h"

#include <QHBoxLayout>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QVariantAnimation>

#include <climits>

namespace lumen {

namespace {
constexpr int visibleRows = 5;
constexpr int turnMs = 200;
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

void PickerWheel::animateTo(int row)
{
    if (m_animation)
        m_animation->stop();
    m_animation = new QVariantAnimation(this);
    m_animation->setDuration(turnMs);
    m_animation->setEasingCurve(QEasingCurve::InOutCubic);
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

CupertinoNewDatePicker::CupertinoNewDatePicker(const QDateTime &initialDateTime, const QDateTime &minimumDate,
                                               const QDateTime &maximumDate,
                                               std::function<void(const QDateTime &)> onDateTimeChanged,
                                               QWidget *parent)
    : QWidget(parent)
    , m_initial(initialDateTime)
    , m_minimum(minimumDate)
    , m_maximum(maximumDate)
    , m_changed(std::move(onDateTimeChanged))
    , m_year(initialDateTime.date().year())
    , m_month(initialDateTime.date().month())
    , m_monthWheel(new PickerWheel(INT_MIN / 2, INT_MAX / 2, true))
    , m_yearWheel(new PickerWheel(1, 9999, false))
{
    setObjectName(QStringLiteral("monthYearPicker"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, AppTheme::color(AppTheme::white));
    setPalette(pal);
    m_monthWheel->setObjectName(QStringLiteral("monthWheel"));
    m_yearWheel->setObjectName(QStringLiteral("yearWheel"));
    // Month names in English whatever the app's language, as the platform's picker shows them.
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    auto monthOf = [](int row) { return ((row % 12) + 12) % 12 + 1; };
    m_monthWheel->text = [english, monthOf](int row) { return english.standaloneMonthName(monthOf(row)); };
    m_monthWheel->greyed = [this, monthOf](int row) {
        return MonthYearRules::monthGreyed(m_year, monthOf(row), m_minimum, m_maximum);
    };
    m_yearWheel->greyed = [this](int row) { return MonthYearRules::yearGreyed(row, m_minimum, m_maximum); };
    m_monthWheel->setRow(m_month - 1);
    m_yearWheel->setRow(m_year);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    const bool rightToLeft = layoutDirection() == Qt::RightToLeft;
    layout->addWidget(rightToLeft ? m_yearWheel : m_monthWheel, 1);
    layout->addWidget(rightToLeft ? m_monthWheel : m_yearWheel, 1);

    connect(m_monthWheel, &PickerWheel::rowChanged, this, [this, monthOf](int row) {
        m_month = monthOf(row);
        selectionChanged();
    });
    connect(m_yearWheel, &PickerWheel::rowChanged, this, [this](int row) {
        m_year = row;
        m_monthWheel->update();
        selectionChanged();
    });
    connect(m_monthWheel, &PickerWheel::scrollEnded, this, &CupertinoNewDatePicker::scrollEnded);
    connect(m_yearWheel, &PickerWheel::scrollEnded, this, &CupertinoNewDatePicker::scrollEnded);
}

void CupertinoNewDatePicker::selectionChanged()
{
    if (MonthYearRules::isValid(m_year, m_month, m_initial, m_minimum, m_maximum) && m_changed)
        m_changed(MonthYearRules::carried(m_year, m_month, 1));
}

void CupertinoNewDatePicker::scrollEnded()
{
    m_monthWheel->update();
    m_yearWheel->update();
    if (m_monthWheel->isScrolling() || m_yearWheel->isScrolling())
        return;
    if (const auto target = MonthYearRules::correction(m_year, m_month, m_initial, m_minimum, m_maximum))
        QTimer::singleShot(0, this, [this, target = *target] { scrollTo(target); });
}

void CupertinoNewDatePicker::scrollTo(const QDateTime &target)
{
    if (target.date().year() != m_year)
        m_yearWheel->animateTo(target.date().year());
    if (target.date().month() != m_month) {
        // The nearest row of the looping month wheel that shows the target month.
        const int row = m_monthWheel->row();
        int delta = (target.date().month() - m_month) % 12;
        if (delta > 6)
            delta -= 12;
        if (delta < -6)
            delta += 12;
        m_monthWheel->animateTo(row + delta);
    }
}

} // namespace lumen
