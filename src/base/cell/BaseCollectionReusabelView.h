#pragma once

#include <QString>
#include <QWidget>

// The kinds of supplementary view a grid section has.
namespace CollectionElementKind {
inline const QString sectionHeader = QStringLiteral("UICollectionElementKindSectionHeader");
inline const QString sectionFooter = QStringLiteral("UICollectionElementKindSectionFooter");
} // namespace CollectionElementKind

// The base of a grid's section headers and footers. Registration reads the class's elementKind(): a header unless
// the subclass says footer (it hides the static with its own).
class BaseCollectionReusabelView : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;
    static QString elementKind() { return CollectionElementKind::sectionHeader; }
    QString reuseIdentifier() const { return m_reuseIdentifier; }
    void setReuseIdentifier(const QString &id) { m_reuseIdentifier = id; }

private:
    QString m_reuseIdentifier;
};
