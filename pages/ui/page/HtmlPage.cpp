#include "HtmlPage.h"

#include "pages/widget/TitleBar.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFormat>
#include <QTextObjectInterface>
#include <QVBoxLayout>

#include <algorithm>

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

HtmlPage::HtmlPage(ModuleContext *context, const QVariantMap &arguments, QWidget *parent)
    : ModulePage(context, QString(), parent)
    , m_title(arguments.value(QStringLiteral("title")).toString())
    , m_text(new QTextBrowser)
{
    setObjectName(QStringLiteral("lumenHtmlPage"));
    m_text->setObjectName(QStringLiteral("htmlText"));
    m_text->setOpenLinks(false);
    m_text->setOpenExternalLinks(false);
    m_text->setDocument(new InertDocument(m_text));
    m_text->document()->documentLayout()->registerHandler(QTextFormat::ImageObject, new NoPicture(m_text));
    m_text->setFrameShape(QFrame::NoFrame);
    m_text->document()->setDocumentMargin(16);
    QStringList fragments;
    for (const QVariant &fragment : arguments.value(QStringLiteral("htmlList")).toList())
        fragments.append(fragment.toString());
    m_text->setHtml(fragments.join(QString()));
    content()->addWidget(m_text);
    retranslate();
}

void HtmlPage::retranslate()
{
    titleBar()->setTitle(m_title);
}

} // namespace lumen

#include "HtmlPage.moc"
