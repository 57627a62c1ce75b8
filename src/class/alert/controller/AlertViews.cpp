/*
 * Builds the shared parts of the price-alert screens: the scrolling column, price text, check
 * images, rows, headers and editing bar. Rows and bar report taps through blocks set by their
 * owner, which are looked up at the tap and may be empty. Both kinds of header get their price
 * text from priceHtml, which reads the stale state at that moment, so the text must be built again
 * when that state changes. The single-symbol header waits for reloadData, while the header of the
 * all-alerts list subscribes to the socket in setModel and redraws itself.
 */
#include "AlertViews.h"

#include "base/layout/AnchorLayout.h"
#include "base/popup/AlertActionPopupView.h"
#include "base/view/KitButton.h"
#include "base/view/KitIcons.h"
#include "base/view/KitImage.h"
#include "base/view/ScreenLock.h"
#include "base/view/ViewExtensions.h"
#include "base/view/label/EdgeLabel.h"
#include "base/view/switch/SwitchView.h"
#include "class/alert/view/QuotationWarningNoticeText.h"
#include "class/quotation/manager/QuotationManager.h"
#include "class/quotation/view/QuotationReconnectingHint.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Metrics.h"
#include "extension/ui/Palette.h"
#include "extension/ui/RiseFallColor.h"
#include "network/socket/QuotationSocket.h"
#include "platform/Localization.h"
#include "tool/config/CommonSwitchManager.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>

namespace {
// The "Off" tag: a small outlined label.
class OffTag : public EdgeLabel
{
public:
    using EdgeLabel::EdgeLabel;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        EdgeLabel::paintEvent(event);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const double line = Metrics::kOnePixel();
        painter.setPen(QPen(Palette::subText(), line));
        painter.drawRoundedRect(QRectF(rect()).adjusted(line / 2, line / 2, -line / 2, -line / 2), 3, 3);
    }
};

// Changes only the WindowText role on a copy of the palette, so the label's other colours stay.
// Colours written into rich text, as in priceHtml, take precedence over it.
void colour(QLabel *label, const QColor &c)
{
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, c);
    label->setPalette(p);
}
} // namespace

ColumnScrollView::ColumnScrollView(QWidget *parent)
    : ScrollView(parent)
    , m_column(new QVBoxLayout(contentView()))
{
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(0);
    // Leaves the size of the content view to fit(); the layout puts no minimum or fixed size on
    // it.
    m_column->setSizeConstraint(QLayout::SetNoConstraint);
    contentView()->installEventFilter(this);
}

// The filter runs before the content view handles the event itself. Queuing fit() lets the layout
// deal with its request first, and the queued call is dropped if this view is destroyed meanwhile.
bool ColumnScrollView::eventFilter(QObject *watched, QEvent *event)
{
    const bool handled = ScrollView::eventFilter(watched, event);
    // Rows came or went: the scrollable height follows the column.
    if (watched == contentView() && event->type() == QEvent::LayoutRequest)
        QMetaObject::invokeMethod(this, &ColumnScrollView::fit, Qt::QueuedConnection);
    return handled;
}

// A new width can wrap texts differently, so the column's height has to be measured again.
void ColumnScrollView::resizeEvent(QResizeEvent *event)
{
    ScrollView::resizeEvent(event);
    fit();
}

// The content size takes the column's own height, while the widget is at least as tall as this
// view. A column of 300 in a view of 600 gives a content height of 300 and a widget of 600; a
// column of 900 gives 900 for both.
void ColumnScrollView::fit()
{
    const int w = width();
    const int h = m_column->hasHeightForWidth() ? m_column->heightForWidth(w) : m_column->sizeHint().height();
    setContentSize(QSizeF(w, h));
    contentView()->resize(w, std::max(h, height()));
}

namespace AlertViews {
// Fills screen with a scroll view and returns the column that takes the rows. The screen must not
// have a layout yet, since a widget accepts only one. Pass a null area if the scroll view itself
// is not needed.
QVBoxLayout *scrollingColumn(QWidget *screen, ScrollView **area)
{
    auto *scroll = new ColumnScrollView(screen);
    auto *outer = new QVBoxLayout(screen);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);
    if (area)
        *area = scroll;
    return scroll->column();
}

// Labels and prices are escaped, but gap goes in as it is and must already be HTML; the callers
// use &nbsp; because rich text collapses ordinary spaces. The three values are filled in by one
// arg call, so a "%1" inside a price is not replaced again.
QString priceHtml(const QuotationSymbolModel &s, const QString &gap)
{
    const bool stale = QuotationSocket::shared().isStale(s.symbolCode);
    auto piece = [stale](const QString &key, const QString &price, CommonDirectionType type) {
        return QStringLiteral("<span style=\"color:%1\">%2: %3</span>")
            .arg((stale ? Palette::staleText() : riseColour(type)).name(), localized(key).toHtmlEscaped(),
                 price.toHtmlEscaped());
    };
    // Bid and ask each take the colour of their own direction, so one can show a rise while the
    // other shows a fall; a stale symbol turns both to the stale colour.
    return piece(QStringLiteral("Market_Bid"), s.bid, s.u_bidRiseType) + gap +
           piece(QStringLiteral("Market_Ask"), s.ask, s.u_askRiseType);
}

QPixmap checkImage(bool selected)
{
    const QSize size(15, 15);
    if (selected)
        return KitIcons::pixmap(QStringLiteral("icon_selected"), size);
    const QPixmap normal = KitImage::named(QStringLiteral("icon_normal"));
    if (normal.isNull())
        return normal;
    // Scales in device pixels and then restores the ratio: at a ratio of 2 the image becomes 30
    // pixels wide and is drawn 15 wide. An image that is not square ends up shorter on one side.
    QPixmap out = normal.scaled(size * normal.devicePixelRatio(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    out.setDevicePixelRatio(normal.devicePixelRatio());
    return out;
}

// Runs open at once, before returning, if the switch is on. Otherwise it queues a tip that offers
// to turn the switch on; open is not called on that path, even after the user agrees.
void whenAlertNoticesOn(QWidget *screen, std::function<void()> open)
{
    if (CommonSwitchManager::shared().isOn(CommonSwitchType::pushWarning)) {
        open();
        return;
    }
    // The popup can outlast the screen that asked for it, so the action holds the screen weakly
    // and sends nothing once it is gone.
    QPointer<QWidget> self(screen);
    const auto switchOn = [self] {
        if (!self)
            return;
        // Held from the user's consent until updateSwitch calls back; the callback's copy keeps
        // the lock alive in between.
        auto lock = ScreenLock::hold(self);
        CommonSwitchManager::shared().updateSwitch(CommonSwitchType::pushWarning, true, [lock] { lock->release(); });
    };
    std::vector<AlertActionModel> actions{
        AlertActionModel{localized(QStringLiteral("Btn_Cancel")), AlertActionType::cancel, {}},
        AlertActionModel{localized(QStringLiteral("Deal_Warning_Open")), AlertActionType::sure, switchOn}};
    auto *tip = new AlertActionPopupView(localized(QStringLiteral("Setting_Logout_Alert_Title")),
                                         AttributedString(localized(QStringLiteral("Deal_Warning_Notification_Tip")),
                                                          AlertActionPopupView::defaultContentAttributes()),
                                         actions);
    tip->showInQueue();
}
} // namespace AlertViews

QuotationWarningHeaderView::QuotationWarningHeaderView(QWidget *parent)
    : QWidget(parent)
    , m_symbolL(new QLabel(this))
    , m_priceL(new QLabel(this))
{
    setFixedHeight(78);
    m_symbolL->setFont(Fonts::system(18, QFont::Medium));
    m_symbolL->setTextFormat(Qt::PlainText);
    colour(m_symbolL, Palette::text());
    m_priceL->setFont(Fonts::din(12));
    colour(m_priceL, Palette::subText());
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(15, 15, 15, 10);
    column->addWidget(m_symbolL);
    column->addWidget(m_priceL);
}

// Later calls do nothing once the hint exists. The symbol label leaves the column first, as a
// widget belongs to one layout at a time; that puts the price at index 0, so inserting the new row
// there lands above it. The hint gets its parent only when the row joins the column.
void QuotationWarningHeaderView::showReconnectingHint()
{
    if (m_hint)
        return;
    m_hint = new QuotationReconnectingHint(ReconnectingHintView::Style::Pill);
    auto *column = static_cast<QVBoxLayout *>(layout());
    column->removeWidget(m_symbolL);
    auto *top = new QHBoxLayout;
    top->setSpacing(8);
    top->addWidget(m_symbolL);
    top->addWidget(m_hint, 0, Qt::AlignVCenter);
    top->addStretch(1);
    column->insertLayout(0, top);
}

// Reads symbol afresh on each call; without one, the labels keep what they last showed.
void QuotationWarningHeaderView::reloadData()
{
    if (!symbol)
        return;
    m_symbolL->setText(symbol->symbolCode);
    m_priceL->setTextFormat(Qt::RichText);
    m_priceL->setText(AlertViews::priceHtml(*symbol, QStringLiteral("&nbsp;&nbsp;&nbsp;")));
}

QuotationWarningCell::QuotationWarningCell(const QuotationWarningModel &m, bool withSwitch, QWidget *parent)
    : QWidget(parent)
    , model(m)
{
    using A = AnchorLayout::Attr;
    setFixedHeight(56);
    auto *title = new QLabel(model.conditionText(), this);
    title->setObjectName(QStringLiteral("condition"));
    title->setTextFormat(Qt::PlainText);
    // The alerts of a symbol show the condition in the figures font; all alerts in the system font.
    title->setFont(withSwitch ? Fonts::din(14) : Fonts::system(14));
    colour(title, Palette::text());
    // The leading :: is needed because the local label named title hides the function of that
    // name.
    auto *desc = new QLabel(::title(QuotationWarningCodes::remindType(model.alarmType)), this);
    desc->setFont(Fonts::system(12));
    colour(desc, Palette::subText());
    AnchorLayout::make(title).left({this, A::Left}, 15).top({this, A::Top}, 9.5);
    AnchorLayout::make(desc).left({title, A::Left}).top({title, A::Bottom}, 6);
    if (withSwitch) {
        m_switch = new SwitchView(this);
        // Set before the block below is installed, so the initial state cannot be reported as a
        // change.
        m_switch->setOn(model.switchFlag);
        m_switch->valueChangedBlock = [this](bool on) {
            if (valueChangedBlock)
                valueChangedBlock(on);
        };
        title->setWordWrap(true);
        AnchorLayout::make(m_switch).right({this, A::Right}, -15).centerY({title, A::CenterY}).size(23, 14);
        // Replaces the first anchors to add a right edge, so that a long condition wraps 10 short
        // of the switch. The switch follows the title vertically and the title follows the switch
        // horizontally, so the two do not depend on each other in a circle.
        AnchorLayout::remake(title).left({this, A::Left}, 15).top({this, A::Top}, 9.5).right({m_switch, A::Left}, -10);
    } else if (!model.switchFlag) {
        auto *closed = new OffTag(this);
        closed->setText(localized(QStringLiteral("Deal_Warning_Closed")));
        closed->setObjectName(QStringLiteral("closed"));
        closed->setFont(Fonts::system(10));
        closed->setTextColor(Palette::subText());
        closed->setEdge(QMarginsF(7.5, 2, 7.5, 2));
        closed->setCornerRadius(3);
        // Comes after text, font and edge, which the size depends on; the anchor below then fixes
        // that size.
        closed->sizeToFit();
        AnchorLayout::make(closed).left({title, A::Right}, 10).centerY({title, A::CenterY}).size(closed->size());
    }
    AnchorLayout::of(this)->apply();
}

// Moves the switch only and leaves model.switchFlag as it was; a row built without a switch
// ignores the call.
void QuotationWarningCell::showSwitch(bool on)
{
    if (m_switch)
        m_switch->setOn(on);
}

QuotationWarningAllHeaderView::QuotationWarningAllHeaderView(QWidget *parent)
    : QWidget(parent)
    , m_titleLabel(new QLabel(this))
    , m_priceLabel(new QLabel(this))
{
    setFixedHeight(50);
    m_titleLabel->setFont(Fonts::system(16, QFont::Medium));
    m_titleLabel->setTextFormat(Qt::PlainText);
    colour(m_titleLabel, Palette::text());
    m_priceLabel->setFont(Fonts::din(12));
    m_priceLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    colour(m_priceLabel, Palette::subText());
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(15, 0, 15, 0);
    // The stretch gives spare width to the title, which keeps the price at the right.
    row->addWidget(m_titleLabel, 1);
    row->addWidget(m_priceLabel);
}

// The first alert decides the symbol for the whole group. The old subscription ends before a new
// one starts, and if no symbol is found the view stays unsubscribed with its label texts
// unchanged.
void QuotationWarningAllHeaderView::setModel(const QuotationAllWarningModel &model)
{
    const QString code = model.marketAlarmList.isEmpty() ? QString() : model.marketAlarmList.first().symbolCode;
    setSymbol(QuotationManager::shared().findSymbol(code));
    m_listening.reset();
    if (m_symbol)
        m_listening = QuotationSocket::shared().addListener(this, m_symbol->symbolCode);
}

// The common path for a new model, a new quote and a change of staleness. The last passes m_symbol
// itself, so this must keep working when the argument and the member are the same object.
void QuotationWarningAllHeaderView::setSymbol(const std::optional<QuotationSymbolModel> &symbol)
{
    m_symbol = symbol;
    if (!m_symbol)
        return;
    m_titleLabel->setText(m_symbol->symbolCode);
    m_priceLabel->setTextFormat(Qt::RichText);
    m_priceLabel->setText(AlertViews::priceHtml(*m_symbol, QStringLiteral("&nbsp;&nbsp;")));
}

void QuotationWarningAllHeaderView::didReceiveLatestQuotation(const LatestQuotationModel &model)
{
    if (!m_symbol || model.s != m_symbol->symbolCode)
        return;
    // Updates a copy and sends it through setSymbol, so that the stored symbol and the label
    // change together.
    QuotationSymbolModel next = *m_symbol;
    next.updateQuote(model.a, model.b);
    setSymbol(next);
}

// An empty code stands for every symbol. The symbol is unchanged, but its colours are baked into
// the text, so the text is built again.
void QuotationWarningAllHeaderView::quotationStaleChanged(const QString &symbolCode, bool)
{
    if (m_symbol && (symbolCode.isEmpty() || symbolCode == m_symbol->symbolCode))
        setSymbol(m_symbol);
}

void QuotationWarningAllHeaderView::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), Palette::line());
}

QuotationWarningAllHeaderEditingView::QuotationWarningAllHeaderEditingView(QWidget *parent)
    : QuotationWarningAllHeaderView(parent)
    , m_selectButton(new KitButton(this))
{
    m_selectButton->setObjectName(QStringLiteral("select"));
    m_selectButton->setImage(AlertViews::checkImage(false));
    m_selectButton->setSelectedImage(AlertViews::checkImage(true));
    m_selectButton->setFixedSize(15, 15);
    // Flips the check first, so that selectBlock receives the new state.
    m_selectButton->addTapAction([this](KitButton *button) {
        button->setSelected(!button->isSelected());
        if (selectBlock)
            selectBlock(button->isSelected());
    });
    // The code moves to 42 from the left, level with the check.
    auto *row = static_cast<QHBoxLayout *>(layout());
    row->setContentsMargins(15, 0, 15, 0);
    row->insertWidget(0, m_selectButton);
    // Index 1 lies between the check just inserted at 0 and the title.
    row->insertSpacing(1, 12);
}

void QuotationWarningAllHeaderEditingView::setModel(const QuotationAllWarningModel &model)
{
    QuotationWarningAllHeaderView::setModel(model);
    m_selectButton->setSelected(model.u_selectFlag);
}

QuotationWarningAllBottomView::QuotationWarningAllBottomView(QWidget *parent)
    : KitView(parent)
    , m_allB(new KitButton(this))
    , m_deleteB(new KitButton(this))
{
    setObjectName(QStringLiteral("editingBar"));
    setBackgroundColor(Palette::background());
    setShadow(Palette::rgb(0xDDE5E4), 0, QPointF(0, -1), 0.2);
    resize(int(Metrics::kScreenWidth()), int(kHeight));
    m_allB->setObjectName(QStringLiteral("selectAll"));
    m_allB->setTitle(localized(QStringLiteral("Deal_Warning_All_Selected")));
    m_allB->setTitleFont(Fonts::system(14));
    m_allB->setTitleColor(Palette::text());
    m_allB->setImage(AlertViews::checkImage(false));
    m_allB->setSelectedImage(AlertViews::checkImage(true));
    m_allB->adjustAt(KitButton::Position::right, 8);
    // The 23 is the 15 of the check image plus the gap of 8, so a title 40 wide makes a button of
    // 63. The font measured must match the title font set above.
    m_allB->resize(int(QFontMetrics(Fonts::system(14)).horizontalAdvance(m_allB->title()) + 23), 20);
    // Reports the state asked for without changing the button, unlike the check in a group header;
    // the owner has to update the selection.
    m_allB->addTapAction([this](KitButton *b) {
        if (allBlock)
            allBlock(!b->isSelected());
    });
    m_deleteB->setObjectName(QStringLiteral("deleteSelected"));
    m_deleteB->setTitle(localized(QStringLiteral("Btn_Delete")));
    m_deleteB->setTitleFont(Fonts::system(16, QFont::Medium));
    m_deleteB->setTitleColor(Palette::whiteText());
    // A destructive action: the fixed red, whatever the rise/fall scheme.
    m_deleteB->setBackgroundColor(Palette::red());
    // Half the button's height of 40, which makes its ends round.
    m_deleteB->setCornerRadius(20);
    m_deleteB->resize(90, 40);
    m_deleteB->addTapAction([this](KitButton *) {
        if (deleteBlock)
            deleteBlock();
    });
}

// Only positions follow the bar; the sizes stay as the constructor set them. In a bar 375 wide and
// 60 high, the delete button lands at x 270 and y 10.
void QuotationWarningAllBottomView::resizeEvent(QResizeEvent *event)
{
    KitView::resizeEvent(event);
    m_allB->move(15, (height() - m_allB->height()) / 2);
    m_deleteB->move(width() - 15 - m_deleteB->width(), (height() - m_deleteB->height()) / 2);
}
