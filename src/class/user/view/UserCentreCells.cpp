/*
 * Lays out the section title and the two item cells of a grid and fills them from models. The
 * layout is fixed once in setupUI, and the setters afterwards change only the content, so a cell
 * can be filled again and again. The static height functions compute a row's height without a
 * cell, using the same fonts and offsets as the layout. A change to a font or gap in setupUI
 * therefore has to be repeated in the matching height function.
 */
#include "UserCentreCells.h"

#include "base/layout/AnchorLayout.h"
#include "base/view/KitImage.h"
#include "base/view/ViewExtensions.h"
#include "base/view/image/ImageView.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"

#include <QFontMetrics>
#include <QLabel>

#include <algorithm>
#include <cmath>

namespace {
// A menu entry's title line and the gap under it.
constexpr int kMenuTitleTop = 8;
constexpr int kMenuTitleHeight = 16;
constexpr int kMenuSubTitleGap = 3;
} // namespace

UserSectionHeader::UserSectionHeader(QWidget *parent)
    : BaseCollectionReusabelView(parent)
{
    m_titleLabel = makeLabel(QString(), Fonts::system(14, QFont::Medium), Palette::text(), this);
    m_titleLabel->setObjectName(QStringLiteral("sectionTitle"));
    // Only the left and top are pinned; the right side is a limit, so the label keeps the width
    // that setTitle gives it through adjustSize until it comes within 15 of the edge.
    AnchorLayout::make(m_titleLabel).left(leftOf(this), 15).top(topOf(this), 16).rightAtMost(rightOf(this), -15);
}

void UserSectionHeader::setTitle(const QString &title)
{
    m_titleLabel->setText(title);
    m_titleLabel->adjustSize();
}

UserVerticalItemCell::UserVerticalItemCell(QWidget *parent)
    : BaseCollectionViewCell(parent)
{
    setupIfNeeded();
}

void UserVerticalItemCell::setupUI()
{
    m_imageView = new QLabel(this);
    m_imageView->setScaledContents(true);
    m_titleLabel = makeLabel(QString(), Fonts::system(13), Palette::text(), this);
    m_titleLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_titleLabel->setWordWrap(true);
    AnchorLayout::make(m_imageView).centerX(centerXOf(this)).top(topOf(this), 12).size(27, 27);
    AnchorLayout::make(m_titleLabel)
        .top(bottomOf(m_imageView), 8)
        .left(leftOf(this), 2)
        .right(rightOf(this), -2)
        .bottom(bottomOf(this), -2);
}

double UserVerticalItemCell::heightFor(const QStringList &titles, double width)
{
    // Icon, gap and one line of title fit the row's design height; a second line makes the row taller, and a title
    // longer than two lines is cut on its second.
    const QFont font = Fonts::system(13);
    const QFontMetrics metrics(font);
    double tallest = 0;
    for (const QString &title : titles) {
        // The 4 taken off the width are the title's side insets of 2 each, so the text wraps here
        // as it does in the cell. The height of 10000 leaves room for any number of lines to be
        // measured.
        const QRect text =
            metrics.boundingRect(QRect(0, 0, int(width) - 4, 10000), Qt::AlignHCenter | Qt::TextWordWrap, title);
        tallest = std::max(tallest, double(text.height()));
    }
    tallest = std::min(tallest, double(Fonts::linesHeight(font, 2)));
    // With a tallest title of 16 the sum is 69 and the minimum of 74 applies; with 32 it is 85. An
    // empty title list also gives 74.
    return std::max(74.0, std::ceil(12 + 27 + 8 + tallest + 6));
}

void UserVerticalItemCell::setModel(const std::optional<UserViewContollerItemModel> &model)
{
    // Without a model the cell keeps what it showed before.
    if (!model)
        return;
    m_model = model;
    m_imageView->setPixmap(KitImage::named(model->image));
    m_titleLabel->setText(model->title);
    // The icon name doubles as the object name, so the cell can be found by it.
    setObjectName(model->image);
}

UserHorizontalItemCell::UserHorizontalItemCell(QWidget *parent)
    : BaseCollectionViewCell(parent)
{
    setupIfNeeded();
}

void UserHorizontalItemCell::setupUI()
{
    m_imageView = new ImageView(this);
    m_imageView->setBackgroundColor(Palette::lightBackground());
    m_imageView->setContentMode(ImageView::ContentMode::scaleAspectFit);
    m_titleLabel = makeLabel(QString(), Fonts::system(13), Palette::text(), this);
    m_titleLabel->setWordWrap(false);
    m_subTitleLabel = makeLabel(QString(), Fonts::system(11), Palette::subText(), this);
    m_subTitleLabel->setWordWrap(true);
    m_subTitleLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    AnchorLayout::make(m_imageView).left(leftOf(this), 15).centerY(centerYOf(this)).size(21, 21);
    AnchorLayout::make(m_titleLabel)
        .left(rightOf(m_imageView), 15)
        .top(topOf(this), kMenuTitleTop)
        .right(rightOf(this), -15)
        .height(kMenuTitleHeight);
    // Two lines at most: the label is as tall as two lines of its font.
    AnchorLayout::make(m_subTitleLabel)
        .left(leftOf(m_titleLabel))
        .top(bottomOf(m_titleLabel), kMenuSubTitleGap)
        .right(rightOf(this), -15)
        .height(Fonts::linesHeight(m_subTitleLabel->font(), 2));
}

double UserHorizontalItemCell::height()
{
    // The title part takes 8 + 16 + 3 = 27, so the minimum of 57 holds while two description lines
    // need at most 30. Lines that need 36 give a height of 63.
    return std::max(57, kMenuTitleTop + kMenuTitleHeight + kMenuSubTitleGap + Fonts::linesHeight(Fonts::system(11), 2));
}

void UserHorizontalItemCell::setModel(const std::optional<MenuModel> &model)
{
    if (!model)
        return;
    m_model = model;
    m_imageView->setImageUrl(model->icon);
    m_titleLabel->setText(model->menuName);
    m_subTitleLabel->setText(model->desc);
}

void UserHorizontalItemCell::setEntry(const UserViewContollerItemModel &entry)
{
    // The stored menu is dropped so that model() doesn't return the entry of an earlier use of the
    // cell. Callers can tell an app entry by the empty model.
    m_model.reset();
    m_imageView->setImage(KitImage::named(entry.image).toImage());
    m_titleLabel->setText(entry.title);
    m_subTitleLabel->clear();
}
