/*
 * Makes the labels, fields and choices of the pay dialogs and checks typed rates. The builders
 * that take a plain string set the text once; those that take a function build the same label and
 * then register it to be worded again when the language changes. Fields and choices keep no form
 * state of their own: an edit runs the caller's setter inside the dialog's `FormEdit`, so the
 * dialog learns of the change and the form holds the value.
 */
#include "ui/staff/pay_form_fields.h"

#include "i18n/common/strings.h"
#include "theme/tabro_theme.h"
#include "ui/common/form_errors.h"
#include "ui/common/form_helpers.h"
#include "ui/common/retext.h"
#include "widgets/components.h"
#include "widgets/kit_control.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

// The sign is tested on the normalised amount rather than on the typed text. "0" passes and "-5"
// does not. No value also stands for a blank field, so callers with an optional amount test
// `blank` first.
std::optional<QString> rateAmount(const QString& typed) {
    const std::optional<QString> amount = amountOrNull(typed);
    if (!amount || amount->startsWith(u'-'))
        return std::nullopt;
    return amount;
}

bool blank(const QString& text) {
    return text.trimmed().isEmpty();
}

QLabel* payCaption(const QString& text, const QString& key) {
    QLabel* label = tabroMakeLabel(nullptr, text);
    if (!key.isEmpty())
        label->setObjectName(key);
    // Plain text shows a name such as "<b>A</b>" as it was typed; a label left to detect the
    // format would draw it as bold.
    label->setTextFormat(Qt::PlainText);
    tabroStyleLabel(label, 13, 400, TabroTheme::of().neutrals.muted);
    return label;
}

QLabel* payNote(const QString& text, const QString& key, double pixelSize) {
    QLabel* label = payCaption(text, key);
    tabroStyleLabel(label, pixelSize, 400, TabroTheme::of().neutrals.muted);
    return label;
}

namespace {
QWidget* underCaption(QLabel* caption, QWidget* field) {
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    // The layout makes `box` the parent of both widgets, so they are deleted with it. The box
    // itself has no parent until the caller places it.
    column->addWidget(caption);
    column->addWidget(field);
    return box;
}
} // namespace

QWidget* payLabelled(const QString& label, QWidget* field) {
    return underCaption(payCaption(label), field);
}

namespace {
QLabel* following(QLabel* label, std::function<QString(const Strings&)> text) {
    // The function runs again long after the caller has returned, so it must own whatever it
    // captures. The strings are read through the label at that later moment.
    retextOnLanguage(label, [label, text = std::move(text)] { label->setText(text(Strings::of(label))); });
    return label;
}
} // namespace

QLabel* payCaption(std::function<QString(const Strings&)> text, const QString& key) {
    // The first wording uses the general strings, because there is no label yet to look them up
    // through.
    return following(payCaption(text(Strings::of()), key), text);
}

QLabel* payNote(std::function<QString(const Strings&)> text, const QString& key, double pixelSize) {
    return following(payNote(text(Strings::of()), key, pixelSize), text);
}

QWidget* payLabelled(std::function<QString(const Strings&)> label, QWidget* field) {
    return underCaption(payCaption(std::move(label)), field);
}

TabroListRow* wordedRow(QWidget* owner, std::function<TabroListRowParams(const Strings&)> make) {
    // A language change touches these three texts; the row's other parameters stay as they were
    // first made.
    return wordedPart<TabroListRow>(owner, std::move(make), [](TabroListRow* row, const TabroListRowParams& worded) {
        row->setTexts(worded.title, worded.subtitle, worded.value);
    });
}

QLineEdit* payField(const QString& key, const QString& value, const FormEdit& edit,
                    std::function<void(const QString&)> set, bool numeric) {
    auto* field = new QLineEdit(value);
    field->setObjectName(key);
    if (numeric)
        field->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    // `textEdited` fires for the user's typing but not for `setText`, so filling the field from
    // code does not count as an edit. With the field as context, the connection ends when the
    // field does.
    QObject::connect(field, &QLineEdit::textEdited, field,
                     [edit, set = std::move(set)](const QString& typed) { edit([&] { set(typed); }); });
    return field;
}

FitSegmentedButton* kindChoice(const QString& key, const QList<QPair<QString, QString>>& kinds, const QString& selected,
                               const FormEdit& edit, std::function<void(const QString&)> set) {
    std::vector<FitSegment> segments;
    // The kind is the value that comes back through `onChanged`, while the label is just what the
    // user reads, so a translation cannot change what the form stores.
    for (const auto& [kind, label] : kinds)
        segments.push_back({.value = kind, .label = label, .key = key + u'-' + kind});
    auto* choice = new FitSegmentedButton({.segments = segments,
                                           .selected = selected,
                                           .onChanged = [edit, set = std::move(set)](const QVariant& v) {
                                               edit([&] { set(v.toString()); });
                                           }});
    choice->setObjectName(key);
    return choice;
}
