#pragma once

#include <QWidget>

#include <optional>

class QLabel;

// The large title and its grey sub-title at the top of every sign-in screen: as wide as the screen.
class LoginTitleView : public QWidget
{
    Q_OBJECT
public:
    LoginTitleView(const QString &title, const std::optional<QString> &subTitle, QWidget *parent = nullptr);

    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *subTitleLabel() const { return m_subTitleLabel; }

private:
    QLabel *m_titleLabel;
    QLabel *m_subTitleLabel;
};
