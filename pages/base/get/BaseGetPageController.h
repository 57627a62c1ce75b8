#pragma once

#include <QObject>

#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>

namespace lumen {

// The base of the pages' controllers: views listen to changed().
class BaseGetController : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    void update() { Q_EMIT changed(); }
Q_SIGNALS:
    void changed();
};

// The kind of a load of a paged list.
enum class Refresh { first, pull, down };

// One paged list: the page to ask next, 20 rows a page, and the page state (0 loading, 1 content, 2 empty, 3 error).
class BaseGetPageController : public BaseGetController
{
    Q_OBJECT
public:
    enum PageState { loading = 0, content = 1, empty = 2, error = 3 };
    static constexpr int pageSize = 20;

    using BaseGetController::BaseGetController;
    int pageState() const { return m_pageState; }
    int pageNo() const { return m_pageNo; }

    // Each list asks for page pageNo() in its own way.
    virtual void requestData(Refresh refresh) = 0;
    void initPullLoading() { requestData(Refresh::first); }
    void onLoadRefresh()
    {
        m_pageNo = 1;
        requestData(Refresh::pull);
    }
    // A failed next page keeps the raised number: the next pull-up asks for the page after it.
    void onLoadMore()
    {
        ++m_pageNo;
        requestData(Refresh::down);
    }
    void refreshPage()
    {
        showLoading();
        onLoadRefresh();
    }
    void showLoading() { m_pageState = loading; }
    void showSuccess(qsizetype rows) { m_pageState = rows > 0 ? content : empty; }
    void showError() { m_pageState = error; }

private:
    int m_pageState = loading;
    int m_pageNo = 1;
};

// The controllers of one route, by class and tag, made on first lookup and gone with the route.
class ControllerRegistry
{
public:
    template <typename T> void lazyPut(std::function<std::unique_ptr<T>()> make, const QString &tag = {})
    {
        m_factories[key<T>(tag)] = [make] { return std::unique_ptr<QObject>(make()); };
    }
    // Nothing when the class is not registered under the tag.
    template <typename T> T *find(const QString &tag = {})
    {
        const Key k = key<T>(tag);
        if (auto it = m_made.find(k); it != m_made.end())
            return static_cast<T *>(it->second.get());
        auto factory = m_factories.find(k);
        if (factory == m_factories.end())
            return nullptr;
        return static_cast<T *>((m_made[k] = factory->second()).get());
    }
    // Removes the untagged registration of the class (a page view's end); tagged ones stay with the route.
    template <typename T> void remove()
    {
        m_made.erase(key<T>({}));
        m_factories.erase(key<T>({}));
    }

private:
    struct Key
    {
        std::type_index type;
        QString tag;
        bool operator==(const Key &) const = default;
    };
    struct KeyHash
    {
        size_t operator()(const Key &k) const { return k.type.hash_code() ^ qHash(k.tag); }
    };
    template <typename T> static Key key(const QString &tag) { return Key{std::type_index(typeid(T)), tag}; }
    std::unordered_map<Key, std::function<std::unique_ptr<QObject>()>, KeyHash> m_factories;
    std::unordered_map<Key, std::unique_ptr<QObject>, KeyHash> m_made;
};

} // namespace lumen
