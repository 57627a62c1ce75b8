/*
 * Builds an amount field with a fixed prefix, a separator line and a wrapped tip below. Keys from
 * the number keyboard come back through the delegate methods, where NumberFieldFilter judges each
 * edit. An event filter on the field reports the end of editing to didEndEndingBlock, unless an
 * owner noted at focus-in is being destroyed.
 */
#include "base/view/textfield/BaseTipTextField.h"

#include "base/view/keyboard/KeyboardView.h"
#include "base/view/label/EdgeLabel.h"
#include "base/view/textfield/NumberFieldFilter.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Metrics.h"
#include "extension/ui/Palette.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>

namespace {
constexpr int fieldHeight = 35;
constexpr int separatorTop = 47;
// The tip starts at 35 + 20 = 55, below the separator at 47.
constexpr int tipTop = fieldHeight + 20;
} // namespace

BaseTipTextField::BaseTipTextField(QWidget *parent)
    : BaseView(parent)
{
    setup();
}

BaseTipTextField::~BaseTipTextField()
{
    // The keyboard can outlive this view, so it must not keep a delegate pointer to it.
    if (m_keyboard)
        m_keyboard->setDelegate(nullptr);
}

void BaseTipTextField::setup()
{
    m_field = new QLineEdit(this);
    m_field->setFrame(false);
    m_field->setFont(Fonts::din(21));
    QPalette pal = m_field->palette();
    pal.setColor(QPalette::Text, Palette::text());
    pal.setColor(QPalette::Base, Qt::transparent);
    m_field->setPalette(pal);

    m_prefix = new EdgeLabel(m_field);
    m_prefix->setText(QStringLiteral("$ "));
    m_prefix->setTextColor(Palette::text());
    m_prefix->setFont(Fonts::din(21));
    m_prefix->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_prefix->resize(m_prefix->sizeHint().width(), fieldHeight);
    // The prefix is a child laid over the field, not part of its text; the margin keeps typed
    // digits clear of it, and field()->text() returns the amount without "$ ".
    m_field->setTextMargins(m_prefix->width(), 0, 0, 0);

    m_keyboard = KeyboardView::makeForInput(this, m_field);
    m_field->installEventFilter(this);

    m_tipLabel = new QLabel(this);
    m_tipLabel->setTextFormat(Qt::PlainText);
    QPalette tipPal = m_tipLabel->palette();
    tipPal.setColor(QPalette::WindowText, Palette::subText());
    m_tipLabel->setPalette(tipPal);
    m_tipLabel->setFont(Fonts::system(12));
    m_tipLabel->setWordWrap(true);

    m_separator = new QWidget(this);
    m_separator->setAutoFillBackground(true);
    QPalette linePal = m_separator->palette();
    linePal.setColor(QPalette::Window, Palette::line());
    m_separator->setPalette(linePal);
}

bool BaseTipTextField::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_field && event->type() == QEvent::FocusIn)
        m_owners.note(m_field);
    if (watched == m_field && event->type() == QEvent::FocusOut) {
        // The focus-out of a dying screen or cell: the callbacks would reach a dead owner.
        if (m_owners.anyDying()) {
            didEndEndingBlock = nullptr;
            // The field handles this focus-out after the filter returns, and would emit
            // editingFinished then.
            m_field->blockSignals(true);
        }
        if (didEndEndingBlock)
            didEndEndingBlock(m_field->text());
    }
    return BaseView::eventFilter(watched, event);
}

bool BaseTipTextField::keyboardViewShouldInput(KeyboardView *)
{
    return true;
}

bool BaseTipTextField::keyboardView(KeyboardView *, int location, int length, const QString &replacement)
{
    // The last argument is the limit of two decimals.
    return NumberFieldFilter::judge(m_field, location, length, replacement, 2);
}

QSize BaseTipTextField::sizeHint() const
{
    const int w = width() > 0 ? width() : int(Metrics::kScreenWidth());
    // Must use the same w - 30 as resizeEvent, or the tip would wrap differently from its measured
    // height. A 30-high tip gives 55 + 30 = 85; an empty one gives 55.
    const int tipHeight = m_tipLabel->text().isEmpty() ? 0 : m_tipLabel->heightForWidth(w - 30);
    return QSize(w, tipTop + std::max(0, tipHeight));
}

void BaseTipTextField::resizeEvent(QResizeEvent *event)
{
    BaseView::resizeEvent(event);
    const int w = width();
    m_field->setGeometry(15, 0, w - 30, fieldHeight);
    // toAlignedRect rounds outwards, so a line thinner than one unit still gets a whole one.
    m_separator->setGeometry(QRectF(15, separatorTop, w - 30, Metrics::kOnePixel()).toAlignedRect());
    m_tipLabel->setGeometry(15, tipTop, w - 30, std::max(0, height() - tipTop));
}
