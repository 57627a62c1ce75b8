#pragma once

#include "pages/base/get/BaseGetPageController.h"

#include <QWidget>

class QVBoxLayout;

namespace lumen {

class ModuleContext;
class TitleBar;

// A module page: a white title bar whose back arrow leaves the page, over the page's content. Texts are set again
// when the locale changes.
class ModulePage : public QWidget
{
    Q_OBJECT
public:
    ModulePage(ModuleContext *context, const QString &titleKey, QWidget *parent = nullptr);
    TitleBar *titleBar() const { return m_titleBar; }
    // The controllers the page's route registers; they end with the page.
    ControllerRegistry &controllers() { return m_controllers; }

    // A toast over the module; leaving this page (the module closes on its first page).
    void showToast(const QString &text);
    void leave();

protected:
    QVBoxLayout *content() const { return m_content; }
    ModuleContext *context() const { return m_context; }
    // Sets every visible text from the current locale.
    virtual void retranslate();

private:
    ModuleContext *m_context;
    QString m_titleKey;
    TitleBar *m_titleBar;
    QVBoxLayout *m_content;
    ControllerRegistry m_controllers;
};

} // namespace lumen
