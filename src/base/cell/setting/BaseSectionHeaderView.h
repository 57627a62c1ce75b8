#pragma once

#include <QWidget>

class QLabel;

// The plain title header of a settings section, as wide as the screen.
class BaseSectionHeaderView : public QWidget
{
    Q_OBJECT
public:
    BaseSectionHeaderView(const QString &title, double height, QWidget *parent = nullptr);
    QLabel *titleLabel() const { return m_titleLabel; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QLabel *m_titleLabel = nullptr;
};
