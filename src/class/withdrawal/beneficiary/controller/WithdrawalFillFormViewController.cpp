/*
 * Builds a form from section specs and serves it to a collection view as its data source and
 * delegate. A derived form calls setupForm once from its viewDidLoad and then setSections, which
 * turns the specs into shared row models. Cells are given those same models, so a text written
 * into a model is there for the cell to show. The functions stored in the rows lead edits and taps
 * back to the derived form, and the Submit button leads to its submit().
 */
#include "WithdrawalFillFormViewController.h"

#include "base/controller/NavigationItem.h"
#include "base/layout/AnchorLayout.h"
#include "base/navigation/NavigationController.h"
#include "base/view/KitButton.h"
#include "base/view/ScreenLock.h"
#include "base/view/ViewExtensions.h"
#include "base/view/loading/PageLoadConfig.h"
#include "base/view/loading/PageLoadView.h"
#include "class/withdrawal/beneficiary/view/WithdrawalFillCells.h"
#include "class/withdrawal/beneficiary/view/WithdrawalFillSectionViews.h"
#include "class/withdrawal/controller/WithdrawalScreens.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Metrics.h"
#include "extension/ui/Palette.h"
#include "platform/Localization.h"

#include <QLabel>
#include <QPointer>
#include <QTimer>

WithdrawalFillFormViewController::WithdrawalFillFormViewController(QWidget *parent)
    : BaseViewController(parent)
{
    setHidesBottomBarWhenPushed(true);
}

// Sets up no views by itself: the derived form has to call setupForm with its own title.
void WithdrawalFillFormViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
}

// Has to run before setSections, which uses m_collection unchecked; the pointer is null until this
// point.
void WithdrawalFillFormViewController::setupForm(const QString &title)
{
    navigationItem()->setTitle(title);
    m_collection = new CollectionView(this);
    m_collection->setObjectName(QStringLiteral("formCollection"));
    QPalette pal = m_collection->palette();
    pal.setColor(QPalette::Window, Palette::lightBackground());
    m_collection->setPalette(pal);
    m_collection->setAutoFillBackground(true);
    m_collection->minimumLineSpacing = 0;
    m_collection->minimumInteritemSpacing = 0;
    m_collection->sectionInset = QMarginsF(15, 0, 15, 0);
    m_collection->setContentInset(QMarginsF(0, 15, 0, 0));
    m_collection->setDataSource(this);
    m_collection->setDelegate(this);
    // cellForItem asks for cells by class name written as a string, so a renamed or added cell
    // class has to be changed in both places.
    m_collection->registerClass<WithdrawalFillInfoCell>();
    m_collection->registerClass<WithdrawalFillTipCell>();
    m_collection->registerClass<WithdrawalFillPhoneCell>();
    m_collection->registerClass<WithdrawalFillGenderCell>();
    m_collection->registerClass<WithdrawalFillCodeCell>();
    m_collection->registerClass<WithdrawalHeaderView>();
    m_collection->registerClass<WithdrawalFooterView>();
    AnchorLayout::make(m_collection).edges(this);

    // The button keeps its handler, so the handler holds a guarded pointer and does nothing once
    // the form is gone.
    QPointer<WithdrawalFillFormViewController> self(this);
    m_submitButton = themeButton(
        localized(QStringLiteral("Btn_Submit")), Fonts::system(16), Palette::theme(), Palette::disabledTheme(),
        [self](KitButton *) {
            if (self)
                self->submit();
        },
        21.5, this);
    m_submitButton->setObjectName(QStringLiteral("submitButton"));
    AnchorLayout::make(m_submitButton)
        .left(leftOf(this), 15)
        .right(rightOf(this), -15)
        .bottom(bottomOf(this), -25)
        .height(43);
    // Replaces the bottom inset of 0 set above. The button covers 25 + 43 = 68 from the bottom
    // edge, so 78 lets the last row scroll clear of it with 10 to spare.
    m_collection->setContentInset(QMarginsF(0, 15, 0, 78));
    AnchorLayout::of(this)->apply();
    // The collection fills the whole form, so the button has to lie above it to be seen and
    // tapped.
    m_submitButton->raise();
}

// Replaces the whole form. textOf and selectActionOf are called here, once for each row, while
// valueChanged is copied into the editable rows and called later. So valueChanged and the actions
// that selectActionOf returns must cope with the form being gone by then, which textOf need not.
void WithdrawalFillFormViewController::setSections(
    const QList<BeneficiaryFormRules::SectionSpec> &sections, const std::function<QString(WithdrawalEpayType)> &textOf,
    const std::function<void(WithdrawalEpayType, const QString &)> &valueChanged,
    const std::function<std::function<void()>(WithdrawalEpayType)> &selectActionOf)
{
    // The three lists run in parallel, one entry for each section, and have to be cleared and
    // filled together or titles would land on the wrong cards.
    m_datas.clear();
    m_sectionTitles.clear();
    m_sectionSubtitles.clear();
    for (const auto &section : sections) {
        QList<WithdrawalFillRow> rows;
        for (const auto &spec : section.rows) {
            auto row = std::make_shared<WithdrawalFillInfoCellModel>();
            row->text = textOf(spec.type);
            row->placeholder = spec.placeholder;
            row->tip = spec.tip;
            row->canEdit = spec.canEdit;
            row->widthScale = spec.widthScale;
            row->type = spec.type;
            row->cellType = spec.cellType;
            row->showArrow = spec.showArrow;
            // The stored function outlives the specs it is built from, so it takes its own copy of
            // the kind.
            const WithdrawalEpayType type = spec.type;
            if (spec.canEdit)
                row->valueChangedBlock = [valueChanged, type](const QString &text) { valueChanged(type, text); };
            // May be an empty function, for a row that does nothing when tapped; didSelectItem
            // checks for that.
            row->didSelectedBlock = selectActionOf(type);
            rows.append(row);
        }
        m_datas.append(rows);
        m_sectionTitles.append(section.title);
        m_sectionSubtitles.append(section.subtitle);
    }
    m_collection->reloadData();
}

// Changes the models only. A caller whose new text did not come from the cell itself, such as a
// picked bank, follows with reloadRow to bring the visible cell in line.
void WithdrawalFillFormViewController::setRowText(WithdrawalEpayType type, const QString &text)
{
    for (const auto &section : std::as_const(m_datas)) {
        for (const WithdrawalFillRow &row : section) {
            if (row->type == type)
                row->text = text;
        }
    }
}

// Gives nullopt when the current sections have no such row. A path is a position, so it holds only
// until the next setSections.
std::optional<IndexPath> WithdrawalFillFormViewController::indexPathOfRow(WithdrawalEpayType type) const
{
    for (int s = 0; s < m_datas.size(); ++s) {
        for (int r = 0; r < m_datas[s].size(); ++r) {
            if (m_datas[s][r]->type == type)
                return IndexPath{s, r};
        }
    }
    return std::nullopt;
}

void WithdrawalFillFormViewController::reloadRow(WithdrawalEpayType type)
{
    const auto path = indexPathOfRow(type);
    if (!path)
        return;
    // The cast gives null both for a missing cell and for one that is no info cell. Nothing is
    // lost then, as the model already holds the text.
    if (auto *cell = qobject_cast<WithdrawalFillInfoCell *>(m_collection->cellForItem(*path)))
        cell->configure();
}

void WithdrawalFillFormViewController::showFieldError(WithdrawalEpayType type)
{
    const auto path = indexPathOfRow(type);
    if (!path)
        return;
    const QRectF frame = m_collection->frameForItem(*path);
    const double viewport = m_collection->height();
    // The lowest and highest offsets are -top inset and content + bottom inset - viewport. With
    // content 900, viewport 600 and insets 15 and 78, maxY is 378: a row centred at 800 wants 500
    // and gets 378, one centred at 100 wants -200 and gets -15. With content 300 the sum is -222,
    // and qMax lifts it to -15 so that qBound never gets a maximum below its minimum.
    const double maxY = qMax(-m_collection->contentInset().top(),
                             m_collection->contentSize().height() + m_collection->contentInset().bottom() - viewport);
    const double y = qBound(-m_collection->contentInset().top(), frame.center().y() - viewport / 2, maxY);
    m_collection->setContentOffset(QPointF(0, y), true);
    QPointer<WithdrawalFillFormViewController> self(this);
    // The position is kept and not the cell, because the cell for this row may not exist until the
    // scroll has brought it into view.
    const IndexPath at = *path;
    // The scroll is animated, so the mark waits 250 ms and then looks the cell up afresh.
    QTimer::singleShot(250, this, [self, at] {
        if (!self)
            return;
        if (auto *cell = qobject_cast<WithdrawalFillInfoCell *>(self->m_collection->cellForItem(at)))
            cell->showError(std::nullopt);
    });
}

int WithdrawalFillFormViewController::numberOfItems(CollectionView *, int section)
{
    return section >= 0 && section < m_datas.size() ? int(m_datas[section].size()) : 0;
}

BaseCollectionViewCell *WithdrawalFillFormViewController::cellForItem(CollectionView *view, IndexPath indexPath)
{
    // value() gives a null row for a position outside the lists, which then falls back to a tip
    // cell.
    const WithdrawalFillRow row = m_datas.value(indexPath.section).value(indexPath.row);
    if (!row)
        return view->dequeueReusableCell(QStringLiteral("WithdrawalFillTipCell"), indexPath);
    switch (row->cellType) {
    case WithdrawalEpayCellType::tip:
        return view->dequeueReusableCell(QStringLiteral("WithdrawalFillTipCell"), indexPath);
    case WithdrawalEpayCellType::gender: {
        auto *cell = static_cast<WithdrawalFillGenderCell *>(
            view->dequeueReusableCell(QStringLiteral("WithdrawalFillGenderCell"), indexPath));
        // The gender comes from the derived form's record and not from the row's text, so
        // setRowText has no effect on this cell.
        cell->setGender(recordGender());
        QPointer<WithdrawalFillFormViewController> self(this);
        // Cells are reused, so the function is set again each time one is handed out.
        cell->genderChangedBlock = [self](const QString &gender) {
            if (self)
                self->genderChanged(gender);
        };
        return cell;
    }
    case WithdrawalEpayCellType::phone:
    case WithdrawalEpayCellType::code:
    case WithdrawalEpayCellType::normal: {
        const QString id = row->cellType == WithdrawalEpayCellType::phone  ? QStringLiteral("WithdrawalFillPhoneCell")
                           : row->cellType == WithdrawalEpayCellType::code ? QStringLiteral("WithdrawalFillCodeCell")
                                                                           : QStringLiteral("WithdrawalFillInfoCell");
        // The cast relies on the phone and code cells being kinds of WithdrawalFillInfoCell; a
        // cell class outside that family needs a case of its own.
        auto *cell = static_cast<WithdrawalFillInfoCell *>(view->dequeueReusableCell(id, indexPath));
        cell->setModel(row);
        return cell;
    }
    }
    // Reached only when cellType holds none of the values listed above.
    return nullptr;
}

BaseCollectionReusabelView *WithdrawalFillFormViewController::viewForSupplementaryElement(CollectionView *view,
                                                                                          const QString &kind,
                                                                                          IndexPath indexPath)
{
    // Only the footer kind is tested; every other kind is served as a header.
    if (kind == CollectionElementKind::sectionFooter)
        return view->dequeueReusableSupplementaryView(kind, QStringLiteral("WithdrawalFooterView"), indexPath);
    auto *header = static_cast<WithdrawalHeaderView *>(
        view->dequeueReusableSupplementaryView(kind, QStringLiteral("WithdrawalHeaderView"), indexPath));
    if (header) {
        header->titleLabel()->setText(m_sectionTitles.value(indexPath.section));
        header->contentLabel()->setText(m_sectionSubtitles.value(indexPath.section));
    }
    return header;
}

QSizeF WithdrawalFillFormViewController::sizeForItem(CollectionView *, IndexPath indexPath)
{
    const WithdrawalFillRow row = m_datas.value(indexPath.section).value(indexPath.row);
    if (!row)
        return {};
    if (row->cellType == WithdrawalEpayCellType::tip)
        return WithdrawalFillTipCell::cellSize();
    // The 30 is the left and right section insets of 15 each, so the row takes the full width: 345
    // on a screen 375 wide.
    if (row->cellType == WithdrawalEpayCellType::gender)
        return {Metrics::kScreenWidth() - 30, 80};
    return WithdrawalFillInfoCell::cellSize(*row);
}

// The height depends on the subtitle alone, and a section without an entry counts as having an
// empty one.
double WithdrawalFillFormViewController::heightForHeader(CollectionView *, int section)
{
    return WithdrawalHeaderView::height(m_sectionSubtitles.value(section));
}

void WithdrawalFillFormViewController::didSelectItem(CollectionView *, IndexPath indexPath)
{
    const WithdrawalFillRow row = m_datas.value(indexPath.section).value(indexPath.row);
    if (row && row->didSelectedBlock)
        row->didSelectedBlock();
}

// A caller that passes true has to pass false on every way out, failures included, or the form
// stays locked.
void WithdrawalFillFormViewController::setBusy(bool busy)
{
    ScreenLock::setLocked(this, busy);
}

void WithdrawalFillFormViewController::leaveFor(ViewController *page)
{
    WithdrawalScreens::replaceScreen(this, page);
}

void WithdrawalFillFormViewController::showLoading()
{
    showPageLoad(this, PageLoadConfig::loading(), Palette::lightBackground());
}

void WithdrawalFillFormViewController::hideLoading()
{
    hidePageLoad(this);
}

void WithdrawalFillFormViewController::showLoadFailed()
{
    showPageLoad(this, PageLoadConfig::networkError(), Palette::lightBackground());
}
