/*
 * Gathers the decisions waiting for the user from six separate reads into one list of Approval
 * values and shows them as cards to approve or reject. Each source checks the user's rights, reads
 * its records and hands them to a builder, which packs the texts and the calls to run into the
 * item, so the page needs no code per kind. ApprovalsLoader carries a decision out, then announces
 * it and reloads. ApprovalsScreen compares each reload with the cards shown, rebuilds them only
 * when something visible changed, and keeps decided cards locked in _deciding until a reload has
 * answered.
 */
#include "ui/finance/approvals_screen.h"

#include "async/owner_watch.h"
#include "async/spawn.h"
#include "format/display_forms.h"
#include "i18n/common/strings.h"
#include "i18n/finance/finance_texts.h"
#include "state/common/business_controller.h"
#include "state/common/loose_fields.h"
#include "state/common/record_answers.h"
#include "state/common/record_changes.h"
#include "state/common/rights_table.h"
#include "state/delivery/couriers_api.h"
#include "state/finance/finance_api.h"
#include "state/finance/money_transaction_records.h"
#include "state/finance/payment_calendar_records.h"
#include "state/finance/payroll_records.h"
#include "state/finance/till_shift_list_records.h"
#include "state/finance/till_shift_records.h"
#include "state/menu/dish_records.h"
#include "state/menu/menu_api.h"
#include "state/menu/recipe_api.h"
#include "state/menu/recipe_compare_records.h"
#include "state/menu/recipe_records.h"
#include "ui/common/ask_reason.h"
#include "ui/common/bound_texts.h"
#include "ui/common/branch_time.h"
#include "ui/common/code_words.h"
#include "ui/common/detail_sheet.h"
#include "ui/common/form_helpers.h"
#include "ui/common/guard.h"
#include "ui/common/message_area.h"
#include "ui/common/page.h"
#include "ui/common/reload_mixins.h"
#include "ui/common/theme_inks.h"
#include "ui/common/retext.h"
#include "ui/common/windows/floating_windows.h"
#include "ui/common/wrap_layout.h"
#include "ui/finance/finance_common.h"
#include "ui/finance/till/finance_windows.h"
#include "ui/finance/till/till_sessions_screen.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/tabro_spinner.h"

#include <QAbstractButton>
#include <QDate>
#include <QEvent>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

// Both ends must parse as ISO dates. When either one does not, the period's own name stands in, so
// a half-readable range is never worded.
QString periodTitle(const PayrollPeriod& period, const FinanceTexts& texts) {
    const QDate from = QDate::fromString(period.startDate, Qt::ISODate);
    const QDate to = QDate::fromString(period.endDate, Qt::ISODate);
    if (!from.isValid() || !to.isValid())
        return period.name;
    return texts.periodText(from, to);
}

namespace {
const QString kLoad = u"load"_s;
const QString kDot = u" · "_s;
constexpr int kColumnWidth = 380;
constexpr int kGap = 14;

// The parts that are there, joined by " · ".
QString joined(const QStringList& parts) {
    // Empty parts are dropped before joining, so no separator is left hanging: a missing reference
    // and the time 14:05 give just "14:05".
    QStringList present;
    for (const QString& part : parts)
        if (!part.isEmpty())
            present << part;
    return present.join(kDot);
}

// For texts that read the same in every language, wrapped so that they fit where a worded text is
// expected. The text is copied into the lambda, so the item does not lean on the record it came
// from.
ApprovalText fixed(const QString& text) {
    return [text](const FinanceTexts&) { return text; };
}

// Runs one read and gives its result, or none when it fails in any way (a branch read without a
// chosen branch included).
template <typename Make>
auto _quiet(Make make) -> QCoro::Task<std::optional<typename std::invoke_result_t<Make&>::value_type>> {
    // make is called inside the try, so an exception thrown before there is any task ends as none
    // too, not only one that comes out of the await. make is a by-value parameter and lives in
    // this coroutine's frame: what its lambda captured stays valid until the read has ended.
    try {
        auto call = make();
        co_return co_await std::move(call);
    } catch (...) {
    }
    co_return std::nullopt;
}

// The first read, and when it fails the second; none when both fail.
template <typename First, typename Second>
auto _quietThen(First first, Second second)
    -> QCoro::Task<std::optional<typename std::invoke_result_t<First&>::value_type>> {
    // The second read starts only after the first has given none. An empty list is still an
    // answer, so a first read that finds nothing does not cause a second one.
    auto firstCall = _quiet(std::move(first));
    auto answer = co_await std::move(firstCall);
    if (answer)
        co_return answer;
    auto secondCall = _quiet(std::move(second));
    co_return co_await std::move(secondCall);
}

// True once the call ended; its answer is not needed.
template <typename T> QCoro::Task<bool> doneAfter(QCoro::Task<T> call) {
    // An exception of the call passes through to whoever awaits this, so true is reached only when
    // the call succeeded. It gives calls with different answers the one bool shape that an item's
    // approve has.
    co_await std::move(call);
    co_return true;
}

// The counterpart for rejections, whose shape is a task without a result. A failure still comes
// through as an exception and reaches the guard in rejectFor.
template <typename T> QCoro::Task<void> dropAnswer(QCoro::Task<T> call) {
    co_await std::move(call);
}

// Done only when the till shift window closes with true: the shift was accepted there.
QCoro::Task<bool> tillAccepted(QWidget* context, WindowSpec window) {
    // The window can stay open for as long as the user likes, so the wait goes through a watch on
    // the widget it was opened from. A window closed without a result and one closed with false
    // both give false, which approveFor takes as no decision: no message and no reload.
    const TabroOwnerWatch<QWidget> page(context);
    auto windowCall = openWindow(context, std::move(window));
    const std::optional<QVariant> result = co_await page.step(windowCall);
    co_return result && result->toBool();
}

// The branch of that restaurant id among the user's; the empty text when none matches.
QString branchNameOf(const BusinessController& c, const QString& restaurantId) {
    for (const Branch& branch : c.branches())
        if (branch.id == restaurantId)
            return branch.name;
    return {};
}

// ---- The six sources

QCoro::Task<QList<Approval>> payrollSource(BusinessController* c) {
    QList<Approval> out;
    // Seeing payroll is enough to list the periods. The right to approve them is asked separately,
    // in payrollApproval and again in canApproveItem.
    if (!FinanceApi(*c).canSeePayroll())
        co_return out;
    auto periodsCall = _quiet([c] { return FinanceApi(*c).payrollPeriods(); });
    const std::optional<QList<PayrollPeriod>> periods = co_await std::move(periodsCall);
    for (const PayrollPeriod& period : periods.value_or(QList<PayrollPeriod>())) {
        // Only a calculated period waits for a decision; one in another status gives no card, and
        // its detail is not read.
        if (period.status != u"CALCULATED"_s)
            continue;
        const QString id = period.id;
        // Details are read one period at a time, in the order of the list. The two tries differ
        // only in the flag, and true goes first.
        auto detailCall = _quietThen([c, id] { return FinanceApi(*c).payrollPeriod(id, true); },
                                     [c, id] { return FinanceApi(*c).payrollPeriod(id, false); });
        const std::optional<PayrollGlance> detail = co_await std::move(detailCall);
        out << payrollApproval(*c, period, detail ? std::optional(detail->totals) : std::nullopt,
                               detail ? problemShiftsIn(detail->warnings) : 0);
    }
    co_return out;
}

QCoro::Task<QList<Approval>> expenseSource(BusinessController* c) {
    QList<Approval> out;
    if (!RightsTable::allowsAction(*c, u"money/createOperation"_s))
        co_return out;
    // One filter for both tries, differing only in the network flag: true is asked first, and
    // false only when that read fails, for instance because it was refused.
    const auto pending = [c](bool network) {
        return FinanceApi(*c).transactions(
            {.type = u"EXPENSE"_s, .status = u"PENDING"_s, .network = network});
    };
    auto expensesCall = _quietThen([pending] { return pending(true); }, [pending] { return pending(false); });
    const std::optional<QList<MoneyTransaction>> expenses = co_await std::move(expensesCall);
    for (const MoneyTransaction& transaction : expenses.value_or(QList<MoneyTransaction>()))
        out << expenseApproval(*c, transaction);
    co_return out;
}

QCoro::Task<QList<Approval>> paymentSource(BusinessController* c) {
    QList<Approval> out;
    const FinanceApi finance(*c);
    // Both rights must be held. A user with dds.view but without money/createOperation gets no
    // payment cards here, which agrees with the right canApproveItem asks for this kind.
    if (!finance.has(u"dds.view"_s) || !RightsTable::allowsAction(*c, u"money/createOperation"_s))
        co_return out;
    const auto planned = [c](bool network) {
        return FinanceApi(*c).obligations({.status = u"PLANNED"_s, .network = network});
    };
    auto obligationsCall =
        _quietThen([planned] { return planned(true); }, [planned] { return planned(false); });
    const std::optional<QList<PaymentObligation>> obligations = co_await std::move(obligationsCall);
    for (const PaymentObligation& obligation : obligations.value_or(QList<PaymentObligation>()))
        out << paymentApproval(*c, obligation);
    co_return out;
}

QCoro::Task<QList<Approval>> recipeSource(BusinessController* c) {
    QList<Approval> out;
    if (!RecipeApi::canApproveRecipes(*c))
        co_return out;
    auto recipesCall = _quiet([c] { return RecipeApi(*c).recipes(); });
    const std::optional<QList<Recipe>> recipes = co_await std::move(recipesCall);
    // Without the recipes there is nothing to build from, so the source ends empty. The later
    // reads are softer: a missing name, cost or comparison takes some text from a card, not the
    // card itself.
    if (!recipes)
        co_return out;
    auto namesCall = _quiet([c] { return variantNames(*c); });
    const QHash<QString, QString> names = (co_await std::move(namesCall)).value_or(QHash<QString, QString>());
    // The versions of every recipe at once.
    std::vector<QCoro::Task<std::optional<QList<RecipeVersion>>>> versionCalls;
    // QCoro tasks start running when they are created, so filling the vector sends the requests
    // off together and the loop after it only collects the answers. With ten recipes the wait is
    // about that of the slowest read, not the sum of ten.
    versionCalls.reserve(size_t(recipes->size()));
    for (const Recipe& recipe : *recipes)
        versionCalls.push_back(_quiet([c, id = recipe.id] { return RecipeApi(*c).recipeVersions(id); }));
    // Versions are matched to recipes by position. A failed read therefore adds an empty list
    // instead of nothing: skipping it would shift the versions of all later recipes onto the wrong
    // dish.
    QList<QList<RecipeVersion>> versions;
    for (auto& versionsCall : versionCalls)
        versions << (co_await std::move(versionsCall)).value_or(QList<RecipeVersion>());
    for (qsizetype r = 0; r < recipes->size(); ++r) {
        const QList<RecipeVersion>& ofRecipe = versions[r];
        // The first active version is the one a version on review is compared with. A recipe that
        // has none yet gets no comparison, and its card shows no change in cost.
        const auto active = std::find_if(ofRecipe.begin(), ofRecipe.end(),
                                         [](const RecipeVersion& v) { return v.status == u"ACTIVE"_s; });
        const std::optional<QString> activeId =
            active == ofRecipe.end() ? std::nullopt : std::optional(active->id);
        // A variant the catalog does not name leaves dish unset, and recipeApproval then falls
        // back to the general word for a dish.
        const QString variant = (*recipes)[r].productVariantId.value_or(QString());
        const std::optional<QString> dish =
            names.contains(variant) ? std::optional(names.value(variant)) : std::nullopt;
        // One recipe can give several cards, one for each version on review. Cost and comparison
        // are read in turn for each, so the number of requests in a row grows with the versions
        // waiting, not with the recipes.
        for (const RecipeVersion& version : ofRecipe) {
            if (version.status != u"ON_REVIEW"_s)
                continue;
            const QString id = version.id;
            auto costCall = _quiet([c, id] { return RecipeApi(*c).recipeCost(id); });
            const std::optional<RecipeCost> cost = co_await std::move(costCall);
            std::optional<RecipeComparison> comparison;
            if (activeId) {
                auto compareCall = _quiet(
                    [c, id, other = *activeId] { return RecipeApi(*c).compareRecipeVersions(id, other); });
                comparison = co_await std::move(compareCall);
            }
            const std::optional<QString> delta = comparison ? comparison->costDeltaPct : std::nullopt;
            out << recipeApproval(*c, id, version.versionNo, dish, looseFilled(version.changeReason),
                                  cost ? looseFilled(cost->unitCost) : std::nullopt, delta);
        }
    }
    co_return out;
}

QCoro::Task<QList<Approval>> transferSource(BusinessController* c) {
    QList<Approval> out;
    if (!FinanceApi(*c).canConfirmCourierTransfers())
        co_return out;
    // Held as a local value, so the loop's references stay good while it waits between branches,
    // even if the controller's list changes meanwhile.
    const QList<Branch> branches = c->branches();
    // Branch after branch; a failing branch gives nothing.
    for (const Branch& branch : branches) {
        auto settlementsCall =
            _quiet([c, id = branch.id] { return CouriersApi(*c).pendingSettlementsOf(id); });
        const std::optional<QList<CourierSettlement>> settlements = co_await std::move(settlementsCall);
        // Settlements made by another method are passed over. The branch name goes along only when
        // there are two or more branches; with a single one it would put the same word on each
        // card.
        for (const CourierSettlement& settlement : settlements.value_or(QList<CourierSettlement>()))
            if (settlement.method == u"KASPI_GOLD_TRANSFER"_s)
                out << transferApproval(*c, settlement,
                                        branches.size() > 1 ? std::optional(branch.name) : std::nullopt);
    }
    co_return out;
}

QCoro::Task<QList<Approval>> tillSource(BusinessController* c) {
    QList<Approval> out;
    if (!RightsTable::allowsAction(*c, u"till/accept"_s))
        co_return out;
    auto shiftsCall = _quiet([c] { return FinanceApi(*c).tillSessions(); });
    const std::optional<QList<TillListedShift>> shifts = co_await std::move(shiftsCall);
    for (const TillListedShift& listed : shifts.value_or(QList<TillListedShift>())) {
        // Two statuses wait for acceptance: a shift just closed and one marked for review, which
        // tillApproval words differently. Shifts in other statuses, and those flagged as needing
        // no cash, give no card.
        const TillShift& shift = listed.shift;
        // An absent cashRequired counts as required here.
        if ((shift.status == u"CLOSED"_s || shift.status == u"NEEDS_REVIEW"_s) && !shift.cashNotRequired)
            out << tillApproval(*c, shift);
    }
    co_return out;
}

QCoro::Task<QList<Approval>> loadAll(ApprovalSources sources) {
    // All six sources are started before the first await and run side by side. Awaiting them in
    // turn fixes the order of the cards whatever finishes first: payroll, expenses, payments,
    // recipes, transfers, tills. Starting each one only at its own await would make the waits add
    // up.
    auto payrollCall = sources._payroll();
    auto expensesCall = sources._expenses();
    auto paymentsCall = sources._payments();
    auto recipesCall = sources._recipes();
    auto transfersCall = sources._transfers();
    auto tillsCall = sources._tills();
    QList<Approval> out;
    out << co_await std::move(payrollCall);
    out << co_await std::move(expensesCall);
    out << co_await std::move(paymentsCall);
    out << co_await std::move(recipesCall);
    out << co_await std::move(transfersCall);
    out << co_await std::move(tillsCall);
    co_return out;
}

// Names are keyed by the id of a size, which is what a recipe holds as its product variant. A dish
// "Soup" with the size label "0.5 l" is stored as "Soup, 0.5 l"; without a label the dish's name
// stands alone.
QCoro::Task<QHash<QString, QString>> namesOf(QCoro::Task<QList<Dish>> catalogCall) {
    const QList<Dish> products = co_await std::move(catalogCall);
    QHash<QString, QString> names;
    for (const Dish& product : products)
        for (const DishSize& size : product.sizes)
            names.insert(size.id,
                         size.sizeLabel.isEmpty() ? product.name : product.name + u", "_s + size.sizeLabel);
    co_return names;
}

// ---- Decisions

// Each decision is a part of its host's flow and steps with the flow's ticket: nothing after
// a wait runs once the host is gone.
QCoro::Task<bool> approveFor(TabroCallTicket& ticket, QWidget* host, std::function<void()> reload,
                             Approval item) {
    // An item without an approve call cannot be approved on this path. False tells the page that
    // nothing was decided, and it unlocks the card.
    if (!item.approve)
        co_return false;
    // The result has two layers: it is empty when the guarded call gave no answer, and false when
    // the call ended without a decision, as with a till window closed early. Either way the list
    // is not reloaded.
    auto approveCall = guard(host, [approve = item.approve, host] { return approve(host); });
    const std::optional<bool> done = co_await ticket.step(approveCall);
    if (!done || !*done)
        co_return false;
    // The texts are asked of the host again after the wait, because the language may have changed
    // while the request ran. The same is done after a recipe's approval and after a rejection.
    showInfo(host, Strings::of(host).finance().approvalDone(item.kind));
    if (reload)
        reload();
    co_return true;
}

QCoro::Task<bool> approveRecipeFor(TabroCallTicket& ticket, QWidget* host, BusinessController* c,
                                   std::function<void()> reload, Approval item) {
    // Recipes have their own path because a reason is asked before the request, and an item's
    // plain approve call has no place for it. The reason is optional only when the controller does
    // not require one for stock. Closing the question gives none and ends the flow without a
    // request.
    const FinanceTexts& t = Strings::of(host).finance();
    auto reasonCall = askReason(host, {.title = t.approveTitled(item.title(t)),
                                       .hint = t.whatChanged(),
                                       .note = t.recipeNote(),
                                       .optional = !c->stockReasonRequired()});
    const std::optional<QString> reason = co_await ticket.step(reasonCall);
    if (!reason)
        co_return false;
    // Cuts off the prefix that recipeApproval puts in front of the id: "recipe-" has 7 characters,
    // so "recipe-v81" gives "v81". The prefix and this number must change together.
    const QString versionId = item.key.mid(7);
    auto approveCall = guard(
        host, [c, versionId, why = *reason] { return RecipeApi(*c).approveRecipeVersion(versionId, why); });
    const std::optional<RecipeApproval> approved = co_await ticket.step(approveCall);
    if (!approved)
        co_return false;
    showInfo(host, Strings::of(host).finance().approvalDone(u"RECIPE"_s));
    if (reload)
        reload();
    co_return true;
}

QCoro::Task<bool> rejectFor(TabroCallTicket& ticket, QWidget* host, std::function<void()> reload,
                            Approval item) {
    if (!item.reject)
        co_return false;
    const FinanceTexts& t = Strings::of(host).finance();
    // The button's own word heads the question too, so a recipe is asked about as being given
    // back, while kinds without a rejectLabel use the general word for rejecting.
    const QString label = item.rejectLabel ? (*item.rejectLabel)(t) : t.reject();
    auto reasonCall = askReason(host, {.title = label + u": "_s + item.title(t), .hint = t.reason()});
    const std::optional<QString> reason = co_await ticket.step(reasonCall);
    if (!reason)
        co_return false;
    // A reject call has no result of its own, so the guard answers with a plain bool here, not an
    // optional: false means that it did not go through, and the card stays as it was.
    auto rejectCall = guard(host, [reject = item.reject, why = *reason] { return reject(why); });
    const bool rejected = co_await ticket.step(rejectCall);
    if (!rejected)
        co_return false;
    showInfo(host, Strings::of(host).finance().rejected());
    if (reload)
        reload();
    co_return true;
}

// The figure of a card: as large as it fits the card's width, from 26 down to 14 px.
class FitFigure : public QLabel {
public:
    explicit FitFigure(const QString& text) {
        setObjectName(u"approvalAmount"_s);
        setTextFormat(Qt::PlainText);
        setText(text);
        // The largest size is the starting point, since the real width is known only at the first
        // resize.
        fit(26);
        // A theme change styles the label anew at the size it was already fitted to; going back to
        // 26 here would undo the fitting until the next resize.
        restyleOnTheme(this, [this](const TabroTheme&) { fit(font().pixelSize()); });
    }

protected:
    void resizeEvent(QResizeEvent* event) override {
        QLabel::resizeEvent(event);
        // Tries sizes downward until the text fits. If it needs 240 px at size 26 and the label is
        // 200 px wide, the loop settles at about 21, since the width shrinks roughly in step with
        // the size. 14 is the floor and is taken without measuring.
        int size = 26;
        while (size > 14) {
            QFont probe = font();
            probe.setPixelSize(size);
            if (QFontMetricsF(probe).horizontalAdvance(text()) <= width())
                break;
            --size;
        }
        // Styles the label only when the size changes, so dragging a window's edge does not
        // restyle each figure at every step.
        if (size != font().pixelSize())
            fit(size);
    }
    // A minimum width of zero lets the layout make the label narrower than its text. With the
    // usual hint the text's own width would be the limit, and resizeEvent would not get a width
    // that calls for a smaller size.
    QSize minimumSizeHint() const override { return {0, QLabel::minimumSizeHint().height()}; }

private:
    void fit(int size) { tabroStyleLabel(this, size, 700, TabroTheme::of(this).neutrals.text); }
};

} // namespace

// ---- Sources and builders

QCoro::Task<QList<Approval>> ApprovalSources::load() const {
    return loadAll(*this);
}
QCoro::Task<QList<Approval>> ApprovalSources::_payroll() const {
    return payrollSource(_c);
}
QCoro::Task<QList<Approval>> ApprovalSources::_expenses() const {
    return expenseSource(_c);
}
QCoro::Task<QList<Approval>> ApprovalSources::_payments() const {
    return paymentSource(_c);
}
QCoro::Task<QList<Approval>> ApprovalSources::_recipes() const {
    return recipeSource(_c);
}
QCoro::Task<QList<Approval>> ApprovalSources::_transfers() const {
    return transferSource(_c);
}
QCoro::Task<QList<Approval>> ApprovalSources::_tills() const {
    return tillSource(_c);
}

QCoro::Task<QList<Approval>> loadApprovalsOf(BusinessController& controller) {
    // The temporary ends with this line while the reads go on. That works because each source is
    // handed the controller's pointer and not the object, so it is the controller that must
    // outlive the load.
    return ApprovalSources(controller).load();
}

QCoro::Task<QHash<QString, QString>> variantNames(BusinessController& controller) {
    return namesOf(MenuApi(controller).catalog());
}

// A till card has no reject call, and its approval sends nothing by itself: the button opens the
// shift's window and the decision is made there. The amount is the difference found at closing,
// and the details tell a shift under review from one whose count matched.
Approval tillApproval(BusinessController& controller, const TillShift& shift) {
    BusinessController* c = &controller;
    const QString id = shift.id;
    const QString branch = branchNameOf(controller, shift.restaurantId.value_or(QString()));
    const bool many = controller.branches().size() > 1;
    const QString cashier = shift.cashierName.value_or(QString());
    const std::optional<QString> difference = looseFilled(shift.closingDifference);
    const bool review = shift.status == u"NEEDS_REVIEW"_s;
    return Approval{
        .key = u"till-"_s + id,
        .kind = u"TILL"_s,
        .title = fixed(many ? cashier + kDot + branch : cashier),
        .amount =
            [difference](const FinanceTexts& t) { return t.varianceShort(tillSignedMoney(difference)); },
        .details = [review](const FinanceTexts& t) { return review ? t.aboveAllowed() : t.countMatched(); },
        .approve = [c, id, branch](
                       QWidget* context) { return tillAccepted(context, tillSessionWindow(*c, id, branch)); },
        .approveLabel = [](const FinanceTexts& t) { return t.checkAndAccept(); },
    };
}

Approval transferApproval(BusinessController& controller, const CourierSettlement& settlement,
                          std::optional<QString> branchName) {
    BusinessController* c = &controller;
    const QString id = settlement.id;
    const QString courier = settlement.courierName;
    // The moment is brought to UTC first, and branchTime turns it into the branch's clock. If that
    // gives no time, or the settlement has no reference, joined leaves the part out.
    const std::optional<QDateTime> at = branchTime(QVariant(settlement.createdAt.toUTC()));
    const QString time = at ? hhmm(*at) : QString();
    const QString details = joined({settlement.reference.value_or(QString()), time});
    const QString amount = settlement.amount;
    return Approval{
        .key = u"transfer-"_s + id,
        .kind = u"COURIER_TRANSFER"_s,
        .title =
            [courier, branchName](const FinanceTexts& t) {
                const QString title = t.kaspiTransfer(courier);
                return branchName ? title + kDot + *branchName : title;
            },
        .amount = fixed(tengeWhole(amount)),
        .details = fixed(details),
        .approve = [c, id](QWidget*) { return doneAfter(CouriersApi(*c).confirmSettlement(id)); },
        .approveLabel = [](const FinanceTexts& t) { return t.confirm(); },
        .reject = [c, id](QString reason) { return CouriersApi(*c).rejectSettlement(id, reason); },
    };
}

Approval recipeApproval(BusinessController& controller, QString versionId, std::optional<qint64> versionNo,
                        std::optional<QString> dishName, std::optional<QString> changeReason,
                        std::optional<QString> unitCost, std::optional<QString> costDeltaPct) {
    BusinessController* c = &controller;
    // The number is held between 0 and 1,000,000 before it becomes an int: 3,000,000,000 would not
    // fit into 32 bits and ends as 1,000,000. A missing number becomes 0.
    const int number = versionNo ? int(std::clamp<qint64>(*versionNo, 0, 1'000'000)) : 0;
    // approve stays unset here, because ApprovalsLoader knows the kind and makes the call itself
    // once it has a reason. Code that tests item.approve alone would take a recipe for something
    // that cannot be approved.
    return Approval{
        .key = u"recipe-"_s + versionId,
        .kind = u"RECIPE"_s,
        .title = [dishName, number](
                     const FinanceTexts& t) { return t.recipeVersion(dishName.value_or(t.dish()), number); },
        .amount = [unitCost](const FinanceTexts& t) { return t.perPortion(moneyWhole(unitCost, &t)); },
        .details =
            [changeReason, costDeltaPct](const FinanceTexts& t) {
                // The change in cost appears only when a comparison gave one. Without it the
                // details are the reason for the change alone, and with neither they are empty and
                // _card makes no label for them.
                return joined({changeReason.value_or(QString()),
                               costDeltaPct ? t.toActive(signedPct(*costDeltaPct)) : QString()});
            },
        .reject =
            [c, versionId](QString reason) {
                return dropAnswer(RecipeApi(*c).returnRecipeVersion(versionId, reason));
            },
        .rejectLabel = [](const FinanceTexts& t) { return t.giveBack(); },
    };
}

Approval paymentApproval(BusinessController& controller, const PaymentObligation& obligation) {
    BusinessController* c = &controller;
    const QString id = obligation.id;
    const QString title = obligation.title;
    const std::optional<QString> amount = looseFilled(obligation.amount);
    const QString kind = obligation.kind;
    const QString counterparty = obligation.counterparty;
    const QVariant due = obligation.dueDate ? QVariant(*obligation.dueDate) : QVariant();
    // No labels are set, so the card uses the general words for approving and rejecting. A
    // rejection cancels the planned obligation, with the typed reason.
    return Approval{
        .key = u"payment-"_s + id,
        .kind = u"PAYMENT"_s,
        .title = fixed(title),
        .amount = [amount](const FinanceTexts& t) { return moneyWhole(amount, &t); },
        .details =
            [kind, counterparty, due](const FinanceTexts& t) {
                // The kind is worded at each call and so follows the language, while the title and
                // the counterparty are shown as recorded.
                return joined(
                    {codeWords::obligationKinds.of(t, kind), counterparty, t.dueOn(dmy(due))});
            },
        .approve = [c, id](QWidget*) { return doneAfter(FinanceApi(*c).approveObligation(id)); },
        .reject = [c, id](QString reason) { return dropAnswer(FinanceApi(*c).cancelObligation(id, reason)); },
    };
}

Approval expenseApproval(BusinessController& controller, const MoneyTransaction& transaction) {
    BusinessController* c = &controller;
    const QString id = transaction.id;
    // A missing field counts as empty and is then dropped by joined. The reference "118" with the
    // category "Rent" gives the title "118 · rent"; when both are missing the title is empty, and
    // the card goes without a title label.
    const auto part = [](const std::optional<QString>& text) { return text.value_or(QString()); };
    const QString title = joined({part(transaction.documentRef), part(transaction.categoryName).toLower()});
    const QString details = joined(
        {part(transaction.restaurantName), part(transaction.accountName), part(transaction.description)});
    const std::optional<QString> amount = looseFilled(transaction.amount);
    // Approving an expense means posting the transaction, hence the button's own word. Rejecting
    // it cancels the same transaction.
    return Approval{
        .key = u"expense-"_s + id,
        .kind = u"EXPENSE"_s,
        .title = fixed(title),
        .amount = [amount](const FinanceTexts& t) { return moneyWhole(amount, &t); },
        .details = fixed(details),
        .approve = [c, id](QWidget*) { return doneAfter(FinanceApi(*c).postTransaction(id)); },
        .approveLabel = [](const FinanceTexts& t) { return t.post(); },
        .reject = [c,
                   id](QString reason) { return dropAnswer(FinanceApi(*c).cancelTransaction(id, reason)); },
    };
}

Approval payrollApproval(BusinessController& controller, const PayrollPeriod& period,
                         const std::optional<PayrollTotals>& totals, int problems) {
    BusinessController* c = &controller;
    const QString id = period.id;
    const std::optional<QString> payable = totals ? looseFilled(totals->payable) : std::nullopt;
    // The count is held between 0 and 1,000,000 for the wording: -5 is shown as 0, and so is the
    // count when there are no totals.
    const int employees = totals ? std::clamp(totals->employees, 0, 1'000'000) : 0;
    Approval item{
        .key = u"payroll-"_s + id,
        .kind = u"PAYROLL"_s,
        .title = [period](const FinanceTexts& t) { return periodTitle(period, t); },
        .amount = [payable](const FinanceTexts& t) { return moneyWhole(payable, &t); },
        .details = [employees](const FinanceTexts& t) { return t.employeesCalculated(employees); },
    };
    // With 3 problem shifts the item gets an obstacle: the chip turns to the problem tone, a note
    // names the count, and _applyLocks leaves the approve button without an action. With 0 the
    // field stays unset.
    if (problems > 0)
        item.obstacle = [problems](const FinanceTexts& t) { return t.shiftsWithProblem(problems); };
    // A user who may see payroll but not manage it gets the card without an approve call, and so
    // without that button. Payroll has no reject call in either case.
    if (RightsTable::allowsAction(controller, u"payroll/manage"_s))
        item.approve = [c, id](QWidget*) { return doneAfter(FinanceApi(*c).approvePayroll(id)); };
    return item;
}

QString signedPct(const QString& value) {
    // The sign is taken off first and written back as a true minus: for "-4.2", decimalText gets
    // "4.2" and the result starts with "−". A value without a minus gets a plus, zero included.
    // Trimming comes first, as a leading space would hide the sign.
    const QString text = value.trimmed();
    const bool negative = text.startsWith(u'-');
    return (negative ? u"−"_s : u"+"_s) + decimalText(negative ? text.mid(1) : text) + u" %"_s;
}

// ---- Decisions

ApprovalsLoader::ApprovalsLoader(QWidget* host, BusinessController& controller, std::function<void()> reload)
    : _host(host), _c(&controller), _reload(std::move(reload)) {}

QCoro::Task<QList<Approval>> ApprovalsLoader::loadApprovals() const {
    return loadApprovalsOf(*_c);
}

bool ApprovalsLoader::canApproveItem(const Approval& item) const {
    // The right each kind's approval asks, wherever the item came from (the today screen lists
    // the server's decisions, not only what this inbox read by the user's rights).
    static const QHash<QString, QString> rights{
        {u"PAYROLL"_s, u"payroll/manage"_s},           {u"EXPENSE"_s, u"money/createOperation"_s},
        {u"PAYMENT"_s, u"money/createOperation"_s},    {u"RECIPE"_s, u"recipe/approve"_s},
        {u"COURIER_TRANSFER"_s, u"courierTransfer/confirm"_s}, {u"TILL"_s, u"till/accept"_s},
    };
    if (!RightsTable::allowsAction(*_c, rights.value(item.kind)))
        return false;
    // A recipe passes although its approve is unset, since _approveRecipe makes the call. For the
    // other kinds the right is not enough: the item must carry the call as well, or the page would
    // offer a button with nothing behind it.
    return item.kind == u"RECIPE"_s || bool(item.approve);
}

// Stands in for the plain reload in all three decision flows, which call it only after success, so
// a cancelled or failed decision is not announced. The function holds copies of the loader's
// pointers and of its reload, not the loader itself.
std::function<void()> ApprovalsLoader::_announcing(const QString& key) const {
    // A decision carried out is announced first: the other open lists of decisions read again.
    return [c = _c, host = _host, key, reload = _reload] {
        RecordChanges::of(*c).announce(RecordKind::decision, key, host);
        if (reload)
            reload();
    };
}

QCoro::Task<bool> ApprovalsLoader::approveItem(TabroCallTicket& ticket, Approval item) const {
    // The kind is looked at before the item's call, because a recipe sent down the common path
    // would be turned away by approveFor for having no approve.
    if (item.kind == u"RECIPE"_s)
        return _approveRecipe(ticket, std::move(item));
    return approveFor(ticket, _host, _announcing(item.key), std::move(item));
}

QCoro::Task<bool> ApprovalsLoader::_approveRecipe(TabroCallTicket& ticket, Approval item) const {
    return approveRecipeFor(ticket, _host, _c, _announcing(item.key), std::move(item));
}

QCoro::Task<bool> ApprovalsLoader::rejectItem(TabroCallTicket& ticket, Approval item) const {
    return rejectFor(ticket, _host, _announcing(item.key), std::move(item));
}

// ---- The page

ApprovalsScreen::ApprovalsScreen(BusinessController& controller, QWidget* parent, ApprovalsPoll poll)
    : AppScreen(controller, parent), _loader(this, controller, [this] { spawn(_load(), u"approvals"_s); }) {
    setObjectName(u"approvalsScreen"_s);
    // The layout holds one thing at a time: _redraw drops the old content and puts in either the
    // spinner or the list.
    _root = new QVBoxLayout(this);
    _root->setContentsMargins(0, 0, 0, 0);
    // A tick while a load runs waits for the next one: a newer load would drop the running one,
    // and loads slower than the period would never show.
    _poll = new PollWhileShown(
        this, poll.period,
        [this] {
            if (!calls().busy(kLoad))
                spawn(_load(), u"approvals"_s);
        },
        poll.lifecycle ? poll.lifecycle : AppLifecycle::application());
    auto* refresh = new QShortcut(QKeySequence(Qt::Key_F5), this);
    // The key works only while the focus is within this page, so other pages of the same window
    // can use F5 for themselves.
    refresh->setContext(Qt::WidgetWithChildrenShortcut);
    connect(refresh, &QShortcut::activated, this, [this] { spawn(_load(), u"approvals"_s); });
    // Till shifts and couriers are watched besides decisions, because accepting a shift or
    // settling with a courier on another page changes what waits here.
    RecordChanges::listen(this, controller, {RecordKind::decision, RecordKind::tillShift, RecordKind::courier},
                          [this] { spawn(_load(), u"approvals"_s); });
    // _items is still unset, so this puts up the spinner. The load itself is left to the event
    // loop and starts only after the constructor has ended.
    _redraw();
    QTimer::singleShot(0, this, [this] { spawn(_load(), u"approvals"_s); });
}

QCoro::Task<void> ApprovalsScreen::_load() {
    return calls().runAwaited(kLoad, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        // Everything after this wait changes the page, so the wait goes through the ticket: a load
        // dropped for a newer one, or left behind by a closed page, does not touch the cards.
        auto loadCall = _loader.loadApprovals();
        QList<Approval> items = co_await ticket.step(loadCall);
        // The same items again (a poll, another list's decision elsewhere) keep their cards, the
        // scroll and a focused button; the cards' actions take the new items.
        const bool same = _items && _shownAs(*_items) == _shownAs(items);
        // The old list was needed for the comparison above, so it is replaced only now. From here
        // on _items is set, and _redraw shows cards instead of the spinner.
        _items = std::move(items);
        // A decision done started this load (or one before it): its card now shows the server's
        // word.
        for (const QString& key : std::as_const(_decided))
            _deciding.remove(key);
        _decided.clear();
        // Unlocking has to come before this choice, since both ways read _deciding: _applyLocks
        // directly, and _redraw by calling it at its end.
        if (same)
            _applyLocks();
        else
            _redraw();
        // Sent last, so a listener finds the page already showing the new items with their locks
        // in place.
        Q_EMIT loaded();
    });
}

QList<QStringList> ApprovalsScreen::_shownAs(const QList<Approval>& items) const {
    // What each card shows and offers, in the language in force: the texts come from the same
    // records in every language.
    const FinanceTexts& t = Strings::of(this).finance();
    const auto text = [&t](const std::optional<ApprovalText>& of) { return of ? (*of)(t) : QString(); };
    QList<QStringList> out;
    // This list must keep up with _card: something shown there but left out here would not bring a
    // redraw when it alone changes. The "!" keeps an obstacle with an empty text apart from no
    // obstacle, and the last two entries follow the presence of the buttons.
    for (const Approval& item : items)
        out << QStringList{item.key,
                           item.kind,
                           item.title(t),
                           item.amount(t),
                           item.details(t),
                           item.obstacle ? u"!"_s + text(item.obstacle) : QString(),
                           text(item.approveLabel),
                           text(item.rejectLabel),
                           _loader.canApproveItem(item) ? u"approves"_s : QString(),
                           item.reject ? u"rejects"_s : QString()};
    return out;
}

// A narrow page has one column. On a wide one the width is divided by 380 and held between 1 and
// 3: 1000 px give 2, 300 px give 0 and so 1, and 1600 px give 4 and so 3.
int ApprovalsScreen::columnsFor(bool wide, int available) {
    if (!wide)
        return 1;
    return std::clamp(available / kColumnWidth, 1, 3);
}

int ApprovalsScreen::columns() const {
    const PageScope* scope = PageScope::maybeOf(this);
    const QMargins padding = pagePadding(this);
    // Columns are counted in pixels of text, so that a larger text scale gives fewer.
    const double available = (width() - padding.left() - padding.right()) / tabroTextScale(this);
    // With 1200 px left and a text scale of 1.5 the count is made from 800, which gives 2 columns
    // where scale 1 gives 3. Without a page scope the page counts as narrow.
    return columnsFor(scope && scope->data().wide, int(available));
}

bool ApprovalsScreen::event(QEvent* event) {
    if (event->type() == QEvent::ParentChange || event->type() == QEvent::Show) {
        // The page scope above decides the columns; it can only be found once the page is placed.
        if (PageScope* scope = PageScope::maybeOf(this); scope && scope != _scope) {
            // Remembering the scope keeps the next show event from connecting to the same one
            // again, after which each change would lay the page out twice.
            _scope = scope;
            // A new title (a new language's) or width: the padding and the columns again; the
            // cards, the scroll and a focused button stay.
            connect(scope, &PageScope::changed, this, &ApprovalsScreen::_relay);
            _relay();
        }
    }
    return AppScreen::event(event);
}

void ApprovalsScreen::resizeEvent(QResizeEvent* event) {
    AppScreen::resizeEvent(event);
    _layCards();
}

// Only margins and widths are touched here, no widget is rebuilt. Before the first load the
// content is not a scroll area and there are no cards, so neither step does anything.
void ApprovalsScreen::_relay() {
    if (auto* scroll = qobject_cast<QScrollArea*>(_content); scroll && scroll->widget())
        scroll->widget()->layout()->setContentsMargins(pagePadding(this));
    _layCards();
}

void ApprovalsScreen::_layCards() {
    if (!_flow)
        return;
    const QMargins padding = pagePadding(this);
    // The columns follow the page's width; the cards share what the list leaves them, less its
    // scroll bar when it shows one.
    int available = width() - padding.left() - padding.right();
    if (auto* scroll = qobject_cast<QScrollArea*>(_content); scroll && scroll->viewport()->width() > 0)
        available = std::min(available, scroll->viewport()->width() - padding.left() - padding.right());
    // The count comes from the page's width, not from available, so a scroll bar that appears
    // narrows the cards without taking a column away. With 1180 px and 3 columns each card gets
    // (1180 - 14 * 2) / 3 = 384 px; no card is made narrower than 200.
    const int n = columns();
    const int cardWidth = std::max(200, (available - kGap * (n - 1)) / n);
    for (QWidget* card : std::as_const(_cards))
        card->setFixedWidth(cardWidth);
}

// The viewport changes width without the page doing so when the scroll bar comes or goes, and
// resizeEvent is not called then. The event is only watched: it goes on to the base class.
bool ApprovalsScreen::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize && _content &&
        watched == static_cast<QScrollArea*>(_content)->viewport())
        _layCards();
    return AppScreen::eventFilter(watched, event);
}

// Builds one card with its buttons still without actions; _applyLocks gives them once the list is
// complete, so the rules for locks and obstacles sit in one place. Labels are made only for texts
// that are not empty, and a pointer left null tells the retext lambda what to skip.
QWidget* ApprovalsScreen::_card(const Approval& item) {
    const FinanceTexts& t = Strings::of(this).finance();
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);

    auto* head = new QHBoxLayout;
    head->setContentsMargins(0, 0, 0, 0);
    QLabel* kind = themedLabel(t.approvalKind(item.kind), 12, 400, mutedInk, u"approvalKind"_s);
    head->addWidget(kind, 1);
    auto* chip = new TabroChip(item.obstacle ? t.hasObstacle() : t.waitsDecision(),
                               item.obstacle ? TabroStatus::problem : TabroStatus::attention);
    chip->setObjectName(u"approvalChip"_s);
    head->addWidget(chip, 0, Qt::AlignRight | Qt::AlignVCenter);
    column->addLayout(head);

    QLabel* title = nullptr;
    if (const QString text = item.title(t); !text.isEmpty()) {
        title = themedLabel(text, 15, 600, textInk, u"approvalTitle"_s);
        column->addWidget(title);
    }
    QLabel* amount = new FitFigure(item.amount(t));
    column->addWidget(amount);
    QLabel* details = nullptr;
    if (const QString text = item.details(t); !text.isEmpty()) {
        details = themedLabel(text, 13, 400, mutedInk, u"approvalDetails"_s);
        column->addWidget(details);
    }
    QLabel* blocked = nullptr;
    if (item.obstacle) {
        blocked = themedLabel(t.blockedNote((*item.obstacle)(t)), 13, 400, statusInk(TabroStatus::problem),
                              u"approvalBlocked"_s);
        column->addWidget(blocked);
    }

    // Two separate conditions: approving depends on the user's right as well as on the item,
    // rejecting only on the item carrying a call. With neither, no button row is made, which also
    // saves its top margin.
    const bool approves = _loader.canApproveItem(item);
    TabroButton* approve = nullptr;
    TabroButton* reject = nullptr;
    if (approves || item.reject) {
        auto* buttons = new QHBoxLayout;
        buttons->setContentsMargins(0, 6, 0, 0);
        buttons->setSpacing(8);
        if (approves) {
            // The key carries the item's own key, and _applyLocks and _decide find the button
            // again by this name. A change to the prefix has to be made in all three places.
            approve = new TabroButton({.label = item.approveLabel ? (*item.approveLabel)(t) : t.approve(),
                                       .kind = TabroButtonKind::row,
                                       .compact = true,
                                       .key = u"approve-"_s + item.key});
            buttons->addWidget(approve);
        }
        if (item.reject) {
            reject = new TabroButton({.label = item.rejectLabel ? (*item.rejectLabel)(t) : t.reject(),
                                      .kind = TabroButtonKind::secondary,
                                      .compact = true,
                                      .key = u"reject-"_s + item.key});
            buttons->addWidget(reject);
        }
        buttons->addStretch(1);
        column->addLayout(buttons);
    }
    auto* card = new TabroCard({.child = body});
    card->setObjectName(u"approval-"_s + item.key);
    // A new language: the card's words again, its buttons (and a focused one) kept.
    retextOnLanguage(card, [this, item, kind, chip, title, amount, details, blocked, approve, reject] {
        // The item is captured by value, so the card can word itself again after _items has been
        // replaced. Only the chip's words follow the language: its tone depends on the obstacle,
        // and a change there makes _shownAs differ and the card be built anew.
        const FinanceTexts& t = Strings::of(this).finance();
        kind->setText(t.approvalKind(item.kind));
        chip->setText(item.obstacle ? t.hasObstacle() : t.waitsDecision());
        if (title)
            title->setText(item.title(t));
        amount->setText(item.amount(t));
        if (details)
            details->setText(item.details(t));
        if (blocked)
            blocked->setText(t.blockedNote((*item.obstacle)(t)));
        if (approve)
            approve->setLabel(item.approveLabel ? (*item.approveLabel)(t) : t.approve());
        if (reject)
            reject->setLabel(item.rejectLabel ? (*item.rejectLabel)(t) : t.reject());
    });
    return card;
}

void ApprovalsScreen::_applyLocks() {
    if (!_flow || !_items)
        return;
    // An empty action is what locks a button. Each pass sets every button anew from the state in
    // _deciding, so it can be called at any time and as often as needed.
    for (const Approval& item : std::as_const(*_items)) {
        const bool locked = _deciding.contains(item.key);
        if (auto* approve = _flow->findChild<TabroButton*>(u"approve-"_s + item.key)) {
            // An obstacle keeps the approval shut until the period is recalculated.
            if (locked || item.obstacle)
                approve->setAction({});
            else
                approve->setAction([this, item] { _decide(item, true); });
        }
        // An obstacle does not matter here: a rejection stays possible while the approval is shut,
        // and only a running decision locks it.
        if (auto* reject = _flow->findChild<TabroButton*>(u"reject-"_s + item.key))
            reject->setAction(locked ? std::function<void()>() : [this, item] { _decide(item, false); });
    }
}

void ApprovalsScreen::_decide(const Approval& item, bool approve) {
    // One request per press: the card's buttons stay locked while its decision runs.
    if (_deciding.contains(item.key))
        return;
    // A locked button lets its focus go to the next one in the chain, another card's decision a
    // key press away: the card itself holds the focus meanwhile, and gives it back.
    const QString pressed = (approve ? u"approve-"_s : u"reject-"_s) + item.key;
    auto* button = _flow ? _flow->findChild<TabroButton*>(pressed) : nullptr;
    // Read before the buttons are locked, since locking moves the focus and the answer would then
    // be lost.
    const bool focused = button && button->face()->hasFocus();
    if (focused)
        if (auto* card = _flow->findChild<QWidget*>(u"approval-"_s + item.key))
            card->setFocus(Qt::OtherFocusReason);
    // Marked before the request starts, so a second press, or a redraw by the poll while the
    // request runs, finds the card locked.
    _deciding.insert(item.key);
    _applyLocks();
    // The call's name holds the item's key, so each card has a call of its own, and a decision on
    // one card does not take the place of another's that is still running.
    calls().run(u"decide-"_s + item.key,
                [this, item, approve, pressed, focused](TabroCallTicket& ticket) -> QCoro::Task<void> {
        // False covers a closed question, a failed request and a till window left without
        // accepting. In all of these the item still waits, so its card is opened again for another
        // try.
        auto decisionCall = approve ? _loader.approveItem(ticket, item) : _loader.rejectItem(ticket, item);
        const bool done = co_await ticket.step(decisionCall);
        // A decision done keeps its card locked until the reload it started drops the card.
        if (done)
            _decided.insert(item.key);
        else
            _deciding.remove(item.key);
        _applyLocks();
        // Only a decision that did not go through gives the focus back, since after a done one the
        // button is still locked. The button is looked up again by name, because a redraw during
        // the wait may have replaced it.
        if (!done && focused && _flow)
            if (auto* again = _flow->findChild<TabroButton*>(pressed))
                again->face()->setFocus(Qt::OtherFocusReason);
    });
}

void ApprovalsScreen::_redraw() {
    const QMargins padding = pagePadding(this);
    int scrolled = 0;
    if (auto* before = _content ? _content->findChild<QScrollArea*>(u"approvalsList"_s) : nullptr)
        scrolled = before->verticalScrollBar()->value();
    // Cleared before the old content goes, so a resize or a relay during the rebuild finds no
    // cards instead of pointers to dropped ones.
    _flow = nullptr;
    _cards.clear();
    dropLater(_content);
    // No load has ended yet: the spinner shows that the list is unknown, which is not the same as
    // an empty list. _flow stays null, and the methods that work on cards return at once.
    if (!_items) {
        auto* waiting = new QWidget;
        waiting->setObjectName(u"approvalsLoading"_s);
        auto* centre = new QVBoxLayout(waiting);
        centre->addStretch(1);
        centre->addWidget(new TabroSpinner(36), 0, Qt::AlignCenter);
        centre->addStretch(1);
        _content = waiting;
        _root->addWidget(_content, 1);
        return;
    }
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(padding);
    column->setSpacing(12);
    // The words only follow a language: the cards word themselves, and the cards, the scroll and
    // a focused button stay.
    auto* count = themedLabel(QString(), 14, 400, mutedInk, u"approvalsCount"_s);
    // The number is fixed at this redraw. That is enough, because a list of another length does
    // not compare equal in _load and brings a new redraw. An empty list has its own words instead
    // of a count of 0.
    boundTexts(this).text(count, [n = int(_items->size())](const Strings& s) {
        return n == 0 ? s.finance().nothingWaits() : s.finance().waitingCount(n);
    });
    column->addWidget(count);
    _flow = new QWidget;
    _flow->setObjectName(u"approvalCards"_s);
    auto* wrap = new WrapLayout(_flow, kGap);
    for (const Approval& item : std::as_const(*_items)) {
        QWidget* card = _card(item);
        _cards << card;
        wrap->addWidget(card);
    }
    column->addWidget(_flow);
    column->addStretch(1);
    QScrollArea* scroll = detailScroll(body, u"approvalsList"_s);
    // Lets eventFilter see the resizes of the part that really holds the cards.
    scroll->viewport()->installEventFilter(this);
    _content = scroll;
    _root->addWidget(_content, 1);
    // Until these two calls the new cards have no set width and their buttons no action. _deciding
    // outlives the rebuild, so a card whose decision is still running comes back locked.
    _layCards();
    _applyLocks();
    if (scrolled > 0)
        QTimer::singleShot(0, scroll,
                           [scroll, scrolled] { scroll->verticalScrollBar()->setValue(scrolled); });
}

// The shell's section "approvals", built afresh for every chosen branch.
[[maybe_unused]] const bool approvalsSection =
    AreaRegistry::addSection(u"approvals"_s, [](BusinessController& controller) -> QWidget* {
        // Registering happens while the program's static objects are set up, so no widget is made
        // at that point: the page is built when the registry calls this lambda, with the default
        // parent and poll.
        return new ApprovalsScreen(controller);
    });

#include "moc_approvals_screen.cpp"
