/*
 * Lays out four fixed texts by hand and adds two pictures to the header's superview rather than to
 * the header itself. The pictures are made when the header gets a parent or is shown, and rebuilt
 * when the superview changes. An event filter on the superview then raises the figure whenever
 * another child is added. The superview owns the pictures, so the header holds them through
 * guarded pointers that turn null if they are deleted there.
 */
#include "NoviceHeaderView.h"

#include "base/KitScreen.h"
#include "base/text/AttributedString.h"
#include "base/view/KitImage.h"
#include "base/view/ViewExtensions.h"
#include "base/view/image/ImageView.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "quandel/QDLDeviceInfo.h"

#include <QEvent>
#include <QLabel>

#include <cmath>

namespace {

// Rounds the adapted length to whole pixels for widget geometry.
int topAdapted(double length)
{
    return int(std::lround(QDLDeviceInfo::safeAreaTopAdapter(length)));
}

} // namespace

NoviceHeaderView::NoviceHeaderView(QWidget *parent)
    : BaseView(parent)
{
    const int width = int(KitScreen::width());
    setFixedSize(width, topAdapted(266));

    // The page's texts are fixed: the gift bag is the same in every language.
    m_titleLabel =
        makeLabel(QStringLiteral("Novice exclusive gift bag"), Fonts::system(28), Palette::whiteText(), this);
    m_titleLabel->setObjectName(QStringLiteral("title"));
    m_titleLabel->setWordWrap(true);
    // The title keeps 20 free on its left and 98 on its right: a screen 375 wide leaves 257.
    const int titleWidth = width - 20 - 98;
    // The label takes the height its wrapped text needs, but at most two lines, so a long wrap
    // cannot grow further down.
    const int titleHeight =
        std::min(m_titleLabel->heightForWidth(titleWidth), Fonts::linesHeight(m_titleLabel->font(), 2));
    m_titleLabel->setGeometry(20, topAdapted(75), titleWidth, titleHeight);

    m_descLabel = makeLabel(QStringLiteral("All are available"), Fonts::system(14), Palette::whiteText(), this);
    m_descLabel->setObjectName(QStringLiteral("desc"));
    m_descLabel->setWordWrap(false);
    m_descLabel->setGeometry(20, topAdapted(175), m_descLabel->sizeHint().width(), 18);

    m_amountLabel = new QLabel(this);
    m_amountLabel->setObjectName(QStringLiteral("amount"));
    QFont digits = Fonts::din(40);
    digits.setBold(true);
    QFont sign = Fonts::din(20);
    sign.setBold(true);
    AttributedString amount(QStringLiteral("$100"), TextAttributes{Palette::whiteText(), digits});
    // The range starts at 0 and is 1 long, so only the "$" takes the smaller font.
    amount.addAttributes(TextAttributes{Palette::whiteText(), sign}, 0, 1);
    amount.applyTo(m_amountLabel);
    m_amountLabel->setWordWrap(false);
    // QRect::bottom() is the last row inside the rectangle, hence the + 1 before the gap of 8.
    m_amountLabel->setGeometry(20, m_descLabel->geometry().bottom() + 1 + 8, m_amountLabel->sizeHint().width(), 44);

    m_cashLabel = makeLabel(QStringLiteral("Cash benefits"), Fonts::system(14), Palette::whiteText(), this);
    m_cashLabel->setObjectName(QStringLiteral("cash"));
    m_cashLabel->setWordWrap(false);
    const QSize cash = m_cashLabel->sizeHint();
    // The text begins where the amount ends, and its lower edge lies 3 above the amount label's
    // lower edge.
    m_cashLabel->setGeometry(m_amountLabel->geometry().right() + 1,
                             m_amountLabel->geometry().bottom() + 1 - 3 - cash.height(), cash.width(), cash.height());
}

bool NoviceHeaderView::event(QEvent *e)
{
    const bool handled = BaseView::event(e);
    // A parent passed to the constructor is set before this override can be reached, so the show
    // event covers that case. Later moves to another parent arrive as ParentChange.
    if (e->type() == QEvent::ParentChange || e->type() == QEvent::Show)
        addPictures();
    return handled;
}

bool NoviceHeaderView::eventFilter(QObject *watched, QEvent *e)
{
    // The figure stays in front of whatever the superview gets later (rows, footer, refresh controls).
    if (e->type() == QEvent::ChildAdded && m_girl && watched == m_girl->parentWidget() &&
        static_cast<QChildEvent *>(e)->child() != m_girl)
        m_girl->raise();
    return BaseView::eventFilter(watched, e);
}

void NoviceHeaderView::restack()
{
    // stackUnder() works between siblings, which holds as both lie in the superview. The picture
    // lands directly beneath the header, so widgets already below the header stay below the
    // picture too.
    if (m_background)
        m_background->stackUnder(this);
    if (m_girl)
        m_girl->raise();
}

void NoviceHeaderView::addPictures()
{
    QWidget *superview = parentWidget();
    // Repeated show events stop here once the background lies in the current superview. Without a
    // superview the existing pictures stay as they are.
    if (!superview || (m_background && m_background->parentWidget() == superview))
        return;
    // The former superview must stop reporting to this header before the figure, which gives
    // access to it, is deleted.
    if (m_girl && m_girl->parentWidget())
        m_girl->parentWidget()->removeEventFilter(this);
    // Deleting through the guarded pointers also clears them, and on the first run both are null,
    // which delete accepts.
    delete m_background;
    delete m_girl;
    const int width = int(KitScreen::width());
    m_background = new ImageView(superview);
    m_background->setObjectName(QStringLiteral("noviceBackground"));
    m_background->setContentMode(ImageView::ContentMode::scaleToFill);
    m_background->setImage(KitImage::named(QStringLiteral("icon_home_novice_bg")).toImage());
    m_background->setGeometry(0, 0, width, topAdapted(358));
    // A child added to a parent that is already visible stays hidden until it is shown explicitly.
    m_background->setVisible(true);

    m_girl = new ImageView(superview);
    m_girl->setObjectName(QStringLiteral("noviceGirl"));
    m_girl->setContentMode(ImageView::ContentMode::scaleAspectFit);
    m_girl->setImage(KitImage::named(QStringLiteral("icon_home_novice_dance_girl")).toImage());
    m_girl->setGeometry(width - 163, topAdapted(14), 163, 323);
    // The figure lies over everything, so without this it would take the taps meant for the
    // widgets under it.
    m_girl->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_girl->setVisible(true);
    superview->installEventFilter(this);
    restack();
}
