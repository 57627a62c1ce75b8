#pragma once

#include <QLineEdit>
#include <QWidget>

#include <functional>
#include <optional>

class KitButton;

// The search bar of the add-to-watch screen: a pill-shaped field and a cancel button.
class QuotationAddWatchSearchView : public QWidget
{
    Q_OBJECT
public:
    explicit QuotationAddWatchSearchView(QWidget *parent = nullptr);

    QLineEdit *field = nullptr;
    KitButton *cancelButton = nullptr;
    std::function<void(const std::optional<QString> &)> textChangedBlock;
    std::function<void()> cancelBlock;
    // Told when the field is about to be edited (the result list shows) and when return is pressed.
    std::function<void()> beginEditingBlock;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
