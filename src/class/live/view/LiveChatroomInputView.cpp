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
#include "base/view/textfield/FieldEditing.h"
#include "class/live/model/LiveExpressions.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "platform/Localization.h"
#include "quandel/QDLDeviceInfo.h"
#include "tool/transcation/view/ActionDisabledField.h"

#include <QEvent>
#include <QPointer>

LiveChatroomInputView::LiveChatroomInputView(QWidget *parent)
    : BaseView(parent)
{
    setObjectName(QStringLiteral("liveInputBar"));
    resize(int(KitScreen::width()), int(QDLDeviceInfo::safeAreaBottomAdapter(50)));
    setBackgroundColor(Palette::background());
    // The bar fills itself opaque: the chat moving under it every frame then leaves it unpainted.
    setAttribute(Qt::WA_OpaquePaintEvent);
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
    // Every change is checked by what it puts in, however it came: keys, an input method's commit, a drop, the
    // expression keyboard.
    connect(m_input, &QLineEdit::textChanged, this, [this](const QString &text) { checkChange(text); });
    connect(m_input, &QLineEdit::returnPressed, this, [this] { returnPressed(); });
    // A tap into the expression-only field brings its keyboard up, as the button does; a window coming forward is
    // no tap, and gives the focus back, so a room the launch link opened looks as one opened any other way.
    m_editing = new FieldEditing(
        m_input,
        [this](bool up) {
            if (up && !freeTyping())
                showExpressionKeyboard(true);
        },
        this);
    m_editing->setGivesBackWindowFocus(true);
    m_input->installEventFilter(this);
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
    // The choice shows the next time the keyboard comes up: a keyboard on screen stays until editing ends.
    LiveChatroomExpressionKeyboard::shared()->inputResponder = m_input;
}

bool LiveChatroomInputView::isKeyboardShown() const
{
    return m_keyboardShown;
}

bool LiveChatroomInputView::isEditing() const
{
    return m_keyboardShown || m_input->hasFocus() || (window() && window()->focusWidget() == m_input);
}

void LiveChatroomInputView::toggleKeyboard()
{
    if (isEditing()) {
        m_input->clearFocus();
        showExpressionKeyboard(false);
        return;
    }
    m_input->setFocus(Qt::OtherFocusReason);
    // A free typer types with the computer's keyboard; the expression keyboard is the expression-only field's.
    if (!freeTyping())
        showExpressionKeyboard(true);
}

void LiveChatroomInputView::showExpressionKeyboard(bool shown)
{
    if (m_keyboardShown == shown)
        return;
    LiveChatroomExpressionKeyboard *keyboard = LiveChatroomExpressionKeyboard::shared();
    keyboard->inputResponder = m_input;
    m_keyboardShown = shown;
    if (keyboardHost)
        keyboardHost(keyboard, shown);
}

bool LiveChatroomInputView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_input)
        m_editing->handle(event);
    return BaseView::eventFilter(watched, event);
}

void LiveChatroomInputView::clearAndResign()
{
    m_input->clear();
    m_input->clearFocus();
    showExpressionKeyboard(false);
}

void LiveChatroomInputView::returnPressed()
{
    if (messageBlock)
        messageBlock(m_input->text());
}

void LiveChatroomInputView::checkChange(const QString &text)
{
    if (m_reverting)
        return;
    const QString inserted = insertedText(m_accepted, text);
    const LiveExpressions::Verdict verdict = LiveExpressions::check(inserted, freeTyping());
    if (verdict == LiveExpressions::Verdict::accept) {
        m_accepted = text;
        return;
    }
    const int cursor = std::min(int(m_accepted.size()), std::max(0, m_input->cursorPosition() - int(inserted.size())));
    m_reverting = true;
    m_input->setText(m_accepted);
    m_input->setCursorPosition(cursor);
    m_reverting = false;
    const QString tip = localized(LiveExpressions::verdictTextKey(verdict));
    if (QWidget *top = KeyWindow::topViewController(); top && !tip.isEmpty())
        Toast::show(tip, top);
}

QString LiveChatroomInputView::insertedText(const QString &before, const QString &after)
{
    // What is new between the unchanged start and the unchanged end; whole characters only.
    qsizetype head = 0;
    const qsizetype most = std::min(before.size(), after.size());
    while (head < most && before.at(head) == after.at(head))
        ++head;
    if (head > 0 && after.at(head - 1).isHighSurrogate())
        --head;
    qsizetype tail = 0;
    while (tail < most - head && before.at(before.size() - 1 - tail) == after.at(after.size() - 1 - tail))
        ++tail;
    if (tail > 0 && after.at(after.size() - tail).isLowSurrogate())
        --tail;
    return after.mid(head, after.size() - head - tail);
}
