/*
 * Stacks a painted picture over a translated line of text, centred in a block of fixed height. The
 * picture is drawn by code in its own 125-unit coordinates, so it stays sharp at whatever size the
 * widget is given. The text is set once at construction and again on each locale change.
 */
#include "NoDataView.h"

#include "pages/config/AppTheme.h"
#include "pages/global/ModuleContext.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace lumen {

namespace {
// The empty tray, 125 x 125.
class EmptyPicture : public QWidget
{
public:
    EmptyPicture() { setFixedSize(125, 125); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // Drawn in design points, at the size the page's scale gave it.
        p.scale(width() / 125.0, height() / 125.0);
        // No pen for the shadow, so it has no outline; the tray drawn after it covers its upper
        // part.
        p.setPen(Qt::NoPen);
        p.setBrush(AppTheme::color(AppTheme::divider));
        p.drawEllipse(QRectF(12, 95, 101, 16));
        p.setBrush(AppTheme::color(AppTheme::white));
        QPen pen(AppTheme::color(AppTheme::subText), 2);
        p.setPen(pen);
        QPainterPath tray;
        tray.moveTo(25, 62);
        tray.lineTo(40, 35);
        tray.lineTo(85, 35);
        tray.lineTo(100, 62);
        tray.lineTo(100, 95);
        tray.lineTo(25, 95);
        tray.closeSubpath();
        p.drawPath(tray);
        QPainterPath slot;
        slot.moveTo(25, 62);
        slot.lineTo(48, 62);
        slot.lineTo(52, 72);
        slot.lineTo(73, 72);
        slot.lineTo(77, 62);
        slot.lineTo(100, 62);
        // The brush is still white here, so the fill vanishes into the tray and the outline alone
        // shows.
        p.drawPath(slot);
    }
};
} // namespace

NoDataView::NoDataView(ModuleContext *context, QWidget *parent)
    : QWidget(parent)
    , m_text(new QLabel)
{
    setObjectName(QStringLiteral("noDataView"));
    m_text->setTextFormat(Qt::PlainText);
    setFixedHeight(500);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    // Equal stretches above and below share the spare height, which keeps picture and text in the
    // middle.
    layout->addStretch(1);
    layout->addWidget(new EmptyPicture, 0, Qt::AlignHCenter);
    m_text->setObjectName(QStringLiteral("noDataText"));
    m_text->setAlignment(Qt::AlignCenter);
    m_text->setStyleSheet(QStringLiteral("color: %1; font-size: 14px;").arg(AppTheme::css(AppTheme::titleText)));
    layout->addWidget(m_text);
    layout->addStretch(1);
    auto retranslate = [this, context] { m_text->setText(context->tr(QStringLiteral("Empty_Tip_NoData"))); };
    retranslate();
    // With this as the receiver, the connection ends with the view, so the lambda does not run on
    // a deleted label.
    connect(context, &ModuleContext::localeChanged, this, retranslate);
}

} // namespace lumen
