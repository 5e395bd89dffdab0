/*
 * Decides which version of a recipe is shown, which actions are offered for it, and what each
 * action sends and reports. Versions are picked by status and by their place in the list, where a
 * later entry wins over an earlier one. The offered actions follow from the loaded version's
 * status, its source, its lines and the user's rights. Each action names a step, and the step's
 * row in one table holds the call to make, what to ask beforehand, the message made from the
 * call's result, and where to go next.
 */
#include "ui/menu/recipe_workflow.h"

#include "format/json_number.h"
#include "i18n/menu/menu_texts.h"
#include "state/menu/recipe_api.h"

#include <functional>

using namespace Qt::StringLiterals;

// Versions.

bool RecipeVersions::open(const QString& status) {
    return status == u"DRAFT" || status == u"ON_REVIEW";
}

// Keeps the list's order, which the backwards search in chosen() relies on. An archived version
// stays only when its id is the chosen one.
QList<RecipeVersion> RecipeVersions::visible(const QList<RecipeVersion>& versions,
                                             const std::optional<QString>& chosen) {
    QList<RecipeVersion> shown;
    for (const RecipeVersion& v : versions)
        if (v.status != u"ARCHIVED" || (chosen && v.id == *chosen))
            shown.append(v);
    return shown;
}

// A requested version wins if it is in the list, even when archived; an unknown id is treated as
// no request. Otherwise the last open version comes first, then the last active one, then the last
// of any status. With 1 ACTIVE, 2 DRAFT and 3 ARCHIVED, no request gives 2 and a request for 3
// gives 3. The answer is none when the list is empty or holds only archived versions nobody
// requested.
std::optional<QString> RecipeVersions::chosen(const QList<RecipeVersion>& versions,
                                              const std::optional<QString>& requested) {
    const QList<RecipeVersion> shown = visible(versions, requested);
    if (requested)
        for (const RecipeVersion& v : shown)
            if (v.id == *requested)
                return requested;
    const auto last = [&shown](const std::function<bool(const QString&)>& wanted) -> std::optional<QString> {
        for (auto it = shown.crbegin(); it != shown.crend(); ++it)
            if (wanted(it->status))
                return it->id;
        return std::nullopt;
    };
    if (const auto draft = last(open))
        return draft;
    if (const auto active = last([](const QString& s) { return s == u"ACTIVE"; }))
        return active;
    return last([](const QString&) { return true; });
}

// The last active version on the same level counts. None means either that the level has no active
// version or that it is the given version itself, so a version is not paired with itself.
std::optional<RecipeVersion> RecipeVersions::activeAt(const QList<RecipeVersion>& versions,
                                                      const RecipeVersion& version) {
    std::optional<RecipeVersion> active;
    for (const RecipeVersion& v : versions)
        if (v.status == u"ACTIVE" && v.sameLevel(version))
            active = v;
    if (active && active->id == version.id)
        return std::nullopt;
    return active;
}

// A day missing in the target month moves back to its last day: 29 February 2024 gives 28 February
// 2022.
QDate RecipeVersions::firstApproveDay(const QDate& today) {
    return today.addYears(-2);
}

// What is loaded.

QString RecipeState::status() const {
    // Empty while no version is loaded, so the status checks built on it all fail then.
    return version ? version->status : QString();
}

bool RecipeState::isDraft() const {
    return status() == u"DRAFT";
}

// One draft or version on review anywhere in the list blocks editing, whatever its level.
bool RecipeState::activeEditable(bool canEdit) const {
    if (status() != u"ACTIVE" || !canEdit)
        return false;
    for (const RecipeVersion& v : versions)
        if (RecipeVersions::open(v.status))
            return false;
    return true;
}

QList<RecipeVersionLine> RecipeState::lines() const {
    return version ? version->lines : QList<RecipeVersionLine>();
}

QList<RecipeVersionLine> RecipeState::sourceLines() const {
    return source ? source->lines : QList<RecipeVersionLine>();
}

// The steps.

namespace {

// A step's call done: what it answered is not needed.
template <class T> QCoro::Task<RecipeStepResult> done(QCoro::Task<T> call) {
    co_await std::move(call);
    co_return RecipeStepResult{};
}

QCoro::Task<RecipeStepResult> madeBy(QCoro::Task<RecipeVersion> call) {
    RecipeVersion made = co_await std::move(call);
    co_return RecipeStepResult{.made = std::move(made)};
}

// Carries the recalculated sales on to approved(), which chooses its message by them.
QCoro::Task<RecipeStepResult> approvedBy(QCoro::Task<RecipeApproval> call) {
    const RecipeApproval approval = co_await std::move(call);
    co_return RecipeStepResult{.recalcSales = approval.recalcSales};
}

QCoro::Task<RecipeStepResult> submitVersion(BusinessController& c, RecipeStepCall call) {
    return done(RecipeApi(c).submitRecipeVersion(call.version.id));
}

QCoro::Task<RecipeStepResult> approveVersion(BusinessController& c, RecipeStepCall call) {
    return approvedBy(
        RecipeApi(c).approve(call.version, call.answer.reason, call.answer.from, call.answer.recalc));
}

QCoro::Task<RecipeStepResult> giveBackVersion(BusinessController& c, RecipeStepCall call) {
    return done(RecipeApi(c).returnRecipeVersion(call.version.id, call.answer.reason));
}

QCoro::Task<RecipeStepResult> archiveVersion(BusinessController& c, RecipeStepCall call) {
    return done(RecipeApi(c).archiveRecipeVersion(call.version.id, call.answer.reason));
}

// Editing makes a new draft from the version; the result carries it for the message in
// draftMade().
QCoro::Task<RecipeStepResult> cloneVersion(BusinessController& c, RecipeStepCall call) {
    return madeBy(RecipeApi(c).draftFrom(call.recipeId, call.version));
}

std::optional<QString> submitted(const MenuTexts& m, const RecipeStepResult&) {
    return m.draftSubmitted();
}

// Tests whether a count is present, not its value: a recalculation of 0 sales still gets the
// recalculation message.
std::optional<QString> approved(const MenuTexts& m, const RecipeStepResult& result) {
    return result.recalcSales ? m.recalcDone(clampedInt(*result.recalcSales)) : m.versionApproved();
}

std::optional<QString> cancelled(const MenuTexts& m, const RecipeStepResult&) {
    return m.changesCancelled();
}

std::optional<QString> draftMade(const MenuTexts& m, const RecipeStepResult& result) {
    return m.draftCreated(result.made ? result.made->number() : QString());
}

using Rule = RecipeStepRule;

// Built once and handed out by reference, so the rules that recipeStep() returns stay valid.
// Discarding and cancelling changes both archive the version: the first asks the user for a
// reason, the second supplies a fixed one, and they differ in where they lead afterwards. A row
// without a said function has no message of its own.
const QList<RecipeStepRule>& stepRules() {
    static const QList<RecipeStepRule> rules{
        {.step = RecipeStep::submit, .key = u"submitRecipe"_s, .send = submitVersion, .said = submitted},
        {.step = RecipeStep::approve,
         .key = u"approveRecipe"_s,
         .ask = Rule::Ask::approval,
         .send = approveVersion,
         .said = approved,
         .reloadAfterFailure = true,
         .sells = true},
        {.step = RecipeStep::giveBack,
         .key = u"returnRecipe"_s,
         .ask = Rule::Ask::reason,
         .title = &MenuTexts::returnForRework,
         .send = giveBackVersion},
        {.step = RecipeStep::discard,
         .key = u"discardDraft"_s,
         .ask = Rule::Ask::reason,
         .title = &MenuTexts::discardDraft,
         .note = &MenuTexts::discardNote,
         .send = archiveVersion,
         .then = Rule::Then::chosen},
        {.step = RecipeStep::cancelChanges,
         .key = u"cancelChanges"_s,
         .given = &MenuTexts::changesCancelledReason,
         .send = archiveVersion,
         .said = cancelled,
         .then = Rule::Then::source},
        {.step = RecipeStep::edit,
         .key = u"editRecipe"_s,
         .send = cloneVersion,
         .said = draftMade,
         .then = Rule::Then::made},
    };
    return rules;
}

} // namespace

const RecipeStepRule& recipeStep(RecipeStep step) {
    for (const RecipeStepRule& rule : stepRules())
        if (rule.step == step)
            return rule;
    // A step without a row in the table is undefined behaviour here, so a new step needs its row
    // too.
    Q_UNREACHABLE();
}

// At most one branch applies, and the list stays empty when status and rights match none, as for a
// draft without the right to edit.
QList<RecipeAction> recipeActions(const RecipeState& state, bool canEdit, bool canApprove) {
    QList<RecipeAction> actions;
    const QString status = state.status();
    // A draft without lines still shows its main button, but disabled; approval from review does
    // not look at the lines.
    const bool hasLines = !state.lines().isEmpty();
    if (status == u"DRAFT" && canEdit) {
        // A draft with a source can go back to it, while one without can only be discarded.
        if (state.source)
            actions << RecipeAction{.step = RecipeStep::cancelChanges, .label = &MenuTexts::cancelChanges};
        else
            actions << RecipeAction{.step = RecipeStep::discard, .label = &MenuTexts::discardDraft};
        // Whoever may approve does so straight from the draft and is not offered submission.
        if (canApprove)
            actions << RecipeAction{
                .step = RecipeStep::approve, .label = &MenuTexts::approveDraft, .enabled = hasLines, .main = true};
        else
            actions << RecipeAction{
                .step = RecipeStep::submit, .label = &MenuTexts::submitForApproval, .enabled = hasLines, .main = true};
    } else if (status == u"ON_REVIEW" && canApprove) {
        actions << RecipeAction{.step = RecipeStep::giveBack, .label = &MenuTexts::giveBack}
                << RecipeAction{.step = RecipeStep::approve, .label = &MenuTexts::approve, .main = true};
    } else if (state.activeEditable(canEdit)) {
        actions << RecipeAction{.step = RecipeStep::edit, .label = &MenuTexts::edit, .glyph = TabroIcon::named(u"flag")};
    }
    return actions;
}
