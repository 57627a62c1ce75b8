/*
 * Builds the rows as plain models, top to bottom, from the store, the user's copy-trading data and
 * two callbacks. Each switch row carries its value at build time, a cell identifier and a closure
 * taking the new state. The quick switches write straight to the store, while copy trading and the
 * guide go through the caller's actions.
 */
#include "TradeSettingSections.h"

#include "platform/Localization.h"

std::vector<BaseSectionModel> tradeSettingSections(TradeSettingStore store, const std::optional<MyGeniusModel> &genius,
                                                   TradeSettingActions actions)
{
    const QString switchCell = QStringLiteral("BaseTextSwitchCell");
    std::vector<BaseSectionModel> sections;

    BaseSectionModel quick;
    // The closure owns a copy of the store, and mutable lets it call the non-const setter. The
    // copy shares the same defaults, so defaults passed in explicitly must outlive the rows.
    quick.datas.push_back(BaseCellSwitchModel{localized(QStringLiteral("Deal_Confirm_QuickOpen")), store.quickOpen(),
                                              switchCell, [store](bool on) mutable { store.setQuickOpen(on); }});
    quick.datas.push_back(BaseCellSwitchModel{localized(QStringLiteral("Position_Close_QuickClose")),
                                              store.quickClose(), switchCell,
                                              [store](bool on) mutable { store.setQuickClose(on); }});
    quick.datas.push_back(
        BaseCellModel{localized(QStringLiteral("Leverage_Select_Tip")), {}, kTradeSettingLeverageCellId});
    sections.push_back(std::move(quick));

    // Without a master user the guide moves from index 2 to 1, so the copy-trading row has to be
    // found by its key and not by a fixed index.
    if (genius && genius->master) {
        BaseSectionModel copy{localized(QStringLiteral("Setting_Genius")), {}};
        copy.datas.push_back(BaseCellSwitchModel{localized(QStringLiteral("Setting_Genius_Follow")),
                                                 genius->autoFollowFlag,
                                                 switchCell,
                                                 actions.setAutoFollow,
                                                 {{kTradeSettingKey, kTradeSettingAutoFollow}}});
        sections.push_back(std::move(copy));
    }

    BaseSectionModel guide{localized(QStringLiteral("Me_Guide")), {}};
    guide.datas.push_back(BaseCellModel{localized(QStringLiteral("AboutUs_See_Trade_Guide_Again")),
                                        {},
                                        QStringLiteral("BaseTextIndicatorCell"),
                                        actions.openTradeGuide});
    sections.push_back(std::move(guide));
    return sections;
}
