#include "DesignScale.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QRegularExpression>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace lumen {

namespace {

// Design values kept on each widget the first time it is scaled.
const char *const designFont = "lumenDesignFont";
const char *const designSheet = "lumenDesignSheet";
const char *const scaledSheet = "lumenScaledSheet";
const char *const designMin = "lumenDesignMin";
const char *const designMax = "lumenDesignMax";
const char *const designMargins = "lumenDesignMargins";
const char *const designSpacing = "lumenDesignSpacing";
const char *const designRichText = "lumenDesignRichText";
// Set on the root: the factor its tree is scaled by.
const char *const treeFactor = "lumenDesignFactor";

int scaled(int value, double factor)
{
    return value >= QWIDGETSIZE_MAX ? value : int(std::lround(value * factor));
}

QSize scaled(QSize size, double factor)
{
    return QSize(scaled(size.width(), factor), scaled(size.height(), factor));
}

// The pixel sizes the pattern finds (its group "size", followed by "px"), scaled. Corner radii round down: a
// radius of half a height must stay within the rounded height, or the style draws no rounding at all.
QString scaledPixels(const QString &text, const QRegularExpression &pattern, double factor)
{
    QString out;
    qsizetype from = 0;
    for (auto it = pattern.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const qsizetype start = m.capturedStart(u"size");
        out += QStringView(text).mid(from, start - from);
        const qsizetype declaration = std::max(text.lastIndexOf(u';', start), text.lastIndexOf(u'{', start)) + 1;
        const bool radius = QStringView(text).mid(declaration, start - declaration).contains(u"radius");
        const double value = m.captured(u"size").toDouble() * factor;
        out += QString::number(radius ? std::floor(value) : std::round(value)) + QStringLiteral("px");
        from = m.capturedEnd();
    }
    out += QStringView(text).mid(from);
    return out;
}

QString scaledSheetText(const QString &sheet, double factor)
{
    static const QRegularExpression px(QStringLiteral("(?<size>\\d+(?:\\.\\d+)?)px"));
    return scaledPixels(sheet, px, factor);
}

// Only the font sizes of rich text: the words themselves may hold anything.
QString scaledFontSizes(const QString &html, double factor)
{
    static const QRegularExpression size(QStringLiteral("font-size:\\s*(?<size>\\d+(?:\\.\\d+)?)px"));
    return scaledPixels(html, size, factor);
}

// A layout's margins and spacing, and those of the layouts nested in it.
void scaleLayout(QLayout *layout, double factor)
{
    if (!layout->property(designMargins).isValid()) {
        const QMargins m = layout->contentsMargins();
        layout->setProperty(designMargins, QVariantList{m.left(), m.top(), m.right(), m.bottom()});
        layout->setProperty(designSpacing, layout->spacing());
    }
    const QVariantList m = layout->property(designMargins).toList();
    layout->setContentsMargins(scaled(m[0].toInt(), factor), scaled(m[1].toInt(), factor), scaled(m[2].toInt(), factor),
                               scaled(m[3].toInt(), factor));
    if (const int spacing = layout->property(designSpacing).toInt(); spacing > 0)
        layout->setSpacing(scaled(spacing, factor));
    for (int i = 0; i < layout->count(); ++i) {
        if (QLayout *inner = layout->itemAt(i)->layout())
            scaleLayout(inner, factor);
    }
}

} // namespace

DesignScale::DesignScale(QWidget *root)
    : QObject(root)
    , m_root(root)
{
    root->installEventFilter(this);
    // Widgets of the tree are polished as they are first shown: that is when a row added later gets its scale.
    qApp->installEventFilter(this);
}

DesignScale::~DesignScale()
{
    qApp->removeEventFilter(this);
}

double DesignScale::factorFor(int width)
{
    return width > 0 ? std::round(width / designWidth * 100.0) / 100.0 : 1.0;
}

double DesignScale::factorOf(const QWidget *widget)
{
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        if (const QVariant factor = w->property(treeFactor); factor.isValid())
            return factor.toDouble();
    }
    return 1.0;
}

void DesignScale::setRichText(QLabel *label, const QString &html)
{
    label->setProperty(designRichText, html);
    label->setText(scaledFontSizes(html, factorOf(label)));
}

bool DesignScale::isInTree(const QWidget *widget) const
{
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        if (w == m_root)
            return true;
        if (w->isWindow())
            return false;
    }
    return false;
}

bool DesignScale::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_root && event->type() == QEvent::Resize) {
        setFactor(factorFor(m_root->width()));
        return false;
    }
    if (event->type() != QEvent::Polish && event->type() != QEvent::StyleChange)
        return false;
    auto *widget = qobject_cast<QWidget *>(watched);
    // At the design width nothing is touched until a factor other than 1 has been applied.
    if (widget && widget != m_root && (m_factor != 1.0 || widget->property(designFont).isValid()) && isInTree(widget)) {
        // A style sheet the page set anew (not the one scaled here) is the widget's new design sheet.
        if (event->type() == QEvent::StyleChange && widget->property(scaledSheet).isValid() &&
            widget->styleSheet() == widget->property(scaledSheet).toString())
            return false;
        if (event->type() == QEvent::StyleChange)
            widget->setProperty(designSheet, QVariant());
        scale(widget);
    }
    return false;
}

void DesignScale::setFactor(double factor)
{
    if (factor == m_factor)
        return;
    m_factor = factor;
    m_root->setProperty(treeFactor, factor);
    // The root's font is what every widget without a font of its own inherits.
    scale(m_root);
    for (QWidget *w : m_root->findChildren<QWidget *>())
        scale(w);
}

void DesignScale::scale(QWidget *w) const
{
    if (!w->property(designFont).isValid()) {
        w->setProperty(designFont, w->testAttribute(Qt::WA_SetFont) || w == m_root ? QVariant(w->font()) : QVariant(0));
        w->setProperty(designMin, w->minimumSize());
        w->setProperty(designMax, w->maximumSize());
    }
    if (!w->property(designSheet).isValid())
        w->setProperty(designSheet, w->styleSheet());
    if (const QVariant font = w->property(designFont); font.typeId() == QMetaType::QFont) {
        QFont f = font.value<QFont>();
        if (f.pixelSize() > 0)
            f.setPixelSize(std::max(1, int(std::lround(f.pixelSize() * m_factor))));
        else if (f.pointSizeF() > 0)
            f.setPointSizeF(f.pointSizeF() * m_factor);
        w->setFont(f);
    }
    const QSize min = w->property(designMin).toSize();
    const QSize max = w->property(designMax).toSize();
    w->setMinimumSize(scaled(min, m_factor));
    w->setMaximumSize(scaled(max, m_factor));
    const QString sheet = w->property(designSheet).toString();
    if (!sheet.isEmpty()) {
        const QString out = scaledSheetText(sheet, m_factor);
        w->setProperty(scaledSheet, out);
        if (w->styleSheet() != out)
            w->setStyleSheet(out);
    }
    if (QLayout *layout = w->layout())
        scaleLayout(layout, m_factor);
    if (auto *label = qobject_cast<QLabel *>(w); label && label->property(designRichText).isValid()) {
        const QString text = scaledFontSizes(label->property(designRichText).toString(), m_factor);
        if (label->text() != text)
            label->setText(text);
    }
}

} // namespace lumen
