/*
 * Builds the screen where one price alert is entered, and sends it to the server. The view model
 * decides the mode while loading: one that already carries an alert makes the screen change or
 * delete it, otherwise a fresh alert is put into the model and can only be saved. The form and the
 * buttons work on that one shared model, so a tap reads the alert from there, checks its price
 * where the price matters, and turns it into a request. A successful answer pops the screen, while
 * a refusal leaves it open with its input. The view model has to be set before the screen loads.
 */
#include "QuotationAddWarningViewController.h"

#include "AlertRequests.h"
#include "base/controller/NavigationItem.h"
#include "base/navigation/NavigationController.h"
#include "base/view/KitButton.h"
#include "base/view/Toast.h"
#include "base/view/ViewExtensions.h"
#include "class/alert/model/QuotationWarningForm.h"
#include "class/alert/model/QuotationWarningRequests.h"
#include "class/alert/view/QuotationWarningAddView.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "platform/Localization.h"
#include "tool/transcation/view/AmountAddOrMinusView.h"
#include <QLineEdit>

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// The button has no parent yet; adding it to a layout hands it to the widget that holds the
// layout. The radius of 21.5 is half the height of 43, which makes the ends full half circles, so
// the two numbers have to change together.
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

// The mode is settled before setupViews, which reads changeFlag for the title and the buttons and
// passes the view model on to the form.
void QuotationAddWarningViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    if (viewModel && viewModel->warning) {
        changeFlag = true;
    } else if (viewModel) {
        // Without a symbol the new alert starts with an empty symbol code. From here on a view
        // model always has an alert, which submit relies on.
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
    outer->setSpacing(0);
    auto *list = new QWidget;
    QVBoxLayout *column = AlertViews::scrollingColumn(list);
    // The list takes all the height left over, and the button bar stays outside the scrolling
    // part, so it remains in view however long the form gets.
    outer->addWidget(list, 1);

    m_form = new QuotationWarningAddView;
    // The price that is checked and the alert that is sent are read from this view model, not from
    // the form's fields.
    m_form->viewModel = viewModel;
    m_form->setupUI();
    column->addWidget(m_form);
    // The stretch takes up spare height, so a short form stays at the top.
    column->addStretch(1);

    auto *bar = new QWidget;
    auto *barColumn = new QVBoxLayout(bar);
    barColumn->setContentsMargins(15, 15, 15, 25);
    barColumn->setSpacing(10);
    auto *tip = new QLabel(localized(QStringLiteral("Deal_Warning_New_Tip")));
    tip->setWordWrap(true);
    tip->setAlignment(Qt::AlignCenter);
    tip->setFont(Fonts::system(13));
    QPalette p = tip->palette();
    p.setColor(QPalette::WindowText, Palette::subText());
    tip->setPalette(p);
    barColumn->addWidget(tip);
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(15);
    if (changeFlag) {
        KitButton *remove = filledButton(QStringLiteral("deleteAlert"), QStringLiteral("Deal_Warning_Delete"));
        // Deleting gets an outlined look that replaces the filled colours, so it stands apart from
        // the button that keeps the change.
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

// Every button ends up here. With no view model there is no alert to send, and the tap does
// nothing.
void QuotationAddWarningViewController::handleBottomAction(QuotationWarningActionType action)
{
    if (!viewModel || !viewModel->warning)
        return;
    // A deletion sends only the alert's id, so an invalid price in the form must not stop it.
    if (action != QuotationWarningActionType::delete_ &&
        !QuotationWarningForm::isValidPrice(viewModel->warning->price)) {
        Toast::show(localized(QStringLiteral("Deal_Warning_Invalid_Price")), this, 2000, Toast::Position::center);
        shake(m_form->editView(), 5);
        return;
    }
    submit(action);
}

// Dereferences the alert without a check: call it through handleBottomAction, which makes sure
// that there is one.
void QuotationAddWarningViewController::submit(QuotationWarningActionType action)
{
    const QuotationWarningModel &warning = *viewModel->warning;
    const ORVNetwork target = action == QuotationWarningActionType::new_     ? QuotationWarningRequests::add(warning)
                              : action == QuotationWarningActionType::change ? QuotationWarningRequests::change(warning)
                                                                             : ORVNetwork::deleteWarnings({warning.id});
    AlertRequests::send(this, target, [this, action](qint64 code, const QString &msg) {
        if (code == CommonResponse::SuccessCode) {
            // The toast goes on the window because this screen is popped right after it. The
            // toasts for refusals go on the screen itself, which stays.
            Toast::show(localized(QStringLiteral("Record_Status_SUCCESS")), window(), 2000, Toast::Position::center);
            if (NavigationController *nav = navigationController())
                nav->popViewController(true);
            return;
        }
        // Only a new alert answered with 1501 gets the Deal_Warning_Max text. The same code for a
        // change or a deletion shows the server's own message, and an empty message shows nothing.
        if (code == 1501 && action == QuotationWarningActionType::new_)
            Toast::show(localized(QStringLiteral("Deal_Warning_Max")), this, 2000, Toast::Position::center);
        else if (!msg.isEmpty())
            Toast::show(msg, this, 2000, Toast::Position::center);
    });
}
