/*
 * Shows a paged controller's rows in a scroll area and turns drags and scrolling into loads.
 * redraw() rebuilds the rows and picks the visible part from the controller's page state, while
 * loadEnded clears the busy flags and sets the footer. m_refreshing and m_loadingMore stop the
 * same gesture from starting a second load while one runs. The footer is kept as a translation
 * key, so it can be shown again in a new language.
 */
#include "PagedListView.h"

#include "pages/config/AppTheme.h"
#include "pages/global/ModuleContext.h"
#include "pages/ui/paged/RewardStyle.h"

#include <QLabel>
#include <QMouseEvent>
#include <QScrollBar>
#include <QVBoxLayout>

namespace lumen {

namespace {
// Both the drag length that triggers a reload and the greatest height of the hint. The hint grows
// at half the drag, so it is full only after 120 pixels.
constexpr int pullDistance = 60;
} // namespace

// m_rows is built on m_rowsBox, so m_rowsBox must stay declared before it in the class.
PagedListView::PagedListView(ModuleContext *context, PagedList *controller, FillRows fill, QWidget *header, int rowGap,
                             QWidget *parent)
    : QScrollArea(parent)
    , m_context(context)
    , m_controller(controller)
    , m_fill(std::move(fill))
    , m_rowsBox(new QWidget)
    , m_rows(new QVBoxLayout(m_rowsBox))
    , m_empty(new QWidget)
    , m_emptyText(new QLabel)
    , m_pullHint(new QLabel)
    , m_footer(new QLabel)
{
    setObjectName(QStringLiteral("pagedList"));
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *body = new QWidget;
    body->setObjectName(QStringLiteral("pagedListBody"));
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_pullHint->setObjectName(QStringLiteral("pullHint"));
    m_pullHint->setAlignment(Qt::AlignCenter);
    // Height 0 hides the hint while it keeps its place at the top; a drag opens it.
    m_pullHint->setFixedHeight(0);
    m_pullHint->setStyleSheet(RewardStyle::text(RewardStyle::grey, 13));
    column->addWidget(m_pullHint);
    if (header)
        column->addWidget(header);
    m_rows->setContentsMargins(0, 0, 0, 0);
    m_rows->setSpacing(rowGap);
    column->addWidget(m_rowsBox);
    // The no-data view: a block 500 high with the text centred.
    m_empty->setObjectName(QStringLiteral("noDataView"));
    m_empty->setFixedHeight(500);
    auto *emptyColumn = new QVBoxLayout(m_empty);
    m_emptyText->setObjectName(QStringLiteral("noDataText"));
    m_emptyText->setAlignment(Qt::AlignCenter);
    m_emptyText->setStyleSheet(RewardStyle::text(AppTheme::titleText, 14));
    emptyColumn->addWidget(m_emptyText);
    column->addWidget(m_empty);
    m_footer->setObjectName(QStringLiteral("loadFooter"));
    m_footer->setAlignment(Qt::AlignCenter);
    m_footer->setFixedHeight(40);
    m_footer->setStyleSheet(RewardStyle::text(RewardStyle::grey, 12));
    column->addWidget(m_footer);
    // Keeps the parts at the top when together they are shorter than the viewport.
    column->addStretch(1);
    setWidget(body);
    // An event that the body leaves unhandled goes on to the viewport and is seen twice. That does
    // no harm: positions are global, and the second release finds m_dragStartY already at -1.
    viewport()->installEventFilter(this);
    body->installEventFilter(this);

    connect(controller, &BaseGetController::changed, this, &PagedListView::redraw);
    // On success the controller has called update() before this signal, so only the footer is left
    // to set. On failure it has not, which is why the handler redraws itself.
    connect(controller, &PagedList::loadEnded, this, [this](Refresh refresh, bool ok) {
        m_refreshing = false;
        m_loadingMore = false;
        if (!ok) {
            // After a failed first load there are no rows for a footer to follow, so it stays
            // empty.
            setFooter(refresh == Refresh::first ? QString() : QStringLiteral("Load_Failed"));
            // A failed load shows the no-data view in place of the rows at once.
            redraw();
            return;
        }
        setFooter(m_controller->noMoreData() ? QStringLiteral("Load_No_More") : QStringLiteral("Load_More"));
    });
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { loadMoreIfAtEnd(); });
    connect(context, &ModuleContext::localeChanged, this, [this] {
        setFooter(m_footerKey);
        redraw();
    });
    redraw();
}

QString PagedListView::footerText() const
{
    // isVisible() is also false while a parent is hidden, so the text is empty until the view is
    // on screen.
    return m_footer->isVisible() ? m_footer->text() : QString();
}

void PagedListView::redraw()
{
    const int state = m_controller->pageState();
    // takeAt() hands over the item, so it is deleted here. Its widget goes later, since a redraw
    // may be set off by a signal from one of the rows.
    while (QLayoutItem *item = m_rows->takeAt(0)) {
        if (QWidget *w = item->widget())
            w->deleteLater();
        delete item;
    }
    m_rowsBox->setVisible(state == BaseGetPageController::content);
    if (state == BaseGetPageController::content)
        m_fill(m_rows);
    m_empty->setVisible(state == BaseGetPageController::empty || state == BaseGetPageController::error);
    m_emptyText->setText(m_context->tr(QStringLiteral("Empty_Tip_NoData")));
    m_footer->setVisible(state == BaseGetPageController::content && !m_footerKey.isEmpty());
}

void PagedListView::pullToRefresh()
{
    // Only a second reload is blocked; one may start while a next page is loading. With
    // PagedRecords the older reply is then dropped, and the one loadEnded that follows clears both
    // flags.
    if (m_refreshing)
        return;
    m_refreshing = true;
    m_pullHint->setText(m_context->tr(QStringLiteral("Load_Refreshing")));
    m_controller->onLoadRefresh();
}

void PagedListView::showEvent(QShowEvent *event)
{
    QScrollArea::showEvent(event);
    // Show events come each time the view reappears, but the first load must start once.
    if (m_started)
        return;
    m_started = true;
    m_controller->initPullLoading();
}

bool PagedListView::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        // Only a drag that starts at the very top can pull; otherwise m_dragStartY stays -1.
        // Global positions are used because the growing hint moves the body under the pointer.
        if (verticalScrollBar()->value() == 0)
            m_dragStartY = static_cast<QMouseEvent *>(event)->globalPosition().toPoint().y();
        break;
    case QEvent::MouseMove:
        if (m_dragStartY >= 0) {
            const int pulled = static_cast<QMouseEvent *>(event)->globalPosition().toPoint().y() - m_dragStartY;
            // A pull of 50 gives a hint 25 high and the pull text, 60 gives 30 and the release
            // text. An upward drag is held at 0.
            m_pullHint->setFixedHeight(std::clamp(pulled / 2, 0, pullDistance));
            m_pullHint->setText(m_context->tr(pulled >= pullDistance ? QStringLiteral("Load_Release_Refresh")
                                                                     : QStringLiteral("Load_Pull_Refresh")));
        }
        break;
    case QEvent::MouseButtonRelease:
        if (m_dragStartY >= 0) {
            const int pulled = static_cast<QMouseEvent *>(event)->globalPosition().toPoint().y() - m_dragStartY;
            m_dragStartY = -1;
            m_pullHint->setFixedHeight(0);
            if (pulled >= pullDistance)
                pullToRefresh();
        }
        break;
    default:
        break;
    }
    // The drag is only watched, not consumed, so normal mouse handling goes on.
    return QScrollArea::eventFilter(watched, event);
}

void PagedListView::loadMoreIfAtEnd()
{
    QScrollBar *bar = verticalScrollBar();
    // A maximum of 0 means all fits. Value and maximum are then equal, which would otherwise pass
    // for having reached the end, for instance when a redraw removes the rows.
    if (m_loadingMore || m_refreshing || bar->maximum() == 0 || bar->value() < bar->maximum() ||
        m_controller->noMoreData() || m_controller->pageState() != BaseGetPageController::content)
        return;
    // Set before the footer changes and the load starts, so a scroll change caused by either
    // cannot ask for another page.
    m_loadingMore = true;
    setFooter(QStringLiteral("Load_Refreshing"));
    m_controller->onLoadMore();
}

void PagedListView::setFooter(const QString &key)
{
    m_footerKey = key;
    m_footer->setText(key.isEmpty() ? QString() : m_context->tr(key));
    // redraw() applies the same rule, so the footer follows the page state whichever of the two
    // runs last.
    m_footer->setVisible(m_controller->pageState() == BaseGetPageController::content && !key.isEmpty());
}

} // namespace lumen
