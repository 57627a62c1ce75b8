#pragma once

#include "base/text/AttributedString.h"
#include "base/view/BaseView.h"

#include <QList>
#include <QMap>

#include <optional>

// Under an order's timeline: its detail rows and an optional tip.
class AuditInfoFooterView : public BaseView
{
    Q_OBJECT
public:
    AuditInfoFooterView(const QList<QMap<QString, QString>> &datas, const std::optional<AttributedString> &tip,
                        QWidget *parent = nullptr);
};
