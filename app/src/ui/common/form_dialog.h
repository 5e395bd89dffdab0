#pragma once
// The standard form of the finance pages and many others: a titled dialog with the form's
// controls, a cancel button and one action button that sends the form and stays open with
// the server's complaints at the fields they concern and the rest at the bottom:
//
//     auto errors = std::make_shared<FormErrors>();
//     auto editCall = formDialog(this, FormDialogParams{
//         .actionLabel = t.save(), .actionKey = u"saveCategory"_s, .title = t.catRename(),
//         .body = [errors, name](QWidget*, const FormEdit& edit) -> QList<QWidget*> {
//             auto* field = new QLineEdit;
//             QObject::connect(field, &QLineEdit::textEdited, field,
//                              [edit, name](const QString& text) { edit([&] { *name = text; }); });
//             return {field, new FormFieldError(errors, u"name"_s)};
//         },
//         .valid = [name] { return !name->trimmed().isEmpty(); },
//         .errors = errors,
//         .refresh = [page = QPointer(this)]() -> QCoro::Task<void> { ... },
//         .submit = [api, name] { return api.rename(*name); }});
//     const bool saved = co_await std::move(editCall);
//
// After every edit, send and refusal the dialog re-applies its field error lines (each asks
// FormErrors::of) and then the bottom text (FormErrors::unread), so no message shows twice.

#include "ui/common/form_errors.h"
#include "ui/common/guard.h"
#include "widgets/kit_control.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class CoreApi;
class QLabel;

// Given to the body: the form's controls call it with every change instead of redrawing.
using FormEdit = std::function<void(const std::function<void()>& change)>;

class Strings;

// The dialog's own texts, in one language.
struct FormDialogTexts {
    QString title;
    QString actionLabel;
    std::optional<QString> cancelLabel{};
};

// The subject of the form's exactly-once write (CoreApi::postKept). A write on it that the server
// never answered is offered when the form opens: the page's list to check, or the very same
// request sent again under its key.
struct FormKept {
    CoreApi* api = nullptr;
    QString subject;
};

struct FormDialogParams {
    QString actionLabel;
    QString actionKey;
    QString title;
    std::function<QList<QWidget*>(QWidget* dialog, const FormEdit& edit)> body;
    // Whether the form may be sent now; none: always.
    std::function<bool()> valid{};
    // Asked before sending; the form is sent only on true.
    std::function<QCoro::Task<bool>(QWidget* dialog)> confirm{};
    std::shared_ptr<FormErrors> errors{};
    // Reloads the caller's data when the server reports the operation as already recorded.
    PageRefresh refresh{};
    // Sends the form; none: the action button closes the dialog with true.
    std::function<QCoro::Task<void>()> submit{};
    // The cancel button's text; none: the kit's "cancel".
    std::optional<QString> cancelLabel{};
    // Given, the title and the buttons' texts are read from here (in place of the three above)
    // when the dialog opens and again when the language changes while it is open; the body
    // re-texts its own controls (retextOnLanguage).
    std::function<FormDialogTexts(const Strings&)> texts{};
    // Given, unanswered writes on the subject are offered again (see FormKept).
    std::optional<FormKept> kept{};
};

// True when the dialog ended by a successful send (or, without submit, by its action button).
// A send of unanswered writes again (FormKept) ends it so too, without running submit: a caller
// that reads the form's answer reads its page instead. Left after a send without a definite
// answer, the page reads its data again (refresh).
QCoro::Task<bool> formDialog(QWidget* context, FormDialogParams params);

// A field's message line under its control: the message of its key in the form's errors, in
// the error colour; hidden while there is none. The dialog re-applies it.
class FormFieldError : public TabroControl {
    Q_OBJECT
public:
    FormFieldError(std::shared_ptr<FormErrors> errors, QString key, QWidget* parent = nullptr);
    void apply();
    const QString& key() const { return _key; }

protected:
    void restyle() override;

private:
    std::shared_ptr<FormErrors> _errors;
    QString _key;
    QLabel* _label;
};
