#pragma once

#include "pages/base/get/BaseGetPageController.h"
#include "pages/global/ModuleContext.h"
#include "pages/http/HttpUtil.h"

#include <QJsonObject>
#include <QList>

#include <functional>

namespace lumen {

// One paged list of Model rows from one request, paged by the base's rule. The request's paging key is
// "pageNum" or "pageNo"; extra query parameters come from the page (a month, a sort).
template <typename Model> class PagedRecords : public BaseGetPageController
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
        : BaseGetPageController(parent)
        , m_context(context)
        , m_source(std::move(source))
    {}

    const QList<Model> &rows() const { return m_rows; }
    QList<Model> &rows() { return m_rows; }
    qint64 totalRecords() const { return m_total; }

    void requestData(Refresh refresh) override
    {
        PageRequest request{m_source.path, m_source.extraParams ? m_source.extraParams() : QJsonObject(),
                            m_source.pageKey, m_source.method};
        requestPage(m_context->http(), std::move(request), refresh, [this](const ResultPageData &page, bool replace) {
            m_total = page.totalRecords.value_or(0);
            if (replace)
                m_rows.clear();
            for (const QJsonValue &item : page.list)
                m_rows.append(Model::fromJson(item.toObject()));
            showSuccess(m_rows.size());
        });
    }

private:
    ModuleContext *m_context;
    Source m_source;
    QList<Model> m_rows;
    qint64 m_total = 0;
};

} // namespace lumen
