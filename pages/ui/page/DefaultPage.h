#pragma once

#include "pages/ui/page/ModulePage.h"

#include <QList>

class QPushButton;

namespace lumen {

// The developer menu of route "/" (debug builds): one button per module page.
class DefaultPage : public ModulePage
{
    Q_OBJECT
public:
    explicit DefaultPage(ModuleContext *context, QWidget *parent = nullptr);
    // Label key and route of each button, in order.
    static const QList<std::pair<QString, QString>> &entries();

protected:
    void retranslate() override;

private:
    QList<QPushButton *> m_buttons;
};

} // namespace lumen
