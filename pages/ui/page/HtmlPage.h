#pragma once

#include "pages/ui/page/ModulePage.h"

#include <QVariantMap>

class QTextBrowser;

namespace lumen {

// Static rich text under a title: the arguments {"title", "htmlList"}. Links are not followed and no
// resource (picture, style sheet) is loaded, local or remote.
class HtmlPage : public ModulePage
{
    Q_OBJECT
public:
    HtmlPage(ModuleContext *context, const QVariantMap &arguments, QWidget *parent = nullptr);

protected:
    void retranslate() override;

private:
    QString m_title;
    QTextBrowser *m_text;
};

} // namespace lumen
