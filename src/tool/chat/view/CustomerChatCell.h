#pragma once

#include "base/view/table/TableViewCell.h"
#include "tool/chat/CustomerChatDesk.h"

#include <QRectF>
#include <QStringList>

// One line of the customer chat: the visitor's on the right in the theme colour, the desk's on the left under the
// agent's name; a line on its way to the desk, or one the desk did not take, says so under it.
class CustomerChatCell : public TableViewCell
{
    Q_OBJECT
public:
    // Where a line's bubble goes in a cell of a width, and its text as it is broken into lines.
    struct Bubble
    {
        QRectF rect;
        QRectF textRect;
        QStringList lines;
    };

    explicit CustomerChatCell(QWidget *parent = nullptr);

    void setLine(const CustomerChatLine &line);
    const CustomerChatLine &line() const { return m_line; }
    Bubble bubble() const { return bubbleFor(m_line, width()); }
    static double heightFor(const CustomerChatLine &line, double width);
    // What shows under a line: that it is being sent, or that it failed; empty for the others.
    static QString noteFor(const CustomerChatLine &line);
    QString note() const { return noteFor(m_line); }
    static Bubble bubbleFor(const CustomerChatLine &line, double width);

protected:
    void paintEvent(QPaintEvent *) override;

private:
    CustomerChatLine m_line;
};
