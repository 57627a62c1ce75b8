#include "network/DESEncryptor.h"
#include "network/ORVNetwork.h"
#include "network/cipher/TripleDesLibrary.h"
#include "platform/AppConfig.h"
#include "platform/LibraryLoader.h"
#include "support/QStringPrinter.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <dlfcn.h>

#include <gtest/gtest.h>

namespace {

class DESEncryptorTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        AppConfig::shared().setValue(QString::fromLatin1(DESEncryptor::KeySetting), {});
        TripleDesLibrary::lookIn({});
    }
};

// Vectors made outside this code (OpenSSL's des-ede3 command with the stamp key worked out by hand), so a fault in
// the key derivation, the padding or the cipher mode shows here.
TEST_F(DESEncryptorTest, KnownAnswerVectors)
{
    struct Case
    {
        const char *label;
        QByteArray plain;
        QString stamp;
        QByteArray cipher;
    } cases[] = {
        {"empty input is one block of padding", "", QStringLiteral("1700000000000"), "P1Y5YkvtbwY="},
        {"query text with an escaped ampersand", "accountId=1001&password=a%26b", QStringLiteral("1797453000123"),
         "ZR/QLTWyOFeq6YWYCtKK1187AqRIOSyi7mgex+NrTj0="},
        {"UTF-8 text, one-character stamp", QStringLiteral("symbol=EURUSD&volume=0.01 ü").toUtf8(), QStringLiteral("7"),
         "1k+ZrNt03Vj/qER5MdL8N56GPIHDiL2Siffztf1FHkM="},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        const auto cipher = DESEncryptor::encyptPostData(c.plain, c.stamp);
        ASSERT_TRUE(cipher.has_value());
        EXPECT_EQ(*cipher, c.cipher);
        EXPECT_EQ(DESEncryptor::decryptPostData(c.cipher, c.stamp), c.plain);
    }
}

// The loaded library's pass alone, on published triple-DES vectors and one made with OpenSSL's des-ede3 command:
// the key's three parts in order, encrypt-decrypt-encrypt, block by block.
TEST_F(DESEncryptorTest, TripleDesKnownAnswers)
{
    struct Case
    {
        const char *label;
        QByteArray key;
        QByteArray plain;
        QByteArray cipher;
    } cases[] = {
        {"three keys, three blocks", "0123456789abcdef23456789abcdef01456789abcdef0123",
         "5468652071756663"
         "6b2062726f776e20"
         "666f78206a756d70",
         "a826fd8ce53b855f"
         "cce21c8112256fe6"
         "68d5c05dd9b6b900"},
        {"one key three times is single DES", "133457799bbcdff1133457799bbcdff1133457799bbcdff1", "0123456789abcdef",
         "85e813540f0ab405"},
        {"first and last key equal, ECB blocks stand alone", "0123456789abcdeffedcba98765432100123456789abcdef",
         "0000000000000000ffffffffffffffff", "08d7b4fb629d0885847ca792bfa6fd4c"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        const QByteArray key = QByteArray::fromHex(c.key);
        const QByteArray plain = QByteArray::fromHex(c.plain);
        EXPECT_EQ(TripleDesLibrary::run(plain, key, true).value_or("failed").toHex(), c.cipher);
        EXPECT_EQ(TripleDesLibrary::run(QByteArray::fromHex(c.cipher), key, false).value_or("failed"), plain);
    }
    // Only whole blocks and a whole key.
    const QByteArray key = QByteArray::fromHex(cases[0].key);
    EXPECT_FALSE(TripleDesLibrary::run("1234567", key, true).has_value());
    EXPECT_FALSE(TripleDesLibrary::run("12345678", key.left(16), true).has_value());
}

TEST_F(DESEncryptorTest, LengthsDeterminismAndRoundTrip)
{
    const QString stamp = QStringLiteral("1797453000123");
    struct Case
    {
        const char *label;
        QByteArray plain;
        int base64Length;
    } cases[] = {
        {"empty", "", 12},
        {"7 bytes", "1234567", 12},
        {"8 bytes get a whole block of padding", "12345678", 24},
        {"9 bytes", "123456789", 24},
        {"binary with zero bytes", QByteArray("a\0b\0c", 5), 12},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        const auto first = DESEncryptor::encyptPostData(c.plain, stamp);
        ASSERT_TRUE(first.has_value());
        EXPECT_EQ(first->size(), c.base64Length);
        EXPECT_EQ(DESEncryptor::encyptPostData(c.plain, stamp), first);
        EXPECT_EQ(DESEncryptor::decryptPostData(*first, stamp), c.plain);
    }
    EXPECT_TRUE(DESEncryptor::encyptPostData("", stamp)->endsWith('='));
    EXPECT_NE(DESEncryptor::encyptPostData("x", stamp), DESEncryptor::encyptPostData("x", stamp + u'1'));
}

TEST_F(DESEncryptorTest, StampKeyDerivation)
{
    const QByteArray constant(24, '\x5a');
    // A one-character stamp is used for every key position.
    const QByteArray one = DESEncryptor::deriveStampKey("7", constant);
    for (int k = 0; k < 24; ++k) {
        const char expected = k % 3 == 0 ? ('7' & 0x5a) : k % 3 == 1 ? ('7' | 0x5a) : ('7' ^ 0x5a);
        EXPECT_EQ(one.at(k), expected) << "position " << k;
    }
    // A 13-digit stamp wraps: with a zero constant, OR and XOR positions show the stamp byte k mod 13.
    const QByteArray key = DESEncryptor::deriveStampKey("1234567890123", QByteArray(24, '\0'));
    EXPECT_EQ(key.at(13), '1');
    EXPECT_EQ(key.at(14), '2');
    EXPECT_EQ(key.at(15), '\0');
    EXPECT_EQ(key.at(23), '1');
}

TEST_F(DESEncryptorTest, TolerantBase64)
{
    const QByteArray plain = "orderId=5550127&volume=0.50";
    const QString stamp = QStringLiteral("1797453000123");
    const QByteArray cipher = *DESEncryptor::encyptPostData(plain, stamp);
    QByteArray spaced;
    for (int i = 0; i < cipher.size(); ++i) {
        spaced.append(cipher.at(i));
        if (i % 5 == 4)
            spaced.append(i % 2 ? " " : "\r\n");
    }
    EXPECT_EQ(DESEncryptor::decryptPostData(spaced, stamp), plain);

    QByteArray out;
    ASSERT_TRUE(DESEncryptor::base64DecodeBytes("aGVs\nbG8=trailing", out, 32));
    EXPECT_EQ(out, QByteArray("hello"));
    EXPECT_FALSE(DESEncryptor::base64DecodeBytes("aGVsbG8=", out, 3)); // capacity below 3 x ceil(n/4)
}

TEST_F(DESEncryptorTest, FailuresGiveNothing)
{
    const QString stamp = QStringLiteral("1797453000123");
    EXPECT_TRUE(DESEncryptor::decryptPostData("not base64 of whole blocks", stamp).isEmpty());
    EXPECT_TRUE(DESEncryptor::decryptPostData("", stamp).isEmpty());
    const QByteArray cipher = *DESEncryptor::encyptPostData("abc", stamp);
    EXPECT_NE(DESEncryptor::decryptPostData(cipher, QStringLiteral("2797453000123")), QByteArray("abc"));

    // A key setting that is not 24 bytes cannot encrypt: the caller must not send the request.
    AppConfig::shared().setValue(QString::fromLatin1(DESEncryptor::KeySetting), QStringLiteral("short"));
    EXPECT_FALSE(DESEncryptor::encyptPostData("abc", stamp).has_value());
    EXPECT_TRUE(DESEncryptor::decryptPostData(cipher, stamp).isEmpty());
}

// Only a whole, well-formed padding (1 to 8 bytes, all of its own value) makes a plain text: a wrong key or a cut
// cipher text must not come back as garbage.
TEST_F(DESEncryptorTest, PaddingIsCheckedWhole)
{
    const QString stamp = QStringLiteral("1797453000123");
    // ECB: the first 8 cipher bytes of an 8-byte input decrypt to that input, read as the last block.
    const auto firstBlock = [&](const QByteArray &plain) {
        const QByteArray cipher = QByteArray::fromBase64(*DESEncryptor::encyptPostData(plain, stamp));
        return cipher.left(8).toBase64();
    };
    struct Case
    {
        const char *label;
        QByteArray lastBlock;
        QByteArray expected;
    } cases[] = {
        {"two bytes of value 2", QByteArray("abcdef\x02\x02", 8), "abcdef"},
        {"value 2 over unequal bytes", QByteArray("abcdefg\x02", 8), ""},
        {"value 3 over two equal bytes", QByteArray("abcde\x01\x03\x03", 8), ""},
        {"value 0", QByteArray("abcdefg\x00", 8), ""},
        {"eight bytes of value 8", QByteArray(8, '\x08'), ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(DESEncryptor::decryptPostData(firstBlock(c.lastBlock), stamp), c.expected) << c.label;

    // Wrong keys: a check of the last byte alone lets about one in ten through. (Some nearby stamps derive the
    // same key and rightly give the plain text back.)
    const QByteArray plain = "accountId=1001&password=secret";
    const QByteArray cipher = *DESEncryptor::encyptPostData(plain, stamp);
    int garbage = 0;
    for (int i = 0; i < 400; ++i) {
        const QByteArray out = DESEncryptor::decryptPostData(cipher, QString::number(1797453000124LL + i));
        if (!out.isEmpty() && out != plain)
            ++garbage;
    }
    EXPECT_LE(garbage, 4);
}

// The cipher lives in a library loaded on first use. Where it cannot be had, nothing is encrypted (so the request
// is not sent, rather than sent in the clear) and nothing is decrypted; once it is found again the cipher works.
TEST_F(DESEncryptorTest, WithoutTheCipherLibraryNothingIsEncrypted)
{
    const QString stamp = QStringLiteral("1797453000123");
    const QByteArray cipher = *DESEncryptor::encyptPostData("abc", stamp);

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString notALibrary = dir.filePath(QStringLiteral("liborvantis_cipher.so"));
    QFile file(notALibrary);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not an ELF file");
    file.close();
    Dl_info info{};
    ASSERT_NE(dladdr(reinterpret_cast<void *>(&LibraryLoader::resolve), &info), 0);
    const QString withoutEntry = QString::fromLocal8Bit(info.dli_fname);

    struct Case
    {
        const char *label;
        QStringList paths;
    } cases[] = {
        {"missing file", {dir.filePath(QStringLiteral("missing.so"))}},
        {"a file that is no library", {notALibrary}},
        {"a library without the entry", {withoutEntry}},
        {"none of them", {dir.filePath(QStringLiteral("missing.so")), notALibrary, withoutEntry}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        TripleDesLibrary::lookIn(c.paths);
        EXPECT_FALSE(DESEncryptor::encyptPostData("abc", stamp).has_value());
        EXPECT_TRUE(DESEncryptor::decryptPostData(cipher, stamp).isEmpty());
        EXPECT_TRUE(ORVNetwork::encryptParams(QStringLiteral("a=1")).isEmpty());
        EXPECT_FALSE(ORVNetwork::startApp().parameters().has_value());
        EXPECT_TRUE(ORVNetwork::regionCode().parameters().has_value()); // GET does not need the cipher
    }

    // Back to where the program looks: the very same bytes as before.
    TripleDesLibrary::lookIn({});
    EXPECT_EQ(DESEncryptor::encyptPostData("abc", stamp), cipher);
    EXPECT_EQ(DESEncryptor::decryptPostData(cipher, stamp), QByteArray("abc"));
}

// The request road must not load the library on the application's thread: whenLoaded has it loaded on another one
// and calls back on the application's thread once that load has ended, found or not. After that the caller goes on
// by itself.
TEST_F(DESEncryptorTest, WhenLoadedLoadsElsewhereAndCallsBackOnTheApplicationThread)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    struct Case
    {
        const char *label;
        QStringList paths;
        bool found;
    } cases[] = {
        {"where the program looks", {}, true},
        {"a missing library", {dir.filePath(QStringLiteral("missing.so"))}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        TripleDesLibrary::lookIn(c.paths);
        QList<QThread *> calledOn;
        ASSERT_TRUE(TripleDesLibrary::whenLoaded([&] { calledOn.append(QThread::currentThread()); }));
        EXPECT_TRUE(TripleDesLibrary::whenLoaded([&] { calledOn.append(QThread::currentThread()); }))
            << "a second caller waits for the same load";
        EXPECT_TRUE(calledOn.isEmpty()) << "never inside the call";
        ASSERT_TRUE(QTest::qWaitFor([&] { return calledOn.size() == 2; }, 10000));
        for (QThread *thread : calledOn)
            EXPECT_EQ(thread, QCoreApplication::instance()->thread());
        EXPECT_FALSE(TripleDesLibrary::whenLoaded([] {})) << "loaded, or looked for: the caller goes on itself";
        EXPECT_EQ(DESEncryptor::encyptPostData("abc", QStringLiteral("1797453000123")).has_value(), c.found);
    }
}

TEST_F(DESEncryptorTest, ConfiguredKeyReplacesTheBuiltInOne)
{
    const QString stamp = QStringLiteral("1797453000123");
    const QByteArray builtIn = *DESEncryptor::encyptPostData("abc", stamp);
    AppConfig::shared().setValue(QString::fromLatin1(DESEncryptor::KeySetting),
                                 QStringLiteral("abcdefghijklmnopqrstuvwx"));
    const QByteArray configured = *DESEncryptor::encyptPostData("abc", stamp);
    EXPECT_NE(configured, builtIn);
    EXPECT_EQ(DESEncryptor::decryptPostData(configured, stamp), QByteArray("abc"));
}

TEST_F(DESEncryptorTest, GeneratedStampsAreShortLowerCaseWords)
{
    static const QRegularExpression word(QStringLiteral("^[a-z]{8,20}$"));
    for (int i = 0; i < 50; ++i) {
        const QString stamp = DESEncryptor::generateStamp();
        EXPECT_TRUE(word.match(stamp).hasMatch()) << stamp.toStdString();
    }
    // Stamps made within one second are independent draws: no shared sequence, no repeats.
    QSet<QString> stamps;
    QSet<QString> prefixes;
    for (int i = 0; i < 100; ++i) {
        const QString stamp = DESEncryptor::generateStamp();
        stamps.insert(stamp);
        prefixes.insert(stamp.left(8));
    }
    EXPECT_EQ(stamps.size(), 100);
    EXPECT_GT(prefixes.size(), 95);
}

} // namespace
