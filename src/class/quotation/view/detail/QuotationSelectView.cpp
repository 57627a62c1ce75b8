/*
 * Runs the symbol switcher: a sliding panel with a category list, a symbol list and a result list
 * laid over both. One object is data source and delegate for all three tables, so each table
 * callback first compares the table pointer to learn which list is meant. The two selected indexes
 * drive the row counts and the highlight; they are looked up from the symbol code at construction
 * and again at each show. The panel's position lives in m_panelLeft, which the slide animations
 * and resizing share through placePanel. Choosing a symbol only calls the host's block; closing
 * the panel is a separate call to hidden.
 */
#include "QuotationSelectView.h"

#include "base/view/KitAnimation.h"
#include "base/view/KitImage.h"
#include "base/view/ViewExtensions.h"
#include "class/quotation/manager/QuotationManager.h"
#include "class/quotation/model/detail/QuotationDetailRules.h"
#include "class/quotation/view/QuotationAddWatchListCell.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "platform/Localization.h"
#include "quandel/QDLDeviceInfo.h"

#include <QAction>
#include <QLabel>
#include <QVBoxLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QVariantAnimation>

namespace {

TableView *makeList(QWidget *parent)
{
    auto *list = new TableView(TableView::Style::Plain, parent);
    list->setBackgroundColor(Palette::background());
    list->setRowHeight(54);
    list->setSeparatorStyle(TableView::SeparatorStyle::None);
    list->setShowsVerticalScrollIndicator(false);
    // cellForRow dequeues by the name "QuotationSelectCell" and casts without a check, so a table
    // made here must have this cell type registered.
    list->registerCell<QuotationSelectCell>();
    return list;
}

QString coloured(const QString &text, const QColor &color)
{
    // Both colours are the same, so the text comes out in one colour whatever counts as a match.
    return QuotationAddWatchListCell::highlighted(text, QString(), color, color);
}

} // namespace

QuotationSelectCell::QuotationSelectCell(const QString &reuseIdentifier, QWidget *parent)
    : TableViewCell(reuseIdentifier, parent)
{
    setSelectionStyle(SelectionStyle::None);
}

void QuotationSelectCell::setupUI()
{
    m_titleLabel = makeLabel(QString(), Fonts::system(13), Palette::text());
    m_subtitleLabel = makeLabel(QString(), Fonts::system(11), Palette::subText());
    // Rich-text labels take presses for their links; the row's tap belongs to the table.
    auto *column = new QVBoxLayout(contentView());
    column->setContentsMargins(15, 0, 15, 0);
    column->setSpacing(2);
    // The stretches above and below keep the texts centred as a group. A hidden subtitle takes no
    // room, which leaves the title centred by itself.
    column->addStretch();
    for (QLabel *label : {m_titleLabel, m_subtitleLabel}) {
        label->setTextFormat(Qt::RichText);
        label->setWordWrap(false);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label->setTextInteractionFlags(Qt::NoTextInteraction);
        column->addWidget(label);
    }
    column->addStretch();
}

void QuotationSelectCell::setTexts(const QString &title, const QString &subtitle)
{
    // The labels are null until setupUI has run, so this has to come before the first setText.
    setupIfNeeded();
    m_titleLabel->setText(title);
    m_subtitleLabel->setText(subtitle);
    // Cells are reused, so visibility is set both ways; a row with a description may get a cell
    // that last had none.
    m_subtitleLabel->setVisible(!subtitle.isEmpty());
}

QuotationSelectView::QuotationSelectView(const QString &symbolCode, bool isLandscpace,
                                         const QList<QuotationCategoryModel> &datas,
                                         std::function<void(const QuotationSymbolModel &)> selectBlock, QWidget *parent)
    : QWidget(parent)
    , m_symbolCode(symbolCode)
    , m_isLandscpace(isLandscpace)
    , m_datas(datas)
    , m_selectBlock(std::move(selectBlock))
{
    // The indexes must be known before setupUI, which fills the lists and scrolls to the current
    // rows.
    const auto index = QuotationDetailRules::lookupSelectIndex(m_datas, m_symbolCode, m_selectSymbolIndex);
    m_selectCategoryIndex = index.category;
    m_selectSymbolIndex = index.symbol;
    setupUI();
    QWidget::hide();
}

void QuotationSelectView::setupUI()
{
    m_leftContainerWidth = m_isLandscpace ? QDLDeviceInfo::safeAreaTopAdapter(268) : 268;
    // Starts the panel wholly off the left edge; in portrait it later slides from -268 to 0.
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
    // textEdited fires for the user's typing but not for clear() or setText(), so code that
    // empties the field must reset the results itself, as show does.
    connect(m_searchField, &QLineEdit::textEdited, this, [this] { search(); });
    connect(m_searchField, &QLineEdit::returnPressed, this, [this] { search(); });

    m_categoryTable = makeList(m_leftContainer);
    m_symbolTable = makeList(m_leftContainer);
    m_resultTable = makeList(m_leftContainer);
    m_resultTable->hide();
    for (TableView *table : {m_categoryTable, m_symbolTable, m_resultTable}) {
        table->setDataSource(this);
        table->setDelegate(this);
    }
    // The rows are loaded before scrolling, because scrollToMiddle checks the row against the
    // table's row count.
    reloadLists();
    scrollToCurrent();
}

void QuotationSelectView::reloadLists()
{
    m_categoryTable->reloadData();
    m_symbolTable->reloadData();
}

int QuotationSelectView::numberOfRows(TableView *table, int)
{
    if (table == m_categoryTable)
        return int(m_datas.size());
    // With no categories the index 0 is already past the end, and the table gets no rows.
    if (table == m_symbolTable)
        return m_selectCategoryIndex < m_datas.size() ? int(m_datas.at(m_selectCategoryIndex).symbolList.size()) : 0;
    return int(m_result.size());
}

TableViewCell *QuotationSelectView::cellForRow(TableView *table, IndexPath indexPath)
{
    auto *cell = static_cast<QuotationSelectCell *>(table->dequeueReusableCell(QStringLiteral("QuotationSelectCell")));
    const int row = indexPath.row;
    if (table == m_categoryTable) {
        const bool current = row == m_selectCategoryIndex;
        // QList::value gives a default item for an index out of range, so a row that no longer
        // matches the data is drawn blank instead of failing an assertion.
        cell->setTexts(coloured(m_datas.value(row).categoryName, current ? Palette::theme() : Palette::text()),
                       QString());
    } else if (table == m_symbolTable) {
        const QuotationSymbolModel symbol = m_datas.value(m_selectCategoryIndex).symbolList.value(row);
        const bool current = row == m_selectSymbolIndex;
        cell->setTexts(coloured(symbol.symbolCode, current ? Palette::theme() : Palette::text()),
                       coloured(symbol.desc, current ? Palette::theme() : Palette::subText()));
    } else {
        // The typed text is marked wherever its letters stand, whatever their case.
        const QuotationSymbolModel symbol = m_result.value(row);
        const QString typed = m_searchField->text();
        cell->setTexts(QuotationAddWatchListCell::highlighted(symbol.symbolCode, typed, Palette::text(),
                                                              Palette::theme(), Qt::CaseInsensitive),
                       QuotationAddWatchListCell::highlighted(symbol.desc, typed, Palette::subText(), Palette::theme(),
                                                              Qt::CaseInsensitive));
    }
    return cell;
}

// A category tap only refills the lists; a symbol or result tap passes the model to the host and
// leaves the indexes alone. They catch up when the host calls show with the new code.
void QuotationSelectView::didSelectRow(TableView *table, IndexPath indexPath)
{
    const int row = indexPath.row;
    if (table == m_categoryTable) {
        m_selectCategoryIndex = row;
        reloadLists();
    } else if (table == m_symbolTable) {
        if (m_selectBlock && m_selectCategoryIndex < m_datas.size() &&
            row < m_datas.at(m_selectCategoryIndex).symbolList.size())
            m_selectBlock(m_datas.at(m_selectCategoryIndex).symbolList.at(row));
    } else if (m_selectBlock && row < m_result.size()) {
        m_selectBlock(m_result.at(row));
    }
}

void QuotationSelectView::search()
{
    const QString text = m_searchField->text();
    // Clearing the field uncovers the two lists, which kept their state underneath. Otherwise the
    // result table is raised, since it covers the same area as both.
    if (text.isEmpty()) {
        m_resultTable->hide();
        return;
    }
    m_resultTable->show();
    m_resultTable->raise();
    m_result = QuotationDetailRules::searchSymbols(m_datas, text);
    m_resultTable->reloadData();
}

void QuotationSelectView::scrollToMiddle(TableView *table, int row)
{
    if (row < 0 || row >= table->numberOfRows(0))
        return;
    // Puts the row's centre in the middle of the table, held within the scroll range. With rows of
    // 54 and a table 600 high, row 20 has its centre at 1107 and scrolls to 807 if the list is
    // long enough; row 2 gives -165 and stays at 0. The inner max keeps the upper bound from
    // falling below the lower one, which std::clamp does not allow.
    const double y = table->rectForRow({0, row}).center().y() - table->height() / 2.0;
    table->setContentOffset(QPointF(0, std::clamp(y, 0.0, std::max(0.0, table->maxOffsetY()))));
}

void QuotationSelectView::scrollToCurrent()
{
    // Passing -1 as the last argument lets a symbol that is not found show up as a negative index,
    // and the lists then stay where they are.
    const auto index =
        QuotationDetailRules::lookupSelectIndex(QuotationManager::shared().categorySymbolList, m_symbolCode, -1);
    if (index.symbol < 0)
        return;
    scrollToMiddle(m_categoryTable, index.category);
    scrollToMiddle(m_symbolTable, index.symbol);
}

void QuotationSelectView::show(const QString &symbolCode)
{
    // The show with a parameter hides QWidget's own, hence the qualified call. Qt holds back the
    // resize event of a hidden widget until it is shown, so showing first gives the tables their
    // height before scrollToCurrent measures them.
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
    m_resultTable->reloadData();
    m_resultTable->hide();
    auto *animation = new QVariantAnimation(this);
    animation->setStartValue(m_panelLeft);
    animation->setEndValue(0.0);
    animation->setDuration(int(250 * KitAnimation::scale()));
    connect(animation, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) { placePanel(v.toDouble()); });
    animation->start(QAbstractAnimation::DeleteWhenStopped);
    // With an animation scale of 0 the duration is 0 and the panel is put straight at its open
    // position. The animation can still be read here because DeleteWhenStopped deletes it through
    // deleteLater, not inside start.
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
    // The whole view is hidden only when the slide ends; hiding it earlier would cut the animation
    // off. Until then the backdrop stays.
    connect(animation, &QVariantAnimation::finished, this, [this] { QWidget::hide(); });
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void QuotationSelectView::placePanel(double left)
{
    // The position is remembered so that a resize can place the panel again with the new height,
    // and so that the next slide starts from where it stands.
    m_panelLeft = left;
    m_leftContainer->setGeometry(int(left), 0, int(m_leftContainerWidth), height());
}

void QuotationSelectView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Uses the remembered position instead of 0, so resizing a closed switcher leaves the panel
    // out of sight.
    placePanel(m_panelLeft);
    const double inset = m_isLandscpace ? QDLDeviceInfo::safeAreaTopAdapter(0) : 0;
    const double fieldLeft = m_isLandscpace ? QDLDeviceInfo::safeAreaTopAdapter(15) : 15;
    const int top = m_isLandscpace ? 32 : 12;
    m_searchField->setGeometry(int(fieldLeft), top, int(m_leftContainerWidth - fieldLeft - 15), 34);
    const int listTop = top + 34;
    // The symbol list gets what the category list leaves, so rounding opens no seam: in portrait
    // 268 splits into 107 and 161. The search field there is 238 wide at a top of 12, and the
    // lists begin at 46.
    const int categoryWidth = int(0.4 * (m_leftContainerWidth - inset));
    m_categoryTable->setGeometry(int(inset), listTop, categoryWidth, height() - listTop);
    m_symbolTable->setGeometry(int(inset) + categoryWidth, listTop, int(m_leftContainerWidth - inset) - categoryWidth,
                               height() - listTop);
    m_resultTable->setGeometry(int(inset), listTop, int(m_leftContainerWidth - inset), height() - listTop);
}

// Releases that the panel's widgets do not handle also travel up to here, so the position has to
// be checked. The limit is the open panel's width, and a release exactly on it does not close.
void QuotationSelectView::mouseReleaseEvent(QMouseEvent *event)
{
    // Only the dimmed area right of the panel closes the switcher.
    if (event->position().x() > m_leftContainerWidth)
        hidden();
}

void QuotationSelectView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The dim covers the full area; the panel is a child with its own background and is painted on
    // top.
    painter.fillRect(rect(), Palette::dimOverlay());
}
