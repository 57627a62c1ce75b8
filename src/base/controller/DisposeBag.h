#pragma once

#include <QMetaObject>

#include <vector>

// The reactive subscriptions of a screen, cell or view: every connection put in the bag ends with the bag.
class DisposeBag
{
public:
    DisposeBag() = default;
    DisposeBag(const DisposeBag &) = delete;
    DisposeBag &operator=(const DisposeBag &) = delete;
    ~DisposeBag() { dispose(); }

    void add(QMetaObject::Connection connection) { m_connections.push_back(std::move(connection)); }
    void dispose()
    {
        for (auto &c : m_connections)
            QObject::disconnect(c);
        m_connections.clear();
    }
    std::size_t size() const { return m_connections.size(); }

private:
    std::vector<QMetaObject::Connection> m_connections;
};
