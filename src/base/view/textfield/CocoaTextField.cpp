/*
 * Draws a line edit on a rounded, bordered background, with a hint that rests inside the empty
 * field and rises when it is focused or filled, and an error text below. Both labels normally live
 * in the field's parent so they can reach past its edges, which means the field must move, show,
 * hide and delete them itself. Focus changes go through switchHint, which slides the hint and
 * fades the background; updateHint chooses the hint's font and offset, and placeLabels turns
 * m_hintBase plus the current offset into real geometry.
 */
#include "base/view/textfield/CocoaTextField.h"

#include "base/view/ViewExtensions.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetricsF>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPropertyAnimation>
#include <QTimer>
#include <QToolButton>
#include <QVariantAnimation>

#include <limits>

namespace {

// The hint covers the border line only behind its own text line, so a filled field's text stays visible.
class HintLabel : public QLabel
{
public:
    using QLabel::QLabel;
    QColor band;
    bool showsBand = false;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        // The band stays invalid until setBackgroundColor first runs, as the field's constructor
        // sets its colour directly.
        if (showsBand && band.isValid()) {
            QPainter p(this);
            const double line = QFontMetricsF(font()).height();
            // Centred like the text: a label 64 high with a 14 high line is filled from 25 to 39
            // only.
            p.fillRect(QRectF(0, (height() - line) / 2, width(), line), band);
        }
        QLabel::paintEvent(event);
    }
};

// Ends a field's editing when a press lands anywhere else in its window (the keyboard goes with the focus).
class TouchOutsideResigner : public QObject
{
public:
    explicit TouchOutsideResigner(QLineEdit *field)
        : QObject(field)
        , m_field(field)
    {
        // The filter sits on the application because a press elsewhere never reaches the field. As
        // a child of the field, this object goes away with it, and its filter too.
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Every path returns false, so the press still reaches the widget it was meant for.
        if (event->type() != QEvent::MouseButtonPress || !m_field->hasFocus())
            return false;
        auto *widget = qobject_cast<QWidget *>(watched);
        // This test must come before the timestamp is recorded: Qt hands the press to the window
        // object first, and recording it there would make the widget's own press look already
        // judged.
        if (!widget)
            return false;
        // A press not taken by the widget under the finger travels on to its parents: judge it once, where it
        // landed.
        const quint64 stamp = static_cast<QMouseEvent *>(event)->timestamp();
        if (stamp == m_judged)
            return false;
        m_judged = stamp;
        // Children of the field count as inside it, so pressing the clear button keeps the focus.
        if (widget->window() != m_field->window() || widget == m_field || m_field->isAncestorOf(widget))
            return false;
        // The field's own input views (the number keyboard) are part of the editing.
        for (QWidget *w = widget; w; w = w->parentWidget()) {
            if (w->property(CocoaTextField::kInputViewProperty).toBool())
                return false;
        }
        m_field->clearFocus();
        return false;
    }

private:
    QLineEdit *m_field;
    quint64 m_judged = 0;
};

} // namespace

CocoaTextField::CocoaTextField(QWidget *parent)
    : QLineEdit(parent)
    , hintFont(Fonts::system(11))
    , hintLargeFont(Fonts::system(14))
    , m_inactiveHintColor(Palette::systemGray())
    , m_activeHintColor(Palette::systemCyan())
    , m_defaultBackgroundColor(Palette::rgb(Palette::systemLightGray().rgb() & 0xFFFFFF, 0.8))
    , m_focusedBackgroundColor(Palette::systemLightGray())
    , m_borderColor(Palette::systemLightGray())
    , m_errorColor(Palette::systemRed())
{
    m_backgroundColor = m_defaultBackgroundColor;
    m_currentBorderColor = m_borderColor;
    setFrame(false);
    QPalette pal = palette();
    pal.setColor(QPalette::Base, Qt::transparent);
    // The hint label stands in for Qt's own placeholder, which would otherwise be drawn as well.
    pal.setColor(QPalette::PlaceholderText, Qt::transparent);
    setPalette(pal);

    auto *hint = new HintLabel(this);
    hint->setTextFormat(Qt::PlainText);
    // The hint lies over the field, so presses must fall through it to place the cursor.
    hint->setAttribute(Qt::WA_TransparentForMouseEvents);
    hint->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_hintLabel = hint;
    m_errorLabel = new QLabel(this);
    m_errorLabel->setTextFormat(Qt::PlainText);
    m_errorLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_errorLabel->setFont(Fonts::system(12));
    m_errorLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_errorOpacity = new QGraphicsOpacityEffect(m_errorLabel);
    // The error label is hidden by opacity alone, so showing or hiding it along with the field
    // does not reveal an old message.
    m_errorOpacity->setOpacity(0);
    m_errorLabel->setGraphicsEffect(m_errorOpacity);
    setErrorColor(m_errorColor);
    updateHint();
    setInactiveHintColor(m_inactiveHintColor);
    setTextMargins(0, 0, 0, 0);

    // textEdited fires for the user's edits and not for setText, so text set in code leaves a
    // shown error in place.
    connect(this, &QLineEdit::textEdited, this, &CocoaTextField::textFieldDidChange);
    // Text set in code moves the hint at the next turn of the event loop.
    connect(this, &QLineEdit::textChanged, this, [this] {
        QTimer::singleShot(0, this, [this] {
            // While editing, the hint is already raised, and recomputing it would cut short its
            // slide.
            if (m_isHintVisible)
                return;
            updateHint();
            placeLabels();
        });
    });
    adoptParent();
}

CocoaTextField::~CocoaTextField()
{
    // The labels may live in the parent; they go with the field.
    delete m_hintLabel;
    delete m_errorLabel;
}

CocoaTextField *CocoaTextField::makeStandardField(QWidget *parent)
{
    auto *field = new CocoaTextField(parent);
    field->setFont(Fonts::system(14));
    QPalette pal = field->palette();
    pal.setColor(QPalette::Text, Palette::text());
    pal.setColor(QPalette::Disabled, QPalette::Text, Palette::subText());
    field->setPalette(pal);
    field->setCornerRadius(15);
    field->setInactiveHintColor(Palette::subText());
    field->setActiveHintColor(Palette::subText());
    field->setDefaultBackgroundColor(Palette::background());
    field->setFocusedBackgroundColor(Palette::background());
    field->setErrorColor(Palette::red());
    field->setBorderColor(Palette::border());
    new TouchOutsideResigner(field);
    return field;
}

void CocoaTextField::setInactiveHintColor(const QColor &color)
{
    m_inactiveHintColor = color;
    updateHint();
    QPalette pal = m_hintLabel->palette();
    pal.setColor(QPalette::WindowText, color);
    m_hintLabel->setPalette(pal);
}

void CocoaTextField::setDefaultBackgroundColor(const QColor &color)
{
    m_defaultBackgroundColor = color;
    // Applies at once, even while the field is focused; the focused colour returns with the next
    // focus-in.
    setBackgroundColor(color);
}

void CocoaTextField::setBorderColor(const QColor &color)
{
    m_borderColor = color;
    m_currentBorderColor = color;
    update();
}

void CocoaTextField::setBorderWidth(double width)
{
    m_borderWidth = width;
    update();
}

void CocoaTextField::setCornerRadius(double radius)
{
    m_cornerRadius = radius;
    update();
}

void CocoaTextField::setErrorColor(const QColor &color)
{
    m_errorColor = color;
    QPalette pal = m_errorLabel->palette();
    pal.setColor(QPalette::WindowText, color);
    m_errorLabel->setPalette(pal);
}

void CocoaTextField::setBackgroundColor(const QColor &color)
{
    m_backgroundColor = color;
    // The cast relies on the constructor always storing a HintLabel here. The band must match the
    // fill, or the strip behind a raised hint would stand out from the field.
    static_cast<HintLabel *>(m_hintLabel.data())->band = color;
    m_hintLabel->update();
    update();
}

QString CocoaTextField::placeholder() const
{
    return m_hintLabel->text();
}

void CocoaTextField::setPlaceholder(const QString &text)
{
    m_hintLabel->setText(text);
    updateHint();
    placeLabels();
}

double CocoaTextField::hintLineHeight() const
{
    return QFontMetricsF(hintFont).height();
}

void CocoaTextField::updateHint()
{
    auto *hint = static_cast<HintLabel *>(m_hintLabel.data());
    // The hint stays up for a filled field even without focus, since it would otherwise cover the
    // text.
    if (m_isHintVisible || !text().isEmpty()) {
        // The label is as high as the field with its text centred, so moving it up by half puts
        // that text on the top border: a height of 64 gives -32.
        const double dy = hintOnBorder ? -height() / 2.0 : -(hintLineHeight() - padding / 8);
        hint->setFont(hintFont);
        fitHintWidth();
        hint->showsBand = hintOnBorder;
        // A duration of 0 jumps to the place and records it in m_hintTargetDy, which switchHint
        // reads back.
        animateHintShift(dy, 0);
    } else {
        // The large font is passed in because the label still has its previous font at this point.
        fitHintWidth(hintLargeFont);
        hint->setFont(hintLargeFont);
        hint->showsBand = false;
        animateHintShift(0, 0);
    }
    hint->update();
}

void CocoaTextField::fitHintWidth(std::optional<QFont> font)
{
    // Only a hint on the border needs a tight width, as its band would otherwise blank out more of
    // the line; the other kind keeps the width set in resizeEvent.
    if (!hintOnBorder)
        return;
    const QFont f = font ? *font : m_hintLabel->font();
    const QRectF measured = QFontMetricsF(f).boundingRect(
        QRectF(0, 0, std::numeric_limits<float>::max(), m_hintBase.height()), Qt::AlignLeft, m_hintLabel->text());
    // Rounds up to a whole unit with some slack, so the last letter is not clipped: 83.2 becomes
    // 84, and 83.0 also becomes 84.
    m_hintBase.setWidth(std::floor(measured.width()) + 1);
    placeLabels();
}

void CocoaTextField::layoutErrorLabel()
{
    const QSize fit = m_errorLabel->sizeHint();
    // A long message is held to the field's width, as placeLabels aligns it to the right edge and
    // it would run out past the left one.
    const int w = std::min(fit.width(), width());
    m_errorLabel->resize(w, fit.height());
    placeLabels();
}

double CocoaTextField::errorOpacity() const
{
    return m_errorOpacity->opacity();
}

void CocoaTextField::showError(const QString &message)
{
    if (m_errorFade)
        m_errorFade->stop();
    m_errorShown = true;
    // No start value is set, so the fade begins at the present opacity and a second error during a
    // fade does not flicker.
    m_errorFade = new QPropertyAnimation(m_errorOpacity, "opacity", m_errorOpacity);
    m_errorFade->setDuration(400);
    m_errorFade->setEndValue(1.0);
    m_errorFade->start(QAbstractAnimation::DeleteWhenStopped);
    // The text must be set before layoutErrorLabel, which sizes the label from it.
    m_errorLabel->setText(message);
    layoutErrorLabel();
    m_errorLabel->show();
    shake(m_errorLabel, 10);
    m_hintLabel->raise();
}

void CocoaTextField::textFieldDidChange()
{
    // A fade-in still running (or not yet started) would bring the error back after the edit.
    if (!m_errorShown)
        return;
    // Cleared at the first edit, so further typing does not restart the fade-out.
    m_errorShown = false;
    if (m_errorFade)
        m_errorFade->stop();
    m_errorFade = new QPropertyAnimation(m_errorOpacity, "opacity", m_errorOpacity);
    m_errorFade->setDuration(200);
    m_errorFade->setEndValue(0.0);
    m_errorFade->start(QAbstractAnimation::DeleteWhenStopped);
}

QRectF CocoaTextField::hintFrame() const
{
    // Uses the target offset, so during a slide this is where the hint will end up, not where it
    // is drawn.
    return m_hintBase.translated(0, m_hintTargetDy);
}

QRectF CocoaTextField::textRect() const
{
    const double lift = hintLineHeight() - padding / 8;
    // The left gap is one padding and the right gap half of one: with a padding of 16 and a width
    // of 300, text runs from 16 to 292. The top leaves room for the raised hint.
    return QRectF(padding, lift + margin, width() - 1.5 * padding, height() - lift);
}

void CocoaTextField::setRightInset(int inset)
{
    m_rightInset = inset;
    const QRectF t = textRect();
    // The larger right margin wins, so a small inset never lets text closer to the edge than
    // textRect allows. resizeEvent repeats this formula, and the two must stay the same.
    setTextMargins(int(t.x()), int(t.y()), std::max(int(width() - t.right()), m_rightInset), 0);
    placeClearButton();
}

void CocoaTextField::placeClearButton()
{
    if (m_rightInset <= 0)
        return;
    // QLineEdit puts its trailing buttons at the widget's right edge, whatever the text margins say.
    for (QToolButton *button : findChildren<QToolButton *>(Qt::FindDirectChildrenOnly)) {
        QRect g = button->geometry();
        const int right = width() - m_rightInset - 2;
        // Buttons are only moved left, so repeated calls change nothing. With a width of 300 and
        // an inset of 40 the limit is 258.
        if (g.right() > right) {
            g.moveRight(right);
            button->setGeometry(g);
        }
    }
}

QSize CocoaTextField::sizeHint() const
{
    return QSize(width(), 64);
}

void CocoaTextField::animateHintShift(double to, int ms)
{
    m_hintTargetDy = to;
    // Stopped before the jump below as well, or a running slide would overwrite the new offset on
    // its next step.
    if (m_hintAnimation)
        m_hintAnimation->stop();
    if (ms <= 0 || !isVisible()) {
        m_hintDy = to;
        placeLabels();
        return;
    }
    if (!m_hintAnimation) {
        m_hintAnimation = new QVariantAnimation(this);
        connect(m_hintAnimation, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) {
            m_hintDy = v.toDouble();
            placeLabels();
        });
    }
    m_hintAnimation->setDuration(ms);
    // Starts from the current offset, so a slide reversed halfway turns back without a jump.
    m_hintAnimation->setStartValue(m_hintDy);
    m_hintAnimation->setEndValue(to);
    m_hintAnimation->start();
}

void CocoaTextField::animateBackground(const QColor &to, int ms)
{
    if (!m_backgroundAnimation) {
        m_backgroundAnimation = new QVariantAnimation(this);
        connect(m_backgroundAnimation, &QVariantAnimation::valueChanged, this,
                [this](const QVariant &v) { setBackgroundColor(v.value<QColor>()); });
    }
    m_backgroundAnimation->stop();
    m_backgroundAnimation->setDuration(ms);
    // Starts from the colour now shown, so losing focus in the middle of a fade does not flash.
    // Each step goes through setBackgroundColor, which keeps the hint's band in the same colour.
    m_backgroundAnimation->setStartValue(m_backgroundColor);
    m_backgroundAnimation->setEndValue(to);
    m_backgroundAnimation->start();
    if (!isVisible())
        setBackgroundColor(to);
}

void CocoaTextField::switchHint(bool visible, const QColor &hintColor, const QColor &background, int ms)
{
    // Must be set first, because updateHint decides by it whether the hint is up.
    m_isHintVisible = visible;
    // Work out where the hint goes, then slide it there from where it stands now.
    const double from = m_hintDy;
    updateHint();
    const double to = m_hintTargetDy;
    // updateHint has just jumped to the target, so the old offset is put back before sliding.
    // Focusing an empty field 64 high with its hint on the border goes from 0 to -32; a filled one
    // has equal ends and stays still. The font changes at once; only the position is animated.
    m_hintDy = from;
    animateHintShift(to, ms);
    QPalette pal = m_hintLabel->palette();
    pal.setColor(QPalette::WindowText, hintColor);
    m_hintLabel->setPalette(pal);
    animateBackground(background, ms);
}

void CocoaTextField::focusInEvent(QFocusEvent *event)
{
    m_owners.note(this);
    if (!m_isHintVisible)
        switchHint(true, m_activeHintColor, m_focusedBackgroundColor, 200);
    // The clear button shows while editing only.
    setClearButtonEnabled(true);
    // Has to follow setClearButtonEnabled, which puts the button at Qt's default place.
    placeClearButton();
    QLineEdit::focusInEvent(event);
}

void CocoaTextField::focusOutEvent(QFocusEvent *event)
{
    // The focus-out of a dying screen or cell: its "editing finished" and the rest would reach a dead owner.
    if (m_owners.anyDying())
        blockSignals(true);
    if (m_isHintVisible) {
        switchHint(false, m_inactiveHintColor, m_defaultBackgroundColor, 300);
        m_currentBorderColor = m_borderColor;
    }
    setClearButtonEnabled(false);
    QLineEdit::focusOutEvent(event);
}

void CocoaTextField::paintEvent(QPaintEvent *event)
{
    {
        // The inner scope ends this painter before QLineEdit opens its own, as a widget can have
        // only one active painter at a time.
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // A stroke is centred on its path, so the path moves in by half the width; a border of 2
        // is inset by 1 and is not clipped.
        const double half = m_borderWidth / 2;
        const QRectF r = QRectF(rect()).adjusted(half, half, -half, -half);
        QPainterPath path;
        path.addRoundedRect(r, m_cornerRadius, m_cornerRadius);
        p.fillPath(path, m_backgroundColor);
        if (m_borderWidth > 0 && m_currentBorderColor.alpha() > 0) {
            p.setPen(QPen(m_currentBorderColor, m_borderWidth));
            p.drawPath(path);
        }
    }
    // The text goes over the fill, which shows through because the Base colour is transparent.
    QLineEdit::paintEvent(event);
}

void CocoaTextField::resizeEvent(QResizeEvent *event)
{
    // Runs first because QLineEdit puts its trailing buttons back at the right edge here;
    // placeClearButton then corrects them.
    QLineEdit::resizeEvent(event);
    const QRectF t = textRect();
    setTextMargins(int(t.x()), int(t.y()), std::max(int(width() - t.right()), m_rightInset), 0);
    placeClearButton();
    // The hint's base frame waits for the first real size, since before that there is no height to
    // centre it in.
    if (!m_initialBoundsWereCalculated && width() > 0 && height() > 0) {
        const QRectF measured = QFontMetricsF(m_hintLabel->font())
                                    .boundingRect(QRectF(0, 0, std::numeric_limits<float>::max(), height()),
                                                  Qt::AlignLeft, m_hintLabel->text());
        m_hintBase =
            QRectF(padding, 0, hintOnBorder ? std::floor(measured.width()) + 1 : width() - 3 * padding, height());
        m_initialBoundsWereCalculated = true;
    } else if (m_initialBoundsWereCalculated && !hintOnBorder) {
        // Later size changes reach the hint as a flexible width and height.
        m_hintBase.setWidth(std::max(0.0, width() - 3 * padding));
        m_hintBase.setHeight(height());
    } else if (m_initialBoundsWereCalculated) {
        // The width of a hint on the border belongs to fitHintWidth, so only the height follows
        // the field.
        m_hintBase.setHeight(height());
    }
    // A raised hint's offset can depend on the height: growing from 64 to 80 moves it from -32 to
    // -40.
    if (m_isHintVisible || !text().isEmpty())
        updateHint();
    placeLabels();
}

void CocoaTextField::adoptParent()
{
    // Without a parent the labels stay inside the field, and what reaches past its edges is
    // clipped.
    QWidget *host = parentWidget() ? parentWidget() : this;
    for (QLabel *label : {m_hintLabel.data(), m_errorLabel.data()}) {
        if (label && label->parentWidget() != host) {
            label->setParent(host);
            // setParent hides a widget, so visibility has to be set again to match the field's.
            label->setVisible(isVisibleTo(host) || host == this);
        }
    }
    m_hintLabel->raise();
    placeLabels();
}

void CocoaTextField::placeLabels()
{
    // The host can delete the labels before the field is gone.
    if (!m_hintLabel || !m_errorLabel)
        return;
    // Label geometry is in the host's coordinates: a field at y 100 with an offset of -32 puts the
    // hint at y 68. Inside the field itself the origin is zero.
    const QPoint origin = m_hintLabel->parentWidget() == this ? QPoint() : pos();
    m_hintLabel->setGeometry(m_hintBase.translated(origin.x(), origin.y() + m_hintDy).toRect());
    // During a shake the error label's position is left alone, since moving it here would disturb
    // the motion.
    if (!property("orvShaking").toBool() && !m_errorLabel->property("orvShaking").toBool())
        m_errorLabel->move(origin + QPoint(width() - m_errorLabel->width(), int(height() + padding / 4)));
}

bool CocoaTextField::event(QEvent *event)
{
    // The base class handles the event first; the cases below then bring the labels into line.
    const bool result = QLineEdit::event(event);
    switch (event->type()) {
    case QEvent::ParentChange:
        adoptParent();
        break;
    case QEvent::Move:
        // As siblings of the field, the labels do not move with it by themselves.
        placeLabels();
        break;
    case QEvent::Show:
    case QEvent::Hide:
        // Labels inside the field follow its visibility without help; those in the parent need it
        // passed on.
        if (m_hintLabel && m_hintLabel->parentWidget() != this) {
            m_hintLabel->setVisible(event->type() == QEvent::Show);
            m_errorLabel->setVisible(event->type() == QEvent::Show);
            m_hintLabel->raise();
            m_errorLabel->raise();
        }
        break;
    default:
        break;
    }
    return result;
}
