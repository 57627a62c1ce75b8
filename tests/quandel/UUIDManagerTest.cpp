/*
 * Checks that the device identifier is made once, kept in the keychain and replaced when the
 * stored item is unusable, and that its storage key derives from the bundle identifier. UUID()
 * reads the item under uuidKey() and writes a new one when it finds none it can use, so the tests
 * plant items in the store and look at what the next call returns. The secure store and the bundle
 * dictionary are shared by the process and are reset around the tests.
 */
#include "quandel/UUIDManager.h"
#include "platform/Bundle.h"
#include "platform/SecureStore.h"
#include "quandel/KeyChainManager.h"

#include <QCryptographicHash>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// A keychain that cannot be read, as before the first unlock after a restart.
class LockedStore final : public SecureStore
{
public:
    std::optional<QByteArray> load(const QString &) override { return std::nullopt; }
    bool save(const QString &, const QByteArray &) override { return false; }
    void remove(const QString &) override {}
    QString backendName() const override { return QStringLiteral("locked"); }
};

class UUIDManagerTest : public ::testing::Test
{
protected:
    // An empty memory store for each test, so no identifier made by another test is found and the
    // real keychain is not touched.
    void SetUp() override { SecureStore::setShared(SecureStore::makeMemoryStore()); }
    // Drops what the test stored, including a store that cannot be read, and the bundle
    // dictionary, from which uuidKey() is derived.
    void TearDown() override
    {
        SecureStore::setShared(SecureStore::makeMemoryStore());
        Bundle::setInfoDictionary({});
    }
};

// Thirty-two hexadecimal digits in groups of 8, 4, 4, 4 and 12 with four underscores give the 36
// characters checked below. Dashes or lower-case letters do not match.
const QRegularExpression kUuidForm(QStringLiteral("^[0-9A-F]{8}_[0-9A-F]{4}_[0-9A-F]{4}_[0-9A-F]{4}_[0-9A-F]{12}$"));

TEST_F(UUIDManagerTest, FirstCallMakesAndKeepsAnUnderscoredUpperCaseIdentifier)
{
    const QString first = UUIDManager::UUID();
    EXPECT_EQ(first.size(), 36);
    EXPECT_TRUE(kUuidForm.match(first).hasMatch()) << first.toStdString();
    EXPECT_EQ(UUIDManager::UUID(), first);
    EXPECT_EQ(KeyChainManager::load(UUIDManager::uuidKey()).toString(), first);
}

TEST_F(UUIDManagerTest, IdentifierOfTheOldDashedFormIsReplaced)
{
    // Length and digits are those of a valid identifier. Only the dashes mark it as the old form.
    const QString dashed = QStringLiteral("12345678-ABCD-ABCD-ABCD-1234567890AB");
    KeyChainManager::save(UUIDManager::uuidKey(), dashed);
    const QString replaced = UUIDManager::UUID();
    EXPECT_NE(replaced, dashed);
    EXPECT_TRUE(kUuidForm.match(replaced).hasMatch());
    // The replacement was stored as well, or this call would make yet another one.
    EXPECT_EQ(UUIDManager::UUID(), replaced);
}

TEST_F(UUIDManagerTest, DamagedOrForeignItemsAreReplaced)
{
    // Written past KeyChainManager, which stores values in an archive form, so that its load meets
    // bytes it cannot decode.
    SecureStore::shared().save(UUIDManager::uuidKey(), QByteArray("not an archive"));
    const QString fromDamaged = UUIDManager::UUID();
    EXPECT_TRUE(kUuidForm.match(fromDamaged).hasMatch());

    KeyChainManager::save(UUIDManager::uuidKey(), 42); // not a text
    EXPECT_NE(UUIDManager::UUID(), fromDamaged);

    // An empty text is readable and of the right type, yet it counts as no identifier.
    KeyChainManager::save(UUIDManager::uuidKey(), QString());
    EXPECT_TRUE(kUuidForm.match(UUIDManager::UUID()).hasMatch());
}

TEST_F(UUIDManagerTest, UnreadableKeychainGivesANewIdentifierEachTime)
{
    // This store finds nothing and refuses to save, so UUID() still returns a well-formed
    // identifier but cannot keep it, and the second call gives a different one.
    SecureStore::setShared(std::make_unique<LockedStore>());
    const QString a = UUIDManager::UUID();
    const QString b = UUIDManager::UUID();
    EXPECT_TRUE(kUuidForm.match(a).hasMatch());
    EXPECT_NE(a, b);
}

TEST_F(UUIDManagerTest, SaveIgnoresEmptyTextAndDeleteRemoves)
{
    UUIDManager::saveUUID(QString());
    EXPECT_FALSE(KeyChainManager::load(UUIDManager::uuidKey()).isValid());
    UUIDManager::saveUUID(QStringLiteral("A_B"));
    // A_B is far from the full form and still comes back unchanged, so a stored text is not
    // checked against the whole pattern.
    EXPECT_EQ(UUIDManager::UUID(), QStringLiteral("A_B"));
    UUIDManager::deleteUUID();
    EXPECT_FALSE(KeyChainManager::load(UUIDManager::uuidKey()).isValid());
}

TEST_F(UUIDManagerTest, KeyIsLowerCaseMd5OfBundleIdentifierAndSuffix)
{
    auto md5 = [](const QByteArray &bytes) {
        return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
    };
    Bundle::setInfoDictionary({{QStringLiteral("CFBundleIdentifier"), QStringLiteral("com.example.app")}});
    EXPECT_EQ(UUIDManager::uuidKey(), md5("com.example.app.uuid"));
    // Without a bundle identifier the suffix alone is hashed. The key follows the dictionary at
    // once, so an item saved under one identifier is not found under another.
    Bundle::setInfoDictionary({{QStringLiteral("CFBundleDisplayName"), QStringLiteral("No id")}});
    EXPECT_EQ(UUIDManager::uuidKey(), md5(".uuid"));
}

TEST(Md5String, Cases)
{
    struct Case
    {
        const char *label;
        QString text;
        QString expected;
    };
    // A text with a NUL inside is hashed up to that character, so "abc", NUL, "def" has the digest
    // of "abc". The accented letter is hashed as its two UTF-8 bytes, C3 A9.
    const Case cases[] = {
        {"empty", QString(), QStringLiteral("d41d8cd98f00b204e9800998ecf8427e")},
        {"ascii", QStringLiteral("abc"), QStringLiteral("900150983cd24fb0d6963f7d28e17f72")},
        {"stops at NUL", QStringLiteral("abc") + QChar(0) + QStringLiteral("def"),
         QStringLiteral("900150983cd24fb0d6963f7d28e17f72")},
        {"utf8", QStringLiteral("\u00e9"),
         QString::fromLatin1(QCryptographicHash::hash("\xc3\xa9", QCryptographicHash::Md5).toHex())},
    };
    for (const Case &c : cases)
        EXPECT_EQ(UUIDManager::qdl_md5String(c.text), c.expected) << c.label;
}

} // namespace
