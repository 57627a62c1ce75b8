#include "CodeButton.h"

#include "base/controller/KeyWindow.h"
#include "base/controller/ViewController.h"
#include "base/view/KitView.h"
#include "base/view/ViewExtensions.h"
#include "base/view/textfield/CocoaTextField.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "network/ORVNetworkProvider.h"
#include "platform/Localization.h"

#include <QEvent>
#include <QPointer>

CodeButton::CodeButton(QWidget *parent)
    : KitButton(parent)
{
    setObjectName(QStringLiteral("codeButton"));
    setTitleFont(Fonts::system(m_style.fontSize));
    setCursor(Qt::PointingHandCursor);
    // A child, so the countdown can be found (and stepped) through the button.
    m_timer.setParent(this);
    m_timer.setObjectName(QStringLiteral("countdown"));
    m_timer.setInterval(1000);
    connect(&m_timer, &QTimer::timeout, this, [this] { tick(); });
    addTapAction([this](KitButton *) { sendCode(); });
    applyTitle();
}

void CodeButton::changeEvent(QEvent *event)
{
    KitButton::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        applyTitle();
}

void CodeButton::setStyle(const Style &style)
{
    m_style = style;
    if (!isCounting())
        m_count = m_style.count;
    setTitleFont(Fonts::system(m_style.fontSize));
    if (m_style.leadingSeparator && !m_separator) {
        auto *rule = new KitView(this);
        rule->setObjectName(QStringLiteral("codeSeparator"));
        rule->setBackgroundColor(Palette::line());
        rule->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_separator = rule;
    }
    if (m_separator)
        m_separator->setVisible(m_style.leadingSeparator);
    placeSeparator();
    applyTitle();
}

void CodeButton::resizeEvent(QResizeEvent *event)
{
    KitButton::resizeEvent(event);
    placeSeparator();
}

void CodeButton::placeSeparator()
{
    if (!m_separator)
        return;
    const int h = height() / 2;
    m_separator->setGeometry(0, (height() - h) / 2, 1, h);
}

void CodeButton::applyTitle()
{
    setTitle(isEnabled() ? localized(m_style.titleKey) : QString::number(m_count) + m_style.countSuffix);
    setTitleColor(isEnabled() ? Palette::theme()
                              : (m_style.subTextWhenDisabled ? Palette::subText() : Palette::disabledTheme()));
}

void CodeButton::sendCode()
{
    if (!model || m_sending || isCounting())
        return;
    // The button itself stays as it is; the blocked top screen keeps a second tap out.
    m_sending = true;
    const bool blocks = m_style.blocksScreenWhileSending;
    if (blocks) {
        if (QWidget *top = KeyWindow::topViewController())
            showActivityIndicator(top, Palette::clear());
    }
    QPointer<CodeButton> self(this);
    ORVNetworkProvider::request<CommonResponse>(
        ORVNetwork::sendCode(model->dest, model->type),
        [self, blocks](const ResponseData<CommonResponse> &, qint64 code, const QString &) {
            if (blocks) {
                if (QWidget *front = KeyWindow::topViewController())
                    hideActivityIndicator(front);
            }
            if (!self)
                return;
            self->m_sending = false;
            // A refused send leaves the button ready: the request layer showed why.
            if (code != CommonResponse::SuccessCode && !self->m_style.countsAfterAnyReply)
                return;
            self->setEnabled(false);
            self->m_timer.start();
            self->tick();
        });
}

void CodeButton::tick()
{
    // "59s" at once; ready on the tick that reaches 0 (59 seconds), or a second after "0s" (60 seconds).
    const auto finish = [this] {
        m_timer.stop();
        m_count = m_style.count;
        setEnabled(true);
    };
    if (m_count <= 0) {
        finish();
        return;
    }
    --m_count;
    if (m_count == 0 && m_style.end == CountdownEnd::atZero) {
        finish();
        return;
    }
    applyTitle();
}

namespace {
// Keeps the button at the field's right end, its fitted height and its fitted width plus 30, fitted again when a
// screen dresses the button with another title or font.
class CodeButtonPlacer : public QObject
{
public:
    CodeButtonPlacer(CocoaTextField *field, CodeButton *button)
        : QObject(button)
        , m_field(field)
        , m_button(button)
    {
        field->installEventFilter(this);
        place();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A child's new size hint reaches its parent as a layout request.
        if (watched == m_field && (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest))
            place();
        return false;
    }

private:
    void place()
    {
        const QSize size = m_button->sizeHint() + QSize(30, 0);
        m_field->setRightInset(size.width());
        m_button->setGeometry(m_field->width() - size.width(), (m_field->height() - size.height()) / 2, size.width(),
                              size.height());
    }

    CocoaTextField *m_field;
    CodeButton *m_button;
};
} // namespace

CodeButton *CocoaTextField::addCodeButton()
{
    auto *button = new CodeButton(this);
    new CodeButtonPlacer(this, button);
    return button;
}

CodeButton *CocoaTextField::codeButton() const
{
    return findChild<CodeButton *>(QStringLiteral("codeButton"), Qt::FindDirectChildrenOnly);
}
