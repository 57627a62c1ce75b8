/*
 * Creates a form, hands it the record and puts it on from's navigation stack. The record is set
 * before the form is shown because the Epay form decides between adding and updating when it
 * loads.
 */
#include "BeneficiaryForms.h"

#include "WithdrawalEpayFillViewController.h"
#include "WithdrawalZotaFillViewController.h"
#include "base/navigation/NavigationController.h"

namespace {
void open(ViewController *from, ViewController *form, bool replace)
{
    NavigationController *nav = from ? from->navigationController() : nullptr;
    if (!nav) {
        // Nothing else owns the form yet, so it is freed here.
        delete form;
        return;
    }
    if (!replace) {
        nav->pushViewController(form, true);
        return;
    }
    std::vector<ViewController *> stack = nav->viewControllers();
    // A stack of [list, from] becomes [list, form].
    std::erase(stack, from);
    stack.push_back(form);
    nav->setViewControllers(stack, true);
}
} // namespace

namespace BeneficiaryForms {

void openEpayForm(ViewController *from, const std::optional<WithdrawalInfoModel> &info, bool replace)
{
    auto *form = new WithdrawalEpayFillViewController;
    form->info = info;
    open(from, form, replace);
}

void openZotaForm(ViewController *from, const std::optional<WithdrawalZotaInfoModel> &info, bool replace)
{
    auto *form = new WithdrawalZotaFillViewController;
    form->info = info;
    open(from, form, replace);
}

} // namespace BeneficiaryForms
