/*
 * Shows a paged list in a scroll area and turns pulls, drags and scrolling into load requests. The
 * first show hands the widget's RefreshState to the controller and starts the first load. After
 * that, the controller's changed() rebuilds the rows and the no-data view, while the state's
 * changed() only redraws the header and footer labels. Both indicators are read from that shared
 * state, which also blocks a second load while one is running.
 */
#include "RefreshWidget.h"

#include "pages/config/AppTheme.h"
#include "pages/global/ModuleContext.h"
#include "pages/widget/DragScroll.h"
#include "pages/widget/NoDataView.h"

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

namespace lumen {

namespace {
constexpr int indicatorHeight = 60;
// A pull this far past the top or the end, let go, reloads or loads more.
constexpr int pullDistance = 60;
// The footer starts loading this far before the end of the list.
constexpr int loadAhead = 150;
constexpr int completedHoldMs = 600;

// The label has no parent yet; it gets one when the column layout with its body widget takes it.
QLabel *indicator(const QString &name)
{
    auto *label = new QLabel;
    label->setObjectName(name);
    label->setAlignment(Qt::AlignCenter);
    label->setFixedHeight(indicatorHeight);
    label->setStyleSheet(QStringLiteral("color: %1; font-size: 13px;").arg(AppTheme::css(AppTheme::refreshText)));
    return label;
}
} // namespace

RefreshWidget::RefreshWidget(ModuleContext *context, BaseGetPageController *controller, bool enablePullUp,
                             QWidget *parent)
    : QWidget(parent)
    , m_context(context)
    , m_controller(controller)
    , m_enablePullUp(enablePullUp)
    , m_state(new RefreshState(this))
    , m_scroll(new QScrollArea(this))
    , m_rowsBox(new QWidget)
    , m_list(new QVBoxLayout(m_rowsBox))
    , m_headerLabel(indicator(QStringLiteral("refreshHeader")))
    , m_footerLabel(indicator(QStringLiteral("refreshFooter")))
{
    setObjectName(QStringLiteral("refreshWidget"));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(m_scroll);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *body = new QWidget;
    body->setObjectName(QStringLiteral("refreshBody"));
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_headerLabel);
    m_rowsBox->setObjectName(QStringLiteral("refreshRows"));
    m_list->setContentsMargins(0, 0, 0, 0);
    m_list->setSpacing(0);
    column->addWidget(m_rowsBox);
    column->addWidget(m_footerLabel);
    // Takes up the spare height, so a short list stays at the top. The column is now header label,
    // rows, footer label, stretch; setHeader() and rebuild() insert by these positions.
    column->addStretch(1);
    m_scroll->setWidget(body);
    m_headerLabel->hide();
    m_footerLabel->hide();
    // Drags anywhere on the list, also over its rows, scroll it; pulled past an end they reload or load more.
    m_drag = DragScroll::install(m_scroll);
    m_drag->moved = [this](int pulled) { dragMoved(pulled); };
    m_drag->released = [this](int pulled) { dragReleased(pulled); };

    connect(m_state, &RefreshState::changed, this, &RefreshWidget::showState);
    connect(context, &ModuleContext::localeChanged, this, &RefreshWidget::showState);
    if (controller)
        connect(controller, &BaseGetController::changed, this, &RefreshWidget::rebuild);
    // Scrolling near the end of a list that fills the screen asks for the next page.
    connect(m_scroll->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
        const QScrollBar *bar = m_scroll->verticalScrollBar();
        // With a maximum of 2000, loading starts from value 1851 on. onLoadMore() marks the footer
        // as loading at once, so further scroll steps don't ask again.
        if (bar->maximum() > 0 && bar->maximum() - value < loadAhead && canLoadMore())
            pullUp();
    });
}

// The list is made without a parent, so the caller has to place it in a layout or own it.
RefreshWidget *RefreshWidget::paged(ModuleContext *context, BaseGetPageController *controller, RowBuilder builder,
                                    QWidget *header, int spacing, const QMargins &margins)
{
    auto *list = new RefreshWidget(context, controller, true);
    list->setHeader(header);
    list->setRowBuilder(std::move(builder), spacing, margins);
    return list;
}

void RefreshWidget::setRowBuilder(RowBuilder builder, int spacing, const QMargins &margins)
{
    m_builder = std::move(builder);
    setRowLayout(spacing, margins);
    rebuild();
}

void RefreshWidget::setRowLayout(int spacing, const QMargins &margins)
{
    m_spacing = spacing;
    m_margins = margins;
    m_list->setSpacing(spacing);
    m_list->setContentsMargins(margins);
}

// Dropping the builder makes these rows fixed: later rebuilds only show or hide them by the page
// state.
void RefreshWidget::setRows(const QList<QWidget *> &rows)
{
    m_builder = {};
    replaceRows(rows);
    rebuild();
}

// The new list must not contain a widget from the old one, as the old ones are already bound for
// deletion.
void RefreshWidget::replaceRows(const QList<QWidget *> &rows)
{
    // The old rows leave at once but are deleted later: a reply may redraw while a row's own signal still runs.
    for (QWidget *row : std::as_const(m_rows)) {
        m_list->removeWidget(row);
        row->hide();
        row->setParent(nullptr);
        row->deleteLater();
    }
    m_rows = rows;
    for (QWidget *row : rows) {
        m_list->addWidget(row);
        row->show();
    }
}

// A null header just removes the current one. Position 1 is right below the refresh label and
// above the rows.
void RefreshWidget::setHeader(QWidget *header)
{
    delete m_header;
    m_header = header;
    if (header) {
        static_cast<QVBoxLayout *>(m_scroll->widget()->layout())->insertWidget(1, header);
    }
}

// isHidden() tells whether the view itself was hidden, so the answer holds even while the whole
// list is off screen.
bool RefreshWidget::showsNoData() const
{
    return m_noData && !m_noData->isHidden();
}

QString RefreshWidget::footerText() const
{
    return m_footerLabel->isHidden() ? QString() : m_footerLabel->text();
}

void RefreshWidget::pullDown()
{
    if (!m_controller || m_state->header() == RefreshState::Header::refreshing)
        return;
    // Must come before the scroll to 0. On a list with a maximum of, say, 100, that scroll lands
    // within loadAhead of the end, and only the refreshing header keeps it from asking for the
    // next page. It also spares onLoadRefresh() from setting the header again.
    m_state->setHeader(RefreshState::Header::refreshing);
    m_scroll->verticalScrollBar()->setValue(0);
    m_controller->onLoadRefresh();
}

void RefreshWidget::pullUp()
{
    // Checked here as well because a released drag calls this without asking first.
    if (!m_controller || !canLoadMore())
        return;
    m_controller->onLoadMore();
}

// An idle or failed footer lets a load through, so a failed next page can be tried again. With no
// rows there is nothing to continue from.
bool RefreshWidget::canLoadMore() const
{
    return m_enablePullUp && m_started && m_state->footer() != RefreshState::Footer::loading &&
           m_state->footer() != RefreshState::Footer::noMoreData &&
           m_state->header() != RefreshState::Header::refreshing && !m_rows.isEmpty();
}

void RefreshWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    start();
}

// Runs on every show, but loads only once and not without a controller.
void RefreshWidget::start()
{
    if (m_started || !m_controller)
        return;
    m_started = true;
    m_controller->initPullLoading(m_state);
    rebuild();
}

// Without a controller the state counts as loading: rows stay hidden and no no-data view appears.
// The builder runs only for content; in the other states its rows are removed.
void RefreshWidget::rebuild()
{
    const int state = m_controller ? m_controller->pageState() : BaseGetPageController::loading;
    if (m_builder)
        replaceRows(state == BaseGetPageController::content ? m_builder() : QList<QWidget *>());
    m_rowsBox->setVisible(state == BaseGetPageController::content);
    const bool noData = state == BaseGetPageController::empty || state == BaseGetPageController::error;
    if (noData && !m_noData) {
        m_noData = new NoDataView(m_context);
        // Places the view between the rows and the footer label: position 2, or 3 when a page
        // header has moved the rows down by one.
        static_cast<QVBoxLayout *>(m_scroll->widget()->layout())->insertWidget(m_header ? 3 : 2, m_noData);
        m_noData->show();
    }
    if (m_noData)
        m_noData->setVisible(noData);
    // Comes last because the footer depends on the rows just put in place.
    showState();
}

void RefreshWidget::showState()
{
    using H = RefreshState::Header;
    using F = RefreshState::Footer;
    switch (m_state->header()) {
    case H::refreshing:
        m_headerLabel->setText(m_context->tr(QStringLiteral("Load_Refreshing")));
        m_headerLabel->show();
        break;
    case H::completed:
    case H::failed:
        m_headerLabel->setText(m_context->tr(m_state->header() == H::failed ? QStringLiteral("Load_Failed")
                                                                            : QStringLiteral("Load_Refreshing")));
        // The finished state stays a moment, then the header folds away.
        QTimer::singleShot(completedHoldMs, this, [this] {
            // Checked again because a new refresh may have begun during the 600 ms, and its header
            // must not be reset. Once one timer has set idle, any others started by repeated
            // redraws do nothing.
            if (m_state->header() == H::completed || m_state->header() == H::failed)
                m_state->setHeader(H::idle);
        });
        break;
    case H::idle:
        // During a drag the label belongs to dragMoved(), so a redraw must not hide it.
        if (!m_drag || !m_drag->isDragging())
            m_headerLabel->hide();
        break;
    }
    // The footer shows only under rows that fill the screen, or once a page was asked for.
    const bool fills = m_scroll->verticalScrollBar()->maximum() > 0;
    QString footer;
    switch (m_state->footer()) {
    case F::idle:
        footer = QStringLiteral("Load_More");
        break;
    case F::loading:
        footer = QStringLiteral("Load_Refreshing");
        break;
    case F::failed:
        footer = QStringLiteral("Load_Failed");
        break;
    case F::noMoreData:
        footer = QStringLiteral("Load_No_More");
        break;
    }
    m_footerLabel->setText(m_context->tr(footer));
    m_footerLabel->setVisible(m_enablePullUp && !m_rows.isEmpty() && (fills || m_state->footer() != F::idle));
}

void RefreshWidget::dragMoved(int pulled)
{
    // A positive value is a pull past the top. The hint changes at the limit: 59 still says pull,
    // 60 says release. A header that isn't idle keeps its own text.
    if (pulled > 0 && m_state->header() == RefreshState::Header::idle) {
        m_headerLabel->setText(m_context->tr(pulled >= pullDistance ? QStringLiteral("Load_Release_Refresh")
                                                                    : QStringLiteral("Load_Pull_Refresh")));
        m_headerLabel->show();
    }
}

void RefreshWidget::dragReleased(int pulled)
{
    // Past the end the value is negative, so -60 loads more. The zero timer starts the load from
    // the event loop, after the drag handler has returned. A shorter pull only redraws the
    // indicators.
    if (pulled >= pullDistance)
        QTimer::singleShot(0, this, &RefreshWidget::pullDown);
    else if (pulled <= -pullDistance)
        QTimer::singleShot(0, this, &RefreshWidget::pullUp);
    else
        showState();
}

} // namespace lumen
