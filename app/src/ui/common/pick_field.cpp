#include "ui/common/pick_field.h"

#include "i18n/common/strings.h"
#include "widgets/controls.h"

#include <QVBoxLayout>

PickField::PickField(PickFieldParams params, QWidget* parent) : TabroControl(parent) {
    setObjectName(params.key.isEmpty() ? QStringLiteral("pickField") : params.key);
    TabroSelectParams select;
    _labelOf = params.labelOf;
    select.label = _labelOf ? _labelOf(Strings::of(parent)) : params.label;
    for (const auto& [id, words] : params.choices)
        select.options.emplace_back(id, words);
    for (const PickEntry& entry : params.entries) {
        if (entry.wordsOf)
            _worded.append({select.options.size(), entry.wordsOf});
        select.options.emplace_back(entry.id,
                                    entry.wordsOf ? entry.wordsOf(Strings::of(parent)) : entry.words);
    }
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
    if (!_labelOf && _worded.isEmpty())
        return;
    const Strings& strings = Strings::of(this);
    if (_labelOf)
        _params.label = _labelOf(strings);
    // The options keep their order and values: the choice shown takes its new words with them.
    for (const auto& [place, wordsOf] : _worded)
        if (place < _params.options.size())
            _params.options[place].second = wordsOf(strings);
    _select->setParams(_params);
}

#include "moc_pick_field.cpp"
