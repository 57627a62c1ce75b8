/*
 * Shows one centred, wrapped message under the usual title bar and sets it again on a locale
 * change.
 */
#include "NotFoundPage.h"

#include "pages/config/AppTheme.h"
#include "pages/global/ModuleContext.h"

#include <QLabel>
#include <QVBoxLayout>

namespace lumen {

NotFoundPage::NotFoundPage(ModuleContext *context, QWidget *parent)
    : ModulePage(context, QStringLiteral("app_name"), parent)
    , m_text(new QLabel)
{
    setObjectName(QStringLiteral("lumenNotFoundPage"));
    m_text->setObjectName(QStringLiteral("notFoundText"));
    m_text->setAlignment(Qt::AlignCenter);
    m_text->setWordWrap(true);
    m_text->setStyleSheet(QStringLiteral("color: %1; font-size: 14px;").arg(AppTheme::css(AppTheme::titleText)));
    // The spare height is split 1 to 2, so the text sits above the middle: 300 spare points give
    // 100 above and 200 below.
    content()->addStretch(1);
    content()->addWidget(m_text);
    content()->addStretch(2);
    // Called last, since the override writes to m_text.
    retranslate();
}

void NotFoundPage::retranslate()
{
    ModulePage::retranslate();
    m_text->setText(context()->tr(QStringLiteral("Page_Not_Found")));
}

} // namespace lumen
