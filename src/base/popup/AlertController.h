#pragma once

#include "base/controller/ViewController.h"
#include "base/popup/CommonAlertActionModel.h"

#include <QColor>
#include <QPointer>

#include <QList>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

class KitView;
class QLineEdit;
class PickerViewViewController;

// The system alert: a title, a message and buttons, centred (alert) or rising from the bottom (action sheet).
// A button closes the alert, then runs its handler.
class AlertController : public ViewController
{
    Q_OBJECT
public:
    enum class Style { ActionSheet, Alert };

    static AlertController *make(Style style, QWidget *sourceView, const QString &title, const QString &message,
                                 const QColor &tintColor = QColor());
    void addAction(const CommonAlertActionModel &action);
    const std::vector<CommonAlertActionModel> &actions() const { return m_actions; }
    Style preferredStyle() const { return m_style; }
    QString title() const { return m_title; }
    QString message() const { return m_message; }
    QWidget *sourceView() const { return m_sourceView; }
    QColor tintColor() const { return m_tint; }

    // A view between the texts and the buttons (a picker), as high as given and as wide as the card; the alert
    // owns it. An earlier content is dropped.
    void setContentViewController(QWidget *content, int preferredContentHeight);
    QWidget *contentViewController() const { return m_content; }
    // Hosts a value picker as the content, 216 points high; the confirm action the owner adds closes the sheet.
    PickerViewViewController *setPickerContent(
        const QList<QStringList> &values, std::optional<std::pair<int, int>> initialSelection,
        std::function<void(PickerViewViewController *, QWidget *, std::pair<int, int>, const QList<QStringList> &)>
            action);

    // Presents the alert from the key window's root screen on the next turn; the vibration is asked for even when
    // nothing can be presented.
    void show(bool animated = true, bool vibrate = false, std::function<void()> completion = {});
    void presentOnRoot(bool animated, std::function<void()> completion, bool vibrate);
    // Presents the alert from presenter, or from the top screen when there is none. When nothing can show it, the
    // alert is released on the next turn and false is returned.
    bool presentFrom(QWidget *presenter, bool animated = true);
    // A text field under the message, in the order added (a prompt reads it in its button's handler).
    void addTextField(const QString &text, const QString &placeholder);
    QLineEdit *textField(int index) const;
    // Taps the button of an action (tests and keyboard use).
    void tapAction(int index);
    static int vibrationCount();

protected:
    void viewDidLoad() override;
    void paintEvent(QPaintEvent *) override;
    void resizeEvent(QResizeEvent *) override;
    void mouseReleaseEvent(QMouseEvent *) override;

private:
    AlertController() = default;
    void layoutCard();

    Style m_style = Style::Alert;
    QString m_title;
    QString m_message;
    QColor m_tint;
    QPointer<QWidget> m_sourceView;
    std::vector<CommonAlertActionModel> m_actions;
    std::vector<std::pair<QString, QString>> m_fieldTexts; // text, placeholder
    KitView *m_card = nullptr;
    QPointer<QWidget> m_content;
    int m_contentHeight = 0;
};
