#pragma once

#include "base/cell/BaseTableViewCell.h"
#include "class/user/model/MessageListModel.h"

#include <QTimeZone>

#include <optional>

class QLabel;

// One cash-bonus message in a white card: title, text (centred, as many lines as it needs) and issue time.
class CashBonusCell : public BaseTableViewCell
{
    Q_OBJECT
public:
    explicit CashBonusCell(const QString &reuseIdentifier = QStringLiteral("CashBonusCell"), QWidget *parent = nullptr);

    const std::optional<MessageListModel> &model() const { return m_model; }
    // A message redraws the card; none keeps what it shows.
    void setModel(const std::optional<MessageListModel> &model);

    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *contentLabel() const { return m_contentLabel; }
    QLabel *timeLabel() const { return m_timeLabel; }

    // "MM-dd HH:mm:ss" of a time in milliseconds since 1970.
    static QString timeText(double milliseconds, const QTimeZone &zone = QTimeZone::systemTimeZone());
    // The row's height for a message at a table width: the card's fixed lines plus the wrapped text.
    static double rowHeight(const std::optional<MessageListModel> &model, double tableWidth);

protected:
    void setupUI() override;

private:
    std::optional<MessageListModel> m_model;
    QWidget *m_container = nullptr;
    QWidget *m_seprator = nullptr;
    QLabel *m_titleLabel = nullptr;
    QLabel *m_contentLabel = nullptr;
    QLabel *m_timeLabel = nullptr;
};
