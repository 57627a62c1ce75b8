#pragma once

#include "base/cell/BaseCollectionViewCell.h"
#include "class/withdrawal/beneficiary/model/WithdrawalFillInfoCellModel.h"

#include <QSizeF>

#include <functional>
#include <optional>

class CocoaTextField;
class CodeButton;
class EdgeLabel;
class KitButton;
class QLabel;

// A text row of a beneficiary form: the standard field, an optional tip under it, a down arrow for picker rows and a
// separator that turns red while the row is marked wrong. Edits reach the row's valueChangedBlock as they are typed.
class WithdrawalFillInfoCell : public BaseCollectionViewCell
{
    Q_OBJECT
public:
    using BaseCollectionViewCell::BaseCollectionViewCell;

    WithdrawalFillRow model() const { return m_model; }
    void setModel(WithdrawalFillRow model);
    CocoaTextField *field() const { return m_field; }
    QLabel *tipLabel() const { return m_tipLabel; }
    QLabel *rightView() const { return m_rightView; }
    QWidget *line() const { return m_line; }
    bool isMarkedWrong() const { return m_wrong; }

    virtual void configure();
    virtual void showError(const std::optional<QString> &message = std::nullopt);

    static QSizeF cellSize(const WithdrawalFillInfoCellModel &row);

protected:
    void setupUI() override;
    virtual void textDidChange(const QString &text);
    void resizeEvent(QResizeEvent *event) override;
    // The field's left and right room for the phone and code rows' buttons.
    virtual int fieldLeft() const { return 0; }
    virtual int fieldRightInset() const { return 0; }
    void layoutNow();
    void setLineColor(bool wrong);

private:
    WithdrawalFillRow m_model;
    CocoaTextField *m_field = nullptr;
    QLabel *m_tipLabel = nullptr;
    QLabel *m_rightView = nullptr;
    QWidget *m_line = nullptr;
    bool m_wrong = false;
};

// The phone row: an area-code button left of the number. The row's value is code, "-" and the number.
class WithdrawalFillPhoneCell : public WithdrawalFillInfoCell
{
    Q_OBJECT
public:
    using WithdrawalFillInfoCell::WithdrawalFillInfoCell;

    KitButton *button() const { return m_button; }
    void configure() override;
    void chooseAreaCode();

protected:
    void setupUI() override;
    void textDidChange(const QString &text) override;
    int fieldLeft() const override { return 72; }
    void resizeEvent(QResizeEvent *event) override;

private:
    void setAreaCode(const QString &title);

    QWidget *m_leftView = nullptr;
    KitButton *m_button = nullptr;
    QWidget *m_divider = nullptr;
};

// The verification-code row: the kit's send-code button at the right end sends a code to the signed-in user's own
// mobile number and counts down 60 seconds.
class WithdrawalFillCodeCell : public WithdrawalFillInfoCell
{
    Q_OBJECT
public:
    using WithdrawalFillInfoCell::WithdrawalFillInfoCell;

    CodeButton *codeButton() const { return m_codeButton; }
    void sendCode();

protected:
    void setupUI() override;
    int fieldRightInset() const override { return 84; }
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void updateDestination();

    CodeButton *m_codeButton = nullptr;
};

// The gender row: male and female pills; a tap on the other one reports "MALE" or "FEMALE".
class WithdrawalFillGenderCell : public BaseCollectionViewCell
{
    Q_OBJECT
public:
    using BaseCollectionViewCell::BaseCollectionViewCell;

    std::optional<QString> gender() const { return m_gender; }
    void setGender(const std::optional<QString> &gender);
    std::function<void(const QString &)> genderChangedBlock;

    QLabel *titleLabel() const { return m_titleLabel; }
    KitButton *maleButton() const { return m_maleButton; }
    KitButton *femaleButton() const { return m_femaleButton; }

protected:
    void setupUI() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void selectGender(KitButton *button);
    void applySelection(bool female);

    std::optional<QString> m_gender;
    QLabel *m_titleLabel = nullptr;
    KitButton *m_maleButton = nullptr;
    KitButton *m_femaleButton = nullptr;
};

// The notice that only the account holder's own bank card is accepted.
class WithdrawalFillTipCell : public BaseCollectionViewCell
{
    Q_OBJECT
public:
    using BaseCollectionViewCell::BaseCollectionViewCell;

    EdgeLabel *textLabel() const { return m_textLabel; }
    static QSizeF cellSize();

protected:
    void setupUI() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    EdgeLabel *m_textLabel = nullptr;
};
