/*
 * Gives the trade popups their common frame: a screen-wide sheet that paints its own rounded
 * background, and builders for the title bar, divider, rows and Confirm button. The builders
 * create widgets owned by the sheet, and the caller places them in its layout. Closing goes
 * through one dismiss block, which is emptied for a plain close or filled with the action that is
 * to follow.
 */
#include "TradeSheet.h"

#include "base/KitScreen.h"
#include "base/view/KitButton.h"
#include "base/view/KitImage.h"
#include "base/view/KitView.h"
#include "base/view/Toast.h"
#include "base/view/ViewExtensions.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "platform/Localization.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

TradeSheet::TradeSheet(double height, QWidget *parent)
    : BasePopupView(parent)
{
    type = 1;
    setGeometry(0, 0, int(KitScreen::width()), int(height));
    // paintEvent() fills the rounded shape itself; a styled background would paint the whole
    // rectangle, corners included.
    setAttribute(Qt::WA_StyledBackground, false);
}

void TradeSheet::closeTapped()
{
    // Emptied before hiding, so that an action left by an earlier closeThen() cannot run on a
    // plain close.
    setDismissBlock({});
    hide();
}

void TradeSheet::closeThen(std::function<void()> action)
{
    setDismissBlock(std::move(action));
    hide();
}

void TradeSheet::refuseAt(OrderVerdict verdict, QWidget *row)
{
    if (row)
        shake(row, 5);
    // In the middle of the sheet, where the user looks.
    Toast::show(localized(orderVerdictTextKey(verdict)), this, 2000, Toast::Position::center);
}

void TradeSheet::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // This KitView is not shown; it is resized to the sheet just to lend its rounded path. The
    // bottom corners stay square.
    KitView shape;
    shape.resize(size());
    shape.setCornerRadius(25, KitView::TopLeft | KitView::TopRight);
    p.fillPath(shape.shapePath(), Palette::background());
}

QWidget *TradeSheet::makeTitleBar(const QString &title, const QString &subtitle)
{
    auto *bar = new QWidget(this);
    auto *line = new QHBoxLayout(bar);
    line->setContentsMargins(15, 20, 15, 10);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(6);
    auto *titleL = makeLabel(title, Fonts::system(18, QFont::Medium), Palette::text(), bar);
    titleL->setObjectName(QStringLiteral("sheetTitle"));
    texts->addWidget(titleL);
    if (!subtitle.isEmpty())
        texts->addWidget(makeLabel(subtitle, Fonts::system(14), Palette::text(), bar));
    line->addLayout(texts);
    line->addStretch();
    auto *close = new KitButton(bar);
    close->setObjectName(QStringLiteral("sheetClose"));
    close->setImage(KitImage::named(QStringLiteral("icon_close_lightgray")));
    close->setFixedSize(15, 15);
    close->addTapAction([this](KitButton *) { closeTapped(); });
    line->addWidget(close, 0, Qt::AlignTop);
    return bar;
}

QWidget *TradeSheet::makeHairline()
{
    auto *line = new QWidget(this);
    line->setFixedHeight(1);
    // A plain child widget paints its Window colour only with auto fill on; without it the line
    // would not be seen.
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, Palette::line());
    line->setPalette(palette);
    auto *holder = new QWidget(this);
    auto *layout = new QHBoxLayout(holder);
    layout->setContentsMargins(15, 0, 15, 0);
    layout->addWidget(line);
    return holder;
}

QWidget *TradeSheet::makeRow(const QString &title, QWidget *trailing, double height)
{
    auto *row = new QWidget(this);
    row->setFixedHeight(int(height));
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(15, 0, 15, 0);
    line->addWidget(makeLabel(title, Fonts::system(14), Palette::text(), row));
    line->addStretch();
    if (trailing) {
        // The row becomes the owner of the trailing view, so the caller must not delete it.
        trailing->setParent(row);
        line->addWidget(trailing);
    }
    return row;
}

KitButton *TradeSheet::makeConfirmButton(std::function<void()> action)
{
    // The action runs at once on the tap and the sheet stays open; closing is left to the action.
    // It must not be empty, as calling an empty std::function throws.
    KitButton *button = themeButton(
        localized(QStringLiteral("Btn_Confirm")), Fonts::system(16, QFont::DemiBold), Palette::theme(),
        Palette::disabledTheme(), [action](KitButton *) { action(); }, 20.5, this);
    button->setObjectName(QStringLiteral("sheetConfirm"));
    button->setFixedHeight(41);
    return button;
}
