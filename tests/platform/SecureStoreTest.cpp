/*
 * Checks that a secret store gives back what was saved, replaces and removes it, and that the
 * file-backed kind protects and recovers its file. One shared sequence runs against both the
 * memory and the file store. The other cases look at the file itself: its permissions, its reading
 * by a second store, and a start from broken contents.
 */
#include "platform/SecureStore.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

void expectRoundTrip(SecureStore &store, const char *label)
{
    // The length is spelled out because of the zero byte inside: without it the array would end
    // after four bytes.
    const QByteArray secret("s3cr\0et", 7);
    EXPECT_FALSE(store.load(QStringLiteral("k")).has_value()) << label;
    EXPECT_TRUE(store.save(QStringLiteral("k"), secret)) << label;
    EXPECT_EQ(store.load(QStringLiteral("k")), secret) << label;
    EXPECT_TRUE(store.save(QStringLiteral("k"), "second")) << label;
    EXPECT_EQ(store.load(QStringLiteral("k")), QByteArray("second")) << label;
    store.remove(QStringLiteral("k"));
    EXPECT_FALSE(store.load(QStringLiteral("k")).has_value()) << label;
}

TEST(SecureStore, BackendsRoundTrip)
{
    QTemporaryDir dir;
    auto memory = SecureStore::makeMemoryStore();
    // The nested folder doesn't exist yet, so saving has to create it.
    auto file = SecureStore::makeFileStore(dir.filePath(QStringLiteral("nested/secure.json")));
    expectRoundTrip(*memory, "memory");
    expectRoundTrip(*file, "file");
}

TEST(SecureStore, FileIsOwnerOnlyAndSurvivesReopening)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("secure.json"));
    // This store ends with the statement, so the load below can only get the value from disk.
    SecureStore::makeFileStore(path)->save(QStringLiteral("token"), "abc");

    const QFile::Permissions perms = QFile::permissions(path);
    EXPECT_EQ(perms & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther), 0);
    EXPECT_TRUE(perms & QFile::ReadOwner);
    EXPECT_TRUE(perms & QFile::WriteOwner);

    EXPECT_EQ(SecureStore::makeFileStore(path)->load(QStringLiteral("token")), QByteArray("abc"));
}

TEST(SecureStore, DamagedFileReadsAsEmptyAndIsRewritten)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("secure.json"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("{not json");
    // Closing flushes the buffered text, so the store really meets the broken file.
    f.close();
    auto store = SecureStore::makeFileStore(path);
    EXPECT_FALSE(store->load(QStringLiteral("k")).has_value());
    EXPECT_TRUE(store->save(QStringLiteral("k"), "v"));
    EXPECT_EQ(store->load(QStringLiteral("k")), QByteArray("v"));
}

} // namespace
