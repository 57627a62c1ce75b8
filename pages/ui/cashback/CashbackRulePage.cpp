/*
 * Loads the cashback rules from the server and lays them out on a scrolling page over a painted
 * gradient. The constructor builds five empty labels, renders once and then sends the request; a
 * good reply replaces m_rules and renders again. Since render reads only m_rules, it can run at
 * any time after the labels exist, before or after the reply.
 */
#include "CashbackRulePage.h"

#include "pages/bean/CashbackModels.h"
#include "pages/http/HttpUtil.h"
#include "pages/ui/paged/RewardStyle.h"
#include "pages/widget/DragScroll.h"

#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

namespace lumen {

CashbackRulePage::CashbackRulePage(ModuleContext *context, QWidget *parent)
    : RewardPage(context, QStringLiteral("Bonus_Rules"), parent)
{
    setObjectName(QStringLiteral("lumenCashbackRulePage"));
    // The title bar and the scroll area are both transparent so that the gradient from paintEvent
    // shows through them.
    replaceTitleBar(0x00000000, AppTheme::white);
    auto *scroll = new QScrollArea;
    DragScroll::install(scroll);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setStyleSheet(QStringLiteral("background: transparent;"));
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(15, 10, 15, 20);
    column->setSpacing(0);
    auto *bannerBox = new QWidget;
    bannerBox->setObjectName(QStringLiteral("ruleBanner"));
    bannerBox->setStyleSheet(QStringLiteral("#ruleBanner { %1 }").arg(RewardStyle::box(RewardStyle::banner, 10)));
    auto *bannerColumn = new QVBoxLayout(bannerBox);
    bannerColumn->setContentsMargins(16, 16, 16, 24);
    m_labels[0] = RewardStyle::label(QStringLiteral("rule1"), AppTheme::white, 16, true);
    bannerColumn->addWidget(m_labels[0]);
    column->addWidget(bannerBox);
    auto *card = new QWidget;
    card->setObjectName(QStringLiteral("ruleCard"));
    card->setStyleSheet(QStringLiteral("#ruleCard { %1 }").arg(RewardStyle::box(AppTheme::white, 10)));
    auto *cardColumn = new QVBoxLayout(card);
    cardColumn->setContentsMargins(16, 16, 16, 16);
    cardColumn->setSpacing(12);
    m_labels[1] = RewardStyle::label(QStringLiteral("rule2"), AppTheme::titleText, 13);
    m_labels[2] = RewardStyle::label(QStringLiteral("rule3"), AppTheme::titleText, 14, true);
    m_labels[3] = RewardStyle::label(QStringLiteral("rule4"), RewardStyle::grey, 12);
    // Appends to the style the label already has, because setStyleSheet replaces the whole sheet
    // and would drop the font and colour.
    m_labels[3]->setStyleSheet(m_labels[3]->styleSheet() + RewardStyle::box(RewardStyle::lightBox, 6) +
                               QStringLiteral(" padding: 10px;"));
    m_labels[4] = RewardStyle::label(QStringLiteral("rule5"), AppTheme::titleText, 13);
    for (int i = 1; i < 5; ++i)
        cardColumn->addWidget(m_labels[i]);
    for (QLabel *l : m_labels)
        l->setWordWrap(true);
    column->addWidget(card);
    column->addStretch(1);
    scroll->setWidget(body);
    content()->addWidget(scroll, 1);
    // Runs with five empty texts, which also hides the boxed fourth label until a reply brings its
    // text.
    render();
    getRule();
}

void CashbackRulePage::getRule()
{
    HttpUtil::Options options;
    options.params = QJsonObject{{QStringLiteral("keys"), QStringLiteral("bonusRule")}};
    // The reply may come after the page is deleted; the QPointer is then null and the callback
    // stops before touching any member.
    QPointer<CashbackRulePage> self(this);
    options.expects = ResultData::Shape::object;
    http()->request(QStringLiteral("/front/common/text"), QStringLiteral("get"), options,
                    [self](const ResultData &result) {
                        if (!self)
                            return;
                        if (result.code != ResultData::success)
                            return self->toast(result.msg);
                        // Both steps yield optionals, so a reply without usable rule texts leaves
                        // the current rules and labels as they are.
                        if (const auto items = BonusRule::items(result)) {
                            if (const auto texts = BonusRule::ruleTexts(*items)) {
                                self->m_rules = *texts;
                                self->render();
                            }
                        }
                    });
}

void CashbackRulePage::render()
{
    for (int i = 0; i < 5; ++i)
        m_labels[i]->setText(m_rules[i]);
    // The fourth label has its own background and padding, so with an empty text it would still
    // show as a blank box.
    m_labels[3]->setVisible(!m_rules[3].isEmpty());
}

void CashbackRulePage::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    QLinearGradient gradient(0, 0, 0, height());
    gradient.setColorAt(0, AppTheme::color(RewardStyle::band));
    gradient.setColorAt(1, AppTheme::color(RewardStyle::banner));
    p.fillRect(rect(), gradient);
}

} // namespace lumen
