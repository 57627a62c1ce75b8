/*
 * Shows an amount field between a minus and a plus button and keeps its text in step with
 * AmountStepperRules. A tap steps once, a held button steps repeatedly on a timer, and the
 * keyboard consults this view as its delegate before it changes the field. These paths report the
 * new text through notify(), which calls valueChangedBlock. setupUI() has to run first: until then
 * there is no field, value() is false and steps do nothing.
 */
#include "tool/transcation/view/AmountAddOrMinusView.h"

#include "base/view/KitIcons.h"
#include "base/view/keyboard/KeyboardView.h"
#include "base/view/textfield/NumberFieldFilter.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "platform/Localization.h"
#include "tool/transcation/view/ActionDisabledField.h"

#include <QPushButton>
#include <QTimer>

namespace {
constexpr int longPressMs = 500; // the platform's long-press recognition time
// A button held for 750 ms steps three times: at 500, 600 and 700 ms.
constexpr int repeatMs = 100;
} // namespace

AmountAddOrMinusView::AmountAddOrMinusView(QWidget *parent)
    : BaseView(parent)
{}

// The delegate is cleared so that the keyboard does not call back into a view that is gone.
AmountAddOrMinusView::~AmountAddOrMinusView()
{
    if (m_timer)
        m_timer->stop();
    if (m_keyboard)
        m_keyboard->setDelegate(nullptr);
}

void AmountAddOrMinusView::setupUI()
{
    // A second call must not build another set of buttons and connections.
    if (m_field)
        return;
    const auto makeButton = [this](const QString &image, int x) {
        auto *button = new QPushButton(this);
        button->setFlat(true);
        button->setFocusPolicy(Qt::NoFocus);
        button->setIcon(KitIcons::pixmap(image, QSize(16, 16)));
        button->setIconSize(QSize(16, 16));
        button->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; }"));
        // Positions are computed once from the present size, so the view needs its final size
        // before setupUI() runs. At a height of 30 the button sits at y = 7.
        button->setGeometry(x, (height() - 16) / 2, 16, 16);
        return button;
    };
    m_minusB = makeButton(QStringLiteral("icon_transcation_minus"), 0);
    m_addB = makeButton(QStringLiteral("icon_transcation_add"), width() - 16);

    m_pressTimer = new QTimer(this);
    m_pressTimer->setSingleShot(true);
    m_pressTimer->setInterval(longPressMs);
    for (QPushButton *button : {m_minusB, m_addB}) {
        const bool add = button == m_addB;
        connect(button, &QPushButton::pressed, this, [this, add] {
            m_swallowClick = false;
            // Both buttons share this timer, and each press connects a closure with its own
            // direction. Without dropping the old one, a hold on plus could also start a long
            // press for minus.
            m_pressTimer->disconnect();
            connect(m_pressTimer, &QTimer::timeout, this, [this, add] { longTap(GestureState::began, add); });
            m_pressTimer->start();
        });
        connect(button, &QPushButton::released, this, [this, add] {
            // A release before the interval is up means no long press began, and the click that
            // follows makes the single step.
            m_pressTimer->stop();
            if (m_longPressActive) {
                longTap(GestureState::ended, add);
                // Qt emits released before clicked, so the flag is set in time. If the pointer
                // left the button and no click comes, the next press clears it.
                m_swallowClick = true;
            }
        });
        connect(button, &QPushButton::clicked, this, [this, add] {
            // A recognised long press swallows the tap that ends it.
            if (m_swallowClick) {
                m_swallowClick = false;
                return;
            }
            add ? addAction() : minusAction();
        });
    }

    m_field = new ActionDisabledField(this);
    m_field->setGeometry(QRectF(16, (height() - 18) / 2.0, 66.5, 18).toRect());
    m_field->setFrame(false);
    m_field->setAlignment(Qt::AlignCenter);
    m_field->setFont(Fonts::din(14));
    QPalette pal = m_field->palette();
    pal.setColor(QPalette::Text, Palette::theme());
    pal.setColor(QPalette::PlaceholderText, Palette::subText());
    pal.setColor(QPalette::Base, Qt::transparent);
    m_field->setPalette(pal);
    m_field->setPlaceholderText(localized(QStringLiteral("SLTP_NotSet")));
    m_keyboard = KeyboardView::makeForInput(this, m_field);
    m_keyboard->setAllowsPaste(false);
    // textEdited fires for user edits but not for setText(), so code that sets the text calls
    // notify() itself.
    connect(m_field, &QLineEdit::textEdited, this, [this](const QString &text) { notify(text); });
    // The subscription delivers the present text once when it is made.
    notify(m_field->text());
}

// Arguments left empty keep their present setting. The text already shown is not adjusted; new
// limits count from the next step or check.
void AmountAddOrMinusView::configure(std::optional<QString> defaultValue, std::optional<QString> max,
                                     std::optional<QString> min, std::optional<QString> step,
                                     std::optional<int> priceScale)
{
    if (defaultValue)
        m_rules.defaultValue = *defaultValue;
    if (max)
        m_rules.max = *max;
    if (min)
        m_rules.min = *min;
    if (step)
        m_rules.step = *step;
    if (priceScale)
        m_rules.priceScale = *priceScale;
}

// Tells whether the text now in the field is acceptable, without correcting it. An empty field is
// not.
bool AmountAddOrMinusView::value() const
{
    return m_field && m_rules.isAcceptable(m_field->text());
}

void AmountAddOrMinusView::step(bool up)
{
    if (!m_field)
        return;
    const QString result = m_rules.stepped(m_field->text(), up);
    m_field->setText(result);
    notify(result);
}

void AmountAddOrMinusView::addAction()
{
    step(true);
}

void AmountAddOrMinusView::minusAction()
{
    step(false);
}

// Created on the first long press. One timer serves both directions because each tick reads
// m_isLongTapAdd.
QTimer *AmountAddOrMinusView::timer()
{
    if (!m_timer) {
        m_timer = new QTimer(this);
        m_timer->setInterval(repeatMs);
        connect(m_timer, &QTimer::timeout, this, [this] { step(m_isLongTapAdd); });
    }
    return m_timer;
}

// The two flags are set before the first step. m_longPressActive tells the release handler that
// there is a long press to end; states other than began and ended change nothing.
void AmountAddOrMinusView::longTap(GestureState state, bool add)
{
    if (state == GestureState::began) {
        m_longPressActive = true;
        m_isLongTapAdd = add;
        timer()->start();
        step(m_isLongTapAdd); // the first repeat fires at once
    } else if (state == GestureState::ended) {
        m_longPressActive = false;
        timer()->stop();
    }
}

void AmountAddOrMinusView::longTapAddActionWithSender(GestureState state)
{
    longTap(state, true);
}

void AmountAddOrMinusView::longTapMinusActionWithSender(GestureState state)
{
    longTap(state, false);
}

// Runs before the key takes effect: with the default "0.1", an empty field first becomes "0.1" and
// the key then acts on that. Input is never refused here; the other delegate method judges the
// edit itself.
bool AmountAddOrMinusView::keyboardViewShouldInput(KeyboardView *)
{
    if (const auto reset = m_rules.resetBeforeInput(m_field->text())) {
        m_field->setText(*reset);
        notify(*reset);
    }
    return true;
}

bool AmountAddOrMinusView::keyboardView(KeyboardView *, int location, int length, const QString &replacement)
{
    // Typed text is judged with the same priceScale that the step buttons use.
    return NumberFieldFilter::judge(m_field, location, length, replacement, m_rules.priceScale);
}

// The one place that calls valueChangedBlock, which may be unset. It also runs when a step leaves
// the text unchanged, for example at a bound.
void AmountAddOrMinusView::notify(const QString &text)
{
    if (valueChangedBlock)
        valueChangedBlock(text);
}
