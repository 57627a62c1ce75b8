#include "PageOverlay.h"

#include "pages/config/AppTheme.h"
#include "pages/ui/ModuleRoot.h"
#include "pages/ui/paged/RewardStyle.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

namespace lumen {

namespace {
constexpr QRgb dimmed = 0x99000000;

QWidget *hostOf(QWidget *page)
{
    if (ModuleRoot *root = qobject_cast<ModuleRoot *>(page))
        return root;
    if (ModuleRoot *root = moduleRootOf(page))
        return root;
    return page->window();
}
} // namespace

void PageToast::show(QWidget *page, const QString &text)
{
    QWidget *host = hostOf(page);
    auto *toast = host->findChild<QLabel *>(QStringLiteral("lumenToast"), Qt::FindDirectChildrenOnly);
    if (!toast) {
        toast = new QLabel(host);
        toast->setObjectName(QStringLiteral("lumenToast"));
        toast->setAlignment(Qt::AlignCenter);
        toast->setWordWrap(true);
        toast->setStyleSheet(QStringLiteral("background: %1; color: %2; border-radius: 8px; padding: 10px 14px;"
                                            " font-size: 14px;")
                                 .arg(AppTheme::css(AppTheme::overlay), AppTheme::css(AppTheme::white)));
        auto *timer = new QTimer(toast);
        timer->setObjectName(QStringLiteral("lumenToastTimer"));
        timer->setSingleShot(true);
        QObject::connect(timer, &QTimer::timeout, toast, &QLabel::hide);
    }
    toast->setText(text);
    toast->setMaximumWidth(host->width() - 60);
    toast->adjustSize();
    toast->move((host->width() - toast->width()) / 2, (host->height() - toast->height()) / 2);
    toast->show();
    toast->raise();
    toast->findChild<QTimer *>(QStringLiteral("lumenToastTimer"))->start(2000);
}

QString PageToast::current(const QWidget *page)
{
    QWidget *host = hostOf(const_cast<QWidget *>(page));
    auto *toast = host->findChild<QLabel *>(QStringLiteral("lumenToast"), Qt::FindDirectChildrenOnly);
    return toast && toast->isVisible() ? toast->text() : QString();
}

PageOverlay *PageOverlay::open(QWidget *page, QWidget *content, Kind kind)
{
    auto *overlay = new PageOverlay(hostOf(page), content, kind);
    overlay->show();
    overlay->raise();
    return overlay;
}

PageOverlay::PageOverlay(QWidget *host, QWidget *content, Kind kind)
    : QWidget(host)
    , m_content(content)
    , m_kind(kind)
{
    setObjectName(kind == dialog ? QStringLiteral("lumenDialog") : QStringLiteral("lumenSheet"));
    setGeometry(host->rect());
    host->installEventFilter(this);
    auto *layout = new QVBoxLayout(this);
    if (kind == dialog) {
        layout->setContentsMargins(25, 0, 25, 0);
        layout->addStretch(1);
        layout->addWidget(content);
        layout->addStretch(1);
    } else {
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addStretch(1);
        layout->addWidget(content);
    }
}

void PageOverlay::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_kind == sheet && !m_content->geometry().contains(event->position().toPoint()))
        deleteLater();
}

void PageOverlay::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), AppTheme::color(dimmed));
}

bool PageOverlay::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parent() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

} // namespace lumen
