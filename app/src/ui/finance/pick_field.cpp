#include "ui/finance/pick_field.h"

#include "i18n/strings.h"
#include "widgets/controls.h"

#include <QVBoxLayout>

PickField::PickField(PickFieldParams params, QWidget* parent) : TabroControl(parent) {
    setObjectName(params.key.isEmpty() ? QStringLiteral("pickField") : params.key);
    TabroSelectParams select;
    _labelOf = params.labelOf;
    select.label = _labelOf ? _labelOf(Strings::of(parent)) : params.label;
    for (const QJsonObject& item : params.items)
        select.options.emplace_back(item.value(QStringLiteral("id")).toString(),
                                    params.itemLabel ? params.itemLabel(item)
                                                     : item.value(QStringLiteral("id")).toString());
    if (params.selected)
        select.value = *params.selected;
    // The kit's drop-down shows the value its owner gives it: the field is that owner, so the
    // entry picked stays shown.
    if (params.onChanged)
        select.onChanged = [this, onChanged = params.onChanged](const QVariant& value) {
            // A copy: the value lives in the select's options, which setParams replaces.
            const QVariant picked = value;
            _params.value = picked;
            _select->setParams(_params);
            onChanged(picked.toString());
        };
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    _params = select;
    _select = new TabroSelect(std::move(select), this);
    layout->addWidget(_select);
}

void PickField::retranslate() {
    if (!_labelOf)
        return;
    _params.label = _labelOf(Strings::of(this));
    _select->setParams(_params);
}
