/*
 * Encrypts request text and reverses it. Encryption pads the data to whole blocks, derives a key
 * from the stamp and the constant, runs the cipher and encodes the result as Base64; decryption
 * takes the same steps backwards. Both directions need the same stamp and the same constant, and
 * no state is kept between calls. Encryption reports failure as nullopt, decryption as empty
 * bytes.
 */
#include "DESEncryptor.h"

#include "network/cipher/TripleDesLibrary.h"
#include "platform/AppConfig.h"

#include <QRandomGenerator>

namespace {
constexpr int KeyLength = 24;
constexpr int BlockSize = 8;

// Both are negative, so the decoder skips either with a single v < 0 test.
enum : signed char { Whitespace = -2, Invalid = -1 };

signed char base64Value(unsigned char c)
{
    if (c >= 'A' && c <= 'Z')
        return static_cast<signed char>(c - 'A');
    if (c >= 'a' && c <= 'z')
        return static_cast<signed char>(c - 'a' + 26);
    if (c >= '0' && c <= '9')
        return static_cast<signed char>(c - '0' + 52);
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    if (c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r' || c == ' ')
        return Whitespace;
    return Invalid;
}
} // namespace

QByteArray DESEncryptor::keyConstant()
{
    const QVariant configured = AppConfig::shared().value(QString::fromLatin1(KeySetting));
    // A setting that is present but empty counts as unset. The length is not checked here; the
    // encrypting and decrypting calls do that.
    if (configured.isValid() && !configured.toString().isEmpty())
        return configured.toString().toUtf8();
    return QByteArray(DefaultKey);
}

QByteArray DESEncryptor::deriveStampKey(const QByteArray &stamp, const QByteArray &constant)
{
    QByteArray key(KeyLength, '\0');
    if (stamp.isEmpty() || constant.size() < KeyLength)
        return key;
    for (int k = 0; k < KeyLength; ++k) {
        const auto s = static_cast<unsigned char>(stamp.at(k % stamp.size()));
        const auto c = static_cast<unsigned char>(constant.at(k));
        unsigned char v = 0;
        // The stamp index and the operation cycle separately: with an 8-letter stamp, position 9
        // takes stamp byte 1 but uses AND, as 9 % 3 is 0. For stamp byte 0x61 and constant byte
        // 0x35, AND gives 0x21, OR 0x75 and XOR 0x54.
        switch (k % 3) {
        case 0:
            v = s & c;
            break;
        case 1:
            v = s | c;
            break;
        default:
            v = s ^ c;
            break;
        }
        key[k] = static_cast<char>(v);
    }
    return key;
}

std::optional<QByteArray> DESEncryptor::encyptPostData(const QByteArray &data, const QString &stamp)
{
    const QByteArray constant = keyConstant();
    const QByteArray stampBytes = stamp.toUtf8();
    if (constant.size() != KeyLength || stampBytes.isEmpty())
        return std::nullopt;
    QByteArray padded = data;
    // Padding is added even when the data already fills its blocks, so that decryption can rely on
    // finding it: 13 bytes gain three bytes of value 3, 16 bytes gain eight of value 8.
    const int pad = BlockSize - static_cast<int>(data.size() % BlockSize);
    padded.append(pad, static_cast<char>(pad));
    const auto cipher = TripleDesLibrary::run(padded, deriveStampKey(stampBytes, constant), true);
    if (!cipher)
        return std::nullopt;
    return cipher->toBase64();
}

QByteArray DESEncryptor::decryptPostData(const QByteArray &data, const QString &stamp)
{
    QByteArray result;
    result.reserve(128);
    const QByteArray constant = keyConstant();
    const QByteArray stampBytes = stamp.toUtf8();
    if (constant.size() != KeyLength || stampBytes.isEmpty())
        return result;
    QByteArray decoded;
    // One byte more than the input satisfies the decoder's capacity test for every length except
    // 1, and a single character cannot encode a byte anyway.
    if (!base64DecodeBytes(data, decoded, data.size() + 1))
        return result;
    const auto plain = TripleDesLibrary::run(decoded, deriveStampKey(stampBytes, constant), false);
    if (!plain || plain->isEmpty())
        return result;
    // The whole padding must hold: 1 to 8 bytes, all of the same value. A wrong key fails here rather than
    // handing back garbage.
    const int pad = static_cast<unsigned char>(plain->back());
    // The size test keeps the start index of the loop below from going negative. A message that
    // was empty before padding also returns empty bytes, the same as a failure.
    if (pad < 1 || pad > 8 || pad > plain->size())
        return result;
    for (qsizetype i = plain->size() - pad; i < plain->size(); ++i) {
        if (static_cast<unsigned char>(plain->at(i)) != pad)
            return result;
    }
    result.append(plain->left(plain->size() - pad));
    return result;
}

bool DESEncryptor::base64DecodeBytes(const QByteArray &input, QByteArray &output, qsizetype capacity)
{
    output = QByteArray(capacity, '.');
    const qsizetype n = input.size();
    // Reserves three bytes for each started group of four characters, so the unchecked writes
    // below stay in bounds. On this early return, output holds the filler and not decoded data.
    if (capacity < 3 * ((n + 3) / 4))
        return false;
    qsizetype written = 0;
    int group[4] = {0, 0, 0, 0};
    int count = 0;
    for (const char ch : input) {
        if (ch == '=')
            break;
        const auto c = static_cast<unsigned char>(ch);
        const signed char v = c < 128 ? base64Value(c) : static_cast<signed char>(Invalid);
        // Skipped characters leave count alone, so a group may continue across a line break.
        if (v < 0)
            continue;
        group[count++] = v;
        if (count == 4) {
            // "TWFu" has the values 19, 22, 5 and 46, which pack into 77, 97 and 110: "Man".
            output[written++] = static_cast<char>((group[0] << 2) | (group[1] >> 4));
            output[written++] = static_cast<char>(((group[1] & 0x0F) << 4) | (group[2] >> 2));
            output[written++] = static_cast<char>(((group[2] & 0x03) << 6) | group[3]);
            count = 0;
        }
    }
    // An unfinished group of two characters yields one byte and one of three yields two; a single
    // leftover character is dropped.
    if (count >= 2)
        output[written++] = static_cast<char>((group[0] << 2) | (group[1] >> 4));
    if (count == 3)
        output[written++] = static_cast<char>(((group[1] & 0x0F) << 4) | (group[2] >> 2));
    output.resize(written);
    return true;
}

QString DESEncryptor::generateStamp()
{
    // A thread-safe generator seeded by the system: stamps made in the same second differ, from any thread.
    QRandomGenerator *random = QRandomGenerator::system();
    // The upper bound of bounded() is exclusive, hence 21 for at most 20 letters.
    const int length = int(random->bounded(8, 21));
    QString out;
    out.reserve(length);
    for (int i = 0; i < length; ++i)
        out.append(QChar(u'a' + int(random->bounded(26))));
    return out;
}
