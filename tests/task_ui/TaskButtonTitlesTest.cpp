#include "base/view/KitButtonTitle.h"
#include "class/task/model/TaskModel.h"
#include "class/task/view/TaskActionButton.h"
#include "class/user/model/AppLanguage.h"
#include "platform/Localization.h"
#include "platform/ui/LanguageFonts.h"
#include "support/QStringPrinter.h"

#include <QFile>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The width and height of text laid out as one line in font: the height that of every family the line is drawn in.
QSizeF laidOutLine(const QString &text, const QFont &font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1e6);
    layout.endLayout();
    return QSizeF(line.naturalTextWidth(), line.height());
}

// How wide a line of the given height may be, centred in the button, before its corners cross the rounded ends
// (inside the border).
double widthInsideEnds(const TaskActionButton &button, double lineHeight)
{
    const double radius = button.cornerRadius() - button.borderWidth();
    const double half = lineHeight / 2;
    if (half >= radius)
        return 0;
    const double inset = button.cornerRadius() - std::sqrt(radius * radius - half * half);
    return button.width() - 2 * inset;
}

class LanguageScope
{
public:
    ~LanguageScope()
    {
        Localization::shared().setLanguage(QStringLiteral("en"));
        LanguageFonts::apply(QStringLiteral("en"));
    }
};

// Every title a task button shows (each status, and the coupon's own title for a reward to claim), in every shipped
// language, in the font the button draws it with: whole, and clear of the pill's rounded ends.
TEST(TaskButtonTitles, EveryTitleFitsInsideThePillsEnds)
{
    const LanguageScope restore;
    for (const AppLanguage::Entry &language : AppLanguage::appLanguages()) {
        if (!QFile::exists(QStringLiteral(":/i18n/%1.json").arg(language.code)))
            continue;
        SCOPED_TRACE(language.code.toStdString());
        ASSERT_TRUE(Localization::shared().setLanguage(language.code));
        LanguageFonts::apply(language.code);
        TaskActionButton button;
        QStringList titles;
        for (int status = 0; status <= int(CommonTaskStatus::expired); ++status) {
            for (int kind = 0; kind <= int(CommonReceiveType::integral); ++kind) {
                TaskModel task;
                task.status = rawValue(CommonTaskStatus(status));
                task.u_receiveType = CommonReceiveType(kind);
                const QString title = TaskRules::buttonTitle(task);
                if (titles.contains(title))
                    continue;
                titles.append(title);
                button.setType(task.statusValue());
                button.setTitle(title);
                SCOPED_TRACE(title.toStdString());
                EXPECT_EQ(KitButtonTitle::shown(button), title) << "cut short";
                const QSizeF line = laidOutLine(title, button.font());
                EXPECT_LE(line.width(), widthInsideEnds(button, line.height()))
                    << line.width() << " x " << line.height() << " in a " << button.width() << " x " << button.height()
                    << " pill";
            }
        }
    }
}

} // namespace
