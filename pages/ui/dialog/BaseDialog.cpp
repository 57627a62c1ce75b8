/*
 * Puts dialogs and bottom sheets on a dimmed layer over the module root, and lays out, animates
 * and paints the rounded dialog box. DialogUtil creates each layer as a direct child of the root
 * and gives it the content; the layer then follows the root's size. Open layers are found again
 * among the root's children by object name, and a "closing" property leaves out those waiting for
 * deletion. A dialog fills its whole layer and handles taps beside its box itself, while taps
 * beside a sheet reach the layer.
 */
#include "BaseDialog.h"

#include "pages/config/AppTheme.h"
#include "pages/ui/ModuleRoot.h"
#include "pages/widget/DragScroll.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPropertyAnimation>
#include <QScrollArea>
#include <QVBoxLayout>

namespace lumen {

namespace {

const char *overlayName = "lumenDialogLayer";

// The dimmed layer over the whole module that holds one dialog or sheet; a tap on the dimmed part closes it.
class DialogLayer : public QWidget
{
public:
    explicit DialogLayer(QWidget *root)
        : QWidget(root)
    {
        setObjectName(QLatin1String(overlayName));
        setGeometry(root->rect());
        // No layout manages the layer, so it watches the root's resize events to keep covering it.
        root->installEventFilter(this);
    }
    QWidget *content = nullptr;
    bool atBottom = false;

    // A sheet gets its hint height, capped at the layer's height, and sits on the bottom edge: a
    // hint of 300 in a layer 800 high puts it at y 500. A dialog gets the full area and centres
    // its frame itself.
    void place()
    {
        if (!content)
            return;
        if (atBottom) {
            const int h = qMin(content->sizeHint().height(), height());
            content->setGeometry(0, height() - h, width(), h);
        } else {
            content->setGeometry(rect());
        }
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), AppTheme::color(AppTheme::mask));
    }
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        // Mouse events a child ignores are passed on to its parent, so releases inside a sheet can
        // arrive here too; the geometry test keeps them from closing it.
        if (!content || !content->geometry().contains(event->position().toPoint())) {
            setProperty("closing", true);
            hide();
            deleteLater();
        }
    }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == parentWidget() && event->type() == QEvent::Resize) {
            setGeometry(parentWidget()->rect());
            place();
        }
        return false;
    }
};

// The widget itself when it is a module root, else the root found for it, else its window, so that
// there is a host outside a module too.
QWidget *rootOf(QWidget *inPage)
{
    if (auto *root = qobject_cast<ModuleRoot *>(inPage))
        return root;
    QWidget *root = moduleRootOf(inPage);
    return root ? root : inPage->window();
}

DialogLayer *openLayer(QWidget *inPage, QWidget *content, bool atBottom)
{
    auto *layer = new DialogLayer(rootOf(inPage));
    layer->content = content;
    layer->atBottom = atBottom;
    content->setParent(layer);
    // Placed before it is shown, so BaseDialog has its real size when its showEvent works out the
    // animation.
    layer->place();
    layer->show();
    layer->raise();
    // Changing a widget's parent hides it; this makes sure the content shows.
    content->show();
    return layer;
}

} // namespace

BaseDialog::BaseDialog(QList<QWidget *> children, double radius, int margin, QRgb color, QWidget *parent)
    : QWidget(parent)
    , m_radius(radius)
    , m_margin(margin)
    , m_color(color)
    , m_frame(new QWidget(this))
    , m_scroll(new QScrollArea(m_frame))
{
    setObjectName(QStringLiteral("baseDialog"));
    m_frame->setObjectName(QStringLiteral("dialogFrame"));
    auto *frameLayout = new QVBoxLayout(m_frame);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    frameLayout->addWidget(m_scroll);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // It scrolls by wheel and drag; a phone dialog shows no bar.
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Kept see-through because the box behind it is painted by the dialog in paintEvent.
    m_scroll->setStyleSheet(QStringLiteral("background: transparent;"));
    auto *column = new QWidget;
    column->setObjectName(QStringLiteral("dialogContent"));
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The layout makes the children belong to the column, so they are deleted with the dialog.
    for (QWidget *child : children)
        layout->addWidget(child);
    m_scroll->setWidget(column);
    DragScroll::install(m_scroll);
}

// Centres the frame at the content's height, capped at the dialog's own. With a margin of 25 in a
// dialog of 400 by 800 the frame is 350 wide; content 500 high puts it at y 150, content 1000 high
// fills all 800 and scrolls.
void BaseDialog::place()
{
    const int w = qMax(0, width() - 2 * m_margin);
    QWidget *column = m_scroll->widget();
    // heightForWidth gives no positive value when nothing in the layout depends on the width; the
    // size hint serves then.
    const int contentHeight =
        column->layout()->heightForWidth(w) > 0 ? column->layout()->heightForWidth(w) : column->sizeHint().height();
    const int h = qMin(contentHeight, height());
    m_frame->setGeometry(m_margin, (height() - h) / 2, w, h);
}

void BaseDialog::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    place();
}

void BaseDialog::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    place();
    if (m_grown)
        return;
    m_grown = true;
    // Grows from its centre to full size.
    const QRect full = m_frame->geometry();
    auto *grow = new QPropertyAnimation(m_frame, "geometry", this);
    grow->setDuration(growMs);
    grow->setEasingCurve(QEasingCurve::InCubic);
    grow->setStartValue(QRect(full.center(), QSize(0, 0)));
    grow->setEndValue(full);
    // Only the frame is animated, but the dialog paints the box around it, so each step has to
    // repaint the dialog.
    connect(grow, &QPropertyAnimation::valueChanged, this, qOverload<>(&QWidget::update));
    // A resize during the animation is overwritten by its next step, so the frame is laid out
    // again at the end.
    connect(grow, &QPropertyAnimation::finished, this, &BaseDialog::place);
    grow->start(QAbstractAnimation::DeleteWhenStopped);
}

void BaseDialog::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath box;
    box.addRoundedRect(QRectF(m_frame->geometry()), m_radius, m_radius);
    p.fillPath(box, AppTheme::color(m_color));
}

void BaseDialog::mouseReleaseEvent(QMouseEvent *event)
{
    // The dimmed area around the frame closes the dialog.
    if (!m_frame->geometry().contains(event->position().toPoint()))
        DialogUtil::dismiss(this);
}

namespace DialogUtil {

// The dialog becomes a child of its layer and is deleted with it.
void show(QWidget *inPage, BaseDialog *dialog)
{
    openLayer(inPage, dialog, false);
}

// Returns the sheet wrapped around the content, which is also the widget openDialogs lists.
QWidget *bottomShow(QWidget *inPage, QWidget *content)
{
    auto *sheet = new QWidget;
    sheet->setObjectName(QStringLiteral("bottomSheet"));
    auto *column = new QVBoxLayout(sheet);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(content);
    openLayer(inPage, sheet, true);
    return sheet;
}

QList<QWidget *> openDialogs(QWidget *inPage)
{
    QList<QWidget *> out;
    // New children are appended and raise moves a widget to the end, so this order runs from
    // bottom to top.
    for (QObject *child : rootOf(inPage)->children()) {
        auto *layer = qobject_cast<QWidget *>(child);
        // DialogLayer has no Q_OBJECT, so the name stands in for a type check before the
        // static_cast; no other child of the root may use that name.
        if (layer && layer->objectName() == QLatin1String(overlayName) && !layer->property("closing").toBool())
            out.append(static_cast<DialogLayer *>(layer)->content);
    }
    return out;
}

bool dismiss(QWidget *inPage)
{
    const QList<QWidget *> open = openDialogs(inPage);
    if (open.isEmpty())
        return false;
    QWidget *layer = open.last()->parentWidget();
    // Marked at once, so a second call before the deletion closes the next dialog and not this one
    // again.
    layer->setProperty("closing", true);
    layer->hide();
    layer->deleteLater();
    return true;
}

} // namespace DialogUtil

} // namespace lumen
