/*
 * Lays out the receiving account of a remittance as a list of values that can be copied one by
 * one. The constructor keeps the order and setupUI, called once, turns the pairs from receiptRows
 * into rows in the order they come. Each row carries its own copy of the value, so a click needs
 * nothing from this view.
 */
#include "RemitAccountInfoView.h"

#include "OfflineOrderViews.h"
#include "base/view/KitButton.h"
#include "base/view/ViewExtensions.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "platform/Localization.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

RemitAccountInfoView::RemitAccountInfoView(std::shared_ptr<const RemitDepositInfoModel> remit, QWidget *parent)
    : BaseView(parent)
    , m_remit(std::move(remit))
{
    setObjectName(QStringLiteral("remitAccountInfo"));
}

void RemitAccountInfoView::setupUI()
{
    setBackgroundColor(Palette::lightBackground());
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(15, 0, 15, 15);
    outer->setSpacing(15);
    auto *panel = new BaseView;
    panel->setBackgroundColor(Palette::background());
    panel->setCornerRadius(15);
    outer->addWidget(panel);
    auto *column = new QVBoxLayout(panel);
    // No side margins here: the title and each row bring their own 15, which keeps them aligned.
    column->setContentsMargins(0, 20, 0, 8);
    column->setSpacing(0);
    QLabel *title = makeLabel(localized(QStringLiteral("Receiver_AccountSetionTitle")),
                              Fonts::system(16, QFont::Medium), Palette::text());
    title->setContentsMargins(15, 0, 15, 8);
    column->addWidget(title);
    // Without an order the title and the tip still appear, with no rows between them.
    if (m_remit) {
        int index = 0;
        for (const auto &[name, value] : m_remit->receiptRows()) {
            auto *item = new QWidget;
            // Rows are numbered from zero in display order, so the first is "accountRow0" and the
            // second "accountRow1".
            item->setObjectName(QStringLiteral("accountRow%1").arg(index++));
            auto *line = new QHBoxLayout(item);
            line->setContentsMargins(15, 8, 15, 8);
            line->setSpacing(15);
            auto *texts = new QVBoxLayout;
            texts->setSpacing(8);
            texts->addWidget(makeLabel(name, Fonts::system(14), Palette::subText()));
            QLabel *valueLabel = makeLabel(value, Fonts::system(14), Palette::text());
            // Lets the user mark just a part of the value, while the link copies all of it.
            valueLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
            texts->addWidget(valueLabel);
            line->addLayout(texts, 1);
            // The loop's names refer to the current pair and are gone when the link is clicked, so
            // the action keeps its own string.
            const QString content = value;
            line->addWidget(
                OfflineOrderViews::makeCopyButton([content] { OfflineOrderViews::copyToPasteboard(content); }), 0,
                Qt::AlignBottom);
            column->addWidget(item);
        }
    }
    outer->addWidget(makeLabel(localized(QStringLiteral("Remit_Tips")), Fonts::system(14), Palette::subText()));
}
