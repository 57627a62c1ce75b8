/*
 * Shows leverages as a grid of chips and tracks the chosen one. The manager is both data source
 * and delegate of the grid it creates: the grid asks it for the count and the cells, and a tap
 * comes back to didSelectItem, which moves the current flag and reloads. That flag in leverages is
 * the whole selection state, and the chips take their colours from it. Code that replaces
 * leverages after the grid exists has to reload the grid itself.
 */
#include "PreLeverageManager.h"

#include "base/layout/AnchorLayout.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"

#include <QLabel>
#include <QPainter>

LeverageCollectionCell::LeverageCollectionCell(QWidget *parent)
    : BaseCollectionViewCell(parent)
{
    setupIfNeeded();
}

void LeverageCollectionCell::setupUI()
{
    m_titleLabel = new QLabel(this);
    m_titleLabel->setTextFormat(Qt::PlainText);
    m_titleLabel->setFont(Fonts::system(14));
    m_titleLabel->setAlignment(Qt::AlignCenter);
    AnchorLayout::make(m_titleLabel).edges(this);
}

void LeverageCollectionCell::setLeverage(const std::optional<LeverageModel> &leverage)
{
    m_leverage = leverage;
    const QString text = leverage ? QStringLiteral("1 : ") + leverage->proportion : QString();
    m_titleLabel->setText(text);
    // A long proportion shrinks to fit the chip.
    QFont font = Fonts::system(14);
    // Starting again from 14 lets a reused chip grow back after a long text. The size drops a
    // point at a time and stops at 8 even if the text is still too wide; an 80 wide chip leaves 76
    // for it.
    while (font.pointSizeF() > 8 && QFontMetricsF(font).horizontalAdvance(text) > width() - 4)
        font.setPointSizeF(font.pointSizeF() - 1);
    m_titleLabel->setFont(font);
    QPalette p = m_titleLabel->palette();
    p.setColor(QPalette::WindowText, leverage && leverage->current ? Palette::whiteText() : Palette::subText());
    m_titleLabel->setPalette(p);
    // The background is painted from m_leverage, not by the label, so the chip needs its own
    // repaint.
    update();
}

void LeverageCollectionCell::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(m_leverage && m_leverage->current ? Palette::theme() : Palette::lightBackground());
    const double radius = std::min(20.0, height() / 2.0);
    p.drawRoundedRect(QRectF(rect()), radius, radius);
}

PreLeverageManager::PreLeverageManager(QObject *parent)
    : QObject(parent)
{}

PreLeverageManager::~PreLeverageManager()
{
    // The grid belongs to whoever placed it and may outlive the manager, so its pointers back are
    // cleared. If the grid went first, the QPointer is already null.
    if (m_collection) {
        m_collection->setDataSource(nullptr);
        m_collection->setDelegate(nullptr);
    }
}

CollectionView *PreLeverageManager::leverageCollection()
{
    if (!m_collection) {
        auto *collection = new CollectionView;
        collection->setObjectName(QStringLiteral("leverageCollection"));
        collection->registerClass<LeverageCollectionCell>();
        collection->itemSize = QSizeF(80, 40);
        collection->setDataSource(this);
        collection->setDelegate(this);
        m_collection = collection;
    }
    return m_collection;
}

int PreLeverageManager::numberOfItems(CollectionView *, int)
{
    return int(leverages.size());
}

BaseCollectionViewCell *PreLeverageManager::cellForItem(CollectionView *view, IndexPath indexPath)
{
    auto *cell = static_cast<LeverageCollectionCell *>(
        view->dequeueReusableCell(QStringLiteral("LeverageCollectionCell"), indexPath));
    // A row outside the list gives a blank, unchosen chip.
    cell->setLeverage(indexPath.row >= 0 && indexPath.row < leverages.size()
                          ? std::optional(leverages.at(indexPath.row))
                          : std::nullopt);
    return cell;
}

void PreLeverageManager::didSelectItem(CollectionView *view, IndexPath indexPath)
{
    if (indexPath.row < 0 || indexPath.row >= leverages.size())
        return;
    // Rewriting each flag leaves exactly one entry current, whatever the list held before.
    for (qsizetype i = 0; i < leverages.size(); ++i)
        leverages[i].current = i == indexPath.row;
    if (view)
        view->reloadData();
}
