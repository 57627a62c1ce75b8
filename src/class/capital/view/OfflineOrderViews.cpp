/*
 * Provides the copy action, the copy link and the height fitting that the order views share. The
 * functions keep no state; a link made here runs whatever action its caller gave it.
 */
#include "OfflineOrderViews.h"

#include "base/view/KitButton.h"
#include "base/view/Toast.h"
#include "base/view/ViewExtensions.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "platform/Localization.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLayout>
#include <QWidget>

namespace OfflineOrderViews {

void copyToPasteboard(const QString &text, bool showToast)
{
    QGuiApplication::clipboard()->setText(text);
    const QString done = localized(QStringLiteral("Msg_Successful"));
    // A missing text would show a blank toast, so none is shown; the clipboard is set either way.
    if (showToast && !done.isEmpty())
        Toast::show(done, nullptr, 2000, Toast::Position::center);
}

KitButton *makeCopyButton(std::function<void()> action, QWidget *parent)
{
    KitButton *button = makeLinkButton(
        localized(QStringLiteral("Btn_Copy")), Palette::theme(), Fonts::system(12),
        [action = std::move(action)](KitButton *) {
            // An empty action is allowed and makes the click do nothing.
            if (action)
                action();
        },
        parent);
    button->setObjectName(QStringLiteral("copyButton"));
    return button;
}

void fitHeight(QWidget *view, int width)
{
    int height = view->sizeHint().height();
    // Wrapped text grows taller as the width shrinks, which sizeHint does not take into account.
    if (QLayout *layout = view->layout(); layout && layout->hasHeightForWidth())
        height = layout->totalHeightForWidth(width);
    view->resize(width, height);
}

} // namespace OfflineOrderViews
