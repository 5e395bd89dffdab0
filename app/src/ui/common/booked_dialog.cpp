/*
 * Carries a money operation's dialog from its widgets to its opener. The frame and back button
 * refuse to close while a send is under way, and a failed send is sorted into either a message
 * that stays in the dialog or a record in the shared BookedDialogEnd. That end is how the dialog
 * and its opener communicate beyond the route's value: closeIfRecorded closes the route on it, and
 * bookedDialogValue reads it once the route has ended.
 */
#include "ui/common/booked_dialog.h"

#include "api/api_exception.h"
#include "api/lost_answer.h"
#include "async/owner_watch.h"
#include "async/spawn.h"
#include "i18n/common/strings.h"
#include "i18n/tabro_strings.h"
#include "widgets/controls.h"
#include "widgets/overlay.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QVariant>

// The guarded pointer turns null when the route is destroyed, while the plain one keeps the
// address for comparison and must not be dereferenced. A null end is replaced by a fresh one, so
// end() can rely on there being one.
BookedDialogRoute::BookedDialogRoute(TabroRoute* route, std::shared_ptr<BookedDialogEnd> end)
    : _route(route), _routeObject(route), _end(end ? std::move(end) : std::make_shared<BookedDialogEnd>()) {}

bool BookedDialogRoute::gone() const {
    return !_route || _route->isClosed();
}

// Closing a route that has already closed or been destroyed does nothing, so callers need not test
// first.
void BookedDialogRoute::_pop(const QVariant& value) const {
    if (!gone())
        _route->pop(value);
}

// True means the end is recorded, even if the route had gone before; the caller then has nothing
// more to show.
bool BookedDialogRoute::closeIfRecorded() const {
    if (!_end->recorded)
        return false;
    close();
    return true;
}

bool BookedDialogRoute::holds(bool busy, const QObject* watched, const QEvent* event) const {
    return holdsDismissal(busy, _routeObject, watched, event);
}

BookedDialogParts buildBookedDialog(QWidget* dialog, BookedDialogFrame params) {
    BookedDialogParts parts;
    auto* footer = new QWidget;
    auto* actions = new QHBoxLayout(footer);
    actions->setContentsMargins(0, 0, 0, 0);
    actions->addStretch(1);
    parts.back = new TabroButton({.kind = TabroButtonKind::secondary, .key = params.backKey}, footer);
    parts.submit = new TabroButton({.kind = params.submitKind, .key = params.submitKey}, footer);
    actions->addWidget(parts.back, 0, Qt::AlignTop);
    actions->addWidget(parts.submit, 0, Qt::AlignTop);
    parts.frame =
        new TabroDialogFrame({.title = QString(),
                              .content = params.content,
                              .footer = footer,
                              .onClose = whileOwnerLives(dialog,
                                                         [booked = params.booked, sending = params.sending] {
                                                             // The flag is read through its pointer at the moment
                                                             // of the click, so a send begun after the frame was
                                                             // built still blocks closing.
                                                             if (!*sending)
                                                                 booked->close();
                                                         })},
                             dialog);
    auto* layout = new QVBoxLayout(dialog);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(parts.frame);
    return parts;
}

QWidget* labelledField(QWidget* parent, QLabel* label, QWidget* control, QLabel* hint) {
    auto* box = new QWidget(parent);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    // Label, control and hint move into the box, which then owns them: deleting the box deletes
    // them too.
    label->setParent(box);
    control->setParent(box);
    column->addWidget(label);
    column->addWidget(control);
    if (hint) {
        hint->setParent(box);
        column->addWidget(hint);
    }
    return box;
}

BookedReason makeBookedReason(QWidget* parent, TabroLabelStyles& styles, const QString& key,
                              std::function<void()> changed) {
    BookedReason made;
    made.label = styles.make(parent, 13, QFont::Medium, TabroLabelStyles::Tone::muted);
    made.edit = new QLineEdit;
    made.edit->setObjectName(key);
    made.edit->setMaxLength(500);
    // The edit is also the connection's context, so changed is not called once the edit is
    // destroyed.
    QObject::connect(made.edit, &QLineEdit::textChanged, made.edit, std::move(changed));
    made.field = labelledField(parent, made.label, made.edit);
    return made;
}

bool reasonTooShort(const QLineEdit* reason) {
    // Counts what is left after trimming: " ab " has 2 characters and is too short, "abc" passes.
    return reason->text().trimmed().size() < 3;
}

void showBackButton(TabroButton* back, const Strings& strings, bool sending, std::function<void()> close,
                    const QString& key) {
    // The parameters are built from scratch at each call, so kind and key must be repeated or they
    // would fall back to their defaults.
    back->setParams({.label = strings.common().back(),
                     .action = sending ? std::function<void()>() : std::move(close),
                     .kind = TabroButtonKind::secondary,
                     .key = key});
}

std::optional<QString> sortSendFailure(std::exception_ptr failure, const OperationRecorded& ifBooked,
                                       BookedDialogEnd& end, const Strings& strings,
                                       const SendFailureTexts& texts) {
    // Rethrowing lets the catch clauses pick the case by type. The first two fill the end and fall
    // through to the empty result; the others return a message and leave the end untouched.
    try {
        std::rethrow_exception(failure);
    } catch (const OperationRecorded& recorded) {
        // Booked under this name already: a retry here could only fail, a new dialog could send
        // it twice.
        end.recorded = recorded;
    } catch (const FormatException&) {
        // A success of the wrong shape: the operation may be booked, so no retry under a new key.
        end.recorded = ifBooked;
    } catch (const ApiException& refusal) {
        return refusal.userMessage(strings);
    } catch (const OfflineException& lost) {
        // A request that may have reached the server gets the unanswered text, one that surely did
        // not the plain offline text.
        return offlineKindOf(lost).maybeDone ? texts.unanswered : texts.offline;
    } catch (...) {
        return texts.failed;
    }
    return std::nullopt;
}

BookedSendOutcome bookedSendFailed(const BookedDialogRoute& booked, std::exception_ptr failure,
                                   const BookedSendParams& params) {
    const Strings& strings = Strings::of(params.dialog);
    // ended stays false here. With no message, the caller has to go on to closeIfRecorded, which
    // finds the record just placed in the end.
    return BookedSendOutcome{
        .message = sortSendFailure(failure, params.ifBooked, booked.end(), strings, params.texts(strings))};
}

QCoro::Task<std::optional<QVariant>> bookedDialogValue(QWidget* context, TabroRoute* route,
                                                       std::shared_ptr<BookedDialogEnd> end, PageRefresh refresh) {
    const TabroOwnerWatch<QWidget> caller(context);
    auto endedCall = TabroRoute::result(route);
    const std::optional<QVariant> value = co_await caller.step(endedCall);
    // Read only after the route has ended, when the dialog has had its last chance to fill it. A
    // recorded end outweighs any value: the opener gets none, and learns of the operation through
    // the refresh and message instead. The shared pointer keeps the end alive though the dialog
    // may be gone.
    if (end->recorded) {
        auto recordedCall = page_frame_detail::afterRecorded(caller.owner(), *end->recorded, std::move(refresh));
        co_await caller.step(recordedCall);
        co_return std::nullopt;
    }
    co_return value;
}
