#include "QuotationAddWarningViewController.h"

#include "AlertRequests.h"
#include "base/controller/NavigationItem.h"
#include "base/navigation/NavigationController.h"
#include "base/view/KitButton.h"
#include "base/view/Toast.h"
#include "base/view/ViewExtensions.h"
#include "class/alert/model/QuotationWarningForm.h"
#include "class/alert/model/QuotationWarningRequests.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "platform/Localization.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
// The whole option takes the tap, not only its ring and title.
class OptionButton : public QRadioButton
{
public:
    using QRadioButton::QRadioButton;

protected:
    bool hitButton(const QPoint &pos) const override { return rect().contains(pos); }
};

QLabel *sectionTitle(const QString &key)
{
    auto *label = new QLabel(localized(key));
    label->setFont(Fonts::system(12));
    label->setContentsMargins(15, 8, 15, 4);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, Palette::subText());
    label->setPalette(p);
    return label;
}

KitButton *filledButton(const QString &name, const QString &key)
{
    auto *button = new KitButton;
    button->setObjectName(name);
    button->setTitle(localized(key));
    button->setTitleFont(Fonts::system(16));
    button->setTitleColor(Palette::whiteText());
    button->setBackgroundColor(Palette::theme(), Palette::disabledTheme());
    button->setCornerRadius(21.5);
    button->setFixedHeight(43);
    return button;
}
} // namespace

QuotationAddWarningViewController::QuotationAddWarningViewController(QWidget *parent)
    : BaseViewController(parent)
{}

void QuotationAddWarningViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    if (viewModel && viewModel->warning) {
        changeFlag = true;
    } else if (viewModel) {
        viewModel->warning =
            QuotationWarningForm::newWarning(viewModel->symbol ? viewModel->symbol->symbolCode : QString());
    }
    setupViews();
}

void QuotationAddWarningViewController::setupViews()
{
    navigationItem()->setTitle(
        localized(changeFlag ? QStringLiteral("Deal_Warning_Change") : QStringLiteral("Deal_Warning_New")));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *form = new QWidget;
    auto *column = new QVBoxLayout(form);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    outer->addWidget(form, 1);

    const std::optional<QuotationSymbolModel> symbol = viewModel ? viewModel->symbol : std::nullopt;
    QuotationWarningModel *warning = viewModel && viewModel->warning ? &*viewModel->warning : nullptr;
    auto *header = new QuotationWarningHeaderView;
    header->symbol = symbol;
    header->reloadData();
    column->addWidget(header);
    // With its symbol unknown the form shows its first options and sends the stored alert unchanged.
    const bool filled = symbol && warning;
    if (filled) {
        header->priceL()->setTextFormat(Qt::PlainText);
        header->priceL()->setText(localized(QStringLiteral("Deal_Waring_Reference_Price")) + QLatin1Char(' ') +
                                  localized(QStringLiteral("Market_Bid")) + QStringLiteral(": ") + symbol->bid +
                                  QLatin1Char(' ') + localized(QStringLiteral("Market_Ask")) + QStringLiteral(": ") +
                                  symbol->ask);
        m_digits = QuotationWarningForm::priceDigits(symbol->priceScale, symbol->tickSize);
        if (warning->price.isEmpty())
            warning->price =
                QuotationWarningCodes::directionType(warning->direction) == QuotationWarningDirectionType::buy
                    ? symbol->ask
                    : symbol->bid;
    }
    auto read = [filled, warning](QString QuotationWarningModel::*field, QString first) {
        return filled ? warning->*field : first;
    };
    const QString side = rawValue(QuotationWarningCodes::directionType(read(&QuotationWarningModel::direction, {})));
    const QString compare =
        rawValue(QuotationWarningCodes::compareType(read(&QuotationWarningModel::compareOperator, {})));
    const QString remind = rawValue(QuotationWarningCodes::remindType(read(&QuotationWarningModel::alarmType, {})));

    QPointer<QuotationAddWarningViewController> self(this);
    column->addWidget(sectionTitle(QStringLiteral("Deal_Warning_Benchmark")));
    column->addWidget(optionRow(QStringLiteral("benchmark"),
                                {{QStringLiteral("SELL"), QStringLiteral("Deal_Warning_Benchmark_Bid")},
                                 {QStringLiteral("BUY"), QStringLiteral("Deal_Warning_Benchmark_Ask")}},
                                side, [self](const QString &code) {
                                    if (!self || !self->viewModel || !self->viewModel->warning)
                                        return;
                                    self->viewModel->warning->direction = code;
                                    const auto &s = self->viewModel->symbol;
                                    self->setPrice(!s ? QString() : code == QLatin1String("BUY") ? s->ask : s->bid);
                                }));
    column->addWidget(sectionTitle(QStringLiteral("Deal_Warning_Direction_Price")));
    column->addWidget(optionRow(QStringLiteral("direction"),
                                {{QStringLiteral("GE"), QStringLiteral("Deal_Warning_Direction_Price_More")},
                                 {QStringLiteral("LE"), QStringLiteral("Deal_Warning_Direction_Price_Less")}},
                                compare, [self](const QString &code) {
                                    if (self && self->viewModel && self->viewModel->warning)
                                        self->viewModel->warning->compareOperator = code;
                                }));
    column->addWidget(priceRow());
    column->addWidget(sectionTitle(QStringLiteral("Deal_Warning_Frequency")));
    column->addWidget(optionRow(QStringLiteral("frequency"),
                                {{QStringLiteral("ONLY_ONCE"), QStringLiteral("Deal_Warning_Frequency_Once")},
                                 {QStringLiteral("DAY_ONCE"), QStringLiteral("Deal_Warning_Frequency_Per_Day")}},
                                remind, [self](const QString &code) {
                                    if (self && self->viewModel && self->viewModel->warning)
                                        self->viewModel->warning->alarmType = code;
                                }));
    if (filled)
        m_priceField->setText(warning->price);
    column->addStretch(1);

    auto *bar = new QWidget;
    auto *barColumn = new QVBoxLayout(bar);
    barColumn->setContentsMargins(15, 15, 15, 25);
    barColumn->setSpacing(10);
    auto *tip = new QLabel(localized(QStringLiteral("Deal_Warning_New_Tip")));
    tip->setWordWrap(true);
    tip->setAlignment(Qt::AlignCenter);
    tip->setFont(Fonts::system(13));
    barColumn->addWidget(tip);
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(15);
    if (changeFlag) {
        KitButton *remove = filledButton(QStringLiteral("deleteAlert"), QStringLiteral("Deal_Warning_Delete"));
        remove->setTitleFont(Fonts::system(14, QFont::DemiBold));
        remove->setTitleColor(Palette::text());
        remove->setBackgroundColor(Palette::background());
        remove->setBorder(1, Palette::text());
        remove->addTapAction([this](KitButton *) { handleBottomAction(QuotationWarningActionType::delete_); });
        KitButton *modify = filledButton(QStringLiteral("modifyAlert"), QStringLiteral("Deal_Warning_Change"));
        modify->addTapAction([this](KitButton *) { handleBottomAction(QuotationWarningActionType::change); });
        buttons->addWidget(remove);
        buttons->addWidget(modify);
    } else {
        KitButton *save = filledButton(QStringLiteral("saveAlert"), QStringLiteral("Deal_Warning_Save"));
        save->addTapAction([this](KitButton *) { handleBottomAction(QuotationWarningActionType::new_); });
        buttons->addWidget(save);
    }
    barColumn->addLayout(buttons);
    outer->addWidget(bar);
}

QWidget *QuotationAddWarningViewController::optionRow(const QString &name,
                                                      const QList<QPair<QString, QString>> &options,
                                                      const QString &selected,
                                                      std::function<void(const QString &code)> chosen)
{
    auto *row = new QWidget;
    row->setObjectName(name);
    row->setFixedHeight(45);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(15, 0, 15, 0);
    auto *group = new QButtonGroup(row);
    for (const auto &[code, key] : options) {
        auto *option = new OptionButton(localized(key), row);
        option->setObjectName(code);
        option->setFont(Fonts::system(13));
        option->setChecked(code == selected);
        group->addButton(option);
        // A tap on the selected option changes nothing.
        connect(option, &QRadioButton::toggled, row, [chosen, code](bool on) {
            if (on)
                chosen(code);
        });
        layout->addWidget(option, 1);
    }
    return row;
}

QWidget *QuotationAddWarningViewController::priceRow()
{
    auto *row = new QWidget;
    row->setFixedHeight(45);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(15, 0, 15, 0);
    auto *label = new QLabel(localized(QStringLiteral("Deal_Price")));
    label->setFont(Fonts::system(14));
    layout->addWidget(label, 1);
    auto stepButton = [this](const QString &name, const QString &text, int direction) {
        auto *button = new KitButton;
        button->setObjectName(name);
        button->setTitle(text);
        button->setTitleColor(Palette::text());
        button->setFixedSize(24, 24);
        button->addTapAction([this, direction](KitButton *) { step(direction); });
        return button;
    };
    m_priceField = new QLineEdit;
    m_priceField->setObjectName(QStringLiteral("priceField"));
    m_priceField->setAlignment(Qt::AlignCenter);
    m_priceField->setFixedWidth(110);
    connect(m_priceField, &QLineEdit::textEdited, this, [this](const QString &text) {
        if (viewModel && viewModel->warning)
            viewModel->warning->price = text;
    });
    layout->addWidget(stepButton(QStringLiteral("minus"), QStringLiteral("-"), -1));
    layout->addWidget(m_priceField);
    layout->addWidget(stepButton(QStringLiteral("plus"), QStringLiteral("+"), 1));
    return row;
}

void QuotationAddWarningViewController::step(int direction)
{
    if (!viewModel || !viewModel->symbol || !viewModel->warning)
        return;
    bool ok = false;
    double tick = viewModel->symbol->tickSize.toDouble(&ok);
    if (!ok || tick <= 0)
        tick = 1;
    const double next = std::max(0.0, m_priceField->text().toDouble() + direction * tick);
    setPrice(QString::number(next, 'f', m_digits));
}

void QuotationAddWarningViewController::setPrice(const QString &price)
{
    if (viewModel && viewModel->warning)
        viewModel->warning->price = price;
    m_priceField->setText(price);
}

void QuotationAddWarningViewController::handleBottomAction(QuotationWarningActionType action)
{
    if (!viewModel || !viewModel->warning)
        return;
    if (action != QuotationWarningActionType::delete_ &&
        !QuotationWarningForm::isValidPrice(viewModel->warning->price)) {
        Toast::show(localized(QStringLiteral("Deal_Warning_Invalid_Price")), this, 2000, Toast::Position::center);
        shake(m_priceField, 5);
        return;
    }
    submit(action);
}

void QuotationAddWarningViewController::submit(QuotationWarningActionType action)
{
    const QuotationWarningModel &warning = *viewModel->warning;
    const ORVNetwork target = action == QuotationWarningActionType::new_     ? QuotationWarningRequests::add(warning)
                              : action == QuotationWarningActionType::change ? QuotationWarningRequests::change(warning)
                                                                             : ORVNetwork::deleteWarnings({warning.id});
    AlertRequests::send(this, target, [this, action](qint64 code, const QString &msg) {
        if (code == CommonResponse::SuccessCode) {
            Toast::show(localized(QStringLiteral("Record_Status_SUCCESS")), window(), 2000, Toast::Position::center);
            if (NavigationController *nav = navigationController())
                nav->popViewController(true);
            return;
        }
        if (code == 1501 && action == QuotationWarningActionType::new_)
            Toast::show(localized(QStringLiteral("Deal_Warning_Max")), this, 2000, Toast::Position::center);
        else if (!msg.isEmpty())
            Toast::show(msg, this, 2000, Toast::Position::center);
    });
}
