/*
 * Builds the congratulation card, fetches its record and decides whether it is due. presentOnce()
 * checks the record against a mark in the user defaults, then sets the model, builds the card and
 * queues it, in that order. setupUI() reads the model once, fills the two labels, measures them
 * and places the parts from the top down. The height it finds stays in m_height for popupHeight(),
 * so a card has to be built before it is shown.
 */
#include "ProfitRankingPopup.h"

#include "base/KitScreen.h"
#include "base/layout/AnchorLayout.h"
#include "base/popup/CardExits.h"
#include "base/text/AttributedString.h"
#include "base/view/KitButton.h"
#include "base/view/KitImage.h"
#include "base/view/KitView.h"
#include "base/view/ViewExtensions.h"
#include "class/community/controller/CommunityNavigation.h"
#include "class/community/view/CommunityColors.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "network/ORVNetworkProvider.h"
#include "platform/Localization.h"
#include "platform/UserDefaults.h"
#include "tool/session/UserSession.h"

#include <QLabel>
#include <QPointer>

namespace {

// Height of the picture at the top of the card: the title is fitted into it and the content starts
// 15 below it.
constexpr double kPictureHeight = 91;

// Sets no font or colour, because it is added over whole texts whose runs carry their own.
TextAttributes paragraph()
{
    TextAttributes p;
    p.lineSpacing = 5;
    p.alignment = Qt::AlignHCenter;
    p.breakAnyCharacter = true;
    return p;
}

TextAttributes run(const QFont &font, const QColor &color)
{
    TextAttributes a;
    a.font = font;
    a.foregroundColor = color;
    return a;
}

// Asks for the family first, since Qt would otherwise quietly put another font in its place. The
// size is cut to a whole number for QFont.
QFont dinFont(double size)
{
    return Fonts::isFamilyAvailable(QStringLiteral("DIN")) ? QFont(QStringLiteral("DIN"), int(size))
                                                           : Fonts::system(size);
}

} // namespace

ProfitRankingPopup::ProfitRankingPopup(QWidget *parent)
    : BasePopupView(parent)
{
    setObjectName(QStringLiteral("ProfitRankingPopup"));
}

// The share of the screen that comes to 259: 0.7 on a screen 370 wide.
double ProfitRankingPopup::widthRatio() const
{
    return kWidth / KitScreen::width();
}

// Ignores the width passed in and is 0 until setupUI() has measured the card.
double ProfitRankingPopup::popupHeight(double) const
{
    return m_height;
}

void ProfitRankingPopup::setupUI()
{
    const ProfitRankingPopupModel model = m_model.value_or(ProfitRankingPopupModel{});
    m_container = new KitView(this);
    m_container->setBackgroundColor(Palette::background());
    m_container->setCornerRadius(20);
    m_container->setClipsChildren(true);
    m_topBgImageView = new QLabel(m_container);
    m_topBgImageView->setPixmap(KitImage::named(QStringLiteral("icon_profit_popup_bg")));
    m_topBgImageView->setScaledContents(true);

    const QStringList titleLines = model.titleLines();
    // Makes the title anew for each scale, since the font sizes are part of its runs.
    const auto titleText = [&titleLines](double scale) {
        AttributedString title;
        title.append(AttributedString(titleLines.at(0) + u'\n',
                                      run(Fonts::system(23 * scale, QFont::DemiBold), Palette::whiteText())));
        title.append(AttributedString(titleLines.at(1), run(Fonts::system(15 * scale), Palette::whiteText())));
        title.addAttributes(paragraph(), 0, title.length());
        return title;
    };
    m_titleLabel = new QLabel(m_container);
    m_titleLabel->setWordWrap(true);
    // The title's font shrinks until the title fits on the picture (longer languages), white text on white would
    // be lost under it.
    const double textWidth = kWidth - 30;
    // The title has 259 - 30 = 229 in width and 91 - 10 = 81 in height. The scale falls from 1.0
    // in steps of 0.05 and stops at about 0.5 even if the title is still too high, so the loop
    // ends for a text of any length.
    for (double scale = 1.0;; scale -= 0.05) {
        // Applied before it is measured, so the label already holds the accepted size when the
        // loop ends.
        titleText(scale).applyTo(m_titleLabel);
        if (scale <= 0.5 || m_titleLabel->heightForWidth(int(textWidth)) <= kPictureHeight - 10)
            break;
    }

    const ProfitRankingPopupModel::Content c = model.content();
    AttributedString content;
    const int third = int(c.lines.at(0).size() + c.lines.at(1).size() + 2);
    const int fourth = third + int(c.lines.at(2).size() + 1);
    content.append(AttributedString(c.lines.at(0) + u'\n', run(Fonts::system(14), Palette::subText())));
    content.append(AttributedString(c.lines.at(1) + u'\n', run(Fonts::system(16), Palette::text())));
    content.append(AttributedString(c.lines.at(2) + u'\n', run(Fonts::system(16), CommunityColors::rewardOrange())));
    content.append(AttributedString(c.lines.at(3), run(Fonts::system(14), CommunityColors::rewardOrange())));
    if (c.rankingAt >= 0)
        content.addAttributes(run(Fonts::din(30), CommunityColors::rewardOrange()), third + int(c.rankingAt),
                              int(model.ranking.size()));
    if (c.integralAt >= 0)
        content.addAttributes(run(dinFont(14), CommunityColors::rewardOrange()), fourth + int(c.integralAt),
                              int(model.integral.size()));
    content.addAttributes(paragraph(), 0, content.length());
    m_contentLabel = new QLabel(m_container);
    m_contentLabel->setWordWrap(true);
    content.applyTo(m_contentLabel);

    const QColor &violet = CommunityColors::rewardViolet();
    const CardExits exits =
        CardExits::make(this, m_container, localized(QStringLiteral("Ranking_Profit_Popup_Use_Now")),
                        Fonts::system(14, QFont::DemiBold), violet, [] {
                            // The hook is looked up when the action runs, not when the card is
                            // built; while none is set, nothing opens.
                            if (const auto &open = CommunityNavigation::hooks().openPointsMall)
                                open();
                        });
    m_actionButton = exits.action;
    m_closeButton = exits.close;

    // The height of a wrapped label depends on its width, so both are measured at the width they
    // are given below.
    const int titleHeight = m_titleLabel->heightForWidth(int(textWidth));
    const int contentHeight = m_contentLabel->heightForWidth(int(textWidth));
    // Only the width is known here; the total height comes from exits.place() below.
    m_container->setGeometry(0, 0, int(kWidth), 0);
    m_topBgImageView->setGeometry(0, 0, int(kWidth), int(kPictureHeight));
    // Centres the title on the picture but keeps it at least 5 from the top: a title 61 high
    // starts at (91 - 61) / 2 = 15.
    m_titleLabel->setGeometry(15, std::max(5, int((kPictureHeight - titleHeight) / 2)), int(textWidth), titleHeight);
    m_contentLabel->setGeometry(15, int(kPictureHeight + 15), int(textWidth), contentHeight);
    // The offset for the buttons is 20 below the content: 91 + 15 + 100 + 20 = 226 for a content
    // 100 high. The result is the height of the whole card.
    m_height = exits.place(m_container, kPictureHeight + 15 + contentHeight + 20);
    addShadowBackground(m_actionButton, violet, 21.5, QPointF(0, 10), 0.1);
    resize(int(kWidth), int(m_height));
    applyWidthRatio();
}

void ProfitRankingPopup::request(std::function<void(std::optional<ProfitRankingPopupModel>)> done)
{
    // Without a login nothing is sent, and done runs before request() returns.
    if (!UserSession::shared().isLoggedIn()) {
        done(std::nullopt);
        return;
    }
    ORVNetworkProvider::request<ProfitRankingPopupModel>(
        ORVNetwork::profitRankingPopup(),
        [done](const ResponseData<ProfitRankingPopupModel> &data, qint64 code, const QString &) {
            // A success code without a model counts as no record, so the caller has a single empty
            // case to handle.
            const bool arrived = code == CommonResponse::SuccessCode &&
                                 data.kind == ResponseData<ProfitRankingPopupModel>::Kind::Model && data.model;
            done(arrived ? data.model : std::nullopt);
        });
}

ProfitRankingPopup *ProfitRankingPopup::presentOnce(const ProfitRankingPopupModel &model, const QString &userId)
{
    // Leaves before the mark is touched, so a day off the ranking is not recorded as shown.
    if (!model.inRankingList)
        return nullptr;
    const QString key = model.shownKey(userId);
    UserDefaults &defaults = UserDefaults::standard();
    if (defaults.boolValue(key))
        return nullptr;
    auto *popup = new ProfitRankingPopup;
    // The model has to be there before setupUI(), which would otherwise build the card from an
    // empty record.
    popup->setModel(model);
    popup->setupUI();
    popup->showInQueue();
    // Marked on queueing, not on closing, so a second call for the same user and day gets nullptr
    // even while the popup still waits.
    defaults.setBool(key, true);
    defaults.sync();
    return popup;
}
