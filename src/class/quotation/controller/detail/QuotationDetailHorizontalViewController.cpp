/*
 * Shows one symbol's chart across a window turned to landscape. Loading creates the view model,
 * builds the views and then requests the detail, whose arrival runs applyDetail to feed the chart
 * and the top data; the candles are requested separately, without waiting for the detail.
 * Appearing swaps the window's width and height and remembers the old size, which close puts back
 * before it dismisses the page.
 */
#include "QuotationDetailHorizontalViewController.h"

#include "QuotationDetailPageStates.h"

#include "base/view/KitButton.h"
#include "base/view/KitImage.h"
#include "class/quotation/model/detail/QuotationDetailViewModel.h"
#include "class/quotation/view/detail/QuotationDetailHorizontalIndicatorView.h"
#include "class/quotation/view/detail/QuotationDetailHorizontalTopDataView.h"
#include "extension/ui/Metrics.h"
#include "extension/ui/Palette.h"
#include "tool/chart/view/KLineChartView.h"

#include <QPointer>

QuotationDetailHorizontalViewController::QuotationDetailHorizontalViewController(QWidget *parent)
    : BaseViewController(parent)
{
    handlePrefersNavigationBarHidden(true);
}

void QuotationDetailHorizontalViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    m_viewModel = new QuotationDetailViewModel(this);
    m_viewModel->symbolCode = symbolCode;
    const QPointer<QuotationDetailHorizontalViewController> self(this);
    // Set before requestData, so the callback is in place whenever the detail arrives. The guarded
    // pointer covers a page destroyed in the meantime.
    m_viewModel->block = [self] {
        if (self)
            self->applyDetail();
    };
    // The views must exist before the request: applyDetail uses the chart and the top data view
    // without a null check, and the binding that follows needs the finished close button.
    setupUI();
    // The close button stays above the loading and error states.
    QuotationDetailPageStates::bind(this, m_viewModel, {m_closeButton});
    m_viewModel->requestData();
}

void QuotationDetailHorizontalViewController::setupUI()
{
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Palette::background());
    setPalette(palette);

    const QSizeF screen(Metrics::kScreenWidth(), Metrics::kScreenHeight());
    m_chartView = new KLineChartView(KLineChartViewConfig::horizontalConfig(screen), this);
    m_chartView->setSymbolCode(symbolCode);
    // The page is turned, so the portrait height is the width the chart has: a 390 by 844 screen
    // gives it 844.
    m_chartView->setScreenWidth(Metrics::kScreenHeight());
    m_chartView->requestKLineData(m_chartView->lineTypes().at(m_chartView->currentIndex()).type, 0);
    m_dataView = new QuotationDetailHorizontalTopDataView(this);
    m_indicatorView = new QuotationDetailHorizontalIndicatorView(this);
    const QPointer<QuotationDetailHorizontalViewController> self(this);
    m_indicatorView->indicatorBlock = [self](const QString &title) {
        if (self)
            self->m_chartView->selectIndicator(title);
    };
    // The setting button has no function yet: it takes the tap and changes nothing.
    m_settingButton = new KitButton(this);
    m_settingButton->setImage(KitImage::named(QStringLiteral("icon_quotation_setting")));
    m_closeButton = new KitButton(this);
    m_closeButton->setImage(KitImage::named(QStringLiteral("icon_close_lightgray")));
    connect(m_closeButton, &KitButton::clicked, this, [this] { close(); });
}

void QuotationDetailHorizontalViewController::viewWillAppear(bool animated)
{
    BaseViewController::viewWillAppear(animated);
    // The phone turns: the window takes the landscape size while this page shows.
    if (QWidget *top = window(); top && top != this && m_portraitWindow.isEmpty()) {
        // Stored only while still empty, so a second appearance neither overwrites the portrait
        // size nor swaps the window back. A 390 by 844 window becomes 844 by 390.
        m_portraitWindow = top->size();
        top->setFixedSize(m_portraitWindow.height(), m_portraitWindow.width());
    }
    if (parentWidget())
        setGeometry(parentWidget()->rect());
}

void QuotationDetailHorizontalViewController::close()
{
    // An empty stored size means this page never turned the window, so there is nothing to
    // restore.
    if (QWidget *top = window(); top && top != this && !m_portraitWindow.isEmpty())
        top->setFixedSize(m_portraitWindow);
    dismiss(false);
}

void QuotationDetailHorizontalViewController::resizeEvent(QResizeEvent *event)
{
    BaseViewController::resizeEvent(event);
    // A resize can come before setupUI has run. The close button is created last there, so once it
    // exists the other views do too.
    if (!m_closeButton)
        return;
    m_closeButton->setGeometry(width() - 18 - 55, 4, 55, 55);
    // QRect::bottom() is the last row inside the rectangle, hence the + 1. The button covers rows
    // 4 to 58, so the indicator column starts at 58 + 1 + 40 = 99 and takes the rest of the
    // height.
    m_indicatorView->setGeometry(m_closeButton->x(), m_closeButton->geometry().bottom() + 1 + 40, 55,
                                 height() - (m_closeButton->geometry().bottom() + 1 + 40));
    const QRect chart = m_chartView->geometry();
    m_settingButton->setGeometry(chart.right() + 1 - 40, chart.top(), 40, 40);
    // The button lies over the chart's top right corner, so it has to be stacked above the chart.
    m_settingButton->raise();
}

void QuotationDetailHorizontalViewController::applyDetail()
{
    const auto unit = m_viewModel->unitModel();
    // Stays empty without a symbol. With a symbol but no detail, the price scale is still passed
    // on, next to an empty string.
    std::optional<OhlcReference> reference;
    if (unit && unit->symbol)
        reference = OhlcReference{unit->detail ? unit->detail->c : QString(), unit->symbol->priceScale};
    m_chartView->setModel(reference);
    m_dataView->setModel(unit);
    m_dataView->refresh();
}
