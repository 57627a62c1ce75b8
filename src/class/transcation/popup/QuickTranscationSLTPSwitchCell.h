#pragma once

#include "class/transcation/model/StopLevels.h"

#include <QWidget>

#include <functional>

class AmountAddOrMinusView;
class QLabel;
class SwitchView;

// A stop-loss or take-profit row of the order, position and pending-order popups: title and switch; switched on,
// also the range line, the price stepper and the expected loss or profit. Every price change goes to
// amountChangedBlock; the host writes it into its order and sets the row up again.
class QuickTranscationSLTPSwitchCell : public QWidget
{
    Q_OBJECT
public:
    QuickTranscationSLTPSwitchCell(CommonSLTPType kind, QWidget *parent = nullptr);

    std::function<void(bool on)> switchChangedBlock;
    std::function<void(const QString &text)> amountChangedBlock;

    CommonSLTPType sltpType() const { return m_kind; }
    bool isOn() const;
    // Shows or folds the editing part; the switch follows.
    void setOn(bool on);
    // Range, stepper bounds, the field's text and the two lines from the inputs. keepTypedText: a usable text the
    // user typed stays (refreshes while typing or after a lots change); otherwise the field shows the level.
    void configure(const StopRowInputs &inputs, bool keepTypedText);

    AmountAddOrMinusView *amountView() const { return m_amountView; }
    SwitchView *switchView() const { return m_switchView; }
    QLabel *descLabel() const { return m_descLabel; }
    QLabel *amountDescLabel() const { return m_amountDescLabel; }

private:
    CommonSLTPType m_kind;
    QLabel *m_titleLabel = nullptr;
    SwitchView *m_switchView = nullptr;
    QWidget *m_editor = nullptr;
    QLabel *m_descLabel = nullptr;
    QLabel *m_amountDescLabel = nullptr;
    AmountAddOrMinusView *m_amountView = nullptr;
};

// The popups' amount stepper at its own size, built, telling changes once it is built.
AmountAddOrMinusView *makeAmountView(QWidget *parent, std::function<void(const QString &)> changed);
