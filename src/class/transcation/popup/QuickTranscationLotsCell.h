#pragma once

#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class AmountAddOrMinusView;
class KitButton;
struct QuotationSymbolInfoModel;

// The volume row of the order popup: the lots stepper and four preset volumes under it, the one equal to the lots
// selected. Every change, typed, stepped or picked, goes to lotsChanged as it stands; the action bar judges it.
class QuickTranscationLotsCell : public QWidget
{
    Q_OBJECT
public:
    static constexpr int presetCount = 4;

    explicit QuickTranscationLotsCell(QWidget *parent = nullptr);

    std::function<void(const QString &lots)> lotsChanged;

    // The stepper's bounds and step from the symbol's terms and the presets; the field keeps a usable number or
    // one being typed, else shows the lots (the first preset, or 0.01, when the order has none).
    void configure(const QuotationSymbolInfoModel &info, const std::optional<QString> &lots);
    // Titles the buttons when there are exactly four presets and selects the one equal to the lots (0.01 when
    // none); any other count leaves them as they are.
    void updateVolumeButtons(const QStringList &presets, const std::optional<QString> &lots);

    AmountAddOrMinusView *amountView() const { return m_amountView; }
    const std::vector<KitButton *> &volumnBtns() const { return m_volumnBtns; }

private:
    void volumeButtonTapped(KitButton *button);
    void selectOnly(const QString &lots);

    AmountAddOrMinusView *m_amountView = nullptr;
    std::vector<KitButton *> m_volumnBtns;
};
