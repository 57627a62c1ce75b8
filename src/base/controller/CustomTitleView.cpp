/*
 * Lays out a title from the left edge with an optional view 10 behind it. Both setters end by
 * applying the rules, because a title of another width moves that view. The view becomes a child
 * here and is deleted when a different one replaces it.
 */
#include "base/controller/CustomTitleView.h"

#include "base/KitScreen.h"
#include "base/layout/AnchorLayout.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"

#include <QLabel>

CustomTitleView::CustomTitleView(QWidget *parent)
    : QWidget(parent)
    , m_titleL(new QLabel(this))
{
    m_titleL->setFont(Fonts::system(18, QFont::DemiBold));
    // Keeps a title that contains markup characters from being rendered as rich text.
    m_titleL->setTextFormat(Qt::PlainText);
    QPalette pal = m_titleL->palette();
    pal.setColor(QPalette::WindowText, Palette::text());
    m_titleL->setPalette(pal);
    m_titleL->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The right limit keeps a long title from running past this view's edge.
    AnchorLayout::make(m_titleL).left(leftOf(this)).centerY(centerYOf(this)).rightAtMost(rightOf(this));
}

QSize CustomTitleView::sizeHint() const
{
    return QSize(int(KitScreen::width()), 44);
}

void CustomTitleView::setTitle(const QString &title, int firstLineHeadIndent)
{
    m_attributeString = title;
    m_indent = firstLineHeadIndent;
    m_titleL->setIndent(firstLineHeadIndent);
    m_titleL->setText(title);
    AnchorLayout::of(this)->apply();
}

void CustomTitleView::setViewBehindTitle(QWidget *view)
{
    if (!view)
        return;
    // Passing the same view again must not delete it. The old view's rules go first, so the layout
    // keeps none for a widget about to be deleted.
    if (m_viewBehindTitle && m_viewBehindTitle != view) {
        AnchorLayout::of(this)->removeRules(m_viewBehindTitle);
        m_viewBehindTitle->setParent(nullptr);
        m_viewBehindTitle->deleteLater();
    }
    m_viewBehindTitle = view;
    // The size the view arrives with becomes its fixed size in the rules, so the caller has to
    // size it beforehand.
    const QSize size = view->size();
    view->setParent(this);
    view->show();
    AnchorLayout::remake(view).size(size.width(), size.height()).left(rightOf(m_titleL), 10).centerY(centerYOf(this));
    AnchorLayout::of(this)->apply();
}
