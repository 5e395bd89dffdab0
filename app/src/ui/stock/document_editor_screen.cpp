/*
 * Shows a form for one stock document, such as a receipt, transfer, processing or write-off, and
 * saves it as a new document, a changed draft, a fix or a revision. The constructor copies a given
 * document into plain fields, builds the page and starts the load; when the lists arrive, the page
 * is built again from the same fields. Handlers write a field first, and for choices, dates and
 * lines _changed then refills the parts of the page that depend on the state. The readiness check
 * and the calls for new, fixed and revised documents read the form through _draft, while a saved
 * draft sends only its lines and, if changed, its category.
 */
#include "ui/stock/document_editor_screen.h"

#include "api/uuid.h"
#include "async/owner_watch.h"
#include "async/spawn.h"
#include "i18n/common/strings.h"
#include "i18n/stock/goods_texts.h"
#include "i18n/stock/stock_docs_texts.h"
#include "i18n/stock/stock_texts.h"
#include "i18n/tabro_strings.h"
#include "state/common/business_controller.h"
#include "state/common/record_answers.h"
#include "state/menu/addon_records.h"
#include "state/menu/dish_records.h"
#include "state/menu/menu_api.h"
#include "state/stock/stock_api.h"
#include "state/stock/stock_queue.h"
#include "ui/common/bound_texts.h"
#include "ui/common/branch_time.h"
#include "ui/common/card_parts.h"
#include "ui/common/form_dialog.h"
#include "ui/common/form_helpers.h"
#include "ui/common/guard.h"
#include "ui/common/page.h"
#include "ui/common/retext.h"
#include "ui/common/value_texts.h"
#include "ui/common/windows/floating_windows.h"
#include "ui/menu/menu_rows.h"
#include "ui/menu/menu_screen.h"
#include "ui/stock/document_editor_rules.h"
#include "ui/stock/stock_common.h"
#include "ui/stock/stock_editor_frame.h"
#include "ui/stock/stock_form_parts.h"
#include "widgets/controls.h"
#include "widgets/date_time_pickers.h"
#include "widgets/overlay.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Turns a PressKept exception into an ordinary result that carries the kept press's id, so the
// caller gets either a document or an id. Any other exception passes through to the guard around
// the call. The arguments are taken by value because the coroutine uses them after its caller's
// lambda has returned.
QCoro::Task<DocumentEditorResult> createOrKeep(BusinessController& c, QString operationId,
                                               DocumentDraft draft, QList<WriteOffReason> reasons) {
    std::optional<QString> keptId;
    try {
        auto createCall = StockApi(c).createStockDocument(operationId, draft, reasons);
        const StockDocument created = co_await std::move(createCall);
        co_return DocumentEditorResult{.document = created};
    } catch (const PressKept& kept) {
        keptId = kept.press.id;
    }
    co_return DocumentEditorResult{.kept = keptId};
}

// A caption over a value, the caption's words bound.
Captioned* captioned(QWidget* owner, const TextOf& caption, QWidget* value) {
    auto* part = new Captioned(caption(Strings::of(owner)), value);
    // Only direct children are searched, so a label of the same name deeper inside the value is
    // not bound to this caption.
    if (auto* label = part->findChild<QLabel*>(u"caption"_s, Qt::FindDirectChildrenOnly))
        boundTexts(owner).text(label, caption);
    return part;
}

// A select whose words (hint, options) are made again in a new language, its value kept.
TabroSelect* wordedSelect(QWidget* owner, std::function<TabroSelectParams(const Strings&)> params, const QString& key) {
    auto* select = new TabroSelect({});
    select->setObjectName(key);
    // The select gets its hint, options and handler only here. The params function is called again
    // for each language, so it must read the current fields of the screen rather than a value
    // remembered from when the select was made.
    boundTexts(owner).bind(select, [select, params = std::move(params)](const Strings& s) { select->setParams(params(s)); });
    return select;
}

// An empty document, which is what a guarded call gives when it has no answer, stays empty here,
// so _save can test one optional for every mode.
std::optional<DocumentEditorResult> savedOf(const std::optional<StockDocument>& document) {
    return document ? std::optional(DocumentEditorResult{.document = *document}) : std::nullopt;
}

// Finishes with an empty list and sends no request. It is a task so that both sides of the
// conditionals in _readLists have the same type.
template <typename Record> QCoro::Task<QList<Record>> noList() {
    co_return QList<Record>();
}

} // namespace

// ---- Opening -----------------------------------------------------------------------------------

DocumentEditorScreen::DocumentEditorScreen(BusinessController& controller, DocumentEditorInputs inputs,
                                           QWidget* parent)
    : AppScreen(controller, parent), _in(std::move(inputs)), _operationId(uuidV7()),
      _lines(this, controller, calls(), _in.type, [this] { _changed(); }),
      _frame(new StockEditorFrame(this, controller, calls(),
                                  {.bodyKey = u"documentEditor"_s,
                                   .columnWidth = 880,
                                   .asksToLeave = true,
                                   .title = [this] { return _title(); },
                                   .refresh = [this] { apply(); }})) {
    setObjectName(u"documentEditorScreen"_s);
    // The order of the tests matters when several inputs are set: a draft wins over a source, then
    // fix over revision and revision over copy. A source with no flag is a correction, and with
    // neither draft nor source _mode keeps its initial value.
    if (_in.draft)
        _mode = Mode::draft;
    else if (_in.source)
        _mode = _in.fix        ? Mode::fix
                : _in.revision ? Mode::revision
                : _in.copy     ? Mode::copy
                               : Mode::correction;

    _when = _frame->clock().now();
    // The fields must be filled before _build, because the text fields take their starting text
    // from them when they are made.
    if (const std::optional<StockDocument>& from = _prefill()) {
        _document = *from;
        const StockDocument& d = *_document;
        _supplier = d.supplierName.value_or(QString());
        _invoiceNo = d.externalNo.value_or(QString());
        _comment = d.comment.value_or(QString());
        _reasonCode = StockDocument::linked(d.reasonCode);
        _destination = StockDocument::linked(d.destinationWarehouseId);
        // One stored destination feeds both fields. The document type decides which of them the
        // form shows: _destination for a transfer, _output for a processing.
        _output = _destination;
        // Only a draft brings its saved category along. With any other source the override stays
        // empty and the category shown is the one that belongs to the reason.
        if (_in.draft)
            _categoryOverride = StockDocument::linked(d.expenseCategoryId);
        // A form filled from a source starts on that document's own date, not on the present
        // moment. If the source has no date, _when stays at the time the screen was opened, but
        // the date fields are still shown.
        if (_in.source) {
            _dateIsNow = false;
            if (d.occurredAt)
                _when = _frame->clock().of(*d.occurredAt);
        }
        _lines.lines = StockDraftLine::listOf(d);
    }

    // This first build runs before any list has been read, so _redraw returns early and the frame
    // is told that nothing is loaded. _load builds the page a second time.
    _build();
    apply();
    _load();
}

DocumentEditorScreen::~DocumentEditorScreen() = default;

QCoro::Task<std::optional<DocumentEditorResult>>
DocumentEditorScreen::open(QWidget* context, BusinessController& controller, DocumentEditorInputs inputs) {
    // The window factory copies the inputs but holds only a pointer to the controller, so the
    // controller must outlive the opened editor.
    BusinessController* c = &controller;
    return openStockEditor<DocumentEditorResult>(
        context, u"documentEditorPage"_s,
        [c, inputs](QWidget* window) -> QWidget* { return new DocumentEditorScreen(*c, inputs, window); });
}

bool DocumentEditorScreen::_writeOff() const {
    return _in.type == u"WRITE_OFF";
}
bool DocumentEditorScreen::_processing() const {
    return _in.type == u"PROCESSING";
}
bool DocumentEditorScreen::_transfer() const {
    return _in.type == u"TRANSFER";
}
bool DocumentEditorScreen::_receipt() const {
    return _in.type == u"RECEIPT";
}
// In _fillType this test is reached after receipts, transfers and processings are dealt with, so
// there it serves to keep an opening balance from getting a list of write-off reasons.
bool DocumentEditorScreen::_priced() const {
    return _receipt() || _in.type == u"OPENING_BALANCE";
}
// These are the types whose lines can also name dishes and add-ons. Only for them does _load read
// the menu and _build show the layout hint.
bool DocumentEditorScreen::_chooses() const {
    return _writeOff() || _processing();
}
// One test decides whether the categories are loaded, whether the select is drawn and whether a
// changed category is sent with a draft. Keep all three on it, or the form could send a choice
// that the user never saw.
bool DocumentEditorScreen::_categoryShown() const {
    return _writeOff() && _mode != Mode::fix && _mode != Mode::revision &&
           StockApi(controller()).canChangeWriteOffCategory();
}

bool DocumentEditorScreen::saving() const {
    return _frame->saving();
}

const StockTexts& DocumentEditorScreen::_t() const {
    return Strings::of(this).stock();
}

const GoodsTexts& DocumentEditorScreen::g() const {
    return Strings::of(this).goods();
}

// Prefers the draft in the same order as the choice of _mode, so the mode and the copied fields
// come from the same document.
const std::optional<StockDocument>& DocumentEditorScreen::_prefill() const {
    return _in.draft ? _in.draft : _in.source;
}

// ---- Loading -----------------------------------------------------------------------------------

QCoro::Task<DocumentEditorScreen::LoadedLists>
DocumentEditorScreen::_readLists(BusinessController& c, bool warehouses, bool reasons) {
    // Works only with the controller it is given and leaves the screen's fields alone. The lists
    // are read one after another, and an exception in one gives up the whole set, so the caller
    // never gets part of it.
    LoadedLists lists;
    auto itemsCall = StockApi(c).inventoryItems();
    lists.items = co_await std::move(itemsCall);
    auto unitsCall = StockApi(c).measureUnits();
    lists.units = co_await std::move(unitsCall);
    auto warehousesCall = warehouses ? StockApi(c).allWarehouses() : noList<Warehouse>();
    lists.warehouses = co_await std::move(warehousesCall);
    auto reasonsCall = reasons ? StockApi(c).writeOffReasons() : noList<WriteOffReason>();
    lists.reasons = co_await std::move(reasonsCall);
    co_return lists;
}

void DocumentEditorScreen::_load() {
    calls().run(u"load"_s, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        // A processing needs the warehouses too, because its output may go to another one.
        const bool warehouses = _transfer() || _processing();
        const bool reasons = _writeOff();
        auto listsCall =
            guard(this, [c, warehouses, reasons] { return _readLists(*c, warehouses, reasons); });
        // Without the lists the page stays as first built: _lines.items is still empty, so _redraw
        // draws nothing.
        const std::optional<LoadedLists> lists = co_await ticket.step(listsCall);
        if (!lists)
            co_return;

        // Everything is gathered in locals and moved to the fields only after the last wait, so a
        // redraw in the meantime never sees half of the new lists.
        QList<EditorLines::Choice> dishes;
        QList<EditorLines::Choice> addons;
        if (_chooses() && MenuApi::canSeeMenu(*c)) {
            try {
                auto catalogCall = MenuApi(*c).catalog();
                const QList<Dish> products = co_await ticket.step(catalogCall);
                // Each size of a dish is a choice of its own, under the size's id. A dish "Soup"
                // with size "Large" reads "Soup Large", and with an empty size name the trim
                // leaves just "Soup".
                for (const Dish& product : products)
                    for (const DishSize& size : product.sizes)
                        dishes.append(
                            {.id = size.id, .name = QString(product.name + u' ' + size.name).trimmed()});
                // The dishes are already collected by now, so if this second read fails they are
                // still offered, only without the add-ons.
                auto modifiersCall = MenuApi(*c).menuModifiers();
                const QList<Addon> modifiers = co_await ticket.step(modifiersCall);
                for (const Addon& modifier : modifiers)
                    if (modifier.kind != u"EXCLUDE")
                        addons.append({.id = modifier.id, .name = modifier.name});
            } catch (const TabroFlowEnded&) {
                // This must go on upwards. If the handler below swallowed it, the body would carry
                // on and write to the fields of a flow that has ended.
                throw;
            } catch (...) {
                // Dishes and add-ons only add to the choice; the editor works without them.
            }
        }
        // Read apart from the main lists, so that a failure leaves the category select without
        // options instead of stopping the editor. As with the menu, the end of the flow is passed
        // on.
        QList<MoneyCategory> categories;
        if (_categoryShown()) {
            try {
                auto categoriesCall = StockApi(*c).writeOffCategories();
                const QList<MoneyCategory> all = co_await ticket.step(categoriesCall);
                for (const MoneyCategory& category : all)
                    if (category.active)
                        categories.append(category);
            } catch (const TabroFlowEnded&) {
                throw;
            } catch (...) {
            }
        }
        // Giving items a value is what lets _redraw work, so it has to happen before the _build
        // below.
        _lines.items = lists->items;
        _lines.units = lists->units;
        _reasons = lists->reasons;
        // The document's own warehouse is left out. A transfer therefore cannot pick it, and a
        // processing offers it as a separate "same warehouse" entry.
        _otherWarehouses.clear();
        for (const Warehouse& warehouse : lists->warehouses)
            if (warehouse.id != _in.warehouseId)
                _otherWarehouses.append(warehouse);
        _lines.dishes = dishes;
        _lines.addons = addons;
        _categories = categories;
        // The page is made anew now that the lists are there. Text typed in the meantime survives
        // because the fields' handlers have stored it in the screen.
        _build();
        apply();
    });
}

// ---- Page --------------------------------------------------------------------------------------

QString DocumentEditorScreen::_title() const {
    switch (_mode) {
    case Mode::revision:
        return _t().rvTitle();
    case Mode::fix:
        return _t().fxTitle();
    case Mode::draft:
        return _t().draftLines();
    default:
        break;
    }
    const DocsTexts& d = Strings::of(this).docs();
    const QString kind = _receipt() || _transfer() || _processing() ? _in.type : u"WRITE_OFF"_s;
    return d.newTitle(kind).value_or(QString());
}

QString DocumentEditorScreen::_note() const {
    // The mode is asked before the type, so the revision of a receipt shows the text about
    // revising, while a draft, copy or correction of a receipt shows the receipt's note.
    if (_mode == Mode::revision)
        return _t().rvConfirmText();
    if (_mode == Mode::fix)
        return _t().fxConfirmText();
    if (_receipt())
        return _t().editorNoteReceipt();
    if (_transfer())
        return _t().editorNoteTransfer();
    if (_processing())
        return g().processingNote();
    return _t().editorNoteWriteOff();
}

void DocumentEditorScreen::_build() {
    // The old widgets go with the old page, so their pointers are cleared first. A null pointer
    // also tells _redraw and apply to skip a part: a draft has no type or date holder, and only a
    // fix or revision has a label for the reason's error.
    _typeHolder = _categoryHolder = _dateHolder = _linesHolder = nullptr;
    _reasonErrorLabel = nullptr;
    // Every part binds its words and follows the theme where it is made: a change of language or
    // theme keeps the fields, their text and the focus.
    _frame->build(_lines.items.has_value(), [this](QVBoxLayout* column, QWidget* columnWidget) {
        if (_mode == Mode::draft)
            _headerReadOnly(column);
        else
            _headerFields(column);

        _linesHolder = holder(columnWidget, 8);
        column->addWidget(_linesHolder);
        if (_chooses()) {
            QLabel* hint = styledLabel(columnWidget, g().layoutHint(), 12, QFont::Normal, mutedInk, u"layoutHint"_s);
            retextOnLanguage(hint, [this, hint] { hint->setText(g().layoutHint()); });
            column->addWidget(hint);
        }
        QLabel* note =
            styledLabel(columnWidget, _note(), 13, QFont::Normal, mutedInk, u"editorNote"_s);
        retextOnLanguage(note, [this, note] { note->setText(_note()); });
        column->addWidget(note);

        _frame->addSave(column, {.label =
                                     [this] {
                                         return _mode == Mode::revision ? g().save()
                                                : _mode == Mode::fix    ? _t().fxSave()
                                                                        : _t().saveDraft();
                                     },
                                 .glyph = TabroIcon::named(u"check"),
                                 .action = [this] { _save(); }});
    });
    // The holders are still empty after the build. This fills them and, through apply, sets the
    // state of the save button.
    _redraw();
}

void DocumentEditorScreen::_headerFields(QVBoxLayout* column) {
    // The column must already belong to a widget, since that widget becomes the parent of what is
    // made here.
    QWidget* parent = column->parentWidget();
    // Each part takes its text from a function, read again on a change of language.
    const auto note = [&](std::function<QString()> text, const QString& key) {
        QLabel* label = styledLabel(parent, text(), 14, QFont::Normal, mutedInk, key);
        // The label and its text function are captured by value because the binding is used long
        // after this function, with its locals, has returned.
        retextOnLanguage(label, [label, text] { label->setText(text()); });
        column->addWidget(label);
    };
    const auto labeled = [&](std::function<QString()> label, QWidget* field) {
        auto* labeledField = new LabeledField(label(), field, parent);
        retextOnLanguage(labeledField, [labeledField, label] { labeledField->setLabel(label()); });
        column->addWidget(labeledField);
    };
    const auto reasonField = [&](std::function<QString()> label, std::function<QString()> help,
                                 const QString& key) {
        QLineEdit* field = lineField(_reason, key, 500);
        // textEdited reports only what the user types, so filling the field from code does not
        // mark the form as touched. Typing also clears the error of the last press at once; it is
        // judged again only at the next save.
        connect(field, &QLineEdit::textEdited, this, [this](const QString& text) {
            _reason = text;
            _reasonError.reset();
            _frame->touched();
            apply();
        });
        labeled(label, field);
        QLabel* helpLabel = styledLabel(parent, help(), 12, QFont::Normal, mutedInk);
        retextOnLanguage(helpLabel, [helpLabel, help] { helpLabel->setText(help()); });
        column->addWidget(helpLabel);
        // Starts without text; apply gives it the error and shows it, or hides it when there is
        // none.
        _reasonErrorLabel =
            styledLabel(parent, QString(), 13, QFont::Normal, inkOf(LabelInk::problem), u"reasonError"_s);
        column->addWidget(_reasonErrorLabel);
    };
    if (_mode == Mode::revision) {
        note([this] { return _t().rvNote(); }, u"modeNote"_s);
        reasonField([this] { return _t().reviseReason(); }, [this] { return _t().reviseReasonHelp(); },
                    u"reviseReason"_s);
    } else if (_mode == Mode::fix) {
        note([this] { return _t().fxNote(); }, u"modeNote"_s);
        reasonField(
            [this] {
                // The label follows the same setting that _save checks, so a reason marked
                // optional may really be left empty in a fix.
                return controller().stockReasonRequired() ? _t().fxReason()
                                                          : Strings::of(this).optionalLabel(_t().fxReason());
            },
            [this] { return _t().fxReasonHelp(); }, u"fixReason"_s);
    } else if (_mode == Mode::correction) {
        note([this] { return _t().correctionNote(); }, u"modeNote"_s);
    }

    // Makes a handler that writes into one of the screen's own fields. The pointer stays good
    // because each connection has the screen as its context and ends with it.
    const auto textChanged = [this](QString* target) {
        return [this, target](const QString& text) {
            *target = text;
            _frame->touched();
        };
    };
    if (_receipt()) {
        QLineEdit* supplier = lineField(_supplier, u"supplier"_s, 200);
        supplier->setPlaceholderText(_t().supplierHint());
        retextOnLanguage(supplier, [this, supplier] { supplier->setPlaceholderText(_t().supplierHint()); });
        connect(supplier, &QLineEdit::textEdited, this, textChanged(&_supplier));
        labeled([this] { return _t().supplier(); }, supplier);
        QLineEdit* invoice = lineField(_invoiceNo, u"invoiceNo"_s, 100);
        connect(invoice, &QLineEdit::textEdited, this, textChanged(&_invoiceNo));
        labeled([this] { return _t().invoiceNo(); }, invoice);
    }
    // The type, category and date go into holders that _redraw refills. The text fields stay
    // outside them, so a choice made elsewhere does not replace a field the user is typing in, nor
    // its cursor.
    _typeHolder = holder(parent);
    column->addWidget(_typeHolder);
    _categoryHolder = holder(parent);
    column->addWidget(_categoryHolder);

    QPlainTextEdit* comment = stockCommentEdit(_comment, [this](const QString& text) {
        _comment = text;
        _frame->touched();
    });
    labeled(
        [this] {
            return _receipt() || _transfer() || _processing() ? _t().commentField() : _t().whatOccurred();
        },
        comment);

    _dateHolder = holder(parent, 8);
    column->addWidget(_dateHolder);
}

void DocumentEditorScreen::_headerReadOnly(QVBoxLayout* column) {
    QWidget* parent = column->parentWidget();
    // Safe to read without a test only because this header is drawn in draft mode, where the
    // constructor has filled _document from the draft.
    const StockDocument& draft = *_document;
    // Each line takes its texts from a function, read again on a change of language.
    const auto info = [&](std::function<QString()> label, std::function<QString()> value) {
        column->addWidget(followingInfo(std::move(label), std::move(value), parent));
    };
    // Wraps a value that does not depend on the language in a function, since info expects one for
    // both of its texts.
    const auto fixed = [](const QString& value) { return [value] { return value; }; };
    if (const auto supplier = StockDocument::linked(draft.supplierName))
        info([this] { return _t().supplier(); }, fixed(*supplier));
    if (const auto number = StockDocument::linked(draft.externalNo))
        info([this] { return _t().invoiceNo(); }, fixed(*number));
    const auto reasonName = StockDocument::linked(draft.reasonName);
    const auto code = StockDocument::linked(draft.reasonCode);
    if (reasonName || code)
        info([this] { return _t().reasonField(); },
             [this, reasonName, code] {
                 // The stored name comes first, then the known words for the code, then the
                 // general "other reason". A code with neither a name nor known words therefore
                 // still gets a line.
                 return reasonName.value_or(
                     _t().writeOffReason(code.value_or(QString())).value_or(_t().otherReason()));
             });
    if (const auto destination = StockDocument::linked(draft.destinationName))
        info([this] { return _t().where(); }, fixed(*destination));
    info([this] { return _t().when(); },
         fixed(draft.occurredAt ? _frame->clock().format(*draft.occurredAt) : QString()));
    QLabel* fixedNote =
        styledLabel(parent, _t().headerFixed(), 13, QFont::Normal, mutedInk, u"headerFixed"_s);
    retextOnLanguage(fixedNote, [this, fixedNote] { fixedNote->setText(_t().headerFixed()); });
    column->addWidget(fixedNote);
    // The category is the one part of a draft's header that can change. No type or date holder is
    // made here, so _redraw passes over those two.
    _categoryHolder = holder(parent);
    column->addWidget(_categoryHolder);
}

// Redraws what follows the state: the type fields, the category, the date, the lines.
void DocumentEditorScreen::_redraw() {
    // Before the lists are read there is nothing to choose from, and the holders may not exist
    // yet.
    if (!_lines.items)
        return;
    if (_typeHolder)
        _fillType();
    if (_categoryHolder)
        _categoryField();
    if (_dateHolder)
        _fillDate();
    _lines.fill(_linesHolder);
    apply();
}

// Handlers call this after they have written their field, never before, because the redraw takes
// what it shows from the fields. The redraw ends in apply, so the save button follows each change
// as well.
void DocumentEditorScreen::_changed() {
    _frame->touched();
    _redraw();
}

QString DocumentEditorScreen::_destinationName() const {
    // The name is empty when nothing is chosen or the id is not among the other warehouses.
    if (const auto warehouse = documentEntryById(_otherWarehouses, _destination))
        return warehouse->name;
    return QString();
}

void DocumentEditorScreen::_fillType() {
    BoundTexts& texts = boundTexts(this);
    QList<QWidget*> widgets;
    // A fix or revision keeps where its goods go: neither body carries it.
    const bool fixedPlace = _mode == Mode::fix || _mode == Mode::revision;
    if (_receipt()) {
        auto* row = new QWidget;
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        line->addWidget(texts.text(styledLabel(row, QString(), 14, QFont::Normal, textInk), &StockTexts::invoiceDateLabel), 0);
        // The day is captured as it is now; picking another one goes through _changed, which makes
        // a new button. Without a day the button says that the invoice has the date of arrival.
        QPushButton* button = texts.text(fieldButton(QString(), u"invoiceDate"_s), [day = _invoiceDate](const Strings& s) {
            return day ? dateText(isoDate(*day)) : s.stock().asArrivalDate();
        });
        connect(button, &QPushButton::clicked, this, [this] { _pickInvoiceDate(); });
        line->addWidget(button, 0);
        line->addStretch(1);
        widgets << row;
    } else if (_transfer()) {
        QWidget* value = nullptr;
        if (fixedPlace) {
            value = styledLabel(nullptr, _destinationName(), 14, QFont::Normal, textInk, u"destination"_s);
        } else if (_otherWarehouses.isEmpty()) {
            value = texts.text(styledLabel(nullptr, QString(), 14, QFont::Normal, mutedInk, u"noOtherWarehouses"_s),
                               &StockTexts::noOtherWarehouses);
        } else {
            value = wordedSelect(this, [this](const Strings& s) {
                TabroSelectParams params{.hint = s.stock().destinationHint()};
                // The value is set only when there is a destination; otherwise the hint has the
                // select to itself.
                if (_destination)
                    params.value = *_destination;
                for (const Warehouse& warehouse : std::as_const(_otherWarehouses))
                    params.options.emplace_back(warehouse.id, warehouse.name);
                params.onChanged = [this](const QVariant& v) {
                    // An invalid or empty value both mean that nothing is chosen and are stored as
                    // no destination, so the rest of the code has one case to test.
                    _destination =
                        v.isValid() && !v.toString().isEmpty() ? std::optional(v.toString()) : std::nullopt;
                    _changed();
                };
                return params;
            }, u"destination"_s);
        }
        widgets << captioned(this, &StockTexts::where, value);
    } else if (_processing()) {
        QWidget* value = nullptr;
        if (fixedPlace) {
            const auto warehouse = documentEntryById(_otherWarehouses, _output);
            value = texts.text(styledLabel(nullptr, QString(), 14, QFont::Normal, textInk, u"outputTo"_s),
                               [name = warehouse ? std::optional(warehouse->name) : std::nullopt](const Strings& s) {
                                   return name.value_or(s.goods().sameWarehouse());
                               });
        } else {
            value = wordedSelect(this, [this](const Strings& s) {
                // The empty id stands for "same warehouse" in both directions: a missing _output
                // selects the first option, and picking that option makes _output missing again.
                TabroSelectParams params{.value = _output.value_or(QString())};
                params.options.emplace_back(QString(), s.goods().sameWarehouse());
                for (const Warehouse& warehouse : std::as_const(_otherWarehouses))
                    params.options.emplace_back(warehouse.id, warehouse.name);
                params.onChanged = [this](const QVariant& v) {
                    _output = v.isValid() && !v.toString().isEmpty() ? std::optional(v.toString()) : std::nullopt;
                    _changed();
                };
                return params;
            }, u"outputTo"_s);
        }
        widgets << captioned(this, &GoodsTexts::toWarehouse, value);
    } else if (!_priced()) {
        QList<QPair<QString, QString>> choices;
        for (const WriteOffReason& reason : std::as_const(_reasons))
            choices.append({reason.code, reason.title});
        auto* list = new ChoiceList({.title = _t().writeOffReasonTitle(),
                                     .choices = choices,
                                     .current = _reasonCode.value_or(QString()),
                                     .onChoose = [this](const QString& code) {
                                         _reasonCode = code;
                                         _changed();
                                     }});
        list->setObjectName(u"writeOffReason"_s);
        // Only the title is translated here. The reasons' own titles come from the loaded list and
        // are passed again unchanged.
        texts.bind(list, [list, choices](const Strings& s) { list->setTexts(s.stock().writeOffReasonTitle(), choices); });
        widgets << list;
    }
    // A type with nothing to choose, such as an opening balance, arrives here with an empty list
    // and leaves the holder empty.
    refill(_typeHolder, widgets);
}

std::optional<QString> DocumentEditorScreen::_reasonCategory() const {
    // While no reason is chosen, the empty _reasonCode equals no code, so the loop finds nothing
    // and the result is empty.
    for (const WriteOffReason& reason : _reasons)
        if (reason.code == _reasonCode)
            return StockDocument::linked(reason.categoryId);
    return std::nullopt;
}

void DocumentEditorScreen::_categoryField() {
    if (!_categoryShown()) {
        refill(_categoryHolder, {});
        return;
    }
    auto* select = wordedSelect(this, [this](const Strings& s) {
        TabroSelectParams params{.hint = s.goods().expenseCategoryHint()};
        // The user's own choice comes first, and the reason's category is shown only without one.
        if (const std::optional<QString> shown = _categoryOverride ? _categoryOverride : _reasonCategory())
            params.value = *shown;
        for (const MoneyCategory& category : std::as_const(_categories))
            params.options.emplace_back(category.id, category.name);
        params.onChanged = [this](const QVariant& v) {
            const std::optional<QString> picked =
                v.isValid() && !v.toString().isEmpty() ? std::optional(v.toString()) : std::nullopt;
            // Picking the category the reason already has clears the override, so the select
            // follows the reason again. Say reason A has category 1: picking 2 stores 2 and keeps
            // it through a change of reason, while picking 1 stores nothing, and a change to a
            // reason with category 3 then shows 3.
            _categoryOverride = picked == _reasonCategory() ? std::nullopt : picked;
            _changed();
        };
        return params;
    }, u"expenseCategory"_s);
    refill(_categoryHolder, {captioned(this, &GoodsTexts::expenseCategory, select)});
}

QDate DocumentEditorScreen::_today() const {
    // Read from the clock at each call, so a form left open past midnight moves on to the new day.
    return _frame->clock().now().date();
}

QDate DocumentEditorScreen::_firstDay() const {
    return yearBack(_today());
}

// The date picker ends at today, but the time is free: at 14:00 a user can pick 18:00 of the same
// day, and this is what catches it.
bool DocumentEditorScreen::_future() const {
    return _when > _frame->clock().now();
}

void DocumentEditorScreen::_fillDate() {
    BoundTexts& texts = boundTexts(this);
    // The flags are captured by value because the caption is called again later by the bindings,
    // after this function has returned.
    const auto caption = [receipt = _receipt(), transfer = _transfer()](const Strings& s) {
        return receipt ? s.stock().whenArrived() : transfer ? s.stock().whenSending() : s.stock().whenWas();
    };
    QList<QWidget*> widgets;
    // A fix shows the date as plain text and returns before any button is made, so nothing here
    // can change _when.
    if (_mode == Mode::fix) {
        auto* when = new InfoLine(QString(), QString());
        texts.bind(when, [when, caption, at = _frame->clock().format(_when)](const Strings& s) { when->setTexts(caption(s), at); });
        widgets << when;
        widgets << texts.text(styledLabel(nullptr, QString(), 12, QFont::Normal, mutedInk, u"fixDateNote"_s),
                              &StockTexts::fxDateFixed);
        refill(_dateHolder, widgets);
        return;
    }
    // A revision gets only a title, with no choice between now and another time. Its _dateIsNow is
    // false from the constructor, so the date and time buttons below are always drawn.
    if (_mode == Mode::revision) {
        widgets << texts.text(styledLabel(nullptr, QString(), 16, QFont::DemiBold, textInk, u"dateTitle"_s), caption);
    } else {
        const auto choices = [](const Strings& s) {
            return QList<QPair<QString, QString>>{{u"now"_s, s.stock().now()}, {u"other"_s, s.stock().otherDateTime()}};
        };
        const Strings& now = Strings::of(this);
        auto* choice =
            new ChoiceList({.title = caption(now),
                            .choices = choices(now),
                            .current = _dateIsNow ? u"now"_s : u"other"_s,
                            .onChoose = [this](const QString& value) {
                                // _when is left alone, so going to "now" and back to "other"
                                // brings back the date picked before. In a new document the first
                                // switch to "other" starts from the moment the screen was opened.
                                _dateIsNow = value == u"now";
                                _changed();
                            }});
        choice->setObjectName(u"dateChoice"_s);
        texts.bind(choice, [choice, caption, choices](const Strings& s) { choice->setTexts(caption(s), choices(s)); });
        widgets << choice;
    }
    if (!_dateIsNow) {
        auto* row = new QWidget;
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        QPushButton* date = fieldButton(_when.toString(u"dd.MM.yyyy"_s), u"documentDate"_s);
        connect(date, &QPushButton::clicked, this, [this] { _pickDate(); });
        QPushButton* time = fieldButton(_when.toString(u"HH:mm"_s), u"documentTime"_s);
        connect(time, &QPushButton::clicked, this, [this] { _pickTime(); });
        line->addWidget(date);
        line->addWidget(time);
        line->addStretch(1);
        widgets << row;
        if (_future())
            widgets << texts.text(styledLabel(nullptr, QString(), 13, QFont::Normal, inkOf(LabelInk::problem), u"notYet"_s),
                                  &StockTexts::notYet);
    }
    refill(_dateHolder, widgets);
}

void DocumentEditorScreen::_pickDate() {
    calls().run(u"date"_s, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto pickCall = showTabroDatePicker(
            this, TabroDateParams{.first = _firstDay(), .last = _today(), .initial = _when.date()});
        const std::optional<QDate> day = co_await ticket.step(pickCall);
        if (!day)
            co_return;
        // The time is read after the picker closes and joined to the new day, so picking a day
        // does not reset the hour. Only hours and minutes are passed on: 14:35:20 becomes 14:35.
        const QTime time = _when.time();
        _when = _frame->clock().at(day->year(), day->month(), day->day(), time.hour(), time.minute());
        _changed();
    });
}

void DocumentEditorScreen::_pickTime() {
    calls().run(u"time"_s, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto pickCall = showTabroTimePicker(this, TabroTimeParams{.initial = _when.time()});
        const std::optional<QTime> time = co_await ticket.step(pickCall);
        if (!time)
            co_return;
        const QDate day = _when.date();
        // A time later than now is accepted here; the redraw then shows the "not yet" line through
        // _future.
        _when = _frame->clock().at(day.year(), day.month(), day.day(), time->hour(), time->minute());
        _changed();
    });
}

void DocumentEditorScreen::_pickInvoiceDate() {
    calls().run(u"invoiceDate"_s, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        // The picker opens on the invoice date already chosen, else on the document's day, which
        // is today while the date is "now".
        const QDate initial = _invoiceDate ? *_invoiceDate : _dateIsNow ? _today() : _when.date();
        auto pickCall = showTabroDatePicker(
            this, TabroDateParams{.first = _firstDay(), .last = _today(), .initial = initial});
        const std::optional<QDate> day = co_await ticket.step(pickCall);
        if (!day)
            co_return;
        _invoiceDate = *day;
        _changed();
    });
}

// ---- Saving ------------------------------------------------------------------------------------

DocumentDraft DocumentEditorScreen::_draft() const {
    // A full copy of the form, so later edits do not reach a call that is already under way.
    // Fields go in whatever the type is. correctionOf names the source for a correction, fix or
    // revision, but stays empty for a copy, which is a document of its own.
    return {.type = _in.type,
            .warehouseId = _in.warehouseId,
            .supplier = _supplier,
            .invoiceNo = _invoiceNo,
            .invoiceDate = _invoiceDate,
            .reasonCode = _reasonCode,
            .categoryShown = _categoryShown(),
            .categoryOverride = _categoryOverride,
            .destination = _destination,
            .output = _output,
            .comment = _comment,
            .reason = _reason,
            .dateIsNow = _dateIsNow,
            .when = _when,
            .today = _today(),
            .correctionOf = _in.source && !_in.copy ? std::optional(_document->id) : std::nullopt,
            .lines = _lines.lines};
}

bool DocumentEditorScreen::_valid() const {
    // Judges the same draft that _save sends for new, fixed and revised documents, so the button
    // and the call cannot disagree about the fields.
    return documentDraftReady(_draft(), _mode == Mode::draft, _future());
}

void DocumentEditorScreen::apply() {
    // Only a fix or revision has this label, and _build clears the pointer before each new page.
    if (_reasonErrorLabel) {
        _reasonErrorLabel->setText(_reasonError.value_or(QString()));
        _reasonErrorLabel->setVisible(_reasonError.has_value());
    }
    // The save button stands once the lists are read.
    if (loaded())
        _frame->setSaveReady(_valid());
}

void DocumentEditorScreen::_save() {
    // Readiness is worked out again at the press rather than taken from the last apply, and a
    // press during a running save does nothing.
    if (!_valid() || _frame->saving())
        return;
    const StockTexts& t = _t();
    const Mode mode = _mode;
    const QString reason = _reason.trimmed();
    const bool required = controller().stockReasonRequired();
    const bool changes = mode == Mode::fix || mode == Mode::revision;
    // Spaces at the ends do not count, so " ab " has length 2. A fix with a required reason
    // refuses both an empty text and "ab" but takes "abc". A revision, or a fix with an optional
    // reason, takes an empty text and still refuses "ab".
    const bool tooShort = (mode == Mode::fix && required && reason.size() < 3) ||
                          (changes && !reason.isEmpty() && reason.size() < 3);
    if (tooShort) {
        _reasonError = t.fxReasonShort();
        apply();
        return;
    }
    // The save holds while the question of a revision is open: a second press must not ask twice.
    _frame->save([this, mode](TabroCallTicket& ticket) -> QCoro::Task<std::optional<QVariant>> {
        const StockTexts& t = _t();
        if (mode == Mode::revision) {
            // Asked inside the save, before any request is made; a refusal returns an empty result
            // and sends nothing.
            auto confirmCall =
                confirmAction(this, t.repost(), u"confirmRevise"_s, t.rvConfirmText(), t.reviseTitle());
            const bool confirmed = co_await ticket.step(confirmCall);
            if (!confirmed)
                co_return std::nullopt;
        }
        BusinessController* c = &controller();
        std::optional<DocumentEditorResult> result;
        if (mode == Mode::draft) {
            const StockDocument draft = *_in.draft;
            const QList<StockDraftLine> lines = _lines.lines;
            const std::optional<QString> before = StockDocument::linked(_document->expenseCategoryId);
            // The category is sent only if it differs from the one the draft was opened with. With
            // A saved and A still chosen, just the lines are replaced; after a change to B, or to
            // no override, the update carries the category and the lines together.
            if (_categoryShown() && _categoryOverride != before) {
                const StockDraftChange changed{.expenseCategoryId = _categoryOverride, .lines = lines};
                auto updateCall = guard(
                    this, [c, draft, changed] { return StockApi(*c).updateStockDraft(draft, changed); });
                const std::optional<StockDocument> updated = co_await ticket.step(updateCall);
                result = savedOf(updated);
            } else {
                auto replaceCall =
                    guard(this, [c, draft, lines] { return StockApi(*c).replaceStockLines(draft, lines); });
                const std::optional<StockDocument> replaced = co_await ticket.step(replaceCall);
                result = savedOf(replaced);
            }
        } else if (mode == Mode::revision || mode == Mode::fix) {
            const QString id = _document->id;
            const bool revision = mode == Mode::revision;
            const DocumentDraft draft = _draft();
            // A revision also passes the date the document had before, beside the draft that may
            // hold a new one. A fix passes none, as its date cannot be changed in this form.
            const std::optional<QDateTime> source = _document->occurredAt;
            auto changeCall = guard(this, [c, id, draft, source, revision] {
                return revision ? StockApi(*c).reviseStockDocument(id, draft, source)
                                : StockApi(*c).fixStockDocument(id, draft);
            });
            const std::optional<StockDocument> changed = co_await ticket.step(changeCall);
            result = savedOf(changed);
        } else {
            // The id was made once with the screen, so pressing save again after a failed try
            // sends the same operation id and not a new one.
            const QString operationId = _operationId;
            const DocumentDraft draft = _draft();
            const QList<WriteOffReason> reasons = _reasons;
            auto createCall = guard(this, [c, operationId, draft, reasons] {
                return createOrKeep(*c, operationId, draft, reasons);
            });
            // A kept press counts as a result here too, so the editor's caller can tell it from a
            // created document by which member is filled.
            result = co_await ticket.step(createCall);
        }
        // Reached when a guarded call gave no document; the frame then gets an empty result, as it
        // does after a refused question.
        if (!result)
            co_return std::nullopt;
        co_return QVariant::fromValue(*result);
    });
}

#include "moc_document_editor_screen.cpp"
