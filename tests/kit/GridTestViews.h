/*
 * Minimal cell, header and footer widgets for exercising a collection view. The tile and the
 * footer paint plain theme colours, so their area shows in a picture of the view, and the tile and
 * header carry a label whose text the user of the class sets.
 */
#pragma once

#include "base/cell/BaseCollectionReusabelView.h"
#include "base/cell/BaseCollectionViewCell.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"

#include <QLabel>
#include <QPainter>

// A coupon-like tile that counts how many tiles were ever made.
class GridTile : public BaseCollectionViewCell
{
    Q_OBJECT
public:
    using BaseCollectionViewCell::BaseCollectionViewCell;
    // Shared by all tiles of the process and not reset here, so a count means something only
    // against an earlier reading.
    static inline int made = 0;
    QLabel *label = nullptr;

protected:
    void setupUI() override
    {
        ++made;
        label = new QLabel(this);
        label->setAlignment(Qt::AlignCenter);
        label->setFont(Fonts::din(16));
        // Without this a child widget leaves its background to the parent, and the window colour
        // set below would not show.
        setAutoFillBackground(true);
        QPalette pal = palette();
        pal.setColor(QPalette::Window, Palette::lightTheme());
        setPalette(pal);
    }
    void resizeEvent(QResizeEvent *) override { label->setGeometry(rect()); }
};

class GridHeader : public BaseCollectionReusabelView
{
    Q_OBJECT
public:
    explicit GridHeader(QWidget *parent = nullptr)
        : BaseCollectionReusabelView(parent)
        , title(new QLabel(this))
    {
        title->setFont(Fonts::system(14, QFont::DemiBold));
        title->move(15, 10);
    }
    QLabel *title;
};

class GridFooter : public BaseCollectionReusabelView
{
    Q_OBJECT
public:
    using BaseCollectionReusabelView::BaseCollectionReusabelView;
    static QString elementKind() { return CollectionElementKind::sectionFooter; }

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), Palette::line()); }
};
