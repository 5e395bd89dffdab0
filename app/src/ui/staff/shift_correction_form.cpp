/*
 * Builds and runs the form that corrects one shift's start and end or annuls the shift, either in
 * place or in a sheet of its own. Every edit leads to apply(), which asks _missing() what still
 * stops a save and hands the answer to the button; _save() asks again before it sends. Typed times
 * become moments through shiftTimeAt(), so the check and the request read the same text the same
 * way. _annul and _arrangement are the shared state: a change of either lays the grid out again,
 * and the button is set after that. correctShiftSheet() wraps the form in a sheet and waits for it
 * to close.
 */
#include "ui/staff/shift_correction_form.h"

#include "async/owner_watch.h"
#include "i18n/common/strings.h"
#include "i18n/staff/staff_texts.h"
#include "i18n/tabro_strings.h"
#include "state/common/business_controller.h"
#include "state/staff/staff_api.h"
#include "ui/common/bound_texts.h"
#include "ui/common/form_helpers.h"
#include "ui/common/guard.h"
#include "ui/staff/staff_time.h"
#include "widgets/controls.h"
#include "widgets/overlay.h"
#include "widgets/screen_parts.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

const QString kSave = u"save"_s;
// Both the field's length limit and the total shown in the counter.
constexpr int kReasonMost = 500;

// Such a shift has to be given an end; for the others an empty end is accepted.
bool notClosed(const TimesheetShift& shift) {
    return shift.problem == u"NOT_CLOSED"_s;
}

QLineEdit* lineField(QWidget* parent, const QString& key, const QString& text) {
    auto* edit = new QLineEdit(text, parent);
    edit->setObjectName(key);
    return edit;
}

} // namespace

// Turns typed hours and minutes into a moment on the day of the marked check-in, or on the next
// day if that is not later than `after`. With a check-in on 5 May and a start of 22:00, an end of
// "06:00" first gives 5 May 06:00, which is before the start, so the result is 6 May 06:00. It
// gives nothing for unreadable text or a shift without a marked check-in.
std::optional<QDateTime> shiftTimeAt(const BranchClock& clock, const TimesheetShift& shift,
                                     const QString& text, const std::optional<QDateTime>& after) {
    // Anchored, so the whole trimmed text has to be a time: "9:05" and "9.05" pass, "9:5" and
    // "9:05 h" do not. Static, so the pattern is built once.
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(uR"((\d{1,2})[:.](\d{2}))"_s));
    const QRegularExpressionMatch match = pattern.match(text.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    bool hoursOk = false;
    bool minutesOk = false;
    const int hours = match.captured(1).toInt(&hoursOk);
    const int minutes = match.captured(2).toInt(&minutesOk);
    // The pattern alone would let "24:00" or "12:75" through. Midnight is typed as "0:00".
    if (!hoursOk || !minutesOk || hours > 23 || minutes > 59)
        return std::nullopt;
    // The marked check-in decides the day, never a corrected start.
    if (!shift.checkInAt)
        return std::nullopt;
    const QDate day = clock.of(*shift.checkInAt).date();
    QDateTime at = clock.at(day.year(), day.month(), day.day(), hours, minutes);
    // Equal counts as not later: an end typed the same as the start lands on the next day, not on
    // a shift of no length.
    if (after && at <= *after) {
        // The same wall-clock time of the next calendar day, whatever the zone's clock did.
        const QDate next = day.addDays(1);
        at = clock.at(next.year(), next.month(), next.day(), hours, minutes);
    }
    return at;
}

ShiftCorrectionForm::ShiftCorrectionForm(BusinessController& controller, TimesheetShift shift,
                                         BranchClock clock, std::function<void()> onSaved,
                                         std::function<void()> onCancel, QWidget* parent)
    : AppScreen(controller, parent), _shift(std::move(shift)), _clock(std::move(clock)),
      _onSaved(std::move(onSaved)), _onCancel(std::move(onCancel)) {
    setObjectName(u"shiftCorrection-"_s + shiftId());
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);

    auto* head = new QHBoxLayout;
    head->setSpacing(8);
    auto* titles = new QVBoxLayout;
    titles->setSpacing(2);
    using Tone = TabroLabelStyles::Tone;
    BoundTexts& texts = boundTexts(this);
    const std::optional<QDate> day = _shift.businessDate;
    // Without a business date even a form in place falls back to the general title.
    const bool dayTitle = _inPlace() && day;
    QLabel* title = _styles.make(this, dayTitle ? 16 : 21, 700, Tone::text, u"correctionTitle"_s);
    // The day is captured by value because the text is made again when the language changes, long
    // after the constructor has returned.
    if (dayTitle)
        texts.text(title, [day = *day](const Strings& s) -> QString {
            return s.common().weekdayLong(day.dayOfWeek()) + u", "_s + s.common().dayMonth(day.day(), day.month());
        });
    else
        texts.text(title, &StaffTexts::correctShift);
    QLabel* subtitle = _styles.make(this, 13, 400, _inPlace() ? Tone::problem : Tone::muted, u"correctionSubtitle"_s);
    texts.bind(subtitle, [this, subtitle](const Strings& s) {
        const QString problem = problemText(_shift, _clock, s);
        QString words = problem;
        if (!_inPlace()) {
            QStringList parts{_shift.employeeName, problem};
            // An empty name or problem is dropped before joining, so no separator is left hanging:
            // an empty name with a problem shows the problem alone.
            parts.removeAll(QString());
            words = parts.join(u" · "_s);
        }
        subtitle->setText(words);
        subtitle->setVisible(!words.isEmpty());
    });
    titles->addWidget(title);
    titles->addWidget(subtitle);
    head->addLayout(titles, 1);
    if (_inPlace()) {
        auto* close = new TabroCloseButton([this] { _onCancel(); }, this);
        close->setObjectName(u"closeCorrection"_s);
        head->addWidget(close, 0, Qt::AlignTop);
    }
    column->addLayout(head);

    auto* choice = new TabroSegmented({.segments = {}, .selected = false, .onChanged = {}}, this);
    choice->setObjectName(u"correctionChoice"_s);
    texts.bind(choice, [this, choice](const Strings& s) {
        const StaffTexts& t = s.staff();
        // The parameters are replaced whole, so the current _annul is passed in again; otherwise a
        // change of language would put the choice back to new times.
        choice->setParams({.segments = {{.value = false, .label = t.newTime(), .key = u"correctTimes"_s},
                                        {.value = true, .label = t.annul(), .key = u"annulShift"_s}},
                           .selected = _annul,
                           .onChanged = [this](const QVariant& v) { _setAnnul(v.toBool()); }});
    });
    auto* choiceRow = new QHBoxLayout;
    choiceRow->addWidget(choice);
    choiceRow->addStretch(1);
    column->addLayout(choiceRow);

    auto* body = new QWidget(this);
    // Puts a caption above a field and returns the holder. _arrange() moves and hides these
    // holders, not the bare fields, so the caption and any note added to the holder's layout go
    // with it. It holds `texts` by reference and is called only inside the constructor.
    const auto box = [this, body, &texts](TextOf caption, QLineEdit* edit) {
        auto* holder = new QWidget(body);
        auto* v = new QVBoxLayout(holder);
        v->setContentsMargins(0, 0, 0, 0);
        v->setSpacing(4);
        v->addWidget(texts.text(_styles.make(holder, 12, 400, TabroLabelStyles::Tone::muted), std::move(caption)));
        edit->setParent(holder);
        v->addWidget(edit);
        return holder;
    };
    _start = lineField(body, u"shiftStart"_s, _hhmm(_clock, _shift.start()));
    _end = lineField(body, u"shiftEnd"_s, _hhmm(_clock, _shift.end()));
    _reason = lineField(body, u"shiftReason"_s, QString());
    _reason->setMaxLength(kReasonMost);
    texts.placeholder(_reason, &StaffTexts::reasonExample);
    _startBox = box(&StaffTexts::startHm, _start);
    _endBox = box(&StaffTexts::endHm, _end);
    if (!_inPlace() && notClosed(_shift)) {
        QLabel* endNote = _styles.make(_endBox, 12, 400, TabroLabelStyles::Tone::muted, u"endRequired"_s);
        texts.text(endNote, &StaffTexts::endRequired);
        // Room for two lines of text at most: with a line spacing of 16 that is 34 pixels.
        endNote->setMaximumHeight(endNote->fontMetrics().lineSpacing() * 2 + 2);
        _endBox->layout()->addWidget(endNote);
    }
    _reasonBox = box(&StaffTexts::reasonRequired, _reason);
    if (!_inPlace()) {
        _counter = _styles.make(_reasonBox, 12, 400, TabroLabelStyles::Tone::muted, u"reasonCounter"_s);
        _counter->setWordWrap(false);
        _counter->setAlignment(Qt::AlignRight);
        _reasonBox->layout()->addWidget(_counter);
    }
    _button = new TabroButton({.label = QString(), .key = u"saveCorrection"_s}, body);

    _grid = new QGridLayout(body);
    _grid->setContentsMargins(0, 0, 0, 0);
    _grid->setHorizontalSpacing(12);
    _grid->setVerticalSpacing(12);
    column->addWidget(body);

    connect(_start, &QLineEdit::textChanged, this, [this] { apply(); });
    connect(_end, &QLineEdit::textChanged, this, [this] { apply(); });
    connect(_reason, &QLineEdit::textChanged, this, [this] { apply(); });
    connect(_start, &QLineEdit::returnPressed, this, [this] { _end->setFocus(); });
    connect(_end, &QLineEdit::returnPressed, this, [this] { _reason->setFocus(); });
    // Enter in the reason presses the button: it saves, or shows what is missing; busy, the
    // button has no action and nothing happens.
    connect(_reason, &QLineEdit::returnPressed, this, [this] {
        if (_button->face()->isEnabled())
            _button->face()->click();
    });
    // Typing replaces the end shown.
    _end->selectAll();

    // Comes before the button is bound below, because apply() reads _arrangement to choose the
    // button's width.
    _arrange();
    // The button's words and what it says is missing follow the language.
    texts.bind(_button, [this](const Strings&) { apply(); });
}

QString ShiftCorrectionForm::shiftId() const {
    return _shift.id;
}

std::optional<QDateTime> ShiftCorrectionForm::_at(const QString& text,
                                                  const std::optional<QDateTime>& after) const {
    return shiftTimeAt(_clock, _shift, text, after);
}

// The first thing that stops a save, in the order start, end, reason, or nothing when the form can
// be saved. Annulling skips the times, so whatever is left in the hidden fields does not matter.
std::optional<QString> ShiftCorrectionForm::_missing(const StaffTexts& texts) const {
    if (!_annul) {
        const std::optional<QDateTime> start = _at(_start->text());
        if (!start)
            return texts.missingTime();
        const QString end = _end->text().trimmed();
        if (end.isEmpty() && notClosed(_shift))
            return texts.missingEnd();
        // The end is read against the typed start, as _save() does.
        if (!end.isEmpty() && !_at(end, start))
            return texts.missingTime();
    }
    // Spaces around the reason do not count: " ok " is two characters and still missing.
    if (_reason->text().trimmed().size() < 3)
        return texts.missingReason();
    return std::nullopt;
}

bool ShiftCorrectionForm::busy() const {
    return calls().busy(kSave);
}

// Checks the right, the running call and the fields itself, so it does not depend on the state the
// button was last given.
void ShiftCorrectionForm::_save() {
    if (!StaffApi::canCorrectShifts(controller()))
        return;
    if (busy() || _missing(Strings::of(this).staff()))
        return;
    // For an annulment both times stay unset; only the reason and the mark are sent.
    ShiftCorrection correction{.reason = _reason->text().trimmed(), .voided = _annul};
    if (!_annul) {
        correction.checkInAt = _at(_start->text());
        // The end is placed after the corrected start, not the marked one. An empty end leaves
        // checkOutAt unset.
        if (!_end->text().trimmed().isEmpty())
            correction.checkOutAt = _at(_end->text(), correction.checkInAt);
    }
    const QString id = shiftId();
    // Runs under the key that busy() asks about, which is what keeps a second save from starting.
    // The correction is captured by value, so typing during the call does not change what is sent.
    calls().run(kSave, [this, id, correction](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        auto saveCall = guard(this, [c, id, correction] { return StaffApi(*c).correctShift(id, correction); });
        const bool saved = co_await ticket.step(saveCall);
        if (saved && _onSaved) {
            // The callback may close the form: a copy runs.
            const std::function<void()> onSaved = _onSaved;
            onSaved();
        }
    });
}

void ShiftCorrectionForm::_setAnnul(bool annul) {
    if (annul == _annul)
        return;
    _annul = annul;
    // The arrangement may well stay the same, and _arrange() would then return early; clearing the
    // flag makes it hide or show the times and fill the cells again.
    _arranged = false;
    _arrange();
    apply();
    if (_annul)
        _reason->setFocus();
}

// Chooses the arrangement by width and places the four parts in the grid. It does nothing when the
// choice is unchanged, so frequent resizing stays cheap; a caller that needs the grid redone
// clears _arranged first.
void ShiftCorrectionForm::_arrange() {
    _scale = TabroTextScale::factor();
    const int w = width();
    Arrangement wanted = Arrangement::column;
    // One row on a wide form in place; halves down to a small form of its own, as in a sheet.
    if (_inPlace() && widthClass() == WidthClass::wide)
        wanted = Arrangement::row;
    else if (w >= 360 * _scale)
        wanted = Arrangement::halves;
    if (_arranged && wanted == _arrangement)
        return;
    _arranged = true;
    _arrangement = wanted;
    // Only takes the parts out of the grid: they stay children of the body and keep their
    // contents.
    for (QWidget* w : {_startBox, _endBox, _reasonBox, static_cast<QWidget*>(_button)})
        _grid->removeWidget(w);
    // A grid keeps its column settings after the widgets leave. The stretch that the row gives
    // column 2 would otherwise leave an empty third column taking space beside the halves.
    for (int i = 0; i < 4; ++i) {
        _grid->setColumnStretch(i, 0);
        _grid->setColumnMinimumWidth(i, 0);
    }
    const int narrow = int(180 * _scale);
    _startBox->setVisible(!_annul);
    _endBox->setVisible(!_annul);
    // Undoes setFixedWidth() from the row, which sets both the least and the greatest width; the
    // fields could not fill their halves with it.
    for (QWidget* w : {_startBox, _endBox}) {
        w->setMinimumWidth(0);
        w->setMaximumWidth(QWIDGETSIZE_MAX);
    }
    switch (_arrangement) {
    case Arrangement::row: {
        int at = 0;
        if (!_annul) {
            _startBox->setFixedWidth(narrow);
            _endBox->setFixedWidth(narrow);
            _grid->addWidget(_startBox, 0, at++, Qt::AlignTop);
            _grid->addWidget(_endBox, 0, at++, Qt::AlignTop);
        }
        // The column follows the parts before it: with times the reason is in 2 and the button in
        // 3, when annulling they are in 0 and 1. The stretch goes to the reason's column, and only
        // then does `at` move on.
        _grid->addWidget(_reasonBox, 0, at, Qt::AlignTop);
        _grid->setColumnStretch(at++, 1);
        _grid->addWidget(_button, 0, at, Qt::AlignBottom);
        break;
    }
    case Arrangement::halves: {
        int row = 0;
        if (!_annul) {
            _grid->addWidget(_startBox, row, 0, Qt::AlignTop);
            _grid->addWidget(_endBox, row++, 1, Qt::AlignTop);
        }
        _grid->setColumnStretch(0, 1);
        _grid->setColumnStretch(1, 1);
        _grid->addWidget(_reasonBox, row++, 0, 1, 2);
        _grid->addWidget(_button, row, 0, 1, 2);
        break;
    }
    case Arrangement::column: {
        int row = 0;
        if (!_annul) {
            _grid->addWidget(_startBox, row++, 0);
            _grid->addWidget(_endBox, row++, 0);
        }
        _grid->setColumnStretch(0, 1);
        _grid->addWidget(_reasonBox, row++, 0);
        _grid->addWidget(_button, row, 0);
        break;
    }
    }
    // The form and what holds it are measured again for the new arrangement: the heights they
    // kept were for the one before.
    for (QWidget* w = this; w; w = w->parentWidget()) {
        if (w->layout())
            w->layout()->invalidate();
        w->updateGeometry();
        // The window or scroll area itself is still refreshed; the walk ends after it.
        if (w->isWindow() || qobject_cast<QScrollArea*>(w))
            break;
    }
}

void ShiftCorrectionForm::restyle() {
    _styles.restyle(theme());
}

// Brings the button and the counter in line with the fields, the choice, the language and the
// arrangement. Does nothing until there is a button.
void ShiftCorrectionForm::apply() {
    if (!_button)
        return;
    const StaffTexts& texts = Strings::of(this).staff();
    const std::optional<QString> missing = _missing(texts);
    _button->setParams({.label = texts.saveCorrection(),
                        .action = busy() ? std::function<void()>() : std::function<void()>([this] { _save(); }),
                        .kind = TabroButtonKind::main,
                        .fullWidth = _arrangement != Arrangement::row,
                        .missing = missing,
                        .key = u"saveCorrection"_s});
    // Counts the text untrimmed, as the field's own limit does, so it reaches 500/500 just when
    // typing stops.
    if (_counter)
        _counter->setText(QString::number(_reason->text().size()) + u'/' + QString::number(kReasonMost));
}

void ShiftCorrectionForm::resizeEvent(QResizeEvent* event) {
    AppScreen::resizeEvent(event);
    const Arrangement was = _arrangement;
    _arrange();
    // The button's full width depends on the arrangement, so it is set again only when that
    // changed.
    if (was != _arrangement)
        apply();
}

void ShiftCorrectionForm::keyPressEvent(QKeyEvent* event) {
    if (_inPlace() && event->key() == Qt::Key_Escape) {
        event->accept();
        _onCancel();
        return;
    }
    AppScreen::keyPressEvent(event);
}

void ShiftCorrectionForm::firstShow() {
    // The end is what is most often fixed.
    if (_annul)
        _reason->setFocus();
    else
        _end->setFocus();
}

// Gives true after a save and nothing for any other way of closing, never false. The shift and
// clock are taken by value because the coroutine goes on after its caller's expression has ended;
// the controller is only referred to and has to outlive the sheet.
QCoro::Task<std::optional<bool>> correctShiftSheet(QWidget* context, BusinessController& controller,
                                                   TimesheetShift shift, BranchClock clock) {
    const TabroOwnerWatch<QWidget> watched(context);
    BusinessController* c = &controller;
    TabroRoute* route = showTabroSheet(context, [c, shift, clock](TabroRoute* sheet) -> QWidget* {
        auto* scroll = new QScrollArea;
        scroll->setObjectName(u"correctShiftSheet"_s);
        // The content follows the sheet's width, and through its resize the form picks its
        // arrangement.
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        auto* inner = new QWidget;
        auto* v = new QVBoxLayout(inner);
        v->setContentsMargins(20, 0, 20, 20);
        // The value popped here is what the wait below receives as its result.
        v->addWidget(new ShiftCorrectionForm(*c, shift, clock, [sheet] { sheet->pop(true); }));
        v->addStretch(1);
        scroll->setWidget(inner);
        return scroll;
    });
    // The sheet goes with the page it was opened for: its wait ends then, and a save made in it
    // afterwards would reload nothing.
    if (route && context)
        QObject::connect(context, &QObject::destroyed, route, [route] { route->dismiss(); });
    auto closedCall = TabroRoute::result(route);
    const std::optional<QVariant> closed = co_await watched.step(closedCall);
    if (closed && closed->toBool())
        co_return true;
    co_return std::nullopt;
}

#include "moc_shift_correction_form.cpp"
