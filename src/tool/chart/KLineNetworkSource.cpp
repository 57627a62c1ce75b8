/*
 * Sends history requests through the API client and narrows each answer to a list of bars or
 * nothing. The client's handle goes back to the caller wrapped as a Task, so the chart can cancel
 * without knowing the client.
 */
#include "KLineNetworkSource.h"

#include "network/ORVNetworkProvider.h"

namespace {
class ProviderTask : public KLineHistorySource::Task
{
public:
    explicit ProviderTask(ORVNetworkProvider::Handle handle)
        : m_handle(std::move(handle))
    {}
    void cancel() override { m_handle.cancel(); }

private:
    ORVNetworkProvider::Handle m_handle;
};
} // namespace

std::unique_ptr<KLineHistorySource::Task>
KLineNetworkSource::requestKLine(const QString &symbolCode, CommonKLineType type, double cursor, Completion completion)
{
    const ORVNetwork target = type == CommonKLineType::t ? ORVNetwork::kLineForCurrentDay(symbolCode, type, cursor)
                                                         : ORVNetwork::kLine(symbolCode, type, cursor);
    // The completion is moved into the callback and is gone from this function afterwards. A list
    // answer without bars still arrives as an empty list, which differs from nothing.
    auto handle = ORVNetworkProvider::request<KLineDataModel>(
        target,
        [completion = std::move(completion)](const ResponseData<KLineDataModel> &data, qint64, const QString &) {
            // Only a decoded list replaces the bars; failures and other shapes keep what is on screen.
            if (data.kind == ResponseData<KLineDataModel>::Kind::List)
                completion(data.list);
            else
                completion(std::nullopt);
        });
    return std::make_unique<ProviderTask>(std::move(handle));
}
