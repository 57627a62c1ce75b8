/*
 * Draws the account summary card: equity, profit, margin, free margin and margin level, plus a
 * deposit button. The constructor sizes the view and calls setupUI(), which registers with the
 * account manager, builds the figures, measures them and only then places them. Capital changes
 * arrive in capitalDidChange(), which just requests a redraw; refreshCapital() reads the manager's
 * current model and rewrites the five values. The manager pointer may be null, in which case the
 * texts come from an empty model.
 */
#include "TradeCardView.h"

#include "base/KitScreen.h"
#include "base/layout/AnchorLayout.h"
#include "base/popup/PlainTextSheetPopupView.h"
#include "base/view/KitButton.h"
#include "base/view/KitImage.h"
#include "base/view/OnScreenRefresh.h"
#include "base/view/view/TitleValueLabelImageView.h"
#include "class/account/manager/AccountManager.h"
#include "class/trade/model/TradeDisplay.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "platform/Localization.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {

// The card's picture: the kit's theme gradient where the bundle has no image of that name.
class CardBackground : public KitView
{
public:
    using KitView::KitView;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        const QPixmap picture = KitImage::named(QStringLiteral("icon_mine_background"));
        if (picture.isNull()) {
            KitView::paintEvent(event);
            return;
        }
        // The figures on the card change with every tick and repaint it: the picture is scaled once per size.
        if (m_scaled.isNull() || m_scaledFrom != picture.cacheKey() || m_scaledTo != size()) {
            // cacheKey() differs when another pixmap comes back under the same name, so a new
            // picture leads to a fresh scaling just as a resize does.
            m_scaled = picture.scaled(size(), Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
            m_scaledFrom = picture.cacheKey();
            m_scaledTo = size();
        }
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath clip;
        // The radius of 12 matches setCornerRadius(12) in setupUI(), which the painting without a
        // picture relies on.
        clip.addRoundedRect(rect(), 12, 12);
        painter.setClipPath(clip);
        painter.drawPixmap(rect(), m_scaled);
    }

private:
    QPixmap m_scaled;
    qint64 m_scaledFrom = 0;
    QSize m_scaledTo;
};

// The picture's insets in the card, and the gaps above and between the rows of figures.
constexpr int kPictureTop = 12;
constexpr int kPictureBottom = 15;
constexpr int kTopGap = 16;
constexpr int kEquityGap = 8;
constexpr int kRowGap = 6;

struct RowGaps
{
    int top, afterEquity, betweenRows;
    int grow; // points the card needs beyond its height
};

// Rows that a language's fonts draw taller than the picture holds close their gaps up by what they need, down to
// half, and only then make the card taller: no figure is cut by the picture.
RowGaps rowGaps(int figures)
{
    const int room = TradeCardView::kHeight - kPictureTop - kPictureBottom - figures;
    // With 24 points of room the share is 24 / 30 = 0.8 and the gaps truncate to 12, 6 and 4, 22
    // in all, so grow is 0. With 10 points the share is held at 0.5, the gaps are 8, 4 and 3, and
    // the card grows by 15 - 10 = 5. From 30 points up the full gaps stand.
    const double share = std::clamp(double(room) / (kTopGap + kEquityGap + kRowGap), 0.5, 1.0);
    RowGaps gaps{int(kTopGap * share), int(kEquityGap * share), int(kRowGap * share), 0};
    gaps.grow = std::max(0, gaps.top + gaps.afterEquity + gaps.betweenRows - room);
    return gaps;
}

} // namespace

TradeCardView::TradeCardView(AccountManager *manager, QWidget *parent)
    : BaseView(parent)
    , m_manager(manager)
{
    resize(int(KitScreen::width()), kHeight);
    setupUI();
}

TradeCardView::~TradeCardView()
{
    // Undoes the addListener() in setupUI(), so that the manager does not go on calling a
    // destroyed view.
    if (m_manager)
        m_manager->removeListener(this);
}

void TradeCardView::setupUI()
{
    // Created before addListener(), because capitalDidChange() uses m_onScreen without a null
    // check.
    m_onScreen = new OnScreenRefresh(this, [this] { refreshCapital(); });
    if (m_manager)
        m_manager->addListener(this);

    auto *background = new CardBackground(this);
    background->setBackgroundColor(Palette::theme());
    background->setCornerRadius(12);
    m_backgroundImageView = background;
    AnchorLayout::make(background)
        .left(leftOf(this), 15)
        .right(rightOf(this), -15)
        .top(topOf(this), kPictureTop)
        .bottom(bottomOf(this), -kPictureBottom);

    m_equityView = makeFigure(QStringLiteral("Capital_TotalEquity"), true, QStringLiteral("Capital_TotalEquity"),
                              QStringLiteral("Trade_Total_Equity_Description"));
    m_profitView = makeFigure(QStringLiteral("Capital_TotalProfit"), false, QStringLiteral("Position_Profit"),
                              QStringLiteral("Trade_Total_Profit_Description"));
    m_marginView = makeFigure(QStringLiteral("Capital_Margin"), false, QStringLiteral("Capital_Margin"),
                              QStringLiteral("Trade_Total_Margin_Description"));
    m_freeMarginView = makeFigure(QStringLiteral("Capital_FreeMargin"), false, QStringLiteral("Capital_FreeMargin"),
                                  QStringLiteral("Trade_Total_Free_Margin_Description"));
    m_marginLevelView = makeFigure(QStringLiteral("Capital_MarginLevel"), false, QStringLiteral("Capital_MarginLevel"),
                                   QStringLiteral("Trade_Total_Margin_Level_Description"));

    m_depositButton = new KitButton(background);
    m_depositButton->setTitle(localized(QStringLiteral("Capital_Deposit")));
    m_depositButton->setTitleFont(Fonts::system(12, QFont::DemiBold));
    m_depositButton->setTitleColor(Palette::amber());
    m_depositButton->setBackgroundColor(Palette::lightAmber());
    m_depositButton->setCornerRadius(10.5);
    m_depositButton->setContentInsets(QMargins(12, 0, 12, 0));
    // depositAction is looked up at the click, so it may be set or replaced after construction;
    // while it is empty the click does nothing.
    connect(m_depositButton, &KitButton::clicked, this, [this] {
        if (depositAction)
            depositAction();
    });

    // Equity on top with the deposit button at its right; then two rows of two figures. Each figure is as high as
    // its two lines in the language's fonts (taller in CJK and Thai scripts), so no title runs into its value.
    const auto figureHeight = [](QWidget *figure, int least) { return std::max(least, figure->sizeHint().height()); };
    const int equityHeight = figureHeight(m_equityView, 50);
    // One height serves both lower rows: the tallest of the four figures, but at least 38. Size
    // hints of 36, 41, 38 and 40 give 41, and with an equity figure of 50 rowGaps() gets 50 + 2 *
    // 41 = 132.
    int row = 38;
    for (QWidget *figure : {static_cast<QWidget *>(m_profitView), static_cast<QWidget *>(m_marginView),
                            static_cast<QWidget *>(m_freeMarginView), static_cast<QWidget *>(m_marginLevelView)})
        row = figureHeight(figure, row);
    const RowGaps gaps = rowGaps(equityHeight + 2 * row);
    // The view can end up taller than kHeight, so an owner should read its height after
    // construction. The background is anchored to the top and bottom edges and takes up the extra
    // points.
    resize(width(), kHeight + gaps.grow);
    AnchorLayout::make(m_equityView)
        .left(leftOf(background), 20)
        .top(topOf(background), gaps.top)
        .size(220, equityHeight);
    AnchorLayout::make(m_depositButton)
        .right(rightOf(background), -20)
        .centerY(centerYOf(m_equityView))
        .size(std::max(64, m_depositButton->sizeHint().width()), 21);
    // The 30 points are the card's outer margins and the 40 its inner ones: at a screen width of
    // 400 each half is 165.
    const double half = (KitScreen::width() - 30 - 40) / 2;
    AnchorLayout::make(m_profitView)
        .left(leftOf(background), 20)
        .top(bottomOf(m_equityView), gaps.afterEquity)
        .size(half, row);
    AnchorLayout::make(m_marginView).left(rightOf(m_profitView)).top(topOf(m_profitView)).size(half, row);
    AnchorLayout::make(m_freeMarginView)
        .left(leftOf(m_profitView))
        .top(bottomOf(m_profitView), gaps.betweenRows)
        .size(half, row);
    AnchorLayout::make(m_marginLevelView).left(rightOf(m_freeMarginView)).top(topOf(m_freeMarginView)).size(half, row);

    refreshCapital();
}

TitleValueLabelImageView *TradeCardView::makeFigure(const QString &titleKey, bool large, const QString &sheetTitleKey,
                                                    const QString &sheetTextKey)
{
    TitleValueLabelImageView::Picture question;
    question.size = QSize(11, 11);
    question.gap = 5;
    question.image = KitImage::named(QStringLiteral("icon_mine_question"));
    // The keys are captured by value because the lambda outlives this call. They are localized at
    // the tap, whereas the figure's own title is localized once, when it is built.
    question.tapAction = [sheetTitleKey, sheetTextKey] {
        auto *sheet = new PlainTextSheetPopupView;
        sheet->title = localized(sheetTitleKey);
        sheet->desc = localized(sheetTextKey);
        sheet->type = 1;
        sheet->setupUI();
        sheet->showInQueue();
    };
    // The title is the top label and the value the bottom one, the reverse of the list rows. The
    // two dashes fill the value while setupUI() measures the figure; refreshCapital() replaces
    // them at the end of setupUI().
    auto *view =
        new TitleValueLabelImageView(localized(titleKey), QStringLiteral("--"), Palette::whiteText(),
                                     Palette::whiteText(), Fonts::system(large ? 16 : 12), Fonts::din(large ? 20 : 14),
                                     large ? 6 : 3, 0, question, {}, false, m_backgroundImageView);
    return view;
}

void TradeCardView::capitalDidChange(const std::optional<CapitalModel> &)
{
    // The model passed in is ignored: refreshCapital() asks the manager instead, so a redraw shows
    // what the manager holds at that moment.
    m_onScreen->request();
}

void TradeCardView::refreshCapital()
{
    const TradeDisplay::CapitalTexts texts =
        TradeDisplay::capitalTexts(m_manager ? m_manager->capitalModel() : std::optional<CapitalModel>());
    m_equityView->bottomLabel()->setText(texts.equity);
    m_profitView->bottomLabel()->setText(texts.profit);
    m_marginView->bottomLabel()->setText(texts.margin);
    m_freeMarginView->bottomLabel()->setText(texts.freeMargin);
    m_marginLevelView->bottomLabel()->setText(texts.marginLevel);
}

// This and the next four accessors return bottom labels, since makeFigure() puts the value there.
// They need the figures to exist, which the constructor ensures by running setupUI().
QLabel *TradeCardView::equityLabel() const
{
    return m_equityView->bottomLabel();
}
QLabel *TradeCardView::profitLabel() const
{
    return m_profitView->bottomLabel();
}
QLabel *TradeCardView::marginLabel() const
{
    return m_marginView->bottomLabel();
}
QLabel *TradeCardView::freeMarginLabel() const
{
    return m_freeMarginView->bottomLabel();
}
QLabel *TradeCardView::marginLevelLabel() const
{
    return m_marginLevelView->bottomLabel();
}

QList<QWidget *> TradeCardView::explanationIcons() const
{
    // The icons come in the order in which setupUI() builds the figures.
    return {m_equityView->topImageView(), m_profitView->topImageView(), m_marginView->topImageView(),
            m_freeMarginView->topImageView(), m_marginLevelView->topImageView()};
}
