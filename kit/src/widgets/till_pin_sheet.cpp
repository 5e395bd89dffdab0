/*
 * Asks for a new till PIN in a sheet and tells the caller whether it was saved. The sheet checks
 * the PIN's form, hands the values to the caller's save callable and waits for its answer. No
 * problem closes the route with true; a problem is shown under the input it names, or in a box
 * above the button when it names none, and the sheet stays open for another try. A problem with
 * the code also brings up the code input, whose text goes along with the next save.
 */
#include "widgets/till_pin_sheet.h"

#include "async/owner_watch.h"
#include "async/screen_calls.h"
#include "connect/entry_layout.h"
#include "i18n/tabro_strings.h"
#include "widgets/controls.h"
#include "widgets/screen_parts.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {

// _busy and _problem decide what the sheet shows, and showProblem() carries both to the widgets,
// so a change that leaves the sheet open has to be followed by a call to it.
class TillPinSheet : public TabroControl {
public:
    TillPinSheet(TabroRoute* route, TabroPinSave saveCall, const QString& title, bool askPassword)
        : _route(route), _save(std::move(saveCall)), _askPassword(askPassword) {
        const TabroStrings& s = TabroStrings::of(route);
        auto* body = new QWidget;
        auto* col = new QVBoxLayout(body);
        col->setContentsMargins(0, 0, 0, 0);
        col->setSpacing(8);
        col->addWidget(new TabroNote(s.tillPinText(), true));
        col->addSpacing(6);

        col->addWidget(new TabroFieldLabel(s.newPin()));
        _pin = input(QStringLiteral("newPin"), true);
        _pin->setMaxLength(6);
        // The validator accepts short and empty text because the PIN passes through those while it
        // is typed; the minimum of four digits is checked in save().
        _pin->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,6}")), _pin));
        _pin->setInputMethodHints(Qt::ImhDigitsOnly | Qt::ImhSensitiveData);
        col->addWidget(_pin);
        auto* rule = tabroMakeLabel(body, s.pinRule());
        tabroStyleLabel(rule, 13, 400, theme().neutrals.muted);
        col->addWidget(rule);
        _pinError = errorLabel(QStringLiteral("newPinError"), 3);
        col->addWidget(_pinError);

        if (_askPassword) {
            col->addWidget(new TabroFieldLabel(s.password()));
            _password = input(QStringLiteral("pinPassword"), true);
            col->addWidget(_password);
            _passwordError = errorLabel(QStringLiteral("pinPasswordError"), 4);
            col->addWidget(_passwordError);
        }

        _codeBlock = new QWidget(body);
        auto* codeCol = new QVBoxLayout(_codeBlock);
        codeCol->setContentsMargins(0, 0, 0, 0);
        codeCol->setSpacing(8);
        codeCol->addWidget(new TabroFieldLabel(s.codeTitle()));
        _code = input(QStringLiteral("pinCode"), false);
        _code->setInputMethodHints(Qt::ImhDigitsOnly | Qt::ImhNoPredictiveText);
        codeCol->addWidget(_code);
        _codeError = errorLabel(QStringLiteral("pinCodeError"), 4);
        codeCol->addWidget(_codeError);
        _codeBlock->hide();
        col->addWidget(_codeBlock);

        _problemHolder = new QWidget(body);
        auto* holder = new QVBoxLayout(_problemHolder);
        holder->setContentsMargins(0, 4, 0, 0);
        col->addWidget(_problemHolder);

        // Enter moves on to the next input, and saves from the last one.
        connect(_pin, &QLineEdit::returnPressed, this, [this] { next(_pin); });
        if (_password)
            connect(_password, &QLineEdit::returnPressed, this, [this] { next(_password); });
        connect(_code, &QLineEdit::returnPressed, this, [this] { save(); });

        TabroButtonParams p{.label = s.save(), .action = [this] { save(); }};
        p.fullWidth = true;
        p.key = QStringLiteral("savePin");
        _saveButton = new TabroButton(p);

        auto* outer = new QVBoxLayout(this);
        outer->setContentsMargins(0, 0, 0, 0);
        // The close handler holds a guarded pointer, so it does nothing once the route is
        // destroyed.
        QPointer<TabroRoute> r = route;
        outer->addWidget(new TabroSheet({.title = title,
                                         .children = {body},
                                         .footer = _saveButton,
                                         .closeKey = QStringLiteral("closePinSheet"),
                                         .onClose = [r] {
                                             if (r)
                                                 r->dismiss();
                                         }}));
        // Comes after the whole form is built, since it uses the inputs, the error labels, the
        // problem holder and the save button.
        showProblem();
        if (tabroHasHardKeyboard())
            _pin->setFocus();
    }

private:
    QLineEdit* input(const QString& key, bool hidden) {
        auto* edit = new QLineEdit;
        edit->setObjectName(key);
        if (hidden)
            edit->setEchoMode(QLineEdit::Password);
        return edit;
    }
    QLabel* errorLabel(const QString& key, int lines) {
        auto* label = tabroMakeLabel(nullptr, {});
        label->setObjectName(key);
        tabroStyleLabel(label, 13, 500, theme().status(TabroStatus::problem).foreground);
        // Caps the label at the given number of text lines plus 2 px: with a line spacing of 16,
        // three lines give 50.
        label->setMaximumHeight(QFontMetrics(label->font()).lineSpacing() * lines + 2);
        label->hide();
        return label;
    }

    // With a password asked and the code block showing, Enter goes from PIN to password to code;
    // without either, Enter in the PIN input saves at once.
    void next(QLineEdit* from) {
        if (from == _pin && _password)
            _password->setFocus();
        else if (_codeBlock->isVisible() && from != _code)
            _code->setFocus();
        else
            save();
    }

    // A problem without a field matches no input here; showProblem() puts it in the box instead.
    std::optional<QString> at(const QString& field) const {
        if (_problem && _problem->field == field)
            return _problem->message;
        return std::nullopt;
    }

    void showProblem() {
        const auto put = [](QLabel* label, QLineEdit* edit, const std::optional<QString>& text) {
            // The password label and input exist only when a password is asked, and they are
            // created together, so this one check covers both.
            if (!label)
                return;
            label->setText(text.value_or(QString()));
            label->setVisible(text.has_value());
            edit->setProperty("error", text.has_value());
            // A style sheet does not look at a changed dynamic property by itself; polishing again
            // makes rules on "error" take effect.
            edit->style()->unpolish(edit);
            edit->style()->polish(edit);
        };
        put(_pinError, _pin, at(QStringLiteral("pin")));
        put(_passwordError, _password, at(QStringLiteral("password")));
        put(_codeError, _code, at(QStringLiteral("code")));
        // Direct children only: deleting a box also deletes what is inside it, so a list with
        // nested widgets would hold pointers already freed.
        for (QWidget* old : _problemHolder->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            delete old;
        if (_problem && !_problem->field) {
            auto* box = new TabroEntryProblem(_problem->message, {}, _problemHolder);
            box->setObjectName(QStringLiteral("pinSaveProblem"));
            _problemHolder->layout()->addWidget(box);
        }
        _problemHolder->setVisible(_problem && !_problem->field);
        TabroButtonParams p = _saveButton->params();
        // While a save runs the button has no action; the next call after _busy is cleared gives
        // it back.
        p.action = _busy ? std::function<void()>() : std::function<void()>([this] { save(); });
        _saveButton->setParams(p);
    }

    void save() {
        if (_busy)
            return;
        const QString pin = _pin->text();
        // Anchored so that the whole text has to match: "123" fails, "1234" and "123456" pass.
        static const QRegularExpression form(QRegularExpression::anchoredPattern(QStringLiteral("\\d{4,6}")));
        if (!form.match(pin).hasMatch()) {
            _problem = TabroPinSaveProblem{.message = TabroStrings::of(this).pinDigitsOnly(),
                                           .field = QStringLiteral("pin")};
            showProblem();
            return;
        }
        if (_askPassword && _password->text().isEmpty())
            return;
        std::optional<QString> password;
        if (_askPassword)
            password = _password->text();
        std::optional<QString> code;
        // The code is sent only while its block is showing, and without outer spaces: " 123 " goes
        // as "123", blank text as no code. The password goes exactly as typed.
        if (_codeBlock->isVisible() && !_code->text().trimmed().isEmpty())
            code = _code->text().trimmed();
        // Set before showProblem(), which then takes the button's action away and clears the
        // messages of the last try. Enter can still call save(), where the check at the top stops
        // it.
        _busy = true;
        _problem.reset();
        showProblem();
        _calls.run(QStringLiteral("save"),
                   [this, pin, password, code](TabroCallTicket& ticket) -> QCoro::Task<void> {
                       std::optional<TabroPinSaveProblem> problem;
                       try {
                           // The callable stays in the frame: its task may need it after the sheet is gone.
                           const TabroPinSave save = _save;
                           auto saveCall = save(pin, password, code);
                           problem = co_await ticket.step(saveCall);
                       } catch (const TabroFlowEnded&) {
                           // Passed on before any member is touched, unlike the other failures
                           // below, which unlock the form first.
                           throw;
                       } catch (...) {
                           // Lets the user try again after a failed call; the exception still goes
                           // on to whoever runs the task.
                           _busy = false;
                           showProblem();
                           throw;
                       }
                       // The route may have closed or gone during the wait, and then there is
                       // nothing left to pop or show.
                       if (!_route || _route->isClosed())
                           co_return;
                       if (!problem) {
                           // This value is what showTabroTillPinSheet() reads as its result. _busy
                           // stays set, so no second save starts while the sheet closes.
                           _route->pop(true);
                           co_return;
                       }
                       _busy = false;
                       _problem = problem;
                       // Nothing hides the block again, so from here on next() can lead to the
                       // code input and save() reads it.
                       if (problem->field == QStringLiteral("code"))
                           _codeBlock->show();
                       showProblem();
                   });
    }

    QPointer<TabroRoute> _route;
    TabroPinSave _save;
    bool _askPassword;
    bool _busy = false;
    std::optional<TabroPinSaveProblem> _problem;
    QLineEdit* _pin;
    // Null unless a password is asked, as is _passwordError.
    QLineEdit* _password = nullptr;
    QLineEdit* _code;
    QLabel* _pinError;
    QLabel* _passwordError = nullptr;
    QLabel* _codeError;
    QWidget* _codeBlock;
    TabroScreenCalls _calls;
    QWidget* _problemHolder;
    TabroButton* _saveButton;
};

} // namespace

// The callable and title are taken by value because a coroutine's frame keeps its own copies
// across the wait, where references could outlive what they refer to.
QCoro::Task<bool> showTabroTillPinSheet(QWidget* place, TabroPinSave save, QString title, bool askPassword) {
    const TabroOwnerWatch<QWidget> page(place);
    TabroRoute* route = showTabroSheet(place, [save, title, askPassword](TabroRoute* r) -> QWidget* {
        return new TillPinSheet(r, save, title, askPassword);
    });
    auto valueCall = TabroRoute::result(route);
    const std::optional<QVariant> value = co_await page.step(valueCall);
    // True only when the route ended with a true value, as after a save; a missing or empty result
    // counts as false.
    co_return value && value->toBool();
}
