/*
 * Builds the frame a module page stands in: a title bar on top and an empty content layout below
 * that takes the remaining height for a subclass to fill. Leaving and toasts go to the ModuleRoot
 * looked up from the page at call time, and do nothing when none is found.
 */
#include "ModulePage.h"

#include "pages/config/AppTheme.h"
#include "pages/global/ModuleContext.h"
#include "pages/ui/ModuleRoot.h"
#include "pages/widget/TitleBar.h"

#include <QVBoxLayout>

namespace lumen {

ModulePage::ModulePage(ModuleContext *context, const QString &titleKey, QWidget *parent)
    : QWidget(parent)
    , m_context(context)
    , m_titleKey(titleKey)
    , m_titleBar(new TitleBar(QString(), AppTheme::white, AppTheme::titleText))
    , m_content(new QVBoxLayout)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_titleBar->setTopInset(context->safeAreaTop());
    layout->addWidget(m_titleBar);
    layout->addLayout(m_content, 1);
    connect(m_titleBar, &TitleBar::backTapped, this, &ModulePage::leave);
    // The call is virtual, so a subclass's texts follow too. This constructor sets no title: a
    // subclass calls retranslate() once its labels exist.
    connect(context, &ModuleContext::localeChanged, this, [this] { retranslate(); });
}

void ModulePage::showToast(const QString &text)
{
    if (ModuleRoot *root = moduleRootOf(this))
        root->showToast(text);
}

void ModulePage::leave()
{
    if (ModuleRoot *root = moduleRootOf(this))
        root->back();
}

void ModulePage::retranslate()
{
    m_titleBar->setTitle(m_context->tr(m_titleKey));
}

} // namespace lumen
