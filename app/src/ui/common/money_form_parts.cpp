/*
 * Builds the small widgets and pick entries that money forms are put together from. Input flows
 * one way: a text field writes what the user types into a string the form owns, either directly or
 * through the form's edit callback. Texts come in two kinds, fixed strings and functions of the
 * language, and the second kind is worked out again when the language changes. Labels all go
 * through moneyLine, which sets size, weight and colour.
 */
#include "ui/common/money_form_parts.h"

#include "ui/common/form_helpers.h"
#include "i18n/common/strings.h"
#include "ui/common/retext.h"
#include "state/common/money.h"
#include "ui/common/value_texts.h"
#include "widgets/kit_control.h"

#include <QLabel>
#include <QLineEdit>

QWidget* captioned(const QString& caption, QWidget* field) {
    return new LabeledField(caption, field);
}

QWidget* captioned(std::function<QString(const Strings&)> caption, QWidget* field) {
    return new LabeledField(std::move(caption), field);
}

QWidget* labeledPick(PickFieldParams params) {
    if (params.labelOf) {
        // Taken out before params is moved into the field: the order in which arguments are
        // evaluated is not fixed, so reading params inside the same call could find it already
        // emptied.
        auto caption = params.labelOf;
        return captioned(std::move(caption), new PickField(std::move(params)));
    }
    const QString label = params.label;
    return captioned(label, new PickField(std::move(params)));
}

QLineEdit* moneyField(const QString& key, const QString& text, QString* into, const FormEdit* edit, int maxLength) {
    auto* field = new QLineEdit(text);
    field->setObjectName(key);
    field->setMaxLength(maxLength);
    if (edit) {
        // The callback is copied into the closure, so the caller's FormEdit may go away; `into`
        // stays a raw pointer and must outlive the field. textEdited fires for the user's typing
        // and not for setText, so a text set by code does not reach `into`.
        QObject::connect(field, &QLineEdit::textEdited, field,
                         [into, edit = *edit](const QString& typed) { edit([&] { *into = typed; }); });
    } else {
        QObject::connect(field, &QLineEdit::textEdited, field, [into](const QString& typed) { *into = typed; });
    }
    return field;
}

QLabel* moneyNote(const QString& text) {
    return moneyLine(text, 12, 400, TabroTheme::of().neutrals.muted);
}

QLabel* moneyNote(std::function<QString(const Strings&)> text) {
    QLabel* label = moneyNote(text(Strings::of()));
    retextOnLanguage(label, [label, text = std::move(text)] { label->setText(text(Strings::of(label))); });
    return label;
}

QLabel* moneyErrorLine(const QString& text, const QString& key) {
    QLabel* label = moneyLine(text, 12, 400, TabroTheme::of().problem.foreground);
    label->setObjectName(key);
    return label;
}

QLabel* moneyLine(const QString& text, double size, int weight, const QColor& color) {
    QLabel* label = tabroMakeLabel(nullptr, text, true);
    tabroStyleLabel(label, size, weight, color);
    return label;
}

QString accountWithBalance(const MoneyAccount& account, const FinanceTexts& texts) {
    return account.name + QStringLiteral(" · ") + money(account.balance, &texts);
}

QList<PickEntry> accountNames(const QList<MoneyAccount>& accounts) {
    QList<PickEntry> entries;
    for (const MoneyAccount& account : accounts)
        entries.append({.id = account.id, .words = account.name});
    return entries;
}

QList<PickEntry> accountBalances(const QList<MoneyAccount>& accounts) {
    QList<PickEntry> entries;
    // Each closure holds its own copy of the account, so the entries may outlive the list, and
    // they show the balance as it was when they were made.
    for (const MoneyAccount& account : accounts)
        entries.append({.id = account.id, .words = {}, .wordsOf = [account](const Strings& s) {
                            return accountWithBalance(account, s.finance());
                        }});
    return entries;
}

QList<PickEntry> categoryNames(const QList<MoneyCategory>& categories) {
    QList<PickEntry> entries;
    for (const MoneyCategory& category : categories)
        entries.append({.id = category.id, .words = category.name});
    return entries;
}
