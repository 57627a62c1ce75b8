/*
 * Builds a rounded box with a wrapped label over a host widget, sizes it to the text and schedules
 * its deletion. Toasts are found again by object name throughout the host's window.
 */
#include "base/view/Toast.h"

#include "base/controller/KeyWindow.h"
#include "base/view/KitAnimation.h"
#include "base/view/KitView.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"

#include <QLabel>
#include <QPointer>
#include <QTimer>

namespace Toast {
QWidget *show(const QString &text, QWidget *host, int durationMs, Position position)
{
    if (!host)
        host = KeyWindow::window();
    if (!host || text.isEmpty())
        return nullptr;
    // One toast at a time: a newer message replaces the one still showing over the same window, whichever view shows
    // it.
    for (QWidget *old : host->window()->findChildren<QWidget *>(QStringLiteral("toast"))) {
        // Hidden at once, because deleteLater only acts once control is back in the event loop.
        old->hide();
        old->deleteLater();
    }
    auto *toast = new KitView(host);
    toast->setObjectName(QStringLiteral("toast"));
    toast->setAttribute(Qt::WA_TransparentForMouseEvents);
    toast->setBackgroundColor(Palette::toastBackground());
    toast->setCornerRadius(8);
    auto *label = new QLabel(text, toast);
    label->setTextFormat(Qt::PlainText);
    label->setFont(Fonts::system(14));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(p);
    const int maxW = host->width() - 80;
    // On a host 360 wide, maxW is 280 and the text gets at most 248; the 32 is 16 of padding on
    // each side. Longer text wraps and adds height.
    const int textW = std::min(maxW - 32, label->sizeHint().width());
    const int textH = label->heightForWidth(textW);
    const int w = textW + 32, h = textH + 20;
    const int y = position == Position::center ? (host->height() - h) / 2 : host->height() - h - 120;
    toast->setGeometry((host->width() - w) / 2, y, w, h);
    label->setGeometry(16, 10, textW, textH);
    toast->show();
    toast->raise();
    QPointer<KitView> guard(toast);
    // With the toast as context, a toast replaced early takes its pending callback with it.
    QTimer::singleShot(KitAnimation::duration(durationMs), toast, [guard] {
        if (guard)
            guard->deleteLater();
    });
    return toast;
}
} // namespace Toast
