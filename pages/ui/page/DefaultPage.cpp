/*
 * Builds a column of buttons from one fixed table of label keys and routes. A click hands the
 * button's route to the module root, and the labels are looked up again by position whenever the
 * page is retranslated.
 */
#include "DefaultPage.h"

#include "pages/config/AppTheme.h"
#include "pages/global/ModuleContext.h"
#include "pages/ui/ModuleRoot.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace lumen {

// The table is built on the first call and shared afterwards. A route may carry a query, as the
// ranking's does.
const QList<std::pair<QString, QString>> &DefaultPage::entries()
{
    static const QList<std::pair<QString, QString>> list{
        {QStringLiteral("Me_Coupons"), QStringLiteral("/account/redpackage")},
        {QStringLiteral("Message"), QStringLiteral("/message/center")},
        {QStringLiteral("Home_Transcation_Message"), QStringLiteral("/app/home/profit")},
        {QStringLiteral("Transcation_Statistics"), QStringLiteral("/app/mine/statistics")},
        {QStringLiteral("Me_FeedBack"), QStringLiteral("/app/feedback")},
        {QStringLiteral("Me_Invite_Friends"), QStringLiteral("/app/invite/home")},
        {QStringLiteral("Message_Bonus_Record"), QStringLiteral("/app/message/bonus")},
        {QStringLiteral("Bonus_CashBack"), QStringLiteral("/app/person/bonus/info")},
        {QStringLiteral("Transcation_Ranking"), QStringLiteral("/app/master/ranking?type=master")},
        {QStringLiteral("Genius_TransCation_Data"), QStringLiteral("/app/home/mogul/trade/person")},
    };
    return list;
}

DefaultPage::DefaultPage(ModuleContext *context, QWidget *parent)
    : ModulePage(context, QStringLiteral("app_name"), parent)
{
    setObjectName(QStringLiteral("lumenDefaultPage"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, AppTheme::color(AppTheme::white));
    setPalette(pal);
    for (const auto &[key, route] : entries()) {
        auto *button = new QPushButton;
        button->setProperty("route", route);
        content()->addWidget(button);
        // The route is copied into the lambda under its own name, since C++17 does not let a
        // structured binding be captured directly.
        connect(button, &QPushButton::clicked, this, [this, route = route] {
            if (ModuleRoot *root = moduleRootOf(this))
                root->route(route);
        });
        // Buttons are kept in table order, because retranslate() pairs button i with entry i.
        m_buttons.append(button);
    }
    content()->addStretch(1);
    // Must follow the loop: the buttons have no text until this call.
    retranslate();
}

void DefaultPage::retranslate()
{
    ModulePage::retranslate();
    for (int i = 0; i < m_buttons.size(); ++i)
        m_buttons[i]->setText(context()->tr(entries().at(i).first));
}

} // namespace lumen
