/*
 * Lets the user edit a copy of the dispatch settings in a modal sheet and hands the edited copy
 * back to whoever opened it. The constructor builds the controls once, and apply() then fills them
 * from _edited. A change in a control writes one field of _edited and runs apply() again, so
 * notes, values and the visibility of dependent rows follow from that single copy. Saving pops the
 * route with _edited as its value, and ask() turns that into an optional result. _given keeps the
 * settings as they came in, for comparison.
 */
#include "ui/delivery/dispatch_settings_sheet.h"

#include "i18n/common/strings.h"
#include "state/common/record_edits.h"
#include "ui/common/bound_texts.h"
#include "ui/common/theme_inks.h"
#include "widgets/controls.h"
#include "widgets/overlay.h"
#include "widgets/screen_parts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Codes as they are stored in courierChoice; their order here is the order of the segments.
const QStringList kChoices{u"QUEUE"_s, u"FASTEST"_s};

// A press takes the shown value one step and lands inside the row's range, so a value the
// server sent outside it jumps in on the first press.
int clamped(int value, int low, int high) {
    // With the range 1 to 30, a stored 45 stepped down gives 44 and lands on 30, while 12 stepped
    // up simply gives 13.
    return std::clamp(value, low, high);
}

// The label takes all the spare width, which keeps the stepper at the far edge. Adding both to the
// layout makes them children of the row, so they may be created without a parent.
QWidget* stepperRow(QLabel* label, TabroQuantityStepper* stepper, QWidget* parent) {
    auto* row = new QWidget(parent);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(12);
    line->addWidget(label, 1);
    line->addWidget(stepper, 0, Qt::AlignVCenter);
    return row;
}

} // namespace

// _edited is copied from the member _given because the argument has already been moved from; this
// needs _given to be declared before _edited in the class.
DispatchSettingsSheet::DispatchSettingsSheet(DispatchSettings settings, TabroRoute* route, QWidget* parent)
    : TabroControl(parent), _given(std::move(settings)), _edited(_given) {
    setObjectName(u"dispatchSettingsSheet"_s);
    const DeliveryTexts& d = Strings::of(this).delivery();
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    BoundTexts& texts = boundTexts(this);
    QLabel* intro = texts.text(inkedLabel(nullptr, {}, 13, 400, LabelInk::muted, u"settingsIntro"_s), &DeliveryTexts::settingsIntro);
    // This callback is set only here; apply() later changes the segments and the selection around
    // it.
    _segments = new TabroSegmented({.onChanged = [this](const QVariant& value) {
        _edited.courierChoice = value.toString();
        apply();
    }});
    _segments->setObjectName(u"courierChoice"_s);
    _choiceNote = inkedLabel(nullptr, {}, 13, 400, LabelInk::muted, u"choiceNote"_s);
    _roadsRow = new TabroSwitchRow({});
    _roadsRow->setObjectName(u"roadRoutes"_s);
    _speedRow = new TabroSwitchRow({});
    _speedRow->setObjectName(u"liveSpeed"_s);
    _returningRow = new TabroSwitchRow({});
    _returningRow->setObjectName(u"returningCouriers"_s);

    _returningSteppers = new QWidget;
    _returningSteppers->setObjectName(u"returningSteppers"_s);
    auto* steppers = new QVBoxLayout(_returningSteppers);
    steppers->setContentsMargins(0, 0, 0, 0);
    steppers->setSpacing(14);
    _returningStepper = new TabroQuantityStepper({});
    _returningStepper->setObjectName(u"returningMinutes"_s);
    _toleranceStepper = new TabroQuantityStepper({});
    _toleranceStepper->setObjectName(u"tolerance"_s);
    const auto stepperLabel = [&texts](QString (DeliveryTexts::*text)() const) {
        return texts.text(inkedLabel(nullptr, {}, 14, 400, LabelInk::text), text);
    };
    steppers->addWidget(
        stepperRow(stepperLabel(&DeliveryTexts::returningMinutes), _returningStepper, _returningSteppers));
    steppers->addWidget(
        stepperRow(stepperLabel(&DeliveryTexts::toleranceMinutes), _toleranceStepper, _returningSteppers));

    _gainStepper = new TabroQuantityStepper({});
    _gainStepper->setObjectName(u"transferGain"_s);
    _transferNote = inkedLabel(nullptr, {}, 13, 400, LabelInk::muted, u"transferNote"_s);

    // The values go out as they stand in _edited: a number that came in outside its stepper's
    // range and was never pressed is returned unchanged.
    auto* save = new TabroButton({.action =
                                 [this, route] {
                                     if (route)
                                         route->pop(QVariant::fromValue(_edited));
                                 },
                             .fullWidth = true,
                             .key = u"dispatchSettingsSave"_s});
    texts.text(save, [](const Strings& s) { return s.common().save(); });

    auto* sheet = new TabroSheet({.title = d.dispatchSettings(),
                                  .children = {intro, texts.text(new TabroSectionLabel(d.whoGetsOrder()), &DeliveryTexts::whoGetsOrder), _segments,
                                               _choiceNote, _roadsRow, _speedRow, _returningRow,
                                               _returningSteppers, texts.text(new TabroSectionLabel(d.transferSection()), &DeliveryTexts::transferSection),
                                               stepperRow(stepperLabel(&DeliveryTexts::transferGain), _gainStepper, nullptr), _transferNote},
                                  .footer = save,
                                  .closeKey = u"dispatchSettingsClose"_s,
                                  .onClose =
                                      [route] {
                                          if (route)
                                              route->dismiss();
                                      }},
                                 this);
    outer->addWidget(sheet);
    // Has to come last, since apply() dereferences every control made above.
    apply();
}

// Not a coroutine itself, so the sheet opens at the call and not when the returned task is first
// awaited.
QCoro::Task<std::optional<DispatchSettings>> DispatchSettingsSheet::ask(QWidget* context,
                                                                        DispatchSettings settings) {
    TabroRoute* route = showTabroSheet(
        context, [settings](TabroRoute* r) -> QWidget* { return new DispatchSettingsSheet(settings, r); });
    // The route is passed as a parameter and not captured: the lambda object is gone once this
    // statement ends, while the coroutine keeps its own copy of its parameters across the wait.
    return [](TabroRoute* opened) -> QCoro::Task<std::optional<DispatchSettings>> {
        auto closedCall = TabroRoute::result(opened);
        const std::optional<QVariant> closed = co_await std::move(closedCall);
        // Closing without a value, or with a value of another type, counts as no answer, so the
        // caller can tell it from a save that changed nothing.
        if (!closed || !closed->canConvert<DispatchSettings>())
            co_return std::nullopt;
        co_return closed->value<DispatchSettings>();
    }(route);
}

DispatchChanges DispatchSettingsSheet::_changes() const {
    // In the table's order, which is the sheet's.
    return changedMembers(_given, _edited);
}

// Can be run any number of times, as it only reads _edited and sets every control from it. A new
// setting needs its control filled here, or the sheet will not show its value.
void DispatchSettingsSheet::apply() {
    const DeliveryTexts& d = Strings::of(this).delivery();
    std::vector<TabroSegment> segments;
    for (const QString& code : kChoices)
        segments.push_back({.value = code, .label = d.dispatchMode(code), .key = u"choice-"_s + code});
    // Starts from the current parameters so that the onChanged given in the constructor survives;
    // a fresh Params would drop it.
    TabroSegmented::Params segmentParams = _segments->params();
    segmentParams.segments = std::move(segments);
    // Another code (a manual mode) leaves both segments unselected.
    segmentParams.selected = _edited.courierChoice;
    _segments->setParams(std::move(segmentParams));
    _choiceNote->setText(_edited.courierChoice == u"QUEUE" ? d.queueNote() : d.fastestNote());

    // The row keeps the field pointer after this call returns, so it has to point into the member
    // _edited and never at a local copy.
    const auto switchRow = [this](TabroSwitchRow* row, const QString& title, const QString& note,
                                  bool* field) {
        row->setParams({.title = title, .note = note, .value = *field, .onChanged = [this, field](bool on) {
                            *field = on;
                            apply();
                        }});
    };
    // Availability changes only the note; the switch writes its field either way.
    switchRow(_roadsRow, d.roadRoutes(),
              _given.roadRoutesAvailable ? d.roadRoutesOn() : d.roadRoutesNotReady(), &_edited.roadRoutes);
    switchRow(_speedRow, d.liveSpeed(), d.liveSpeedNote(), &_edited.liveSpeed);
    // Turning it on or off shows or hides the two steppers under it at once.
    switchRow(_returningRow, d.returningCouriers(), d.returningNote(), &_edited.returningCouriers);
    // Hiding leaves both numbers in _edited, so switching off and on again brings back the same
    // minutes, and they are saved even while hidden.
    _returningSteppers->setVisible(_edited.returningCouriers);

    // Each control gets its whole parameter set anew, with the callback bound to one field and its
    // range. The name only builds the button keys, such as "tolerance-less" and "tolerance-more".
    const auto stepper = [this](TabroQuantityStepper* control, qint64* field, int low, int high,
                                const QString& name) {
        // Only the lower bound is handed to the control; the upper one is held by the callback. At
        // 30 of 30 a press for more reports 31, which is stored as 30 and shown again by apply().
        control->setParams({.value = int(*field),
                            .onChanged =
                                [this, field, low, high](int value) {
                                    *field = clamped(value, low, high);
                                    apply();
                                },
                            .min = low,
                            .lessKey = name + u"-less"_s,
                            .moreKey = name + u"-more"_s});
    };
    stepper(_returningStepper, &_edited.returningMinutes, 1, 30, u"returningMinutes"_s);
    // Unlike the other two, the tolerance may go down to 0.
    stepper(_toleranceStepper, &_edited.returningToleranceMinutes, 0, 15, u"tolerance"_s);
    stepper(_gainStepper, &_edited.transferGainMinutes, 1, 30, u"transferGain"_s);
    // Any code other than FASTEST, a manual mode included, gets the hint-only note.
    _transferNote->setText(_edited.courierChoice == u"FASTEST" ? d.transferAuto() : d.transferHintOnly());
}

#include "moc_dispatch_settings_sheet.cpp"
