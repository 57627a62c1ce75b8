/*
 * Presents an alert or action sheet with optional text fields, embedded content and action
 * buttons. make and the add methods only store data; viewDidLoad turns it into widgets on a card,
 * so actions and fields must be added before then. Each widget gets an object name, by which
 * layoutCard and textField find it again. A tapped button dismisses the controller first, then
 * runs its handler and schedules the deletion.
 */
#include "base/popup/AlertController.h"

#include "base/controller/KeyWindow.h"
#include "base/view/KitButton.h"
#include "base/view/KitView.h"
#include "base/view/ViewExtensions.h"
#include "base/view/picker/PickerViewViewController.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "platform/Logging.h"

#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

namespace {
int &vibrations()
{
    // One counter shared by all alerts, set to zero on first use.
    static int n = 0;
    return n;
}
} // namespace

AlertController *AlertController::make(Style style, QWidget *sourceView, const QString &title, const QString &message,
                                       const QColor &tintColor)
{
    // Made without a parent. Failed presentation and a tapped action both schedule its deletion,
    // so the caller should not keep a raw pointer past those points.
    auto *a = new AlertController();
    a->m_style = style;
    a->m_sourceView = sourceView;
    a->m_title = title;
    a->m_message = message;
    // An invalid colour, such as a default QColor, means the theme colour.
    a->m_tint = tintColor.isValid() ? tintColor : Palette::theme();
    return a;
}

int AlertController::vibrationCount()
{
    return vibrations();
}

void AlertController::addAction(const CommonAlertActionModel &action)
{
    m_actions.push_back(action);
}

void AlertController::setContentViewController(QWidget *content, int preferredContentHeight)
{
    // Replaced content is deleted, but setting the same widget again keeps it.
    if (m_content && m_content != content)
        m_content->deleteLater();
    m_content = content;
    m_contentHeight = preferredContentHeight;
    if (!content)
        return;
    // Before the card exists the content waits hidden under the controller, and viewDidLoad moves
    // it over; afterwards it goes straight onto the card.
    content->setParent(m_card ? static_cast<QWidget *>(m_card) : this);
    content->setVisible(m_card != nullptr);
    layoutCard();
}

PickerViewViewController *AlertController::setPickerContent(
    const QList<QStringList> &values, std::optional<std::pair<int, int>> initialSelection,
    std::function<void(PickerViewViewController *, QWidget *, std::pair<int, int>, const QList<QStringList> &)> action)
{
    auto *picker = new PickerViewViewController(values, initialSelection, std::move(action));
    setContentViewController(picker, PickerViewViewController::preferredContentHeight);
    return picker;
}

void AlertController::show(bool animated, bool vibrate, std::function<void()> completion)
{
    // Presentation waits for the next turn of the event loop. The guarded pointer turns it into a
    // no-op if the controller is deleted in between.
    QPointer<AlertController> self(this);
    QTimer::singleShot(0, [self, animated, vibrate, completion] {
        if (self)
            self->presentOnRoot(animated, completion, vibrate);
    });
}

void AlertController::presentOnRoot(bool animated, std::function<void()> completion, bool vibrate)
{
    if (ViewController *root = KeyWindow::rootViewController()) {
        // If the root refuses, or there is none, nobody else would free the controller, so it
        // deletes itself.
        if (!root->present(this, animated, completion))
            deleteLater();
    } else {
        deleteLater();
    }
    if (vibrate) {
        // No vibration motor here: the request is counted and traced.
        ++vibrations();
        LOG(LogLevel::Trace, "alert sound", 4095);
    }
}

bool AlertController::presentFrom(QWidget *presenter, bool animated)
{
    // The cast gives null for a null presenter or a widget that is not a ViewController; the top
    // controller then takes over. After a false result the alert is already due for deletion and
    // must not be used.
    auto *from = qobject_cast<ViewController *>(presenter);
    if (!from)
        from = KeyWindow::topViewController();
    if (from && from->present(this, animated))
        return true;
    deleteLater();
    return false;
}

void AlertController::addTextField(const QString &text, const QString &placeholder)
{
    // The starting text comes first, the placeholder second; viewDidLoad reads them in that order.
    m_fieldTexts.emplace_back(text, placeholder);
}

QLineEdit *AlertController::textField(int index) const
{
    // Null until viewDidLoad has made the card, and for an index with no field.
    return m_card ? m_card->findChild<QLineEdit *>(QStringLiteral("alertTextField%1").arg(index)) : nullptr;
}

void AlertController::viewDidLoad()
{
    m_card = new KitView(this);
    m_card->setBackgroundColor(Palette::background());
    m_card->setCornerRadius(14);
    auto *titleL = makeLabel(m_title, Fonts::system(17, QFont::DemiBold), Palette::text(), m_card);
    titleL->setAlignment(Qt::AlignCenter);
    titleL->setObjectName(QStringLiteral("alertTitle"));
    // An empty title is hidden, which also makes layoutCard give it no room.
    titleL->setVisible(!m_title.isEmpty());
    auto *messageL = makeLabel(m_message, Fonts::system(13), Palette::text(), m_card);
    messageL->setAlignment(Qt::AlignCenter);
    messageL->setObjectName(QStringLiteral("alertMessage"));
    messageL->setVisible(!m_message.isEmpty());
    for (std::size_t i = 0; i < m_fieldTexts.size(); ++i) {
        auto *field = new QLineEdit(m_fieldTexts[i].first, m_card);
        // The number in the name is the index that textField looks up, so both must use the same
        // pattern.
        field->setObjectName(QStringLiteral("alertTextField%1").arg(i));
        field->setPlaceholderText(m_fieldTexts[i].second);
        field->setFont(Fonts::system(13));
        field->setFrame(true);
    }
    if (m_content) {
        m_content->setParent(m_card);
        m_content->show();
    }
    for (std::size_t i = 0; i < m_actions.size(); ++i) {
        const auto &a = m_actions[i];
        auto *b = new KitButton(m_card);
        b->setObjectName(QStringLiteral("alertAction%1").arg(i));
        b->setTitle(a.title);
        b->setTitleFont(
            Fonts::system(17, a.style == CommonAlertActionModel::Style::Cancel ? QFont::DemiBold : QFont::Normal));
        b->setTitleColor(a.style == CommonAlertActionModel::Style::Destructive ? Palette::red() : m_tint);
        // Captures the index, not the action; tapAction looks it up, so `m_actions` must keep its
        // order once the buttons exist.
        b->addTapAction([this, i](KitButton *) { tapAction(int(i)); });
        // Made after its button so that it is drawn over the button's top edge.
        auto *line = new KitView(m_card);
        line->setObjectName(QStringLiteral("alertLine%1").arg(i));
        line->setBackgroundColor(Palette::line());
    }
    layoutCard();
    // A prompt takes typing at once.
    if (QLineEdit *field = textField(0))
        QTimer::singleShot(0, field, [field] { field->setFocus(); });
}

void AlertController::layoutCard()
{
    // A resize can arrive before viewDidLoad has made the card.
    if (!m_card)
        return;
    // An alert has a fixed width; a sheet leaves 8 points at each side.
    const int w = m_style == Style::Alert ? 270 : width() - 16;
    // `y` runs down the card, and each part that is present moves it on. A 21-point title with two
    // actions and nothing else gives 20 + 21 + 4 + 12 + 2 * 44 = 145.
    int y = 20;
    for (const char *name : {"alertTitle", "alertMessage"}) {
        auto *l = m_card->findChild<QLabel *>(QLatin1String(name));
        // isHidden tells whether the label itself was hidden. isVisible would also be false while
        // the controller is not yet on screen, and the texts would lose their room.
        if (!l || l->isHidden())
            continue;
        const int h = l->heightForWidth(w - 32);
        l->setGeometry(16, y, w - 32, h);
        y += h + 4;
    }
    for (std::size_t i = 0; i < m_fieldTexts.size(); ++i) {
        if (QLineEdit *field = textField(int(i))) {
            // Each field takes 36 points: 4 above, 28 of its own and 4 below.
            field->setGeometry(16, y + 4, w - 32, 28);
            y += 36;
        }
    }
    if (m_content) {
        m_content->setGeometry(0, y, w, m_contentHeight);
        y += m_contentHeight;
    } else {
        y += 12;
    }
    for (std::size_t i = 0; i < m_actions.size(); ++i) {
        if (auto *b = m_card->findChild<KitButton *>(QStringLiteral("alertAction%1").arg(i))) {
            b->setGeometry(0, y, w, 44);
            if (auto *line = m_card->findChild<KitView *>(QStringLiteral("alertLine%1").arg(i)))
                line->setGeometry(0, y, w, 1);
            y += 44;
        }
    }
    const int h = y;
    // An alert is centred; a sheet ends 8 + 34 = 42 points above the bottom. With a height of 800
    // and a card of 200, the alert starts at 300 and the sheet at 558.
    if (m_style == Style::Alert)
        m_card->setGeometry((width() - w) / 2, (height() - h) / 2, w, h);
    else
        m_card->setGeometry(8, height() - h - 8 - 34, w, h);
}

void AlertController::resizeEvent(QResizeEvent *)
{
    // The card's place, and a sheet's width, depend on the controller's size.
    layoutCard();
}

void AlertController::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), Palette::dimOverlay());
}

void AlertController::mouseReleaseEvent(QMouseEvent *e)
{
    // An action sheet closes on a tap outside it, as if cancelled; an alert needs a button.
    if (m_style == Style::ActionSheet && m_card && !m_card->geometry().contains(e->position().toPoint()))
        dismiss(true);
}

void AlertController::tapAction(int index)
{
    if (index < 0 || index >= int(m_actions.size()))
        return;
    // Copied, because the handler runs after the dismissal, when the controller and its list may
    // be gone.
    const CommonAlertActionModel action = m_actions[std::size_t(index)];
    QPointer<AlertController> self(this);
    dismiss(true, [self, action] {
        if (action.handler)
            action.handler(action);
        // Deletion comes after the handler, so a handler that reads a text field still finds it
        // while the controller lives. The guard covers a controller destroyed earlier, even by the
        // handler itself.
        if (self)
            self->deleteLater();
    });
}
