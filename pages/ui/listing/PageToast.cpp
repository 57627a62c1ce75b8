/*
 * Shows short messages in a single label per window, which is found again by its object name. A
 * new message therefore replaces the text on show and starts the two seconds over instead of
 * stacking a second label.
 */
#include "PageToast.h"

#include "pages/config/AppTheme.h"

#include <QLabel>
#include <QTimer>

namespace lumen::PageToast {

namespace {
const QString objectName = QStringLiteral("lumenToast");
}

void show(QWidget *page, const QString &text)
{
    if (!page || text.isEmpty())
        return;
    QWidget *host = page->window();
    QLabel *toast = host->findChild<QLabel *>(objectName, Qt::FindDirectChildrenOnly);
    if (!toast) {
        toast = new QLabel(host);
        toast->setObjectName(objectName);
        toast->setAlignment(Qt::AlignCenter);
        toast->setWordWrap(true);
        toast->setAttribute(Qt::WA_TransparentForMouseEvents);
        toast->setStyleSheet(QStringLiteral("background: %1; color: %2; border-radius: 8px; padding: 10px 14px; "
                                            "font-size: 14px;")
                                 .arg(AppTheme::css(AppTheme::overlay), AppTheme::css(AppTheme::white)));
    }
    toast->setText(text);
    toast->setMaximumWidth(host->width() - 60);
    // The label must take its new size before the move, which centres it by its width and height.
    toast->adjustSize();
    toast->move((host->width() - toast->width()) / 2, (host->height() - toast->height()) / 2);
    toast->show();
    toast->raise();
    auto *timer = toast->findChild<QTimer *>();
    if (!timer) {
        timer = new QTimer(toast);
        timer->setSingleShot(true);
        QObject::connect(timer, &QTimer::timeout, toast, &QWidget::hide);
    }
    // Starting a running timer restarts it: a message 1.5 seconds after the first stays until 3.5
    // seconds.
    timer->start(2000);
}

QString current(const QWidget *page)
{
    if (!page)
        return {};
    const QLabel *toast = page->window()->findChild<QLabel *>(objectName, Qt::FindDirectChildrenOnly);
    return toast && !toast->isHidden() ? toast->text() : QString();
}

} // namespace lumen::PageToast
