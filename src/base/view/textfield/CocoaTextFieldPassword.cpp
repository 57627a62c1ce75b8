#include "base/view/KitButton.h"
#include "base/view/KitImage.h"
#include "base/view/textfield/CocoaTextField.h"

#include <QEvent>

namespace {
// The eye at the right end of a password field: selected (closed eye) hides the text.
class PasswordEye : public KitButton
{
public:
    explicit PasswordEye(CocoaTextField *field)
        : KitButton(field)
        , m_field(field)
    {
        setObjectName(QStringLiteral("passwordEye"));
        setImage(KitImage::named(QStringLiteral("icon_eye_open")));
        setSelectedImage(KitImage::named(QStringLiteral("icon_eye_close")));
        setSelected(true);
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::NoFocus);
        addTapAction([this](KitButton *) {
            setSelected(!isSelected());
            m_field->setEchoMode(isSelected() ? QLineEdit::Password : QLineEdit::Normal);
        });
        field->setEchoMode(QLineEdit::Password);
        field->setRightInset(35);
        field->installEventFilter(this);
        place();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_field && event->type() == QEvent::Resize)
            place();
        return KitButton::eventFilter(watched, event);
    }

private:
    // A 20-point button at the left of the 35-point right view, centred on the field's height.
    void place() { setGeometry(m_field->width() - 35, (m_field->height() - 20) / 2, 20, 20); }

    CocoaTextField *m_field;
};
} // namespace

CocoaTextField *CocoaTextField::makePasswordField(QWidget *parent)
{
    CocoaTextField *field = makeStandardField(parent);
    new PasswordEye(field);
    return field;
}
