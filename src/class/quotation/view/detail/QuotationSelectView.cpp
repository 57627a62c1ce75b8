#include "QuotationSelectView.h"

#include "base/view/KitAnimation.h"
#include "base/view/KitImage.h"
#include "class/quotation/manager/QuotationManager.h"
#include "class/quotation/model/detail/QuotationDetailRules.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "platform/Localization.h"
#include "quandel/QDLDeviceInfo.h"

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QVariantAnimation>

namespace {

QListWidget *makeList(QWidget *parent)
{
    auto *list = new QListWidget(parent);
    list->setFrameShape(QFrame::NoFrame);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setSelectionMode(QAbstractItemView::NoSelection);
    list->setFocusPolicy(Qt::NoFocus);
    QPalette palette = list->palette();
    palette.setColor(QPalette::Base, Palette::background());
    list->setPalette(palette);
    return list;
}

QListWidgetItem *addRow(QListWidget *list, const QString &title, const QString &subtitle, bool current)
{
    auto *item = new QListWidgetItem(subtitle.isEmpty() ? title : title + u'\n' + subtitle, list);
    item->setSizeHint(QSize(0, 54));
    item->setFont(Fonts::system(13));
    item->setForeground(current ? Palette::theme() : Palette::text());
    return item;
}

} // namespace

QuotationSelectView::QuotationSelectView(const QString &symbolCode, bool isLandscpace,
                                         const QList<QuotationCategoryModel> &datas,
                                         std::function<void(const QuotationSymbolModel &)> selectBlock, QWidget *parent)
    : QWidget(parent)
    , m_symbolCode(symbolCode)
    , m_isLandscpace(isLandscpace)
    , m_datas(datas)
    , m_selectBlock(std::move(selectBlock))
{
    const auto index = QuotationDetailRules::lookupSelectIndex(m_datas, m_symbolCode, m_selectSymbolIndex);
    m_selectCategoryIndex = index.category;
    m_selectSymbolIndex = index.symbol;
    setupUI();
    QWidget::hide();
}

void QuotationSelectView::setupUI()
{
    m_leftContainerWidth = m_isLandscpace ? QDLDeviceInfo::safeAreaTopAdapter(268) : 268;
    m_panelLeft = -m_leftContainerWidth;
    m_leftContainer = new QWidget(this);
    m_leftContainer->setAutoFillBackground(true);
    QPalette palette = m_leftContainer->palette();
    palette.setColor(QPalette::Window, Palette::background());
    m_leftContainer->setPalette(palette);

    m_searchField = new QLineEdit(m_leftContainer);
    m_searchField->setPlaceholderText(localized(QStringLiteral("Market_Search_PlaceHolder")));
    m_searchField->setFont(Fonts::system(14));
    m_searchField->addAction(KitImage::icon(QStringLiteral("icon_quotation_search")), QLineEdit::LeadingPosition);
    m_searchField->setStyleSheet(QStringLiteral("QLineEdit { border: none; border-radius: 17px; padding-left: 4px; "
                                                "background: %1; color: %2; }")
                                     .arg(Palette::lightBackground().name(), Palette::text().name()));
    connect(m_searchField, &QLineEdit::textEdited, this, [this] { search(); });
    connect(m_searchField, &QLineEdit::returnPressed, this, [this] { search(); });

    m_categoryTable = makeList(m_leftContainer);
    m_symbolTable = makeList(m_leftContainer);
    m_resultTable = makeList(m_leftContainer);
    m_resultTable->hide();
    connect(m_categoryTable, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        m_selectCategoryIndex = m_categoryTable->row(item);
        reloadLists();
    });
    connect(m_symbolTable, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        const int row = m_symbolTable->row(item);
        if (m_selectBlock && m_selectCategoryIndex < m_datas.size() &&
            row < m_datas.at(m_selectCategoryIndex).symbolList.size())
            m_selectBlock(m_datas.at(m_selectCategoryIndex).symbolList.at(row));
    });
    connect(m_resultTable, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        const int row = m_resultTable->row(item);
        if (m_selectBlock && row < m_result.size())
            m_selectBlock(m_result.at(row));
    });
    reloadLists();
    scrollToCurrent();
}

void QuotationSelectView::reloadLists()
{
    m_categoryTable->clear();
    for (int i = 0; i < m_datas.size(); ++i)
        addRow(m_categoryTable, m_datas.at(i).categoryName, QString(), i == m_selectCategoryIndex);
    m_symbolTable->clear();
    if (m_selectCategoryIndex < m_datas.size()) {
        const QList<QuotationSymbolModel> &list = m_datas.at(m_selectCategoryIndex).symbolList;
        for (int i = 0; i < list.size(); ++i) {
            QListWidgetItem *item =
                addRow(m_symbolTable, list.at(i).symbolCode, list.at(i).desc, i == m_selectSymbolIndex);
            if (i != m_selectSymbolIndex)
                item->setForeground(Palette::text());
        }
    }
}

void QuotationSelectView::search()
{
    const QString text = m_searchField->text();
    if (text.isEmpty()) {
        m_resultTable->hide();
        return;
    }
    m_resultTable->show();
    m_resultTable->raise();
    m_result = QuotationDetailRules::searchSymbols(m_datas, text);
    m_resultTable->clear();
    for (const QuotationSymbolModel &symbol : m_result)
        addRow(m_resultTable, symbol.symbolCode, symbol.desc, false);
}

void QuotationSelectView::scrollToCurrent()
{
    const auto index =
        QuotationDetailRules::lookupSelectIndex(QuotationManager::shared().categorySymbolList, m_symbolCode, -1);
    if (index.symbol < 0)
        return;
    if (QListWidgetItem *item = m_categoryTable->item(index.category))
        m_categoryTable->scrollToItem(item, QAbstractItemView::PositionAtCenter);
    if (QListWidgetItem *item = m_symbolTable->item(index.symbol))
        m_symbolTable->scrollToItem(item, QAbstractItemView::PositionAtCenter);
}

void QuotationSelectView::show(const QString &symbolCode)
{
    QWidget::show();
    raise();
    m_symbolCode = symbolCode;
    const auto index = QuotationDetailRules::lookupSelectIndex(m_datas, m_symbolCode, m_selectSymbolIndex);
    m_selectCategoryIndex = index.category;
    m_selectSymbolIndex = index.symbol;
    reloadLists();
    scrollToCurrent();
    m_searchField->clear();
    m_result.clear();
    m_resultTable->clear();
    m_resultTable->hide();
    auto *animation = new QVariantAnimation(this);
    animation->setStartValue(m_panelLeft);
    animation->setEndValue(0.0);
    animation->setDuration(int(250 * KitAnimation::scale()));
    connect(animation, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) { placePanel(v.toDouble()); });
    animation->start(QAbstractAnimation::DeleteWhenStopped);
    placePanel(animation->duration() == 0 ? 0.0 : m_panelLeft);
}

void QuotationSelectView::hidden()
{
    m_searchField->clearFocus();
    auto *animation = new QVariantAnimation(this);
    animation->setStartValue(m_panelLeft);
    animation->setEndValue(-m_leftContainerWidth);
    animation->setDuration(int(250 * KitAnimation::scale()));
    connect(animation, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) { placePanel(v.toDouble()); });
    connect(animation, &QVariantAnimation::finished, this, [this] { QWidget::hide(); });
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void QuotationSelectView::placePanel(double left)
{
    m_panelLeft = left;
    m_leftContainer->setGeometry(int(left), 0, int(m_leftContainerWidth), height());
}

void QuotationSelectView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placePanel(m_panelLeft);
    const double inset = m_isLandscpace ? QDLDeviceInfo::safeAreaTopAdapter(0) : 0;
    const double fieldLeft = m_isLandscpace ? QDLDeviceInfo::safeAreaTopAdapter(15) : 15;
    const int top = m_isLandscpace ? 32 : 12;
    m_searchField->setGeometry(int(fieldLeft), top, int(m_leftContainerWidth - fieldLeft - 15), 34);
    const int listTop = top + 34;
    const int categoryWidth = int(0.4 * (m_leftContainerWidth - inset));
    m_categoryTable->setGeometry(int(inset), listTop, categoryWidth, height() - listTop);
    m_symbolTable->setGeometry(int(inset) + categoryWidth, listTop, int(m_leftContainerWidth - inset) - categoryWidth,
                               height() - listTop);
    m_resultTable->setGeometry(int(inset), listTop, int(m_leftContainerWidth - inset), height() - listTop);
}

void QuotationSelectView::mouseReleaseEvent(QMouseEvent *event)
{
    // Only the dimmed area right of the panel closes the switcher.
    if (event->position().x() > m_leftContainerWidth)
        hidden();
}

void QuotationSelectView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Palette::dimOverlay());
}
