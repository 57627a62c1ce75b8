/*
 * Covers a host widget with either a ticking spinner or a picture, text and button, and follows
 * the host's size. showPageLoad discards the host's earlier placeholder, records the new one in a
 * property of the host and calls show, which moves the view into the host, picks the visible parts
 * and starts listening for resizes. Geometry goes through layoutNow, whether the cause is the
 * host, a scroll or a layout request. The frame timer depends on both m_loading and actual
 * visibility.
 */
#include "base/view/loading/PageLoadView.h"

#include "base/layout/AnchorLayout.h"
#include "base/view/KitButton.h"
#include "base/view/KitImage.h"
#include "base/view/scroll/ScrollView.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"

#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QSvgRenderer>

#include <memory>
#include <vector>

namespace {
const char *const kHostProperty = "_orv_pageLoadView";

// The loading animation's frames: "icon_loading_" + the frame number as %05d, 85 through 128; missing names are
// skipped. Drawn from their vector form at each tick, so the 44 frames cost no pixel memory; each is parsed the first
// time it is drawn, so a screen that shows its spinner at launch pays for one frame, not for all of them.
class LoadingFrames
{
public:
    // One set of parsed frames serves all placeholders.
    static LoadingFrames &shared()
    {
        static LoadingFrames frames;
        return frames;
    }
    int count() const { return int(m_paths.size()); }
    QSvgRenderer *frame(int index)
    {
        // Needs at least one path, or the remainder divides by zero; paintEvent checks count()
        // first.
        const auto i = std::size_t(index) % m_paths.size();
        if (!m_renderers[i])
            m_renderers[i] = std::make_unique<QSvgRenderer>(m_paths[i]);
        // A file that does not parse yields null and that tick draws nothing. Its renderer is
        // kept, so the file is not read again.
        return m_renderers[i]->isValid() ? m_renderers[i].get() : nullptr;
    }

private:
    LoadingFrames()
    {
        for (int n = 85; n <= 128; ++n) {
            const QString path = QStringLiteral(":/images/icon_loading_%1.svg").arg(n, 5, 10, QLatin1Char('0'));
            if (QFile::exists(path))
                m_paths.push_back(path);
        }
        // One empty slot for each path found; frame() fills them by the same index.
        m_renderers.resize(m_paths.size());
    }
    std::vector<QString> m_paths;
    std::vector<std::unique_ptr<QSvgRenderer>> m_renderers;
};

class FramesView : public QWidget
{
public:
    FramesView(QWidget *parent, const int *frame)
        : QWidget(parent)
        , m_frame(frame)
    {
        // Presses on the spinner reach the placeholder behind it, which handles taps itself.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        LoadingFrames &frames = LoadingFrames::shared();
        QSvgRenderer *frame = frames.count() > 0 ? frames.frame(*m_frame) : nullptr;
        if (!frame)
            return;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        frame->render(&p, QRectF(rect()));
    }

private:
    // Points at the owning placeholder's m_frame, so a tick only has to advance that number and
    // request a repaint.
    const int *m_frame;
};
} // namespace

PageLoadView::PageLoadView(QWidget *parent)
    : QWidget(parent)
{
    setupUI();
}

int PageLoadView::animationFrameCount() const
{
    return LoadingFrames::shared().count();
}

void PageLoadView::setupUI()
{
    // Fills the whole view with the Window colour so the host's content does not show through;
    // showPageLoad replaces that colour later.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Palette::background());
    setPalette(pal);

    m_contentView = new QWidget(this);
    m_indicatorView = new FramesView(m_contentView, &m_frame);
    m_indicatorView->hide();
    const int frames = std::max(1, animationFrameCount());
    // With all 44 frames this is 2500 / 44 = 56 ms a tick. The lower bound of 1 avoids dividing by
    // zero when no frame is found.
    m_animation.setInterval(animationDurationMs() / frames);
    connect(&m_animation, &QTimer::timeout, this, [this] {
        m_frame = (m_frame + 1) % std::max(1, animationFrameCount());
        m_indicatorView->update();
    });

    m_imageView = new QLabel(m_contentView);
    m_imageView->setScaledContents(true);

    m_textLabel = new QLabel(m_contentView);
    m_textLabel->setAlignment(Qt::AlignCenter);
    m_textLabel->setWordWrap(true);
    m_textLabel->setFont(Fonts::system(14));
    QPalette tp = m_textLabel->palette();
    tp.setColor(QPalette::WindowText, Palette::theme());
    m_textLabel->setPalette(tp);

    m_actionButton = new KitButton(m_contentView);
    m_actionButton->setTitleFont(Fonts::system(14, QFont::DemiBold));
    m_actionButton->setTitleColor(Palette::whiteText());
    m_actionButton->setBackgroundColor(Palette::theme());
    m_actionButton->setContentInsets(QMargins(20, 0, 20, 0));
    m_actionButton->setCornerRadius(15);
    QPointer<PageLoadView> self(this);
    m_actionButton->addTapAction([self](KitButton *) {
        if (self && self->m_config && self->m_config->actionBlock) {
            // Runs a copy, because the action may show another state and so replace m_config while
            // the function is still executing.
            auto action = self->m_config->actionBlock;
            action();
        }
    });

    QWidget *c = m_contentView;
    AnchorLayout::make(m_indicatorView).centerX(centerXOf(c)).centerY(centerYOf(c)).size(300, 300);
    setMessageRules(true);
}

void PageLoadView::setMessageRules(bool on)
{
    if (!on) {
        // While loading only the indicator shows: the hidden picture, text and button are left out of the layout,
        // so their fonts are not loaded to measure them (at launch the first screen is often this cover).
        if (AnchorLayout *layout = AnchorLayout::of(m_contentView)) {
            for (QWidget *view : {static_cast<QWidget *>(m_imageView), static_cast<QWidget *>(m_textLabel),
                                  static_cast<QWidget *>(m_actionButton)})
                layout->removeRules(view);
        }
        return;
    }
    // The three parts gain and lose their rules together, so the text label's rules stand for all
    // of them.
    if (AnchorLayout::of(m_contentView) && AnchorLayout::of(m_contentView)->hasRules(m_textLabel))
        return;
    QWidget *c = m_contentView;
    // The rules chain from the content's top to its bottom and so decide its height: a picture 100
    // high and a text 20 high give 100 + 28 + 20 + 16 + 30 + 10 = 204.
    AnchorLayout::make(m_imageView).top(topOf(c)).centerX(centerXOf(c));
    AnchorLayout::make(m_textLabel)
        .top(bottomOf(m_imageView), 28)
        .centerX(centerXOf(c))
        .left(leftOf(c), 20)
        .right(rightOf(c), -20);
    AnchorLayout::make(m_actionButton)
        .centerX(centerXOf(c))
        .top(bottomOf(m_textLabel), 16)
        .height(30)
        .bottom(bottomOf(c), -10);
}

// host must not be null here; showPageLoad checks that. The view can be shown again with another
// state or in another host.
void PageLoadView::show(const PageLoadConfig &config, QWidget *host)
{
    // Stored first, as layoutNow reads the margin and offset from it.
    m_config = config;
    if (parentWidget()) {
        hide();
        setParent(nullptr);
    }
    setParent(host);
    raise();
    setMessageRules(!config.isLoading);
    // The parts are hidden before the placeholder shows: showing a part that was never sized measures it.
    if (config.isLoading) {
        m_actionButton->hide();
        m_imageView->hide();
        m_textLabel->hide();
        m_indicatorView->show();
        // Set before showing, because the Show event already consults it in updateAnimation.
        m_loading = true;
        // Qualified, since this class's two-argument show hides the inherited one.
        QWidget::show();
        updateAnimation();
    } else {
        m_actionButton->setVisible(config.buttonTitle.has_value());
        m_imageView->setVisible(config.image.has_value());
        m_textLabel->setVisible(config.titleAttr.has_value());
        m_indicatorView->hide();
        m_loading = false;
        QWidget::show();
        updateAnimation();
        if (config.titleAttr)
            config.titleAttr->applyTo(m_textLabel);
        else
            m_textLabel->clear();
        const QPixmap img = config.image.value_or(QPixmap());
        m_imageView->setPixmap(img);
        // Sized in device-independent pixels: a pixmap 200 wide with a ratio of 2 takes 100.
        // Without a picture the label shrinks to nothing.
        m_imageView->setFixedSize(img.isNull() ? QSize(0, 0) : img.deviceIndependentSize().toSize());
        m_actionButton->setTitle(config.buttonTitle.value_or(QString()));
    }
    if (auto *scroll = qobject_cast<ScrollView *>(host)) {
        // The unique connection keeps a repeated show in the same scroll view from running the
        // layout twice per scroll.
        connect(scroll, &ScrollView::contentOffsetChanged, this, &PageLoadView::layoutNow, Qt::UniqueConnection);
        // The placeholder was just raised above its siblings, so the refresh header has to be
        // brought back on top.
        if (scroll->refreshHeader())
            scroll->refreshHeader()->raise();
    }
    host->installEventFilter(this);
    layoutNow();
}

void PageLoadView::layoutNow()
{
    QWidget *sup = parentWidget();
    if (needUpdateFrame && sup) {
        const double top = m_config ? m_config->topMargin : 0;
        double width = sup->width();
        double y = top;
        if (auto *scroll = qobject_cast<ScrollView *>(sup)) {
            width -= scroll->contentInset().left() + scroll->contentInset().right();
            // Moves the cover along with the scrolled content: a top margin of 50 and an offset of
            // 20 put it at 30.
            y -= scroll->contentOffset().y();
        }
        // This can send a Resize that leads back here; the nested call sets the same geometry, so
        // it goes no further.
        setGeometry(QRect(0, qRound(y), qRound(width), qRound(sup->height() - top)));
    }
    // Measured after the view has its new width, since the text wraps to it.
    const double h = AnchorLayout::of(m_contentView)->fittingHeight(width());
    const double offset = m_config ? m_config->verticalOffset : 0;
    // Centred, then shifted by the configured offset: content 204 high in a view of 550 starts at
    // 173.
    m_contentView->setGeometry(QRect(0, qRound((height() - h) / 2 + offset), width(), qRound(h)));
    AnchorLayout::of(m_contentView)->apply();
}

bool PageLoadView::event(QEvent *e)
{
    if (e->type() == QEvent::LayoutRequest || e->type() == QEvent::Resize)
        layoutNow();
    const bool result = QWidget::event(e);
    // Shown or hidden with the screen around it.
    if (e->type() == QEvent::Show || e->type() == QEvent::Hide)
        updateAnimation();
    return result;
}

void PageLoadView::updateAnimation()
{
    // The frames tick only while they can be seen: a placeholder in a hidden page costs nothing.
    const bool run = m_loading && isVisible();
    // Starting a running timer would restart its interval, so repeated calls could hold back the
    // next frame.
    if (run && !m_animation.isActive())
        m_animation.start();
    else if (!run)
        m_animation.stop();
}

bool PageLoadView::eventFilter(QObject *watched, QEvent *e)
{
    // Only the current parent counts; a host the view has left may still deliver its events here.
    if (watched == parentWidget() && e->type() == QEvent::Resize)
        layoutNow();
    return QWidget::eventFilter(watched, e);
}

void PageLoadView::mousePressEvent(QMouseEvent *e)
{
    // Keeps presses from reaching the host underneath, and makes this view the one that gets the
    // release.
    e->accept();
}

void PageLoadView::mouseReleaseEvent(QMouseEvent *e)
{
    e->accept();
    if (!rect().contains(e->position().toPoint()))
        return;
    // The block is taken out before it runs, so it fires once per assignment and may itself set a
    // new one.
    if (touchedBlock) {
        auto block = std::move(touchedBlock);
        touchedBlock = nullptr;
        block();
    }
}

PageLoadView *PageLoadView::pageLoadView(QWidget *host)
{
    if (!host)
        return nullptr;
    // The guarded pointer turns null when the placeholder is deleted elsewhere, so a host without
    // a live one gives null.
    return qobject_cast<PageLoadView *>(host->property(kHostProperty).value<QPointer<QObject>>().data());
}

void PageLoadView::setPageLoadView(QWidget *host, PageLoadView *view)
{
    // An invalid QVariant removes the property rather than storing a null.
    if (host)
        host->setProperty(kHostProperty, view ? QVariant::fromValue(QPointer<QObject>(view)) : QVariant());
}

PageLoadView *showPageLoad(QWidget *host, const PageLoadConfig &config, const QColor &background,
                           std::function<void(PageLoadView *)> configure)
{
    if (!host)
        return nullptr;
    if (auto *old = PageLoadView::pageLoadView(host)) {
        old->hide();
        // Deleted later, because this call may come from the old placeholder's own button action.
        old->deleteLater();
        PageLoadView::setPageLoadView(host, nullptr);
    }
    auto *view = new PageLoadView();
    PageLoadView::setPageLoadView(host, view);
    QPalette pal = view->palette();
    pal.setColor(QPalette::Window, background);
    // Set before showing, so the first paint already has the requested background.
    view->setPalette(pal);
    view->show(config, host);
    if (configure) {
        configure(view);
        view->updateGeometry();
    }
    return view;
}

void hidePageLoad(QWidget *host)
{
    if (auto *view = PageLoadView::pageLoadView(host)) {
        view->hide();
        // Leaves the host at once, although the object lives on until the event loop deletes it.
        view->setParent(nullptr);
        view->deleteLater();
        PageLoadView::setPageLoadView(host, nullptr);
    }
}
