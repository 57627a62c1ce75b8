/*
 * Creates ready-styled buttons and a rule label, and shows refusal messages as toasts. Each button
 * wraps the caller's plain action in a tap block that drops the button argument. The wrapped
 * action is called without a check, so an empty one must not be passed.
 */
#include "SignInKit.h"

#include "base/layout/AnchorLayout.h"
#include "base/view/KitButton.h"
#include "base/view/KitImage.h"
#include "base/view/Toast.h"
#include "base/view/ViewExtensions.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"

#include <QLabel>

namespace SignInKit {

// The tap block takes the action over by move, so whatever the action captured lives as long as
// the block does.
KitButton *makeNextButton(const QString &title, std::function<void()> action, QWidget *parent)
{
    KitButton *b = imageBackgroundButton(
        title, Fonts::system(16), KitImage::named(QStringLiteral("icon_next_line_white")), Palette::theme(),
        Palette::disabledTheme(), [action = std::move(action)](KitButton *) { action(); }, 21.5, parent);
    b->adjustAt(KitButton::Position::left, 8);
    return b;
}

KitButton *makeLightButton(const QString &title, std::function<void()> action, QWidget *parent)
{
    return themeButton(
        title, Fonts::system(16), Palette::lightTheme(), Palette::disabledTheme(),
        [action = std::move(action)](KitButton *) { action(); }, 21.5, parent);
}

KitButton *makeTextButton(const QString &title, std::function<void()> action, QWidget *parent)
{
    auto *b = new KitButton(parent);
    b->setTitle(title);
    b->setTitleColor(Palette::theme());
    b->setTitleFont(Fonts::system(12));
    b->setCursor(Qt::PointingHandCursor);
    b->addTapAction([action = std::move(action)](KitButton *) { action(); });
    // The size is taken once, after the title and font are set. A caller that changes either later
    // has to resize the button again.
    b->resize(b->sizeHint());
    return b;
}

KitButton *makeBackButton(std::function<void()> action, QWidget *parent)
{
    auto *b = new KitButton(parent);
    b->setObjectName(QStringLiteral("backButton"));
    b->setImage(KitImage::named(QStringLiteral("icon_back_line")));
    b->setCursor(Qt::PointingHandCursor);
    b->addTapAction([action = std::move(action)](KitButton *) { action(); });
    // With no title, the hint has to be read after the image is set.
    b->resize(b->sizeHint());
    return b;
}

QLabel *addRuleTip(QWidget *header, const QString &text)
{
    auto *tip = new QLabel(text, header);
    // Without this QLabel guesses the format, and a text that looks like markup would be rendered
    // instead of shown as written.
    tip->setTextFormat(Qt::PlainText);
    tip->setObjectName(QStringLiteral("ruleTip"));
    tip->setWordWrap(true);
    tip->setFont(Fonts::system(14));
    // Works on a copy of the palette, so the change counts only once it is set back; the other
    // colour roles stay as they were.
    QPalette pal = tip->palette();
    pal.setColor(QPalette::WindowText, Palette::subText());
    tip->setPalette(pal);
    // With all four sides pinned, the header's height follows the wrapped text plus 15 points
    // above and below.
    AnchorLayout::make(tip)
        .left(leftOf(header), 15)
        .right(rightOf(header), -15)
        .top(topOf(header), 15)
        .bottom(bottomOf(header), -15);
    return tip;
}

void showRefusal(const QString &msg, QWidget *screen)
{
    // A null screen is accepted and shows nothing, so a caller whose screen has gone can pass it
    // on unchecked.
    if (screen && !msg.isEmpty())
        Toast::show(msg, screen, 2000, Toast::Position::center);
}

} // namespace SignInKit
