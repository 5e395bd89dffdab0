#include "ui/finance/pick_field.h"

#include "widgets/controls.h"

#include <QVBoxLayout>

PickField::PickField(PickFieldParams params, QWidget* parent) : TabroControl(parent) {
    setObjectName(params.key.isEmpty() ? QStringLiteral("pickField") : params.key);
    TabroSelectParams select;
    select.label = params.label;
    for (const QJsonObject& item : params.items)
        select.options.emplace_back(item.value(QStringLiteral("id")).toString(),
                                    params.itemLabel ? params.itemLabel(item)
                                                     : item.value(QStringLiteral("id")).toString());
    if (params.selected)
        select.value = *params.selected;
    if (params.onChanged)
        select.onChanged = [onChanged = params.onChanged](const QVariant& value) {
            onChanged(value.toString());
        };
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    _select = new TabroSelect(std::move(select), this);
    layout->addWidget(_select);
}
