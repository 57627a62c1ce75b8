/*
 * Lists the main and the other indicator titles in one column and keeps one chosen index for each
 * group. A click is turned from a row number into a group index, its title goes to indicatorBlock,
 * and reload rebuilds the rows to show both choices. The rows carry no mark of their group, so the
 * order in which reload adds them and the arithmetic in the click handler must agree.
 */
#include "QuotationDetailHorizontalIndicatorView.h"

#include "base/view/KitButton.h"
#include "base/view/ViewExtensions.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "platform/Localization.h"
#include "tool/chart/CommonKLineIndicator.h"

#include <QListWidget>

QuotationDetailHorizontalIndicatorView::QuotationDetailHorizontalIndicatorView(QWidget *parent)
    : QWidget(parent)
{
    m_table = new QListWidget(this);
    m_table->setFrameShape(QFrame::NoFrame);
    m_table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    m_table->setFocusPolicy(Qt::NoFocus);
    m_table->setStyleSheet(
        QStringLiteral("QListWidget { background: %1; border-radius: 15px; padding-top: 15px; padding-bottom: 15px; }")
            .arg(Palette::lightBackground().name()));
    connect(m_table, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        // The second group starts right after the main titles: with 3 of those, row 4 is index 1
        // of the other group.
        const int row = m_table->row(item);
        const int mainCount = int(CommonKLineIndicators::mainIndicatorTitles().size());
        if (row < mainCount)
            m_mainIndex = row;
        else
            m_otherIndex = row - mainCount;
        // Called before reload, which clears the table and so deletes the clicked item.
        if (indicatorBlock)
            indicatorBlock(item->text());
        reload();
    });
    // What the place-order button does is not decided yet: it takes the tap and changes nothing.
    m_actionB = themeButton(
        localized(QStringLiteral("Deal_Place_Order")), Fonts::system(14, QFont::Medium), Palette::theme(),
        Palette::disabledTheme(), [](KitButton *) {}, 15, this);
    reload();
}

void QuotationDetailHorizontalIndicatorView::reload()
{
    m_table->clear();
    const auto add = [this](const QStringList &titles, int selected) {
        for (int i = 0; i < titles.size(); ++i) {
            // Giving the table as parent appends the item and hands its ownership over.
            auto *item = new QListWidgetItem(titles.at(i), m_table);
            item->setTextAlignment(Qt::AlignCenter);
            item->setSizeHint(QSize(0, 35));
            item->setFont(Fonts::system(12, QFont::Medium));
            item->setForeground(i == selected ? Palette::theme() : Palette::subText());
        }
    };
    add(CommonKLineIndicators::mainIndicatorTitles(), m_mainIndex);
    add(CommonKLineIndicators::otherIndicatorTitles(), m_otherIndex);
}

void QuotationDetailHorizontalIndicatorView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The button is placed first because the table's height is taken from its y. In a 60 by 300
    // view the button sits at x 2 and y 230, and the table ends at 220.
    m_actionB->setGeometry((width() - 55) / 2, height() - 15 - 55, 55, 55);
    m_table->setGeometry(0, 0, width(), m_actionB->y() - 10);
}
