#include "base/popup/AlertCardParts.h"

#include "base/layout/AnchorLayout.h"
#include "base/view/KitView.h"
#include "base/view/OneLineLabel.h"
#include "base/view/ViewExtensions.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"

#include <QLabel>

namespace AlertCardParts {
KitView *makeCard(QWidget *popup)
{
    auto *card = new KitView(popup);
    card->setObjectName(QStringLiteral("container"));
    card->setBackgroundColor(Palette::background());
    card->setCornerRadius(15);
    card->setClipsChildren(true);
    return card;
}

static void styleTitle(QLabel *l)
{
    l->setFont(Fonts::system(18, QFont::Medium));
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, Palette::text());
    l->setPalette(p);
    l->setAlignment(Qt::AlignCenter);
}

OneLineLabel *makeOneLineTitle(QWidget *card, const QString &title)
{
    auto *l = new OneLineLabel(card);
    styleTitle(l);
    l->setFullText(title);
    return l;
}

namespace {
// Asks for the width of its text on one line, so a title that fits stays on one line and a longer one wraps only at
// the room the card gives it (a wrapping QLabel's own hint picks a narrow width and breaks a short title).
class WrappingTitle : public QLabel
{
public:
    WrappingTitle(const QString &text, QWidget *parent)
        : QLabel(text, parent)
    {
        setWordWrap(true);
        setTextFormat(Qt::PlainText);
    }
    QSize sizeHint() const override
    {
        const int w = fontMetrics().horizontalAdvance(text()) + 2 * margin() + 1;
        return {w, heightForWidth(w)};
    }
};
} // namespace

QLabel *makeWrappingTitle(QWidget *card, const QString &title)
{
    auto *l = new WrappingTitle(title, card);
    styleTitle(l);
    return l;
}

void fillWithCardColour(QWidget *part)
{
    fillWithColour(part, Palette::background());
}

QLabel *makeContentLabel(QWidget *card)
{
    auto *l = new QLabel(card);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

void placeCardTitleAndContent(QWidget *popup, QWidget *card, QWidget *title, QWidget *content)
{
    AnchorLayout::of(popup)->setMinimumHeight(200);
    AnchorLayout::make(card).edges(popup);
    AnchorLayout::make(title).centerX(centerXOf(card)).leftAtLeast(leftOf(card), 15).top(topOf(card), 22);
    AnchorLayout::make(content)
        .left(leftOf(card), 15)
        .right(rightOf(card), -15)
        .top(bottomOf(title), 22)
        .stretchVertically();
}
} // namespace AlertCardParts
