#pragma once

#include "base/cell/BaseShadowTableViewCell.h"
#include "class/user/model/MessageListModel.h"

#include <functional>
#include <optional>

class KitButton;
class QLabel;

// One message in a card: title, unread dot, text, time and "Check detail".
class MessageListCell : public BaseShadowTableViewCell
{
    Q_OBJECT
public:
    explicit MessageListCell(const QString &reuseIdentifier = QStringLiteral("MessageListCell"),
                             QWidget *parent = nullptr);

    void setModel(const std::optional<MessageListModel> &model);
    const std::optional<MessageListModel> &model() const { return m_model; }
    QLabel *titleLabel() const { return m_titleL; }
    QLabel *timeLabel() const { return m_timeL; }
    QWidget *redDot() const { return m_redDotV; }
    KitButton *detailButton() const { return m_detailB; }

    // The detail button: the screen opens the link and marks the message read.
    std::function<void(const MessageListModel &)> detailAction;

    static QString timeText(double milliseconds);
    // The row's height in a table this wide: the text under the title takes as many lines as it needs.
    static double heightFor(const MessageListModel &model, double width);

protected:
    void setupUI() override;

private:
    std::optional<MessageListModel> m_model;
    QLabel *m_titleL = nullptr;
    QLabel *m_descL = nullptr;
    QWidget *m_redDotV = nullptr;
    QWidget *m_line = nullptr;
    QLabel *m_timeL = nullptr;
    KitButton *m_detailB = nullptr;
};
