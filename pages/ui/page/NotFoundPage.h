#pragma once

#include "pages/ui/page/ModulePage.h"

class QLabel;

namespace lumen {

// The page of an address the module has no page for: says so; back leaves it.
class NotFoundPage : public ModulePage
{
    Q_OBJECT
public:
    explicit NotFoundPage(ModuleContext *context, QWidget *parent = nullptr);

protected:
    void retranslate() override;

private:
    QLabel *m_text;
};

} // namespace lumen
