/*
 * Shows a dialog for changing the password and tells the caller whether it was changed. The form
 * checks the input itself first, then sends it, and either closes the dialog with true or puts the
 * refusal under the inputs it concerns. The same field keys name the inputs, the local errors and
 * the server's validation entries, which is how a refusal finds its place. A confirmation code is
 * asked for only after the server refused for lack of a valid one. All changes of errors and busy
 * state reach the screen through the form's own show().
 */
#include "ui/entry/password_dialog.h"

#include "api/api_exception.h"
#include "async/owner_watch.h"
#include "async/spawn.h"
#include "i18n/common/strings.h"
#include "i18n/settings/settings_texts.h"
#include "i18n/tabro_strings.h"
#include "state/common/business_controller.h"
#include "widgets/controls.h"
#include "widgets/overlay.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

// Gives one message per field key; an empty map means the input may be sent. The code is not
// checked here.
QMap<QString, QString> passwordCheck(const QString& current, const QString& fresh, const QString& repeat,
                                     const SettingsTexts& texts) {
    QMap<QString, QString> errors;
    if (current.isEmpty())
        errors.insert(QStringLiteral("currentPassword"), texts.currentPasswordEmpty());
    // Lengths 10 and 128 pass, 9 and 129 do not. Length comes before sameness, so a short password
    // equal to the current one gets only the length message.
    if (fresh.size() < 10 || fresh.size() > 128)
        errors.insert(QStringLiteral("newPassword"), texts.newPasswordLength());
    else if (fresh == current)
        errors.insert(QStringLiteral("newPassword"), texts.newPasswordSame());
    // Independent of the check above, so a new password that is too short and repeated differently
    // marks both fields.
    if (repeat != fresh)
        errors.insert(QStringLiteral("repeat"), texts.passwordsDiffer());
    return errors;
}

namespace {

// Holds the logic but is itself never seen: its widgets are built into the content and footer of
// the dialog frame. The frame becomes its parent, so the form lives as long as they do.
class ChangePasswordForm : public QWidget {
public:
    ChangePasswordForm(TabroRoute* route, BusinessController& controller, QWidget* content, QWidget* footer)
        : _route(route), _controller(controller) {
        const SettingsTexts& st = Strings::of(route).settings();
        const TabroStrings& k = TabroStrings::of(route);
        const TabroTheme& t = TabroTheme::of();
        auto* column = new QVBoxLayout(content);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(6);
        // Makes a caption, an input and a hidden error line, and files them under the key. The key
        // has to be the server's name for the field, or its refusals will not find the input.
        const auto field = [&](const QString& key, const QString& label) {
            Input in;
            in.box = new QWidget(content);
            auto* box = new QVBoxLayout(in.box);
            box->setContentsMargins(0, 0, 0, 6);
            box->setSpacing(4);
            QLabel* caption = tabroMakeLabel(in.box, label, false);
            tabroStyleLabel(caption, 13, 500, t.neutrals.muted);
            box->addWidget(caption);
            in.edit = new QLineEdit(in.box);
            in.edit->setObjectName(key);
            in.edit->setAccessibleName(label);
            in.edit->setEchoMode(QLineEdit::Password);
            in.edit->setInputMethodHints(Qt::ImhSensitiveData | Qt::ImhNoPredictiveText |
                                         Qt::ImhNoAutoUppercase);
            box->addWidget(in.edit);
            in.error = tabroMakeLabel(in.box, {});
            in.error->setObjectName(key + QStringLiteral("Error"));
            tabroStyleLabel(in.error, 13, 500, t.status(TabroStatus::problem).foreground);
            // Room for three lines and 2 pixels: a line spacing of 17 gives 53. It is worked out
            // after the label got its style, because the font decides it, and it stops a long
            // server message from stretching the dialog.
            in.error->setMaximumHeight(QFontMetrics(in.error->font()).lineSpacing() * 3 + 2);
            in.error->hide();
            box->addWidget(in.error);
            column->addWidget(in.box);
            QObject::connect(in.edit, &QLineEdit::textChanged, in.edit, [this, key] {
                // Typing clears the error of this field only. remove() tells whether there was
                // one, so ordinary typing does not redraw the form.
                if (_errors.remove(key))
                    show();
            });
            QObject::connect(in.edit, &QLineEdit::returnPressed, in.edit, [this] { save(); });
            _inputs.insert(key, in);
        };
        field(QStringLiteral("currentPassword"), st.currentPassword());
        field(QStringLiteral("newPassword"), st.newPassword());
        field(QStringLiteral("repeat"), st.newPasswordAgain());
        field(QStringLiteral("code"), k.codeLabel());
        // The code is typed in the clear and stays out of sight until revealCode() shows it.
        _input(QStringLiteral("code")).edit->setEchoMode(QLineEdit::Normal);
        _input(QStringLiteral("code")).box->hide();

        QLabel* rules = tabroMakeLabel(content, st.passwordRules());
        tabroStyleLabel(rules, 12, 400, t.neutrals.muted);
        column->addWidget(rules);
        _show = new QCheckBox(st.showPasswords(), content);
        _show->setObjectName(QStringLiteral("showPasswords"));
        QObject::connect(_show, &QCheckBox::toggled, _show, [this](bool on) {
            // The code is left out because it is readable either way.
            for (auto it = _inputs.begin(); it != _inputs.end(); ++it)
                if (it.key() != QStringLiteral("code"))
                    it->edit->setEchoMode(on ? QLineEdit::Normal : QLineEdit::Password);
        });
        column->addWidget(_show);
        _general = tabroMakeLabel(content, {});
        _general->setObjectName(QStringLiteral("passwordError"));
        tabroStyleLabel(_general, 13, 500, t.status(TabroStatus::problem).foreground);
        _general->hide();
        column->addWidget(_general);

        auto* row = new QHBoxLayout(footer);
        row->setContentsMargins(0, 0, 0, 0);
        row->addStretch(1);
        QPointer<TabroRoute> r = route;
        // Kept as a member because show() takes it off the button during a save and puts it back
        // afterwards. It holds the route weakly, so a late tap finds null and does nothing.
        _leave = [r] {
            if (r)
                r->pop(false);
        };
        _cancel = new TabroButton({.label = k.cancel(),
                                   .action = _leave,
                                   .kind = TabroButtonKind::text,
                                   .compact = true,
                                   .key = QStringLiteral("cancelPassword")},
                                  footer);
        row->addWidget(_cancel);
        _saveButton = new TabroButton(TabroButtonParams{.label = Strings::of(route).changePassword(),
                                                        .action = [this] { save(); },
                                                        .compact = true,
                                                        .key = QStringLiteral("savePassword")});
        row->addWidget(_saveButton);
        QLineEdit* first = _input(QStringLiteral("currentPassword")).edit;
        // Focus is set in the next turn of the event loop, when the dialog has been put together.
        // With the input as context, the call is dropped if the input is gone by then.
        QTimer::singleShot(0, first, [first] { first->setFocus(); });
    }

private:
    // Plain pointers, as the widgets belong to their Qt parents. Hiding box hides caption, input
    // and error together.
    struct Input {
        QWidget* box = nullptr;
        QLineEdit* edit = nullptr;
        QLabel* error = nullptr;
    };

    // The form's own input of that name (its field key in the server's refusals too).
    Input& _input(const QString& key) { return _inputs[key]; }
    // The key must be one of the four made in the constructor. For another one the const lookup
    // gives an empty Input, whose edit is null.
    QString text(const char* key) const { return _inputs[QString::fromLatin1(key)].edit->text(); }

    // Hides QWidget::show() inside this class: it writes the errors and the busy state into the
    // widgets and does not make the form visible.
    void show() {
        for (auto it = _inputs.begin(); it != _inputs.end(); ++it) {
            const auto error = _errors.find(it.key());
            it->error->setText(error != _errors.end() ? *error : QString());
            it->error->setVisible(error != _errors.end());
        }
        _general->setText(_generalError.value_or(QString()));
        _general->setVisible(_generalError.has_value());
        _cancel->setAction(_saving ? std::function<void()>() : _leave);
        // Changes the action in a copy of the current parameters, so label and key stay as they
        // were.
        TabroButtonParams p = _saveButton->params();
        p.action = _saving ? std::function<void()>() : std::function<void()>([this] { save(); });
        _saveButton->setParams(p);
    }

    void revealCode() {
        Input& code = _input(QStringLiteral("code"));
        // A second refusal of the code does not move the focus again.
        if (code.box->isVisible())
            return;
        code.box->show();
        code.edit->setFocus();
    }

    void save() {
        if (_saving)
            return;
        // Replaces the whole map, so errors from an earlier answer do not block this try.
        _errors = passwordCheck(text("currentPassword"), text("newPassword"), text("repeat"),
                                Strings::of(this).settings());
        _generalError.reset();
        if (!_errors.isEmpty()) {
            show();
            return;
        }
        // Set before show(), which then takes the actions off both buttons until the answer is
        // there. Return in an input still calls save(), and the check at its top stops it.
        _saving = true;
        show();
        std::optional<QString> code;
        // Until the server has asked for a code, none is sent at all. Only the code is trimmed;
        // spaces in a password are part of it.
        if (_codeNeeded)
            code = text("code").trimmed();
        send(text("currentPassword"), text("newPassword"), code);
    }

    void send(QString current, QString fresh, std::optional<QString> code) {
        _calls.run(QStringLiteral("send"),
                   [this, current, fresh, code](TabroCallTicket& ticket) -> QCoro::Task<void> {
                       std::exception_ptr failure;
                       try {
                           auto changeCall = _controller.changePassword(current, fresh, code);
                           co_await ticket.step(changeCall);
                       } catch (const TabroFlowEnded&) {
                           // Has to come before the general handler, which would otherwise record
                           // the end of the flow as a failed save.
                           throw;
                       } catch (...) {
                           failure = std::current_exception();
                       }
                       // The dialog may have been closed while the call ran; a closed route is
                       // neither popped again nor redrawn.
                       if (!_route || _route->isClosed())
                           co_return;
                       // Lowered before show() below, so that a refused save gives both buttons
                       // their actions back.
                       _saving = false;
                       if (!failure) {
                           _route->pop(true);
                           co_return;
                       }
                       refused(failure);
                       show();
                   });
    }

    // Sorts the failure into _errors or _generalError. save() sends only with both empty, so what
    // is found here comes from this answer.
    void refused(std::exception_ptr failure) {
        const Strings& s = Strings::of(this);
        try {
            std::rethrow_exception(failure);
        } catch (const ApiException& refusal) {
            std::optional<QString> unshown;
            if (refusal.code == QStringLiteral("VALIDATION_FAILED")) {
                for (const ValidationEntry& entry : refusal.validation.entries) {
                    // Several messages for one field become one text: "A" and "B" give "A. B". An
                    // entry without messages is skipped.
                    const QString joined = entry.messages.join(QStringLiteral(". "));
                    if (joined.isEmpty())
                        continue;
                    const QString key = entry.field.value_or(QString());
                    // A message whose field has no input is kept aside, the first one only, and is
                    // used if no input got an error.
                    if (_inputs.contains(key))
                        _errors.insert(key, joined);
                    else if (!unshown)
                        unshown = joined;
                }
                if (_errors.contains(QStringLiteral("code"))) {
                    // Stays set for the life of the dialog, so later saves carry the code too,
                    // even if they are refused for another reason.
                    _codeNeeded = true;
                    revealCode();
                }
            }
            // A refusal for a field without an input shows as the general error, so a refused
            // save never looks like no answer.
            if (_errors.isEmpty())
                _generalError = unshown ? *unshown : refusal.userMessage(s);
        } catch (...) {
            // Failures that are not an answer of the API end up here and get the text for being
            // offline.
            _generalError = s.settings().passwordOffline();
        }
    }

    QPointer<TabroRoute> _route;
    BusinessController& _controller;
    QMap<QString, Input> _inputs;
    QMap<QString, QString> _errors;
    std::optional<QString> _generalError;
    QCheckBox* _show;
    QLabel* _general;
    TabroButton* _cancel;
    std::function<void()> _leave;
    TabroButton* _saveButton;
    bool _saving = false;
    bool _codeNeeded = false;
    // Declared last and so destroyed first, while the members that a running call uses still
    // exist.
    TabroScreenCalls _calls;
};

} // namespace

QCoro::Task<bool> showChangePassword(QWidget* context, BusinessController& controller) {
    const TabroOwnerWatch<QWidget> page(context);
    // Read before the first wait, while the context is known to be there.
    const QString title = Strings::of(context).changePassword();
    BusinessController* c = &controller;
    TabroRoute* route = showTabroDialog(
        context,
        [c, title](TabroRoute* r) -> QWidget* {
            auto* content = new QWidget;
            auto* footer = new QWidget;
            auto* frame = new TabroDialogFrame(
                TabroDialogFrameParams{.title = title, .content = content, .footer = footer});
            frame->setObjectName(QStringLiteral("changePasswordDialog"));
            auto* form = new ChangePasswordForm(r, *c, content, footer);
            // Ties the form to the frame, whose buttons and inputs call into it. It is hidden
            // because it has nothing to show of its own.
            form->setParent(frame);
            form->hide();
            return frame;
        },
        420);
    auto answerCall = TabroRoute::result(route);
    const std::optional<QVariant> answer = co_await page.step(answerCall);
    // True only after pop(true), which follows a successful change. Cancelling gives false, and so
    // does a dialog that ends without an answer.
    co_return answer && answer->toBool();
}
