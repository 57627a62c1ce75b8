/*
 * Shows one symbol in a search list, marks the searched text in its code and description, and lets
 * a button add it to the watch list or remove it. Setting the symbol or the search text redraws
 * the cell from the shared watch list. A tap asks the manager for the change and redraws once the
 * answer is in, so the button's state comes from the list and not from the tap.
 */
#include "QuotationAddWatchListCell.h"

#include "base/controller/ViewController.h"
#include "base/layout/AnchorLayout.h"
#include "base/view/KitButton.h"
#include "base/view/KitImage.h"
#include "base/view/ViewExtensions.h"
#include "class/quotation/manager/QuotationManager.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "network/RequestContext.h"

#include <QPointer>

QuotationAddWatchListCell::QuotationAddWatchListCell(const QString &reuseIdentifier, QWidget *parent)
    : BaseTableViewCell(reuseIdentifier, parent)
{
    setupIfNeeded();
}

void QuotationAddWatchListCell::setupUI()
{
    using A = AnchorLayout::Attr;
    QWidget *c = contentView();
    nameLabel = new QLabel(c);
    nameLabel->setFont(Fonts::system(16));
    // highlighted() returns HTML, so the format is fixed here instead of letting the label guess
    // it from the text.
    nameLabel->setTextFormat(Qt::RichText);
    descLabel = new QLabel(c);
    descLabel->setFont(Fonts::system(11));
    descLabel->setTextFormat(Qt::RichText);
    checkButton = new KitButton(c);
    checkButton->setImage(KitImage::named(QStringLiteral("icon_quotation_add")));
    checkButton->setSelectedImage(KitImage::named(QStringLiteral("icon_quotation_minus")));
    connect(checkButton, &KitButton::clicked, this, [this] { toggleWatch(); });
    // Both labels are bounded by checkButton, which therefore has to exist by now. Long texts end
    // 8 before it.
    AnchorLayout::make(nameLabel)
        .left({c, A::Left}, 15)
        .top({c, A::Top}, 18)
        .height(20)
        .rightAtMost({checkButton, A::Left}, -8);
    AnchorLayout::make(descLabel)
        .left({nameLabel, A::Left})
        .top({nameLabel, A::Bottom}, 4)
        .height(15)
        .rightAtMost({checkButton, A::Left}, -8);
    AnchorLayout::make(checkButton).right({c, A::Right}, -15).centerY({c, A::CenterY}).size(18, 18);
}

void QuotationAddWatchListCell::setSymbol(const std::optional<QuotationSymbolModel> &symbol)
{
    m_symbol = symbol;
    refreshContent();
}

void QuotationAddWatchListCell::setSearchText(const QString &text)
{
    m_searchText = text;
    refreshContent();
}

QString QuotationAddWatchListCell::highlighted(const QString &text, const QString &part, const QColor &color,
                                               const QColor &theme, Qt::CaseSensitivity cs)
{
    // Each piece is escaped after the cut, so a "&" or "<" shows as typed and the positions still
    // refer to the plain text.
    const auto span = [](const QString &t, const QColor &c) {
        return QStringLiteral("<span style=\"color:%1\">%2</span>").arg(c.name(), t.toHtmlEscaped());
    };
    // An empty part would be found at 0, so it is treated as not found and the whole text gets one
    // colour.
    const qsizetype at = part.isEmpty() ? -1 : text.indexOf(part, 0, cs);
    if (at < 0)
        return span(text, color);
    // Only the first match is marked: "XAUUSD" with "AU" is found at 1 and gives "X", "AU" and
    // "USD". The middle piece is cut from the text, so it keeps the text's letter case when case
    // is ignored.
    return span(text.left(at), color) + span(text.mid(at, part.size()), theme) +
           span(text.mid(at + part.size()), color);
}

void QuotationAddWatchListCell::refreshContent()
{
    // The search text may be set before any symbol; it is kept and used once a symbol arrives.
    if (!m_symbol)
        return;
    const QString code = m_symbol->symbolCode;
    const auto &watch = QuotationManager::shared().watchList;
    checkButton->setSelected(
        !code.isEmpty() &&
        std::any_of(watch.cbegin(), watch.cend(), [&](const QuotationSymbolModel &m) { return m.symbolCode == code; }));
    nameLabel->setText(highlighted(code, m_searchText, Palette::text(), Palette::theme()));
    descLabel->setText(highlighted(m_symbol->desc, m_searchText, Palette::subText(), Palette::theme()));
}

void QuotationAddWatchListCell::toggleWatch()
{
    // While a change is under way further taps are dropped, so one tap cannot undo another before
    // the list is up to date.
    if (!m_symbol || m_waiting)
        return;
    // Without a token the watch list is not touched. The nearest enclosing ViewController is asked
    // to show the login, and the user has to tap again afterwards.
    if (RequestContext::shared().token().isEmpty()) {
        for (QWidget *w = parentWidget(); w; w = w->parentWidget()) {
            if (auto *screen = qobject_cast<ViewController *>(w)) {
                screen->pushLoginIfNeeded();
                break;
            }
        }
        return;
    }
    m_waiting = true;
    showActivityIndicator(checkButton, Palette::background());
    QPointer<QuotationAddWatchListCell> self(this);
    // The cell may be destroyed before the answer comes, hence the guarded pointer. If it was
    // given another symbol meanwhile, the redraw shows the state of that one.
    const auto done = [self](bool) {
        if (!self)
            return;
        self->m_waiting = false;
        hideActivityIndicator(self->checkButton);
        // The watch list decides what the button shows, also after a failed upload or a call that changed nothing.
        self->refreshContent();
    };
    // The selected state set by the last refreshContent picks the direction: selected means
    // listed, so the tap removes.
    if (checkButton->isSelected())
        QuotationManager::shared().removeWatchSymbol(m_symbol->symbolCode, done);
    else
        QuotationManager::shared().addWatchSymbol(m_symbol->symbolCode, done);
}
