#pragma once

#include <QWidget>

class QLabel;

// A section title of the live list with a small bar in front.
class LiveListTitleView : public QWidget
{
    Q_OBJECT
public:
    explicit LiveListTitleView(const QString &title, QWidget *parent = nullptr);
    QString title() const;

private:
    QLabel *m_label = nullptr;
};
