#pragma once

#include <QAbstractButton>

// One item of the root tab bar: its image above its title, in the selected or normal look.
class TabBarItemButton : public QAbstractButton
{
    Q_OBJECT
public:
    TabBarItemButton(const QString &title, const QString &image, const QString &selectedImage,
                     QWidget *parent = nullptr);

    QString imageName() const { return m_imageName; }
    QSize sizeHint() const override { return QSize(60, 49); }
    static constexpr int imageSide = 24;
    // Where and in which font the title is drawn, under the image.
    QRect titleRect() const;
    static QFont titleFont();
    bool hasImages() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_imageName;
    QString m_image;
    QString m_selectedImage;
};
