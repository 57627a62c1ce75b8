#pragma once

#include <QWidget>

#include <functional>

class CocoaTextField;
class KitButton;

// The calling code (a tappable "+81" that opens the picker) beside the phone number field. Login, registration,
// reset and binding reuse it.
class LoginPhoneCountryView : public QWidget
{
    Q_OBJECT
public:
    explicit LoginPhoneCountryView(QWidget *parent = nullptr);

    KitButton *countryL() const { return m_countryL; }
    CocoaTextField *phoneT() const { return m_phoneT; }
    // Run after every change of the code or the number.
    std::function<void()> phoneChangedBlock;

    // The calling code without "+", "-", then the number as typed. Reading it changes nothing: the stored login
    // number follows the user who actually logged in.
    QString fullPhone() const;
    QString phoneCode() const;
    void setPhoneCode(const QString &code);
    void openCountrySelect();

private:
    void changed();

    KitButton *m_countryL;
    CocoaTextField *m_phoneT;
};
