/*
 * Builds a card of title and value rows over a status strip with one action button. The fixed
 * widgets are made once in setupUI, while each setModel call throws the rows away and builds new
 * ones, so a reused cell carries over no old rows. The button's caption is separate from the
 * model: it goes through setUndoTitle, which also sizes the button, and a tap runs undoBlock.
 */
#include "CapitalRecordsCell.h"

#include "CellCard.h"
#include "base/layout/AnchorLayout.h"
#include "base/view/BaseView.h"
#include "base/view/KitButton.h"
#include "base/view/ViewExtensions.h"
#include "base/view/view/HorizonalTitleValueView.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "platform/Localization.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QVBoxLayout>

CapitalRecordsCell::CapitalRecordsCell(const QString &reuseIdentifier, QWidget *parent)
    : BaseTableViewCell(reuseIdentifier, parent)
{}

void CapitalRecordsCell::setupUI()
{
    QWidget *content = contentView();
    m_container = CellCard::make(content);
    m_container->setClipsChildren(true);
    // The rows at the top of the card, then a hairline and the status strip with the action button.
    m_rows = new QWidget(m_container);
    m_rowsLayout = new QVBoxLayout(m_rows);
    m_rowsLayout->setContentsMargins(0, 0, 0, 0);
    m_rowsLayout->setSpacing(0);
    m_separator = new BaseView(m_container);
    m_separator->setObjectName(QStringLiteral("recordSeparator"));
    m_separator->setBackgroundColor(Palette::line());
    m_statusLabel = makeLabel(QString(), Fonts::system(14), Palette::theme(), m_container);
    m_statusLabel->setObjectName(QStringLiteral("statusLabel"));
    m_statusLabel->setWordWrap(false);
    m_undoButton = themeButton(
        QString(), Fonts::system(12, QFont::DemiBold), Palette::theme(), Palette::disabledTheme(),
        [this](KitButton *) {
            // undoBlock is looked up at the tap, so the owner may set or replace it after the cell
            // is built; while it is empty a tap does nothing.
            if (undoBlock)
                undoBlock();
        },
        13.5, m_container);
    m_undoButton->setObjectName(QStringLiteral("undoButton"));
    AnchorLayout::make(m_container)
        .left(leftOf(content), 15)
        .right(rightOf(content), -15)
        .top(topOf(content), 7.5)
        .bottom(bottomOf(content), -7.5);
    AnchorLayout::make(m_rows)
        .left(leftOf(m_container), 15)
        .right(rightOf(m_container), -15)
        .top(topOf(m_container), 10);
    // 58 is the strip's height: 20 above the status text, 18 for it and 20 below. With 3 rows
    // height() gives 207, the card takes 192 of it, the rows end at 124 and the separator's lower
    // edge is at 134.
    AnchorLayout::make(m_separator)
        .left(leftOf(m_container), 15)
        .right(rightOf(m_container), -15)
        .bottom(bottomOf(m_container), -58)
        .height(0.5);
    AnchorLayout::make(m_statusLabel)
        .left(leftOf(m_container), 15)
        .right(rightOf(m_container), -15)
        .top(bottomOf(m_separator), 20)
        .height(18);
    m_undoButton->raise();
    setUndoTitle(localized(QStringLiteral("Withdrawal_History_Undo")));
}

void CapitalRecordsCell::setModel(const std::optional<Model> &model)
{
    // takeAt only detaches an item from the layout; the row widget is still a child of m_rows, so
    // both have to be deleted.
    while (QLayoutItem *item = m_rowsLayout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    if (!model) {
        m_statusLabel->clear();
        m_undoButton->hide();
        return;
    }
    for (const auto &[title, value] : model->datas) {
        auto *row =
            new HorizonalTitleValueView(title, value, true, Palette::subText(), Palette::text(), Fonts::system(14),
                                        Fonts::system(14), 10, Qt::AlignLeft, Qt::AlignRight);
        row->setFixedHeight(38);
        m_rowsLayout->addWidget(row);
    }
    // m_rows gets no height in setupUI, so it is set here from the row count: 3 rows of 38 give
    // 114.
    AnchorLayout::remake(m_rows)
        .left(leftOf(m_container), 15)
        .right(rightOf(m_container), -15)
        .top(topOf(m_container), 10)
        .height(38 * double(model->datas.size()));
    m_statusLabel->setText(model->statusName);
    QPalette pal = m_statusLabel->palette();
    // A record without a status counts as not failed and gets the theme colour.
    pal.setColor(QPalette::WindowText, model->status && model->status->isFailure() ? Palette::red() : Palette::theme());
    m_statusLabel->setPalette(pal);
    m_undoButton->setVisible(model->showCancel);
}

// Needs the container, the status label and the button, so setupUI calls it last.
void CapitalRecordsCell::setUndoTitle(const QString &title)
{
    m_undoButton->setTitle(title);
    // As wide as its title in the 12-point font, plus 1, plus 40.
    const double width = QFontMetricsF(Fonts::system(12)).horizontalAdvance(title) + 1 + 40;
    AnchorLayout::remake(m_undoButton)
        .right(rightOf(m_container), -15)
        .centerY(centerYOf(m_statusLabel))
        .size(width, 27);
    if (AnchorLayout *layout = AnchorLayout::of(m_container))
        layout->apply();
}
