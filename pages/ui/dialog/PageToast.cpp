/*
 * Shows a short text in the middle of the module root and hides it again by timer. The label is
 * created on first use as a direct child of the host and found by its name for later texts, for
 * reading and for hiding. Its timer is a child of the label, so both go with the host.
 */
#include "PageToast.h"

#include "pages/config/AppTheme.h"
#include "pages/ui/ModuleRoot.h"

#include <QLabel>
#include <QTimer>

namespace lumen::PageToast {

namespace {
const QString toastName = QStringLiteral("lumenToast");

QWidget *toastHost(const QWidget *page)
{
    if (auto *root = qobject_cast<ModuleRoot *>(const_cast<QWidget *>(page)))
        return root;
    if (ModuleRoot *root = moduleRootOf(page))
        return root;
    return page->window();
}
} // namespace

void show(QWidget *page, const QString &text)
{
    // An empty text leaves a showing toast as it is; hide takes it away.
    if (!page || text.isEmpty())
        return;
    QWidget *host = toastHost(page);
    auto *toast = host->findChild<QLabel *>(toastName, Qt::FindDirectChildrenOnly);
    if (!toast) {
        toast = new QLabel(host);
        toast->setObjectName(toastName);
        toast->setTextFormat(Qt::PlainText);
        toast->setAlignment(Qt::AlignCenter);
        toast->setWordWrap(true);
        // Clicks pass through the label to the page under it.
        toast->setAttribute(Qt::WA_TransparentForMouseEvents);
        toast->setStyleSheet(QStringLiteral("background: %1; color: %2; border-radius: 8px; padding: 10px 14px;"
                                            " font-size: 14px;")
                                 .arg(AppTheme::css(AppTheme::overlay), AppTheme::css(AppTheme::white)));
        auto *timer = new QTimer(toast);
        timer->setSingleShot(true);
        timer->setInterval(2000);
        QObject::connect(timer, &QTimer::timeout, toast, &QLabel::hide);
    }
    toast->setText(text);
    // The order matters: the width limit (300 on a host 400 wide) shapes the size, and centring
    // needs the final size.
    toast->setMaximumWidth(host->width() * 3 / 4);
    toast->adjustSize();
    toast->move((host->width() - toast->width()) / 2, (host->height() - toast->height()) / 2);
    toast->show();
    toast->raise();
    // Starting a running timer restarts it, so a new text gets its full time.
    toast->findChild<QTimer *>()->start();
}

namespace {
QLabel *toastOver(const QWidget *page)
{
    return page ? toastHost(page)->findChild<QLabel *>(toastName, Qt::FindDirectChildrenOnly) : nullptr;
}
} // namespace

QString current(const QWidget *page)
{
    const QLabel *toast = toastOver(page);
    // A toast on a host that is itself hidden also counts as not showing.
    return toast && toast->isVisible() ? toast->text() : QString();
}

void hide(const QWidget *page)
{
    if (QLabel *toast = toastOver(page))
        toast->hide();
}

} // namespace lumen::PageToast
