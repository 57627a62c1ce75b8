/*
 * Builds a date or time picker from wheels that look like turning drums. A wheel reduces drags,
 * spins, taps, mouse-wheel notches and animations to one whole row number and signals each change;
 * the picker turns rows into month, day, year, or hour, minute and AM/PM. Valid selections go to
 * the callback at once. Invalid ones are only greyed, and once every wheel has come to rest the
 * picker turns them to an allowed date. Wheels must get their first row before their signals are
 * connected, and must exist before the columns are measured and placed.
 */
#include "CupertinoNewDatePicker.h"

#include "pages/config/AppTheme.h"
#include "pages/widget/DatePickerRules.h"
#include "pages/widget/Flick.h"
#include "pages/widget/MonthYearRules.h"

#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <QVariantAnimation>

#include <algorithm>
#include <climits>
#include <cmath>

namespace lumen {

namespace {
// This sets the minimum height of a wheel and of the picker, and how far from the centre a tap
// looks for a row.
constexpr int visibleRows = 5;
constexpr int amPmTurnMs = 300;
// The pause after the last mouse-wheel notch that counts as the end of the scroll.
constexpr int wheelSettleMs = 150;
// Each column has this on both sides of its text, hence the 2 * padSize in the width sums.
constexpr int padSize = 12;
constexpr int bandCapMargin = 9;
constexpr double bandRadius = 8;

// The picker's text: the platform's date-time picker style, whatever the system's text scale.
QFont pickerFont(const QFont &base)
{
    QFont f = base;
    f.setPixelSize(21);
    f.setLetterSpacing(QFont::AbsoluteSpacing, -0.83);
    f.setWeight(QFont::Normal);
    return f;
}
} // namespace

// The wheel starts on its first row. A looping wheel's first row is merely a far limit, so the
// owner has to set a real one.
PickerWheel::PickerWheel(int firstRow, int lastRow, bool looping, QWidget *parent)
    : QWidget(parent)
    , m_first(firstRow)
    , m_last(lastRow)
    , m_looping(looping)
    , m_row(firstRow)
    , m_wheelEnd(new QTimer(this))
    , m_flick(new Flick(this))
{
    setMinimumHeight(itemExtent * visibleRows);
    // A spin passes the rows one by one; it ends as a turn does.
    m_flick->step = [this](double travelled) {
        // Travel downwards leads to earlier rows: two row heights down from row 5 gives row 3. The
        // result tells the spin whether the row was reached; at the end of a non-looping wheel the
        // row is held back and it is false.
        const int wanted = int(std::lround(m_spinFrom - travelled / itemExtent));
        setRow(wanted);
        return m_row == wanted;
    };
    m_flick->finished = [this] { end(); };
    m_wheelEnd->setSingleShot(true);
    m_wheelEnd->setInterval(wheelSettleMs);
    connect(m_wheelEnd, &QTimer::timeout, this, &PickerWheel::end);
}

int PickerWheel::clamp(int row) const
{
    // A looping wheel ignores its limits; its owner reduces the row to a month, day, hour or
    // minute.
    return m_looping ? row : qBound(m_first, row, m_last);
}

void PickerWheel::setRow(int row)
{
    // The limit is applied before the comparison, so pushing against the end of a wheel signals
    // nothing.
    row = clamp(row);
    if (row == m_row)
        return;
    // The row is stored before the signal, since listeners read it back through row().
    m_row = row;
    update();
    Q_EMIT rowChanged(row);
}

void PickerWheel::animateTo(int row, int durationMs, QEasingCurve curve)
{
    // Two running animations would both set the row and pull it back and forth.
    if (m_animation)
        m_animation->stop();
    m_animation = new QVariantAnimation(this);
    m_animation->setDuration(durationMs);
    m_animation->setEasingCurve(curve);
    m_animation->setStartValue(m_row);
    m_animation->setEndValue(row);
    // Every row passed on the way is set and signalled, not just the last. No scroll start or end
    // is signalled, so a correcting turn does not itself ask for another correction.
    connect(m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) { setRow(v.toInt()); });
    m_animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void PickerWheel::begin()
{
    // Several notches, or a press during a spin, belong to one scroll and give one start signal.
    if (m_scrolling)
        return;
    m_scrolling = true;
    Q_EMIT scrollStarted();
}

void PickerWheel::end()
{
    // Release, spin and timer can all arrive here; only the first one after a start signals the
    // end.
    if (!m_scrolling)
        return;
    m_scrolling = false;
    Q_EMIT scrollEnded();
}

void PickerWheel::setOffAxisFraction(double fraction)
{
    m_offAxis = fraction;
    update();
}

void PickerWheel::setRowPlace(const PickerRowPlace &place)
{
    m_place = place;
    update();
}

void PickerWheel::setBandCaps(bool left, bool right)
{
    m_capLeft = left;
    m_capRight = right;
    update();
}

double PickerWheel::radius() const
{
    return diameterRatio * height() / 2.0;
}

QRect PickerWheel::rowBox() const
{
    // A box width of 0 means all the room between the pads. With width 120, right pad 12 and box
    // 80, the room is 108; a box at the right starts at 28, one at the left at 0.
    const int left = m_place.padLeft;
    const int room = std::max(0, width() - m_place.padLeft - m_place.padRight);
    const int box = m_place.boxWidth > 0 ? std::min(m_place.boxWidth, room) : room;
    return QRect(m_place.boxAtLeft ? left : left + room - box, 0, box, height());
}

// In a wheel 100 wide, a fraction of -0.3 gives x = 80, and 0.5 gives x = 0.
double PickerWheel::vanishingX() const
{
    // The drum's axis moves against the fraction: a column tilted left (month) turns about a point near its right
    // edge, so rows shrink and the centre row grows towards the picker's middle.
    return width() * (0.5 - m_offAxis);
}

std::optional<PickerWheel::RowLook> PickerWheel::rowLook(int offset) const
{
    // A wheel without height has no drum, and the angle below would divide by zero.
    const double r = radius();
    if (r <= 0)
        return std::nullopt;
    // Rows sit on the drum squeeze times closer than their height; past a quarter turn they face away.
    const double angle = offset * itemExtent * squeeze / r;
    if (std::abs(angle) >= M_PI / 2)
        return std::nullopt;
    // The sine packs rows closer together the further they are from the centre. Rows up to one row
    // height outside the widget are kept, as part of them may still show.
    const double centreY = height() / 2.0 + r * std::sin(angle);
    if (centreY < -itemExtent || centreY > height() + itemExtent)
        return std::nullopt;
    // The centre row is enlarged instead of shrunk and is drawn at full strength.
    if (offset == 0)
        return RowLook{centreY, magnification, magnification, 1.0};
    // Turned away, a row is foreshortened and further from the eye: smaller, and fainter.
    const double depth = 1.0 / (1.0 + perspective * r * (1.0 - std::cos(angle)));
    // Only the height shrinks with the cosine as well. Opacity follows it too but stops at 0.25:
    // at 60 degrees it is 0.5, at 80 degrees the cosine is about 0.17 and 0.25 is used.
    return RowLook{centreY, depth, depth * std::cos(angle), std::max(0.25, std::cos(angle))};
}

void PickerWheel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.fillRect(rect(), AppTheme::color(AppTheme::white));

    // The selection band, rounded only at the picker's outer ends.
    const double centre = height() / 2.0;
    // The band is inset only at a capped end: a wheel 100 wide with a left cap has it from 9 to
    // 100.
    const QRectF band(m_capLeft ? bandCapMargin : 0, centre - itemExtent / 2.0,
                      width() - (m_capLeft ? bandCapMargin : 0) - (m_capRight ? bandCapMargin : 0), itemExtent);
    QPainterPath bandPath;
    bandPath.addRoundedRect(band, bandRadius, bandRadius);
    // A square over the left half covers the rounded corners there, so the bands of neighbouring
    // wheels join without a notch.
    if (!m_capLeft)
        bandPath = bandPath.united([&] {
            QPainterPath square;
            square.addRect(band.adjusted(0, 0, -band.width() / 2, 0));
            return square;
        }());
    if (!m_capRight)
        bandPath = bandPath.united([&] {
            QPainterPath square;
            square.addRect(band.adjusted(band.width() / 2, 0, 0, 0));
            return square;
        }());
    p.fillPath(bandPath, AppTheme::color(AppTheme::pickerBand));

    p.setFont(pickerFont(font()));
    const QRect box = rowBox();
    const double vanishing = vanishingX();
    const Qt::Alignment align = (m_place.textAtLeft ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter;
    // This is the number of rows in a quarter turn, rounded up; rowLook drops those that turn out
    // to be hidden.
    const int reach = int(std::ceil(M_PI / 2 * radius() / (itemExtent * squeeze)));
    for (int i = -reach; i <= reach; ++i) {
        const int r = m_row + i;
        // A wheel that does not loop leaves the space before its first and after its last row
        // empty.
        if (!m_looping && (r < m_first || r > m_last))
            continue;
        const std::optional<RowLook> look = rowLook(i);
        if (!look)
            continue;
        // Both callbacks are optional: without greyed no row is dimmed, and without text the row
        // number is shown.
        QColor color = AppTheme::color(greyed && greyed(r) ? AppTheme::pickerInactive : AppTheme::titleText);
        color.setAlphaF(look->opacity);
        p.setPen(color);
        p.save();
        // The row is drawn flat about its centre, then turned: it scales about the drum's (tilted) axis.
        p.translate(vanishing, look->centreY);
        p.scale(look->scaleX, look->scaleY);
        // The origin now lies on the vanishing point, so its x is taken off the box again. At
        // scale 1 the text would sit exactly in its box; otherwise it moves towards or away from
        // that point.
        p.drawText(QRectF(box.left() - vanishing, -itemExtent / 2.0, box.width(), itemExtent), align,
                   text ? text(r) : QString::number(r));
        p.restore();
    }
}

bool PickerWheel::isSpinning() const
{
    return m_flick->isRunning();
}

void PickerWheel::mousePressEvent(QMouseEvent *event)
{
    // The finger takes over from a running animation, and the wheel stays on the row reached so
    // far.
    if (m_animation)
        m_animation->stop();
    // A touch on a spinning wheel only stops it.
    m_stoppedSpin = m_flick->isRunning();
    m_flick->stop();
    m_flick->press(event->timestamp(), event->position().y());
    m_pressRow = m_row;
    m_pressY = event->position().y();
    begin();
}

void PickerWheel::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_scrolling)
        return;
    // Dragging down brings earlier rows to the centre.
    m_flick->move(event->timestamp(), event->position().y());
    // The row is counted from the press and not from the last move, so rounding does not add up.
    // Dragging 1.6 rows down from row 10 gives row 8.
    setRow(m_pressRow - qRound((event->position().y() - m_pressY) / itemExtent));
}

void PickerWheel::mouseReleaseEvent(QMouseEvent *event)
{
    // Less than 4 pixels of vertical movement counts as a tap.
    const bool tap = qAbs(event->position().y() - m_pressY) < 4;
    if (tap && !m_stoppedSpin) {
        // A tap on a row above or below the centre turns to it: the row drawn nearest to the finger.
        const double y = event->position().y();
        int nearest = 0;
        // The search starts with the centre row as the best, and another row must be strictly
        // nearer to replace it.
        double best = std::abs(y - height() / 2.0);
        for (int i = -visibleRows; i <= visibleRows; ++i) {
            if (const std::optional<RowLook> look = rowLook(i); look && std::abs(y - look->centreY) < best) {
                best = std::abs(y - look->centreY);
                nearest = i;
            }
        }
        setRow(m_row + nearest);
    } else if (const double speed = tap ? 0 : m_flick->releaseSpeed(event->timestamp(), event->position().y());
               speed != 0) {
        // It spins on from where the finger let go and comes to rest on the row nearest to where it would stop.
        const double from = m_pressRow - (event->position().y() - m_pressY) / itemExtent;
        // The natural stopping place is rounded to a whole row and the speed worked out again to
        // land there. From 10.3 with a throw of 4.6 rows it would stop at 5.7; the goal becomes
        // row 6 and the spin covers 4.3 rows.
        const double rest = std::round(from - Flick::distanceFor(speed) / itemExtent);
        m_spinFrom = from;
        m_flick->start(Flick::speedFor((from - rest) * itemExtent));
        // The scroll stays open while the wheel spins; the spin's finished callback closes it.
        if (m_flick->isRunning())
            return;
    }
    end();
}

void PickerWheel::wheelEvent(QWheelEvent *event)
{
    // One notch is 120 units, and a positive turn leads to earlier rows: 240 moves two rows back.
    const int steps = event->angleDelta().y() / 120;
    if (steps == 0)
        return;
    begin();
    setRow(m_row - steps);
    // Each notch starts the timer again, so a run of notches ends as one scroll.
    m_wheelEnd->start();
}

namespace {
int floorMod(int value, int by)
{
    // The % operator keeps the sign of a negative value, which rows of a looping wheel can have:
    // -1 by 12 gives 11 here, not -1.
    return ((value % by) + by) % by;
}
// The row nearest to from of a looping wheel of period rows that shows the same as target.
int nearestRow(int from, int target, int period)
{
    // The shorter way round is chosen: from row 0 to target 11 with period 12 the difference 11
    // becomes -1, so the result is row -1. Exactly half a turn goes forwards.
    int delta = floorMod(target - from, period);
    if (delta > period / 2)
        delta -= period;
    return from + delta;
}
} // namespace

// Without a mode the picker shows months and years.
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

    for (PickerWheel *wheel : wheels()) {
        // The wheels are created without a parent; from here the picker owns and shows them.
        wheel->setParent(this);
        connect(wheel, &PickerWheel::scrollEnded, this, &CupertinoNewDatePicker::scrollEnded);
    }
    setMinimumHeight(PickerWheel::itemExtent * visibleRows);
    // This also places the columns, so it needs the wheels built above.
    estimateWidths();
}

void CupertinoNewDatePicker::estimateWidths()
{
    // The widest sample text of each column's kind, in the picker's text: the most characters, the first of equal
    // length.
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const auto longest = [](const QStringList &samples) {
        QString out;
        for (const QString &sample : samples) {
            // The strict comparison keeps the first of equal length: "September" for the months
            // and "10" for the days 1 to 31.
            if (sample.size() > out.size())
                out = sample;
        }
        return out;
    };
    const auto numbers = [](int from, int to, int digits) {
        QStringList out;
        for (int n = from; n <= to; ++n)
            out.append(QStringLiteral("%1").arg(n, digits, 10, QLatin1Char('0')));
        return out;
    };
    QStringList months;
    for (int m = 1; m <= 12; ++m)
        months.append(english.standaloneMonthName(m));
    QStringList samples;
    switch (m_mode) {
    case CupertinoNewDatePickerMode::monthYear:
        // The samples must stand in the same order as wheels() returns the columns, because widths
        // are matched to them by index.
        samples = {longest(months), QStringLiteral("2018")};
        break;
    case CupertinoNewDatePickerMode::date:
        samples = {longest(months), longest(numbers(1, 31, 1)), QStringLiteral("2018")};
        break;
    case CupertinoNewDatePickerMode::time:
    case CupertinoNewDatePickerMode::dateAndTime:
        samples = {longest(numbers(0, 23, 1)), longest(numbers(0, 59, 2)), QStringLiteral("PM")};
        break;
    }
    const QFontMetricsF metrics(pickerFont(font()));
    m_widths.clear();
    for (const QString &sample : samples)
        m_widths.append(int(std::ceil(metrics.horizontalAdvance(sample))));
    placeColumns();
}

int CupertinoNewDatePicker::preferredWidth() const
{
    // Text widths of 90 and 45 give 36 + 114 + 69 = 219, which the minimum raises to 320.
    int total = m_mode == CupertinoNewDatePickerMode::monthYear ? 36 : 48;
    for (int w : m_widths)
        total += w + 2 * padSize;
    return std::max(total, 320);
}

QSize CupertinoNewDatePicker::sizeHint() const
{
    return {preferredWidth(), PickerWheel::itemExtent * visibleRows};
}

void CupertinoNewDatePicker::placeColumns()
{
    const bool rightToLeft = layoutDirection() == Qt::RightToLeft;
    const double factor = rightToLeft ? -1 : 1;
    // Column order: right to left the time modes swap hour and minute (AM/PM stays last); the widths keep their
    // order, so there the minute column gets the hour's width.
    m_columns = wheels();
    if (rightToLeft && isTimeMode())
        m_columns.swapItemsAt(0, 1);
    const qsizetype n = m_columns.size();
    QList<double> tilts;
    // One tilt per column; the outer ones lean in opposite directions, and right to left the
    // factor flips the sign.
    if (m_mode == CupertinoNewDatePickerMode::monthYear)
        tilts = {-0.3, 0.5};
    else if (m_mode == CupertinoNewDatePickerMode::date)
        tilts = {-0.3, 0, 0.3};
    else
        tilts = {-0.45, 0, 0.45};

    // A wider picker keeps its columns at the preferred width and centres them: 400 wide with 320
    // preferred leaves 40 on each side.
    const int available = std::min(preferredWidth(), width());
    int sum = 0;
    for (int w : m_widths)
        sum += w + 2 * padSize;
    // This turns negative when the picker is narrower than its texts need; the outer columns then
    // give up the missing width.
    const double leftover = available - sum;
    double x = (width() - available) / 2.0;
    for (qsizetype step = 0; step < n; ++step) {
        // Laid out from the left: the first column there, or the last one right to left.
        const qsizetype i = rightToLeft ? n - 1 - step : step;
        PickerWheel *wheel = m_columns[i];
        const bool first = i == 0;
        const bool last = i == n - 1;
        // Only the outer columns share the leftover. With 320 available and text widths 90 and 45
        // the sum is 183, the leftover 137, and the columns become 182.5 and 137.5 wide.
        double columnWidth = m_widths[i] + 2 * padSize + (first || last ? leftover / 2 : 0);
        columnWidth = std::max(0.0, columnWidth);
        // Both edges are rounded and the width is their difference, so neighbours meet without gap
        // or overlap. The columns of 182.5 and 137.5 become 0 to 183 and 183 to 320.
        wheel->setGeometry(int(std::lround(x)), 0, int(std::lround(x + columnWidth)) - int(std::lround(x)), height());
        x += columnWidth;
        wheel->setOffAxisFraction(tilts[i] * factor);
        // The caps go by the place on the screen, not by the column index, so they stay on the
        // outside right to left as well.
        wheel->setBandCaps(step == 0, step == n - 1);

        PickerRowPlace place;
        // In the date modes the first column's text box sits at its right and the last one's at
        // its left, which draws the texts towards the middle.
        if (!isTimeMode()) {
            place.boxWidth = m_widths[i] + padSize;
            place.textAtLeft = first;
            place.boxAtLeft = last;
            place.padRight = first ? 0 : padSize;
        } else {
            // In the time modes the outer columns use all their room. The hour is aligned right
            // and AM/PM left, so both lean on the minutes between them.
            place.boxWidth = first || last ? 0 : m_widths[i] + padSize;
            place.textAtLeft = last;
            place.padRight = last ? 0 : padSize;
            place.padLeft = last ? padSize : 0;
        }
        // Right to left mirrors the alignment, the box and the pads together; changing only one
        // would push the text to the wrong side.
        if (rightToLeft) {
            place.textAtLeft = !place.textAtLeft;
            place.boxAtLeft = !place.boxAtLeft;
            std::swap(place.padLeft, place.padRight);
        }
        wheel->setRowPlace(place);
    }
}

void CupertinoNewDatePicker::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeColumns();
}

void CupertinoNewDatePicker::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // A new font changes the text widths, so they are measured again; a new direction only needs
    // the columns placed again.
    if (event->type() == QEvent::FontChange)
        estimateWidths();
    else if (event->type() == QEvent::LayoutDirectionChange)
        placeColumns();
}

bool CupertinoNewDatePicker::isTimeMode() const
{
    // Both time modes share the same three wheels and keep the date of the initial value.
    return m_mode == CupertinoNewDatePickerMode::time || m_mode == CupertinoNewDatePickerMode::dateAndTime;
}

QList<PickerWheel *> CupertinoNewDatePicker::wheels() const
{
    QList<PickerWheel *> out;
    // This order is the column order from left to right. Wheels the mode does not use are null and
    // are left out.
    for (PickerWheel *w : {m_monthWheel, m_dayWheel, m_yearWheel, m_hourWheel, m_minuteWheel, m_amPmWheel}) {
        if (w)
            out.append(w);
    }
    return out;
}

void CupertinoNewDatePicker::buildDateColumns()
{
    // Half of the integer range leaves room to add offsets to a row without overflow. Years,
    // below, do not loop and begin at 1.
    m_monthWheel = new PickerWheel(INT_MIN / 2, INT_MAX / 2, true);
    m_yearWheel = new PickerWheel(1, INT_MAX / 2, false);
    m_monthWheel->setObjectName(QStringLiteral("monthWheel"));
    m_yearWheel->setObjectName(QStringLiteral("yearWheel"));
    // Month names in English whatever the app's language, as the platform's picker shows them.
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    // Row 0 is January, and row -1 gives 11 + 1 = 12, December.
    m_monthWheel->text = [english](int row) { return english.standaloneMonthName(floorMod(row, 12) + 1); };
    m_monthWheel->greyed = [this](int row) {
        return MonthYearRules::monthGreyed(m_year, floorMod(row, 12) + 1, m_minimum, m_maximum);
    };
    m_yearWheel->greyed = [this](int row) { return MonthYearRules::yearGreyed(row, m_minimum, m_maximum); };
    // The rows are set before the signals are connected, so building the picker does not call the
    // callback.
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
        // Which months and days are greyed depends on the year, so those wheels are painted again.
        m_monthWheel->update();
        if (m_dayWheel)
            m_dayWheel->update();
        selectionChanged();
    });
    if (m_mode != CupertinoNewDatePickerMode::date)
        return;
    m_dayWheel = new PickerWheel(INT_MIN / 2, INT_MAX / 2, true);
    m_dayWheel->setObjectName(QStringLiteral("dayWheel"));
    // The wheel has 31 days whatever the month; days that the rules reject are greyed, not
    // removed, so rows keep their meaning when the month changes.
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
    // Hour 15 gives 1, which is PM, and hour 9 gives 0, AM.
    m_amPm = initial.hour() / 12;
    // The region is the block of twelve in which the hour wheel's row lies. It starts equal to
    // AM/PM, but turning the AM/PM wheel alone changes only m_amPm, so the two are kept apart and
    // hours are worked out from both.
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
    // A minute is tested together with the selected hour, so the greying changes when the hour or
    // AM/PM does.
    m_minuteWheel->greyed = [this](int row) {
        return !TimeRules::inRange(TimeRules::at(m_initial.date(), selectedHour(), floorMod(row, 60)), m_minimum,
                                   m_maximum);
    };
    m_amPmWheel->text = [](int row) { return row == 0 ? QStringLiteral("AM") : QStringLiteral("PM"); };
    m_amPmWheel->greyed = [this](int row) {
        // Each half is tested with the hour wheel as it stands, as if that half were chosen.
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
            // The half is switched before the wheel starts to turn, so hours drawn meanwhile
            // already belong to the new one.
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
    // Without time wheels the hour, like the minute below, is 0.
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
    // All wheels are painted again, since the greying of one can depend on the rows of the others.
    for (PickerWheel *w : wheels())
        w->update();
    if (!m_changed)
        return;
    switch (m_mode) {
    case CupertinoNewDatePickerMode::monthYear:
        // A month is reported by its first day. A selection that breaks the limits is not
        // reported; the callback hears of it after the correction has turned the wheels to a valid
        // one.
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
    // An empty result means that the selection may stay as it is.
    switch (m_mode) {
    case CupertinoNewDatePickerMode::monthYear:
        return MonthYearRules::correction(m_year, m_month, m_initial, m_minimum, m_maximum);
    case CupertinoNewDatePickerMode::date:
        return DateRules::correction(m_year, m_month, m_day, m_minimum, m_maximum);
    case CupertinoNewDatePickerMode::time:
    case CupertinoNewDatePickerMode::dateAndTime:
        // A time outside the limits goes to the limit it has passed.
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
    // Correcting while another wheel still moves would work against the user; the last wheel to
    // stop does the check.
    if (std::any_of(all.begin(), all.end(), [](PickerWheel *w) { return w->isScrolling(); }))
        return;
    // The turn waits for the event loop, so the wheel's own end handling finishes first. The
    // target is copied, and the timer is dropped if the picker is destroyed before it fires.
    if (const auto target = correction())
        QTimer::singleShot(0, this, [this, target = *target] { scrollTo(target); });
}

void CupertinoNewDatePicker::turnMonthTo(int month)
{
    // From January to December the wheel goes one row back instead of eleven forwards.
    if (month != m_month)
        m_monthWheel->animateTo(nearestRow(m_monthWheel->row(), month - 1, 12));
}

void CupertinoNewDatePicker::scrollTo(const QDateTime &target)
{
    if (!isTimeMode()) {
        // Only wheels that show something else are turned. Each row passed updates the selection
        // and may reach the callback if it is valid.
        if (target.date().year() != m_year)
            m_yearWheel->animateTo(target.date().year());
        turnMonthTo(target.date().month());
        // From day 31 on row 30 to day 28, the wheel goes three rows back to row 27.
        if (m_dayWheel && target.date().day() != m_day)
            m_dayWheel->animateTo(nearestRow(m_dayWheel->row(), target.date().day() - 1, 31));
        return;
    }
    const int hour = selectedHour();
    const int targetHour = target.time().hour();
    if (targetHour != hour) {
        const int row = m_hourWheel->row();
        // Within the same half of the day the hour wheel just moves by the difference: from 9 to
        // 11 is two rows on.
        if (targetHour / 12 == hour / 12) {
            m_hourWheel->animateTo(row + targetHour - hour);
        } else {
            m_amPmWheel->animateTo(1 - m_amPm);
            // The row stays in its block of twelve, so the hour wheel does not switch AM/PM a
            // second time. From row 13 at hour 13 to hour 9 it is 13 - 1 + 9 = 21, still in the
            // block 12 to 23.
            m_hourWheel->animateTo(row - floorMod(row, 12) + floorMod(row + targetHour - hour, 12));
        }
    }
    // From minute 58 to 2 the wheel goes four rows forwards, to row 62, instead of 56 back.
    if (target.time().minute() != selectedMinute())
        m_minuteWheel->animateTo(nearestRow(m_minuteWheel->row(), target.time().minute(), 60));
}

} // namespace lumen
