/*
 * Draws one column of shift cards from a row and a shift list handed over at construction, and
 * builds the whole column again when the shift under correction changes. _correcting holds that
 * shift's id: _rebuild drops the old widgets and asks _card for new ones, and _card puts the
 * correction form in place of the usual lines where the id matches. A saved form and a finished
 * pay action both end in _corrected, which awaits the reload callback and then pops the route with
 * true. The shifts held here are not refreshed by that reload, which is why the sheet closes after
 * it.
 */
#include "ui/staff/person_week.h"

#include "async/awaiters.h"
#include "i18n/common/strings.h"
#include "i18n/staff/staff_texts.h"
#include "state/common/business_controller.h"
#include "state/staff/staff_api.h"
#include "ui/common/bound_texts.h"
#include "ui/common/wrap_layout.h"
#include "ui/staff/shift_correction_form.h"
#include "ui/staff/shift_pay_view.h"
#include "ui/staff/staff_time.h"
#include "ui/staff/timesheet_tab.h"
#include "widgets/charts.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/overlay.h"

#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

const QString kChanged = u"changed"_s;

// A status outside the three named ones still gets a chip, in the neutral tone.
TabroStatus toneOf(const QString& status) {
    if (status == u"OPEN")
        return TabroStatus::success;
    if (status == u"CORRECTED")
        return TabroStatus::info;
    if (status == u"PROBLEM")
        return TabroStatus::problem;
    return TabroStatus::neutral;
}

} // namespace

PersonWeek::PersonWeek(BusinessController& controller, TimesheetRow row, QList<TimesheetShift> shifts,
                       BranchClock clock, std::function<QCoro::Task<void>()> changed, QWidget* parent)
    : AppScreen(controller, parent), _row(std::move(row)), _shifts(std::move(shifts)),
      _clock(std::move(clock)), _changed(std::move(changed)) {
    setObjectName(u"personWeek"_s);
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(u"personWeekList"_s);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // Made without a parent: setWidget hands it to the scroll area, which then owns it together
    // with _column. The layout is installed before that call, as QScrollArea expects of the widget
    // it is given.
    auto* inner = new QWidget;
    _column = new QVBoxLayout(inner);
    _column->setContentsMargins(20, 0, 20, 20);
    _column->setSpacing(8);
    scroll->setWidget(inner);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);
    // Has to come last, since _rebuild adds to _column.
    _rebuild();
}

QString PersonWeek::_secondLine(const Strings& strings, const TimesheetShift& shift) const {
    // A problem shift shows its problem alone; hours and restaurant appear for the others.
    return shift.problemShift() ? problemText(shift, _clock, strings)
                                : hoursText(strings, shift.hours) + u" · "_s + shift.restaurantName;
}

// One optional id means at most one open form: choosing another shift closes the first, and its
// unsaved input goes with the old widgets. This runs from inside a button or form that _rebuild is
// about to remove, so those widgets are handed to tabroDropLater, not deleted on the spot.
void PersonWeek::_correct(std::optional<QString> shiftId) {
    _correcting = std::move(shiftId);
    _rebuild();
}

void PersonWeek::_corrected() {
    calls().run(kChanged, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        // Without a callback an already finished task stands in, so both cases take the same path
        // to the closing step. The task is a local of the coroutine and so lives as long as the
        // await on it.
        auto reloadCall = _changed ? _changed() : doneTask();
        co_await ticket.step(reloadCall);
        // Here only while the sheet lives: one already closed is not closed again.
        if (TabroRoute* route = TabroRoute::of(this); route && !route->isClosed())
            route->pop(true);
    });
}

QWidget* PersonWeek::_card(const TimesheetShift& shift) {
    BoundTexts& bound = boundTexts(this);
    const TabroTheme& t = theme();
    const QString id = shift.id;
    auto* body = new QWidget;
    auto* v = new QVBoxLayout(body);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(6);
    // An empty optional equals no id, so with nothing under correction each card takes the branch
    // below.
    if (_correcting == id) {
        // The first callback follows a saved correction and leads to reload and close; the second
        // only clears the id and brings the card back.
        _form = new ShiftCorrectionForm(
            controller(), shift, _clock, [this] { _corrected(); }, [this] { _correct(std::nullopt); });
        v->addWidget(_form);
    } else {
        QString head = _ddmm(shift.businessDate) + u" · "_s + _hhmm(_clock, shift.start());
        if (const QString end = _hhmm(_clock, shift.end()); !end.isEmpty())
            head += u" · "_s + end;
        QLabel* first = tabroMakeLabel(body, head);
        first->setObjectName(u"shiftHead"_s);
        tabroStyleLabel(first, 14, 600, t.neutrals.text);
        v->addWidget(first);
        const QString status = shift.status;
        QLabel* secondLabel = tabroMakeLabel(body, QString());
        // The shift is captured by value, so the text does not depend on the reference argument
        // once this method has returned.
        bound.text(secondLabel, [this, shift](const Strings& s) { return _secondLine(s, shift); });
        secondLabel->setObjectName(u"shiftSecond"_s);
        tabroStyleLabel(secondLabel, 13, 400, t.neutrals.muted);
        v->addWidget(secondLabel);
        if (shift.pay) {
            auto* view = new ShiftPayView(*shift.pay, body);
            view->setObjectName(u"shiftPay-"_s + id);
            v->addWidget(view);
        }
        auto* controls = new QWidget(body);
        auto* wrap = new WrapLayout(controls, 8, true);
        auto* chip = new TabroChip(QString(), toneOf(status), controls);
        bound.text(chip, [status](const Strings& s) { return s.staff().shiftStatus(status); });
        chip->setObjectName(u"shiftStatus"_s);
        wrap->addWidget(chip);
        // Two conditions: the right to correct, and a shift that is no longer OPEN. A CORRECTED
        // one passes and can be corrected again.
        if (StaffApi::canCorrectShifts(controller()) && status != u"OPEN") {
            auto* fix = new TabroButton({.action = [this, id] { _correct(id); },
                                         .kind = TabroButtonKind::text,
                                         .compact = true,
                                         .key = u"fixShift-"_s + id},
                                        controls);
            bound.text(fix, &StaffTexts::fixShift);
            wrap->addWidget(fix);
        }
        // The sheet's own flow reloads the timesheet and closes the sheet.
        const auto done = [this] {
            // The pay actions expect a task back. _corrected starts its own call and a finished
            // task is returned, so the action does not wait for the reload.
            _corrected();
            return doneTask();
        };
        if (shift.pay)
            for (QWidget* action : shiftPayActions(this, controller(), id, *shift.pay, done))
                wrap->addWidget(action);
        v->addWidget(controls);
    }
    auto* card = new TabroPanel({.child = body, .padding = QMargins(14, 12, 14, 12)});
    card->setObjectName(u"shift-"_s + id);
    return card;
}

void PersonWeek::_rebuild() {
    for (QWidget* part : std::as_const(_parts)) {
        _column->removeWidget(part);
        tabroDropLater(part);
    }
    _parts.clear();
    // A QPointer clears itself only when its object is destroyed, and the old form may still exist
    // at this point. _card sets the pointer again if a shift is under correction.
    _form = nullptr;
    BoundTexts& bound = boundTexts(this);
    const TabroTheme& t = theme();
    // Each widget goes into the layout and into _parts. One added to the layout alone would
    // survive the next rebuild and stay beside its successor.
    const auto add = [this](QWidget* w) {
        _column->addWidget(w);
        _parts.append(w);
    };
    QLabel* title = tabroMakeLabel(nullptr, _row.fullName);
    title->setObjectName(u"personName"_s);
    tabroStyleLabel(title, 21, 700, t.neutrals.text);
    add(title);
    QLabel* subtitle = tabroMakeLabel(nullptr, QString());
    bound.text(subtitle, [position = _row.positionName, hours = _row.hours](const Strings& s) {
        return s.staff().positionCounted(position, hoursText(s, hours));
    });
    subtitle->setObjectName(u"personSubtitle"_s);
    tabroStyleLabel(subtitle, 14, 400, t.neutrals.muted);
    add(subtitle);
    if (_shifts.isEmpty()) {
        QLabel* none = bound.text(tabroMakeLabel(nullptr, QString()), &StaffTexts::noShiftsWeek);
        none->setObjectName(u"noShiftsWeek"_s);
        tabroStyleLabel(none, 14, 400, t.neutrals.muted);
        add(none);
    }
    for (const TimesheetShift& shift : std::as_const(_shifts))
        add(_card(shift));
    // Takes the spare height so that the cards keep to the top. It is a part like the others, so
    // each rebuild puts it at the end again.
    auto* end = new QWidget;
    end->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    add(end);
}

#include "moc_person_week.cpp"
