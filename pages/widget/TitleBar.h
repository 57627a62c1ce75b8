#pragma once

#include <QRgb>
#include <QWidget>

class QLabel;
class QAbstractButton;

namespace lumen {

// A page's top bar: back arrow, one-line title, an element at the right end.
class TitleBar : public QWidget
{
    Q_OBJECT
public:
    TitleBar(const QString &title, QRgb backgroundColor, QRgb foregroundColor, QWidget *rightView = nullptr,
             QWidget *parent = nullptr);
    void setTitle(const QString &title);
    QString title() const;
    // Room above the bar's content, in the bar's colour (the status bar area).
    void setTopInset(int inset);
    QAbstractButton *backButton() const { return m_back; }
    // The right element's touch area (nullptr without one).
    QWidget *rightArea() const { return m_right; }

Q_SIGNALS:
    void backTapped();
    void rightTapped();

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QRgb m_background;
    QLabel *m_title;
    QString m_fullTitle;
    QAbstractButton *m_back;
    QWidget *m_right = nullptr;
};

} // namespace lumen
