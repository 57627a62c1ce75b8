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

#include <QLabel>
#include <QVBoxLayout>

CapitalRecordsCell::CapitalRecordsCell(const QString &reuseIdentifier, QWidget *parent)
    : BaseTableViewCell(reuseIdentifier, parent)
{}

void CapitalRecordsCell::setupUI()
{
    QWidget *content = contentView();
    m_container = CellCard::make(content);
    m_statusLabel = makeLabel(QString(), Fonts::system(16, QFont::Medium), Palette::theme(), m_container);
    m_statusLabel->setObjectName(QStringLiteral("statusLabel"));
    m_statusLabel->setWordWrap(false);
    m_undoButton = new KitButton(m_container);
    m_undoButton->setObjectName(QStringLiteral("undoButton"));
    m_undoButton->setTitle(localized(QStringLiteral("Withdrawal_History_Undo")));
    m_undoButton->setTitleFont(Fonts::system(14));
    m_undoButton->setTitleColor(Palette::theme());
    m_undoButton->setBorder(1, Palette::theme());
    m_undoButton->setCornerRadius(14);
    m_undoButton->addTapAction([this](KitButton *) {
        if (undoBlock)
            undoBlock();
    });
    m_rows = new QWidget(m_container);
    m_rowsLayout = new QVBoxLayout(m_rows);
    m_rowsLayout->setContentsMargins(0, 0, 0, 0);
    m_rowsLayout->setSpacing(0);
    AnchorLayout::make(m_container)
        .left(leftOf(content), 15)
        .right(rightOf(content), -15)
        .top(topOf(content), 17.5)
        .bottom(bottomOf(content), -7.5);
    AnchorLayout::make(m_statusLabel).left(leftOf(m_container), 15).top(topOf(m_container), 10).height(58);
    AnchorLayout::make(m_undoButton).right(rightOf(m_container), -15).centerY(centerYOf(m_statusLabel)).size(72, 28);
    AnchorLayout::make(m_rows)
        .left(leftOf(m_container), 15)
        .right(rightOf(m_container), -15)
        .top(bottomOf(m_statusLabel))
        .bottom(bottomOf(m_container));
}

void CapitalRecordsCell::setModel(const std::optional<Model> &model)
{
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
    m_rowsLayout->addStretch(1);
    m_statusLabel->setText(model->statusName);
    QPalette pal = m_statusLabel->palette();
    pal.setColor(QPalette::WindowText, model->status && model->status->isFailure() ? Palette::red() : Palette::theme());
    m_statusLabel->setPalette(pal);
    m_undoButton->setVisible(model->showCancel);
}

void CapitalRecordsCell::setUndoTitle(const QString &title)
{
    m_undoButton->setTitle(title);
}
