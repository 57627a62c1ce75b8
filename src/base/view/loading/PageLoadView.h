#pragma once

#include "base/view/loading/PageLoadConfig.h"

#include <QTimer>
#include <QWidget>

#include <functional>
#include <optional>

class KitButton;
class QLabel;

// The placeholder that covers a view while its content loads, has no data or failed: an animated indicator, or a
// picture with a text and an optional button. A host view has at most one (showPageLoad / hidePageLoad).
class PageLoadView : public QWidget
{
    Q_OBJECT
public:
    explicit PageLoadView(QWidget *parent = nullptr);

    QLabel *imageView() const { return m_imageView; }
    QLabel *textLabel() const { return m_textLabel; }
    KitButton *actionButton() const { return m_actionButton; }
    QWidget *contentView() const { return m_contentView; }
    QWidget *indicatorView() const { return m_indicatorView; }
    const std::optional<PageLoadConfig> &config() const { return m_config; }
    std::optional<PageLoadConfig> &config() { return m_config; }
    std::function<void()> touchedBlock;
    bool needUpdateFrame = true;

    void show(const PageLoadConfig &config, QWidget *host);
    // Showing the loading animation; its frames run while the placeholder is visible.
    bool isIndicatorAnimating() const { return m_loading; }
    int animationFrameCount() const;
    int currentFrame() const { return m_frame; }
    int animationDurationMs() const { return 2500; }

    // The host's placeholder, if any.
    static PageLoadView *pageLoadView(QWidget *host);
    static void setPageLoadView(QWidget *host, PageLoadView *view);

protected:
    void setupUI();
    bool event(QEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *) override;
    void mousePressEvent(QMouseEvent *) override;

private:
    void layoutNow();
    void updateAnimation();
    void setMessageRules(bool on);

    QLabel *m_imageView = nullptr;
    QLabel *m_textLabel = nullptr;
    KitButton *m_actionButton = nullptr;
    QWidget *m_contentView = nullptr;
    QWidget *m_indicatorView = nullptr;
    std::optional<PageLoadConfig> m_config;
    QTimer m_animation;
    int m_frame = 0;
    bool m_loading = false;
};

// Replaces the host's placeholder with a new one showing config on the background colour; configure, when given,
// receives the new placeholder after it is shown.
PageLoadView *showPageLoad(QWidget *host, const PageLoadConfig &config, const QColor &background,
                           std::function<void(PageLoadView *)> configure = {});
// Removes the host's placeholder; nothing when it has none.
void hidePageLoad(QWidget *host);
