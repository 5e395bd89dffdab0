/*
 * Shows the running pause and extra time of online orders and lets the user start, extend or end
 * them, for one restaurant in a panel and for several in a banner. Both read their state from the
 * server, keep it, and rebuild their widgets from it after each answer; texts are bound
 * separately, so a change of language needs no rebuild. The panel's start() first asks for an
 * option in the dialog, which works on a copy of the record and hands back the option's code.
 * Starts and ends run under one call key per widget, and apply() takes the actions off the buttons
 * while that key is busy.
 */
#include "ui/control/online_pause_panel.h"

#include "async/owner_watch.h"
#include "format/json_number.h"
#include "i18n/common/strings.h"
#include "i18n/control/control_texts.h"
#include "i18n/tabro_strings.h"
#include "state/common/business_controller.h"
#include "state/control/control_api.h"
#include "ui/common/bound_texts.h"
#include "ui/common/form_helpers.h"
#include "ui/common/guard.h"
#include "ui/common/message_area.h"
#include "ui/common/theme_inks.h"
#include "widgets/charts.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/overlay.h"
#include "widgets/screen_parts.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Separate from the action key: a running load does not hold the buttons back, and an action can
// start a load before it has finished itself.
const QString kLoad = u"load"_s;
// Starts and ends share one key: while one runs, no other is sent.
const QString kAction = u"action"_s;

const ControlTexts& texts(const QWidget* w) {
    return Strings::of(w).control();
}

// The layout is a QVBoxLayout in every case; the _redraw() methods rely on that when they cast
// layout() to add their lines.
QWidget* column(int spacing, QWidget* parent = nullptr) {
    auto* w = new QWidget(parent);
    auto* box = new QVBoxLayout(w);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(spacing);
    return w;
}

// The stretch goes on the side opposite the buttons: after them by default, before them for a
// dialog's footer.
QWidget* buttonRow(const std::vector<QWidget*>& buttons, bool alignEnd = false) {
    auto* row = new QWidget;
    auto* box = new QHBoxLayout(row);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(8);
    if (alignEnd)
        box->addStretch(1);
    for (QWidget* b : buttons)
        box->addWidget(b);
    if (!alignEnd)
        box->addStretch(1);
    return row;
}

// Remembers a button with what it does, so that apply() can hold it back while an action runs.
TabroButton* held(QList<TabroButton*>& buttons, QList<std::function<void()>>& actions, TabroButtonParams p) {
    // The action is copied before p is moved into the button. Both lists grow together, so index i
    // means the same button in each; holdWhile() depends on it.
    actions.append(p.action);
    auto* button = new TabroButton(std::move(p));
    buttons.append(button);
    return button;
}

// The widget's own text, a text of the control group, bound on the owner: it follows the language.
template <class W> W* worded(QWidget* owner, W* widget, std::function<QString(const ControlTexts&)> text) {
    boundTexts(owner).text(widget, [text = std::move(text)](const Strings& s) { return text(s.control()); });
    return widget;
}

// A plain line of a callout whose text follows the language.
QLabel* wordedLine(QWidget* owner, std::function<QString(const ControlTexts&)> text) {
    return worded(owner, TabroCallout::textLine({}), std::move(text));
}

// A callout's caption that follows the language.
TabroCallout* wordedCaption(QWidget* owner, TabroCallout* callout, std::function<QString(const ControlTexts&)> text) {
    boundTexts(owner).bind(callout, [callout, text = std::move(text)](const Strings& s) { callout->setCaption(text(s.control())); });
    return callout;
}

// A button counts as held when its current action is empty, so just those whose state differs from
// busy are touched and repeated calls change nothing. The original action comes back from the
// list, since the button itself no longer has it.
void holdWhile(bool busy, const QList<TabroButton*>& buttons, const QList<std::function<void()>>& actions) {
    for (qsizetype i = 0; i < buttons.size(); ++i) {
        const bool held = !buttons[i]->params().action;
        if (busy != held)
            buttons[i]->setAction(busy ? std::function<void()>() : actions[i]);
    }
}

} // namespace

// ---- Panel -------------------------------------------------------------------------------------

OnlinePausePanel::OnlinePausePanel(BusinessController& controller, QString restaurantId, QWidget* parent)
    : AppScreen(controller, parent), _restaurantId(std::move(restaurantId)) {
    setObjectName(u"onlinePausePanel"_s);
    _root = new QVBoxLayout(this);
    _root->setContentsMargins(0, 0, 0, 0);
    // With no record yet this draws nothing; the panel appears when _load() passes the first
    // record to _take().
    _redraw();
    _load();
}

// Support is checked before the status, so an unsupported channel is named as such whatever its
// status says. A status other than SENT and FAILED, an empty one included, reads as waiting.
QString OnlinePausePanel::channelLine(const ControlTexts& t, const PauseChannel& channel) {
    const QString& name = channel.name;
    if (!channel.supported)
        return t.aggregatorUnsupported(name);
    const QString& status = channel.status;
    if (status == u"SENT")
        return t.aggregatorPaused(name);
    if (status == u"FAILED")
        return t.aggregatorRefused(name);
    return t.aggregatorWaiting(name);
}

void OnlinePausePanel::_load() {
    calls().run(kLoad, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        const QString id = _restaurantId;
        auto readCall = guard(this, [c, id] { return ControlApi(*c).pauseOf(id); });
        const std::optional<OnlinePauseState> record = co_await ticket.step(readCall);
        // Without a record the panel keeps what it showed before, which after a failed first load
        // is nothing.
        if (record)
            _take(*record);
    });
}

// The one way a new record gets in, from a load, a start or an end. The signal goes out last, so a
// listener finds both the record and the widgets up to date.
void OnlinePausePanel::_take(const OnlinePauseState& record) {
    _record = record;
    _redraw();
    Q_EMIT recordChanged();
}

// Also extends a pause: the same PAUSE kind is sent while one is running, and the dialog then
// offers just the later ends. A record is needed first because the options come from it.
void OnlinePausePanel::start(const QString& kind) {
    if (!_record || calls().busy(kAction))
        return;
    // The key is taken before the dialog opens, so the action counts as running while the user is
    // still choosing, and a second start() or end() returns at once.
    calls().run(kAction, [this, kind](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto askCall = OnlinePauseDialog::ask(this, *_record, kind);
        const std::optional<QString> option = co_await ticket.step(askCall);
        // The dialog was left without a choice, so nothing is sent and the record stays.
        if (!option)
            co_return;
        BusinessController* c = &controller();
        const QString id = _restaurantId;
        auto startCall =
            guard(this, [c, id, kind, choice = *option] { return ControlApi(*c).startPause(id, kind, choice); });
        const std::optional<OnlinePauseState> record = co_await ticket.step(startCall);
        if (record)
            _take(*record);
    });
}

// Ends the pause or the extra time named by kind, without asking first. The server's answer is the
// whole new state, so it replaces the record just as after a start.
void OnlinePausePanel::end(const QString& kind) {
    if (!_record || calls().busy(kAction))
        return;
    calls().run(kAction, [this, kind](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        const QString id = _restaurantId;
        auto endCall = guard(this, [c, id, kind] { return ControlApi(*c).endPause(id, kind); });
        const std::optional<OnlinePauseState> record = co_await ticket.step(endCall);
        if (record)
            _take(*record);
    });
}

void OnlinePausePanel::apply() {
    holdWhile(calls().busy(kAction), _buttons, _actions);
}

void OnlinePausePanel::_redraw() {
    // Made for each record; its texts are bound, so a change of language re-words it in place.
    _buttons.clear();
    // Emptied along with the panel that is dropped: the lists point to its buttons, and
    // holdWhile() must not reach them any more.
    _actions.clear();
    dropLater(_shown);
    if (!_record)
        return;
    const ControlTexts& t = texts(this);
    const OnlinePauseState& r = *_record;
    // Pause and extra time are independent, so there are four cases. With a pause alone the panel
    // shows the pause callout, the channel lines and a start button for extra time; with both it
    // shows two callouts and no start buttons.
    const bool paused = r.pause.has_value();
    const bool extra = r.extra.has_value();
    QWidget* body = column(12);
    auto* box = static_cast<QVBoxLayout*>(body->layout());
    using Text = std::function<QString(const ControlTexts&)>;
    // Each button of the panel is made here, so each one is registered with held() and follows the
    // running action.
    const auto button = [this](Text label, QString key, TabroButtonKind kind, std::function<void()> action,
                               TabroIcon glyph = {}) {
        return worded(this,
                      held(_buttons, _actions,
                           {.action = std::move(action), .glyph = glyph, .kind = kind, .compact = true, .key = std::move(key)}),
                      std::move(label));
    };
    if (!paused && !extra)
        box->addWidget(worded(this, themedLabel({}, 14, 400, mutedInk, u"acceptingAsUsual"_s),
                              [](const ControlTexts& t) { return t.acceptingAsUsual(); }));
    if (paused) {
        const RunningPause& pause = *r.pause;
        std::vector<QWidget*> buttons{button([](const ControlTexts& t) { return t.endPause(); }, u"endPause"_s,
                                             TabroButtonKind::main, [this] { end(u"PAUSE"_s); })};
        // A pause that lasts until the end of the day gets no button to extend it.
        if (!pause.untilEndOfDay)
            buttons.push_back(button([](const ControlTexts& t) { return t.extend(); }, u"extendPause"_s,
                                     TabroButtonKind::secondary, [this] { start(u"PAUSE"_s); }));
        auto* callout = new TabroCallout(
            {.tone = TabroStatus::attention,
             .caption = t.pausedUntil(pause.untilText),
             .lines = {wordedLine(this, [](const ControlTexts& t) { return t.notAcceptingNew(); }),
                       wordedLine(this, [name = pause.startedByName](const ControlTexts& t) { return t.pauseWhoStarted(name); }),
                       buttonRow(buttons)}});
        callout->setObjectName(u"pauseCallout"_s);
        // The caption is given at construction in the current language and bound here for later
        // changes. The end text is captured by value because the next record replaces the one r
        // refers to.
        wordedCaption(this, callout, [until = pause.untilText](const ControlTexts& t) { return t.pausedUntil(until); });
        box->addWidget(callout);
    }
    if (extra) {
        const int m = r.extra->extraMinutes;
        auto* callout = new TabroCallout(
            {.tone = TabroStatus::info,
             .caption = t.extraUntil(m, r.extra->untilText),
             .lines = {wordedLine(this, [m](const ControlTexts& t) { return t.extraWhat(m); }),
                       buttonRow({button([](const ControlTexts& t) { return t.endExtra(); }, u"endExtra"_s,
                                         TabroButtonKind::secondary, [this] { end(u"EXTRA"_s); })})}});
        callout->setObjectName(u"extraCallout"_s);
        wordedCaption(this, callout, [m, until = r.extra->untilText](const ControlTexts& t) { return t.extraUntil(m, until); });
        box->addWidget(callout);
    }
    // How the channels took the pause matters only while there is one. A refusal stands out by
    // weight and ink, while the wording comes from channelLine().
    if (paused) {
        for (const PauseChannel& channel : r.channels) {
            const bool failed = channel.status == u"FAILED";
            box->addWidget(worded(this,
                                  themedLabel({}, 13, failed ? 600 : 400,
                                              failed ? statusInk(TabroStatus::problem) : ThemeInk(mutedInk),
                                              u"channel-"_s + channel.integrationId),
                                  [channel](const ControlTexts& t) { return channelLine(t, channel); }));
        }
    }
    // Offers whichever of the two is not running; with both running the row is left out, so no
    // empty row adds spacing.
    if (!paused || !extra) {
        std::vector<QWidget*> starts;
        if (!paused)
            starts.push_back(button(
                [](const ControlTexts& t) { return t.pauseOnline(); }, u"startPause"_s, TabroButtonKind::secondary,
                [this] { start(u"PAUSE"_s); }, TabroIcon::named(u"pause_circle")));
        if (!extra)
            starts.push_back(button(
                [](const ControlTexts& t) { return t.addTime(); }, u"startExtra"_s, TabroButtonKind::secondary,
                [this] { start(u"EXTRA"_s); }, TabroIcon::named(u"schedule")));
        box->addWidget(buttonRow(starts));
    }
    _shown = worded(this, new TabroPanel({.title = t.onlineOrders(), .child = body}),
                    [](const ControlTexts& t) { return t.onlineOrders(); });
    _shown->setObjectName(u"onlinePause"_s);
    _root->addWidget(_shown);
    // The new buttons are made with their actions in place. When _take() is called from inside
    // start() or end(), that action has not finished yet, so they have to be held at once.
    apply();
}

// ---- Dialog ------------------------------------------------------------------------------------

OnlinePauseDialog::OnlinePauseDialog(OnlinePauseState record, QString kind,
                                     std::function<void(std::optional<QString>)> done, QWidget* parent)
    : TabroControl(parent), _record(std::move(record)), _kind(std::move(kind)), _done(std::move(done)) {
    setObjectName(u"onlinePauseDialog"_s);
    _root = new QVBoxLayout(this);
    _root->setContentsMargins(0, 0, 0, 0);
    setMaximumWidth(440);
    _redraw();
}

// Opens the dialog and waits for it. Confirming pops the route with the option's code; cancelling
// or closing the frame dismisses it. The record is a copy, so a choice is made among the options
// that held when the dialog was opened.
QCoro::Task<std::optional<QString>> OnlinePauseDialog::ask(QWidget* context, OnlinePauseState record,
                                                           QString kind) {
    const TabroOwnerWatch<QWidget> page(context);
    TabroRoute* route = showTabroDialog(
        context,
        [record, kind](TabroRoute* r) -> QWidget* {
            return new OnlinePauseDialog(record, kind, [r](std::optional<QString> option) {
                if (option)
                    r->pop(*option);
                else
                    r->dismiss();
            });
        },
        440);
    auto answerCall = TabroRoute::result(route);
    const std::optional<QVariant> answer = co_await page.step(answerCall);
    // No answer is treated as no choice, which makes start() stop before it sends anything.
    if (!answer)
        co_return std::nullopt;
    co_return answer->toString();
}

// Extra time, and a pause when none is running, offer the full list. For a running pause just the
// options that end later are left: with one until 18:00 and options for 17:30, 18:00 and 19:00,
// only 19:00 is offered.
QList<PauseOption> OnlinePauseDialog::offered(const OnlinePauseState& record, const QString& kind) {
    const bool pause = kind == u"PAUSE";
    const QList<PauseOption>& all = pause ? record.pauseOptions : record.extraOptions;
    if (!pause || !record.pause)
        return all;
    // Later as instants: the texts may carry different offsets.
    const std::optional<QDateTime>& running = record.pause->until;
    // Without a known end there is nothing to compare with, so the full list stands.
    if (!running)
        return all;
    // Strictly later, so an option ending at the same instant is left out, as is one that has no
    // end instant.
    QList<PauseOption> later;
    for (const PauseOption& option : all)
        if (option.until && *option.until > *running)
            later.append(option);
    return later;
}

// Any code but END_OF_DAY is read as a count of minutes, so "30" is worded as 30 minutes. A pause
// adds the time at which the option would end; extra time shows the length alone.
QString OnlinePauseDialog::optionLabel(const ControlTexts& t, const QString& kind, const PauseOption& option) {
    const QString& code = option.option;
    const QString label = code == u"END_OF_DAY" ? t.tillClosing() : t.minutes(controlCount(code));
    return kind == u"PAUSE" ? t.optionUntil(label, option.untilText) : label;
}

// Looks among the offered options rather than the full list, so a code that is not on offer counts
// as no choice. None is also the state before the first tap.
std::optional<PauseOption> OnlinePauseDialog::_chosenOption() const {
    if (!_chosen)
        return std::nullopt;
    for (const PauseOption& option : offered(_record, _kind))
        if (option.option == *_chosen)
            return option;
    return std::nullopt;
}

// The parameter refers to a string held by the tapped tile's own action. It is copied into _chosen
// before _redraw() drops that tile.
void OnlinePauseDialog::choose(const QString& option) {
    _chosen = option;
    _redraw();
}

void OnlinePauseDialog::_redraw() {
    // Made for each choice; its texts are bound, so a change of language re-words it in place.
    dropLater(_shown);
    const ControlTexts& t = texts(this);
    const bool pause = _kind == u"PAUSE";
    const bool running = _record.pause.has_value();
    // Taken once for the whole redraw, so the marked tile, the callout and the confirm button
    // agree on the same option.
    const std::optional<PauseOption> picked = _chosenOption();

    QWidget* content = column(12);
    auto* box = static_cast<QVBoxLayout*>(content->layout());
    box->addWidget(worded(this, themedLabel({}, 14, 600, textInk, u"pausePrompt"_s),
                          [pause](const ControlTexts& t) { return pause ? t.howLong() : t.howManyMinutes(); }));
    for (const PauseOption& option : offered(_record, _kind)) {
        const QString code = option.option;
        auto* tile = new TabroRadioTile({});
        tile->setObjectName(u"option-"_s + code);
        // setParams() receives the title, the mark and the tap together, so re-wording the tile
        // must pass all three again. The mark is fixed at capture; a new choice makes new tiles. A
        // picked option implies that _chosen has a value, so reading it here is valid.
        boundTexts(this).bind(tile, [this, tile, option, code, selected = picked && code == *_chosen](const Strings& s) {
            tile->setParams({.title = optionLabel(s.control(), _kind, option),
                             .selected = selected,
                             .onTap = [this, code] { choose(code); }});
        });
        box->addWidget(tile);
    }
    // Until something is chosen a hint takes the place of the callout that spells out the effect.
    if (!picked) {
        box->addWidget(worded(this, themedLabel({}, 13, 400, mutedInk, u"chooseThenConfirm"_s),
                              [](const ControlTexts& t) { return t.chooseThenConfirm(); }));
    } else {
        const QString untilText = picked->untilText;
        const int minutes = picked->minutes;
        std::vector<QWidget*> lines{
            wordedLine(this, [pause](const ControlTexts& t) { return pause ? t.pauseNote() : t.extraNote(); })};
        // Channels without support concern a pause alone; extra time does not mention them. Their
        // names go into one line, as "A, B", and with none of them the line is left out.
        if (pause) {
            QStringList unsupported;
            for (const PauseChannel& channel : _record.channels)
                if (!channel.supported)
                    unsupported << channel.name;
            if (!unsupported.isEmpty())
                lines.push_back(wordedLine(this, [names = unsupported.join(u", "_s)](const ControlTexts& t) {
                    return t.unsupportedFor(names);
                }));
        }
        // One wording serves twice: called now for the first caption, then bound for changes of
        // language.
        const auto caption = [pause, untilText, minutes](const ControlTexts& t) {
            return pause ? t.notAcceptingUntil(untilText) : t.extraWhatUntil(minutes, untilText);
        };
        auto* callout = new TabroCallout(
            {.tone = pause ? TabroStatus::attention : TabroStatus::info, .caption = caption(t), .lines = lines});
        callout->setObjectName(u"chosenCallout"_s);
        wordedCaption(this, callout, caption);
        box->addWidget(callout);
    }

    // Stays empty until an option is picked, so the confirm button has nothing to run and _done
    // cannot be given a missing choice as a confirmed one.
    std::function<void()> confirm;
    if (picked)
        confirm = [this, code = *_chosen] {
            if (_done)
                _done(code);
        };
    // Cancel and the frame's close both report none through _done, which ask() turns into a
    // dismissal.
    auto* cancel = new TabroButton({.action =
                                        [this] {
                                            if (_done)
                                                _done(std::nullopt);
                                        },
                                    .kind = TabroButtonKind::secondary,
                                    .compact = true,
                                    .key = u"pauseCancel"_s});
    boundTexts(this).text(cancel, [](const Strings& s) { return s.common().cancel(); });
    // The label names the result once an option is picked, the end time for a pause and the
    // minutes for extra time; before that it is the general word.
    auto* ok = worded(this, new TabroButton({.action = std::move(confirm), .compact = true, .key = u"pauseConfirm"_s}),
                      [pause, picked](const ControlTexts& t) {
                          if (picked)
                              return pause ? t.turnOnPauseUntil(picked->untilText) : t.addMinutes(picked->minutes);
                          return pause ? t.turnOnPause() : t.add();
                      });
    // A running pause changes the title to extending it. Extra time has one title in both cases.
    const auto title = [pause, running](const ControlTexts& t) {
        if (pause)
            return running ? t.extendPause() : t.pauseOnline();
        return t.addTime();
    };
    auto* frame = new TabroDialogFrame(
        {.title = title(t), .content = content, .footer = buttonRow({cancel, ok}, true), .onClose = [this] {
             if (_done)
                 _done(std::nullopt);
         }});
    worded(this, frame->titleLabel(), title);
    _shown = frame;
    _root->addWidget(_shown);
}

// ---- Banner ------------------------------------------------------------------------------------

OnlinePauseBanner::OnlinePauseBanner(BusinessController& controller, QWidget* parent)
    : AppScreen(controller, parent) {
    setObjectName(u"onlinePauseBanner"_s);
    _root = new QVBoxLayout(this);
    _root->setContentsMargins(0, 0, 0, 0);
    // No _redraw() comes first: the banner stays empty, with zero margins, until the list arrives.
    _load();
}

void OnlinePauseBanner::_load() {
    calls().run(kLoad, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        auto listCall = guard(this, [c] { return ControlApi(*c).runningPauses(); });
        const std::optional<QList<OnlinePauseState>> items = co_await ticket.step(listCall);
        // A failed read keeps the rows already shown and sends no signal.
        if (!items)
            co_return;
        _items = *items;
        _redraw();
        Q_EMIT itemsChanged();
    });
}

// One key covers the whole banner: while one branch's row is being lifted, an end for any other
// row returns at once.
void OnlinePauseBanner::end(const QString& restaurantId, const QString& kind) {
    if (calls().busy(kAction))
        return;
    calls().run(kAction, [this, restaurantId, kind](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        auto endCall = guard(this, [c, restaurantId, kind] { return ControlApi(*c).endPause(restaurantId, kind); });
        const std::optional<OnlinePauseState> ended = co_await ticket.step(endCall);
        // A failed end leaves the list as it was.
        if (!ended)
            co_return;
        // The branch's answer is what holds now: its row goes at once, whatever the list
        // answers later, and the user is told what the press did.
        QString name = restaurantId;
        // The loop does not stop at the first match, so each entry of the branch is updated. If
        // the list no longer has the branch, the message below falls back on its id as the name.
        for (OnlinePauseState& item : _items) {
            if (item.restaurantId != restaurantId)
                continue;
            name = item.restaurantName;
            // Both parts come from the answer, whichever was ended, so the branch's other row is
            // brought up to date too. A part that is over becomes none and loses its row in
            // _redraw().
            item.pause = ended->pause;
            item.extra = ended->extra;
        }
        _redraw();
        const ControlTexts& t = texts(this);
        showInfo(this, kind == u"EXTRA" ? t.branchExtraLifted(name) : t.branchPauseLifted(name));
        // Reads the whole list again to pick up changes in other branches. It runs under the load
        // key, so it does not collide with this action, which is still running here.
        _load();
    });
}

void OnlinePauseBanner::apply() {
    holdWhile(calls().busy(kAction), _buttons, _actions);
}

void OnlinePauseBanner::_redraw() {
    _buttons.clear();
    _actions.clear();
    dropLater(_shown);
    // The gap under the callout is the banner's own, so that an empty banner leaves none.
    _root->setContentsMargins(0, 0, 0, 0);
    // Branches whose pause and extra time are both over leave nothing to show.
    if (std::none_of(_items.cbegin(), _items.cend(),
                     [](const OnlinePauseState& item) { return item.pause || item.extra; }))
        return;
    const ControlTexts& t = texts(this);
    std::vector<QWidget*> rows;
    // Makes one line with its text and lift button. The key joins branch and kind, as in
    // "b1-PAUSE" and "b1-EXTRA", so two rows of one branch keep distinct names. The action copies
    // id and kind, because the references passed in point into _items, which a load replaces.
    const auto row = [&](const QString& id, const QString& kind, std::function<QString(const ControlTexts&)> text) {
        const QString key = id + u'-' + kind;
        QLabel* label = worded(this, themedLabel({}, 14, 400, textInk, u"pauseRow-"_s + key), std::move(text));
        auto* lift = worded(this,
                            held(_buttons, _actions,
                                 {.action = [this, id, kind] { end(id, kind); },
                                  .kind = TabroButtonKind::secondary,
                                  .compact = true,
                                  .key = u"lift-"_s + key}),
                            [](const ControlTexts& t) { return t.liftPause(); });
        auto* line = new QWidget;
        auto* box = new QHBoxLayout(line);
        box->setContentsMargins(0, 0, 0, 0);
        box->setSpacing(12);
        box->addWidget(label, 1);
        box->addWidget(lift, 0, Qt::AlignVCenter);
        rows.push_back(line);
    };
    // A branch with both a pause and extra time gets two rows, each lifted on its own; one with
    // neither gets none.
    for (const OnlinePauseState& item : _items) {
        const QString& id = item.restaurantId;
        const QString& name = item.restaurantName;
        if (item.pause)
            row(id, u"PAUSE"_s, [name, until = item.pause->untilText](const ControlTexts& t) {
                return t.branchPausedUntil(name, until);
            });
        if (item.extra)
            row(id, u"EXTRA"_s, [name, m = item.extra->extraMinutes, until = item.extra->untilText](const ControlTexts& t) {
                return t.branchExtraUntil(name, m, until);
            });
    }
    _shown = wordedCaption(this, new TabroCallout({.tone = TabroStatus::attention, .caption = t.onlineOrders(), .lines = rows}),
                           [](const ControlTexts& t) { return t.onlineOrders(); });
    _shown->setObjectName(u"onlinePauses"_s);
    _root->addWidget(_shown);
    // Set only once there is a callout; the early return above leaves the margin at zero.
    _root->setContentsMargins(0, 0, 0, 12);
    // end() redraws while its own action is still running, so the new lift buttons have to be held
    // from the start.
    apply();
}

#include "moc_online_pause_panel.cpp"
