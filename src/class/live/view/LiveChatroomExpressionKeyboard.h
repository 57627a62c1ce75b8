#pragma once

#include "base/view/BaseView.h"

#include <QList>
#include <QPointer>

#include <functional>

class KitButton;
class QLineEdit;
class ScrollView;

// The chat's own keyboard for expressions: an emoji page whose emojis are typed into the field (with delete and
// send), and a page of custom images each sent at once as its code. One keyboard serves every room.
class LiveChatroomExpressionKeyboard : public BaseView
{
    Q_OBJECT
public:
    enum class CommonExpressionType { emoji, custom };
    static LiveChatroomExpressionKeyboard *shared();

    QPointer<QLineEdit> inputResponder;
    std::function<void(const QString &)> messageBlock;

    CommonExpressionType currentType() const { return m_current; }
    void selectType(CommonExpressionType type);
    QList<KitButton *> items() const { return m_items; }
    KitButton *deleteButton() const { return m_deleteButton; }
    KitButton *sendButton() const { return m_sendButton; }
    QWidget *buttonContainer() const { return m_buttonContainer; }
    KitButton *tab(CommonExpressionType type) const { return m_tabs.value(int(type)); }

    void chooseEmoji(const QString &emoji);
    void chooseCustom(int number);
    void deleteBackward();
    void send();

private:
    explicit LiveChatroomExpressionKeyboard(QWidget *parent = nullptr);
    void reloadItems();

    CommonExpressionType m_current = CommonExpressionType::emoji;
    ScrollView *m_grid = nullptr;
    QWidget *m_buttonContainer = nullptr;
    KitButton *m_deleteButton = nullptr;
    KitButton *m_sendButton = nullptr;
    QList<KitButton *> m_tabs;
    QList<KitButton *> m_items;
};
