#pragma once

#include "app/CommonClass.h"
#include "class/home/controller/HomeViewController.h"
#include "class/home/model/HomeViewModel.h"
#include "class/home/view/home/HomeBannerView.h"
#include "class/home/view/home/HomeEnteranceView.h"
#include "class/quotation/controller/QuotationViewController.h"
#include "class/user/controller/UserViewController.h"

// Whether the tab in front shows what the broker serves for it: Home its entrances (and, when asked, its notices),
// Markets its categories, Me both menu groups. Judged before that, a screen shows none of those texts.
inline bool servedTabTextsShown(int tab, bool withNotices)
{
    QWidget *front = CommonClass::topViewController();
    if (tab == 0) {
        auto *screen = qobject_cast<HomeViewController *>(front);
        const HomeViewModel *model = screen ? screen->viewModel() : nullptr;
        return model && !model->isLoading() && !model->menus.isEmpty() && screen->enteranceView() &&
               screen->enteranceView()->datas().size() == model->menus.size() &&
               (!withNotices || (!model->notices.isEmpty() && screen->noticeView()->isVisible()));
    }
    if (tab == 1) {
        auto *screen = qobject_cast<QuotationViewController *>(front);
        return screen && screen->hasPages();
    }
    if (tab == 4) {
        auto *screen = qobject_cast<UserViewController *>(front);
        if (!screen || screen->pendingLoads() > 0)
            return false;
        int groups = 0;
        for (const UserViewControllerSectionType &section : screen->dataSource())
            groups += section.kind == UserViewControllerSectionType::Kind::menu && !section.menus.isEmpty();
        return groups == 2;
    }
    return true;
}
