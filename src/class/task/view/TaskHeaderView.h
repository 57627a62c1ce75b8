#pragma once

#include <QPixmap>
#include <QWidget>

#include <functional>

class KitButton;
class KitView;
class QLabel;

// The points card at the top of the task centre and the sign-in page: the user's points and the button that leads
// to the points mall.
class TaskHeaderView : public QWidget
{
    Q_OBJECT
public:
    explicit TaskHeaderView(QWidget *parent = nullptr);

    QLabel *integralL() const { return m_integralL; }
    KitButton *exchangeB() const { return m_exchangeB; }
    QLabel *coinImageView() const { return m_coinImageView; }
    std::function<void()> exchangeAction;
    void setCoinImage(const QPixmap &image);

private:
    QLabel *m_integralL = nullptr;
    KitView *m_grandientView = nullptr;
    QLabel *m_coinImageView = nullptr;
    QLabel *m_integralImageView = nullptr;
    QLabel *m_integralTitleL = nullptr;
    KitButton *m_exchangeB = nullptr;
};
