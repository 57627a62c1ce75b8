/*
 * Builds one scrolling column of refresh line, header, rows, no-data view and footer, and shows or
 * hides its parts by the controller's state. Scrolling and dragging only ask the controller for a
 * load. Its indicator signal comes back to sync(), which sets visibility and texts together. A
 * change of page state alone sends no signal here, so the owner calls setRows() or sync() after
 * it.
 */
#include "RefreshList.h"

#include "PagedListController.h"
#include "SocialStyle.h"

#include "pages/config/AppTheme.h"
#include "pages/global/ModuleContext.h"

#include <QLabel>
#include <QMouseEvent>
#include <QScrollBar>
#include <QVBoxLayout>

namespace lumen {

RefreshList::RefreshList(ModuleContext *context, PagedListController *controller, bool enablePullUp, QWidget *header,
                         QWidget *parent)
    : QScrollArea(parent)
    , m_context(context)
    , m_controller(controller)
    , m_enablePullUp(enablePullUp)
    , m_refreshing(new QLabel)
    , m_rowsBox(new QWidget)
    , m_rowsLayout(new QVBoxLayout(m_rowsBox))
    , m_noData(new QWidget)
    , m_noDataText(new QLabel)
    , m_footer(new QLabel)
{
    setObjectName(QStringLiteral("refreshList"));
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *body = new QWidget;
    body->setObjectName(QStringLiteral("refreshListBody"));
    // Body and viewport both fill themselves with the same colour, so no other background shows
    // around or behind the rows.
    body->setAutoFillBackground(true);
    QPalette pal = body->palette();
    pal.setColor(QPalette::Window, AppTheme::color(AppTheme::background));
    body->setPalette(pal);
    viewport()->setAutoFillBackground(true);
    viewport()->setPalette(pal);
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    m_refreshing->setObjectName(QStringLiteral("refreshHeader"));
    m_refreshing->setAlignment(Qt::AlignCenter);
    m_refreshing->setFixedHeight(40);
    m_refreshing->setStyleSheet(SocialStyle::labelCss(SocialStyle::grey, 13));
    m_refreshing->hide();
    column->addWidget(m_refreshing);
    // The header sits outside the rows box, so it stays in sight while loading and in the empty
    // and error states.
    if (header)
        column->addWidget(header);

    m_rowsLayout->setContentsMargins(0, 0, 0, 0);
    m_rowsLayout->setSpacing(0);
    column->addWidget(m_rowsBox);

    // The no-data view: a block 500 high with the empty picture and its text.
    m_noData->setObjectName(QStringLiteral("noDataView"));
    m_noData->setFixedHeight(500);
    auto *noDataColumn = new QVBoxLayout(m_noData);
    noDataColumn->addStretch(1);
    auto *picture = new QLabel;
    picture->setObjectName(QStringLiteral("noDataPicture"));
    picture->setFixedSize(125, 125);
    // A radius of 62 on a square of 125 rounds it into a circle.
    picture->setStyleSheet(
        QStringLiteral("background: %1; border-radius: 62px;").arg(AppTheme::css(AppTheme::divider)));
    noDataColumn->addWidget(picture, 0, Qt::AlignHCenter);
    noDataColumn->addSpacing(8);
    m_noDataText->setObjectName(QStringLiteral("noDataText"));
    m_noDataText->setAlignment(Qt::AlignCenter);
    m_noDataText->setStyleSheet(SocialStyle::labelCss(AppTheme::titleText, 14));
    noDataColumn->addWidget(m_noDataText);
    noDataColumn->addStretch(1);
    m_noData->hide();
    column->addWidget(m_noData);

    m_footer->setObjectName(QStringLiteral("refreshFooter"));
    m_footer->setAlignment(Qt::AlignCenter);
    // Without pull-up the footer gets no height, and sync() keeps it hidden as well.
    m_footer->setFixedHeight(enablePullUp ? 44 : 0);
    m_footer->setStyleSheet(SocialStyle::labelCss(SocialStyle::grey, 13));
    m_footer->hide();
    column->addWidget(m_footer);
    column->addStretch(1);
    setWidget(body);

    // The mouse events of a scroll area arrive at its viewport, so drags are watched there.
    viewport()->installEventFilter(this);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { maybeLoadMore(); });
    connect(controller, &PagedListController::indicatorChanged, this, [this] { sync(); });
    connect(context, &ModuleContext::localeChanged, this, [this] { retranslate(); });
    retranslate();
    sync();
}

void RefreshList::start()
{
    // A page may call this each time it is shown; only the first call loads.
    if (m_started)
        return;
    m_started = true;
    m_controller->initPullLoading();
}

// Takes ownership of the rows. They must be new widgets: one that is already in the list would be
// scheduled for deletion and then added again.
void RefreshList::setRows(const QList<QWidget *> &rows)
{
    // The old rows leave at once (a reply may redraw while a row's own signal is still running, so they are
    // deleted later).
    for (QWidget *row : std::as_const(m_rows)) {
        m_rowsLayout->removeWidget(row);
        row->hide();
        // Without a parent the old row no longer turns up in child lookups while its deletion
        // waits for the event loop.
        row->setParent(nullptr);
        row->deleteLater();
    }
    m_rows = rows;
    for (QWidget *row : rows) {
        m_rowsLayout->addWidget(row);
        row->show();
    }
    sync();
}

void RefreshList::setRowSpacing(int spacing)
{
    m_rowsLayout->setSpacing(spacing);
}

void RefreshList::setRowMargins(int left, int right)
{
    m_rowsLayout->setContentsMargins(left, 0, right, 0);
}

void RefreshList::sync()
{
    const int state = m_controller->pageState();
    // While loading, neither the rows nor the no-data view shows; the rows stay in place and come
    // back with the content state.
    m_rowsBox->setVisible(state == BaseGetPageController::content);
    m_noData->setVisible(state == BaseGetPageController::empty || state == BaseGetPageController::error);
    m_refreshing->setVisible(m_controller->indicator() == PagedListController::Indicator::refreshing);
    // The footer belongs under rows, so it never appears beneath the no-data view.
    m_footer->setVisible(m_enablePullUp && state == BaseGetPageController::content);
    retranslate();
}

bool RefreshList::showsNoData() const
{
    // isHidden() reads the view's own flag, so the answer holds even before the list itself is on
    // screen; isVisible() would be false then.
    return !m_noData->isHidden();
}

QString RefreshList::footerText() const
{
    return m_footer->isHidden() ? QString() : m_footer->text();
}

// Sets all texts afresh from the locale and the indicator. It runs on a locale change and at the
// end of each sync(), so the footer follows both.
void RefreshList::retranslate()
{
    m_noDataText->setText(m_context->tr(QStringLiteral("Empty_Tip_NoData")));
    m_refreshing->setText(m_context->tr(QStringLiteral("Load_Refreshing")));
    QString key;
    switch (m_controller->indicator()) {
    case PagedListController::Indicator::loadingMore:
        key = QStringLiteral("Load_Refreshing");
        break;
    case PagedListController::Indicator::noMoreData:
        key = QStringLiteral("Load_No_More");
        break;
    case PagedListController::Indicator::failed:
        key = QStringLiteral("Load_Failed");
        break;
    // Idle and refreshing share the text that invites loading more.
    default:
        key = QStringLiteral("Load_More");
    }
    m_footer->setText(m_context->tr(key));
}

void RefreshList::maybeLoadMore()
{
    QScrollBar *bar = verticalScrollBar();
    // A maximum of 0 means the rows fit without scrolling. No scroll can reach the end then, and
    // the next page comes by dragging up instead.
    if (!m_enablePullUp || bar->maximum() <= 0 || m_controller->pageState() != BaseGetPageController::content)
        return;
    // Starts 150 points before the end, as the footer comes into sight.
    if (bar->value() >= bar->maximum() - 150)
        m_controller->startLoadMore();
}

void RefreshList::beginDrag()
{
    // The position counts at the press, not at the release: a drag that only arrives at an edge
    // loads nothing. When the rows fit, both flags are true and the direction of the drag decides.
    m_pressAtTop = verticalScrollBar()->value() == verticalScrollBar()->minimum();
    m_pressAtBottom = verticalScrollBar()->value() == verticalScrollBar()->maximum();
}

void RefreshList::endDrag(int drag)
{
    // With a pull distance of 60, a press at 100 released at 170 gives 70 and refreshes; released
    // at 40 it gives -60 and asks for the next page. Shorter drags do nothing.
    if (drag >= pullDistance && m_pressAtTop)
        m_controller->startRefresh();
    else if (drag <= -pullDistance && m_pressAtBottom && m_enablePullUp &&
             m_controller->pageState() == BaseGetPageController::content)
        m_controller->startLoadMore();
}

bool RefreshList::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == viewport()) {
        if (event->type() == QEvent::MouseButtonPress) {
            m_pressY = int(static_cast<QMouseEvent *>(event)->position().y());
            beginDrag();
        } else if (event->type() == QEvent::MouseButtonRelease && m_pressY >= 0) {
            const int drag = int(static_cast<QMouseEvent *>(event)->position().y()) - m_pressY;
            m_pressY = -1;
            endDrag(drag);
        }
    }
    // The event is passed on in every case; the filter only observes and takes nothing from the
    // scroll area.
    return QScrollArea::eventFilter(watched, event);
}

} // namespace lumen
