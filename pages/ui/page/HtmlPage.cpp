#include "HtmlPage.h"

#include "pages/widget/TitleBar.h"

#include <QTextBrowser>
#include <QVBoxLayout>

namespace lumen {

HtmlPage::HtmlPage(ModuleContext *context, const QVariantMap &arguments, QWidget *parent)
    : ModulePage(context, QString(), parent)
    , m_title(arguments.value(QStringLiteral("title")).toString())
    , m_text(new QTextBrowser)
{
    setObjectName(QStringLiteral("lumenHtmlPage"));
    m_text->setObjectName(QStringLiteral("htmlText"));
    m_text->setOpenLinks(false);
    m_text->setOpenExternalLinks(false);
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
