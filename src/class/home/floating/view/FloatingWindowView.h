#pragma once

#include "class/home/floating/manager/FloatingWindowManager.h"
#include "network/socket/QuotationListenerHandle.h"
#include "network/socket/QuotationWebSocketDelegate.h"

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QWidget>

class FloatingWindowViewHost;
class ReconnectingHintView;
class QColor;

// One floating quote window: a 55 x 55 badge on the key window with the symbol's code and bid in a disc coloured
// by rise or fall against the previous close. It follows live quotes, can be dragged, docks at the nearer side
// and opens the symbol's page on a tap. While its price is stale (the market channel dropped and no tick of the
// symbol came since) the disc is grey, with a small "reconnecting" hint on the badge's corner until the channel's
// first tick.
class FloatingWindowView : public QWidget, public QuotationWebSocketDelegate
{
    Q_OBJECT
    Q_PROPERTY(double alpha READ alpha WRITE setAlpha)
public:
    FloatingWindowView(FloatingWindowManager::Record model, FloatingWindowViewHost &host, QWidget *parent = nullptr);
    ~FloatingWindowView() override;

    QString symbolCode() const { return m_symbolCode; }
    const FloatingWindowManager::Record &viewModel() const { return m_viewModel; }
    void setViewModel(FloatingWindowManager::Record model) { m_viewModel = std::move(model); }
    QRectF originFrame() const { return m_originFrame; }
    void setOriginFrame(const QRectF &frame) { m_originFrame = frame; }
    // The disc: two lines of text (code, price) on the rise, fall or neutral colour.
    QString contentText() const { return m_contentText; }
    // While stale: the plain background (the text turns grey).
    QColor discColor() const;
    // The disc's font: the system font of 10, smaller when the text would not fit inside the disc.
    QFont contentFont() const;
    // Opacity of the whole window; 0 while its page stands in for it.
    double alpha() const { return m_alpha; }
    void setAlpha(double alpha);

    // Applies the frame and writes it into the shared record.
    void setFrame(const QRectF &frame);
    void updateContent();
    void openDetail();
    // Docked: the two corners facing into the screen are round; while dragged all four are.
    void setAllCornersRound(bool round);
    bool allCornersRound() const { return m_allRound; }

    void didReceiveLatestQuotation(const LatestQuotationModel &model) override;
    void quotationStaleChanged(const QString &symbolCode, bool stale) override;
    bool isStale() const { return m_stale; }
    bool isReconnectingHintShown() const;

    // The drag in steps, as the pan gesture reports them (also driven by tests).
    void panBegan();
    void panChanged(QPointF movement);
    void panEnded();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void applyStale();

    FloatingWindowManager::Record m_viewModel;
    QString m_symbolCode;
    QRectF m_originFrame;
    FloatingWindowViewHost &m_host;
    QString m_contentText;
    QColor m_discColor;
    double m_alpha = 1;
    QuotationListenerHandle m_listener;
    bool m_allRound = false;
    bool m_stale = false;
    ReconnectingHintView *m_hint = nullptr;
    bool m_pressed = false;
    bool m_dragging = false;
    QPointF m_lastPoint;
    QPointF m_pressPoint;
};
