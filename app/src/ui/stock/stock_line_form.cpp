#include "ui/stock/stock_line_form.h"

#include "i18n/stock.h"
#include "i18n/strings.h"
#include "i18n/tabro_strings.h"

#include <algorithm>

using namespace Qt::StringLiterals;

QString LineUnits::labelOf(const QString& code) const {
    for (const UnitChoice& choice : choices)
        if (choice.code == code)
            return choice.label;
    return code;
}

TabroSelectParams LineUnits::selectParams(const QString& value) const {
    TabroSelectParams params{.value = value};
    for (const UnitChoice& choice : choices)
        params.options.emplace_back(choice.code, choice.label);
    return params;
}

LineUnits lineUnits(const StockTexts& texts, const QJsonObject& item, const QList<QJsonObject>& units,
                    const QList<QJsonObject>& conversions, const std::optional<QJsonObject>& edited) {
    LineUnits out{.baseUnit = item.value(u"baseUnit"_s).toString(),
                  .choices = unitChoices(texts, item, units, conversions)};
    if (out.choices.isEmpty())
        out.choices.append({.code = out.baseUnit, .label = texts.unit(out.baseUnit)});
    out.unit = edited ? edited->value(u"unit"_s).toString() : QString();
    if (out.unit.isEmpty())
        out.unit = out.baseUnit == u"g" ? u"kg"_s : out.baseUnit == u"ml" ? u"l"_s : out.baseUnit;
    const QString wanted = out.unit;
    if (std::none_of(out.choices.begin(), out.choices.end(), [&](const UnitChoice& u) { return u.code == wanted; }))
        out.unit = out.choices.first().code;
    return out;
}

QCoro::Task<bool> lineFormDialog(QWidget* context, const QJsonObject& entry,
                                 std::function<QList<QWidget*>(QWidget*, const FormEdit&)> body,
                                 std::function<bool()> valid) {
    const QString title = entry.value(u"name"_s).toString();
    return formDialog(context, FormDialogParams{.actionKey = u"saveLine"_s,
                                                .body = std::move(body),
                                                .valid = std::move(valid),
                                                .texts = [title](const Strings&) {
                                                    return FormDialogTexts{.title = title,
                                                                           .actionLabel = TabroStrings::of().done()};
                                                }});
}
