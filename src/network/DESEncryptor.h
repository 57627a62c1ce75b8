#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The parameter cipher of PUT and POST bodies: triple DES (EDE, ECB) with a per-request key made from the
// request's stamp and a 24-byte constant shared with the server (setting "security/paramKey").
class DESEncryptor
{
public:
    // Base64 cipher text (UTF-8 bytes), or nothing when the cipher fails or the key setting is not 24 bytes.
    static std::optional<QByteArray> encyptPostData(const QByteArray &data, const QString &stamp);
    // The plain bytes; empty when decryption fails.
    static QByteArray decryptPostData(const QByteArray &data, const QString &stamp);
    // 8 to 20 random lower-case letters.
    static QString generateStamp();

    // The 24-byte key of one request: the stamp used cyclically, combined with the constant by AND, OR and XOR
    // for key positions 0, 1 and 2 modulo 3.
    static QByteArray deriveStampKey(const QByteArray &stamp, const QByteArray &constant);
    // Tolerant Base64: whitespace and foreign characters are passed over, the first '=' ends the input.
    static bool base64DecodeBytes(const QByteArray &input, QByteArray &output, qsizetype capacity);

    // The configured constant (UTF-8 bytes of the setting, built-in default when unset).
    static QByteArray keyConstant();
    static constexpr const char *KeySetting = "security/paramKey";
    static constexpr const char *DefaultKey = "Vt7#qR2!mZ9$xL4&pW6*nB3@";
};
