/*
 * Presents a short digit code as separate boxes while a single transparent line edit, stretched
 * over the whole widget, takes focus and keys. The code lives in that line edit alone; text() and
 * paintEvent read it from there. Each change repaints the boxes and is then passed on through
 * textChanged.
 */
#include "CodeInputView.h"

#include "base/KitScreen.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"

#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpressionValidator>

CodeInputView::CodeInputView(QWidget *parent)
    : QWidget(parent)
    , m_input(new QLineEdit(this))
{
    setObjectName(QStringLiteral("codeInputView"));
    const double w = KitScreen::width();
    // The gap is a sixth of what four boxes leave of the screen width. On a width of 390 that is
    // (390 - 240) / 6 = 25, giving 3 * 25 + 240 = 315.
    resize(int((w - codeLength * boxSize) / 6 * (codeLength - 1) + codeLength * boxSize), boxSize);
    m_input->setObjectName(QStringLiteral("codeInput"));
    m_input->setMaxLength(codeLength);
    // The 4 in the pattern has to follow codeLength if that changes.
    m_input->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,4}")), m_input));
    m_input->setInputMethodHints(Qt::ImhDigitsOnly);
    m_input->setFrame(false);
    // The field only takes the keys; the boxes show the digits.
    QPalette pal = m_input->palette();
    for (auto role : {QPalette::Base, QPalette::Text, QPalette::Highlight, QPalette::HighlightedText})
        pal.setColor(role, Palette::clear());
    m_input->setPalette(pal);
    connect(m_input, &QLineEdit::textChanged, this, [this](const QString &text) {
        update();
        Q_EMIT textChanged(text, text.size() == codeLength);
    });
}

QString CodeInputView::text() const
{
    return m_input->text();
}

void CodeInputView::beginEditing()
{
    m_input->setFocus(Qt::OtherFocusReason);
}

void CodeInputView::resizeEvent(QResizeEvent *)
{
    m_input->setGeometry(rect());
}

QRectF CodeInputView::boxRect(int index) const
{
    // Derived from the actual width, so the boxes spread when the widget is resized: at 315 they
    // start at 0, 85, 170 and 255.
    const double gap = codeLength > 1 ? (width() - codeLength * boxSize) / double(codeLength - 1) : 0;
    return QRectF(index * (boxSize + gap), 0, boxSize, boxSize);
}

void CodeInputView::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QString code = m_input->text();
    // The box awaiting the next digit: with two digits typed it is index 2. Without focus it is
    // -1, and with four digits it is 4, so no box is highlighted.
    const int editing = m_input->hasFocus() ? int(code.size()) : -1;
    p.setFont(Fonts::din(25));
    for (int i = 0; i < codeLength; ++i) {
        // Half a pixel inwards keeps the one-pixel outline inside the widget.
        const QRectF box = boxRect(i).adjusted(0.5, 0.5, -0.5, -0.5);
        const bool filled = i < code.size() && i != editing;
        QPainterPath path;
        path.addRoundedRect(box, 15, 15);
        p.fillPath(path, filled ? Palette::lightBackground() : Palette::background());
        if (!filled) {
            p.setPen(QPen(i == editing ? Palette::theme() : Palette::border(), 1));
            p.drawPath(path);
        }
        if (i < code.size()) {
            p.setPen(Palette::text());
            p.drawText(box, Qt::AlignCenter, code.mid(i, 1));
        }
    }
}
