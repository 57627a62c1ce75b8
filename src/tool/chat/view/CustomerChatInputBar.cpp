/*
 * Builds the input row and passes typed text on through sendRequested. The button and the Return
 * key both end in send, which drops blank text, clears the field and then emits; what becomes of
 * the text is up to the listener.
 */
#include "CustomerChatInputBar.h"

#include "base/layout/AnchorLayout.h"
#include "base/view/KitButton.h"
#include "base/view/ViewExtensions.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "platform/Localization.h"

#include <QLineEdit>
#include <QPainter>

CustomerChatInputBar::CustomerChatInputBar(QWidget *parent)
    : QWidget(parent)
    , m_field(new QLineEdit(this))
{
    setObjectName(QStringLiteral("customerChatInput"));
    m_field->setObjectName(QStringLiteral("customerChatField"));
    m_field->setPlaceholderText(localized(QStringLiteral("Living_Say_Something")));
    m_field->setFont(Fonts::system(14));
    m_field->setFrame(false);
    m_field->setTextMargins(12, 0, 12, 0);
    QPalette pal = m_field->palette();
    pal.setColor(QPalette::Base, Palette::lightBackground());
    pal.setColor(QPalette::Text, Palette::text());
    pal.setColor(QPalette::PlaceholderText, Palette::placeholderGray());
    m_field->setPalette(pal);
    m_send = themeButton(
        localized(QStringLiteral("Btn_Send")), Fonts::system(14), Palette::theme(), Palette::disabledTheme(),
        [this](KitButton *) { send(); }, 18, this);
    m_send->setObjectName(QStringLiteral("customerChatSend"));
    // The field starts empty and textChanged has not fired yet, so the button is switched off by
    // hand.
    m_send->setEnabled(false);
    connect(m_field, &QLineEdit::textChanged, this,
            [this](const QString &text) { m_send->setEnabled(!text.trimmed().isEmpty()); });
    connect(m_field, &QLineEdit::returnPressed, this, &CustomerChatInputBar::send);

    // The field's right edge hangs on the button. In a bar 375 wide the button spans 296 to 360
    // and the field 15 to 286.
    AnchorLayout::make(m_send).right(rightOf(this), -15).centerY(centerYOf(this)).size(64, 36);
    AnchorLayout::make(m_field).left(leftOf(this), 15).right(leftOf(m_send), -10).centerY(centerYOf(this)).height(36);
}

void CustomerChatInputBar::send()
{
    const QString text = m_field->text();
    // Return gets here even while the button is disabled, so blanks are tested again.
    if (text.trimmed().isEmpty())
        return;
    // The text was copied above; clearing also fires textChanged, which disables the button.
    m_field->clear();
    Q_EMIT sendRequested(text);
}

void CustomerChatInputBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Palette::background());
    painter.fillRect(QRectF(0, 0, width(), 1), Palette::line());
}
