/*
 * Shows one alert as a table row and tells a tap from a swipe by where the finger is lifted. The
 * inner row handles the touches and either reveals the delete button or calls tapBlock; the button
 * calls deleteBlock. The cell is reused for other alerts: the row and the button stay, while the
 * alert's view is built anew for each model.
 */
#include "QuotationWarningAllCell.h"

#include "AlertViews.h"
#include "base/gesture/PanGesture.h"
#include "base/view/KitButton.h"
#include "extension/ui/Palette.h"
#include "platform/Localization.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace {
// Takes the row's touches itself: a tap, and a swipe to the left that reveals the delete button.
class TapRow : public QWidget
{
public:
    // The button is not owned through this pointer. The cell later adds it to the row's layout,
    // which makes it the row's child, so both go together.
    TapRow(std::function<void()> tapped, QWidget *deleteButton, QWidget *parent)
        : QWidget(parent)
        , m_tapped(std::move(tapped))
        , m_delete(deleteButton)
    {}

    // From a press at 200, a release at 160 reveals the button, while one at 161 still counts as a
    // tap.
    static constexpr int SwipeDistance = 40;

protected:
    void mousePressEvent(QMouseEvent *event) override { m_pressX = event->position().x(); }
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        // The list took the drag over: neither a tap nor a swipe.
        if (PanGesture::isCancellingPress())
            return;
        const double dx = event->position().x() - m_pressX;
        if (dx <= -SwipeDistance) {
            m_delete->show();
            return;
        }
        // While the button shows, a release on the row only puts it away, so closing it does not
        // also open the alert.
        if (m_delete->isVisible()) {
            m_delete->hide();
            return;
        }
        // A drag of 40 or more to the right, or a release outside the row, does nothing.
        if (std::abs(dx) < SwipeDistance && rect().contains(event->position().toPoint()) && m_tapped)
            m_tapped();
    }

private:
    std::function<void()> m_tapped;
    QWidget *m_delete;
    double m_pressX = 0;
};
} // namespace

QuotationWarningAllCell::QuotationWarningAllCell(QWidget *parent)
    : TableViewCell(QString(), parent)
{}

void QuotationWarningAllCell::setupUI()
{
    setSelectionStyle(SelectionStyle::None);
    m_delete = new KitButton;
    m_delete->setObjectName(QStringLiteral("swipeDelete"));
    m_delete->setTitle(localized(QStringLiteral("Btn_Delete")));
    m_delete->setTitleColor(Palette::whiteText());
    m_delete->setBackgroundColor(Palette::red());
    m_delete->setFixedSize(80, 56);
    // The block is looked up at the time of the tap, so a reused cell calls the one set for its
    // present alert.
    m_delete->addTapAction([this](KitButton *) {
        if (deleteBlock)
            deleteBlock();
    });
    m_delete->hide();
    auto *row = new TapRow(
        [this] {
            if (tapBlock)
                tapBlock();
        },
        m_delete, contentView());
    row->setObjectName(QStringLiteral("alertRow"));
    auto *fill = new QVBoxLayout(contentView());
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(row);
    m_line = new QHBoxLayout(row);
    m_line->setContentsMargins(indent(), 0, 0, 0);
    m_line->setSpacing(0);
    m_line->addWidget(m_delete);
}

void QuotationWarningAllCell::setModel(const QuotationWarningModel &model)
{
    // The alert's view is built for its alert; the old one may be the one whose tap is running.
    if (m_content) {
        m_content->hide();
        m_content->deleteLater();
    }
    m_content = new QuotationWarningCell(model, false);
    // Index 0 keeps the text before the button, and the stretch gives it all the width; a revealed
    // button takes its 80 points from the right end.
    m_line->insertWidget(0, m_content, 1);
}

void QuotationWarningAllCell::prepareForReuse()
{
    // Otherwise a button revealed for one alert would show up on the next one that gets this cell.
    m_delete->hide();
}
