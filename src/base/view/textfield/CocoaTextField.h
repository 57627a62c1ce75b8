#pragma once

#include "base/view/textfield/FieldOwners.h"

#include <QColor>
#include <QFont>
#include <QLineEdit>
#include <QPointer>

#include <optional>

#include <QLabel>
class CodeButton;
class QVariantAnimation;
class QPropertyAnimation;
class QGraphicsOpacityEffect;

// The form text field: a hint that rests large inside the empty field and floats up small (or onto the top
// border line) while the field is focused or filled, and an error line under the field that fades in and shakes.
// The hint and the error lie partly outside the field, so both live beside it in the field's parent.
class CocoaTextField : public QLineEdit
{
    Q_OBJECT
public:
    // Set to true on a view that belongs to a field's editing (a keyboard): presses on it keep the field editing.
    static constexpr const char *kInputViewProperty = "orvInputView";
    explicit CocoaTextField(QWidget *parent = nullptr);
    ~CocoaTextField() override;

    // The standard look of the app's forms: system 14, text colour, radius 15, palette hint, background and
    // error colours.
    static CocoaTextField *makeStandardField(QWidget *parent = nullptr);
    // A standard field with hidden entry and an eye at its right end that shows or hides the text.
    static CocoaTextField *makePasswordField(QWidget *parent = nullptr);
    // A send-code button at the right end, kept by the field (once per field).
    CodeButton *addCodeButton();
    CodeButton *codeButton() const;

    QColor inactiveHintColor() const { return m_inactiveHintColor; }
    void setInactiveHintColor(const QColor &color);
    QColor activeHintColor() const { return m_activeHintColor; }
    void setActiveHintColor(const QColor &color) { m_activeHintColor = color; }
    QColor defaultBackgroundColor() const { return m_defaultBackgroundColor; }
    void setDefaultBackgroundColor(const QColor &color);
    QColor focusedBackgroundColor() const { return m_focusedBackgroundColor; }
    void setFocusedBackgroundColor(const QColor &color) { m_focusedBackgroundColor = color; }
    QColor borderColor() const { return m_borderColor; }
    void setBorderColor(const QColor &color);
    double borderWidth() const { return m_borderWidth; }
    void setBorderWidth(double width);
    double cornerRadius() const { return m_cornerRadius; }
    void setCornerRadius(double radius);
    QColor errorColor() const { return m_errorColor; }
    void setErrorColor(const QColor &color);

    // The colour the field shows now (animated between the default and the focused one).
    QColor backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(const QColor &color);
    QColor currentBorderColor() const { return m_currentBorderColor; }

    QString placeholder() const;
    void setPlaceholder(const QString &text);

    void showError(const QString &message);
    void updateHint();
    void fitHintWidth(std::optional<QFont> font = std::nullopt);
    void layoutErrorLabel();

    bool isHintVisible() const { return m_isHintVisible; }
    QLabel *hintLabel() const { return m_hintLabel; }
    QLabel *errorLabel() const { return m_errorLabel; }
    // The error's opacity, 0 hidden .. 1 shown.
    double errorOpacity() const;
    // An error was shown and the text has not been edited since.
    bool isErrorShown() const { return m_errorShown; }
    // The hint's frame in field coordinates, its vertical shift (target of the running animation) included.
    QRectF hintFrame() const;
    double hintShift() const { return m_hintTargetDy; }
    bool initialBoundsWereCalculated() const { return m_initialBoundsWereCalculated; }

    static constexpr double kDefaultPadding = 15;
    double padding = kDefaultPadding;
    QFont hintFont;
    QFont hintLargeFont;
    bool hintOnBorder = false;
    double margin = 0;

    QRectF textRect() const;
    // Room kept free at the right end of the text for a unit or suffix view.
    void setRightInset(int inset);
    QSize sizeHint() const override;

protected:
    bool event(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void textFieldDidChange();
    void placeLabels();
    // The clear button keeps left of a right view (a code button), which covers the field's right end.
    void placeClearButton();
    void adoptParent();
    void animateBackground(const QColor &to, int ms);
    void animateHintShift(double to, int ms);
    void switchHint(bool visible, const QColor &hintColor, const QColor &background, int ms);
    double hintLineHeight() const;

    QColor m_inactiveHintColor;
    QColor m_activeHintColor;
    QColor m_defaultBackgroundColor;
    QColor m_focusedBackgroundColor;
    QColor m_borderColor;
    double m_borderWidth = 1;
    double m_cornerRadius = 11;
    QColor m_errorColor;
    QColor m_backgroundColor;
    QColor m_currentBorderColor;
    bool m_isHintVisible = false;
    bool m_initialBoundsWereCalculated = false;
    QPointer<QLabel> m_hintLabel;
    QPointer<QLabel> m_errorLabel;
    QGraphicsOpacityEffect *m_errorOpacity = nullptr;
    QPointer<QPropertyAnimation> m_errorFade;
    bool m_errorShown = false;
    QRectF m_hintBase;
    double m_hintDy = 0;
    double m_hintTargetDy = 0;
    int m_rightInset = 0;
    QVariantAnimation *m_hintAnimation = nullptr;
    QVariantAnimation *m_backgroundAnimation = nullptr;
    FieldOwners m_owners;
};
