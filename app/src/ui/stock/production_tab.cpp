/*
 * Runs the kitchen production tab, where a segmented strip switches between a board of preps, a
 * journal of batches, a waste report and, with the right for it, labels. One load fetches board,
 * batches and waste together into members, and _redraw() builds the visible view from those
 * members. The journal is a lasting list with a place for an opened batch card, while the other
 * views are built anew in the scroll area at each redraw. User actions run as keyed coroutines
 * that ask in a dialog where needed, call the API and then reload, redraw or show a note.
 */
#include "ui/stock/production_tab.h"

#include "api/uuid.h"
#include "async/spawn.h"
#include "i18n/common/strings.h"
#include "i18n/stock/stock_docs_texts.h"
#include "i18n/stock/stock_texts.h"
#include "state/common/branch_records.h"
#include "state/common/business_controller.h"
#include "state/finance/finance_api.h"
#include "state/stock/production_api.h"
#include "ui/common/ask_reason.h"
#include "ui/common/form_dialog.h"
#include "ui/common/guard.h"
#include "ui/common/message_area.h"
#include "ui/common/page.h"
#include "ui/common/page_loading.h"
#include "ui/common/value_texts.h"
#include "ui/common/windows/floating_windows.h"
#include "ui/common/wrap_layout.h"
#include "ui/stock/doc_frame.h"
#include "ui/stock/doc_list.h"
#include "ui/stock/doc_print.h"
#include "ui/stock/document_screen.h"
#include "ui/stock/labels_view.h"
#include "ui/stock/production_parts.h"
#include "ui/stock/stock_common.h"
#include "widgets/charts.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/overlay.h"
#include "widgets/screen_parts.h"
#include "widgets/table.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRegularExpression>
#include <QScrollArea>
#include <QShortcut>
#include <QSet>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <map>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The first load, the refresh key, filter changes and the reload after an action share this key,
// so calls() sees them as one and the same call.
const QString kLoadKey = u"productionLoad"_s;

// Tests decimal text without turning it into a number, so either separator works: "0,050" gives
// true, "0.000" and empty text give false.
bool hasNonZeroDigit(const QString& text) {
    static const QRegularExpression digit(u"[1-9]"_s);
    return text.contains(digit);
}

QString dayOf(const QDate& day) {
    return day.toString(u"yyyy-MM-dd"_s);
}

QString kitchenCode(const QString& baseUnit) {
    return ProductionApi::kitchenUnit(baseUnit);
}

} // namespace

using namespace prodparts;

// ---- Rules ------------------------------------------------------------------------------------

QPair<QString, QString> ProductionTab::daysBack(const QDateTime& now, const QTimeZone& zone, int days) {
    // The day is the branch's, not the device's: at 20:00 UTC on 1 March a branch five hours ahead
    // is already on 2 March, and its period must end there.
    const QDate today = now.toTimeZone(zone).date();
    // Both ends count. Seven days on 10 March run from 4 to 10 March, because today is one of the
    // seven. Zero or a negative count is treated as one day, which gives today twice.
    return {dayOf(today.addDays(-(std::max(days, 1) - 1))), dayOf(today)};
}

// Empty text is the one case that depends on the field: an optional field accepts it, a required
// one does not. Anything typed must have the number format and a digit above zero, so "0" or
// "0,000" is refused even in an optional field.
bool ProductionTab::validAmount(const QString& typed, bool optional) {
    const QString text = typed.trimmed();
    if (text.isEmpty())
        return optional;
    return validParLevel(text) && hasNonZeroDigit(text);
}

// Takes one to nine whole digits and up to three decimals after a comma or a dot. "12,5" passes,
// while "12,", ",5", "-1" and "1 000" fail. Zero passes here, and that is the difference from
// validAmount().
bool ProductionTab::validParLevel(const QString& typed) {
    static const QRegularExpression rule(QRegularExpression::anchoredPattern(u"[0-9]{1,9}([.,][0-9]{1,3})?"_s));
    return rule.match(typed.trimmed()).hasMatch();
}

// Accepts a share from 0 to 1, both included, with up to six decimals. The text alone decides:
// "0,35" and "1,00" pass, "1,01" and ",5" fail.
bool ProductionTab::validCostRatio(const QString& typed) {
    // The anchoring wraps the whole pattern in a group, so it holds for both alternatives. Without
    // it "10" would match through the "1" it contains.
    static const QRegularExpression rule(
        QRegularExpression::anchoredPattern(u"0([.,][0-9]{1,6})?|1([.,]0{1,6})?"_s));
    return rule.match(typed.trimmed()).hasMatch();
}

// Turns typed text into the dotted form sent to the API, so " 12,5 " becomes "12.5". It checks
// nothing, so the text has to pass validAmount() first.
QString ProductionTab::normalisedAmount(const QString& typed) {
    QString text = typed.trimmed();
    text.replace(u',', u'.');
    text.remove(u' ');
    return text;
}

// ---- The page -------------------------------------------------------------------------------

ProductionTab::ProductionTab(BusinessController& c, QWidget* parent) : AppScreen(c, parent) {
    setObjectName(u"productionTab"_s);
    _layout = new QVBoxLayout(this);
    _layout->setContentsMargins(0, 0, 0, 0);
    _layout->setSpacing(0);

    // Stands in for the body until a load succeeds. It gets a function that starts a load, and
    // load() removes it after the first success.
    _loading = new PageLoading(this, loadingNote(Strings::of(this).stock().loadingProduction()), this);
    _layout->addWidget(_loading);

    _body = new QWidget(this);
    _body->setObjectName(u"production"_s);
    auto* bodyLayout = new QVBoxLayout(_body);
    bodyLayout->setContentsMargins(0, 0, 0, 0);
    bodyLayout->setSpacing(0);
    _stripBox = new QWidget(_body);
    auto* stripLayout = new QVBoxLayout(_stripBox);
    _strip = new TabroSegmented({}, _stripBox);
    _strip->setObjectName(u"productionView"_s);
    stripLayout->addWidget(_strip);
    bodyLayout->addWidget(_stripBox);

    // Holds the board, waste and labels views. Its content widget is replaced at each redraw of
    // one of them, so keep no pointers to what is inside.
    _scroll = new QScrollArea(_body);
    _scroll->setObjectName(u"productionScroll"_s);
    _scroll->setWidgetResizable(true);
    _scroll->setFrameShape(QFrame::NoFrame);
    bodyLayout->addWidget(_scroll, 1);
    // The board, waste and labels reload with the usual refresh key; the journal has its own.
    auto* refresh = new QShortcut(QKeySequence::Refresh, _scroll);
    // The key works only while focus is inside the scroll area. A wider context would let it
    // compete with the journal's own refresh shortcut.
    refresh->setContext(Qt::WidgetWithChildrenShortcut);
    connect(refresh, &QShortcut::activated, this, [this] { spawn(load(), u"production"_s); });

    // Starts with a title only. _refreshJournal() supplies rows, texts and handlers, first through
    // the _redraw() below.
    _list = new DocList(c, DocListParams{.title = Strings::of(this).docs().kinds(u"PRODUCTION"_s).value_or(QString())});
    _place = new DocPlace(
        _list, [](const Strings& s) { return s.docs().kinds(u"PRODUCTION"_s).value_or(QString()); },
        [this] { closeBatch(); }, _body);
    _place->setObjectName(u"batchPlace"_s);
    bodyLayout->addWidget(_place, 1);
    _layout->addWidget(_body, 1);
    _body->hide();

    _shownWide = wide();
    // Has to come after the strip, the scroll area, the list and its place exist, since it touches
    // all of them. It runs before any data is there, so the views must cope with an empty board
    // and waste.
    _redraw();
    _list->setWindow(journalDays);
    spawn(load(), u"production"_s);
}

ProductionTab::~ProductionTab() = default;

// The page around the tab can veto the wide layout, but it cannot force it: the tab's own width
// must be wide as well. With no page scope only the width counts.
bool ProductionTab::wide() const {
    const PageScope* scope = PageScope::maybeOf(this);
    return (!scope || scope->data().wide) && wideWidth();
}

// Compares the combined answer of wide() rather than the new class, so a resize that leaves the
// layout as it is does not rebuild the view and lose what is in it.
void ProductionTab::widthChanged(WidthClass) {
    if (wide() != _shownWide) {
        _shownWide = wide();
        _redraw();
    }
}

// The board and waste views bind their words where they are made: a new language words the
// view strip and the journal's list in place.
void ProductionTab::retranslate() {
    if (!_list)
        return;
    _wordStrip();
    _refreshJournal();
}

// Made on first use from the current branch's time zone and then kept. The board and the batch
// card receive a pointer to this member, so it must not be made anew while they are alive.
const BranchClock& ProductionTab::_clock() {
    if (!_clockMade) {
        const auto& branch = controller().currentBranch();
        _clockMade.emplace(branch ? branch->timezone : std::nullopt);
    }
    return *_clockMade;
}

// Worked out at each call rather than stored, so a load after midnight moves both ends to the new
// day.
QPair<QString, QString> ProductionTab::_period() {
    return daysBack(_clock().now(), _clock().zone(), _days);
}

// Needs no request, because one load brings the data of the board, the journal and the waste
// report alike.
void ProductionTab::setView(View view) {
    _view = view;
    _redraw();
}

// Redraws before loading so that the period control shows the new choice at once. The old figures
// stay below it until the load brings the new ones.
void ProductionTab::setDays(int days) {
    _days = days;
    _redraw();
    spawn(load(), u"production"_s);
}

// The group is part of the waste request, not a filter over rows already held, hence the load
// after the redraw.
void ProductionTab::setGroup(const QString& group) {
    _group = group;
    _redraw();
    spawn(load(), u"production"_s);
}

// ---- Loading ----------------------------------------------------------------------------------

QCoro::Task<ProductionTab::Loaded> ProductionTab::_fetch(BusinessController* c, QPair<QString, QString> journal,
                                                         QPair<QString, QString> period, QString group) {
    // Works from its arguments alone and touches no member of the tab. The three answers travel
    // back as one value, so if a call throws, none of them reaches the tab and the views do not
    // mix old and new data.
    Loaded loaded;
    auto boardCall = ProductionApi(*c).productionBoard();
    loaded.board = co_await std::move(boardCall);
    auto batchesCall = ProductionApi(*c).productionBatches(journal.first, journal.second);
    loaded.batches = co_await std::move(batchesCall);
    auto wasteCall = ProductionApi(*c).wasteReport(period.first, period.second, group);
    loaded.waste = co_await std::move(wasteCall);
    co_return loaded;
}

// Periods and group are read before the first wait, so one load asks with one consistent set. The
// journal period is fixed at journalDays, while the waste period follows the chosen number of
// days.
QCoro::Task<void> ProductionTab::load() {
    return calls().runAwaited(kLoadKey, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        const QPair<QString, QString> journal = daysBack(_clock().now(), _clock().zone(), journalDays);
        const QPair<QString, QString> period = _period();
        const QString group = _group;
        auto loadCall =
            guard(this, [c, journal, period, group] { return _fetch(c, journal, period, group); });
        std::optional<Loaded> loaded = co_await ticket.step(loadCall);
        // After a failed load the earlier data stays on screen. If there was none yet, the loading
        // page stays too.
        if (!loaded)
            co_return;
        _board = std::move(loaded->board);
        _batches = std::move(loaded->batches);
        _waste = std::move(loaded->waste);
        if (_loading) {
            // Happens once, after the first successful load. The pointer is cleared, so later
            // reloads skip this block and leave the body visible.
            _loading->hide();
            _loading->deleteLater();
            _loading = nullptr;
            _body->show();
        }
        _redraw();
    });
}

QCoro::Task<ProductionTab::ItemNames> ProductionTab::_fetchNames(BusinessController* c,
                                                                 std::optional<ItemNames> known) {
    // With names already known this answers without a request, so callers go through the same path
    // whether or not the names are cached.
    if (known)
        co_return *known;
    auto itemsCall = ProductionApi(*c).kitchenItems();
    const QList<KitchenItem> items = co_await std::move(itemsCall);
    ItemNames names;
    for (const KitchenItem& item : items)
        names.insert(item.id, item);
    co_return names;
}

// Keeps the names after the first success, and load() leaves them alone. A failure stores nothing,
// so the next action that needs names asks again.
QCoro::Task<std::optional<ProductionTab::ItemNames>> ProductionTab::_names(TabroCallTicket& ticket) {
    BusinessController* c = &controller();
    const std::optional<ItemNames> known = _itemNames;
    auto namesCall = guard(this, [c, known] { return _fetchNames(c, known); });
    std::optional<ItemNames> names = co_await ticket.step(namesCall);
    if (names)
        _itemNames = names;
    co_return names;
}

// ---- Drawing ----------------------------------------------------------------------------------

void ProductionTab::_wordStrip() {
    const StockTexts& t = Strings::of(this).stock();
    // Reads the stored width flag rather than wide(), so _redraw() must set the flag before it
    // calls this.
    const bool isWide = _shownWide;
    std::vector<TabroSegment> segments{
        {.value = int(View::board), .label = t.viewPreps(isWide), .key = u"productionView-board"_s},
        {.value = int(View::journal), .label = t.viewJournal(isWide), .key = u"productionView-journal"_s},
        {.value = int(View::waste), .label = t.viewWaste(isWide), .key = u"productionView-waste"_s}};
    // The labels segment depends on a right. If that right is missing while labels are open, the
    // view falls back to the board, so that the strip does not select a segment it lacks.
    if (ProductionApi::canSeeLabels(controller()))
        segments.push_back(
            {.value = int(View::labels), .label = t.viewLabels(isWide), .key = u"productionView-labels"_s});
    else if (_view == View::labels)
        _view = View::board;
    // The segment values are the View numbers, which is why the handler can cast the value
    // straight back.
    _strip->setParams({.segments = segments,
                       .selected = int(_view),
                       .onChanged = [this](const QVariant& value) { setView(View(value.toInt())); }});
}

// Brings strip, margins, journal and scroll content in line with the current members. It may be
// called at any time after the constructor has made the widgets, and often is called from a
// control inside the content it replaces.
void ProductionTab::_redraw() {
    const bool isWide = wide();
    _shownWide = isWide;
    const QMargins pad = pagePadding(this);
    // Comes before _view is read below, because it may change the view from labels to the board.
    _wordStrip();
    const bool journal = _view == View::journal;
    _stripBox->layout()->setContentsMargins(pad.left(), pad.top(), pad.right(), journal ? 0 : 14);
    _scroll->setVisible(!journal);
    _place->setContentsMargins(pad.left(), 0, pad.right(), 0);
    _place->setVisible(journal);
    // Done even when the journal is hidden, so its rows are already current when the user switches
    // to it.
    _refreshJournal();
    // The journal lives in its own lasting widget, so nothing has to be built for it.
    if (journal)
        return;

    // Has no parent until setWidget() at the end hands it to the scroll area, which then owns it.
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(pad.left(), 0, pad.right(), 24);
    column->setSpacing(0);
    switch (_view) {
    case View::board:
        // The two rights are worked out here and passed as flags, so the view does not ask for
        // them itself. The handlers pass the line on to coroutines that take it by value, since a
        // redraw may remove the view and its lines while they wait.
        column->addWidget(new ProductionBoardView(
            {.board = _board,
             .wide = isWide,
             .clock = &_clock(),
             .canEditNorms = ProductionApi::canManageNorms(controller()),
             .canMake = ProductionApi::canProduce(controller()),
             .onMake = [this](const BoardLine& line) { spawn(make(line), u"output"_s); },
             .onPar = [this](const BoardLine& line) { spawn(editPar(line), u"par level"_s); },
             .onTrims = [this](const BoardLine& line) { spawn(editTrims(line), u"by-products"_s); }}));
        break;
    case View::waste:
        // Days and group go in along with the figures so that the new view's controls show the
        // current choice. The handlers change those members here, and the redraw brings them back
        // to the view.
        column->addWidget(new ProductionWasteView(
            {.waste = _waste,
             .days = _days,
             .group = _group,
             .wide = isWide,
             .costs = FinanceApi(controller()).has(u"stock.cost.view"_s),
             .onDays = [this](int days) { setDays(days); },
             .onGroup = [this](const QString& group) { setGroup(group); },
             .onRow = [this](const WasteRow& row) { wasteBatches(row); }}));
        break;
    case View::labels:
        column->addWidget(new LabelsView(controller()));
        break;
    case View::journal:
        break;
    }
    column->addStretch(1);
    // Later: a control of the old content may be running the handler that redraws.
    if (QWidget* old = _scroll->takeWidget())
        old->deleteLater();
    // setWidget() deletes a widget the area still holds at once, so the old one has to be taken
    // out before this call.
    _scroll->setWidget(content);
}

// ---- Output -----------------------------------------------------------------------------------

QString ProductionTab::_normNote(const BoardLine& line) const {
    const StockTexts& t = Strings::of(this).stock();
    // Without a recipe quantity there is nothing to relate the raw amounts to, so a general text
    // replaces the norm.
    if (!line.recipeOutputQty || line.lines.isEmpty())
        return t.rawByRecipe();
    QStringList parts;
    for (const RecipeRawLine& raw : line.lines) {
        QString part = raw.itemName + u' ' + kitchenQtyText(t, raw.grossQty, raw.baseUnit);
        // A loss of "0" or "0.00" is left out, so only raws that really lose weight carry the
        // extra words.
        if (hasNonZeroDigit(raw.lossPct))
            part += t.lossPct(numberText(raw.lossPct));
        parts << part;
    }
    // Gives the recipe's output first and then the raws, each as name, gross quantity and loss if
    // there is one, parted by semicolons.
    return t.recipeNorm(kitchenQtyText(t, line.recipeOutputQty, line.baseUnit), parts.join(u"; "_s));
}

namespace {

// What the output dialog collects. The dialog's functions and make() share one instance, so the
// typed texts and the answer are still there when the dialog has closed.
struct OutputDraft {
    // Made once per dialog, not per press, because a repeated submit must carry the same id.
    QString operationId = uuidV7();
    QString output;
    // Node-based: the fields keep pointers to their texts.
    std::map<QString, QString> raws;
    // Keyed by item id like the raws, and holds the text as typed. Conversion waits until the
    // amounts are sent.
    std::map<QString, QString> trims;
    // Filled only when the record call has returned, so an empty value means nothing was
    // confirmed.
    std::optional<ProductionOutput> answer;
};

// Writes each edit to the given text through the form's edit function. The text must outlive the
// field, because only its address is kept.
QLineEdit* amountField(const QString& key, const QString& text, QString* into, const FormEdit& edit) {
    auto* field = new QLineEdit;
    field->setObjectName(key);
    field->setText(text);
    field->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    // textEdited reports the user's typing but not setText(), so filling in the starting text does
    // not count as an edit.
    QObject::connect(field, &QLineEdit::textEdited, field,
                     [into, edit](const QString& typed) { edit([&] { *into = typed; }); });
    return field;
}

// The typed amounts of the entries, in the entries' order; an untouched field sends nothing.
template <class Entry>
QList<OutputAmount> amountsOf(const QList<Entry>& entries, const std::map<QString, QString>& typed) {
    QList<OutputAmount> out;
    for (const Entry& entry : entries) {
        const auto found = typed.find(entry.itemId);
        const QString text = found == typed.end() ? QString() : found->second.trimmed();
        // Text of spaces alone counts as untouched as well, since it was trimmed above.
        if (text.isEmpty())
            continue;
        // The user types in the kitchen unit named in the field's label, so that unit goes along
        // with the number: "1,25" is sent as "1.25" with the kitchen code of the entry's base
        // unit.
        out.append(OutputAmount{.itemId = entry.itemId,
                                .qty = ProductionTab::normalisedAmount(text),
                                .unit = kitchenCode(entry.baseUnit)});
    }
    return out;
}

} // namespace

// Records the output of one board line. The line is taken by value because the board it came from
// may be redrawn while the dialog is open.
QCoro::Task<void> ProductionTab::make(BoardLine line) {
    return calls().runAwaited(u"make"_s, [this, line](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        const StockTexts& t = Strings::of(this).stock();
        // The dialog body captures by copy, and copying a reference would copy the whole text
        // object. A pointer costs only an address.
        const StockTexts* texts = &t;
        const QString unit = line.baseUnit;
        const QList<RecipeRawLine> raws = line.lines;
        const QList<BoardByproduct> trims = line.byproducts;
        auto draft = std::make_shared<OutputDraft>();
        // Starts with the quantity still needed. If the need is zero the field is left empty, and
        // as the output is required, the user has to type an amount before posting.
        draft->output = hasNonZeroDigit(line.needQty) ? kitchenFieldText(line.needQty, unit) : QString();
        const QString norm = _normNote(line);
        const QColor muted = theme().neutrals.muted;
        auto dialogCall = formDialog(
            this,
            FormDialogParams{
                .actionKey = u"productionPost"_s,
                .body = [=](QWidget*, const FormEdit& edit) -> QList<QWidget*> {
                    const StockTexts& t = *texts;
                    QList<QWidget*> out;
                    QLabel* note = plainLabel(nullptr, norm, 13, 400, muted);
                    note->setObjectName(u"productionNorm"_s);
                    out << note;
                    out << plainLabel(nullptr, t.howMuchMade(kitchenUnitWord(t, unit)), 13, QFont::DemiBold,
                                      muted);
                    QLineEdit* output = amountField(u"productionQty"_s, draft->output, &draft->output, edit);
                    // Waits for the event loop, because the field is not in the dialog yet. With
                    // the field as context the call is dropped if the field is gone by then.
                    QTimer::singleShot(0, output, [output] { output->setFocus(); });
                    out << output;
                    for (const RecipeRawLine& raw : raws) {
                        const QString& id = raw.itemId;
                        out << plainLabel(nullptr, t.tookRaw(raw.itemName, kitchenUnitWord(t, raw.baseUnit)), 13,
                                          QFont::DemiBold, muted);
                        // Looking up the id creates an empty text for this raw if there is none,
                        // and the field then writes into it.
                        out << amountField(u"productionRaw-"_s + id, {}, &draft->raws[id], edit);
                        out << plainLabel(nullptr, t.byRecipeNorm(), 12, 400, muted);
                    }
                    for (const BoardByproduct& trim : trims) {
                        const QString& id = trim.itemId;
                        out << plainLabel(nullptr, t.usefulTrims(trim.itemName, kitchenUnitWord(t, trim.baseUnit)),
                                          13, QFont::DemiBold, muted);
                        out << amountField(u"productionTrim-"_s + id, {}, &draft->trims[id], edit);
                        out << plainLabel(nullptr, t.leaveEmpty(), 12, 400, muted);
                    }
                    return out;
                },
                .valid =
                    [draft] {
                        // The made amount is required. Raws and trims may stay empty, but a typed
                        // "0" or "abc" in one of them blocks the post.
                        if (!validAmount(draft->output))
                            return false;
                        for (const auto& [id, text] : draft->raws)
                            if (!validAmount(text, true))
                                return false;
                        for (const auto& [id, text] : draft->trims)
                            if (!validAmount(text, true))
                                return false;
                        return true;
                    },
                .refresh = [this] { return load(); },
                // The dialog stays open while this runs: a failure keeps the amounts and the
                // operation id, so pressing again repeats the same operation.
                .submit = [c, draft, line, unit, raws, trims]() -> QCoro::Task<void> {
                    const OutputRecord output{.outputItemId = line.itemId,
                                              .outputQty = normalisedAmount(draft->output),
                                              .outputUnit = kitchenCode(unit),
                                              .inputs = amountsOf(raws, draft->raws),
                                              .byproducts = amountsOf(trims, draft->trims)};
                    auto recordCall = ProductionApi(*c).recordProduction(draft->operationId, output);
                    draft->answer = co_await std::move(recordCall);
                },
                .texts =
                    [line](const Strings& s) {
                        const StockTexts& t = s.stock();
                        return FormDialogTexts{.title = t.madeTitle(line.name),
                                               .actionLabel = t.postOutput()};
                    }});
        const bool recorded = co_await ticket.step(dialogCall);
        // The answer is read below without another check, so both conditions are needed here.
        if (!recorded || !draft->answer)
            co_return;
        // The texts are fetched again because the language may have changed while the dialog was
        // open.
        const StockTexts& now = Strings::of(this).stock();
        const std::optional<QString>& wasteKg = draft->answer->wasteKg;
        showInfo(this,
                 now.madeDone(kitchenQtyText(now, draft->answer->actualOutputQty, unit), line.name,
                              wasteKg ? std::optional<QString>(numberText(*wasteKg)) : std::nullopt));
        // The new output affects the board, the journal and the waste report, so all three are
        // loaded again.
        auto reloadCall = load();
        co_await ticket.step(reloadCall);
    });
}

// ---- Par levels and by-products -----------------------------------------------------------------

QCoro::Task<void> ProductionTab::editPar(BoardLine line) {
    return calls().runAwaited(u"par"_s, [this, line](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        const StockTexts& t = Strings::of(this).stock();
        const StockTexts* texts = &t;
        const QString unit = line.baseUnit;
        const QString itemId = line.itemId;
        // Shared by the field, the check and the submit step. The field writes straight into this
        // string, so it must live as long as the dialog.
        auto text = std::make_shared<QString>(kitchenFieldText(line.parQty, unit));
        auto answer = std::make_shared<std::optional<QList<BoardLine>>>();
        const QColor muted = theme().neutrals.muted;
        auto dialogCall = formDialog(
            this, FormDialogParams{.actionKey = u"parSave"_s,
                                   .body = [=](QWidget*, const FormEdit& edit) -> QList<QWidget*> {
                                       const StockTexts& t = *texts;
                                       QLineEdit* field = amountField(u"parQty"_s, *text, text.get(), edit);
                                       QTimer::singleShot(0, field, [field] { field->setFocus(); });
                                       return {plainLabel(nullptr, t.parNote(), 13, 400, muted),
                                               plainLabel(nullptr, t.normIn(kitchenUnitWord(t, unit)), 13,
                                                          QFont::DemiBold, muted),
                                               field};
                                   },
                                   .valid = [text] { return validParLevel(*text); },
                                   .submit = [c, itemId, unit, text, answer]() -> QCoro::Task<void> {
                                       // Only the separator has to change, since validParLevel()
                                       // has already refused inner spaces. Zero can be saved as a
                                       // par level, unlike an output amount.
                                       QString qty = text->trimmed();
                                       qty.replace(u',', u'.');
                                       auto parCall = ProductionApi(*c).setParLevel(
                                           ParLevel{.itemId = itemId, .qty = qty, .unit = kitchenCode(unit)});
                                       *answer = co_await std::move(parCall);
                                   },
                                   .texts =
                                       [line](const Strings& s) {
                                           const StockTexts& t = s.stock();
                                           return FormDialogTexts{
                                               .title = t.parTitle(line.name),
                                               .actionLabel = s.common().save()};
                                       }});
        const bool saved = co_await ticket.step(dialogCall);
        if (!saved || !*answer)
            co_return;
        // The save call answers with the board's lines, so they replace the old ones directly and
        // no load is needed. The first star opens the shared pointer, the second the optional.
        _board = **answer;
        _redraw();
    });
}

namespace {

// State of the by-product dialog, shared by its fields, its check and its submit step.
struct TrimsDraft {
    std::optional<QString> current; // the by-product the item has now
    // Starts equal to the current by-product. Empty means nothing is picked yet, and saving is
    // blocked.
    std::optional<QString> chosen;
    // Holds typed text with a comma as separator. It is turned back to a dot when sent.
    QString ratio;
    // Stays true for an item that has no by-product yet, because the switch that changes it is not
    // shown then.
    bool active = true;
};

} // namespace

QCoro::Task<void> ProductionTab::editTrims(BoardLine line) {
    return calls().runAwaited(u"trims"_s, [this, line](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        // The names come first because they fill the choice. Without them no dialog opens.
        auto namesCall = _names(ticket);
        const std::optional<ItemNames> names = co_await ticket.step(namesCall);
        if (!names)
            co_return;
        const Strings& s = Strings::of(this);
        const StockTexts& t = s.stock();
        const StockTexts* texts = &t;
        const QString emptyText = s.emptyChoice(u"items"_s);
        const QString itemId = line.itemId;
        auto draft = std::make_shared<TrimsDraft>();
        draft->ratio = u"0.5"_s;
        // An existing by-product replaces the starting values. Only the first one is edited here,
        // even if the line carries more.
        if (!line.byproducts.isEmpty()) {
            draft->current = line.byproducts.first().itemId;
            draft->chosen = draft->current;
            draft->ratio = line.byproducts.first().costRatio;
        }
        draft->ratio.replace(u'.', u',');
        QList<KitchenItem> candidates;
        for (const KitchenItem& item : *names) {
            // An item cannot be its own by-product, and of the others only semi-finished and raw
            // items are offered.
            if (item.id != itemId && (item.type == u"SEMI_FINISHED"_s || item.type == u"RAW"_s))
                candidates.append(item);
        }
        // The names are keyed by id, so they need sorting to read as a list. The comparison goes
        // by character codes, not by the rules of a language.
        std::sort(candidates.begin(), candidates.end(),
                  [](const KitchenItem& a, const KitchenItem& b) { return a.name < b.name; });
        const bool hasCurrent = draft->current.has_value();
        const QColor muted = theme().neutrals.muted;
        auto dialogCall = formDialog(
            this,
            FormDialogParams{
                .actionKey = u"trimSave"_s,
                .body = [=](QWidget*, const FormEdit& edit) -> QList<QWidget*> {
                    const StockTexts& t = *texts;
                    std::vector<std::pair<QVariant, QString>> options;
                    for (const KitchenItem& item : candidates)
                        options.emplace_back(item.id, item.name);
                    auto* choice = new TabroSelect(
                        {.value = draft->chosen ? std::optional<QVariant>(*draft->chosen) : std::nullopt,
                         .options = options,
                         .onChanged =
                             [draft, edit](const QVariant& value) {
                                 edit([&] { draft->chosen = value.toString(); });
                             },
                         .emptyText = emptyText,
                         .label = t.trims()});
                    choice->setObjectName(u"trimItem"_s);
                    QList<QWidget*> out{plainLabel(nullptr, t.trimsNote(), 13, 400, muted), choice,
                                        plainLabel(nullptr, t.costShare(), 13, QFont::DemiBold, muted),
                                        amountField(u"trimRatio"_s, draft->ratio, &draft->ratio, edit)};
                    // Turning off makes sense only for a by-product that exists, so a new one is
                    // saved as active without asking.
                    if (hasCurrent) {
                        auto* active = new TabroSwitchRow(
                            {.title = t.countTrims(),
                             .value = draft->active,
                             .onChanged = [draft, edit](bool on) { edit([&] { draft->active = on; }); }});
                        active->setObjectName(u"trimActive"_s);
                        out << active;
                    }
                    return out;
                },
                .valid = [draft] { return draft->chosen && validCostRatio(draft->ratio); },
                .submit = [c, itemId, draft]() -> QCoro::Task<void> {
                    QString ratio = draft->ratio.trimmed();
                    ratio.replace(u',', u'.');
                    // The dialog holds one by-product: another choice replaces the old one.
                    if (draft->current && *draft->current != *draft->chosen) {
                        auto offCall = ProductionApi(*c).setByproduct(ByproductSetting{.outputItemId = itemId,
                                                                                       .byproductItemId = *draft->current,
                                                                                       .costRatio = ratio,
                                                                                       .active = false});
                        co_await std::move(offCall);
                    }
                    // Serves both a new choice and a change of the current one: ratio and active
                    // flag go together in one call.
                    auto setCall = ProductionApi(*c).setByproduct(ByproductSetting{.outputItemId = itemId,
                                                                                   .byproductItemId = *draft->chosen,
                                                                                   .costRatio = ratio,
                                                                                   .active = draft->active});
                    co_await std::move(setCall);
                },
                .texts =
                    [line](const Strings& s) {
                        const StockTexts& t = s.stock();
                        return FormDialogTexts{.title = t.trimsTitle(line.name),
                                               .actionLabel = s.common().save()};
                    }});
        const bool saved = co_await ticket.step(dialogCall);
        if (!saved)
            co_return;
        // The by-product calls leave no answer to draw from, so the board's lines are fetched
        // again.
        auto reloadCall = load();
        co_await ticket.step(reloadCall);
    });
}

// ---- Journal ----------------------------------------------------------------------------------

namespace {

} // namespace

// Turns a batch into the general row the journal list and the printing use. The date is the part
// of the formatted time before the first space, and the total stays empty when the batch has no
// input cost.
DocRow ProductionTab::_batchRow(const ProductionBatch& batch) {
    const StockTexts& t = Strings::of(this).stock();
    return DocRow{.id = batch.id,
                  .type = u"PRODUCTION"_s,
                  .occurredAt = batch.completedAt,
                  .date = _clock().format(batch.completedAt).section(u' ', 0, 0),
                  .subtitle = batch.outputItemName,
                  .warehouse = batch.warehouseName.value_or(QString()),
                  .total = batch.inputCost ? std::optional<QString>(moneyWhole(batch.inputCost)) : std::nullopt,
                  .author = batch.completedByName.value_or(QString()),
                  .state = batch.reversed() ? DocState::reversed : DocState::posted,
                  .lines = QList<DocRowLine>{
                      {.name = batch.outputItemName,
                       .quantity = kitchenQtyText(t, batch.actualOutputQty, batch.baseUnit)}}};
}

// Rows carry only an id, so their handlers find the batch here, among those of the latest load.
// That way an action works with its current state. Nothing is found before the first load or once
// the batch has dropped out of the period.
std::optional<ProductionBatch> ProductionTab::_batchOf(const DocRow& row) const {
    for (const ProductionBatch& batch : _batches.value_or(QList<ProductionBatch>()))
        if (batch.id == row.id)
            return batch;
    return std::nullopt;
}

// Each entry pairs an action id with an optional reason why it is not available, so reversing
// without the right is listed with an explanation instead of being hidden. A posted batch with a
// stock document gets open, reverse, moves and history. A reversed one loses reverse and gains
// reversal if that document exists.
DocActs ProductionTab::_batchActs(const ProductionBatch& batch) const {
    DocActs acts{{u"open"_s, std::nullopt}};
    if (!batch.reversed())
        acts.append({u"reverse"_s, ProductionApi::canProduce(controller())
                                       ? std::nullopt
                                       : std::optional<QString>(Strings::of(this).docs().noRightPost())});
    if (batch.reversalDocumentId)
        acts.append({u"reversal"_s, std::nullopt});
    if (batch.stockDocumentId)
        acts.append({u"moves"_s, std::nullopt});
    acts.append({u"history"_s, std::nullopt});
    return acts;
}

// The ids are those given out by _batchActs(), so the two must change together. Whatever is not
// matched ends at the batch card, which covers open and history; history only changes what the
// card shows first.
void ProductionTab::_batchAct(const ProductionBatch& batch, const QString& action) {
    if (action == u"reverse"_s)
        spawn(reverse(batch), u"reverse output"_s);
    else if (action == u"reversal"_s && batch.reversalDocumentId)
        _document(*batch.reversalDocumentId);
    else if (action == u"moves"_s && batch.stockDocumentId)
        _document(*batch.stockDocumentId);
    else
        spawn(openBatchCard(batch, action == u"history"_s), u"batch card"_s);
}

void ProductionTab::_document(const QString& id) {
    pushWindowPage(this, new DocumentScreen(controller(), id));
}

void ProductionTab::_refreshJournal() {
    const Strings& s = Strings::of(this);
    const DocsTexts& d = s.docs();
    std::optional<QList<DocRow>> rows;
    // Rows stay unset until a load has succeeded, so the list can tell "not loaded" from "loaded
    // and empty".
    if (_batches) {
        rows.emplace();
        for (const ProductionBatch& batch : *_batches)
            rows->append(_batchRow(batch));
    }
    // Without the cost right the list is given no title for a sum column.
    const bool costs = FinanceApi(controller()).has(u"stock.cost.view"_s);
    _list->setParams(DocListParams{
        .title = d.kinds(u"PRODUCTION"_s).value_or(QString()),
        .rows = rows,
        .subjectTitle = d.colPrep(),
        .allSubjects = d.allPreps(),
        .searchHint = d.searchAny(),
        .emptyText = s.stock().noOutputs(),
        .onOpen =
            [this](const DocRow& row) {
                if (const std::optional<ProductionBatch> batch = _batchOf(row))
                    spawn(openBatchCard(*batch), u"batch card"_s);
            },
        .actsOf =
            [this](const DocRow& row) {
                const std::optional<ProductionBatch> batch = _batchOf(row);
                return batch ? _batchActs(*batch) : DocActs();
            },
        .onAct =
            [this](const DocRow& row, const QString& action) {
                if (const std::optional<ProductionBatch> batch = _batchOf(row))
                    _batchAct(*batch, action);
            },
        .listKey = u"batchTable"_s,
        .sumTitle = costs ? std::optional<QString>(d.colCost()) : std::nullopt,
        .onRefresh = [this] { return load(); },
        .days = journalDays});
}

// Fetches what the card needs and then shows it in the journal's place. It does not change the
// view, so a caller outside the journal has to switch to it first.
QCoro::Task<void> ProductionTab::openBatchCard(ProductionBatch batch, bool history) {
    return calls().runAwaited(
        u"batch"_s, [this, batch, history](TabroCallTicket& ticket) -> QCoro::Task<void> {
            BusinessController* c = &controller();
            const QString id = batch.id;
            auto detailCall = guard(this, [c, id] { return ProductionApi(*c).productionBatch(id); });
            std::optional<BatchDetail> detail = co_await ticket.step(detailCall);
            if (!detail)
                co_return;
            auto namesCall = _names(ticket);
            const std::optional<ItemNames> names = co_await ticket.step(namesCall);
            // Nothing has been stored up to here, so a failure of either request leaves a card
            // that is already open as it was.
            if (!names)
                co_return;
            // The frame reads these three members, so they have to be set together before it is
            // built.
            _openBatch = batch;
            _openDetail = std::move(detail);
            _history = history;
            _showBatch();
        });
}

// Clearing the open batch also tells a reversal still under way that there is no card to bring up
// to date.
void ProductionTab::closeBatch() {
    _openBatch.reset();
    _openDetail.reset();
    _history = false;
    _place->setDocument(nullptr);
}

void ProductionTab::_showBatch() {
    if (!_openBatch)
        return;
    // The name is copied into the title function, which may be called after another batch has been
    // opened or this one closed.
    _place->setDocument(_batchFrame(), [name = _openBatch->outputItemName](const Strings&) { return name; });
}

QWidget* ProductionTab::_batchFrame() {
    // A copy, because the handlers below keep the batch while the member may change. The open
    // batch and its detail must both be set when this runs.
    const ProductionBatch batch = *_openBatch;
    const bool costs = FinanceApi(controller()).has(u"stock.cost.view"_s);
    DocActs menuActs = _batchActs(batch);
    // The card is already open, so the action that opens it has no place in its own menu.
    menuActs.removeIf([](const DocAction& act) { return act.id == u"open"_s; });
    const DocRow row = _batchRow(batch);
    BusinessController* c = &controller();
    std::vector<TabroMenuItem> more = docMenu(
        this, menuActs, [this, batch](const QString& act) { _batchAct(batch, act); },
        [this, c, row, costs] {
            spawn(printDocs(this, *c, Strings::of(this).docs().kind(u"PRODUCTION"_s).value_or(QString()),
                            {row}, costs),
                  u"print batch"_s);
        },
        false);
    return ProductionBatchCard({.batch = batch,
                                .detail = *_openDetail,
                                .names = _itemNames.value_or(ItemNames()),
                                .clock = &_clock(),
                                .costs = costs,
                                .canLabel = ProductionApi::canPrintLabel(controller()),
                                .canReverse = ProductionApi::canProduce(controller()),
                                .historyFirst = _history,
                                .more = std::move(more),
                                .onLabel = [this, batch] { spawn(label(batch), u"batch label"_s); },
                                .onReverse = [this, batch] { spawn(reverse(batch), u"reverse output"_s); },
                                .onDocument = [this](const QString& doc) { _document(doc); }})
        .frame();
}

QCoro::Task<void> ProductionTab::reverse(ProductionBatch batch) {
    return calls().runAwaited(u"reverse"_s, [this, batch](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        const StockTexts& t = Strings::of(this).stock();
        auto askCall = askReason(
            this, ReasonAsk{.title = t.reverseOutputTitle(batch.outputItemName),
                            .hint = t.whatWrong(),
                            .note = t.reverseOutputNote(),
                            .optional = !c->stockReasonRequired()});
        // No value means the user backed out. When a reason is not required, an empty text can
        // still be a real answer and goes on.
        const std::optional<QString> reason = co_await ticket.step(askCall);
        if (!reason)
            co_return;
        const QString id = batch.id;
        const QString why = *reason;
        auto reverseCall = guard(this, [c, id, why] { return ProductionApi(*c).reverseProduction(id, why); });
        const bool reversed = co_await ticket.step(reverseCall);
        if (!reversed)
            co_return;
        showInfo(this, Strings::of(this).stock().outputReversed());
        auto reloadCall = load();
        co_await ticket.step(reloadCall);
        // The user may have closed the card or opened another batch during the waits. Only a card
        // that still shows the reversed batch is rebuilt.
        if (!_openBatch || _openBatch->id != id || !_batches)
            co_return;
        for (const ProductionBatch& fresh : *_batches) {
            if (fresh.id == id) {
                // The reloaded batch carries the new state, so the rebuilt card gets its actions
                // from that and no longer offers reversing once the batch counts as reversed.
                _openBatch = fresh;
                _showBatch();
                break;
            }
        }
    });
}

QCoro::Task<void> ProductionTab::label(ProductionBatch batch) {
    return calls().runAwaited(u"label"_s, [this, batch](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        const QString id = batch.id;
        // Made anew at each press, so printing again is a separate operation. This differs from
        // make(), where one id serves all attempts of a dialog.
        const QString operationId = uuidV7();
        auto labelCall =
            guard(this, [c, id, operationId] { return ProductionApi(*c).printBatchLabel(id, operationId); });
        const std::optional<BatchLabel> answer = co_await ticket.step(labelCall);
        if (!answer)
            co_return;
        // Each printer name is put in quotes before joining, so two of them read as «A», «B» in
        // the note.
        QStringList printers;
        for (const QString& printer : answer->printers)
            printers << u"«"_s + printer + u"»"_s;
        showInfo(this, Strings::of(this).stock().labelSent(printers.join(u", "_s)));
    });
}

// ---- Waste ------------------------------------------------------------------------------------

void ProductionTab::wasteBatches(const WasteRow& row) {
    // The report row has only batch ids. The batches come from the last load, so an id that is not
    // among them gives no line.
    const QSet<QString> ids(row.batchIds.cbegin(), row.batchIds.cend());
    // These are copies, so a reload while the sheet is open does not change its lines.
    QList<ProductionBatch> kept;
    for (const ProductionBatch& batch : _batches.value_or(QList<ProductionBatch>()))
        if (ids.contains(batch.id))
            kept.append(batch);
    // The sheet is the window's: it may outlive the tab.
    const QPointer<ProductionTab> tab(this);
    const QString title = Strings::of(this).stock().wasteBatchesTitle(row.label);
    showTabroSheet(
        this,
        [tab, kept, title](TabroRoute* route) -> QWidget* {
            std::vector<QWidget*> lines;
            // If the tab is gone before the sheet is built, the sheet opens with its title and no
            // lines.
            if (tab) {
                const StockTexts& t = Strings::of(tab).stock();
                const BranchClock& clock = tab->_clock();
                for (qsizetype i = 0; i < kept.size(); ++i) {
                    const ProductionBatch& batch = kept.at(i);
                    std::optional<QString> over;
                    // The excess over the norm is the actual waste amount less the normal one, so
                    // 1500 against 1200 shows 300. It needs both amounts, and if one of them is
                    // not a proper decimal the line appears without it.
                    if (batch.wasteAmount && batch.normWasteAmount) {
                        try {
                            over = tengeWhole(subtractMoney(*batch.wasteAmount, *batch.normWasteAmount));
                        } catch (const DecimalFormatError&) {
                        }
                    }
                    const QString subtitle = t.wasteBatchLine(
                        clock.format(batch.completedAt), batch.completedByName.value_or(QString()),
                        numberText(batch.wasteKg.value_or(u"0"_s)), over);
                    const QPointer<TabroRoute> shown(route);
                    auto* line = new TabroListRow(
                        {.title = batch.outputItemName + u", "_s +
                                  kitchenQtyText(t, batch.actualOutputQty, batch.baseUnit),
                         .subtitle = subtitle,
                         .onTap =
                             [tab, shown, batch] {
                                 // The sheet is closed first and the tab checked after that.
                                 // Either may be gone by the time of the tap, so each has its own
                                 // guard.
                                 if (shown)
                                     shown->pop(QVariant());
                                 if (!tab)
                                     return;
                                 // The batch card appears in the journal's place, which is hidden
                                 // in the waste view, so the switch has to come before opening the
                                 // card.
                                 tab->setView(View::journal);
                                 spawn(tab->openBatchCard(batch), u"batch card"_s);
                             },
                         .last = i == kept.size() - 1});
                    line->setObjectName(u"wasteBatch-"_s + batch.id);
                    lines.push_back(line);
                }
            }
            const QPointer<TabroRoute> shown(route);
            auto* sheet = new TabroSheet({.title = title, .children = lines, .onClose = [shown] {
                                              if (shown)
                                                  shown->pop(QVariant());
                                          }});
            sheet->setObjectName(u"wasteBatches"_s);
            return sheet;
        },
        620);
}

#include "moc_production_tab.cpp"
