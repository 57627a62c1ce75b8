#include "HtmlFragment.h"

#include <QAbstractTextDocumentLayout>
#include <QEvent>
#include <QPainter>
#include <QTextDocument>
#include <QTextFormat>
#include <QTextObjectInterface>

#include <algorithm>
#include <cmath>

namespace lumen {

namespace {
// The fragments come from the server: they may name local files, the program's own pictures or anything else by
// any scheme (file:, qrc:, data:, a bare path). The document fetches none of them.
class InertDocument : public QTextDocument
{
public:
    using QTextDocument::QTextDocument;

protected:
    QVariant loadResource(int, const QUrl &) override { return {}; }
};

// Qt's own image handler reads a picture's file straight from its path when the document gives nothing; this one
// keeps the room the fragment asks for and draws nothing there.
class NoPicture : public QObject, public QTextObjectInterface
{
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)
public:
    using QObject::QObject;
    QSizeF intrinsicSize(QTextDocument *, int, const QTextFormat &format) override
    {
        const QTextImageFormat image = format.toImageFormat();
        return {std::max(0.0, image.width()), std::max(0.0, image.height())};
    }
    void drawObject(QPainter *, const QRectF &, QTextDocument *, int, const QTextFormat &) override {}
};
} // namespace

HtmlFragment::HtmlFragment(const QString &html, QWidget *parent)
    : QWidget(parent)
    , m_document(new InertDocument(this))
    , m_empty(html.trimmed().isEmpty())
{
    setObjectName(QStringLiteral("htmlFragment"));
    m_document->documentLayout()->registerHandler(QTextFormat::ImageObject, new NoPicture(m_document));
    m_document->setDocumentMargin(0);
    m_document->setDefaultFont(font());
    m_document->setHtml(html);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

QString HtmlFragment::plainText() const
{
    return m_document->toPlainText();
}

int HtmlFragment::heightForWidth(int width) const
{
    // An empty fragment is an entry without height: only the gaps around it show.
    if (m_empty)
        return 0;
    m_document->setTextWidth(std::max(1, width));
    return int(std::ceil(m_document->size().height()));
}

QSize HtmlFragment::sizeHint() const
{
    const int w = width() > 0 ? width() : 343;
    return {w, heightForWidth(w)};
}

QSize HtmlFragment::minimumSizeHint() const
{
    return {0, 0};
}

void HtmlFragment::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // The page's scale reaches the text through the widget's font.
    if (event->type() == QEvent::FontChange) {
        m_document->setDefaultFont(font());
        updateGeometry();
    }
}

void HtmlFragment::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    m_document->setTextWidth(width());
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = event->rect();
    context.palette = palette();
    m_document->documentLayout()->draw(&p, context);
}

} // namespace lumen

#include "HtmlFragment.moc"
