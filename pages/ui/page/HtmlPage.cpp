/*
 * Shows a title and a list of HTML fragments, both taken from the route's arguments, as a
 * scrolling white column with one block per fragment.
 */
#include "HtmlPage.h"

#include "pages/config/AppTheme.h"
#include "pages/ui/page/HtmlFragment.h"
#include "pages/widget/DragScroll.h"
#include "pages/widget/TitleBar.h"

#include <QScrollArea>
#include <QVBoxLayout>

namespace lumen {

HtmlPage::HtmlPage(ModuleContext *context, const QVariantMap &arguments, QWidget *parent)
    : ModulePage(context, QString(), parent)
    , m_title(arguments.value(QStringLiteral("title")).toString())
    , m_scroll(new QScrollArea)
{
    setObjectName(QStringLiteral("lumenHtmlPage"));
    m_scroll->setObjectName(QStringLiteral("htmlScroll"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *body = new QWidget;
    body->setObjectName(QStringLiteral("htmlBody"));
    // The rule is scoped to the body's name, so the fragments inside do not inherit it.
    body->setStyleSheet(QStringLiteral("#htmlBody { background: %1; }").arg(AppTheme::css(AppTheme::white)));
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(16, 16, 16, 16);
    // One entry per fragment, 8 apart; an empty one keeps its gaps.
    column->setSpacing(8);
    // A missing or unsuitable htmlList converts to an empty list, which leaves a blank page with
    // its title.
    for (const QVariant &fragment : arguments.value(QStringLiteral("htmlList")).toList())
        column->addWidget(new HtmlFragment(fragment.toString()));
    column->addStretch(1);
    m_scroll->setWidget(body);
    DragScroll::install(m_scroll);
    content()->addWidget(m_scroll);
    retranslate();
}

QList<HtmlFragment *> HtmlPage::fragments() const
{
    // The blocks are read from the widget tree, so the page keeps no list of its own.
    return m_scroll->widget()->findChildren<HtmlFragment *>();
}

void HtmlPage::retranslate()
{
    // The title is finished text and not a key, so a change of language leaves it as it came.
    titleBar()->setTitle(m_title);
}

} // namespace lumen
