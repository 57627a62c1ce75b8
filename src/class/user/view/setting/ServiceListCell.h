/*
 * Declares a table row that keeps its own copy of the channel it shows and exposes its two text
 * labels for reading.
 */
#pragma once

#include "base/cell/BaseTableViewCell.h"
#include "class/user/model/ServiceModel.h"

#include <optional>

class QLabel;

// One customer-service channel: icon, name and number, address or "Live Support".
class ServiceListCell : public BaseTableViewCell
{
    Q_OBJECT
public:
    explicit ServiceListCell(const QString &reuseIdentifier = QStringLiteral("ServiceListCell"),
                             QWidget *parent = nullptr);

    void setModel(const std::optional<ServiceModel> &model);
    QLabel *nameLabel() const { return m_nameLabel; }
    QLabel *infoLabel() const { return m_infoLabel; }

protected:
    void setupUI() override;

private:
    std::optional<ServiceModel> m_model;
    // These stay null until setupUI() has created the widgets as children of the content view,
    // which then owns them.
    QLabel *m_iconImageView = nullptr;
    QLabel *m_nameLabel = nullptr;
    QLabel *m_infoLabel = nullptr;
    QLabel *m_arrow = nullptr;
};
