#pragma once

#include "pages/ui/page/ModulePage.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace lumen {

class FeedBackController;
class ImageAddWidget;
class UploadController;

// The feedback form: the problem text, up to three pictures, a contact and the confirm button.
class FeedBackPage : public ModulePage
{
    Q_OBJECT
public:
    explicit FeedBackPage(ModuleContext *context, QWidget *parent = nullptr);

    FeedBackController *controller() const { return m_controller; }
    UploadController *upload() const { return m_upload; }

protected:
    void retranslate() override;

private:
    FeedBackController *m_controller;
    UploadController *m_upload;
    QPlainTextEdit *m_problem;
    QLineEdit *m_contact;
    QLabel *m_problemTitle;
    QLabel *m_uploadTitle;
    QLabel *m_contactTitle;
    QLabel *m_adopt;
    QPushButton *m_confirm;
};

} // namespace lumen
