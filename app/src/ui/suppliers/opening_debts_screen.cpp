/*
 * Lists the opening debts to suppliers and carries out the actions on one of them. _load() reads
 * the documents into _documents, and _redraw() builds the body from them, a table when _wide is
 * set and cards otherwise. A row's menu goes from menu() through openingActs(), which decides the
 * keys, and showOpeningMenu() back to act(). That either opens the document page or lets
 * openingAct() ask, send and inform. Both ways end with another _load(), so the rows come from a
 * fresh reading and are not patched with the returned document.
 */
#include "ui/suppliers/opening_debts_screen.h"

#include "async/spawn.h"
#include "i18n/common/strings.h"
#include "i18n/purchase/suppliers_texts.h"
#include "i18n/stock/stock_docs_texts.h"
#include "state/common/business_controller.h"
#include "state/common/rights_table.h"
#include "state/purchase/supplier_debts_api.h"
#include "ui/common/bound_texts.h"
#include "ui/common/ask_reason.h"
#include "ui/common/card_parts.h"
#include "ui/common/guard.h"
#include "ui/common/list_card_page.h"
#include "ui/common/message_area.h"
#include "ui/common/page.h"
#include "ui/common/tab_frame.h"
#include "ui/common/theme_inks.h"
#include "ui/common/windows/floating_windows.h"
#include "ui/common/value_texts.h"
#include "ui/stock/stock_doc_rows.h"
#include "ui/suppliers/opening_debts_page.h"
#include "ui/suppliers/supplier_common.h"
#include "widgets/charts.h"
#include "widgets/components.h"
#include "widgets/context_menu.h"
#include "widgets/controls.h"
#include "widgets/painted_list.h"
#include "widgets/table.h"

#include <QCursor>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
// The names under which calls() runs the work here. loading() asks about kLoad alone, so a
// question or a document page open under kAction does not by itself count as loading.
const QString kLoad = u"load"_s;
const QString kAction = u"action"_s;

QString titleOf(const SupplierTexts& t, const OpeningDebt& d) {
    return t.openingTitle(int(d.number));
}
} // namespace

// ---- The document rules --------------------------------------------------------------------

DocState openingState(const OpeningDebt& d) {
    // Asked before the status, so a deleted document with status DRAFT shows as deleted and not as
    // a draft.
    if (d.deleted)
        return DocState::deleted;
    if (d.status == u"DRAFT")
        return DocState::draft;
    // Both sides of a reversal land here: the document that was reversed and the one that reverses
    // it.
    if (d.reversedBy || d.reversalOf)
        return DocState::reversed;
    // Takes every status not named above, CANCELLED too; the list never gets that far with one,
    // because _load() drops them first.
    return DocState::posted;
}

// The right is looked up once and its result goes in as the value of each action that changes
// something: none leaves the item enabled, the text disables it and says why. Which keys appear at
// all depends only on the document, so a user without the right sees the same items, greyed.
OpeningActs openingActs(BusinessController& c, const SupplierTexts& t, const OpeningDebt& d) {
    const std::optional<QString> r = RightsTable::allowsAction(c, u"supplierOpeningDebt/manage"_s)
                                         ? std::nullopt
                                         : std::optional<QString>(t.noRightOpening());
    const bool draft = d.status == u"DRAFT";
    const bool posted = d.status == u"POSTED";
    // A document on either side of a reversal, a deleted one and one that is not current() cannot
    // be edited, unposted or deleted.
    const bool changeable = posted && !d.reversalOf && !d.reversedBy && !d.deleted && d.current();
    OpeningActs acts;
    acts.insert(u"open"_s, std::nullopt);
    if (draft) {
        acts.insert(u"post"_s, r);
        acts.insert(u"cancel"_s, r);
    }
    if (changeable) {
        acts.insert(u"edit"_s, r);
        acts.insert(u"unpost"_s, r);
        acts.insert(u"delete"_s, r);
    }
    if (d.deleted && d.current())
        acts.insert(u"restore"_s, r);
    if (posted && !d.deleted) {
        // These two reasons take the place of r: a user without the right also reads that the
        // document is or has a reversal. Unlike the changes above, "reverse" does not ask for
        // current().
        if (d.reversalOf)
            acts.insert(u"reverse"_s, t.isReversal());
        else if (d.reversedBy)
            acts.insert(u"reverse"_s, t.alreadyReversed());
        else
            acts.insert(u"reverse"_s, r);
    }
    // Example: a current posted document at revision 2 with no reversal gets open, edit, unpost,
    // delete, reverse and versions; once deleted it keeps open, restore and versions.
    if (d.revisionNo > 1 || d.deleted)
        acts.insert(u"versions"_s, std::nullopt);
    return acts;
}

TabroRoute* showOpeningMenu(QWidget* context, const OpeningDebt& d, const OpeningActs& acts,
                            const QPoint& globalPosition, std::function<void(const QString& key)> action) {
    const Strings& s = Strings::of(context);
    const SupplierTexts& t = s.suppliers();
    const DocsTexts& docs = s.docs();
    struct Entry {
        QString key;
        QString label;
        TabroIcon glyph;
        bool danger;
    };
    // The array's order is the menu's order; OpeningActs is a QMap sorted by key and could not
    // give it. The entries marked as danger stand last.
    const Entry entries[] = {
        {u"open"_s, t.openDocument(), TabroIcon::named(u"description"), false},
        {u"post"_s, t.postLabel(), TabroIcon::named(u"check"), false},
        {u"edit"_s, docs.edit(), TabroIcon::named(u"edit"), false},
        {u"unpost"_s, docs.unpost(), TabroIcon::named(u"edit_off"), false},
        {u"restore"_s, docs.restore(), TabroIcon::named(u"restore"), false},
        {u"versions"_s, docs.versionsLabel(), TabroIcon::named(u"layers"), false},
        {u"reverse"_s, t.reverseLabel(), TabroIcon::named(u"undo"), true},
        {u"cancel"_s, t.cancelDraft(), TabroIcon::named(u"delete"), true},
        {u"delete"_s, docs.del(), TabroIcon::named(u"delete"), true},
    };
    std::vector<TabroMenuItem> items;
    for (const Entry& entry : entries) {
        // Looked up with constFind() because absent and none differ: value() would give none for a
        // missing key as well, and the item would appear enabled.
        const auto found = acts.constFind(entry.key);
        if (found == acts.cend())
            continue;
        // The key and the callback are copied into the item, since entries is gone once this
        // function returns while the menu is still open.
        items.push_back({.id = entry.key,
                         .label = entry.label,
                         .glyph = entry.glyph,
                         .action = [action, key = entry.key] { action(key); },
                         .disabledReason = *found,
                         .danger = entry.danger});
    }
    return showTabroMenu(context, items, globalPosition, titleOf(t, d));
}

// Three steps in a row: a question chosen by the key, one call, one message. The document and key
// come by value because the coroutine goes on after the caller's expression has ended.
QCoro::Task<std::optional<OpeningDebt>> openingAct(TabroCallTicket& ticket, QWidget* context,
                                                   BusinessController& controller, OpeningDebt document,
                                                   QString key) {
    const SupplierTexts& t = Strings::of(context).suppliers();
    const DocsTexts& docs = Strings::of(context).docs();
    BusinessController* c = &controller;
    const QString id = document.id;
    std::optional<QString> reason;
    // The question first; declining sends nothing.
    if (key == u"unpost") {
        auto askCall =
            confirmAction(context, docs.unpost(), u"confirmUnpost"_s, t.odUnpostText(), t.odUnpostTitle());
        if (!co_await ticket.step(askCall))
            co_return std::nullopt;
    } else if (key == u"restore") {
        auto askCall =
            confirmAction(context, docs.restore(), u"confirmRestore"_s, t.restoreText(), t.restoreTitle());
        if (!co_await ticket.step(askCall))
            co_return std::nullopt;
    } else if (key == u"delete" || key == u"reverse" || key == u"cancel") {
        // The ask starts with the words for "cancel"; the other two keys replace it whole.
        ReasonAsk ask{.title = t.cancelReason()};
        if (key == u"delete")
            ask = ReasonAsk{.title = t.deleteTitle(), .hint = t.deleteHint(), .note = t.odDeleteNote()};
        else if (key == u"reverse")
            ask = ReasonAsk{.title = t.reverseReason()};
        auto askCall = askReason(context, ask);
        reason = co_await ticket.step(askCall);
        // Tests whether there is an answer, not whether it has text: an empty reason would still
        // go on to the call.
        if (!reason)
            co_return std::nullopt;
    } else if (key != u"post") {
        // Keys that send nothing, such as "open", "edit" and "versions", end here. "post" passes
        // through and is sent without a question.
        co_return std::nullopt;
    }
    // Stays empty for post, unpost and restore, whose calls take no reason.
    const QString why = reason.value_or(QString());
    auto sendCall = guard(context, [c, id, key, why]() -> QCoro::Task<OpeningDebt> {
        const SupplierDebtsApi api(*c);
        if (key == u"post")
            return api.postOpeningDebt(id);
        if (key == u"unpost")
            return api.unpostOpeningDebt(id);
        if (key == u"reverse")
            return api.reverseOpeningDebt(id, why);
        if (key == u"delete")
            return api.deleteOpeningDebt(id, why);
        if (key == u"restore")
            return api.restoreOpeningDebt(id);
        // Only "cancel" can be left at this point, as the chain of questions above has turned away
        // unknown keys. A new key needs a branch in both places, or it would cancel the document.
        return api.cancelOpeningDebt(id, why);
    });
    const std::optional<OpeningDebt> shown = co_await ticket.step(sendCall);
    if (!shown)
        co_return std::nullopt;
    // "reverse" and "cancel" have no message here and simply return the document.
    if (key == u"unpost")
        showInfo(context, t.unpostedInfo());
    else if (key == u"delete")
        showInfo(context, t.deletedInfo());
    else if (key == u"restore")
        showInfo(context, t.restoredInfo());
    else if (key == u"post")
        showInfo(context, t.postedInfo());
    co_return shown;
}

// Not a coroutine itself: it hands on the task of openFullPage(). The page is built inside the
// callback, so id and revise are captured by value and the controller as a pointer.
QCoro::Task<std::optional<QVariant>> openOpeningDebt(QWidget* context, BusinessController& controller,
                                                     std::optional<QString> id, bool revise) {
    BusinessController* c = &controller;
    return openFullPage(context, u"openingDebt"_s, [c, id, revise](QWidget* holder) -> QWidget* {
        return new OpeningDebtPage(*c, id, revise, holder);
    });
}

// ---- The list ------------------------------------------------------------------------------

OpeningDebtsScreen::OpeningDebtsScreen(BusinessController& controller, QWidget* parent)
    : AppScreen(controller, parent) {
    setObjectName(u"openingDebtsScreen"_s);
    _column = scrollingColumn(this, u"openingDebts"_s, pagePadding(this), 0);
    QWidget* page = _column->parentWidget();
    BoundTexts& texts = boundTexts(this);
    auto* noteLabel = texts.text(tabroMakeLabel(page, QString(), true), &SupplierTexts::openingNote);
    inkLabel(noteLabel, 13, 400, LabelInk::muted);
    noteLabel->setObjectName(u"openingNote"_s);
    _column->addWidget(noteLabel);
    _column->addSpacing(12);
    // The right is read once, when the screen is made. Without it there is no button and
    // _newButton stays null, so code that uses it has to check.
    if (RightsTable::allowsAction(controller, u"supplierOpeningDebt/manage"_s)) {
        _newButton = texts.text(new TabroButton({.glyph = TabroIcon::named(u"add"), .key = u"newOpeningDebt"_s}, page),
                                &SupplierTexts::newOpening);
        // No id means a new document.
        _newButton->setAction([this] { _open(std::nullopt); });
        _column->addWidget(_newButton, 0, Qt::AlignLeft);
        _column->addSpacing(8);
    }
    _deletedSwitch = showDeletedSwitch(
        Strings::of(this), _showDeleted, [this](bool on) { setShowDeleted(on); }, page);
    _column->addWidget(_deletedSwitch);
    _column->addSpacing(8);
    _column->addWidget(pageBody());
    _column->addStretch(1);

    // In place of the pull gesture: F5 reads the list again.
    addRefreshKey(this, [this] {
        spawn(_load(), u"opening debts"_s);
    })->setObjectName(u"openingDebtsRefresh"_s);
    // Comes after the switch is made, because retranslate() passes _deletedSwitch on.
    retranslate();
}

bool OpeningDebtsScreen::loading() const {
    return calls().busy(kLoad);
}

void OpeningDebtsScreen::retranslate() {
    // The list is bound where it is made; the switch's words go with its state.
    keptShowDeletedSwitch(_deletedSwitch, Strings::of(this), _showDeleted, [this](bool on) { setShowDeleted(on); });
}

// The width is taken before the first drawing so that the body has the right form at once. That
// drawing happens with no documents yet and shows the state before loading; the answer then draws
// again.
void OpeningDebtsScreen::firstShow() {
    _wide = wideWidth();
    _redraw();
    spawn(_load(), u"opening debts"_s);
}

void OpeningDebtsScreen::widthChanged(WidthClass) {
    // Compares with what the body was drawn for, so a change of width class that leaves
    // wideWidth() the same costs no redraw. Before the first show there is nothing to redraw, and
    // firstShow() reads the width itself.
    if (firstShown() && wideWidth() != _wide) {
        _wide = !_wide;
        _redraw();
    }
}

void OpeningDebtsScreen::setShowDeleted(bool on) {
    if (_showDeleted == on)
        return;
    // Set before _load() is started, which takes the flag from here.
    _showDeleted = on;
    // The list shown stays until the answer comes.
    spawn(_load(), u"opening debts"_s);
}

// Gives back a task so that act() and _open() can wait for the list within their own flow, while
// F5, the switch and the first show just spawn it.
QCoro::Task<void> OpeningDebtsScreen::_load() {
    return calls().runAwaited(kLoad, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        // Copied at the start: turning the switch during the call does not alter the request
        // already under way.
        const bool deleted = _showDeleted;
        auto listCall = guard(this, [c, deleted]() -> QCoro::Task<QList<OpeningDebt>> {
            auto itemsCall = SupplierDebtsApi(*c).openingDebts(deleted);
            QList<OpeningDebt> kept = co_await std::move(itemsCall);
            // A draft removed with "cancel" is gone for good, also among the deleted.
            kept.removeIf([](const OpeningDebt& document) { return document.status == u"CANCELLED"; });
            co_return kept;
        });
        const std::optional<QList<OpeningDebt>> documents = co_await ticket.step(listCall);
        if (documents) {
            // Nothing may suspend between these two lines. The table on show makes its rows by
            // index from _documents with the old row count: after going from 12 documents to 8,
            // asking it for row 10 would read past the end.
            _documents = *documents;
            _redraw();
        }
        // Emitted also when no documents came, in which case the former list stays. It says that a
        // reading has ended, not that it succeeded.
        Q_EMIT loaded();
    });
}

// The actions are worked out at each opening from the row's copy of the document. The callback
// keeps its own copy too, since a reload may replace _documents while the menu is open.
void OpeningDebtsScreen::menu(const OpeningDebt& document, const QPoint& globalPos) {
    const OpeningActs acts = openingActs(controller(), Strings::of(this).suppliers(), document);
    showOpeningMenu(this, document, acts, globalPos,
                    [this, document](const QString& key) { act(document, key); });
}

void OpeningDebtsScreen::act(const OpeningDebt& document, const QString& key) {
    // Both keys open the page the same way; only "edit" opens it for revising.
    if (key == u"open" || key == u"versions") {
        _open(document.id);
        return;
    }
    if (key == u"edit") {
        _open(document.id, true);
        return;
    }
    calls().run(kAction, [this, document, key](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto actCall = openingAct(ticket, this, controller(), document, key);
        co_await ticket.step(actCall);
        // Whatever came of it, also a declined question: the list as the server has it now.
        auto loadCall = _load();
        co_await ticket.step(loadCall);
    });
}

// Waits until the page has closed and then reads the list again, whatever the page answered,
// because the document may have been changed there.
void OpeningDebtsScreen::_open(std::optional<QString> id, bool revise) {
    calls().run(kAction, [this, id, revise](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto pageCall = openOpeningDebt(this, controller(), id, revise);
        co_await ticket.step(pageCall);
        auto loadCall = _load();
        co_await ticket.step(loadCall);
    });
}

// Builds the whole body anew. "Empty" is true only for a list that came without documents; before
// the first answer both loaded and empty are false, so waiting is not taken for an empty list.
void OpeningDebtsScreen::_redraw() {
    showRows(supplierListBody(this,
                                  {.prefix = u"opening"_s,
                                  .loaded = _documents.has_value(),
                                  .empty = _documents && _documents->isEmpty(),
                                  .emptyText = &SupplierTexts::emptyOpening,
                                  .content = [this] { return _wide ? _table() : _cards(); }}));
}

// The six cells stand in the order of the columns in _table(); a column added or moved there has
// to be changed here too, with the style indexes below.
TabroTableRow OpeningDebtsScreen::_tableRow(int index) {
    const DocsTexts& docs = Strings::of(this).docs();
    const OpeningDebt& d = _documents->at(index);
    const DocState state = openingState(d);
    TabroTableRow row{.cells = {QString::number(d.number), supplier_common::dayText(d.asOf),
                                QString::number(d.lines.size()), supplier_common::sumText(d.total),
                                personShort(d.postedByName ? d.postedByName : d.createdByName),
                                DocStatusBadge::label(docs, state)},
                      .onTap = [this, id = d.id] { _open(id); },
                      .onMenu = [this, d](QPoint at) { menu(d, at); },
                      .key = u"opening-"_s + d.id};
    // One style for each cell: 3 is the sum, 4 the person and 5 the status badge.
    row.styles.resize(6);
    if (supplier_common::isNegative(d.total))
        row.styles[3].color = theme().problem.foreground;
    row.styles[4].shrink = true;
    row.styles[5].badge = DocStatusBadge::tone(state);
    return row;
}

QWidget* OpeningDebtsScreen::_table() {
    // Made without rows: the binding gives it its captions and rows, and again in a new language.
    auto* table = new TabroTable({});
    table->setObjectName(u"openingTable"_s);
    boundTexts(this).bind(table, [this, table](const Strings& s) {
        if (!_documents)
            return;
        const SupplierTexts& t = s.suppliers();
        table->setParams({.columns = {{.caption = u"№"_s, .width = 64},
                                      {.caption = t.dayColumn(), .share = 1.2},
                                      {.caption = t.colSuppliers(), .share = 1.2, .numeric = true},
                                      {.caption = t.sumColumn(), .share = 1.5, .numeric = true},
                                      {.caption = t.whoColumn(), .share = 1.5},
                                      {.caption = t.colStatus(), .share = 1.3}},
                          .fitRows = true,
                          .rowCount = int(_documents->size()),
                          .makeRow = [this](int index) { return _tableRow(index); }});
    });
    return new TabroPanel({.child = table, .padding = QMargins(0, 0, 0, 0)});
}

// Unlike the table, the list gets all its rows as ready values, made again each time the binding
// runs.
QWidget* OpeningDebtsScreen::_cards() {
    auto* list = new TabroRowList(std::vector<TabroRowValues>());
    list->setObjectName(u"openingCards"_s);
    boundTexts(this).bind(list, [this, list](const Strings& s) {
        if (_documents)
            list->setRows(_cardRows(s));
    });
    return list;
}

// Needs _documents to be set; _cards() checks that before calling.
std::vector<TabroRowValues> OpeningDebtsScreen::_cardRows(const Strings& strings) {
    const SupplierTexts& t = strings.suppliers();
    const DocsTexts& docs = strings.docs();
    std::vector<TabroRowValues> rows;
    rows.reserve(size_t(_documents->size()));
    // as_const keeps the loop from detaching the shared QList and copying it.
    for (const OpeningDebt& d : std::as_const(*_documents)) {
        const DocState state = openingState(d);
        TabroRowValues row{.key = u"opening-"_s + d.id,
                           .title = titleOf(t, d) + u", "_s + supplier_common::dayText(d.asOf),
                           .subtitle = t.sumColumn() + u": "_s + supplier_common::sumText(d.total),
                           .badge = DocStatusBadge::label(docs, state),
                           .badgeTone = DocStatusBadge::tone(state),
                           .onTap = [this, id = d.id] { _open(id); }};
        // The painted list has no second press: the menu is a part of the card.
        row.parts.push_back({.key = u"openingMenu-"_s + d.id,
                             .kind = TabroPartKind::button,
                             .icon = TabroIcon::named(u"more_vert"),
                             .tooltip = titleOf(t, d),
                             .onPress = [this, d] { menu(d, QCursor::pos()); }});
        rows.push_back(std::move(row));
    }
    return rows;
}

#include "moc_opening_debts_screen.cpp"
