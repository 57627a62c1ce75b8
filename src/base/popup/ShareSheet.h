#pragma once

#include "base/popup/BasePopupView.h"

#include <QImage>
#include <QUrl>

#include <functional>

class KitButton;

// The share sheet: what is shared (a title, a link, an image, each optional) over the actions that fit it, "copy
// link" and "save image", and a cancel button. Rises from the bottom edge.
class ShareSheet : public BasePopupView
{
    Q_OBJECT
public:
    ShareSheet(const QString &title, const QUrl &link, const QImage &image, QWidget *parent = nullptr);

    // Writes the image to the photo album; the sheet has closed when it runs.
    std::function<void(const QImage &)> saveImage;

    double widthRatio() const override { return 1.0; }
    double popupHeight(double) const override { return height(); }

    QString title() const { return m_title; }
    QUrl link() const { return m_link; }
    QImage image() const { return m_image; }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    void setupUI();
    KitButton *addAction(const QString &objectName, const QString &title, std::function<void()> action, int top);

    QString m_title;
    QUrl m_link;
    QImage m_image;
};
