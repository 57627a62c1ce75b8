/*
 * Sends a request without looking at its data: the caller gets the code and message, success or
 * not.
 */
#include "FollowRequests.h"

namespace FollowRequests {

void plain(const ORVNetwork &target, std::function<void(qint64, const QString &)> done)
{
    ORVNetworkProvider::request<CommonResponse>(
        target, [done](const ResponseData<CommonResponse> &, qint64 code, const QString &msg) { done(code, msg); });
}

} // namespace FollowRequests
