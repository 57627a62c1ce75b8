#pragma once

#include <QObject>
#include <QUrl>

// Takes the addresses the app hands to the desktop's opener (QDesktopServices::setUrlHandler).
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public Q_SLOTS:
    void open(const QUrl &url) { urls << url; }
};
