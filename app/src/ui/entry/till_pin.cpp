/*
 * Shows whether the user's own till PIN is set and runs the sheets that save a PIN or leave the
 * network. The row draws itself at once with its title, then asks the controller and is rebuilt
 * with the state when the answer comes. Both PIN editors hand a save function to one shared sheet;
 * a save returns nothing on success or a problem to show, so failures travel as values and not as
 * exceptions. Leaving the network is separate: it needs a confirmed answer before the controller
 * is called.
 */
#include "ui/entry/till_pin.h"

#include "api/api_exception.h"
#include "async/owner_watch.h"
#include "async/spawn.h"
#include "connect/network_directory.h"
#include "i18n/common/strings.h"
#include "i18n/tabro_strings.h"
#include "state/common/business_controller.h"
#include "state/staff/staff_api.h"
#include "ui/common/controller_texts.h"
#include "ui/common/error_message.h"
#include "ui/common/guard.h"
#include "ui/common/message_area.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/overlay.h"
#include "widgets/screen_parts.h"

#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

// The row is built before the load starts, so the title stands while the answer is awaited, and a
// failed load leaves something to tap.
TillPinRow::TillPinRow(BusinessController& controller, std::function<void(bool)> action, QWidget* parent)
    : QWidget(parent), _action(std::move(action)) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    build();
    load(&controller);
}

// There are three cases: no answer yet gives no text, and an answer gives the words for set or not
// set. Unknown must not read as "not set" here, though the tap handler treats both alike.
std::optional<QString> TillPinRow::stateText() const {
    const TabroStrings& k = TabroStrings::of(this);
    if (!_set)
        return std::nullopt;
    return *_set ? k.tillPinSet() : k.tillPinNotSet();
}

// Another language re-words the row where it stands.
void TillPinRow::changeEvent(QEvent* event) {
    // No row exists until the first build, and a language event before that has nothing to
    // re-word. The state is kept in _set, so new words need no new request.
    if (event->type() == QEvent::LanguageChange && _row)
        _row->setTexts(TabroStrings::of(this).tillPin(), stateText());
    QWidget::changeEvent(event);
}

// Runs once from the constructor and again after a successful load. The second run replaces the
// row in the same layout position.
void TillPinRow::build() {
    const TabroStrings& k = TabroStrings::of(this);
    const std::optional<QString> state = stateText();
    // The row is this one's own: it goes with it.
    auto* row = new TabroListRow({.title = k.tillPin(),
                                  .subtitle = state,
                                  .onTap =
                                      [this] {
                                          // _set is read at the moment of the tap and not when the
                                          // row is made, so the action gets the newest answer.
                                          if (_action)
                                              _action(_set.value_or(false));
                                      },
                                  .inNavGroup = true});
    row->setObjectName(QStringLiteral("tillPin"));
    row->setMinimumHeight(56);
    // The row makes its own labels, so the one holding the state is found by its text and given a
    // name to look it up by.
    for (QLabel* label : row->findChildren<QLabel*>())
        if (state && label->text() == *state)
            label->setObjectName(QStringLiteral("tillPinState"));
    if (_row) {
        // replaceWidget hands back the old layout item, which the caller owns, and does not delete
        // the old widget. Both are deleted here, or each rebuild would leave them behind.
        delete layout()->replaceWidget(_row, row);
        delete _row;
    } else {
        layout()->addWidget(row);
    }
    _row = row;
}

void TillPinRow::load(BusinessController* controller) {
    _calls.run(QStringLiteral("load"), [this, controller](TabroCallTicket& ticket) -> QCoro::Task<void> {
        try {
            auto setCall = controller->tillPinSet();
            const bool set = co_await ticket.step(setCall);
            _set = set;
            build();
        } catch (const TabroFlowEnded&) {
            // The end of the flow is no failed read and has to reach the runner. This handler must
            // stay ahead of the catch-all, which would swallow it.
            throw;
        } catch (...) {
            // Without an answer the row shows its title only.
        }
    });
}

// Turns any exception into one message and, where possible, the field it belongs to. For a
// validation refusal the first entry with a message wins: an entry for "pin" without messages
// followed by one for "code" saying "Wrong" gives "Wrong" at "code". Everything else gets the
// general error text and no field.
TabroPinSaveProblem pinSaveProblem(std::exception_ptr error, const Strings& strings) {
    try {
        std::rethrow_exception(error);
    } catch (const ApiException& refusal) {
        if (refusal.code == QStringLiteral("VALIDATION_FAILED")) {
            for (const ValidationEntry& entry : refusal.validation.entries) {
                if (entry.messages.isEmpty())
                    continue;
                const QString field = entry.field.value_or(QString());
                static const QStringList known{QStringLiteral("pin"), QStringLiteral("password"),
                                               QStringLiteral("code")};
                // A field outside the three known names still shows its message, only without a
                // field to attach it to.
                return {entry.messages.first(),
                        known.contains(field) ? std::optional<QString>(field) : std::nullopt};
            }
        }
    } catch (...) {
    }
    // Also reached by a validation refusal whose entries all lack messages, so the caller gets a
    // problem in every case.
    return {errorMessage(error, strings), std::nullopt};
}

namespace {
// The sheets' saves: a refusal comes back as the problem to show.
QCoro::Task<std::optional<TabroPinSaveProblem>>
saveOwnPin(BusinessController* c, QString pin, std::optional<QString> password, std::optional<QString> code) {
    try {
        auto setCall = c->setTillPin(pin, password.value_or(QString()), code);
        // The await stays inside the try: a refusal is thrown when the task is resumed, and
        // outside it the sheet would get an exception and not a problem.
        co_await std::move(setCall);
    } catch (...) {
        co_return pinSaveProblem(std::current_exception(), stringsOf(*c));
    }
    co_return std::nullopt;
}

// The strings come by value because the coroutine is suspended during the request and must hold
// its own copies.
QCoro::Task<std::optional<TabroPinSaveProblem>> saveEmployeePin(BusinessController* c, QString employeeId,
                                                                QString pin) {
    try {
        auto setCall = StaffApi(*c).setEmployeePin(employeeId, pin);
        co_await std::move(setCall);
    } catch (...) {
        co_return pinSaveProblem(std::current_exception(), stringsOf(*c));
    }
    co_return std::nullopt;
}

// Completes with whether a PIN was saved. The message appears only after a save, and the watch on
// the context guards the step across the wait.
QCoro::Task<bool> pinSheet(QWidget* context, TabroPinSave save, QString title, bool askPassword) {
    const TabroOwnerWatch<QWidget> place(context);
    auto sheetCall = showTabroTillPinSheet(context, std::move(save), title, askPassword);
    const bool saved = co_await place.step(sheetCall);
    if (saved)
        showInfo(place, TabroStrings::of(place).pinSaved());
    co_return saved;
}
} // namespace

QCoro::Task<bool> editOwnTillPin(QWidget* context, BusinessController& controller, bool isSet) {
    const TabroStrings& k = TabroStrings::of(context);
    BusinessController* c = &controller;
    // The save keeps a plain pointer, so the controller has to outlive the sheet.
    TabroPinSave save = [c](QString pin, std::optional<QString> password, std::optional<QString> code) {
        return saveOwnPin(c, pin, password, code);
    };
    // Whether a PIN is already set changes only the title; the password is asked for either way.
    return pinSheet(context, std::move(save), isSet ? k.changePin() : k.setPin(), true);
}

QCoro::Task<bool> setEmployeeTillPin(QWidget* context, BusinessController& controller, QString employeeId) {
    BusinessController* c = &controller;
    // Password and code are ignored, matching the sheet, which is opened here without asking for a
    // password.
    TabroPinSave save = [c, employeeId](QString pin, std::optional<QString>, std::optional<QString>) {
        return saveEmployeePin(c, employeeId, pin);
    };
    return pinSheet(context, std::move(save), TabroStrings::of(context).setPin(), false);
}

QCoro::Task<void> changeNetwork(QWidget* context, BusinessController& controller) {
    const TabroOwnerWatch<QWidget> place(context);
    const TabroStrings& k = TabroStrings::of(context);
    std::optional<QString> name;
    if (const auto& link = controller.join().link())
        name = link->name;
    const QString title = k.changeNetworkTitle();
    const QString note = k.changeNetworkText(name);
    const QString action = k.changeNetworkAction();
    TabroRoute* route = showTabroSheet(context, [title, note, action](TabroRoute* r) -> QWidget* {
        auto* text = new TabroNote(note, true);
        // Only this button pops the sheet with true, which is what the check after the wait looks
        // for.
        TabroButtonParams p{.label = action, .action = [r] { r->pop(true); }};
        p.kind = TabroButtonKind::danger;
        p.fullWidth = true;
        p.key = QStringLiteral("confirmChangeNetwork");
        QPointer<TabroRoute> route(r);
        return new TabroSheet({.title = title,
                               .children = {text},
                               .footer = new TabroButton(p),
                               .closeKey = QStringLiteral("closeChangeNetwork"),
                               .onClose = [route] {
                                   if (route)
                                       route->dismiss();
                               }});
    });
    auto answerCall = TabroRoute::result(route);
    const std::optional<QVariant> answer = co_await place.step(answerCall);
    // Closing the sheet without confirming ends here, before anything on the device changes.
    if (!answer || !answer->toBool())
        co_return;
    BusinessController* c = &controller;
    auto leaveCall = guard(place, [c] { return c->leaveNetwork(); });
    co_await place.step(leaveCall);
}

#include "moc_till_pin.cpp"
