#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// The chat's expressions: the emoji table, the custom expression images with their codes "[emo&N;]", and the
// rules for what a chat field accepts.
namespace LiveExpressions {

constexpr int kCustomCount = 27;

QString customCode(int number);
QString customImageName(int number);
// The numbers whose image exists, in order; a missing image leaves no gap in the lists built from it.
QList<int> customNumbers(const std::function<bool(const QString &imageName)> &exists);
// The number of the custom expression a message is exactly, or -1.
int customNumber(const QString &content);
// A code as it travels: every character percent-encoded (hex digits of its UTF-8 bytes) except Unicode symbols.
QString encodeCode(const QString &code);
// A message as the server keeps it may still carry the encoded code: decoded for display.
QString decodeContent(const QString &content);

// The emoji table: the bundled "Emoji" property list, read once.
const QStringList &emojis();
// The texts of a property list holding an array of texts, each decoded; an empty list for anything else.
QStringList emojisFromPropertyList(const QByteArray &plist);
// Non-lossy ASCII: ASCII characters stand for themselves and "\uXXXX" for a UTF-16 unit ("\\" for a backslash);
// anything else does not decode and gives empty text.
QString decodeNonLossyAscii(const QByteArray &bytes);

enum class Verdict { accept, refuseNotEmoji, refuseNotEnglish };
// What the chat field does with a replacement: deletions always pass; expression-only takes emoji; free typing
// takes English text (printable ASCII) and emoji.
Verdict check(const QString &replacement, bool freeTyping);
// The toast text key of a refusal; empty for acceptance.
QString verdictTextKey(Verdict verdict);

} // namespace LiveExpressions
