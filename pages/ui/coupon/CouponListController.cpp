/*
 * The flag picks the endpoint at construction and is kept so that callers can ask which list this
 * is.
 */
#include "CouponListController.h"

namespace lumen {

CouponListController::CouponListController(ModuleContext *context, bool available, QObject *parent)
    : PagedRecords<CouponModel>(
          context, Source{available ? QStringLiteral("/redpackage/available") : QStringLiteral("/redpackage/archive")},
          parent)
    , m_available(available)
{}

} // namespace lumen
