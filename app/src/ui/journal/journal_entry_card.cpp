/*
 * Shows one journal entry as a card in a dialog: reads the entry together with the dictionary,
 * then puts up a spinner, a failure notice or the entry's body. _load() fills _entry and _words,
 * or _error, and _show() rebuilds the content from them, an error winning over an entry. Most
 * texts are kept as functions of Strings, so a new language words the same widgets; a rebuild
 * follows a load or a change between the narrow and the wider layout. The body's buttons lead on
 * to the order, till shift, stock document, object history or related entries.
 */
#include "ui/journal/journal_entry_card.h"

#include "i18n/common/strings.h"
#include "i18n/tabro_language.h"
#include "state/common/business_controller.h"
#include "state/control/journal_api.h"
#include "state/finance/finance_api.h"
#include "state/stock/stock_api.h"
#include "ui/common/bound_texts.h"
#include "ui/common/card_parts.h"
#include "ui/common/windows/floating_windows.h"
#include "ui/common/wrap_layout.h"
#include "ui/finance/till/finance_windows.h"
#include "ui/journal/journal_common.h"
#include "ui/stock/document_screen.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/table.h"
#include "widgets/tabro_spinner.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

#include <memory>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace {

// Keys under which calls() runs this card's work: reading the entry has its own, while opening an
// order and opening a till shift share the second.
const QString kLoad = u"load"_s;
const QString kOpen = u"open"_s;

// The changes as table rows; an empty side reads as the text for none, in the texts given.
std::vector<TabroTableRow> changeRows(const QList<JournalChange>& changes, const JournalTexts& t) {
    // What is skipped depends on the changes alone, not on the texts, so the same list gives the
    // same rows in the same order in every language. _changes() relies on this when it looks a row
    // up again by its index.
    std::vector<TabroTableRow> rows;
    for (const JournalChange& change : changes) {
        // Equal sides are no change to show; this also drops a field that is empty on both sides.
        if (change.before == change.after)
            continue;
        // The key counts the rows kept, not the changes read: of three changes with the second one
        // equal, the first and third become journalChange-0 and journalChange-1.
        rows.push_back({.cells = {change.name, change.before.isEmpty() ? t.emptyValue() : change.before,
                                  change.after.isEmpty() ? t.emptyValue() : change.after},
                        .key = u"journalChange-"_s + QString::number(rows.size()),
                        .styles = {{.weight = 600}}});
    }
    return rows;
}

} // namespace

// source and id together name the entry to read. onRelated may be empty; the button for related
// entries then opens a list of its own.
JournalEntryCard::JournalEntryCard(BusinessController& controller, QString source, QString id,
                                   std::function<void(const QString&)> onRelated, QWidget* parent)
    : AppScreen(controller, parent), _source(std::move(source)), _id(std::move(id)),
      _onRelated(std::move(onRelated)) {
    setObjectName(u"journalCard"_s);
    auto* content = new QWidget;
    _box = new QVBoxLayout(content);
    _box->setContentsMargins(0, 0, 0, 0);
    _box->setSpacing(14);
    auto* frame =
        new TabroDialogFrame({.titleSize = 20, .content = content, .onClose = [this] { _close(); }}, this);
    _title = frame->titleLabel();
    _title->setObjectName(u"journalCardTitle"_s);
    _title->setTextFormat(Qt::PlainText);
    // The function reads _entry and _error at the moment it runs, so after a language change the
    // title is again the entry's description, or the general heading while there is no entry or
    // the load failed.
    boundTexts(this).text(_title, [this](const Strings& s) {
        return _entry && !_error ? _entry->description : s.journal().history();
    });
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(frame);
    // Both calls come after _box and _title are set, because _show() writes to both. While the
    // read is still under way there is neither entry nor error, so the _show() here puts up the
    // spinner.
    _load();
    _show();
}

// Does nothing when the card does not stand in a route.
void JournalEntryCard::_close() {
    if (TabroRoute* route = TabroRoute::of(this))
        route->dismiss();
}

// Only the block of changes differs by width, and _shownWide holds the layout it was last built
// for. Moving between two classes that are both not narrow therefore rebuilds nothing; before the
// entry has come there is nothing to lay out again.
void JournalEntryCard::widthChanged(WidthClass) {
    if (_entry && _wide() != _shownWide)
        _show();
}

bool JournalEntryCard::_wide() const {
    return widthClass() != WidthClass::narrow;
}

// The card stays: its texts are bound, its labels take the new colours in place.
void JournalEntryCard::restyle() {
    // Reaches the labels made since the last _show(), which starts _styles afresh.
    _styles.restyle(theme());
    AppScreen::restyle();
}

// Joins the two ways a label is kept up to date: _styles recolours it with the theme, and the
// bound texts word it again with the language. A label made without this helper needs its text set
// by hand.
QLabel* JournalEntryCard::_label(TextOf text, double size, int weight, TabroLabelStyles::Tone tone,
                                 const QString& key) {
    return boundTexts(this).text(_styles.make(this, size, weight, tone, key), std::move(text));
}

void JournalEntryCard::_load() {
    calls().run(kLoad, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        // Cleared first, since _show() prefers an error to an entry and an old failure would hide
        // the new result.
        _error = nullptr;
        BusinessController* c = &controller();
        // The read holds copies of source and id and a pointer to the controller, so it does not
        // reach back into the card while it runs.
        auto entryCall = journalReadWithWords<JournalEntry>(
            *c, [c, source = _source, id = _id] { return JournalApi(*c).journalEntry(source, id); });
        try {
            const JournalRead<JournalEntry> read = co_await ticket.step(entryCall);
            _entry = read.value;
            // None when the dictionary could not be read; the entry is shown all the same, with
            // its roles as sent.
            _words = read.words;
        } catch (const TabroFlowEnded&) {
            // The end of the flow is not a failed read: it goes on to the caller, past both the
            // _error assignment and the _show() below.
            throw;
        } catch (...) {
            _error = std::current_exception();
        }
        // Reached after success and after failure alike, so the spinner gives way in either case.
        _show();
    });
}

void JournalEntryCard::_show() {
    if (!_box)
        return;
    tabroEmptyLayout(_box);
    // Forgets the labels of the content just removed, so a later restyle() does not touch them. It
    // has to come before the new content is built, whose labels register here again.
    _styles = {};
    const Strings& s = Strings::of(this);
    // A change of _entry or _error does not by itself run the title's bound function, so the same
    // choice is made here by hand.
    _title->setText(_entry && !_error ? _entry->description : s.journal().history());
    if (_error) {
        const bool forbidden = journalForbidden(_error);
        // Gives title and text as a pair. A refusal has a title of its own and no text; any other
        // failure has the general title with the error's message below it. The error is copied in,
        // so a later language change can word it again even if _error has changed.
        const auto words = [forbidden, error = _error](const Strings& s) {
            const JournalTexts& t = s.journal();
            return std::pair(forbidden ? t.historyForbidden() : t.cardFailed(),
                             forbidden ? std::nullopt : std::optional<QString>(errorMessage(error, s)));
        };
        // Made with a text where it has one: the notice keeps a line for it only then.
        const auto [title, text] = words(s);
        auto* notice = new TabroNotice({.tone = TabroStatus::problem,
                                        .title = title,
                                        .text = text,
                                        .icon = TabroIcon::named(u"error_outline"),
                                        .key = u"journalCardFailed"_s});
        // Words the notice again in place; whether it has a text depends on the error, not on the
        // language, so its shape stays the same.
        boundTexts(this).bind(notice, [notice, words](const Strings& s) {
            const auto [title, text] = words(s);
            notice->setTexts(title, text);
        });
        _box->addWidget(notice);
    } else if (!_entry) {
        _box->addWidget(journalSpinner(u"journalCardLoading"_s));
    } else {
        _box->addWidget(_body());
    }
}

QWidget* JournalEntryCard::_body() {
    using Tone = TabroLabelStyles::Tone;
    // Used for decisions made once, while building; the texts that must follow the language take
    // their own Strings instead.
    const Strings& s = Strings::of(this);
    // What the texts read, kept with them: a new language words the same widgets.
    const auto entry = std::make_shared<const JournalEntry>(*_entry);
    const std::optional<JournalWords> words = _words;
    const JournalEntry& e = *entry;
    auto* body = new QWidget;
    body->setObjectName(u"journalCardBody"_s);
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);

    // Facts.
    std::vector<QWidget*> facts;
    const auto fact = [&](TextOf label, TextOf value) {
        // The value takes the field's whole width, so a long one wraps inside it.
        auto* field = new QWidget;
        // Numbered by the facts added so far, so a missing optional fact moves the later ones up:
        // the place is journalFact-3 when roles are shown and journalFact-2 when they are not.
        field->setObjectName(u"journalFact-"_s + QString::number(facts.size()));
        auto* lines = new QVBoxLayout(field);
        lines->setContentsMargins(0, 0, 0, 0);
        lines->setSpacing(2);
        lines->addWidget(_label(std::move(label), 12, 400, Tone::muted));
        lines->addWidget(_label(std::move(value), 14, 600, Tone::text));
        facts.push_back(field);
    };
    // Wraps a text that came with the entry as a function that ignores the language. It holds a
    // copy, as the function outlives the call that made it.
    const auto plain = [](const QString& text) { return [text](const Strings&) { return text; }; };
    fact(&JournalTexts::cardWhen, plain(journalWhen(e)));
    fact(&JournalTexts::cardWho, plain(e.actor.name));
    // Whether the roles have a field is settled here; the bound function then only words them
    // again.
    if (!journalRoles(e, words, s).isEmpty())
        fact(&JournalTexts::role, [entry, words](const Strings& s) { return journalRoles(*entry, words, s); });
    fact(&JournalTexts::colPlace, [entry](const Strings& s) { return journalPlace(*entry, s.journal()); });
    fact(&JournalTexts::section, plain(e.section.name));
    fact(&JournalTexts::eventType, plain(e.eventType.name));
    fact(&JournalTexts::colObject, [entry](const Strings& s) { return journalObject(*entry, s.journal()); });
    fact(&JournalTexts::result, plain(e.result.name));
    fact(&JournalTexts::origin, plain(e.origin.name));
    if (e.importance)
        fact(&JournalTexts::importance, plain(e.importance->name));
    if (e.device) {
        const JournalDevice& device = *e.device;
        QStringList named;
        for (const std::optional<QString>& part : {device.name, device.station})
            if (part)
                named << *part;
        // The address is left out of this value because it has a field of its own. A name without
        // a station stands alone, with no separator.
        fact(&JournalTexts::device, plain(named.join(u" · "_s)));
        if (device.address)
            fact(&JournalTexts::deviceAddress, plain(*device.address));
        if (device.signedInAt)
            fact(&JournalTexts::deviceSignedIn, plain(*device.signedInAt));
    }
    if (!e.service.isEmpty())
        fact(&JournalTexts::service, plain(e.service));
    column->addWidget(new FieldGrid(facts, 220));

    // The reason.
    if (const QString& reason = e.reason; !reason.isEmpty()) {
        auto* block = new QWidget;
        block->setObjectName(u"journalReason"_s);
        auto* lines = new QVBoxLayout(block);
        lines->setContentsMargins(0, 0, 0, 0);
        lines->setSpacing(4);
        lines->addWidget(_label(&JournalTexts::reason, 15, 700, Tone::text));
        lines->addWidget(_label(plain(reason), 14, 400, Tone::text));
        column->addWidget(block);
    }

    // Before and after.
    column->addWidget(_label(&JournalTexts::beforeAfter, 15, 700, Tone::text));
    column->addWidget(_changes(e));
    if (const int other = e.otherChanges; other > 0)
        column->addWidget(_label([other](const Strings& s) { return s.journal().otherChanges(other); }, 13, 400,
                                 Tone::muted, u"journalOtherChanges"_s));

    // Null when no button applies, so no empty row takes up space.
    if (QWidget* actions = _actions(e))
        column->addWidget(actions);
    return body;
}

QWidget* JournalEntryCard::_changes(const JournalEntry& e) {
    using Tone = TabroLabelStyles::Tone;
    BoundTexts& texts = boundTexts(this);
    // A copy for the bound functions below, which run again after this call has returned and
    // cannot hold on to e.
    const QList<JournalChange> changes = e.changes;
    const std::vector<TabroTableRow> rows = changeRows(changes, Strings::of(this).journal());
    // Recorded before the early return, so that widthChanged() compares with the present layout
    // even when there are no rows.
    _shownWide = _wide();
    // Also true when the entry lists changes but the two sides of each are equal.
    if (rows.empty())
        return _label(&JournalTexts::noChanges, 13, 400, Tone::muted, u"journalChanges"_s);
    if (_shownWide) {
        auto* table = new TabroTable({.rows = rows, .fitRows = true});
        table->setObjectName(u"journalChanges"_s);
        // The columns are set only here, since their captions depend on the language. Starting
        // from the table's present parameters keeps the others, such as fitRows; the rows are made
        // anew because the text for an empty side is worded too.
        texts.bind(table, [table, changes](const Strings& s) {
            const JournalTexts& t = s.journal();
            TabroTable::Params params = table->params();
            params.columns = {{.caption = t.field(), .share = 1.2},
                              {.caption = t.before(), .share = 1.4},
                              {.caption = t.after(), .share = 1.4}};
            params.rows = changeRows(changes, t);
            table->setParams(std::move(params));
        });
        return table;
    }
    auto* list = new QWidget;
    list->setObjectName(u"journalChanges"_s);
    auto* lines = new QVBoxLayout(list);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(8);
    for (size_t i = 0; i < rows.size(); ++i) {
        auto* block = new QWidget;
        block->setObjectName(u"journalChange-"_s + QString::number(i));
        auto* blockLines = new QVBoxLayout(block);
        blockLines->setContentsMargins(0, 0, 0, 0);
        blockLines->setSpacing(4);
        QLabel* name = _styles.make(this, 14, 600, Tone::text);
        // Not bound: the field's name comes with the entry and is the same in every language.
        name->setText(rows[i].cells.value(0));
        blockLines->addWidget(name);
        auto* sides = new QHBoxLayout;
        sides->setSpacing(12);
        // A side's words: the caption, and the text for none where the side is empty.
        const auto side = [changes, i](bool after) {
            return [changes, i, after](const Strings& s) -> QString {
                const JournalTexts& t = s.journal();
                // The index counts kept rows, so the rows are made again rather than reading
                // changes[i]. If the first of two changes is equal, row 0 is the second change,
                // while changes[0] would be the first. Cell 1 is the side before, cell 2 the side
                // after.
                const QString value = changeRows(changes, t)[i].cells.value(after ? 2 : 1);
                return (after ? t.after() : t.before()) + u": "_s + value;
            };
        };
        sides->addWidget(_label(side(false), 13, 400, Tone::text, u"journalChangeBefore"_s), 1);
        sides->addWidget(_label(side(true), 13, 400, Tone::text, u"journalChangeAfter"_s), 1);
        blockLines->addLayout(sides);
        lines->addWidget(block);
        // Dividers stand between blocks, none after the last: three rows get two.
        if (i + 1 < rows.size()) {
            lines->addWidget(new TabroDivider);
        }
    }
    return list;
}

// Gathers the buttons that fit the entry's object and the user's rights, and returns null when
// there are none.
QWidget* JournalEntryCard::_actions(const JournalEntry& e) {
    const JournalTexts& t = Strings::of(this).journal();
    BusinessController& c = controller();
    const QString type = e.object.type;
    const QString objectId = e.object.id;
    std::vector<TabroButton*> buttons;
    const auto button = [&](TextOf label, const QString& key, std::function<void()> action) {
        auto* made = new TabroButton({.action = std::move(action),
                                      .kind = TabroButtonKind::secondary,
                                      .compact = true,
                                      .key = key});
        made->setObjectName(key);
        boundTexts(this).text(made, std::move(label));
        buttons.push_back(made);
    };
    // The entry's own order comes first; an entry about an order that does not name it separately
    // falls back to the object's id.
    QString orderId = e.orderId;
    if (orderId.isEmpty() && type == u"order")
        orderId = objectId;
    if (!orderId.isEmpty() && JournalApi::canOpenOrder(c))
        button(&JournalTexts::openOrder, u"journalOpenOrder"_s, [this, orderId] { _openOrder(orderId); });
    if (type == u"till_session" && !objectId.isEmpty() && FinanceApi(c).canSeeTillReports())
        button(&JournalTexts::openShift, u"journalOpenShift"_s, [this, objectId] { _openShift(objectId); });
    if (type == u"stock_document" && !objectId.isEmpty() && StockApi::canSeeStock(c))
        button(&JournalTexts::openDocument, u"journalOpenDocument"_s, [this, objectId] { _push(objectId); });
    // Needs both type and id, as the history is read by the pair. Orders are left out here and
    // have only the button that opens them.
    if (!type.isEmpty() && !objectId.isEmpty() && type != u"order") {
        const QString title = journalObject(e, t);
        button(&JournalTexts::objectHistory, u"journalObjectHistory"_s, [this, type, objectId, title] {
            BusinessController* controller = &this->controller();
            // The whole history comes in one answer, so the cursor is ignored and the page names
            // no next one, which marks it as the last. The loader holds the controller and copies
            // of the ids, not the card.
            showJournalList(
                this, *controller,
                [controller, type, objectId](std::optional<QString>) -> QCoro::Task<JournalPage> {
                    auto historyCall = JournalApi(*controller).journalObject(type, objectId);
                    QList<JournalEntry> entries = (co_await std::move(historyCall)).toList();
                    co_return JournalPage{.entries = std::move(entries)};
                },
                title);
        });
    }
    const int related = e.related;
    // Both are needed: the count words the button, and the correlation id is what the related
    // entries are found by.
    if (related > 0 && e.correlationId) {
        const QString correlationId = *e.correlationId;
        button([related](const Strings& s) { return s.journal().relatedCount(related); }, u"journalRelated"_s, [this, correlationId] {
            if (_onRelated) {
                // The feed shows them itself; the card is done.
                const auto onRelated = _onRelated;
                _close();
                onRelated(correlationId);
                return;
            }
            const JournalTexts& texts = Strings::of(this).journal();
            BusinessController* controller = &this->controller();
            showJournalList(
                this, *controller,
                [controller, correlationId](std::optional<QString> cursor) -> QCoro::Task<JournalPage> {
                    // These entries do come in pages: the cursor of the last page goes into the
                    // query, and the one received is handed back for the next.
                    auto pageCall = JournalApi(*controller)
                                        .journalPage(JournalQuery{.correlationId = correlationId}, cursor);
                    JournalEntryPage page = co_await std::move(pageCall);
                    co_return JournalPage{.entries = std::move(page.items), .next = std::move(page.nextCursor)};
                },
                texts.related(), texts.relatedNote());
        });
    }
    if (buttons.empty())
        return nullptr;
    auto* row = new QWidget;
    row->setObjectName(u"journalActions"_s);
    auto* wrap = new WrapLayout(row, 8);
    wrap->setContentsMargins(0, 4, 0, 0);
    for (TabroButton* made : buttons)
        wrap->addWidget(made);
    return row;
}

void JournalEntryCard::_openOrder(const QString& orderId) {
    // The window's description is made first and copied into the coroutine, which then no longer
    // needs the id. Nothing is caught here, so a failed opening is left to calls().
    const WindowSpec made = orderWindow(controller(), orderId);
    calls().run(kOpen, [this, made](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto windowCall = openWindow(this, made);
        co_await ticket.step(windowCall);
    });
}

void JournalEntryCard::_openShift(const QString& id) {
    // Runs under the same key as _openOrder().
    const WindowSpec made = tillSessionWindow(controller(), id);
    calls().run(kOpen, [this, made](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto windowCall = openWindow(this, made);
        co_await ticket.step(windowCall);
    });
}

void JournalEntryCard::_push(const QString& documentId) {
    // A document opens as a page pushed from this card, not as a window, so there is no call to
    // wait for.
    pushWindowPage(this, new DocumentScreen(controller(), documentId));
}

TabroRoute* showJournalEntry(QWidget* context, BusinessController& controller, const QString& source,
                             const QString& id, std::function<void(const QString&)> onRelated) {
    BusinessController* c = &controller;
    // The dialog builds the card through this function, which holds copies of the ids and the
    // callback but only a pointer to the controller; the controller must outlive the dialog.
    TabroRoute* route = showTabroDialog(
        context,
        [c, source, id, onRelated = std::move(onRelated)](TabroRoute*) -> QWidget* {
            return new JournalEntryCard(*c, source, id, onRelated);
        },
        720);
    // The route may be null; it is then returned as it is, and callers have to allow for that.
    if (route)
        route->setObjectName(u"journalCardDialog"_s);
    return route;
}

#include "moc_journal_entry_card.cpp"
