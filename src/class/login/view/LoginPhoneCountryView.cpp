/*
 * Combines a country code button and a number field into one phone input. The code is held only as
 * the button's title: setPhoneCode adds the "+" and phoneCode takes it off. Typing and picking a
 * country both end in changed(), which tells the owner through phoneChangedBlock.
 */
#include "LoginPhoneCountryView.h"

#include "base/KitScreen.h"
#include "base/controller/ViewController.h"
#include "base/layout/AnchorLayout.h"
#include "base/navigation/NavigationController.h"
#include "base/view/KitButton.h"
#include "base/view/textfield/CocoaTextField.h"
#include "class/login/controller/CountrySelectViewController.h"
#include "class/login/manager/UserManager.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "platform/Localization.h"
#include "platform/UserDefaults.h"
#include "tool/config/RunInfo.h"

#include <QPointer>

LoginPhoneCountryView::LoginPhoneCountryView(QWidget *parent)
    : QWidget(parent)
    , m_countryL(new KitButton(this))
    , m_phoneT(CocoaTextField::makeStandardField(this))
{
    setObjectName(QStringLiteral("phoneView"));
    resize(int(KitScreen::width() - 30), 53);
    m_countryL->setObjectName(QStringLiteral("countryL"));
    m_countryL->setTitleFont(Fonts::din(16));
    m_countryL->setTitleColor(Palette::text());
    m_countryL->setCornerRadius(20);
    m_countryL->setBorder(1, Palette::border());
    m_countryL->setCursor(Qt::PointingHandCursor);
    m_countryL->addTapAction([this](KitButton *) { openCountrySelect(); });
    // The region's code is the starting value; a stored login number may replace it below.
    setPhoneCode(RunInfo::shared().region().phoneCode);

    m_phoneT->setObjectName(QStringLiteral("phoneT"));
    m_phoneT->setPlaceholder(localized(QStringLiteral("Input_Phone_Title")));
    m_phoneT->setFont(Fonts::din(14));
    m_phoneT->setInputMethodHints(Qt::ImhDialableCharactersOnly);

    AnchorLayout::make(m_countryL).left(leftOf(this)).top(topOf(this)).bottom(bottomOf(this)).width(81);
    AnchorLayout::make(m_phoneT)
        .left(rightOf(m_countryL), 10)
        .right(rightOf(this))
        .top(topOf(this))
        .height(53)
        .bottom(bottomOf(this));

    // The last login number, kept in the server's form: code, "-", number.
    const QStringList parts =
        UserDefaults::standard().string(UserManager::loginMobileKey).value_or(QString()).split(QLatin1Char('-'));
    // "86-138001" splits into "86" and "138001". A missing value, or one without exactly one
    // hyphen, leaves the region's code and an empty field.
    if (parts.size() == 2) {
        setPhoneCode(parts[0]);
        m_phoneT->setText(parts[1]);
    }
    // Connected after the stored number is filled in, so that step is not reported; an owner has
    // to read the starting value itself.
    connect(m_phoneT, &QLineEdit::textChanged, this, [this] { changed(); });
}

QString LoginPhoneCountryView::phoneCode() const
{
    QString code = m_countryL->title();
    return code.startsWith(QLatin1Char('+')) ? code.mid(1) : code;
}

void LoginPhoneCountryView::setPhoneCode(const QString &code)
{
    m_countryL->setTitle(QLatin1Char('+') + code);
}

// Although const, each call writes to the stored defaults. An empty field still gives the code and
// hyphen, such as "86-", so callers that care must test the field first.
QString LoginPhoneCountryView::fullPhone() const
{
    // The number as typed is remembered for the next opening; a successful login stores the server's form again.
    UserDefaults::standard().setString(UserManager::loginMobileKey, m_phoneT->text());
    UserDefaults::standard().sync();
    return phoneCode() + QLatin1Char('-') + m_phoneT->text();
}

void LoginPhoneCountryView::changed()
{
    if (phoneChangedBlock)
        phoneChangedBlock();
}

void LoginPhoneCountryView::openCountrySelect()
{
    ViewController *owner = nullptr;
    // Walks up to the nearest enclosing view controller; if there is none, or it has no navigation
    // controller, the tap does nothing.
    for (QWidget *w = parentWidget(); w && !owner; w = w->parentWidget())
        owner = qobject_cast<ViewController *>(w);
    NavigationController *nav = owner ? owner->navigationController() : nullptr;
    if (!nav)
        return;
    auto *picker = new CountrySelectViewController;
    QPointer<LoginPhoneCountryView> self(this);
    picker->selectBlock = [self](const RegionModel &region) {
        if (!self)
            return;
        self->setPhoneCode(region.phoneCode);
        // Needed because only edits in the number field are connected to changed(); setting the
        // button's title reports nothing.
        self->changed();
    };
    nav->pushViewController(picker, true);
}
