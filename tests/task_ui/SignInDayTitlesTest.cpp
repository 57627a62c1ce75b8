/*
 * Builds the sign-in card for each shipped language and each possible today, then measures the day
 * titles in it. A title's width comes from its font, its visible part from clipping through its
 * ancestors, and the two are compared with each other and with the neighbouring days. Language and
 * font are process-wide, so a guard object puts English back at the end.
 */
#include "class/task/view/SignInDayView.h"
#include "class/task/view/SignInView.h"
#include "class/user/model/AppLanguage.h"
#include "platform/Localization.h"
#include "platform/ui/LanguageFonts.h"
#include "support/QStringPrinter.h"

#include <QFile>
#include <QFontMetricsF>
#include <QLabel>

#include <gtest/gtest.h>

namespace {

// Restores in the destructor, so a test that stops at a failed assertion still leaves English for
// the next one.
class DayTitlesLanguage
{
public:
    ~DayTitlesLanguage()
    {
        Localization::shared().setLanguage(QStringLiteral("en"));
        LanguageFonts::apply(QStringLiteral("en"));
    }
};

// The part of widget that its ancestors up to top leave on screen, in top's coordinates.
QRect shownInside(const QWidget *widget, const QWidget *top)
{
    QRect shown = widget->rect();
    // Each round moves the rectangle into the parent's coordinates and cuts it to the parent's
    // area. top has to be an ancestor of widget, or the walk ends at a null parent.
    for (const QWidget *w = widget; w != top; w = w->parentWidget()) {
        shown.translate(w->pos());
        shown &= w->parentWidget()->rect();
    }
    return shown;
}

} // namespace

// Every day's word in every shipped language, today's "sign in" on each day in turn, in the calendar card: drawn
// whole where the card shows it, clear of the neighbouring days, and a tap on it still lands on its own day.
TEST(SignInDayTitles, EveryDaysWordIsWholeAndItsTapReachesTheDay)
{
    const DayTitlesLanguage restore;
    const QList<SignConfigModel> config(7, SignConfigModel{QStringLiteral("5"), QStringLiteral("integral")});
    for (const AppLanguage::Entry &language : AppLanguage::appLanguages()) {
        if (!QFile::exists(QStringLiteral(":/i18n/%1.json").arg(language.code)))
            continue;
        SCOPED_TRACE(language.code.toStdString());
        ASSERT_TRUE(Localization::shared().setLanguage(language.code));
        LanguageFonts::apply(language.code);
        for (int today = 1; today <= int(config.size()); ++today) {
            SignProgressModel progress;
            progress.currentDay = today;
            SignInView view(config, SignInInfo{progress, {}});
            const QList<SignInDayView *> &days = view.dayViews();
            ASSERT_EQ(days.size(), config.size());
            ASSERT_EQ(days.at(today - 1)->style(), SignInDayStyle::today);
            for (int i = 0; i < days.size(); ++i) {
                const SignInDayView *day = days.at(i);
                const QLabel *title = day->titleL();
                SCOPED_TRACE(title->text().toStdString());
                const QRectF shown = shownInside(title, &view);
                const double width = QFontMetricsF(title->font()).horizontalAdvance(title->text());
                // A title clipped away entirely gets centre 0, so its left edge is minus half its
                // width and the first check below fails instead of passing on an empty area.
                const double centre = shown.isEmpty() ? 0 : title->mapTo(&view, title->rect().center()).x() + 0.5;
                const double left = centre - width / 2, right = centre + width / 2;
                EXPECT_GE(left, shown.left() - 0.5) << width << " px in " << shown.width() << " shown";
                EXPECT_LE(right, shown.right() + 1.5) << width << " px in " << shown.width() << " shown";
                if (i > 0) {
                    EXPECT_GE(left, days.at(i - 1)->geometry().right() + 1) << "runs into the day before";
                }
                if (i + 1 < days.size()) {
                    EXPECT_LE(right, days.at(i + 1)->x()) << "runs into the day after";
                }
                const QPoint onTitle(day->geometry().center().x(), day->y() + day->height() - 4);
                // childAt gives the deepest widget at the point, so a label inside the day counts
                // as much as the day itself.
                const QWidget *hit = view.childAt(onTitle);
                EXPECT_TRUE(hit == day || (hit && day->isAncestorOf(hit))) << "a tap on the word misses its day";
            }
        }
    }
}
