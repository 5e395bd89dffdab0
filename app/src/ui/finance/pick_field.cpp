#include "ui/finance/pick_field.h"

#include "i18n/strings.h"
#include "widgets/controls.h"

#include <QVBoxLayout>

PickField::PickField(PickFieldParams params, QWidget* parent) : TabroControl(parent) {
    setObjectName(params.key.isEmpty() ? QStringLiteral("pickField") : params.key);
    TabroSelectParams select;
    _labelOf = params.labelOf;
    _itemLabelOf = params.itemLabelOf;
    select.label = _labelOf ? _labelOf(Strings::of(parent)) : params.label;
    for (const QJsonObject& item : params.items) {
        const QString id = item.value(QStringLiteral("id")).toString();
        select.options.emplace_back(id, _itemLabelOf  ? _itemLabelOf(item, Strings::of(parent))
                                        : params.itemLabel ? params.itemLabel(item)
                                                           : id);
    }
    for (const auto& [id, words] : params.choices)
        select.options.emplace_back(id, words);
    if (_itemLabelOf)
        _items = params.items;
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
    if (!_labelOf && !_itemLabelOf)
        return;
    const Strings& strings = Strings::of(this);
    if (_labelOf)
        _params.label = _labelOf(strings);
    // The options keep their order and values: the choice shown takes its new words with them.
    if (_itemLabelOf)
        for (qsizetype i = 0; i < _items.size() && size_t(i) < _params.options.size(); ++i)
            _params.options[size_t(i)].second = _itemLabelOf(_items[i], strings);
    _select->setParams(_params);
}
