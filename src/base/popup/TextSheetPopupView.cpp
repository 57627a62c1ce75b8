/*
 * Shows a list of actions as a table under a title and a close button. setupUI() reads title and
 * actions, sizes the sheet, builds the widgets and loads the table, which then asks this object
 * for its rows. A tapped row leaves its action in the dismiss block and hides the sheet, so the
 * action runs after the closing; the close button leaves an empty block instead.
 */
#include "base/popup/TextSheetPopupView.h"

#include "base/KitScreen.h"
#include "base/cell/BaseTextCell.h"
#include "base/cell/BaseTextSwitchCell.h"
#include "base/view/KitButton.h"
#include "base/view/KitImage.h"
#include "base/view/KitView.h"
#include "base/view/ViewExtensions.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "quandel/QDLDeviceInfo.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>

TextSheetPopupView::TextSheetPopupView(QWidget *parent)
    : BasePopupView(parent)
{
    applyWidthRatio();
}

void TextSheetPopupView::setupUI()
{
    const double W = KitScreen::width();
    const double P = QDLDeviceInfo::safeAreaBottomAdapter(0);
    const int n = int(actions.size());
    // 50 is the header above the table and 44 a row: 3 actions give 182 before the adapter, 8
    // actions give 270, as only 5 rows count and the rest scroll.
    setGeometry(0, 0, int(W), int(QDLDeviceInfo::safeAreaBottomAdapter(std::min(n, 5) * 44.0 + 50)));

    m_titleL = makeLabel(title, Fonts::system(17, QFont::DemiBold), Palette::text(), this);
    m_titleL->setWordWrap(false);
    m_closeB = new KitButton(this);
    m_closeB->setImage(KitImage::named(QStringLiteral("icon_close_lightgray")));
    m_closeB->addTapAction([this](KitButton *) {
        setDismissBlock({});
        hide();
    });
    m_table = new TableView(TableView::Style::Plain, this);
    m_table->setBackgroundColor(Palette::background());
    m_table->setDataSource(this);
    m_table->setDelegate(this);
    m_table->setRowHeight(44);
    m_table->setScrollEnabled(n > 5);
    m_table->registerCell<BaseTextCell>();
    m_table->registerCell<BaseTextSwitchCell>();
    m_table->setSeparatorStyle(TableView::SeparatorStyle::SingleLine);
    m_table->setSeparatorColor(Palette::line());
    m_table->setSeparatorInset(QMarginsF(15, 0, 15, 0));

    AnchorLayout::make(m_titleL).left(leftOf(this), 15).top(topOf(this), 18).height(21)
        .rightAtMost(leftOf(m_closeB), -15);
    AnchorLayout::make(m_closeB).size(44, 44).right(rightOf(this)).centerY(centerYOf(m_titleL));
    AnchorLayout::make(m_table).left(leftOf(this)).right(rightOf(this)).top(topOf(this), 50)
        .bottom(bottomOf(this), -P);
    AnchorLayout::of(this)->apply();
    m_table->reloadData();
}

void TextSheetPopupView::paintEvent(QPaintEvent *)
{
    // Rounded top corners, radius 15.
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    KitView shape;
    shape.resize(size());
    shape.setCornerRadius(15, KitView::TopLeft | KitView::TopRight);
    p.fillPath(shape.shapePath(), Palette::background());
}

TableViewCell *TextSheetPopupView::cellForRow(TableView *table, IndexPath ip)
{
    // The index is valid because numberOfRows() counts the same vector; reload the table after
    // changing actions.
    const BaseCellModelProtocol &row = actions[std::size_t(ip.row)];
    TableViewCell *cell = table->dequeueReusableCell(cellId(row));
    if (auto *text = qobject_cast<BaseTextCell *>(cell)) {
        text->titleLabel()->setText(cellTitle(row));
    } else if (auto *sw = qobject_cast<BaseTextSwitchCell *>(cell)) {
        const auto *model = std::get_if<BaseCellSwitchModel>(&row);
        sw->setModel(model ? std::optional<BaseCellSwitchModel>(*model) : std::nullopt);
        QPalette p = sw->titleLabel()->palette();
        p.setColor(QPalette::WindowText, Palette::subText());
        sw->titleLabel()->setPalette(p);
    }
    return cell;
}

void TextSheetPopupView::didSelectRow(TableView *, IndexPath ip)
{
    // The block runs after the closing, when the sheet may be gone or actions changed, so it holds
    // a guarded pointer and checks the row again.
    QPointer<TextSheetPopupView> self(this);
    const int row = ip.row;
    setDismissBlock([self, row] {
        if (!self || row >= int(self->actions.size()))
            return;
        // A switch row holds no BaseCellModel, so tapping it only closes the sheet.
        if (const auto *m = std::get_if<BaseCellModel>(&self->actions[std::size_t(row)]); m && m->selectBlock) {
            // The copy keeps the function alive if the action destroys the sheet or changes
            // actions while it runs.
            auto block = m->selectBlock;
            block();
        }
    });
    hide();
}
