#pragma once

#include "base/view/BaseView.h"

#include <QPixmap>
#include <QPointer>

class KitButton;
class QLabel;
class ScrollView;

// A bar drawn by the screen itself over its top image: transparent with a white arrow and title, turning opaque
// white with a dark arrow and title as the list scrolls up (fully at 64 points).
class CustomNavigationBar : public BaseView
{
    Q_OBJECT
public:
    CustomNavigationBar(const QString &title, const QPixmap &normalBackImage, const QPixmap &scrollBackImage,
                        const QColor &normalTitleColor, const QColor &scrollTitleColor,
                        const QColor &normalBackgroundColor, const QColor &scrollBackgroundColor,
                        KitButton *titleImageB, KitButton *rightB, ScrollView *scrollView, QWidget *parent = nullptr);
    // The usual bar: white arrow and title over the image, dark on white when scrolled.
    static CustomNavigationBar *make(const QString &title, ScrollView *scrollView, KitButton *titleImageB = nullptr,
                                     KitButton *rightB = nullptr, QWidget *parent = nullptr);

    KitButton *backB() const { return m_backB; }
    QLabel *titleL() const { return m_titleL; }
    KitButton *titleImageB() const { return m_titleImageB; }
    KitButton *rightB() const { return m_rightB; }
    QString title;
    QPixmap normalBackImage;
    QPixmap scrollBackImage;
    QColor normalTitleColor;
    QColor scrollTitleColor;
    QColor normalBackgroundColor;
    QColor scrollBackgroundColor;
    QFont titleFont;
    double currentAlpha() const { return m_alpha; }
    bool isOpaqueLook() const { return m_opaque; }

    virtual void setupUI();
    virtual void updateForScroll(double y);

private:
    KitButton *m_backB = nullptr;
    QLabel *m_titleL = nullptr;
    QPointer<KitButton> m_titleImageB;
    QPointer<KitButton> m_rightB;
    QPointer<ScrollView> m_scrollView;
    double m_alpha = 0;
    bool m_opaque = false;
};
