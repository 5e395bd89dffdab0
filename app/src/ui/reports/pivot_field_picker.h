#pragma once
// The pivot's field picker: the catalogue's fields by group, without those that may not be
// added, narrowed by a search; answers the field tapped.

#include "widgets/kit_control.h"

#include <QCoro/QCoroTask>

#include <QString>
#include <QStringList>

#include <optional>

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

private:
    void _build();
    TabroRoute* _route;
    QStringList _excluded;
    QString _purpose;
    QString _query;
    QLineEdit* _search;
    QWidget* _list = nullptr;
    QVBoxLayout* _column;
};

// The picked field's key, or none when the picker was closed without a choice.
QCoro::Task<std::optional<QString>> _pickField(QWidget* context, QStringList excluded, QString purpose);

} // namespace pivot
