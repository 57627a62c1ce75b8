#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <optional>

// The one-shot answer to a method call. Copies share one answer: the first success, error or notImplemented is
// sent, later ones are ignored, and a call whose every copy is gone unanswered gets the error "no-reply", so a page
// never waits forever.
class MethodResult
{
public:
    struct Reply
    {
        enum class Kind { success, error, notImplemented };
        Kind kind = Kind::success;
        std::optional<QString> value; // success: the text; error: the message
        QString errorCode;
    };
    using Sink = std::function<void(const Reply &)>;

    explicit MethodResult(Sink sink);

    void success(const std::optional<QString> &value = std::nullopt);
    void error(const QString &code, const QString &message = {});
    void notImplemented();
    bool isAnswered() const;

private:
    struct State;
    std::shared_ptr<State> d;
};
