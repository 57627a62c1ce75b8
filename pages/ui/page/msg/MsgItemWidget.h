#pragma once

#include "pages/ui/page/msg/MsgModels.h"

#include <QWidget>

#include <optional>

namespace lumen {

// One message card: title with the red dot, content, a thin line and the date. A tap (not a drag) reports the
// message's link when it has one.
class MsgItemWidget : public QWidget
{
    Q_OBJECT
public:
    explicit MsgItemWidget(const MsgModel &message, QWidget *parent = nullptr);
    const MsgModel &message() const { return m_message; }

Q_SIGNALS:
    void linkTapped(const QString &link);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    MsgModel m_message;
    std::optional<QPoint> m_press;
};

} // namespace lumen
