/*
 * Builds a card with the app's logo and name at the left and the QR code at the right, either as a
 * widget or painted straight into a picture. The code comes from a maker function shared by the
 * whole process, which has to be set before a card is built, since the constructor calls it and
 * keeps the result. paintCard() makes a temporary card for each call, so it shows the link of that
 * moment.
 */
#include "QRCodeShareView.h"

#include "base/layout/AnchorLayout.h"
#include "base/view/KitImage.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Metrics.h"
#include "extension/ui/Palette.h"
#include "network/H5Url.h"
#include "platform/Bundle.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>

namespace {
QRCodeShareView::CodeMaker &codeMaker()
{
    // A function-local static is built on first use, so a maker can be installed early without
    // depending on the order in which globals are initialised.
    static QRCodeShareView::CodeMaker maker;
    return maker;
}

// Draws an image into its whole frame. The QR code is drawn without smoothing so that its modules stay sharp at
// whatever scale the card is rendered.
class ImageBox : public QWidget
{
public:
    ImageBox(QImage image, double cornerRadius, bool smooth, QWidget *parent)
        : QWidget(parent)
        , m_image(std::move(image))
        , m_radius(cornerRadius)
        , m_smooth(smooth)
    {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        // No icon or no code is a normal case: the box keeps its place in the layout and draws
        // nothing.
        if (m_image.isNull())
            return;
        QPainter p(this);
        p.setRenderHint(QPainter::SmoothPixmapTransform, m_smooth);
        p.setRenderHint(QPainter::Antialiasing, m_radius > 0);
        if (m_radius > 0) {
            QPainterPath clip;
            clip.addRoundedRect(QRectF(rect()), m_radius, m_radius);
            // The clip is what rounds the corners, as drawImage() itself fills the full rectangle.
            p.setClipPath(clip);
        }
        p.drawImage(QRectF(rect()), m_image);
    }

private:
    QImage m_image;
    double m_radius;
    bool m_smooth;
};
} // namespace

void QRCodeShareView::paintCard(QPainter &painter, QPointF at, double width)
{
    QRCodeShareView card;
    card.resize(int(width), int(kHeight));
    // Qt normally polishes a widget when it is first shown, and this one is never shown.
    card.ensurePolished();
    painter.save();
    // Moving the painter, not the render offset, allows a fractional position; the save and
    // restore around it keep the shift from reaching the caller's later drawing.
    painter.translate(at);
    card.render(&painter, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    painter.restore();
}

void QRCodeShareView::setCodeMaker(CodeMaker maker)
{
    // Cards that already exist keep the code they were built with.
    codeMaker() = std::move(maker);
}

QRCodeShareView::QRCodeShareView(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("qrCodeShareView"));
    resize(int(Metrics::kScreenWidth()), int(kHeight));
    setupUI();
}

void QRCodeShareView::setupUI()
{
    using A = AnchorLayout::Attr;
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Palette::background());
    setPalette(pal);

    const std::optional<QString> icon = Bundle::appIcon();
    m_logoImageView = new ImageBox(icon ? KitImage::named(*icon).toImage() : QImage(), 5, true, this);
    m_logoImageView->setObjectName(QStringLiteral("logoImageView"));

    m_appNameLabel = new QLabel(Bundle::displayName().value_or(QString()), this);
    m_appNameLabel->setObjectName(QStringLiteral("appNameLabel"));
    m_appNameLabel->setFont(Fonts::system(15, QFont::DemiBold));
    QPalette namePal = m_appNameLabel->palette();
    namePal.setColor(QPalette::WindowText, Palette::text());
    m_appNameLabel->setPalette(namePal);

    if (const std::optional<QUrl> url = H5Url(H5Url::Case::qrcode).url()) {
        // The link is stored before the maker is asked, so link() answers even when no code could
        // be made. It is fully encoded, so the code holds plain ASCII.
        m_link = url->toString(QUrl::FullyEncoded);
        if (codeMaker()) {
            if (const std::optional<QImage> code = codeMaker()(m_link))
                m_code = *code;
        }
    }
    // The box takes its own copy of the image, so m_code has to be filled before this line.
    m_qrcodeImageView = new ImageBox(m_code, 0, false, this);
    m_qrcodeImageView->setObjectName(QStringLiteral("qrcodeImageView"));

    // The logo spans 15 to 42 and the name starts at 47, both centred on the card's height.
    AnchorLayout::make(m_logoImageView).left({this, A::Left}, 15).centerY({this, A::CenterY}).size(27, 27);
    AnchorLayout::make(m_appNameLabel).left({m_logoImageView, A::Right}, 5).centerY({this, A::CenterY});
    AnchorLayout::make(m_qrcodeImageView)
        .right({this, A::Right}, -15)
        .centerY({this, A::CenterY})
        .size(kCodeSide, kCodeSide);
    AnchorLayout::of(this)->apply();
}
