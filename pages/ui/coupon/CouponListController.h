#pragma once

#include "pages/base/get/PagedRecords.h"
#include "pages/bean/CouponModel.h"

namespace lumen {

// The available coupons (available true) or the archived ones, 20 a page.
class CouponListController : public PagedRecords<CouponModel>
{
    Q_OBJECT
public:
    CouponListController(ModuleContext *context, bool available, QObject *parent = nullptr);
    bool available() const { return m_available; }

private:
    bool m_available;
};

} // namespace lumen
