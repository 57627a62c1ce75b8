#pragma once

#include "pages/ui/page/ModulePage.h"

#include <QVariantMap>

class QScrollArea;

namespace lumen {

class HtmlFragment;

// Rich texts under a title, one entry per fragment in a scrolling column: the arguments {"title", "htmlList"}.
class HtmlPage : public ModulePage
{
    Q_OBJECT
public:
    HtmlPage(ModuleContext *context, const QVariantMap &arguments, QWidget *parent = nullptr);
    QScrollArea *scrollArea() const { return m_scroll; }
    QList<HtmlFragment *> fragments() const;

protected:
    void retranslate() override;

private:
    QString m_title;
    QScrollArea *m_scroll;
};

} // namespace lumen
