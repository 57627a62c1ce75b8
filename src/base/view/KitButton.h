#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QFont>
#include <QMargins>
#include <QPixmap>

#include "base/view/PaintCache.h"

#include <functional>
#include <optional>

// The kit's button: a title and an optional image drawn by us, with a fill per state (normal, disabled), rounded
// corners, a border, a title colour per state (normal, selected) and an image per state (normal, selected).
class KitButton : public QAbstractButton
{
    Q_OBJECT
public:
    // Where the title stands relative to the image.
    enum class Position { top = 0, bottom = 1, left = 2, right = 3 };

    explicit KitButton(QWidget *parent = nullptr);

    void setTitle(const QString &title);
    QString title() const { return text(); }
    void setTitleColor(const QColor &c)
    {
        if (m_titleColor == c)
            return; // rows set their look again on every tick
        m_titleColor = c;
        update();
    }
    void setSelectedTitleColor(const QColor &c)
    {
        m_selectedTitleColor = c;
        update();
    }
    QColor titleColor() const { return m_titleColor; }
    void setTitleFont(const QFont &f);
    void setBackgroundColor(const QColor &normal, const QColor &disabled = QColor());
    QColor backgroundColor() const { return m_background; }
    QColor currentBackgroundColor() const;
    void setCornerRadius(double r)
    {
        m_radius = r;
        update();
    }
    double cornerRadius() const { return m_radius; }
    void setBorder(double width, const QColor &color);
    double borderWidth() const { return m_borderWidth; }
    void setImage(const QPixmap &image)
    {
        m_image = image;
        updateGeometry();
        update();
    }
    void setSelectedImage(const QPixmap &image)
    {
        m_selectedImage = image;
        update();
    }
    QPixmap currentImage() const;
    void setContentInsets(QMargins m)
    {
        m_insets = m;
        updateGeometry();
    }
    void setUnderlined(bool u);
    // Places the title above, below, left or right of the image, `spacing` points apart; the pair stays centred.
    void adjustAt(Position position, double spacing);
    Position titlePosition() const { return m_position; }
    // The title left of the image (the arrow buttons), or right of it.
    void setTitleBeforeImage(bool before, double spacing)
    {
        adjustAt(before ? Position::left : Position::right, spacing);
    }
    // Where the title and the image are drawn in the button (tests and hit areas read them).
    QRectF titleRect() const;
    QRectF imageRect() const;
    // The title as drawn: broken into the lines of its title rectangle, each line elided to its width.
    const QString &shownTitle() const { return titleLayout().shown; }
    void setSelected(bool s)
    {
        m_selected = s;
        update();
    }
    bool isSelected() const { return m_selected; }

    // The button's own stored tap action; a new one replaces the old.
    void addTapAction(std::function<void(KitButton *)> action);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return QSize(0, 0); }

protected:
    void paintEvent(QPaintEvent *) override;
    void hideEvent(QHideEvent *) override;

private:
    QColor m_titleColor = Qt::black;
    QColor m_selectedTitleColor;
    QColor m_background = Qt::transparent;
    QColor m_disabledBackground;
    double m_radius = 0;
    double m_borderWidth = 0;
    QColor m_borderColor;
    QPixmap m_image;
    QPixmap m_selectedImage;
    QMargins m_insets;
    bool m_selected = false;
    Position m_position = Position::right;
    double m_spacing = 0;
    std::function<void(KitButton *)> m_action;
    // Buttons over a moving list are painted every frame; their title is laid out again only when their look changes.
    PaintCache m_paintCache;
    // The title as laid out and drawn, measured once per text, font, image and size.
    struct TitleLayout
    {
        QString text;
        QFont font;
        QSizeF size, image;
        QMargins insets;
        Position position = Position::right;
        double spacing = 0;
        QRectF rect;
        QString shown;
    };
    mutable std::optional<TitleLayout> m_titleLayout;
    const TitleLayout &titleLayout() const;
    QByteArray paintKey() const;
    void drawLook(QPainter &p) const;
};
