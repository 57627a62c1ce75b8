#pragma once

#include "pages/http/ResultData.h"

#include <QJsonObject>
#include <QObject>
#include <QPointer>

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
    // A failed request's message for the page to show as a toast.
    void toastRequested(const QString &text);
};

class HttpUtil;

// The kind of a load of a paged list.
enum class Refresh { first, pull, down };

// The pull-to-refresh control of one list as its controller drives it: the header's pull-down reload and the
// footer's load-more, each running, done or failed; the footer also knows when no more data follows.
class RefreshState : public QObject
{
    Q_OBJECT
public:
    enum class Header { idle, refreshing, completed, failed };
    enum class Footer { idle, loading, failed, noMoreData };
    using QObject::QObject;
    Header header() const { return m_header; }
    Footer footer() const { return m_footer; }
    void setHeader(Header header)
    {
        m_header = header;
        Q_EMIT changed();
    }
    void setFooter(Footer footer)
    {
        m_footer = footer;
        Q_EMIT changed();
    }
    // The ends of a load (the RefreshExtension of the lists).
    void onSuccess(Refresh refresh, bool noMoreData);
    void onError(Refresh refresh);
Q_SIGNALS:
    void changed();

private:
    Header m_header = Header::idle;
    Footer m_footer = Footer::idle;
};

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
    // The last page that loaded said nothing follows it.
    bool noMoreData() const { return m_noMoreData; }
    // The list view's pull-to-refresh control; nothing until a list view has started.
    RefreshState *refreshController() const { return m_refresh; }

    // Each list asks for page pageNo() in its own way.
    virtual void requestData(Refresh refresh) = 0;
    void initPullLoading() { requestData(Refresh::first); }
    // A list view starts: its control is kept and the first page loads.
    void initPullLoading(RefreshState *control)
    {
        m_refresh = control;
        initPullLoading();
    }
    void onLoadRefresh()
    {
        m_pageNo = 1;
        if (m_refresh && m_refresh->header() != RefreshState::Header::refreshing)
            m_refresh->setHeader(RefreshState::Header::refreshing);
        requestData(Refresh::pull);
    }
    void onLoadMore()
    {
        ++m_pageNo;
        if (m_refresh)
            m_refresh->setFooter(RefreshState::Footer::loading);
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

    // A load ended well: the control ends its indicator; a pull-down reload of page 1 lets the footer load again.
    void loadSucceeded(Refresh refresh, bool noMoreData);
    // A load failed: error state, and a failed next page rolls the page number back so that it is asked again.
    void loadFailed(Refresh refresh);

    // Each request takes a ticket; a reply whose ticket is no longer the latest belongs to an older load.
    int nextTicket() { return ++m_ticket; }
    bool isLatest(int ticket) const { return ticket == m_ticket; }

    // The rows of a code-200 page, or nothing when the data is no page.
    static std::optional<ResultPageData> pageOf(const ResultData &result)
    {
        return result.code == ResultData::success ? ResultPageData::fromJson(result.data) : std::nullopt;
    }

protected:
    struct PageRequest
    {
        QString path;
        QJsonObject params;
        QString pageKey = QStringLiteral("pageNum");
        QString method = QStringLiteral("get");
    };
    // Asks for page pageNo() with the page size. The latest reply's page goes to take (replace unless loading
    // more) and ends the load by its haveNext; a failed or odd reply ends it as failed. Each end calls update().
    void requestPage(HttpUtil *http, PageRequest request, Refresh refresh,
                     std::function<void(const ResultPageData &page, bool replace)> take);

private:
    int m_pageState = loading;
    int m_pageNo = 1;
    int m_ticket = 0;
    bool m_noMoreData = false;
    QPointer<RefreshState> m_refresh;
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
