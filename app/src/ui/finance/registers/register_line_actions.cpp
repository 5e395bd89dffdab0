/*
 * Carries out what the line menu, the check boxes and the selection bar of an account register ask
 * for. _menuItems decides from a line's status, its source and the user's rights which actions are
 * offered, and gives each action its own copy of the line. Category change, reversal, edit, delete
 * and the postings dialog run as coroutines under calls(), and inside them each awaited step goes
 * through the ticket. The flows that change money end by awaiting _reload, so the register shows
 * the server's state. The selection is a set of transaction ids, and _applySelection brings rows
 * and bar in line with it.
 */
#include "ui/finance/registers/register_line_actions.h"

#include "async/spawn.h"
#include "i18n/common/strings.h"
#include "i18n/finance/accountant_texts.h"
#include "state/common/business_controller.h"
#include "state/common/rights_table.h"
#include "state/finance/finance_api.h"
#include "ui/common/ask_reason.h"
#include "ui/common/form_dialog.h"
#include "ui/common/message_area.h"
#include "ui/common/money_form_parts.h"
#include "ui/common/pick_field.h"
#include "ui/common/value_texts.h"
#include "ui/finance/accounts/bank_statements_screen.h"
#include "ui/finance/finance_common.h"
#include "ui/finance/registers/account_register_open.h"
#include "ui/finance/registers/account_register_screen.h"
#include "ui/finance/registers/money_revisions.h"
#include "ui/finance/registers/register_quick_entry.h"
#include "widgets/controls.h"
#include "widgets/kit_widget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>

using namespace Qt::StringLiterals;

namespace {

// calls() runs the flows below under these keys. Edit and delete share the version key, since both
// go through _version.
const QString kClassifyKey = u"classify"_s;
const QString kReverseKey = u"reverse"_s;
const QString kVersionKey = u"version"_s;
const QString kPostingsKey = u"postings"_s;

// Each transaction in turn; a failure is noted and the next one goes on. When all failed the
// last failure is raised, so the dialog stays open with it.
QCoro::Task<void> classifyEach(BusinessController* c, QStringList ids, QString categoryId,
                               std::shared_ptr<QStringList> failed) {
    // The dialog can submit again after a total failure, so the ids noted by the previous attempt
    // must go first; otherwise they would count twice in the size comparison below.
    failed->clear();
    std::exception_ptr last;
    for (const QString& id : ids) {
        try {
            auto classifyCall = FinanceApi(*c).classifyTransaction(id, categoryId);
            co_await std::move(classifyCall);
        } catch (...) {
            failed->append(id);
            last = std::current_exception();
        }
    }
    // With three ids and one failure this returns normally, and the caller finds the one id in
    // failed. With three of three it throws. An empty list leaves last unset and throws nothing.
    if (last && failed->size() == ids.size())
        std::rethrow_exception(last);
}

} // namespace

// Builds the widgets without texts. The labels come from setCount, which therefore has to run
// after _count, _classify and _clear are all assigned.
RegisterSelectionBar::RegisterSelectionBar(std::function<void()> onClassify, std::function<void()> onClear,
                                           QWidget* parent)
    : QWidget(parent) {
    auto* bar = new QWidget(this);
    bar->setObjectName(u"registerSelection"_s);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    _count = tabroMakeLabel(bar, QString(), false);
    _count->setObjectName(u"registerSelectionCount"_s);
    _classify = new TabroButton({.action = std::move(onClassify), .key = u"registerClassifyMany"_s}, bar);
    _clear = new TabroButton({.action = std::move(onClear),
                              .kind = TabroButtonKind::secondary,
                              .key = u"registerClearSelection"_s},
                             bar);
    row->addWidget(_count);
    row->addStretch(1);
    row->addWidget(_classify);
    row->addWidget(_clear);
    auto* place = new QVBoxLayout(this);
    place->setContentsMargins(0, 0, 0, 0);
    place->addWidget(bar);
    setCount(0);
}

// Sets every text of the bar anew, not just the number, because the button label carries the count
// too. Calling it again with the same count also takes up a changed language or theme.
void RegisterSelectionBar::setCount(int count) {
    const Strings& s = Strings::of(this);
    _count->setText(s.docs().selected(count));
    tabroStyleLabel(_count, 14, QFont::Bold, TabroTheme::of(this).neutrals.text);
    _classify->setLabel(s.accountant().changeCategoryMany(count));
    _clear->setLabel(s.accountant().clearSelection());
}

// The line's own flag is not enough: the transaction must be posted and the user must hold the
// right to create operations. Both the category change and the selection entry of the menu depend
// on this.
bool AccountRegisterScreen::_classifiable(const AccountRegisterLine& entry) const {
    return entry.classifiable && entry.status == u"POSTED" &&
           RightsTable::allowsAction(controller(), u"money/createOperation"_s);
}

// Guards edit and delete as well as the reversal, and asks for the adjusting right instead of the
// creating one.
bool AccountRegisterScreen::_reversible(const AccountRegisterLine& entry) const {
    return entry.reversible && entry.status == u"POSTED" &&
           RightsTable::allowsAction(controller(), u"money/adjust"_s);
}

// Gives no line both while no answer is loaded and when the loaded answer has none with this id,
// so callers can't tell the two apart.
std::optional<AccountRegisterLine> AccountRegisterScreen::entryById(const QString& entryId) const {
    return _answer ? _answer->line(entryId) : std::nullopt;
}

// Builds the menu anew for each opening, so that rights, status and selection are read at that
// moment. The actions capture the line by value, because a reload may replace _answer, and with it
// the line, before one of them runs.
std::vector<TabroMenuItem> AccountRegisterScreen::_menuItems(const AccountRegisterLine& entry) {
    const Strings& s = Strings::of(this);
    const AccountantTexts& a = s.accountant();
    std::vector<TabroMenuItem> items;
    const bool opens = _opener->opensSource(entry);
    const bool transaction = entry.source && entry.source->entityType == u"FINANCIAL_TRANSACTION";
    // The condition reads as (!opens || transaction). A source that can be opened and is not a
    // financial transaction is called a document; a line without such a source, or one whose
    // source is a transaction, is called an operation.
    items.push_back({.id = u"open"_s,
                     .label = !opens || transaction ? a.operation() : s.suppliers().openDocument(),
                     .glyph = TabroIcon::named(u"description"),
                     .action = [this, entry] { spawn(_open(entry), u"register entry"_s); }});
    // ref lives only inside this if, so the action takes a copy of the value in it.
    if (const std::optional<RegisterRef> ref = _sideRef(entry))
        items.push_back({.id = u"side"_s,
                         .label = a.openSide(),
                         .glyph = TabroIcon::named(u"call_split"),
                         .action = [this, ref = *ref, entry] {
                             spawn(_opener->openRef(ref, entry), u"register side"_s);
                         }});
    if (_classifiable(entry)) {
        items.push_back({.id = u"classify"_s,
                         .label = a.changeCategory(),
                         .glyph = TabroIcon::named(u"label"),
                         .action = [this, entry] { _classify({entry}); }});
        // One entry both selects and deselects. Its label follows the present selection, while
        // _check does the toggling.
        items.push_back(
            {.id = u"select"_s,
             .label = _selection.contains(entry.transactionId) ? a.clearSelection() : s.stock().choose(),
             .glyph = TabroIcon::named(u"check_box"),
             .action = [this, entry] { _check(entry); }});
    }
    items.push_back({.id = u"postings"_s,
                     .label = a.showPostings(),
                     .glyph = TabroIcon::named(u"account_tree"),
                     .action = [this, entry] { _postings(entry); }});
    // Repeating needs a side that the quick form can be filled with, so a line for which _sideOf
    // finds none gets no such entry, whatever the user's rights.
    if (RightsTable::allowsAction(controller(), u"money/createOperation"_s) && _sideOf(entry))
        items.push_back({.id = u"repeat"_s,
                         .label = a.repeatLine(),
                         .glyph = TabroIcon::named(u"content_copy"),
                         .action = [this, entry] { _repeat(entry); }});
    // Edit, reverse and delete stand or fall together with _reversible. Edit and delete hand
    // _version the step that differs and leave loading and reloading to it.
    if (_reversible(entry)) {
        items.push_back({.id = u"edit"_s,
                         .label = s.docs().edit(),
                         .glyph = TabroIcon::named(u"edit"),
                         .action = [this, entry] {
                             _version(entry, [](QWidget* context, BusinessController& c, MoneyTransaction t) {
                                 return editMoney(context, c, std::move(t));
                             });
                         }});
        items.push_back({.id = u"reverse"_s,
                         .label = a.reverse(),
                         .glyph = TabroIcon::named(u"undo"),
                         .action = [this, entry] { _reverse(entry); },
                         .danger = true});
        items.push_back({.id = u"delete"_s,
                         .label = s.docs().del(),
                         .glyph = TabroIcon::named(u"delete"),
                         .action =
                             [this, entry] {
                                 _version(entry,
                                          [](QWidget* context, BusinessController& c, MoneyTransaction t) {
                                              return deleteMoney(context, c, std::move(t));
                                          });
                             },
                         .danger = true});
    }
    return items;
}

void AccountRegisterScreen::_menu(const AccountRegisterLine& entry, const QPoint& globalPosition) {
    const Strings& s = Strings::of(this);
    const QString title = kindLabel(s.accountant(), entry) + u", "_s + money(entry.amount, &s.finance());
    showTabroMenu(this, _menuItems(entry), globalPosition, title);
}

void AccountRegisterScreen::_onMenuAt(RegisterList* list, const QPoint& globalPosition) {
    if (!_answer)
        return;
    // The position arrives in screen coordinates, while rowAt works in the list's own.
    const int row = list->rowAt(list->mapFromGlobal(globalPosition));
    const int line = list->cards() ? row : row - 1;
    if (row >= 0 && line >= 0 && line < _answer->lines.size())
        _menu(_answer->lines[line], globalPosition);
}

// ---- Selection

void AccountRegisterScreen::_check(const AccountRegisterLine& entry) {
    // The selection holds transaction ids, not line ids: two lines of one transaction are selected
    // and cleared together, and a line without a transaction can't be selected.
    const QString& id = entry.transactionId;
    if (id.isEmpty())
        return;
    // remove tells whether the id was there. If it was, the line is now deselected; if not, it is
    // added.
    if (!_selection.remove(id))
        _selection.insert(id);
    _applySelection();
}

void AccountRegisterScreen::_clearSelection() {
    _selection.clear();
    _applySelection();
}

// The rows show the selection, the bar its count.
void AccountRegisterScreen::_applySelection() {
    // Both the rows and the bar take their state from _selection, so every change to the set has
    // to be followed by this method.
    _rebuildLines();
    _selectionPlace->setCount(int(_selection.size()));
    apply();
}

void AccountRegisterScreen::_classifySelected() {
    if (!_answer)
        return;
    // Goes through the loaded lines, not through the set, because _classify needs whole lines to
    // know their direction. A selected id with no line in the current answer is left out.
    QList<AccountRegisterLine> entries;
    for (const AccountRegisterLine& entry : _answer->lines)
        if (_selection.contains(entry.transactionId))
            entries.append(entry);
    _classify(entries);
}

// ---- Category change

void AccountRegisterScreen::_classify(QList<AccountRegisterLine> entries) {
    // Two lines of one transaction are one category change.
    QStringList ids;
    // One outgoing line among the chosen ones is enough to set this for the whole batch, because a
    // single category is applied to all of them.
    bool outgoing = false;
    for (const AccountRegisterLine& entry : entries) {
        const QString& id = entry.transactionId;
        if (!id.isEmpty() && !ids.contains(id))
            ids.append(id);
        outgoing = outgoing || entry.outgoing();
    }
    if (ids.isEmpty())
        return;
    // Revenue categories are left out once money goes out. With one incoming and one outgoing line
    // chosen the list has no revenue category; with incoming lines alone it has them all.
    QList<std::pair<QString, QString>> offered;
    for (const MoneyCategory& category : _categories)
        if (!outgoing || category.kind != u"REVENUE")
            offered.append({category.id, category.name});
    calls().run(kClassifyKey, [this, ids, offered](TabroCallTicket& ticket) -> QCoro::Task<void> {
        const Strings& s = Strings::of(this);
        const AccountantTexts& a = s.accountant();
        BusinessController* c = &controller();
        // The dialog's callbacks and this coroutine share these two values: the pick field writes
        // picked, submit reads it, and failed is read here after the dialog has closed. Shared
        // pointers keep them alive for whichever side finishes last.
        auto picked = std::make_shared<QString>();
        auto failed = std::make_shared<QStringList>();
        const QString hint = a.changeCategoryHint();
        const QString label = a.category();
        auto dialogCall = formDialog(
            this,
            FormDialogParams{
                .actionKey = u"saveCategory"_s,
                .body = [picked, offered, hint, label](QWidget*, const FormEdit& edit) -> QList<QWidget*> {
                    QLabel* note = moneyNote(hint);
                    note->setObjectName(u"classifyHint"_s);
                    QWidget* pick = labeledPick(PickFieldParams{
                        .label = label,
                        .selected = {},
                        .onChanged = [picked, edit](const QString& id) { edit([&] { *picked = id; }); },
                        .key = u"classifyCategory"_s,
                        .choices = offered});
                    return {note, pick};
                },
                .valid = [picked] { return !picked->isEmpty(); },
                .submit = [c, ids, picked, failed] { return classifyEach(c, ids, *picked, failed); },
                .texts =
                    [ids](const Strings& s) {
                        const AccountantTexts& a = s.accountant();
                        return FormDialogTexts{.title = ids.size() == 1
                                                            ? a.changeCategory()
                                                            : a.changeCategoryMany(int(ids.size())),
                                               .actionLabel = a.changeCategory()};
                    }});
        // True also after a partial failure, because classifyEach throws only when nothing
        // succeeded. A closed dialog without a save leaves selection and register as they were.
        const bool saved = co_await ticket.step(dialogCall);
        if (!saved)
            co_return;
        // The failures stay selected for another try.
        _selection = QSet<QString>(failed->begin(), failed->end());
        _applySelection();
        // Five ids with two failures announce three changes. A single id needs no subtraction: had
        // it failed, classifyEach would have thrown and the flow would not have come this far.
        showInfo(this, ids.size() == 1 ? a.categoryChanged() : a.categoriesChanged(int(ids.size() - failed->size())));
        auto reloadCall = _reload();
        co_await ticket.step(reloadCall);
    });
}

// ---- Reverse, repeat, edit and delete, postings

void AccountRegisterScreen::_reverse(AccountRegisterLine entry) {
    // Runs in strict order: ask for the reason, reverse on the server, fill the quick form,
    // reload. Without a reason or without a reversed transaction the flow ends there, and the form
    // keeps what it held.
    calls().run(kReverseKey, [this, entry](TabroCallTicket& ticket) -> QCoro::Task<void> {
        const Strings& s = Strings::of(this);
        const AccountantTexts& a = s.accountant();
        auto reasonCall = askReason(
            this, ReasonAsk{.title = a.reverseTitle(), .hint = s.finance().reason(), .note = a.reverseHint()});
        const std::optional<QString> reason = co_await ticket.step(reasonCall);
        if (!reason)
            co_return;
        BusinessController* c = &controller();
        const QString id = entry.transactionId;
        auto reverseCall =
            guard(this, [c, id, why = *reason] { return FinanceApi(*c).reverseTransaction(id, why); });
        const std::optional<MoneyTransaction> reversed = co_await ticket.step(reverseCall);
        if (!reversed)
            co_return;
        // The reversed line's side, comment and sum go into the quick form, ready to be corrected
        // and posted as a new line. This waits for the reversal to succeed, since it overwrites
        // what was typed there.
        _quickPlace->fill(entry);
        showInfo(this, Strings::of(this).accountant().reversedDone());
        auto reloadCall = _reload();
        co_await ticket.step(reloadCall);
    });
}

void AccountRegisterScreen::_repeat(const AccountRegisterLine& entry) {
    _quickPlace->fill(entry);
    // The form's card in the middle of the view.
    QWidget* card = _quickPlace->card();
    // Filling the form can change its height, for example when invoice rows disappear. The layout
    // is brought up to date first, or the position read next could be the old one.
    _scroll->widget()->layout()->activate();
    const int top = card->mapTo(_scroll->widget(), QPoint(0, 0)).y();
    QScrollBar* bar = _scroll->verticalScrollBar();
    // Puts the card's middle on the middle of the viewport. A card at 1200 with height 300 in a
    // viewport of 800 gives 1200 + 150 - 400 = 950. The clamp holds the value within the bar's
    // range for a card near either end.
    bar->setValue(std::clamp(top + card->height() / 2 - _scroll->viewport()->height() / 2, bar->minimum(),
                             bar->maximum()));
}

void AccountRegisterScreen::_version(AccountRegisterLine entry, Revise revise) {
    // The register line lacks what a revision needs, so the whole transaction is loaded first and
    // handed to revise. An empty result from the load or from revise ends the flow without a
    // reload.
    calls().run(kVersionKey, [this, entry, revise](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        const QString id = entry.transactionId;
        auto loadCall = guard(this, [c, id] { return FinanceApi(*c).financialTransaction(id); });
        const std::optional<MoneyTransaction> transaction = co_await ticket.step(loadCall);
        if (!transaction)
            co_return;
        auto reviseCall = revise(this, *c, *transaction);
        const std::optional<MoneyTransaction> changed = co_await ticket.step(reviseCall);
        if (!changed)
            co_return;
        auto reloadCall = _reload();
        co_await ticket.step(reloadCall);
    });
}

void AccountRegisterScreen::_postings(AccountRegisterLine entry) {
    calls().run(kPostingsKey, [this, entry](TabroCallTicket& ticket) -> QCoro::Task<void> {
        QList<Posting> postings;
        try {
            auto postingsCall = FinanceApi(controller()).postings(entry.transactionId);
            postings = co_await ticket.step(postingsCall);
        } catch (const TabroFlowEnded&) {
            // The end of the flow travels as an exception too. It has to pass before the general
            // handler, which would otherwise show it to the user as an error.
            throw;
        } catch (...) {
            showError(this, std::current_exception());
            co_return;
        }
        auto dialogCall = showPostingsDialog(this, postings);
        co_await ticket.step(dialogCall);
    });
}

#include "moc_register_line_actions.cpp"
