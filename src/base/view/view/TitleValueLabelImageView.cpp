/*
 * Stacks two one-line labels, each with an optional picture straight after its text. The pictures
 * are set up once in the constructor, while a later change of a label's text or font arrives as a
 * layout request and leads to a new placing. Each placing remembers what it read, so a request
 * that finds the same values moves nothing. Taps on a picture come in through an event filter on
 * its label and run that picture's callback.
 */
#include "base/view/view/TitleValueLabelImageView.h"

#include "base/view/ViewExtensions.h"
#include "base/view/label/PlainLineLabel.h"
#include "extension/ui/Fonts.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QLabel>
#include <QMouseEvent>

#include <algorithm>
#include <cmath>

namespace {

QLabel *oneLineLabel(QWidget *parent, const QString &text, const QColor &color, const QFont &font)
{
    auto *label = new PlainLineLabel(text, parent);
    label->setFont(font);
    setLabelColor(label, color);
    label->resize(label->sizeHint());
    return label;
}

// The font's own line, or the taller one its text is drawn in: a CJK or Thai language lays Latin figures out in its
// script's family, whose line is taller than the first family's metrics say.
int lineHeight(const QLabel *label)
{
    return std::max(int(std::ceil(QFontMetricsF(label->font()).height())), Fonts::lineHeight(label->font()));
}

} // namespace

TitleValueLabelImageView::TitleValueLabelImageView(const QString &title, const QString &value, const QColor &titleColor,
                                                   const QColor &valueColor, const QFont &titleFont,
                                                   const QFont &valueFont, double spacing, double inset,
                                                   const Picture &top, const Picture &bottom, bool centred,
                                                   QWidget *parent)
    : QWidget(parent)
    , m_top(top)
    , m_bottom(bottom)
    , m_spacing(spacing)
    , m_inset(inset)
    , m_centred(centred)
{
    m_topLabel = oneLineLabel(this, title, titleColor, titleFont);
    m_bottomLabel = oneLineLabel(this, value, valueColor, valueFont);
    m_topImageView = makePicture(top);
    m_bottomImageView = makePicture(bottom);
    resize(sizeHint());
}

QLabel *TitleValueLabelImageView::makePicture(const Picture &picture)
{
    // The null result stands for "no picture" from here on: the size hint and the placing test the
    // pointer before they count or move one.
    if (picture.image.isNull() || picture.size.isEmpty())
        return nullptr;
    auto *image = new QLabel(this);
    // The proportions are kept, so the drawn image can be smaller than its label: 40 by 20 fitted
    // into 10 by 10 becomes 10 by 5.
    image->setPixmap(picture.image.scaled(picture.size, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    image->resize(picture.size);
    if (picture.tapAction) {
        image->setCursor(Qt::PointingHandCursor);
        image->installEventFilter(this);
    } else {
        // Without an action the mouse passes through the picture to this view, as if it were not
        // there.
        image->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    return image;
}

bool TitleValueLabelImageView::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == m_topImageView && m_top.tapAction) {
            m_top.tapAction();
            return true;
        }
        if (watched == m_bottomImageView && m_bottom.tapAction) {
            m_bottom.tapAction();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

QSize TitleValueLabelImageView::sizeHint() const
{
    // A text 50 wide with a gap of 3 and a picture 12 wide needs 65, the bare text 50. The wider
    // line sets the view's width, and the inset is added once.
    const auto lineWidth = [](const QLabel *label, const QLabel *image, const Picture &picture) {
        return label->sizeHint().width() + (image ? int(picture.gap) + picture.size.width() : 0);
    };
    const int w =
        std::max(lineWidth(m_topLabel, m_topImageView, m_top), lineWidth(m_bottomLabel, m_bottomImageView, m_bottom)) +
        int(m_inset);
    return QSize(w, lineHeight(m_topLabel) + int(m_spacing) + lineHeight(m_bottomLabel));
}

void TitleValueLabelImageView::placeLine(QLabel *label, QLabel *image, const Picture &picture, int y, int height)
{
    const int textWidth = label->sizeHint().width();
    // Only the text is centred, and the picture hangs on its right: in a view 100 wide, a text of
    // 40 runs from 30 to 70 and a picture with a gap of 3 starts at 73. The inset counts only when
    // the line is not centred.
    const int x = m_centred ? (width() - textWidth) / 2 : int(m_inset);
    label->setGeometry(x, y, textWidth, height);
    if (image)
        image->move(x + textWidth + int(picture.gap), y + (height - picture.size.height()) / 2);
}

void TitleValueLabelImageView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutLabels(true);
}

void TitleValueLabelImageView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    layoutLabels(true); // texts changed while hidden ask for no layout
}

bool TitleValueLabelImageView::event(QEvent *event)
{
    // A label whose text changed asks for a new layout. Most new figures keep their width: then nothing moves.
    // Otherwise place the labels again and let our own parent know that our size changed.
    if (event->type() == QEvent::LayoutRequest && layoutLabels())
        updateGeometry();
    return QWidget::event(event);
}

bool TitleValueLabelImageView::layoutLabels(bool always)
{
    // The fonts belong here too, since they set the line heights and could change while the size
    // hints stay equal.
    const Placed now{width(), m_topLabel->sizeHint(), m_bottomLabel->sizeHint(), m_topLabel->font(),
                     m_bottomLabel->font()};
    // The first call finds nothing remembered and places the lines. Later an equal state returns
    // false, which also spares the parent a new layout, because event() calls updateGeometry()
    // only on true.
    if (!always && m_placed && *m_placed == now)
        return false;
    m_placed = now;
    const int topH = lineHeight(m_topLabel);
    placeLine(m_topLabel, m_topImageView, m_top, 0, topH);
    placeLine(m_bottomLabel, m_bottomImageView, m_bottom, topH + int(m_spacing), lineHeight(m_bottomLabel));
    return true;
}
