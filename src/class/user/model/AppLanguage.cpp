#include "AppLanguage.h"

#include "platform/Bundle.h"
#include "platform/UserDefaults.h"

namespace AppLanguage {

namespace {
const QString languageKey = QStringLiteral("kAppLanguageKey");
}

const QList<Entry> &appLanguages()
{
    static const QList<Entry> catalogue{
        {QStringLiteral("zh-Hans"), QStringLiteral("简体中文")}, {QStringLiteral("en"), QStringLiteral("English")},
        {QStringLiteral("vi"), QStringLiteral("Việt nam")},      {QStringLiteral("ja"), QStringLiteral("日本語")},
        {QStringLiteral("th"), QStringLiteral("แบบไทย")},        {QStringLiteral("de"), QStringLiteral("Deutsch")},
        {QStringLiteral("it"), QStringLiteral("Italiano")},      {QStringLiteral("es"), QStringLiteral("Español")},
        {QStringLiteral("hi"), QStringLiteral("हिंदी")},          {QStringLiteral("ms"), QStringLiteral("Melayu")},
        {QStringLiteral("ko"), QStringLiteral("한국인")},        {QStringLiteral("pt-PT"), QStringLiteral("Português")},
    };
    return catalogue;
}

bool isInCatalogue(const QString &code)
{
    for (const Entry &entry : appLanguages()) {
        if (entry.code == code)
            return true;
    }
    return false;
}

QString storedAppLanguage(const UserDefaults &defaults)
{
    return defaults.string(languageKey).value_or(QString());
}

void setAppLanguage(UserDefaults &defaults, const QString &code)
{
    if (code == storedAppLanguage(defaults))
        return;
    Bundle::setLanguage(code);
    defaults.setString(languageKey, code);
    defaults.sync();
}

QString currentLanguageName(const UserDefaults &defaults)
{
    const QString stored = storedAppLanguage(defaults);
    for (const Entry &entry : appLanguages()) {
        if (entry.code == stored)
            return entry.name;
    }
    return QString();
}

QString startUp(UserDefaults &defaults)
{
    const QString stored = storedAppLanguage(defaults);
    if (!isInCatalogue(stored)) {
        // Read back at once; on disk with the store's next write, which a launch does not wait for.
        defaults.setString(languageKey, QStringLiteral("en"));
        Bundle::setLanguage(QStringLiteral("en"));
        return QStringLiteral("en");
    }
    Bundle::setLanguage(stored);
    return stored;
}

QString webChatLanguage(const QString &code)
{
    return code == QLatin1String("en") ? QStringLiteral("en_us") : code;
}

} // namespace AppLanguage
