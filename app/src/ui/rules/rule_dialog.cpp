/*
 * Builds the body of a dialog for one rule and closes it with a RuleChange popped through the
 * route. The constructor lays out the widgets that the rule's type and rights call for. User
 * actions then change a few members (_chosen, _number, _text, _day, _historyShown, _history), and
 * apply() derives captions, selection, visibility and Save's action from them. Since apply() also
 * runs for read-only rules, it tests the pointers of optional widgets before use. Picking a day,
 * confirming a cancellation and loading the history run as keyed coroutines through calls(), whose
 * changed signal leads back to apply().
 */
#include "ui/rules/rule_dialog.h"

#include "async/owner_watch.h"
#include "format/display_forms.h"
#include "i18n/common/strings.h"
#include "i18n/tabro_strings.h"
#include "theme/tabro_icon.h"
#include "ui/common/bound_texts.h"
#include "ui/common/card_parts.h"
#include "ui/common/guard.h"
#include "ui/common/theme_inks.h"
#include "ui/rules/rule_texts.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/date_time_pickers.h"
#include "widgets/overlay.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include <limits>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kWidth = 600;

// NUMBER and MONEY share the digit field and are parsed by typedRuleValue(); for other types
// _number is never read back, although it is filled at construction.
bool numeric(const NetworkRule& rule) {
    return rule.type == u"NUMBER" || rule.type == u"MONEY";
}

// Seeds the edit fields with the same plain form that ruleChanged() compares, so an untouched
// 1500000 starts as "1500000", without grouping or unit.
QString startText(const RuleValue& value) {
    return ruleValueForm(value);
}

} // namespace

// _p is declared before _chosen, _number and _text, so it already holds the moved params when they
// are initialised from _p.rule.value. Reordering those members in the class would make them read
// an unconstructed _p.
RuleDialog::RuleDialog(BusinessController& controller, RuleDialogParams params, TabroRoute* route, QWidget* parent)
    : AppScreen(controller, parent), _p(std::move(params)), _route(route), _chosen(_p.rule.value),
      _number(startText(_p.rule.value)), _text(startText(_p.rule.value)) {
    setObjectName(u"ruleDialogBody"_s);
    // Refers to the member, since the params argument has been moved from by now.
    const NetworkRule& rule = _p.rule;
    BoundTexts& texts = boundTexts(this);
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);

    // The blank title and text are placeholders; the callback bound below words the notice from
    // the rule and the current strings.
    auto* now = new TabroNotice({.tone = TabroStatus::neutral, .title = u" "_s, .text = u" "_s, .key = u"ruleNow"_s},
                                content);
    texts.bind(now, [this, now](const Strings& strings) {
        const NetworkRule& rule = _p.rule;
        now->setTexts(strings.settings().nowIs(ruleValueText(rule, rule.value, strings)), ruleSourceText(rule, strings));
    });
    column->addWidget(now);
    // The lambdas made in this loop take their own copy of the change, because they run long after
    // the loop variable is gone.
    for (const ScheduledRuleChange& change : rule.scheduled) {
        TabroButton* cancel = nullptr;
        // For a read-only rule cancel stays null: the notice gets no trailing button, and the
        // caption binding below has to be skipped.
        if (rule.canChange)
            cancel = new TabroButton({.label = u" "_s,
                                      .action = [this, change] { _cancelScheduled(change); },
                                      .kind = TabroButtonKind::text,
                                      .compact = true,
                                      .key = u"ruleCancelScheduled-"_s + change.id});
        auto* notice = new TabroNotice({.tone = TabroStatus::info,
                                        .title = u" "_s,
                                        .text = u" "_s,
                                        .trailing = cancel,
                                        .key = u"ruleScheduled-"_s + change.id},
                                       content);
        texts.bind(notice, [this, notice, change](const Strings& strings) {
            notice->setTexts(strings.settings().fromDay(_dayText(dayOf(change.effectiveDate))) + u": "_s +
                                 ruleValueText(_p.rule, change.value, strings),
                             strings.settings().notYetInForce());
        });
        if (cancel)
            texts.text(cancel, &SettingsTexts::cancel);
        column->addWidget(notice);
    }

    // Read-only rules get an explanation in place of the editor, so _switch, _field, _counter,
    // _tiles, the day tiles and _save keep their empty defaults.
    if (rule.canChange) {
        column->addWidget(
            texts.text(inkedLabel(content, {}, 13, QFont::Medium, LabelInk::muted), &SettingsTexts::newValue));
        column->addWidget(_makeEditor());
        // The day choice hangs on the rule's money flag, not on its type being MONEY; the two are
        // separate fields of the rule.
        if (rule.money)
            column->addWidget(_makeDayChoice());
    } else {
        column->addWidget(
            texts.text(inkedLabel(content, {}, 14, QFont::Normal, LabelInk::muted, u"ruleReadOnly"_s),
                       [this](const Strings& strings) { return ruleReadOnlyText(_p.rule, _p.level, strings); }));
    }
    // Made for read-only rules too: apply() uses _error and the history widgets without a null
    // test, so they must exist before its first call.
    _error = inkedLabel(content, {}, 13, QFont::Normal, LabelInk::problem, u"ruleError"_s);
    column->addWidget(_error);

    _historyToggle = new TabroButton({.label = u" "_s,
                                      .action = [this] { _toggleHistory(); },
                                      .glyph = TabroIcon::named(u"history"),
                                      .kind = TabroButtonKind::text,
                                      .key = u"ruleHistory"_s},
                                     content);
    column->addWidget(_historyToggle, 0, Qt::AlignLeft);
    _historyLoading = new QProgressBar(content);
    _historyLoading->setObjectName(u"ruleHistoryLoading"_s);
    // An equal minimum and maximum of 0 turns the bar into Qt's busy indicator, as the length of
    // the history request is unknown.
    _historyLoading->setRange(0, 0);
    _historyLoading->setTextVisible(false);
    _historyLoading->setFixedHeight(4);
    column->addWidget(_historyLoading);
    _neverChanged = texts.text(
        inkedLabel(content, {}, 13, QFont::Normal, LabelInk::muted, u"ruleNeverChanged"_s),
        &SettingsTexts::neverChanged);
    column->addWidget(_neverChanged);
    // The entry blocks get a container of their own, so that _fillHistory() can delete its direct
    // children without touching the rest of the dialog.
    _historyList = new QWidget(content);
    _historyList->setObjectName(u"ruleHistoryList"_s);
    _historyLines = new QVBoxLayout(_historyList);
    _historyLines->setContentsMargins(0, 0, 0, 0);
    _historyLines->setSpacing(8);
    column->addWidget(_historyList);

    QWidget* footer = nullptr;
    if (rule.canChange) {
        footer = new QWidget;
        auto* actions = new QHBoxLayout(footer);
        actions->setContentsMargins(0, 0, 0, 0);
        actions->addStretch(1);
        // Going back to the default makes sense just for a value set at this level; an inherited
        // one has nothing here to remove.
        if (rule.setHere) {
            auto* reset = new TabroButton({.label = u" "_s,
                                      .action = [this] {
                                          // A default RuleChange has no value, no day and no id to
                                          // cancel, which the receiver reads as "back to the
                                          // default". It pops at once, whatever stands in the
                                          // editor.
                                          if (_route)
                                              _route->pop(QVariant::fromValue(RuleChange{}));
                                      },
                                      .kind = TabroButtonKind::secondary,
                                      .key = u"ruleReset"_s},
                                     footer);
            texts.text(reset, &SettingsTexts::asDefault);
            actions->addWidget(reset);
        }
        // Gets no action here: apply() gives it one while there is a valid, changed value and
        // takes it away otherwise.
        _save = new TabroButton({.label = u" "_s, .kind = TabroButtonKind::main, .key = u"ruleSave"_s}, footer);
        texts.text(_save, [](const Strings& strings) { return strings.common().save(); });
        actions->addWidget(_save);
    }

    // Joins section and level with a dot when both are there: "A" and "B" give "A · B". With an
    // empty section the eyebrow is just "B", with an empty caption just "A".
    QString eyebrow = rule.sectionTitle;
    if (!_p.levelCaption.isEmpty())
        eyebrow += (eyebrow.isEmpty() ? QString() : u" · "_s) + _p.levelCaption;
    // content and footer were created without a parent and are handed over to the frame here; a
    // null footer stands for a rule that cannot be changed.
    auto* frame = new TabroDialogFrame({.title = rule.title,
                                        .eyebrow = eyebrow,
                                        .subtitle = rule.hint.isEmpty() ? std::nullopt : std::optional(rule.hint),
                                        .content = content,
                                        .footer = footer,
                                        .onClose = whileOwnerLives(this,
                                                                   [this] {
                                                                       if (_route)
                                                                           _route->dismiss();
                                                                   })},
                                       this);
    frame->setObjectName(u"ruleDialog"_s);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(frame);
    // Redraws whenever a keyed call reports a change, so the dialog follows the running requests
    // as well as the user's input.
    connect(&calls(), &TabroScreenCalls::changed, this, [this] { apply(); });
    // Comes last because it replaces the placeholder titles and reads the widgets created above;
    // before this call tiles, switch and history button have blank captions.
    apply();
}

// The factory keeps the params by value but the controller as a pointer, so the controller must
// outlive the dialog. The lambda's copy is const, hence each RuleDialog built from it receives a
// copy of the params.
TabroRoute* RuleDialog::show(QWidget* context, BusinessController& controller, RuleDialogParams params) {
    BusinessController* c = &controller;
    return showTabroDialog(
        context, [c, params = std::move(params)](TabroRoute* route) -> QWidget* { return new RuleDialog(*c, params, route); },
        kWidth);
}

// Creates one kind of editor by type and stores just the pointers that belong to it; apply() tells
// from those pointers what to refresh. _field serves both the numeric and the TEXT editor, each
// with its own handler.
QWidget* RuleDialog::_makeEditor() {
    const NetworkRule& rule = _p.rule;
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    if (rule.type == u"BOOL") {
        // A rule without a value is drawn as off, yet _chosen stays empty until the user flips the
        // switch, so Save remains disabled: toSave() returns none and ruleChanged() refuses it.
        _switch = new TabroSwitchRow({.title = u" "_s,
                                      .value = _chosen && _chosen->toBool(),
                                      .onChanged = [this](bool on) { _choose(QJsonValue(on)); }},
                                     box);
        _switch->setObjectName(u"ruleSwitch"_s);
        column->addWidget(_switch);
    } else if (numeric(rule)) {
        auto* line = new QHBoxLayout;
        _field = new QLineEdit(_number, box);
        _field->setObjectName(u"ruleNumber"_s);
        // The hint merely suggests a keypad to virtual keyboards; the validator is what keeps
        // other characters from being typed. Its pattern also accepts an empty field, which
        // typedRuleValue() then reports as an error.
        _field->setInputMethodHints(Qt::ImhDigitsOnly);
        _field->setValidator(new QRegularExpressionValidator(QRegularExpression(u"[0-9]*"_s), _field));
        // _number mirrors the field, so that toSave() and _typedError() work from the member and
        // never touch the widget. apply() then refreshes the error and Save on each keystroke.
        connect(_field, &QLineEdit::textChanged, this, [this](const QString& text) {
            _number = text;
            apply();
        });
        line->addWidget(_field, 1);
        _unit = inkedLabel(box, {}, 14, QFont::Normal, LabelInk::muted, u"ruleUnit"_s);
        _unit->setText(rule.unit);
        _unit->setVisible(!rule.unit.isEmpty());
        line->addWidget(_unit);
        column->addLayout(line);
        if (rule.type == u"NUMBER") {
            column->addWidget(
                boundTexts(this).text(inkedLabel(box, {}, 12, QFont::Normal, LabelInk::muted, u"ruleRange"_s),
                           [this](const Strings& strings) {
                               // Absent bounds are shown as 0 and 2147483648, the same fallbacks
                               // typedRuleValue() checks against. Change both places together, or
                               // the hint will promise a range the check does not keep.
                               const NetworkRule& rule = _p.rule;
                               return strings.settings().range(QString::number(rule.min.value_or(0)),
                                                               QString::number(rule.max.value_or(2147483648LL)),
                                                               QString());
                           }));
        }
    } else if (rule.type == u"TEXT") {
        _field = new QLineEdit(_text, box);
        _field->setObjectName(u"ruleText"_s);
        // The rule's maximum is 64-bit and Qt's limit is an int, so a larger one is cut to the int
        // maximum. Without a positive maximum the field keeps Qt's default length.
        if (rule.max && *rule.max > 0)
            _field->setMaxLength(int(std::min<qint64>(*rule.max, std::numeric_limits<int>::max())));
        connect(_field, &QLineEdit::textChanged, this, [this](const QString& text) {
            _text = text;
            apply();
        });
        column->addWidget(_field);
        _counter = inkedLabel(box, {}, 12, QFont::Normal, LabelInk::muted, u"ruleTextCount"_s);
        _counter->setAlignment(Qt::AlignRight);
        column->addWidget(_counter);
    } else {
        // APPROVAL has three fixed codes and ignores the rule's options; the remaining types offer
        // the options in their given order. A type with no options ends up with no tiles.
        QList<QJsonValue> values;
        if (rule.type == u"APPROVAL")
            values = {QJsonValue(u"ALLOW"_s), QJsonValue(u"CONFIRM"_s), QJsonValue(u"DENY"_s)};
        else
            for (const RuleOption& option : rule.options)
                values.append(option.value);
        for (const QJsonValue& value : values) {
            auto* tile = new TabroRadioTile({.title = u" "_s, .onTap = [this, value] { _choose(value); }}, box);
            tile->setObjectName(u"ruleChoice-"_s + ruleValueForm(value));
            // The tile is kept with its value, so apply() can compare that value with _chosen and
            // title it again.
            _tiles.push_back({.value = value, .tile = tile});
            column->addWidget(tile);
        }
    }
    return box;
}

// Both tiles express one member: an empty _day selects "from today", a set one selects the chosen
// day. apply() words and selects them.
QWidget* RuleDialog::_makeDayChoice() {
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 4, 0, 0);
    column->setSpacing(8);
    column->addWidget(boundTexts(this).text(inkedLabel(box, {}, 13, QFont::Medium, LabelInk::muted),
                                            &SettingsTexts::fromWhichDay));
    _fromToday = new TabroRadioTile({.title = u" "_s,
                                     .onTap =
                                         [this] {
                                             // Drops a day picked earlier, so the change closes
                                             // without a day, meaning today.
                                             _day.reset();
                                             apply();
                                         }},
                                    box);
    _fromToday->setObjectName(u"ruleFromToday"_s);
    column->addWidget(_fromToday);
    // Tapping does not select the tile by itself; it becomes selected once the picker has returned
    // a valid day.
    _fromDay = new TabroRadioTile({.title = u" "_s, .onTap = [this] { _pickDay(); }}, box);
    _fromDay->setObjectName(u"ruleFromDay"_s);
    column->addWidget(_fromDay);
    return box;
}

// Switch and tiles both report here. The tapped widget is not trusted to hold the state: apply()
// redraws the selection from _chosen, which keeps exactly one tile selected.
void RuleDialog::_choose(const QJsonValue& value) {
    _chosen = value;
    apply();
}

// Opens the date picker and keeps its answer in _day. Days run from the screen's day to
// ruleLastDay(), so for a screen day of 2025-03-05 the range ends on 2027-12-31.
void RuleDialog::_pickDay() {
    calls().run(u"day"_s, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        const QDate first = _p.screenDay;
        // Reopening starts at the day picked before; the first time it proposes the day after the
        // screen's day, such as 6 March for 5 March.
        const QDate proposed = _day.value_or(_p.screenDay.addDays(1));
        auto pickCall = showTabroDatePicker(this, {.title = Strings::of(this).settings().fromWhichDayActs(),
                                                   .first = first,
                                                   .last = ruleLastDay(_p.screenDay),
                                                   .initial = proposed});
        const std::optional<QDate> picked = co_await ticket.step(pickCall);
        // A picker closed without a date leaves _day as it was, so backing out neither clears an
        // earlier choice nor selects the day tile.
        if (picked && picked->isValid())
            _day = *picked;
        apply();
    });
}

// Asks for confirmation, then closes the dialog with the id of the scheduled change. An edit in
// progress is not part of that result, since value and day stay empty.
void RuleDialog::_cancelScheduled(const ScheduledRuleChange& change) {
    // The change is captured by value because the id is needed after the coroutine has been
    // suspended for the question.
    calls().run(u"cancelScheduled"_s, [this, change](TabroCallTicket& ticket) -> QCoro::Task<void> {
        const SettingsTexts& s = Strings::of(this).settings();
        const QString day = _dayText(dayOf(change.effectiveDate));
        auto askCall = confirmKeyed(this, u"ruleCancelScheduledAsk"_s, s.cancelChangeAsk(day), s.cancelChangeText(day),
                                    Strings::of(this).common().back(), s.cancelChange(), u"ruleCancelScheduledYes"_s);
        const bool yes = co_await ticket.step(askCall);
        // Any answer but yes leaves the dialog open with the edits untouched.
        if (yes && _route)
            _route->pop(QVariant::fromValue(RuleChange{.cancelScheduled = change.id}));
    });
}

// Flips visibility at once and loads on demand. Once loaded, the entries stay in _history for the
// life of the dialog, so further toggles send no request.
void RuleDialog::_toggleHistory() {
    _historyShown = !_historyShown;
    // Runs before the request starts, so the button's caption and the busy bar react to the click
    // without waiting for the answer.
    apply();
    // Nothing to load when the section was just hidden, the entries are already here, or an
    // earlier request still runs. The last case arises when the user hides and shows the section
    // while waiting.
    if (!_historyShown || _history || calls().busy(u"history"_s))
        return;
    calls().run(u"history"_s, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto historyCall = guard(this, [load = _p.history] { return load(); });
        const std::optional<QList<RuleHistoryEntry>> entries = co_await ticket.step(historyCall);
        // No result means the load failed or was given up: _history stays empty, so hiding and
        // showing the section asks again. A loaded but empty list is a different state and shows
        // "never changed".
        if (!entries)
            co_return;
        _history = *entries;
        // The blocks are built before apply() makes the list visible.
        _fillHistory();
        apply();
    });
}

void RuleDialog::_fillHistory() {
    // Direct children only: deleting a block also deletes the labels inside it, and a recursive
    // search would list those labels too and delete them twice. The layout is no widget, so it
    // survives and takes the new blocks.
    qDeleteAll(_historyList->findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
    if (!_history)
        return;
    BoundTexts& texts = boundTexts(this);
    for (int i = 0; i < _history->size(); ++i) {
        auto* block = new QWidget(_historyList);
        block->setObjectName(u"ruleHistoryEntry-"_s + QString::number(i));
        auto* lines = new QVBoxLayout(block);
        lines->setContentsMargins(0, 8, 0, 0);
        lines->setSpacing(2);
        lines->addWidget(new TabroDivider(Qt::Horizontal, block));
        QLabel* head = inkedLabel(block, {}, 12, QFont::Normal, LabelInk::muted);
        QLabel* text = inkedLabel(block, {}, 14, QFont::Normal, LabelInk::text);
        lines->addWidget(head);
        lines->addWidget(text);
        _historyLines->addWidget(block);
        // Copied, because the bound callbacks below keep the entry beyond this loop pass.
        const RuleHistoryEntry entry = _history->at(i);
        texts.text(head, [this, entry](const Strings& strings) { return ruleHistoryHead(entry, _p.screenDay, strings); });
        texts.text(text, [this, entry](const Strings& strings) {
            return ruleHistoryText(_p.rule, entry, _p.screenDay, strings);
        });
    }
}

QString RuleDialog::_dayText(const QDate& day) const {
    return ruleDay(day, _p.screenDay, Strings::of(this).common());
}

// None for types without typed digits; there _number has no field behind it and judging it would
// raise a pointless error.
std::optional<QString> RuleDialog::_typedError() const {
    if (!numeric(_p.rule))
        return std::nullopt;
    return typedRuleValue(_p.rule, _number, Strings::of(this)).error;
}

// Works the value out anew from the state on each call. Unparsable digits give none, while an
// empty TEXT gives an empty string, which is a value and can be saved.
RuleValue RuleDialog::toSave() const {
    const NetworkRule& rule = _p.rule;
    if (numeric(rule))
        return typedRuleValue(rule, _number, Strings::of(this)).value;
    if (rule.type == u"TEXT")
        return QJsonValue(ruleTextToSave(_text));
    return _chosen;
}

void RuleDialog::retranslate() {
    // The tiles, the switch and the history button are worded from the choice of the moment.
    apply();
}

// Safe to repeat, since it derives what it shows from the members and does not alter the user's
// choice. Any code that changes those members has to call it afterwards, or captions and Save go
// stale.
void RuleDialog::apply() {
    const Strings& strings = Strings::of(this);
    const SettingsTexts& s = strings.settings();
    const NetworkRule& rule = _p.rule;
    // The params carry the callback along with title and state, so it is passed again with each
    // refresh; the same goes for the tiles below.
    if (_switch)
        _switch->setParams({.title = s.onOff(_chosen && _chosen->toBool()),
                            .value = _chosen && _chosen->toBool(),
                            .onChanged = [this](bool on) { _choose(QJsonValue(on)); }});
    for (const Tile& each : _tiles) {
        // Approval tiles take title and note from their code, as they have no option to look a
        // title up in.
        if (rule.type == u"APPROVAL") {
            const QString code = ruleValueForm(each.value);
            each.tile->setParams({.title = s.approval(code),
                                  .note = s.approvalNote(code),
                                  .selected = _chosen == each.value,
                                  .onTap = [this, value = each.value] { _choose(value); }});
            continue;
        }
        // The title is found by comparing option values; while _chosen is empty it equals no
        // tile's value, so none is selected.
        QString title;
        for (const RuleOption& option : rule.options)
            if (option.value == each.value)
                title = option.title;
        each.tile->setParams(
            {.title = title, .selected = _chosen == each.value, .onTap = [this, value = each.value] { _choose(value); }});
    }
    // Counts the text as typed, before ruleTextToSave() collapses blanks: "a  b" counts 4 although
    // 3 characters would be saved. With a maximum of 200 it reads "4/200".
    if (_counter)
        _counter->setText(rule.max ? QString::number(_text.size()) + u'/' + QString::number(*rule.max)
                                   : QString::number(_text.size()));
    if (_fromToday) {
        QString note = s.fromTodayNote();
        // A change from today leaves the scheduled ones in place, so the note names the day of
        // each of them.
        for (const ScheduledRuleChange& change : rule.scheduled)
            note += u' ' + s.laterChangeStays(_dayText(dayOf(change.effectiveDate)));
        _todayNote = note;
        _fromToday->setParams({.title = s.fromToday(), .note = note, .selected = !_day, .onTap = [this] {
                                   _day.reset();
                                   apply();
                               }});
        QString dayNote = s.untilThenOld();
        // Here just a scheduled change on the very day picked matters, as the new one replaces it.
        // Days are compared as text, so ymd() and effectiveDate must share one format.
        if (_day)
            for (const ScheduledRuleChange& change : rule.scheduled)
                if (change.effectiveDate == ymd(*_day))
                    dayNote += u' ' + s.changeReplaced(_dayText(*_day), ruleValueText(rule, change.value, strings));
        _dayNote = dayNote;
        _fromDay->setParams({.title = _day ? s.fromDay(_dayText(*_day)) : s.fromChosenDay(),
                             .note = dayNote,
                             .selected = _day.has_value(),
                             .onTap = [this] { _pickDay(); }});
    }
    // A read-only rule must not show an input error: with no value its _number is empty, which
    // would otherwise be reported although there is no field.
    const std::optional<QString> error = rule.canChange ? _typedError() : std::nullopt;
    _error->setText(error.value_or(QString()));
    _error->setVisible(error.has_value());
    if (_save) {
        const RuleValue value = toSave();
        // Needs both: input that parses, and a value that changes something at this level.
        const bool ready = !error && ruleChanged(rule, value);
        // When not ready Save gets an empty function in place of an action. The click handler
        // calls toSave() itself, so it sends the state at the time of the click.
        _save->setAction(ready ? std::function<void()>([this] {
            if (!_route)
                return;
            RuleChange change{.value = toSave()};
            // Without a picked day the field stays empty, meaning today. Rules without a day
            // choice always take this path, since _pickDay() alone sets _day.
            if (_day)
                change.day = ymd(*_day);
            _route->pop(QVariant::fromValue(change));
        })
                               : std::function<void()>());
    }
    _historyToggle->setLabel(_historyShown ? s.hideHistory() : s.changeHistory());
    // At most one of the three shows: the bar while there is no list, the note for an empty list,
    // the blocks for a filled one. With the section hidden none does.
    _historyLoading->setVisible(_historyShown && !_history);
    _neverChanged->setVisible(_historyShown && _history && _history->isEmpty());
    _historyList->setVisible(_historyShown && _history && !_history->isEmpty());
}

#include "moc_rule_dialog.cpp"
