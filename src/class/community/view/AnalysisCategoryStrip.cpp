/*
 * Builds a horizontally scrolling row of chips from a category list and keeps their colours in
 * step with the selection. setCategories replaces the chips and ends with a repaint; a tap goes
 * through select, which moves the selection and scrolls, and then to block. The chips' own
 * selected flags are the only record of the selection here.
 */
#include "AnalysisCategoryStrip.h"

#include "base/view/KitButton.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QScrollBar>

AnalysisCategoryStrip::AnalysisCategoryStrip(QWidget *parent)
    : BaseView(parent)
{
    setBackgroundColor(Palette::background());
    setFixedHeight(kHeight);
    m_scroll = new QScrollArea(this);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setWidgetResizable(true);
    m_scroll->viewport()->setAutoFillBackground(false);
    m_row = new QWidget;
    auto *row = new QHBoxLayout(m_row);
    row->setContentsMargins(15, 20, 15, 20);
    row->setSpacing(10);
    // The trailing stretch keeps a few chips packed to the left; chips are later inserted by
    // index, so they stay in front of it.
    row->addStretch();
    m_scroll->setWidget(m_row);
    auto *frame = new QHBoxLayout(this);
    frame->setContentsMargins(0, 0, 0, 0);
    frame->addWidget(m_scroll);
}

void AnalysisCategoryStrip::setCategories(const QList<QuotationCategoryModel> &categories)
{
    qDeleteAll(m_chips);
    m_chips.clear();
    auto *row = static_cast<QHBoxLayout *>(m_row->layout());
    for (qsizetype i = 0; i < categories.size(); ++i) {
        auto *chip = new KitButton(m_row);
        chip->setObjectName(QStringLiteral("category_") + categories.at(i).categoryCode);
        chip->setTitle(categories.at(i).categoryName);
        chip->setTitleFont(Fonts::system(14));
        chip->setCornerRadius(15);
        chip->setContentInsets(QMargins(14, 0, 14, 0));
        // The strip's 70 less the row's margins of 20 above and below leaves exactly 30.
        chip->setFixedHeight(30);
        chip->setSelected(categories.at(i).selectFlag);
        const int index = int(i);
        connect(chip, &KitButton::clicked, this, [this, index] {
            // The colours change before block runs, so the callback sees the new selection.
            select(index);
            if (block)
                block(index);
        });
        row->insertWidget(int(i), chip);
        m_chips.append(chip);
    }
    // A negative index changes no flag: it only colours the new chips from the selectFlag values
    // set above, without scrolling.
    select(-1);
}

void AnalysisCategoryStrip::select(int index)
{
    for (qsizetype i = 0; i < m_chips.size(); ++i) {
        KitButton *chip = m_chips.at(i);
        if (index >= 0)
            chip->setSelected(i == index);
        const bool on = chip->isSelected();
        chip->setTitleColor(on ? Palette::theme() : Palette::subText());
        chip->setBackgroundColor(on ? Palette::themeBackground() : Palette::lightBackground());
    }
    if (index >= 0 && index < m_chips.size())
        m_scroll->ensureWidgetVisible(m_chips.at(index), width() / 2, 0);
}
