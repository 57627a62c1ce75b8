#pragma once

#include "base/view/BaseView.h"
#include "class/deposit/model/DepositActivityModel.h"

#include <functional>
#include <optional>

class KitButton;
class QLabel;

// The activity page's bar: the amount with its cashback over the bonus it earns, and the deposit button.
class FirstDepositBottomView : public BaseView
{
    Q_OBJECT
public:
    explicit FirstDepositBottomView(QWidget *parent = nullptr);

    std::function<void()> depositAction;
    const std::optional<FirstDepositNoviceModel> &model() const { return m_model; }
    void setModel(const std::optional<FirstDepositNoviceModel> &model);
    KitButton *depositButton() const { return m_depositButton; }

    // The two lines as plain text.
    QString topText() const;
    QString bottomText() const;
    static QString topLine(const FirstDepositNoviceModel &model);
    static QString bottomLine(const FirstDepositNoviceModel &model);

private:
    void setupUI();

    std::optional<FirstDepositNoviceModel> m_model;
    KitButton *m_depositButton = nullptr;
    QLabel *m_topLabel = nullptr;
    QLabel *m_bottomLabel = nullptr;
};
