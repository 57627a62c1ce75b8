/*
 * Wraps a removal callback so that it runs at most once, however often the handle is moved or
 * reset.
 */
#pragma once

#include <QtGlobal>

#include <functional>

// Owns one listener registration; destroying or resetting it removes the entry. Move-only.
class QuotationListenerHandle
{
public:
    QuotationListenerHandle() = default;
    explicit QuotationListenerHandle(std::function<void()> remove)
        : m_remove(std::move(remove))
    {}
    // A moved-from std::function has no guaranteed content; the exchange makes sure that other is
    // empty and removes nothing.
    QuotationListenerHandle(QuotationListenerHandle &&other) noexcept
        : m_remove(std::exchange(other.m_remove, {}))
    {}
    QuotationListenerHandle &operator=(QuotationListenerHandle &&other) noexcept
    {
        if (this != &other) {
            reset();
            m_remove = std::exchange(other.m_remove, {});
        }
        return *this;
    }
    QuotationListenerHandle(const QuotationListenerHandle &) = delete;
    QuotationListenerHandle &operator=(const QuotationListenerHandle &) = delete;
    ~QuotationListenerHandle() { reset(); }

    void reset()
    {
        // m_remove is emptied before the call, so a reset() from within the callback finds nothing
        // to run.
        if (auto remove = std::exchange(m_remove, {}))
            remove();
    }
    bool isActive() const { return bool(m_remove); }

private:
    std::function<void()> m_remove;
};
