/*
 * Loads, shows and changes the recipe of one subject, version by version. The first show starts
 * _open(), which reads the recipe with its versions and then the chosen version with its cost into
 * _state and _lines; redraw() builds a whole new section from these two. The section's callbacks
 * lead back to the private methods, which run their requests through _calls under a key for the
 * kind of work. After a change the data is read again rather than patched, and the host hears of
 * it through the callbacks in _params. Answers are checked against _state.versionId, as another
 * version may have been chosen while they were on the way.
 */
#include "ui/menu/recipe_block.h"

#include "async/awaiters.h"
#include "async/spawn.h"
#include "format/json_number.h"
#include "i18n/common/strings.h"
#include "state/common/branch_records.h"
#include "state/common/business_controller.h"
#include "state/common/record_answers.h"
#include "state/common/rights_table.h"
#include "state/menu/menu_api.h"
#include "state/menu/recipe_api.h"
#include "state/settings/import_api.h"
#include "ui/app_screen.h"
#include "ui/common/ask_reason.h"
#include "ui/common/branch_clock.h"
#include "ui/common/branch_time.h"
#include "ui/common/card_parts.h"
#include "ui/common/chosen_branch_zone.h"
#include "ui/common/guard.h"
#include "ui/common/message_area.h"
#include "ui/common/value_texts.h"
#include "ui/menu/recipe_compare.h"
#include "ui/menu/recipe_view.h"
#include "ui/stock/item_picker.h"

#include <QTimer>
#include <QVBoxLayout>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The recipe and a version: loads that must not overlap, the newest wins.
const QString kLoad = u"load"_s;
// A comparison asked with the button.
const QString kCompare = u"compare"_s;
// The cost checks have a key of their own, so reading them does not make the block busy: busy()
// asks about kWork alone.
const QString kChecks = u"checks"_s;
// What the user changes: the block is busy meanwhile.
const QString kWork = u"work"_s;

} // namespace

RecipeBlock::RecipeBlock(Params params, QWidget* parent)
    : TabroControl(parent), _params(std::move(params)), _column(new QVBoxLayout(this)),
      _flags(_params.flags) {
    setObjectName(u"recipe-"_s + _params.id);
    _column->setContentsMargins(0, 0, 0, 0);
    // Drawn again when the work starts or ends, so what it may not be pressed twice is shown so.
    connect(&_calls, &TabroScreenCalls::changed, this, [this] {
        // A change signalled in the middle of redraw() must not start another one inside it.
        // Comparing with _drawnBusy also skips changes that leave the block as busy as it was
        // drawn, such as those of a load.
        if (!_drawing && busy() != _drawnBusy)
            redraw();
    });
    connect(&_calls, &TabroScreenCalls::flowFailed, this,
            [this](const QString& key) { showPageFailure(this, _calls.failure(key)); });
    redraw();
}

RecipeBlock::~RecipeBlock() {
    // Nothing is drawn again while the block goes; a commit queued as the section goes is dropped
    // with the block.
    _drawing = true;
    // Deleted by hand while the block's members still exist. Left to the QWidget destructor, the
    // section would go after _lines and _calls, and a field that reports a lost focus on its way
    // out would call into destroyed members.
    delete _section;
}

// With the same id only the inputs are replaced: the loaded version, the comparison and a line
// being added stay as they are. Another id drops the pending line and the comparison, which belong
// to the former subject, and loads from the start. The openVersionId of the params is read by the
// first show only.
void RecipeBlock::setParams(Params params) {
    const bool another = params.id != _params.id;
    _params = std::move(params);
    _flags = _params.flags;
    setObjectName(u"recipe-"_s + _params.id);
    // Before the first show there is nothing loaded yet: the show opens the new subject.
    if (!another || !_started) {
        redraw();
        return;
    }
    _lines.dropPending();
    _state.compare.reset();
    _state.compareVersionNo.reset();
    spawn(_open(), u"recipe open"_s);
}

// Nothing is requested until the block is first shown, so a card that stays hidden costs no calls.
// Later shows, as when the user returns to a tab, leave the loaded data alone.
void RecipeBlock::showEvent(QShowEvent* event) {
    TabroControl::showEvent(event);
    if (_started)
        return;
    _started = true;
    spawn(_open(_params.openVersionId), u"recipe open"_s);
    _loadChecks();
}

// A redraw replaces the section, so it waits until the resize is over. One is queued at a time,
// and the width is compared again when it runs: a block that went from narrow to wide and back in
// between is not redrawn. The timer has the block as its context and is dropped with it.
void RecipeBlock::resizeEvent(QResizeEvent* event) {
    TabroControl::resizeEvent(event);
    if (_wide() == _drawnWide || _redrawQueued)
        return;
    _redrawQueued = true;
    QTimer::singleShot(0, this, [this] {
        _redrawQueued = false;
        if (_wide() != _drawnWide)
            redraw();
    });
}

bool RecipeBlock::_wide() const {
    // The block spans its card's column: a table from the card's medium width on.
    return AppScreen::widthClassFor(this) != WidthClass::narrow;
}

bool RecipeBlock::allows(const QString& action) const {
    return _params.controller && RightsTable::allowsAction(*_params.controller, action);
}

bool RecipeBlock::busy() const {
    return _calls.busy(kWork);
}

// A branch that is not in the controller's list gives an empty name, and trimmed() removes the
// space this can leave in the phrase. A scope other than RESTAURANT or CITY reads as the whole
// network.
QString RecipeBlock::_levelText(const RecipeVersion& version) const {
    const MenuTexts& m = Strings::of(this).menu();
    const QString& scope = version.scopeType;
    if (scope == u"RESTAURANT") {
        QString name;
        const QString branchId = version.restaurantId.value_or(QString());
        if (_params.controller)
            for (const Branch& b : _params.controller->branches())
                if (b.id == branchId)
                    name = b.name;
        return m.actsInBranch(name).trimmed();
    }
    if (scope == u"CITY")
        return m.actsInCity();
    return m.actsInNetwork();
}

// Loading.

void RecipeBlock::_loadChecks() {
    if (!_params.controller)
        return;
    _calls.run(kChecks, [this, c = _params.controller](TabroCallTicket& ticket) -> QCoro::Task<void> {
        try {
            auto checksCall = MenuApi(*c).menuChecks();
            const MenuCostChecks checks = co_await ticket.step(checksCall);
            if (checks.minBaseQty) {
                _state.minBaseQty = *checks.minBaseQty;
                redraw();
            }
        } catch (const std::exception&) {
            // The warning is a help only: without the checks no line shows it.
        }
    });
}

// An ordinary function that returns a task, not a coroutine, so it can hand back either a finished
// task or the kLoad run. The loading state is drawn before the request goes out.
QCoro::Task<void> RecipeBlock::_open(std::optional<QString> versionId) {
    BusinessController* c = _params.controller;
    // A card shown without the central state has nothing to load.
    _state.loading = c != nullptr;
    redraw();
    if (!c)
        return doneTask();
    return _calls.runAwaited(kLoad, [this, c, versionId](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto loadCall = guard(this, [c, subject = _params.id] { return RecipeApi(*c).recipeOf(subject); });
        const std::optional<RecipeLoad> loaded = co_await ticket.step(loadCall);
        if (!loaded) {
            _state.loading = false;
            redraw();
            co_return;
        }
        _state.recipe = loaded->recipe;
        _state.versions = loaded->versions;
        _state.versionId = RecipeVersions::chosen(_state.versions, versionId);
        // Runs under the ticket already held. Calling _loadVersion() here would start a second
        // kLoad run, and as the newest wins, it would push out the one that is waiting for it.
        auto versionCall = _versionIn(ticket);
        co_await ticket.step(versionCall);
    });
}

QCoro::Task<void> RecipeBlock::_loadVersion() {
    return _calls.runAwaited(kLoad, [this](TabroCallTicket& ticket) { return _versionIn(ticket); });
}

// The part shared by the loads that already hold a kLoad ticket and by _loadVersion(), which gets
// one for it. Without a chosen version, as with a subject that has no recipe yet, it empties the
// version, its source, both costs and the lines, and sends nothing.
QCoro::Task<void> RecipeBlock::_versionIn(TabroCallTicket& ticket) {
    if (!_state.versionId) {
        _state.version.reset();
        _state.cost.reset();
        _state.source.reset();
        _state.sourceCost.reset();
        _state.loading = false;
        _lines.take({});
        redraw();
        co_return;
    }
    const QString chosen = *_state.versionId;
    auto versionCall = guard(this, [c = _params.controller, chosen, versions = _state.versions] {
        return RecipeApi(*c).versionWithCost(chosen, versions);
    });
    const std::optional<RecipeVersionLoad> loaded = co_await ticket.step(versionCall);
    _state.loading = false;
    // _select() can change the chosen id during the wait. If A was asked for and B chosen
    // meanwhile, the answer for A must not fill the fields shown under B. The loading mark is
    // cleared either way.
    if (loaded && _state.versionId == chosen) {
        _state.version = loaded->version;
        _state.cost = loaded->cost;
        _state.source = loaded->source;
        _state.sourceCost = loaded->sourceCost;
        _lines.take(_state.lines());
    }
    redraw();
}

// Changes the state only, and the caller has to start a load after it. The comparison goes too,
// because it describes the version that was open before.
void RecipeBlock::_select(const QString& versionId) {
    _state.versionId = versionId;
    _lines.dropPending();
    _state.compare.reset();
    _state.compareVersionNo.reset();
}

void RecipeBlock::_choose(const QString& versionId) {
    _select(versionId);
    spawn(_loadVersion(), u"recipe version"_s);
}

// From the history: the version, then what changed since the one before it.
void RecipeBlock::_openVersion(RecipeVersion version) {
    _select(version.id);
    // Version and comparison share one kLoad run, so choosing another version meanwhile replaces
    // both. The first version has none before it and opens without a comparison.
    _calls.run(kLoad, [this, version](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto versionCall = _versionIn(ticket);
        co_await ticket.step(versionCall);
        const std::optional<RecipeVersion> previous = previousRecipeVersion(_state.versions, version);
        if (!previous)
            co_return;
        const QString chosen = version.id;
        auto compareCall = guard(this, [c = _params.controller, chosen, previousId = previous->id] {
            return RecipeApi(*c).compareRecipeVersions(chosen, previousId);
        });
        std::optional<RecipeComparison> compared = co_await ticket.step(compareCall);
        if (!compared || _state.versionId != chosen)
            co_return;
        _state.compare = std::move(compared);
        _state.compareVersionNo = previous->versionNo;
        redraw();
    });
}

// Does nothing when no version is chosen or none is active. Both ids are copied when the button is
// pressed, so the request is about the pair the user saw.
void RecipeBlock::_compareWithActive() {
    const std::optional<QString> active = activeRecipeVersion(_state.versions);
    if (!_state.versionId || !active)
        return;
    _calls.run(
        kCompare,
        [this, chosen = *_state.versionId, other = *active](TabroCallTicket& ticket) -> QCoro::Task<void> {
            auto compareCall = guard(this, [c = _params.controller, chosen, other] {
                return RecipeApi(*c).compareRecipeVersions(chosen, other);
            });
            std::optional<RecipeComparison> compared = co_await ticket.step(compareCall);
            // The comparison has a key of its own and is not replaced by a newer load, so an
            // answer for a version that is no longer open is dropped here.
            if (!compared || _state.versionId != chosen)
                co_return;
            _state.compare = std::move(compared);
            // An empty number stands for a comparison with the active version; _openVersion() sets
            // the number of the version it compared with.
            _state.compareVersionNo.reset();
            redraw();
        });
}

// The chosen version loaded again after a change, and the host told.
QCoro::Task<void> RecipeBlock::_reload(TabroCallTicket& ticket) {
    auto loadCall = _open(_state.versionId);
    co_await ticket.step(loadCall);
    if (_params.onChanged)
        _params.onChanged();
}

// Changes.

void RecipeBlock::_create() {
    _calls.run(kWork, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto createCall = guard(this, [c = _params.controller, subject = _params.id] {
            return RecipeApi(*c).createRecipeWithDraft(subject);
        });
        const std::optional<RecipeVersion> draft = co_await ticket.step(createCall);
        if (!draft)
            co_return;
        // Set before the reload, which then opens the new draft.
        _state.versionId = draft->id;
        auto reloadCall = _reload(ticket);
        co_await ticket.step(reloadCall);
    });
}

// Every step of a version's road, as its row of the table says: what is asked, the call, what
// is said, the dish put on sale when asked, and which version opens after.
void RecipeBlock::_step(RecipeStep step) {
    const RecipeStepRule& rule = recipeStep(step);
    // A version is only there with its recipe.
    if (!_state.version || !_state.recipe)
        return;
    // The rule is captured by reference and read after several waits, so the row that recipeStep()
    // returns has to outlive the run.
    _calls.run(kWork, [this, &rule](TabroCallTicket& ticket) -> QCoro::Task<void> {
        // Recipe and version are copied before the question is asked, so the step is sent for the
        // version the user was asked about, even if _state changes while the dialog is open.
        RecipeStepCall call{.recipeId = _state.recipe->id, .version = *_state.version};
        auto askCall = _ask(rule, ticket);
        const std::optional<RecipeStepAnswer> answer = co_await ticket.step(askCall);
        if (!answer)
            co_return;
        call.answer = *answer;
        auto sendCall = guard(this, [c = _params.controller, send = rule.send, call] { return send(*c, call); });
        const std::optional<RecipeStepResult> sent = co_await ticket.step(sendCall);
        // Most of the way is skipped after a failure: a rule with reloadAfterFailure still reads
        // the data again, but shows no message and keeps the chosen version, while the others stop
        // here.
        if (!sent && !rule.reloadAfterFailure)
            co_return;
        if (sent) {
            if (rule.said)
                if (const std::optional<QString> said = rule.said(Strings::of(this).menu(), *sent))
                    showInfo(this, *said);
            // Decides what _reload() opens. Clearing the id leaves the choice to
            // RecipeVersions::chosen(); source goes back to the version this one was made from,
            // and made goes on to the one the step created. When either of these is absent, the
            // present version stays.
            switch (rule.then) {
            case RecipeStepRule::Then::same:
                break;
            case RecipeStepRule::Then::chosen:
                _state.versionId.reset();
                break;
            case RecipeStepRule::Then::source:
                if (_state.source)
                    _state.versionId = _state.source->id;
                break;
            case RecipeStepRule::Then::made:
                if (sent->made)
                    _state.versionId = sent->made->id;
                break;
            }
            // After the message, so that a failure to put the dish on sale stays on show.
            if (rule.sells && answer->sell && _params.putOnSale) {
                auto saleCall =
                    guard(this, [putOnSale = _params.putOnSale, reason = answer->reason] { return putOnSale(reason); });
                // The result is not looked at: the step itself has gone through by now, so the
                // reload has to follow even if the sale call failed.
                co_await ticket.step(saleCall);
            }
        }
        auto reloadCall = _reload(ticket);
        co_await ticket.step(reloadCall);
    });
}

// An empty result means that the user backed out, and _step() then sends nothing. That differs
// from an answer with an empty reason, which a rule without a question and without a given text
// produces and which is sent.
QCoro::Task<std::optional<RecipeStepAnswer>> RecipeBlock::_ask(const RecipeStepRule& rule, TabroCallTicket& ticket) {
    const MenuTexts& m = Strings::of(this).menu();
    if (rule.ask == RecipeStepRule::Ask::approval) {
        auto approvalCall = _askApproval(ticket);
        co_return co_await ticket.step(approvalCall);
    }
    if (rule.ask == RecipeStepRule::Ask::nothing)
        co_return RecipeStepAnswer{.reason = rule.given ? (m.*rule.given)() : QString()};
    auto askCall = askReason(this, ReasonAsk{.title = (m.*rule.title)(),
                                             .note = rule.note ? std::optional((m.*rule.note)()) : std::nullopt,
                                             .optional = !_params.controller->stockReasonRequired()});
    const std::optional<QString> reason = co_await ticket.step(askCall);
    if (!reason)
        co_return std::nullopt;
    co_return RecipeStepAnswer{.reason = *reason};
}

// The approval's day and reason; from a past day, whether the sales since then are recalculated.
QCoro::Task<std::optional<RecipeStepAnswer>> RecipeBlock::_askApproval(TabroCallTicket& ticket) {
    BusinessController* c = _params.controller;
    const RecipeVersion version = *_state.version;
    const QString versionId = version.id;
    // The reason offered in the dialog lists what differs between the lines as they stand in the
    // fields and those of the source version, joined with semicolons. A version without a source
    // starts with an empty reason.
    const QString changes =
        _state.source ? recipeChanges(Strings::of(this), _lines.lines(), _state.sourceLines()).join(u"; "_s) : QString();
    ApproveAsk ask{.versionNo = version.number(),
                   .reason = changes,
                   .today = documentToday(),
                   .canSell = bool(_params.putOnSale),
                   .required = c->stockReasonRequired()};
    if (const std::optional<RecipeVersion> active = RecipeVersions::activeAt(_state.versions, version))
        if (active->effectiveFrom)
            if (const std::optional<QDateTime> from = branchTime(*active->effectiveFrom))
                ask.activeStart = from->date();
    auto askCall = askApproval(this, ask);
    const std::optional<RecipeApprovalAnswer> approval = co_await ticket.step(askCall);
    if (!approval)
        co_return std::nullopt;
    RecipeStepAnswer answer{.reason = approval->reason.trimmed(), .sell = approval->sell};
    // Without a day, from stays unset and there is nothing to recalculate.
    if (!approval->day)
        co_return answer;
    const QDate day = *approval->day;
    const auto& zone = chosenBranchZone();
    // The day becomes a moment on the chosen branch's clock, not on this computer's. The zone
    // getter itself may be unset, and is checked before it is called.
    answer.from = BranchClock(zone ? zone() : std::nullopt).at(day.year(), day.month(), day.day());
    // Only a past day can have sales behind it: today or tomorrow ends here, yesterday goes on to
    // the preview.
    if (day >= ask.today)
        co_return answer;
    auto previewCall = guard(this, [c, versionId, from = *answer.from] {
        return RecipeApi(*c).recipeRecalcPreview(versionId, from);
    });
    const std::optional<RecipeRecalcPreview> preview = co_await ticket.step(previewCall);
    // A failed preview calls off the whole approval, because the user could not be told which
    // sales it touches.
    if (!preview)
        co_return std::nullopt;
    // A missing count is taken as 0. Then no question is asked and recalc stays unset, which is
    // not the same as a false answer.
    if (preview->sales.value_or(0) > 0) {
        auto recalcCall = askRecalc(this, *preview, dmyDate(day));
        const std::optional<bool> recalc = co_await ticket.step(recalcCall);
        // Closing the question calls off the approval; choosing not to recalculate is a value of
        // false and goes on.
        if (!recalc)
            co_return std::nullopt;
        answer.recalc = recalc;
    }
    co_return answer;
}

void RecipeBlock::_pick(const InventoryItem& item) {
    _lines.pick(item);
    redraw();
    // redraw() has just built the pending line's field, and the focus is given on the next turn of
    // the event loop, once the picker's own event is over. The pointer is tested because another
    // redraw may have drawn no such field by then.
    QTimer::singleShot(0, this, [this] {
        if (_pendingFocus)
            _pendingFocus->setFocus(Qt::OtherFocusReason);
    });
}

void RecipeBlock::_addPending() {
    if (!_lines.pending())
        return;
    const std::optional<QList<RecipeLineInput>> inputs = _lines.added();
    // No list means that the typed quantities cannot be used: both fields are marked and nothing
    // is sent.
    if (!inputs) {
        _mark({u"newLineGross"_s, u"newLineNet"_s}, true);
        return;
    }
    redraw();
    _saveLines(*inputs);
}

void RecipeBlock::_commitLine(const QString& itemId) {
    const std::optional<QList<RecipeLineInput>> inputs = _lines.committed(itemId);
    // No list has two meanings: the typed text is wrong, which marks the fields, or there is
    // nothing to send, which ends quietly.
    if (!inputs) {
        if (_lines.typed(itemId).error)
            _mark({u"gross-"_s + itemId, u"net-"_s + itemId}, true);
        return;
    }
    // Only a draft takes new lines itself; for other versions the same list goes into a new draft.
    if (_state.isDraft())
        _saveLines(*inputs);
    else
        _editInPlace(*inputs);
}

// The whole list of lines sent, then the version read again, whatever the answer was.
void RecipeBlock::_saveLines(QList<RecipeLineInput> inputs) {
    if (!_state.version)
        return;
    _calls.run(kWork, [this, inputs, version = *_state.version](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto saveCall = guard(this, [c = _params.controller, version, inputs] {
            return RecipeApi(*c).saveLines(version, inputs);
        });
        const std::optional<RecipeVersion> saved = co_await ticket.step(saveCall);
        // Reads the version alone, not the list of versions as _reload() does, since saving lines
        // adds no version. After a failed save it brings the fields back to the stored lines, and
        // the host is told only of a save that succeeded.
        auto loadCall = _loadVersion();
        co_await ticket.step(loadCall);
        if (saved && _params.onChanged)
            _params.onChanged();
    });
}

// An active version's quantities change in a new draft made of it.
void RecipeBlock::_editInPlace(QList<RecipeLineInput> inputs) {
    if (!_state.recipe || !_state.version)
        return;
    _calls.run(kWork, [this, inputs, recipeId = _state.recipe->id, source = *_state.version](
                          TabroCallTicket& ticket) -> QCoro::Task<void> {
        // Shared with the call, which reports the new draft's id through it. When the call fails,
        // draft is empty, and this is the only way left to learn that a draft was made.
        const auto cloned = std::make_shared<std::optional<QString>>();
        auto editCall = guard(this, [c = _params.controller, recipeId, source, inputs, cloned] {
            return RecipeApi(*c).draftWithLines(recipeId, source, inputs, cloned);
        });
        const std::optional<RecipeVersion> draft = co_await ticket.step(editCall);
        if (draft)
            showInfo(this, Strings::of(this).menu().draftCreated(draft->number()));
        // A draft that was made before its lines failed is what the user works on now.
        if (*cloned)
            _state.versionId = *cloned;
        auto reloadCall = _reload(ticket);
        co_await ticket.step(reloadCall);
    });
}

// Each flag is resolved on its own.
void RecipeBlock::_resolveFlag(RecipeReviewFlag flag) {
    const QString id = flag.id;
    // The flag's id is part of the key, so several flags can be on the way at once and none of
    // them makes the block busy.
    _calls.run(u"flag-"_s + id, [this, id](TabroCallTicket& ticket) -> QCoro::Task<void> {
        const MenuTexts& m = Strings::of(this).menu();
        auto askCall = askReason(
            this, ReasonAsk{.title = m.checkedByChef(), .hint = m.whatDecided(), .note = m.newVersionNote()});
        const std::optional<QString> decision = co_await ticket.step(askCall);
        if (!decision)
            co_return;
        auto resolveCall = guard(this, [c = _params.controller, id, text = *decision] {
            return ImportApi(*c).resolveReviewFlag(id, text);
        });
        const auto resolved = co_await ticket.step(resolveCall);
        if (!resolved)
            co_return;
        showInfo(this, Strings::of(this).menu().markedChecked());
        // _flags is not changed here: the flag leaves the block when the host passes new flags
        // through setParams().
        if (_params.onFlagResolved)
            _params.onFlagResolved();
    });
}

// Finds the fields by object name and sets the mark on the living widgets. A redraw would replace
// them and take the focus from the one being typed in.
void RecipeBlock::_mark(std::initializer_list<QString> names, bool error) {
    if (!_section)
        return;
    for (const QString& name : names)
        for (NumField* field : _section->findChildren<NumField*>(name))
            field->setError(error);
}

// Drawing.

void RecipeBlock::redraw() {
    // Held until the new section is in place, because taking the old one apart can change the
    // focus and the calls' state, which would otherwise lead back here.
    _drawing = true;
    // Kept out of the old section, which goes.
    if (_itemPicker) {
        _itemPicker->hide();
        // Qt deletes children with their parent, so a picker left in the old section would be lost
        // with it. _picker() hands it to the new body if that body asks for one.
        _itemPicker->setParent(this);
    }
    // Both are noted before drawing: the resize handler and the changed signal compare with them
    // to tell whether the section is out of date.
    _drawnWide = _wide();
    _drawnBusy = busy();
    const RecipeViewCalls calls{
        .choose = [this](const QString& versionId) { _choose(versionId); },
        .openVersion = [this](const RecipeVersion& version) { _openVersion(version); },
        .step = [this](RecipeStep step) { _step(step); },
        .create = [this] { _create(); },
        .compare = [this] { _compareWithActive(); },
        .toggleVersions =
            [this] {
                _showVersions = !_showVersions;
                redraw();
            },
        .toggleChanges =
            [this] {
                _showAllChanges = !_showAllChanges;
                redraw();
            },
        .resolveFlag = [this](const RecipeReviewFlag& flag) { _resolveFlag(flag); },
        .removeLine = [this](const QString& itemId) { _saveLines(_lines.without(itemId)); },
        .typeLine =
            [this](const QString& itemId, bool gross, const QString& text) {
                if (_lines.type(itemId, gross, text))
                    _mark({u"gross-"_s + itemId, u"net-"_s + itemId}, false);
            },
        .commitLine =
            [this](const QString& itemId, quint64 generation) {
                // A commit can come from a focus change inside a redraw or a closing window: it
                // runs once that is over, and not for fields of an older load. One dropped in a
                // redraw would be lost: the new field takes the typed text as its committed one.
                if (generation != _lines.generation())
                    return;
                QTimer::singleShot(0, this, [this, itemId, generation] {
                    // Checked again because a load or other work may have begun between the
                    // queueing and this turn of the event loop.
                    if (generation == _lines.generation() && !busy())
                        _commitLine(itemId);
                });
            },
        .typePending =
            [this](bool gross, const QString& text) {
                if (_lines.typePending(gross, text))
                    _mark({u"newLineGross"_s, u"newLineNet"_s}, false);
            },
        .addPending = [this] { _addPending(); },
        .cancelPending =
            [this] {
                _lines.dropPending();
                redraw();
            },
        .picker = [this] { return _picker(); }};
    const RecipeDrawn drawn = drawRecipe(this,
                                         RecipeViewParams{.state = _state,
                                                          .lines = _lines,
                                                          .subjectId = _params.id,
                                                          .title = _params.title,
                                                          .titleOf = _params.titleOf,
                                                          .flags = _flags,
                                                          .sizeSwitch = _params.sizeSwitch,
                                                          .mainActions = _params.mainActions,
                                                          .canEdit = allows(u"recipe/edit"_s),
                                                          .canApprove = allows(u"recipe/approve"_s),
                                                          .busy = _drawnBusy,
                                                          .wide = _drawnWide,
                                                          .showVersions = _showVersions,
                                                          .showAllChanges = _showAllChanges,
                                                          .levelText =
                                                              [this](const RecipeVersion& version) {
                                                                  return _levelText(version);
                                                              }},
                                         calls);
    _pendingFocus = drawn.pendingGross;
    if (_section)
        tabroDropLater(_section);
    _section = drawn.section;
    _column->addWidget(_section);
    // Shown now, not on the layout's queued show: the old section is already gone.
    _section->show();
    _drawing = false;
}

// One picker for the block's life, moved into each new body, so what is typed in it and its
// creation form outlive a redraw.
QWidget* RecipeBlock::_picker() {
    const QSet<QString> present = _lines.itemIds();
    const QList<InventoryItem>& items = _params.items;
    if (!_itemPicker) {
        // The callbacks go through this and read _params when they are called, so the picker,
        // though made once, reaches the host's present callbacks after a setParams().
        _itemPicker = new ItemPicker(*_params.controller,
                                     ItemPickerParams{.items = items,
                                                      .exclude = present,
                                                      .onPick = [this](const InventoryItem& item) { _pick(item); },
                                                      .canCreate = allows(u"recipe/edit"_s),
                                                      .onCreated =
                                                          [this](const InventoryItem& item) {
                                                              if (_params.onItemCreated)
                                                                  _params.onItemCreated(item);
                                                          }});
        _itemPicker->setObjectName(u"itemPicker"_s);
    } else {
        // Items already in the recipe are excluded, and that set changes with the lines, so it is
        // passed anew at every redraw.
        _itemPicker->setItems(items, present);
    }
    _itemPicker->setEnabled(!busy());
    // redraw() hid the picker when it took it out of the old section, so it has to be shown again
    // explicitly.
    _itemPicker->show();
    return _itemPicker;
}

#include "moc_recipe_block.cpp"
