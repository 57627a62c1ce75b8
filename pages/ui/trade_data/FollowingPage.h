#pragma once

#include "pages/ui/page/ModulePage.h"

class QNetworkAccessManager;

namespace lumen {

class FollowingController;
class RefreshWidget;

// The traders the user follows: a row opens the trader's page in the app, its button stops following.
class FollowingPage : public ModulePage
{
    Q_OBJECT
public:
    explicit FollowingPage(ModuleContext *context, QWidget *parent = nullptr);
    FollowingController *controller() const { return m_controller; }
    RefreshWidget *list() const { return m_list; }

private:
    void rebuildRows();

    QNetworkAccessManager *m_network;
    FollowingController *m_controller;
    RefreshWidget *m_list;
};

} // namespace lumen
