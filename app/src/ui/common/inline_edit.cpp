/*
 * Shows a value as a flat underlined button and, on a click, swaps it for a text field with a note
 * below. Two flags, for editing and for saving, and the last error decide what is seen: start,
 * cancel and save change them first, then call apply, which brings the widgets in line. Enter or
 * leaving the field hands the text to onSave, while Escape drops it. A failed save keeps the field
 * open with its error, a successful one closes it.
 */
#include "ui/common/inline_edit.h"

#include "async/spawn.h"
#include "theme/tabro_style.h"
#include "theme/tabro_theme_data.h"

#include <QEvent>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStackedLayout>
#include <QTimer>
#include <QVBoxLayout>

namespace {
QString savingNote() {
    return QStringLiteral("Сохраняем");
}
QString hintNote() {
    return QStringLiteral("Enter: сохранить · Esc: отменить");
}
} // namespace

// The field is built from _params and _editor, so the class must declare both before it: members
// are initialised in declaration order, whatever the order here.
InlineEdit::InlineEdit(Params params, QWidget* parent)
    : TabroControl(parent), _params(std::move(params)), _stack(new QStackedLayout(this)),
      _shown(new QPushButton), _editor(new QWidget), _field(new QLineEdit(_params.value, _editor)),
      _note(tabroMakeLabel(_editor, {})) {
    setObjectName(QStringLiteral("inlineEdit"));
    _shown->setObjectName(QStringLiteral("inlineEditValue"));
    _shown->setFlat(true);
    _shown->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    connect(_shown, &QPushButton::clicked, this, &InlineEdit::start);
    _field->setObjectName(QStringLiteral("inlineEditField"));
    _field->setFixedWidth(_params.width);
    _field->setInputMethodHints(_params.keyboard);
    _field->setAlignment(_params.align);
    _field->installEventFilter(this);
    connect(_field, &QLineEdit::returnPressed, this, &InlineEdit::save);
    _note->setObjectName(QStringLiteral("inlineEditNote"));
    auto* column = new QVBoxLayout(_editor);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    column->addWidget(_field);
    column->addWidget(_note);
    // The value takes its own width, underlined as far as it goes.
    auto* holder = new QWidget;
    auto* row = new QHBoxLayout(holder);
    row->setContentsMargins(0, 0, 0, 0);
    // Only the right flag is tested, so a centred value stands at the left like a left-aligned
    // one.
    if (_params.align & Qt::AlignRight)
        row->addStretch(1);
    row->addWidget(_shown);
    if (!(_params.align & Qt::AlignRight))
        row->addStretch(1);
    // The order matters: apply picks page 0 for the value and page 1 for the editor.
    _stack->addWidget(holder);
    _stack->addWidget(_editor);
    apply();
}

// Typed text survives a new value during an edit, but cancel and the comparison in save use the
// new one: with "7" typed over "5", setValue("7") makes Enter close without a call.
void InlineEdit::setValue(QString value, QString display) {
    _params.value = std::move(value);
    _params.display = std::move(display);
    if (!_editing)
        _field->setText(_params.value);
    apply();
}

void InlineEdit::start() {
    if (!_params.enabled)
        return;
    _editing = true;
    _error.reset();
    _field->setText(_params.value);
    _field->selectAll();
    apply();
    // Focus waits for the event loop, after the click is handled; with the field as context, the
    // call is dropped if the field is gone.
    QTimer::singleShot(0, _field, [field = _field] { field->setFocus(); });
}

void InlineEdit::cancel() {
    // Cleared before apply hides the editor, so the focus lost by hiding does not start a save.
    _editing = false;
    _error.reset();
    _field->setText(_params.value);
    apply();
}

void InlineEdit::save() {
    if (_saving || !_editing)
        return;
    if (_field->text() == _params.value) {
        cancel();
        return;
    }
    _calls.run(QStringLiteral("save"),
               [this, text = _field->text()](TabroCallTicket& ticket) -> QCoro::Task<void> {
                   // Set before apply disables the field: that takes its focus away, and the event
                   // filter would otherwise save again.
                   _saving = true;
                   apply();
                   auto saveCall = _params.onSave(text);
                   const std::optional<QString> error = co_await ticket.step(saveCall);
                   _saving = false;
                   _error = error;
                   // No value means success; any string, even an empty one, is a failure and keeps
                   // the edit open.
                   _editing = error.has_value();
                   apply();
                   // Comes after apply, since a disabled field cannot take focus.
                   if (error)
                       _field->setFocus();
               });
}

bool InlineEdit::eventFilter(QObject* watched, QEvent* event) {
    if (watched == _field) {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            // Handled here, so it never closes the window or the screen around.
            cancel();
            event->accept();
            return true;
        }
        // Accepting the override makes Qt send Escape on as a plain key press, which the branch
        // above handles, instead of firing a shortcut.
        if (event->type() == QEvent::ShortcutOverride &&
            static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            event->accept();
            return true;
        }
        // Leaving the field saves; the window losing activation (or closing) is no leaving.
        if (event->type() == QEvent::FocusOut && _editing && !_saving) {
            // A popup, such as the field's own context menu, takes focus only for a while, so it
            // does not end the edit either.
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                save();
        }
    }
    return TabroControl::eventFilter(watched, event);
}

void InlineEdit::apply() {
    const TabroTheme& t = theme();
    _shown->setText(_params.display);
    _shown->setEnabled(_params.enabled);
    _shown->setCursor(_params.enabled ? Qt::PointingHandCursor : Qt::ArrowCursor);
    tabroSetButtonLook(_shown, {.ink = t.neutrals.text,
                                .fill = QColor(Qt::transparent),
                                .border = t.neutrals.outline,
                                .borderWidth = _params.enabled ? 1 : 0,
                                .edges = Qt::BottomEdge,
                                .padding = QMargins(0, 2, 0, 2),
                                .align = _params.align & Qt::AlignRight ? Qt::AlignRight : Qt::AlignLeft});
    _field->setEnabled(!_saving);
    const QColor focus = _error ? t.problem.foreground : t.action();
    tabroSetFieldLook(_field, {.border = t.neutrals.fieldBorder,
                               .focusBorder = focus,
                               .focusWidth = 2,
                               .disabledBorder = t.neutrals.divider,
                               .errorBorder = t.problem.foreground,
                               .radius = 8,
                               .padding = QMargins(8, 6, 8, 6)});
    _note->setText(_saving ? savingNote() : _error.value_or(hintNote()));
    // The old error stays set during a retry, so the saving note needs its own check to keep the
    // muted ink.
    tabroStyleLabel(_note, 12, 400, _error && !_saving ? t.problem.foreground : t.neutrals.muted);
    _stack->setCurrentIndex(_editing ? 1 : 0);
}

#include "moc_inline_edit.cpp"
