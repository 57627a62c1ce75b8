/*
 * Draws the rows of the beneficiary forms and reports what the user enters. The phone and code
 * cells extend the text cell and reserve room beside its field for their buttons, while the gender
 * and notice cells stand apart with their own layout. setModel sets up the widgets, then configure
 * copies the row into them; typing goes back through textDidChange to the row's valueChangedBlock.
 * Widgets are placed by hand on each resize, and the static cellSize functions use the same
 * numbers, so sizes and layout have to change together.
 */
#include "WithdrawalFillCells.h"

#include "base/controller/KeyWindow.h"
#include "base/navigation/NavigationController.h"
#include "base/view/KitButton.h"
#include "base/view/KitImage.h"
#include "base/view/ViewExtensions.h"
#include "base/view/label/EdgeLabel.h"
#include "base/view/textfield/CocoaTextField.h"
#include "base/view/textfield/CodeButton.h"
#include "class/login/controller/CountrySelectViewController.h"
#include "class/withdrawal/beneficiary/model/BeneficiaryFormRules.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Metrics.h"
#include "extension/ui/Palette.h"
#include "extension/ui/TextMeasure.h"
#include "platform/Localization.h"
#include "tool/session/UserSession.h"

#include <QEvent>
#include <QLabel>
#include <QPointer>

namespace {
// Height of the field part of a row. The tip starts 8 below it, at the fixed 88 in layoutNow.
constexpr double kFieldHeight = 80;

// A plain child widget does not paint its palette's Window colour unless autoFillBackground is on.
void fill(QWidget *view, const QColor &color)
{
    QPalette pal = view->palette();
    pal.setColor(QPalette::Window, color);
    view->setPalette(pal);
    view->setAutoFillBackground(true);
}

// Must match the tip label: 12 point text and 15 of margin on each side. The huge height leaves
// the wrapped text unbounded.
double tipHeight(const QString &tip, double width)
{
    return TextMeasure::textSize(tip, 12, QSizeF(width - 30, 1e6)).height();
}
} // namespace

// ---- text row

void WithdrawalFillInfoCell::setupUI()
{
    fill(this, Palette::background());
    m_field = CocoaTextField::makeStandardField(this);
    m_field->setFont(Fonts::system(16));
    m_field->setBorderColor(Palette::clear());
    m_field->setErrorColor(Palette::red());
    m_field->margin = 8;
    // textEdited fires for the user's typing only, not for setText, so filling the field in
    // configure does not report a change.
    connect(m_field, &QLineEdit::textEdited, this, [this](const QString &text) {
        setLineColor(false);
        textDidChange(text);
    });
    m_rightView = new QLabel(this);
    m_rightView->setPixmap(KitImage::named(QStringLiteral("icon_arrow_down_gray")));
    m_rightView->setAlignment(Qt::AlignCenter);
    m_rightView->hide();
    m_line = new QWidget(this);
    setLineColor(false);
    m_tipLabel = new QLabel(this);
    m_tipLabel->setTextFormat(Qt::PlainText);
    m_tipLabel->setFont(Fonts::system(12));
    m_tipLabel->setWordWrap(true);
    QPalette pal = m_tipLabel->palette();
    pal.setColor(QPalette::WindowText, Palette::subText());
    m_tipLabel->setPalette(pal);
}

void WithdrawalFillInfoCell::setLineColor(bool wrong)
{
    m_wrong = wrong;
    if (m_line)
        fill(m_line, wrong ? Palette::red() : Palette::line());
}

// Setup has to come first, because configure uses the widgets that setupUI creates.
void WithdrawalFillInfoCell::setModel(WithdrawalFillRow model)
{
    setupIfNeeded();
    m_model = std::move(model);
    configure();
}

void WithdrawalFillInfoCell::configure()
{
    if (!m_model)
        return;
    m_field->setText(m_model->text);
    m_field->setPlaceholder(m_model->placeholder);
    m_tipLabel->setText(m_model->tip);
    m_tipLabel->setVisible(!m_model->tip.isEmpty());
    m_field->setEnabled(m_model->canEdit);
    m_rightView->setVisible(m_model->showArrow);
    // A row shown anew (a reused cell, a value a picker set) carries no earlier mark.
    setLineColor(false);
    layoutNow();
}

// Read-only rows report nothing, and a row without a valueChangedBlock is simply skipped.
void WithdrawalFillInfoCell::textDidChange(const QString &text)
{
    if (m_model && m_model->canEdit && m_model->valueChangedBlock)
        m_model->valueChangedBlock(text);
}

// The cell must be set up already, since the field is used without a check. The red line stays
// until the user types or the row is configured again.
void WithdrawalFillInfoCell::showError(const std::optional<QString> &message)
{
    setLineColor(true);
    m_field->showError(message.value_or(QString()));
    shake(m_field, 5);
}

// On a screen 390 wide, a half-width row without a tip is 180 by 80. A tip 15 high makes the row
// 80 + 8 + 15 + 1 = 104 high.
QSizeF WithdrawalFillInfoCell::cellSize(const WithdrawalFillInfoCellModel &row)
{
    const double width = (Metrics::kScreenWidth() - 30) * row.widthScale;
    if (row.tip.isEmpty())
        return {width, kFieldHeight};
    return {width, kFieldHeight + 8 + tipHeight(row.tip, width) + 1};
}

void WithdrawalFillInfoCell::resizeEvent(QResizeEvent *event)
{
    BaseCollectionViewCell::resizeEvent(event);
    layoutNow();
}

void WithdrawalFillInfoCell::layoutNow()
{
    // A resize can arrive before setupUI has made the widgets.
    if (!m_field)
        return;
    const int w = width();
    const bool hasTip = m_model && !m_model->tip.isEmpty();
    const double tipH = hasTip ? tipHeight(m_model->tip, w) : 0;
    // Takes back what cellSize added: a 104 high row with a 15 high tip gives 104 - 9 - 15 = 80
    // for the field. Without a tip one pixel is left for the separator.
    const int fieldBottom = hasTip ? int(height() - 9 - tipH) : height() - 1;
    const int left = fieldLeft();
    // Subclasses narrow the field through the two virtual functions: the phone row takes 72 on the
    // left, the code row 84 on the right.
    m_field->setGeometry(left, 0, qMax(0, w - left - fieldRightInset()), qMax(1, fieldBottom));
    m_rightView->setGeometry(w - 12 - 16, 0, 16, int(kFieldHeight));
    m_rightView->raise();
    m_line->setGeometry(15, int(kFieldHeight) - 1, qMax(0, w - 30), 1);
    m_tipLabel->setGeometry(15, 88, qMax(0, w - 30), int(tipH) + 1);
}

// ---- phone row

void WithdrawalFillPhoneCell::setupUI()
{
    WithdrawalFillInfoCell::setupUI();
    m_leftView = new QWidget(this);
    m_button = new KitButton(m_leftView);
    m_button->setObjectName(QStringLiteral("areaCodeButton"));
    m_button->setTitleFont(Fonts::system(16));
    m_button->setTitleColor(Palette::text());
    m_button->setBackgroundColor(Palette::background(), Palette::background());
    m_button->setImage(KitImage::named(QStringLiteral("icon_arrow_down_gray")));
    m_button->setTitleBeforeImage(true, 10);
    // Shown until a stored value brings its own area code, and used as the code if the user types
    // a number first.
    m_button->setTitle(QStringLiteral("+81"));
    m_button->addTapAction([this](KitButton *) { chooseAreaCode(); });
    m_divider = new QWidget(m_leftView);
    fill(m_divider, Palette::subText());
}

void WithdrawalFillPhoneCell::resizeEvent(QResizeEvent *event)
{
    // The base call comes first because it sets the field height read below. The left view spans
    // 12 to 72, where fieldLeft starts the field; the button's 59 and the divider's 1 fill its 60.
    WithdrawalFillInfoCell::resizeEvent(event);
    m_leftView->setGeometry(12, 0, 60, int(field()->height()));
    m_button->setGeometry(0, 0, 59, m_leftView->height());
    m_divider->setGeometry(59, 34, 1, 12);
    m_leftView->raise();
}

void WithdrawalFillPhoneCell::configure()
{
    WithdrawalFillInfoCell::configure();
    if (!model())
        return;
    // The base has just put the whole value in the field. For "81-12" the button now gets "81" and
    // the field "12"; a value without a hyphen leaves the title and the field text as they are.
    const auto parts = BeneficiaryFormRules::splitPhone(model()->text);
    if (parts.code) {
        m_button->setTitle(*parts.code);
        field()->setText(parts.number);
    }
}

// Replaces the base version so that the row receives code and number together, "81-12", instead of
// the bare number.
void WithdrawalFillPhoneCell::textDidChange(const QString &text)
{
    if (model() && model()->canEdit && model()->valueChangedBlock)
        model()->valueChangedBlock(BeneficiaryFormRules::joinPhone(m_button->title(), text));
}

void WithdrawalFillPhoneCell::setAreaCode(const QString &title)
{
    // The title must change first, because textDidChange reads the code from the button.
    m_button->setTitle(title);
    // The new code is reported at once, so a code picked after the number is typed is kept too.
    textDidChange(field()->text());
}

// Does nothing when there is no navigation controller to push onto; the picker is created only
// after that check.
void WithdrawalFillPhoneCell::chooseAreaCode()
{
    ViewController *top = KeyWindow::topViewController();
    NavigationController *nav = top ? top->navigationController() : nullptr;
    if (!nav)
        return;
    auto *picker = new CountrySelectViewController;
    // The cell may be destroyed while the picker is open; the guarded pointer then turns null and
    // the choice is dropped.
    QPointer<WithdrawalFillPhoneCell> self(this);
    picker->selectBlock = [self](const RegionModel &region) {
        if (self)
            self->setAreaCode(QStringLiteral("+") + region.phoneCode);
    };
    nav->pushViewController(picker, true);
}

// ---- code row

void WithdrawalFillCodeCell::setupUI()
{
    WithdrawalFillInfoCell::setupUI();
    m_codeButton = new CodeButton(this);
    m_codeButton->setCornerRadius(15);
    // This row counts 60 seconds in all ("0s" shows a full second) and leaves the form usable while sending.
    CodeButton::Style style;
    style.end = CodeButton::CountdownEnd::afterZero;
    style.blocksScreenWhileSending = false;
    m_codeButton->setStyle(style);
    // The kit button sends to its model's destination: the signed-in account's own mobile, read at each tap.
    m_codeButton->installEventFilter(this);
}

void WithdrawalFillCodeCell::updateDestination()
{
    // The code always goes to the signed-in account's own mobile number, never to one typed in the form; without a
    // user nothing is sent.
    const auto user = UserSession::shared().user();
    if (user && !user->mobile.isEmpty())
        m_codeButton->model = CodeButton::Model{user->mobile, CommonVerifyCodeType::phone};
    else
        m_codeButton->model.reset();
}

// For sending without a tap: no mouse press reaches the event filter then, so the destination is
// refreshed here.
void WithdrawalFillCodeCell::sendCode()
{
    updateDestination();
    m_codeButton->sendCode();
}

bool WithdrawalFillCodeCell::eventFilter(QObject *watched, QEvent *event)
{
    // Before the button's own tap handler runs, so that it sends to the user of the moment.
    if (watched == m_codeButton && event->type() == QEvent::MouseButtonPress)
        updateDestination();
    return WithdrawalFillInfoCell::eventFilter(watched, event);
}

void WithdrawalFillCodeCell::resizeEvent(QResizeEvent *event)
{
    WithdrawalFillInfoCell::resizeEvent(event);
    // The 84 matches fieldRightInset: a gap of 12, the button's 60 and a margin of 12. The base
    // call above has to run first, as the button is centred on the field's new height.
    const int areaLeft = width() - 84;
    m_codeButton->setGeometry(areaLeft + 12, (int(field()->height()) - 30) / 2, 60, 30);
    m_codeButton->raise();
}

// ---- gender row

void WithdrawalFillGenderCell::setupUI()
{
    fill(this, Palette::background());
    m_titleLabel =
        makeLabel(localized(QStringLiteral("WithDraw_Auth_Other_Gender")), Fonts::system(16), Palette::text(), this);
    const auto pill = [this](const char *key, const char *name) {
        auto *b = new KitButton(this);
        b->setObjectName(QLatin1String(name));
        b->setTitle(localized(QLatin1String(key)));
        b->setTitleFont(Fonts::system(12));
        b->setCornerRadius(10);
        b->addTapAction([this](KitButton *tapped) { selectGender(tapped); });
        return b;
    };
    m_maleButton = pill("WithDraw_Auth_Other_Gender_Meal", "maleButton");
    m_femaleButton = pill("WithDraw_Auth_Other_Gender_Femal", "femaleButton");
    applySelection(false);
}

void WithdrawalFillGenderCell::resizeEvent(QResizeEvent *event)
{
    BaseCollectionViewCell::resizeEvent(event);
    if (!m_titleLabel)
        return;
    // Placed from the right edge inwards: in a cell 360 wide the female pill starts at 288 and the
    // male pill at 218, with 10 between them.
    const int cy = height() / 2;
    m_titleLabel->adjustSize();
    m_titleLabel->move(12, cy - m_titleLabel->height() / 2);
    m_femaleButton->setGeometry(width() - 12 - 60, cy - 10, 60, 20);
    m_maleButton->setGeometry(width() - 12 - 60 - 10 - 60, cy - 10, 60, 20);
}

void WithdrawalFillGenderCell::applySelection(bool female)
{
    for (KitButton *b : {m_maleButton, m_femaleButton}) {
        // True for exactly one of the two pills: the female one when female is true, otherwise the
        // male one.
        const bool selected = (b == m_femaleButton) == female;
        b->setSelected(selected);
        b->setBackgroundColor(selected ? Palette::theme() : Palette::background());
        b->setTitleColor(selected ? Palette::whiteText() : Palette::text());
        b->setBorder(selected ? 0 : 0.5, Palette::subText());
    }
}

// Any value other than "FEMALE", none included, highlights the male pill, while gender() returns
// the value exactly as given. genderChangedBlock is not called.
void WithdrawalFillGenderCell::setGender(const std::optional<QString> &gender)
{
    setupIfNeeded();
    m_gender = gender;
    applySelection(gender == QStringLiteral("FEMALE"));
}

void WithdrawalFillGenderCell::selectGender(KitButton *button)
{
    // A tap on the highlighted pill changes nothing and is not reported.
    if (button->isSelected())
        return;
    const bool female = button == m_femaleButton;
    applySelection(female);
    // Stored before the callback runs, so gender() already gives the new value inside it.
    m_gender = female ? QStringLiteral("FEMALE") : QStringLiteral("MALE");
    if (genderChangedBlock)
        genderChangedBlock(*m_gender);
}

// ---- notice row

void WithdrawalFillTipCell::setupUI()
{
    m_textLabel = new EdgeLabel(this);
    // cellSize measures this same text at the same font size; change both together or the notice
    // no longer fits its cell.
    m_textLabel->setText(localized(QStringLiteral("Withdraw_Auth_Basic_User_Tip")));
    m_textLabel->setFont(Fonts::system(12));
    m_textLabel->setTextColor(Palette::subText());
    m_textLabel->setBackgroundColor(Palette::lightBackground());
    m_textLabel->setWordWrap(true);
    m_textLabel->setEdge(QMarginsF(20, 10, 20, 10));
    m_textLabel->setCornerRadius(10);
    fill(this, Palette::background());
}

void WithdrawalFillTipCell::resizeEvent(QResizeEvent *event)
{
    BaseCollectionViewCell::resizeEvent(event);
    if (m_textLabel)
        m_textLabel->setGeometry(12, 0, qMax(0, width() - 24), height());
}

// The 94 is the cell's 30 less than the screen, the label's inset of 12 on each side and its edge
// of 20 on each side. On a screen 390 wide the text wraps at 296. The 21 is the edge of 10 above
// and below plus one spare pixel.
QSizeF WithdrawalFillTipCell::cellSize()
{
    const QString text = localized(QStringLiteral("Withdraw_Auth_Basic_User_Tip"));
    return {Metrics::kScreenWidth() - 30,
            TextMeasure::textSize(text, 12, QSizeF(Metrics::kScreenWidth() - 94, 1e6)).height() + 21};
}
