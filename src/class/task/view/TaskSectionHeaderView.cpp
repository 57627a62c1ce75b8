/*
 * Draws the two ends of a task list's card: a header strip with a group's icon and title, and two
 * footers that round the card off. The header builds its views in setupUI, and setSectionModel
 * refills them for each group, shifting the title when there is no icon. The footers are finished
 * in their constructors and share bottomCard, whose 15 margins line up with the header's.
 */
#include "TaskSectionHeaderView.h"

#include "base/KitScreen.h"
#include "base/layout/AnchorLayout.h"
#include "base/view/KitView.h"
#include "base/view/ViewExtensions.h"
#include "base/view/image/ImageView.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"

#include <QLabel>

namespace {

// A plain QWidget does not paint its Window colour unless auto fill is on, so the palette change
// alone would show nothing.
void fillWith(QWidget *view, const QColor &color)
{
    view->setAutoFillBackground(true);
    QPalette pal = view->palette();
    pal.setColor(QPalette::Window, color);
    view->setPalette(pal);
}

// Starts at y 0 with square top corners so that it continues the row above it. On a screen 375
// wide the card is 345, leaving 15 on each side.
KitView *bottomCard(QWidget *parent, double height)
{
    auto *card = new KitView(parent);
    card->setBackgroundColor(Palette::background());
    card->setCornerRadius(15, KitView::BottomLeft | KitView::BottomRight);
    card->setGeometry(15, 0, int(KitScreen::width() - 30), int(height));
    return card;
}

} // namespace

TaskSectionHeaderView::TaskSectionHeaderView(const QString &reuseIdentifier, QWidget *parent)
    : BaseHeaderFooterView(reuseIdentifier, parent)
{}

void TaskSectionHeaderView::setupUI()
{
    QWidget *host = contentView();
    fillWith(host, Palette::lightBackground());
    m_content = new KitView(host);
    m_content->setBackgroundColor(Palette::background());
    m_imageView = new ImageView(m_content);
    m_titleL = makeLabel(QString(), Fonts::system(16, QFont::Medium), Palette::text(), m_content);
    m_titleL->setWordWrap(false);
    AnchorLayout::make(m_content).left(leftOf(host), 15).right(rightOf(host), -15).top(topOf(host)).height(42);
    AnchorLayout::make(m_imageView).size(15, 15).top(topOf(m_content), 16).left(leftOf(m_content), 15);
    AnchorLayout::make(m_titleL).left(rightOf(m_imageView), 8).centerY(centerYOf(m_imageView));
}

// The views are null until setupUI has run, so setup comes before any use of them. An empty model
// returns early and leaves the previous group's icon and title in place.
void TaskSectionHeaderView::setSectionModel(const std::optional<TaskSectionModel> &model)
{
    setupIfNeeded();
    if (!model)
        return;
    m_sectionModel = model;
    const bool hasIcon = !model->receiveTypeIcon.isEmpty();
    if (hasIcon) {
        m_imageView->setImageUrl(model->receiveTypeIcon);
        m_imageView->setVisible(true);
    } else {
        m_imageView->setImage({});
        m_imageView->hide();
    }
    m_titleL->setText(model->receiveTypeDesc);
    m_titleL->adjustSize();
    // Inside the card the title starts at 15 + 15 + 8 = 38 with an icon and at 15 without one. Its
    // height still follows the hidden icon, so titles sit level in both cases.
    AnchorLayout::remake(m_titleL)
        .left(hasIcon ? rightOf(m_imageView) : leftOf(m_content), hasIcon ? 8 : 15)
        .centerY(centerYOf(m_imageView));
    AnchorLayout::of(m_content)->apply();
}

TaskTableFooterView::TaskTableFooterView(QWidget *parent)
    : QWidget(parent)
{
    resize(int(KitScreen::width()), 55);
    fillWith(this, Palette::lightBackground());
    bottomCard(this, 15);
}

TaskTextTableFooterView::TaskTextTableFooterView(const QString &title, QWidget *parent)
    : QWidget(parent)
{
    // The card takes 60 of the 100, which leaves 40 of background below the note.
    resize(int(KitScreen::width()), 100);
    fillWith(this, Palette::lightBackground());
    KitView *card = bottomCard(this, 60);
    m_label = makeLabel(title, Fonts::system(12), Palette::subText(), card);
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setGeometry(15, 0, card->width() - 30, 60);
}
