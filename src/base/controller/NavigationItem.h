#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

// What a screen shows in its navigation bar: its title, an optional title view and the bar button items.
class NavigationItem : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    QString title() const { return m_title; }
    void setTitle(const QString &title);

    QWidget *titleView() const { return m_titleView; }
    void setTitleView(QWidget *view);

    QWidget *leftBarButtonItem() const { return m_left; }
    void setLeftBarButtonItem(QWidget *item);
    QWidget *rightBarButtonItem() const { return m_right; }
    void setRightBarButtonItem(QWidget *item);

    bool hidesBackButton() const { return m_hidesBackButton; }
    void setHidesBackButton(bool hides) { m_hidesBackButton = hides; }

Q_SIGNALS:
    void titleChanged(const QString &title);
    void itemsChanged();

private:
    QString m_title;
    QPointer<QWidget> m_titleView;
    QPointer<QWidget> m_left;
    QPointer<QWidget> m_right;
    bool m_hidesBackButton = false;
};
