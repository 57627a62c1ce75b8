#include "LiveChatroomInputView.h"

#include "LiveChatroomExpressionKeyboard.h"
#include "base/KitScreen.h"
#include "base/controller/KeyWindow.h"
#include "base/controller/ViewController.h"
#include "base/layout/AnchorLayout.h"
#include "base/view/KitButton.h"
#include "base/view/KitImage.h"
#include "base/view/KitView.h"
#include "base/view/Toast.h"
#include "class/live/model/LiveExpressions.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "platform/Localization.h"
#include "quandel/QDLDeviceInfo.h"
#include "tool/transcation/view/ActionDisabledField.h"

#include <QKeyEvent>
#include <QPointer>

LiveChatroomInputView::LiveChatroomInputView(QWidget *parent)
    : BaseView(parent)
{
    setObjectName(QStringLiteral("liveInputBar"));
    resize(int(KitScreen::width()), int(QDLDeviceInfo::safeAreaBottomAdapter(50)));
    setBackgroundColor(Palette::background());
    m_container = new KitView(this);
    m_container->setBackgroundColor(Palette::lightBackground());
    m_container->setCornerRadius(15.5);
    m_input = new ActionDisabledField(m_container);
    m_input->setObjectName(QStringLiteral("liveInput"));
    m_input->setFrame(false);
    m_input->setFont(Fonts::system(13));
    m_input->setPlaceholderText(localized(QStringLiteral("Living_Say_Something")));
    QPalette field = m_input->palette();
    field.setColor(QPalette::Text, Palette::text());
    field.setColor(QPalette::PlaceholderText, Palette::subText());
    field.setColor(QPalette::Base, Palette::lightBackground());
    m_input->setPalette(field);
    m_input->installEventFilter(this);
    connect(m_input, &QLineEdit::returnPressed, this, [this] { returnPressed(); });
    m_emojiButton = new KitButton(this);
    m_emojiButton->setObjectName(QStringLiteral("emojiButton"));
    m_emojiButton->setImage(KitImage::named(QStringLiteral("icon_living_emoji")));
    QPointer<LiveChatroomInputView> self(this);
    m_emojiButton->addTapAction([self](KitButton *) {
        if (self)
            self->toggleKeyboard();
    });
    AnchorLayout::make(m_emojiButton).right(rightOf(this), -15).size(30, 30).top(topOf(this), 10);
    AnchorLayout::make(m_container)
        .left(leftOf(this), 15)
        .top(topOf(this), 9.5)
        .height(31)
        .right(leftOf(m_emojiButton), -10);
    AnchorLayout::make(m_input)
        .left(leftOf(m_container), 15)
        .right(rightOf(m_container), -15)
        .top(topOf(m_container))
        .bottom(bottomOf(m_container));
    LiveChatroomExpressionKeyboard::shared()->inputResponder = m_input;
}

void LiveChatroomInputView::updateInputMode()
{
    LiveChatroomExpressionKeyboard::shared()->inputResponder = m_input;
    // Free typing puts the expression keyboard away; the next tap of the button brings it when it is needed.
    if (freeTyping() && m_keyboardShown)
        toggleKeyboard();
}

bool LiveChatroomInputView::isKeyboardShown() const
{
    return m_keyboardShown;
}

void LiveChatroomInputView::toggleKeyboard()
{
    LiveChatroomExpressionKeyboard *keyboard = LiveChatroomExpressionKeyboard::shared();
    keyboard->inputResponder = m_input;
    m_keyboardShown = !m_keyboardShown;
    if (keyboardHost)
        keyboardHost(keyboard, m_keyboardShown);
    if (m_keyboardShown)
        m_input->setFocus();
}

void LiveChatroomInputView::clearAndResign()
{
    m_input->clear();
    m_input->clearFocus();
    if (m_keyboardShown)
        toggleKeyboard();
}

void LiveChatroomInputView::returnPressed()
{
    if (messageBlock)
        messageBlock(m_input->text());
}

bool LiveChatroomInputView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_input && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        const QString text = key->text();
        const bool typesText =
            !text.isEmpty() && !text.at(0).isNull() && text.at(0).unicode() >= 0x20 && text.at(0).unicode() != 0x7F;
        if (typesText) {
            const LiveExpressions::Verdict verdict = LiveExpressions::check(text, freeTyping());
            if (verdict != LiveExpressions::Verdict::accept) {
                const QString tip = localized(LiveExpressions::verdictTextKey(verdict));
                if (QWidget *top = KeyWindow::topViewController(); top && !tip.isEmpty())
                    Toast::show(tip, top);
                return true;
            }
        }
    }
    return BaseView::eventFilter(watched, event);
}
