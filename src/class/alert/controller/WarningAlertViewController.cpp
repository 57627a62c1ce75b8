#include "WarningAlertViewController.h"

#include "AlertScreens.h"
#include "base/controller/NavigationItem.h"
#include "base/navigation/NavigationController.h"
#include "base/view/KitButton.h"
#include "class/quotation/manager/QuotationManager.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "platform/Localization.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

WarningAlertViewController::WarningAlertViewController(QWidget *parent)
    : BaseViewController(parent)
{}

void WarningAlertViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    navigationItem()->setTitle(localized(QStringLiteral("Deal_Warning")));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(15, 15, 15, 15);
    auto *title = new QLabel(localized(QStringLiteral("Market_WatchList")));
    title->setFont(Fonts::system(14, QFont::Medium));
    column->addWidget(title);
    const QList<QuotationSymbolModel> symbols = QuotationManager::shared().watchList;
    if (symbols.isEmpty()) {
        auto *empty = new QLabel(localized(QStringLiteral("Load_Tip_Empty")));
        empty->setAlignment(Qt::AlignCenter);
        column->addWidget(empty, 1);
        return;
    }
    auto *grid = new QGridLayout;
    grid->setSpacing(10);
    for (int i = 0; i < symbols.size(); ++i) {
        const QuotationSymbolModel symbol = symbols[i];
        auto *tile = new KitButton;
        tile->setObjectName(symbol.symbolCode);
        tile->setTitle(symbol.symbolCode);
        tile->setTitleFont(Fonts::system(14));
        tile->setTitleColor(Palette::subText());
        tile->setBorder(1, Palette::theme());
        tile->setCornerRadius(5);
        tile->setFixedHeight(30);
        tile->addTapAction([this, symbol](KitButton *) {
            // A fresh copy of the symbol as the market data holds it now.
            const auto current = QuotationManager::shared().findSymbol(symbol.symbolCode);
            if (NavigationController *nav = navigationController())
                nav->pushViewController(AlertScreens::makeSymbolAlerts(current ? current : symbol), true);
        });
        grid->addWidget(tile, i / 4, i % 4);
    }
    column->addLayout(grid);
    column->addStretch(1);
}
