#pragma once

#include "pages/base/get/BaseGetPageController.h"
#include "pages/global/ModuleContext.h"
#include "pages/http/HttpUtil.h"

#include <QJsonObject>
#include <QList>
#include <QPointer>

#include <functional>

namespace lumen {

// A paged list the list view can drive: whether more pages follow, and how the last load ended (for the pull and
// load-more indicators). The page asked for next follows the pages that loaded, so a failed load-more is asked
// for again rather than skipped.
class PagedList : public BaseGetPageController
{
    Q_OBJECT
public:
    using BaseGetPageController::BaseGetPageController;
    bool noMoreData() const { return m_noMore; }
    int loadedPage() const { return m_loadedPage; }
    // The page the next load of this kind asks for.
    int pageFor(Refresh refresh) const { return refresh == Refresh::down ? m_loadedPage + 1 : 1; }

Q_SIGNALS:
    // A load ended: ok or failed, with its kind.
    void loadEnded(lumen::Refresh refresh, bool ok);

protected:
    void succeeded(Refresh refresh, int page, bool haveNext, qsizetype rows)
    {
        m_loadedPage = page;
        // A reload from page 1 also starts the "no more data" state afresh.
        m_noMore = !haveNext;
        showSuccess(rows);
        update();
        Q_EMIT loadEnded(refresh, true);
    }
    void failed(Refresh refresh)
    {
        showError();
        Q_EMIT loadEnded(refresh, false);
    }

private:
    bool m_noMore = false;
    int m_loadedPage = 0;
};

// One paged list of Model rows from one request. The request's paging keys are "pageNum" or "pageNo"; extra
// query parameters come from the page (a month, a sort).
template <typename Model> class PagedRecords : public PagedList
{
public:
    struct Source
    {
        QString path;
        QString method = QStringLiteral("get");
        QString pageKey = QStringLiteral("pageNum");
        std::function<QJsonObject()> extraParams;
    };

    PagedRecords(ModuleContext *context, Source source, QObject *parent = nullptr)
        : PagedList(parent)
        , m_context(context)
        , m_source(std::move(source))
    {}

    const QList<Model> &rows() const { return m_rows; }
    QList<Model> &rows() { return m_rows; }
    qint64 totalRecords() const { return m_total; }

    void requestData(Refresh refresh) override
    {
        const int page = pageFor(refresh);
        QJsonObject params = m_source.extraParams ? m_source.extraParams() : QJsonObject();
        params.insert(m_source.pageKey, page);
        params.insert(QStringLiteral("pageSize"), pageSize);
        HttpUtil::Options options;
        options.params = params;
        options.isShowLoading = false;
        const int token = ++m_token;
        QPointer<PagedRecords> self(this);
        m_context->http()->request(m_source.path, m_source.method, options,
                                   [self, refresh, page, token](const ResultData &result) {
                                       if (self && token == self->m_token)
                                           self->take(refresh, page, result);
                                   });
    }

private:
    void take(Refresh refresh, int page, const ResultData &result)
    {
        const auto data = result.code == ResultData::success ? ResultPageData::fromJson(result.data) : std::nullopt;
        if (!data)
            return failed(refresh);
        m_total = data->totalRecords.value_or(0);
        if (refresh != Refresh::down)
            m_rows.clear();
        for (const QJsonValue &item : data->list)
            m_rows.append(Model::fromJson(item.toObject()));
        succeeded(refresh, page, data->haveNext, m_rows.size());
    }

    ModuleContext *m_context;
    Source m_source;
    QList<Model> m_rows;
    qint64 m_total = 0;
    int m_token = 0;
};

} // namespace lumen
