/*
 * Edits the opening stock of one warehouse as a list of draft lines, then saves it as a new
 * document or replaces the lines of an existing one. Lines are added through the item dialog or
 * from a CSV table, and both wait for the lists that _load fetches. Each change of the lines drops
 * the last check result and goes through _linesChanged, which refills the lines panel and the
 * notice but leaves the header standing. Requests and dialogs run as coroutines started through
 * calls() or the frame. The check only informs: saving does not ask for it.
 */
#include "ui/stock/opening_balance_editor.h"

#include "api/uuid.h"
#include "async/owner_watch.h"
#include "async/spawn.h"
#include "i18n/common/strings.h"
#include "i18n/menu/menu_texts.h"
#include "i18n/stock/stock_texts.h"
#include "i18n/tabro_strings.h"
#include "native/tabro_file_dialogs.h"
#include "state/common/branch_records.h"
#include "state/common/business_controller.h"
#include "state/common/record_answers.h"
#include "state/stock/opening_balance.h"
#include "state/stock/stock_api.h"
#include "ui/common/bound_texts.h"
#include "ui/common/form_dialog.h"
#include "ui/common/form_helpers.h"
#include "ui/common/guard.h"
#include "ui/common/message_area.h"
#include "ui/common/page.h"
#include "ui/common/retext.h"
#include "ui/common/value_texts.h"
#include "ui/common/windows/floating_windows.h"
#include "ui/menu/menu_rows.h"
#include "ui/menu/menu_screen.h"
#include "ui/stock/document_editor_lines.h"
#include "ui/stock/opening_csv_words.h"
#include "ui/stock/stock_common.h"
#include "ui/stock/stock_editor_frame.h"
#include "ui/stock/stock_form_parts.h"
#include "ui/stock/stock_line_form.h"
#include "widgets/charts.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/date_time_pickers.h"
#include "widgets/overlay.h"

#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStringDecoder>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Finds the message area from the context widget; when there is none, nothing is shown. The import
// uses it for a table it refuses as a whole, while single bad rows are told in the preview.
void showErrorText(QWidget* context, const QString& text) {
    if (MessageArea* area = MessageArea::of(context))
        area->showMessage(PageMessage{.text = text,
                                      .tone = PageMessage::Tone::error,
                                      .key = u"errorText"_s,
                                      .duration = std::chrono::seconds(6)});
}

// The ids of the items that already moved in the warehouse, among the lines' items: the
// balances name the candidates, then one movement of each is asked for, all at once.
QCoro::Task<QSet<QString>> movedItems(BusinessController& c, QString warehouseId, QStringList itemIds) {
    // The warehouse and item ids are taken by value because they must live in the coroutine across
    // its awaits. The controller is only referred to and has to outlive the task.
    auto balancesCall = StockApi(c).stockBalances(warehouseId, true);
    const StockBalances balances = co_await std::move(balancesCall);
    QSet<QString> held;
    for (const StockBalance& balance : balances.items)
        held.insert(balance.itemId);
    // Items without a balance are passed over and repeated ones asked about once, which keeps the
    // number of requests down. With lines for A, B and A again, and balances for A and C, only A
    // is asked about.
    QStringList candidates;
    for (const QString& id : itemIds)
        if (held.contains(id) && !candidates.contains(id))
            candidates.append(id);
    // Tasks start at once: every request is on its way before the first answer is awaited.
    std::vector<QCoro::Task<StockMovementPage>> asked;
    asked.reserve(candidates.size());
    for (const QString& id : std::as_const(candidates))
        asked.push_back(StockApi(c).itemMovements(warehouseId, id, 1));
    QSet<QString> moved;
    // The answers are awaited in the order of the candidates, so the task at position i belongs to
    // the candidate at i. An error in one request leaves through co_await and ends the whole
    // check, so a partial set is not returned.
    for (qsizetype i = 0; i < candidates.size(); ++i) {
        const StockMovementPage page = co_await std::move(asked[size_t(i)]);
        if (!page.items.isEmpty())
            moved.insert(candidates.at(i));
    }
    co_return moved;
}

} // namespace

// The picker is a static handed out by reference, so a caller can put another one in its place and
// later imports will use it. The one set here asks for a file and reads it.
OpeningTablePicker& pickOpeningTable() {
    static OpeningTablePicker picker =
        [](QWidget* context, TabroFileDialogs& dialogs) -> QCoro::Task<std::optional<OpeningTable>> {
        const TabroOwnerWatch<QWidget> page(context);
        auto openCall = dialogs.open(context, {.title = QString(),
                                               .suggestedName = QString(),
                                               .filter = QStringLiteral("CSV (*.csv *.txt)")});
        const std::optional<QString> path = co_await page.step(openCall);
        // No path means that no file was chosen. It is answered with an empty result and not with
        // an error, so the import ends without a message.
        if (!path)
            co_return std::nullopt;
        QFile file(*path);
        // Thrown out of the coroutine to whoever awaits it; _import runs the picker inside guard.
        if (!file.open(QIODevice::ReadOnly))
            throw std::runtime_error(file.errorString().toStdString());
        // Reads one byte past the cap so that _import can tell a file of exactly the cap, which is
        // accepted, from a longer one. Stopping at the cap would pass off a cut table as a whole
        // one. The name is what follows the last slash: /tmp/stock.csv gives stock.csv.
        co_return OpeningTable{.bytes = file.read(openingTableCap + 1), .name = path->section(u'/', -1)};
    };
    return picker;
}

// ---- Opening -----------------------------------------------------------------------------------

OpeningBalanceEditorScreen::OpeningBalanceEditorScreen(BusinessController& controller, Warehouse warehouse,
                                                       std::optional<StockDocument> document, QWidget* parent)
    : AppScreen(controller, parent), _warehouse(std::move(warehouse)), _document(std::move(document)),
      _operationId(uuidV7()),
      _frame(new StockEditorFrame(
          this, controller, calls(),
          {.bodyKey = u"openingEditor"_s,
           .columnWidth = 960,
           .centered = true,
           .title = [this] { return _document ? _t().draftLines() : _t().openingBalances(); },
           .refresh = [this] { apply(); }})) {
    setObjectName(u"openingBalanceEditor"_s);

    // _day is kept as the start of a day by the frame's clock, not as a moment. The time of a
    // stored document is first turned into that clock's date, and then into the start of that
    // date. A document without a time keeps today.
    const QDateTime now = _frame->clock().now();
    _day = _frame->clock().at(now.date().year(), now.date().month(), now.date().day());
    if (_document) {
        if (_document->occurredAt) {
            const QDate local = _frame->clock().of(*_document->occurredAt).date();
            _day = _frame->clock().at(local.year(), local.month(), local.day());
        }
        _comment = _document->comment.value_or(QString());
        for (const StockDocumentLine& line : _document->lineList())
            _lines.append(StockDraftLine::openingOf(line));
    }
    // The first build comes before the load, while _items is still unset; _load builds again once
    // the lists are there.
    _build();
    _load();
}

OpeningBalanceEditorScreen::~OpeningBalanceEditorScreen() = default;

QCoro::Task<std::optional<StockDocument>>
OpeningBalanceEditorScreen::open(QWidget* context, BusinessController& controller, Warehouse warehouse,
                                 std::optional<StockDocument> document) {
    // The window's factory keeps its own copies of the warehouse and the document but only a
    // pointer to the controller, which must outlive the window.
    BusinessController* c = &controller;
    return openStockEditor<StockDocument>(
        context, u"openingBalanceEditorPage"_s, [c, warehouse, document](QWidget* window) -> QWidget* {
            return new OpeningBalanceEditorScreen(*c, warehouse, document, window);
        });
}

bool OpeningBalanceEditorScreen::saving() const {
    return _frame->saving();
}

// Looked up on each call, so a label function run again after a change of language gets the new
// words.
const StockTexts& OpeningBalanceEditorScreen::_t() const {
    return Strings::of(this).stock();
}

// Compared with the clock at the time of the call. A page opened on 5 March and saved after
// midnight has 5 March in _day and 6 March on the clock, so the day is no longer today and is sent
// with the document.
bool OpeningBalanceEditorScreen::_isToday() const {
    return _day.date() == _frame->clock().now().date();
}

QString OpeningBalanceEditorScreen::_isoDay() const {
    return isoDate(_day.date());
}

// The ids of items already in the document, for the item choice and the CSV reader. While a line
// is edited its own item is in the set too, which is why _editLine passes that line along with it.
QSet<QString> OpeningBalanceEditorScreen::_taken() const {
    QSet<QString> taken;
    for (const StockDraftLine& line : _lines)
        taken.insert(line.itemId.value_or(QString()));
    return taken;
}

// The two lists are asked for one after the other. If either fails, the page keeps the state it
// had, with neither list set.
void OpeningBalanceEditorScreen::_load() {
    calls().run(u"load"_s, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        auto itemsCall = guard(this, [c] { return StockApi(*c).inventoryItems(); });
        const std::optional<QList<InventoryItem>> items = co_await ticket.step(itemsCall);
        if (!items)
            co_return;
        auto unitsCall = guard(this, [c] { return StockApi(*c).measureUnits(); });
        const std::optional<QList<MeasureUnit>> units = co_await ticket.step(unitsCall);
        if (!units)
            co_return;
        // Both members are set together, after the second answer. _editLine and _import test
        // _items alone and then use _units as well, so a set _items has to mean that the units
        // have arrived.
        _items = *items;
        _units = *units;
        _build();
    });
}

// ---- Page --------------------------------------------------------------------------------------

void OpeningBalanceEditorScreen::_build() {
    // Cleared first because these point at widgets of the previous build. If the column is not
    // built this time they stay null, and _linesChanged and apply test for that.
    _linesHolder = _noticeHolder = nullptr;
    _checkButton = nullptr;
    _frame->build(_items.has_value(), [this](QVBoxLayout* column, QWidget* columnWidget) {
        const StockTexts& t = _t();
        auto* notice = new TabroNotice({.tone = TabroStatus::info,
                                        .title = t.openingNoticeTitle(),
                                        .text = t.openingNoticeText(),
                                        .icon = TabroIcon::named(u"info"),
                                        .key = u"openingNotice"_s});
        retextOnLanguage(notice, [this, notice] {
            notice->setTexts(_t().openingNoticeTitle(), _t().openingNoticeText());
        });
        column->addWidget(notice);
        column->addWidget(_header(columnWidget));
        // The two holders stay empty here and are filled by _linesChanged below. Being separate
        // from the header, they can be refilled without touching the comment field while someone
        // types in it.
        _linesHolder = holder(columnWidget);
        column->addWidget(_linesHolder);
        _noticeHolder = holder(columnWidget);
        column->addWidget(_noticeHolder);

        _checkButton = new TabroButton({.glyph = TabroIcon::named(u"check"),
                                        .kind = TabroButtonKind::secondary,
                                        .key = u"checkOpening"_s});
        // The word comes from _checkWord, which looks at _checking, so a change of language in the
        // middle of a check still gives the wording for a running check.
        boundTexts(this).text(_checkButton, [this](const Strings& s) { return _checkWord(s); });
        _frame->addSave(column, {.label = [this] { return _t().saveDraft(); },
                                 .glyph = TabroIcon::named(u"download"),
                                 .action = [this] { _save(); },
                                 .beside = _checkButton});
    });
    // Has to follow the build, as the holders it fills are made there.
    _linesChanged();
}

// A new document gets a button for the day and a comment field. An existing one shows its day as
// plain text and no comment, since saving it replaces its lines and nothing else.
QWidget* OpeningBalanceEditorScreen::_header(QWidget* parent) {
    const StockTexts& t = _t();
    auto* box = new QWidget(parent);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    // Each part takes its label from a function, read again on a change of language.
    const auto info = [&](std::function<QString()> label, const QString& value) {
        // The label is read again on a change of language, but the value is a copy taken when the
        // header is built. A value that changes later needs a new header.
        column->addWidget(followingInfo(
            std::move(label), [value] { return value; }, box));
    };
    const std::optional<Branch>& branch = controller().currentBranch();
    info([this] { return Strings::of(this).menu().branch(); }, branch ? branch->name : QString());
    info([this] { return _t().warehouse(); }, _warehouse.name);
    // Worded once per build, which is why _pickDay rebuilds the page after a new day is chosen.
    const QString day = dateText(_isoDay());
    if (_document) {
        info([this] { return _t().openingOfDayLabel(); }, day);
    } else {
        auto* row = new QWidget(box);
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        QLabel* dayLabel = styledLabel(row, t.openingOfDayField(), 14, QFont::Normal, textInk);
        retextOnLanguage(dayLabel, [this, dayLabel] { dayLabel->setText(_t().openingOfDayField()); });
        line->addWidget(dayLabel);
        line->addWidget(new TabroButton({.label = day,
                                         .action = [this] { _pickDay(); },
                                         .kind = TabroButtonKind::text,
                                         .compact = true,
                                         .key = u"openingDate"_s}));
        line->addStretch(1);
        column->addWidget(row);

        // Each edit is written to _comment at once, so a rebuild can make this field anew without
        // losing what was typed.
        QPlainTextEdit* comment =
            stockCommentEdit(_comment, [this](const QString& text) { _comment = text; });
        comment->setPlaceholderText(t.openingCommentHint());
        retextOnLanguage(comment,
                         [this, comment] { comment->setPlaceholderText(_t().openingCommentHint()); });
        auto* labeled = new LabeledField(t.commentField(), comment);
        retextOnLanguage(labeled, [this, labeled] { labeled->setLabel(_t().commentField()); });
        column->addWidget(labeled);
    }
    auto* panel = new TabroPanel({.title = t.documentWord(), .child = box});
    retextOnLanguage(panel, [this, panel] { panel->setTitle(_t().documentWord()); });
    return panel;
}

// Made anew on each change of the lines. The positions, the count and the total are therefore
// plain values taken from _lines now, while the words around them are bound to the language.
QWidget* OpeningBalanceEditorScreen::_linesPanel(QWidget* parent) {
    BoundTexts& texts = boundTexts(this);
    auto* box = new QWidget(parent);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    if (_lines.isEmpty())
        column->addWidget(
            texts.text(styledLabel(box, QString(), 14, QFont::Normal, mutedInk, u"addOrUpload"_s),
                       &StockTexts::addOrUpload));
    // Each row is given its position, which its keys and its edit and remove actions use. Removing
    // a line shifts the ones after it, so the rows must be remade and not just taken away.
    for (int i = 0; i < _lines.size(); ++i)
        column->addWidget(_lineRow(i));

    auto* add = new TabroButton({.action = [this] { _editLine(std::nullopt); },
                                 .glyph = TabroIcon::named(u"add"),
                                 .kind = TabroButtonKind::secondary,
                                 .compact = true,
                                 .key = u"addLine"_s});
    auto* upload = new TabroButton({.action = [this] { _import(); },
                                    .glyph = TabroIcon::named(u"download"),
                                    .kind = TabroButtonKind::secondary,
                                    .compact = true,
                                    .key = u"importCsv"_s});
    texts.text(add, &StockTexts::addItem);
    texts.text(upload, &StockTexts::uploadCsv);
    auto* buttons = new TabroButtonRow({.buttons = {add, upload}, .breakpoint = 360});
    column->addWidget(buttons);
    column->addWidget(
        texts.text(styledLabel(box, QString(), 13, QFont::Normal, mutedInk, u"importHint"_s),
                   &StockTexts::tableHint));

    column->addWidget(new TabroDivider(Qt::Horizontal, box));
    auto* total = new QHBoxLayout;
    total->addWidget(
        texts.text(styledLabel(box, QString(), 14, QFont::Normal, textInk),
                   [n = int(_lines.size())](const Strings& s) { return s.stock().totalItems(n); }),
        1);
    // The total goes through draftLinesSum, as do the check notice and the import preview, so the
    // three are worked out alike.
    QLabel* sum = styledLabel(box, tenge(draftLinesSum(_lines)), 15, QFont::Bold, textInk,
                              u"openingTotal"_s);
    sum->setWordWrap(false);
    total->addWidget(sum, 0, Qt::AlignRight);
    column->addLayout(total);

    auto* panel = new TabroPanel({.title = _t().items(),
                                  .trailing = new TabroPanelNote(QString::number(_lines.size())),
                                  .child = box});
    texts.bind(panel, [panel](const Strings& s) { panel->setTitle(s.stock().items()); });
    return panel;
}

QWidget* OpeningBalanceEditorScreen::_lineRow(int i) {
    BoundTexts& texts = boundTexts(this);
    const StockDraftLine& line = _lines.at(i);
    const QString index = QString::number(i);
    const QString unit = line.unit.value_or(QString());
    // Copies the line rather than keeping the reference: the text is worded again on a change of
    // language, when the list may have moved or dropped its elements. An absent lot or expiry date
    // leaves its part out, so no stray separator shows.
    const auto subtitle = [line, unit](const Strings& s) {
        const StockTexts& t = s.stock();
        QStringList parts;
        parts << inputQtyText(t, line.qty.value_or(QString()), unit);
        parts << t.linePrice(tenge(line.unitPrice.value_or(QString())), t.unit(unit));
        if (line.lotNo)
            parts << t.lotLower(*line.lotNo);
        if (line.expiryDate)
            parts << t.goodUntilLower(dateText(*line.expiryDate));
        return parts.join(u" · "_s);
    };

    const QString name = line.name.value_or(QString());
    // Marked by item: another item of the same name is not the one that moved.
    QWidget* blocked = nullptr;
    // Without a check result no row is marked. As each change of the lines drops the result, a
    // mark speaks of the lines as they were checked.
    if (_check && _check->blockedIds.contains(line.itemId.value_or(QString())))
        blocked = texts.text(styledLabel(nullptr, QString(), 13, QFont::Normal, inkOf(LabelInk::problem),
                                         u"blocked-"_s + index),
                             &StockTexts::blockedLine);
    QLabel* sum = styledLabel(nullptr, money(draftLineSum(line)), 14, QFont::DemiBold, textInk,
                              u"lineSum-"_s + index);
    sum->setWordWrap(false);
    return stockLineTile(
        this, {.position = i,
               .title = [name](const Strings& s) { return name.isEmpty() ? s.stock().itemFallback() : name; },
               .titleKey = u"lineName-"_s + index,
               .subtitle = subtitle,
               .below = blocked,
               .trailing = sum,
               .remove =
                   [this, i] {
                       // The position was taken when the row was made, so it is tested against the
                       // list as it is now before anything is removed.
                       if (i < _lines.size()) {
                           _lines.removeAt(i);
                           // The old result described a list that still had this line; its count,
                           // sum and marks no longer hold.
                           _check.reset();
                           _linesChanged();
                       }
                   },
               .edit = [this, i] { _editLine(i); }});
}

QWidget* OpeningBalanceEditorScreen::_checkNotice() {
    if (!_check)
        return nullptr;
    // Empty is tested first: an empty document has no blocked names either and would otherwise
    // come out as a success. Three lines with one moved item give the problem tone, and three with
    // none moved the success tone. The texts below are chosen in the same order and must stay in
    // step with the tone.
    const TabroStatus tone = _check->empty                     ? TabroStatus::attention
                             : !_check->blockedNames.isEmpty() ? TabroStatus::problem
                                                               : TabroStatus::success;
    auto* notice = new TabroNotice({.tone = tone, .text = QString(), .key = u"checkResult"_s});
    // The result is copied into the binding, so the notice can be worded again without reading
    // _check, which may have been reset by then.
    boundTexts(this).bind(notice, [notice, check = *_check](const Strings& s) {
        const StockTexts& t = s.stock();
        if (check.empty)
            notice->setTexts(t.emptyDocument(), t.addAtLeastOne());
        else if (!check.blockedNames.isEmpty())
            notice->setTexts(t.blockedTitle(), t.blockedText(check.blockedNames.join(u", "_s)));
        else
            notice->setTexts(t.noRemarks(), t.checkOk(check.count, tenge(check.sum)));
    });
    return notice;
}

// The lines panel and the notice follow the lines; the header keeps its typed comment.
void OpeningBalanceEditorScreen::_linesChanged() {
    if (!_linesHolder)
        return;
    refill(_linesHolder, {_linesPanel(_linesHolder)});
    QWidget* notice = _checkNotice();
    // With no result the holder is refilled with an empty list, so the notice of an earlier check
    // does not stay behind.
    refill(_noticeHolder, notice ? QList<QWidget*>{notice} : QList<QWidget*>());
    // Saving depends on there being a line, so the buttons are brought up to date after each
    // change.
    apply();
}

// The check button says whether a check runs.
QString OpeningBalanceEditorScreen::_checkWord(const Strings& s) const {
    return _checking ? s.stock().checking() : s.stock().check();
}

// Brings the check and save buttons in line with the state. It can be called at any time: the
// frame uses it as its refresh, and a check calls it when it starts and after it ends.
void OpeningBalanceEditorScreen::apply() {
    if (_checkButton) {
        _checkButton->setLabel(_checkWord(Strings::of(this)));
        // While a check runs the button has no action; _runCheck tests the flag as well, for a
        // call that comes another way.
        _checkButton->setAction(_checking ? std::function<void()>()
                                          : std::function<void()>([this] { _runCheck(); }));
    }
    _frame->setSaveReady(!_lines.isEmpty());
}

// Offers days from yearBack of today up to today, so a later day cannot be picked. Closing the
// picker without a choice leaves the day as it was.
void OpeningBalanceEditorScreen::_pickDay() {
    calls().run(u"day"_s, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        const QDate today = _frame->clock().now().date();
        auto pickCall = showTabroDatePicker(
            this, TabroDateParams{.first = yearBack(today), .last = today, .initial = _day.date()});
        const std::optional<QDate> day = co_await ticket.step(pickCall);
        if (!day)
            co_return;
        // Turned into the start of the day by the same clock as in the constructor, so _isToday
        // and _isoDay read it the same way.
        _day = _frame->clock().at(day->year(), day->month(), day->day());
        _build();
    });
}

// ---- Lines -------------------------------------------------------------------------------------

void OpeningBalanceEditorScreen::_editLine(std::optional<int> index) {
    // Nothing can be chosen before the item list has arrived.
    if (!_items)
        return;
    calls().run(u"line"_s, [this, index](TabroCallTicket& ticket) -> QCoro::Task<void> {
        std::optional<StockDraftLine> edited;
        if (index) {
            if (*index >= _lines.size())
                co_return;
            // Taken as a copy, because the dialogs are awaited and a reference into the list could
            // be left pointing at a moved element.
            edited = _lines.at(*index);
        }
        auto itemCall = lineItem(ticket, this, controller(), *_items, edited,
                                 {.taken = _taken(), .byCode = true, .emptyAtOnce = true});
        const std::optional<LineItem> chosen = co_await ticket.step(itemCall);
        if (!chosen)
            co_return;
        auto dialogCall = _lineDialog(ticket, index, chosen->item, chosen->conversions);
        co_await ticket.step(dialogCall);
    });
}

QCoro::Task<void> OpeningBalanceEditorScreen::_lineDialog(TabroCallTicket& ticket, std::optional<int> index,
                                                          InventoryItem item, QList<ItemConversion> conversions) {
    const StockTexts& t = _t();
    // The position is tested again because the list may have become shorter while the item was
    // being chosen. One past the end starts the dialog as for a new line.
    const std::optional<StockDraftLine> edited =
        index && *index < _lines.size() ? std::optional(_lines.at(*index)) : std::nullopt;
    const LineUnits lineUnit = lineUnits(t, item.baseUnit, _units, conversions, edited ? edited->unit : std::nullopt);
    const ItemLineDialog::Values start = lineDialogStart(lineUnit.unit, edited);
    const QDate today = _frame->clock().now().date();
    // The dialog object lives in this coroutine, so it and the functions given to it last until
    // the answer has been read.
    ItemLineDialog dialog({.units = lineUnit,
                           .lots = item.trackLot,
                           .expiry = item.trackExpiry,
                           .priceHelp = t.openingPriceHelp(),
                           .priceHelpKey = u"priceHelp"_s,
                           .shortHelp = true,
                           .unitLabel = [st = &t](const QString& code) { return st->unit(code); },
                           .priceOf = [](const QString& typed) { return openingPriceOrNull(typed); },
                           .today = [today] { return today; },
                           .sum =
                               [st = &t](const ItemLineDialog::Values& form) {
                                   const auto qty = qtyOrNull(form.qty);
                                   const auto price = openingPriceOrNull(form.price);
                                   // Until both the quantity and the price can be read there is no
                                   // sum to show, so the form says it will come later.
                                   if (!qty || !price)
                                       return st->sumLater();
                                   return st->sumIs(money(lineSum(*qty, *price)));
                               }},
                          start);
    auto dialogCall = dialog.open(this, item.name);
    const bool confirmed = co_await ticket.step(dialogCall);
    // The quantity and price are dereferenced below without another test, so a form that is not
    // valid has to stop here.
    if (!confirmed || !dialog.valid())
        co_return;
    const ItemLineDialog::Values& form = dialog.values();
    StockDraftLine line{.itemId = item.id,
                        .qty = *qtyOrNull(form.qty),
                        .unit = form.unit,
                        .unitPrice = *openingPriceOrNull(form.price),
                        .expiryDate = form.expiry,
                        .name = item.name};
    // A lot of nothing but spaces stays unset, and the row then leaves that part out.
    if (const QString lot = form.lot.trimmed(); !lot.isEmpty())
        line.lotNo = lot;
    // The same test as at the start of the dialog: a position still in the list is replaced in
    // place, so the order stays, and otherwise the line goes to the end.
    if (index && *index < _lines.size())
        _lines[*index] = line;
    else
        _lines.append(line);
    _check.reset();
    _linesChanged();
}

// ---- Check and save ----------------------------------------------------------------------------

void OpeningBalanceEditorScreen::_runCheck() {
    // One check at a time: a second call while one is under way does nothing.
    if (_checking)
        return;
    // Set before apply, which reads it for the button's word and action.
    _checking = true;
    apply();
    calls().run(u"check"_s, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        const QString warehouseId = _warehouse.id;
        // A copy of the lines as they are when the check starts. The ids sent and the names looked
        // up afterwards both come from it, so an answer is matched with the lines it was asked
        // for.
        const QList<StockDraftLine> counted = _lines;
        QStringList itemIds;
        for (const StockDraftLine& line : counted)
            itemIds.append(line.itemId.value_or(QString()));
        auto checkCall =
            guard(this, [c, warehouseId, itemIds] { return movedItems(*c, warehouseId, itemIds); });
        const std::optional<QSet<QString>> moved = co_await ticket.step(checkCall);
        // Cleared before the answer is looked at, as both ways out end in apply and the button
        // must come back after a failed check too.
        _checking = false;
        if (moved) {
            Check check{.empty = _lines.isEmpty(),
                        .blockedIds = *moved,
                        .count = int(_lines.size()),
                        .sum = draftLinesSum(_lines)};
            // The answer is a set of ids without an order, so the names are collected by going
            // through the lines and appear in their order.
            for (const StockDraftLine& line : counted)
                if (moved->contains(line.itemId.value_or(QString())))
                    check.blockedNames.append(line.name.value_or(QString()));
            _check = check;
            _linesChanged();
            co_return;
        }
        // A failed check leaves the earlier result and its notice in place; just the button
        // changes back.
        apply();
    });
}

void OpeningBalanceEditorScreen::_save() {
    // The same conditions the button follows, tested again here: there must be a line and no save
    // under way.
    if (_lines.isEmpty() || _frame->saving())
        return;
    _frame->save([this](TabroCallTicket& ticket) -> QCoro::Task<std::optional<QVariant>> {
        BusinessController* c = &controller();
        std::optional<StockDocument> result;
        // An existing document goes to the server with its new line list. A new one is sent as a
        // draft with the warehouse, day, comment and lines.
        if (_document) {
            // The document and the lines are copied so that the request works on what was there
            // when saving began, whatever happens to the members later.
            const StockDocument document = *_document;
            const QList<StockDraftLine> lines = _lines;
            auto replaceCall =
                guard(this, [c, document, lines] { return StockApi(*c).replaceStockLines(document, lines); });
            result = co_await ticket.step(replaceCall);
        } else {
            // Today is sent as no time at all; another day is sent as the start of that day by the
            // frame's clock.
            const OpeningBalanceDraft draft{.warehouseId = _warehouse.id,
                                            .occurredAt = _isToday() ? std::nullopt : std::optional(_day),
                                            .comment = _comment,
                                            .lines = _lines};
            // Made once with the screen and not per attempt, so a save tried again after a failure
            // carries the same operation id as the first.
            const QString operationId = _operationId;
            auto createCall = guard(
                this, [c, operationId, draft] { return StockApi(*c).createStockDocument(operationId, draft); });
            result = co_await ticket.step(createCall);
        }
        // No result tells the frame that nothing was saved; otherwise the document is handed to it
        // as the answer.
        if (!result)
            co_return std::nullopt;
        co_return QVariant::fromValue(*result);
    });
}

// ---- Import ------------------------------------------------------------------------------------

namespace {

// The preview of a read table: true when the user adds its understood rows.
QCoro::Task<bool> importPreview(QWidget* context, QString fileName, QList<CsvRow> rows) {
    // Shows what would be added and what would be skipped, and changes nothing itself. The rows
    // come by value, as the coroutine needs them while the dialog is open.
    const TabroOwnerWatch<QWidget> page(context);
    const StockTexts& t = Strings::of(context).stock();
    const QString cancel = TabroStrings::of(context).cancel();
    QList<CsvRow> good;
    QList<CsvRow> bad;
    // Splits the rows while keeping the order of the file in both lists. The good ones are also
    // turned into draft lines, so the sum shown is that of the lines _import will add.
    for (const CsvRow& row : rows)
        (row.good() ? good : bad).append(row);
    QList<StockDraftLine> goodLines;
    for (const CsvRow& row : std::as_const(good))
        goodLines.append(row.toLine());
    TabroRoute* route = showTabroDialog(
        context,
        [=, &t](TabroRoute* r) -> QWidget* {
            auto* content = new QScrollArea;
            content->setFrameShape(QFrame::NoFrame);
            content->setWidgetResizable(true);
            content->setMinimumHeight(240);
            auto* inner = new QWidget;
            auto* column = new QVBoxLayout(inner);
            column->setContentsMargins(0, 0, 0, 0);
            column->setSpacing(6);
            column->addWidget(styledLabel(
                inner, t.importSummary(int(good.size()), tenge(draftLinesSum(goodLines)), int(bad.size())),
                14, QFont::DemiBold, textInk, u"importSummary"_s));
            // The item is read without a test, which counts on good() meaning that one was found.
            // The bad rows below count in the same way on having a problem to tell.
            for (const CsvRow& row : good) {
                const QString unit = row.unit.value_or(QString());
                const QString text = row.item->name + u": "_s +
                                     inputQtyText(t, row.qty.value_or(QString()), unit) + u' ' +
                                     t.linePrice(tenge(row.unitPrice.value_or(QString())), t.unit(unit));
                // Keyed by the row's line in the file, so good and bad rows can both be traced
                // back to the table.
                column->addWidget(styledLabel(inner, text, 13, QFont::Normal, textInk,
                                              u"csvOk-"_s + QString::number(row.line)));
            }
            if (!bad.isEmpty()) {
                column->addSpacing(8);
                column->addWidget(styledLabel(inner, t.rowsSkipped(), 14, QFont::DemiBold, inkOf(LabelInk::problem),
                                              u"rowsSkipped"_s));
                for (const CsvRow& row : bad)
                    column->addWidget(styledLabel(inner, t.rowProblem(row.line, csvProblemText(*row.problem, t)), 13, QFont::Normal,
                                                  mutedInk, u"csvBad-"_s + QString::number(row.line)));
            }
            column->addStretch(1);
            content->setWidget(inner);

            auto* footer = new QWidget;
            auto* buttons = new QHBoxLayout(footer);
            buttons->setContentsMargins(0, 0, 0, 0);
            buttons->addStretch(1);
            // The dialog ends in three ways: this button answers false, the add button answers
            // true, and the frame's close dismisses it. With no good row the add button has no
            // action, so an empty import cannot be confirmed.
            buttons->addWidget(new TabroButton({.label = cancel,
                                                .action = [r] { r->pop(false); },
                                                .kind = TabroButtonKind::text,
                                                .key = u"importCancel"_s},
                                               footer));
            buttons->addWidget(new TabroButton(
                {.label = t.addToDocument(int(good.size())),
                 .action = good.isEmpty() ? std::function<void()>() : std::function<void()>([r] { r->pop(true); }),
                 .key = u"importAdd"_s}));
            auto* frame = new TabroDialogFrame(
                {.title = t.fileTitle(fileName), .content = content, .footer = footer, .onClose = [r] { r->dismiss(); }});
            frame->setObjectName(u"importPreview"_s);
            return frame;
        },
        560 + 48);
    auto answerCall = TabroRoute::result(route);
    const std::optional<QVariant> answer = co_await page.step(answerCall);
    // An absent answer counts as a refusal, so just the add button leads to new lines.
    co_return answer && answer->toBool();
}

} // namespace

// Takes a table through reading, size, encoding, rows and limit, in that order, and stops with a
// message at the first that fails. The document is touched last, after the preview is confirmed.
void OpeningBalanceEditorScreen::_import() {
    if (!_items)
        return;
    calls().run(u"import"_s, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        QWidget* context = this;
        TabroFileDialogs* dialogs = &controller().fileDialogs();
        auto pickCall = guard(this, [context, dialogs] { return pickOpeningTable()(context, *dialogs); });
        // Two levels of absence: the outer one is a picker that failed inside guard, the inner one
        // a user who chose no file. Both end the import here.
        const std::optional<std::optional<OpeningTable>> picked = co_await ticket.step(pickCall);
        if (!picked || !*picked)
            co_return;
        const OpeningTable& table = **picked;
        const StockTexts& t = _t();
        // A table this large holds far more rows than one document may.
        if (table.bytes.size() > openingTableCap) {
            showErrorText(this, t.openingLimit());
            co_return;
        }
        QStringDecoder decoder(QStringDecoder::Utf8);
        const QString text = decoder.decode(table.bytes);
        // The decoder knows of bad bytes only after it has decoded them, so the test follows the
        // decoding. A table in another encoding is refused rather than shown with broken names.
        if (decoder.hasError()) {
            showErrorText(this, t.notUtf8());
            co_return;
        }
        // Besides the items and units, the reader gets the ids already in the document, so it can
        // take the present lines into account.
        const QList<CsvRow> rows = readOpeningCsv(text, {.items = *_items, .units = _units, .takenItemIds = _taken()});
        if (rows.isEmpty()) {
            showErrorText(this, t.noRows());
            co_return;
        }
        // Just the good rows count towards the limit, together with the lines already there. With
        // 10 lines and a table of 50 rows, 5 of them bad, the test is made for 10 and 45. It comes
        // before the preview, so nobody confirms a table that could not be added.
        const auto good =
            std::count_if(rows.begin(), rows.end(), [](const CsvRow& row) { return row.good(); });
        if (openingOverLimit(_lines.size(), good)) {
            showErrorText(this, t.openingLimit());
            co_return;
        }
        auto previewCall = importPreview(this, table.name, rows);
        const bool add = co_await ticket.step(previewCall);
        if (!add)
            co_return;
        // Appended after the present lines in the order of the file; the skipped rows leave no
        // trace in the document.
        for (const CsvRow& row : rows)
            if (row.good())
                _lines.append(row.toLine());
        _check.reset();
        _linesChanged();
    });
}

#include "moc_opening_balance_editor.cpp"
