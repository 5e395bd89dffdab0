#pragma once
// The pivot's field picker: the catalogue's fields by group, without those that may not be
// added, narrowed by a search; answers the field tapped.

#include "widgets/kit_control.h"

#include <QCoro/QCoroTask>

#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

class QLabel;
class QLineEdit;
class QVBoxLayout;
class TabroRoute;

namespace pivot {

class FieldPicker : public TabroControl {
    Q_OBJECT
public:
    // purpose: "field" or "filterField", the prefix of the entries' keys.
    FieldPicker(TabroRoute* route, QStringList excluded, QString purpose, QWidget* parent = nullptr);

protected:
    // The search matches the labels as shown, so a new language narrows the list again.
    void retranslate() override { _filter(); }

private:
    void _build();
    // Shows the entries and groups the search matches; nothing is made again.
    void _filter();
    struct Group {
        QString key;
        QWidget* box;
        std::vector<std::pair<QString, QWidget*>> entries;
    };
    TabroRoute* _route;
    QStringList _excluded;
    QString _purpose;
    QLineEdit* _search;
    std::vector<Group> _groups;
    QWidget* _none = nullptr;
    QVBoxLayout* _column;
};

// The picked field's key, or none when the picker was closed without a choice.
QCoro::Task<std::optional<QString>> _pickField(QWidget* context, QStringList excluded, QString purpose);

} // namespace pivot
