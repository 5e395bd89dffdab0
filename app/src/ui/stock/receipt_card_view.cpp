// The card's widgets: built once, then refreshed from what the card holds.
#include "ui/stock/receipt_card.h"

#include "api/api_exception.h"
#include "api/uuid.h"
#include "async/awaiters.h"
#include "async/spawn.h"
#include "i18n/common/strings.h"
#include "state/common/business_controller.h"
#include "state/common/rights.h"
#include "state/common/rights_table.h"
#include "state/menu/recipe_api.h"
#include "state/purchase/purchase_api.h"
#include "state/purchase/supplier_debts_api.h"
#include "state/stock/stock_api.h"
#include "theme/tabro_icon.h"
#include "theme/tabro_style.h"
#include "ui/common/card_parts.h"
#include "ui/common/error_message.h"
#include "ui/common/theme_inks.h"
#include "ui/common/value_texts.h"
#include "ui/common/wrap_layout.h"
#include "ui/purchase/suppliers_window.h"
#include "ui/stock/document_screen.h"
#include "ui/stock/item_picker.h"
#include "ui/stock/stock_common.h"
#include "widgets/controls.h"
#include "widgets/date_time_pickers.h"
#include "widgets/kit_widget.h"
#include "widgets/workspace.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// ---- Building -----------------------------------------------------------------------------------

namespace {
// The key becomes the object name, by which the widget can be looked up. maxLength caps what can
// be typed or set; longer text is cut to it.
QLineEdit* textField(QWidget* parent, const QString& key, int maxLength, const QString& placeholder = {}) {
    auto* f = new QLineEdit(parent);
    f->setObjectName(key);
    f->setMaxLength(maxLength);
    f->setPlaceholderText(placeholder);
    return f;
}

// Takes a field that already exists and moves it into a new box under its label, so from here on
// the field lives and dies with the box. An empty help adds no second label, which is how the lot
// field of a line uses it.
QWidget* labelled(QWidget* parent, const QString& label, QWidget* field, const QString& help) {
    auto* box = new QWidget(parent);
    auto* col = new QVBoxLayout(box);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(4);
    auto* l = new QLabel(label, box);
    col->addWidget(l);
    field->setParent(box);
    col->addWidget(field);
    if (!help.isEmpty()) {
        auto* h = new QLabel(help, box);
        h->setWordWrap(true);
        h->setProperty("muted", true);
        col->addWidget(h);
    }
    return box;
}

// The card's title and the line under it: the warehouse, then the receipt fixed, the number it
// gets on saving, or the draft's supplier and state.
std::pair<QString, QString> headTexts(const Strings& s, const ReceiptCardParams& p,
                                      const std::optional<StockDocument>& draft) {
    const StockTexts& t = s.stock();
    // The parts are joined with a middle dot at the end, so an absent value is left out rather
    // than leaving an empty gap. For a warehouse "Main" and a draft of supplier "Alma", the
    // subtitle reads "Main · Alma · " and then the unposted text. The fix branch is tested first,
    // so a fix shows the posted receipt's data even if a draft is passed too.
    QString heading;
    QStringList parts{plainText(p.warehouse.name)};
    if (p.fixOf.has_value()) {
        heading = t.fxTitle();
        const StockDocument& f = *p.fixOf;
        QStringList title;
        if (f.supplierName)
            title << plainText(*f.supplierName);
        if (f.externalNo)
            title << t.invoice(*f.externalNo);
        parts << (title.isEmpty() ? t.receiptNoSupplier() : title.join(u" · "_s));
    } else if (!draft) {
        heading = s.docs().newTitle(u"RECEIPT"_s).value_or(QString());
        parts << t.rcNumberOnSave();
    } else {
        const std::optional<QString>& number = draft->docNo;
        // Without a number the title text gets an empty string, and trimmed() takes off any blank
        // that this leaves at its end.
        heading = t.rcTitle(number ? s.goods().docNo(u"RECEIPT"_s, number) : QString()).trimmed();
        if (draft->supplierName)
            parts << plainText(*draft->supplierName);
        parts << (draft->status == u"DRAFT" ? s.docs().stUnposted() : documentState(t, *draft));
    }
    return {heading, parts.join(u" · "_s)};
}
} // namespace

// Fills the struct's pointers with new widgets and hands the hooks to their signals. Each
// connection copies its std::function and has the widget itself as context, so it ends with that
// widget. The texts of the date buttons and of the note stay empty until refreshDates sets them.
QWidget* ReceiptHeadFields::build(QWidget* card, BusinessController* c, QWidget* content, bool editable,
                                  bool fix, Hooks hooks) {
    const Strings& s = Strings::of(card);
    const StockTexts& t = s.stock();
    supplier = textField(content, u"supplier"_s, 200, t.supplierHint());
    supplier->setEnabled(editable);
    // textEdited comes from the user's typing and not from setText, so the supplier that _fill
    // puts in does not count as an edit.
    QObject::connect(supplier, &QLineEdit::textEdited, supplier, hooks.supplierEdited);
    QObject::connect(supplier, &QLineEdit::returnPressed, supplier, hooks.supplierEntered);
    auto* supplierBox = new QWidget(content);
    auto* supplierCol = new QVBoxLayout(supplierBox);
    supplierCol->setContentsMargins(0, 0, 0, 0);
    // The right selects the help text here and nothing else: the field itself depends on editable
    // alone.
    const bool manages = RightsTable::allowsAction(*c, u"supplier/manage"_s);
    supplierCol->addWidget(labelled(supplierBox, t.supplier(), supplier,
                                    manages ? t.rcSupplierHelp() : t.rcSupplierHelpNoRight()));
    suggestions = new QWidget(supplierBox);
    suggestions->setObjectName(u"supplierSuggestions"_s);
    suggestionList = new QVBoxLayout(suggestions);
    suggestionList->setContentsMargins(0, 0, 0, 0);
    suggestions->hide();
    supplierCol->addWidget(suggestions);
    if (PurchaseApi::canListSuppliers(*c)) {
        auto* suppliers =
            new TabroButton({.label = s.menu().tabSuppliers(),
                             .action = [card, c] { spawn(openSuppliers(card, *c), u"open suppliers"_s); },
                             .glyph = TabroIcon::named(u"contacts"),
                             .kind = TabroButtonKind::text,
                             .compact = true,
                             .key = u"openSuppliers"_s},
                            supplierBox);
        supplierCol->addWidget(suppliers, 0, Qt::AlignLeft);
    }
    number = textField(content, u"invoiceNo"_s, 100);
    number->setEnabled(editable);
    // editingFinished comes on Return or when the field is left, so the card is refreshed once per
    // edit and not on each key. The comment field below works the same way.
    QObject::connect(number, &QLineEdit::editingFinished, number, hooks.changed);
    comment = textField(content, u"documentComment"_s, 1000);
    comment->setEnabled(editable);
    QObject::connect(comment, &QLineEdit::editingFinished, comment, hooks.changed);

    auto* dates = new QWidget(content);
    auto* datesCol = new QVBoxLayout(dates);
    datesCol->setContentsMargins(0, 0, 0, 0);
    datesCol->addWidget(new QLabel(t.rcArrived(), dates));
    auto* buttonsBox = new QWidget(dates);
    auto* buttons = new WrapLayout(buttonsBox, 8);
    datesCol->addWidget(buttonsBox);
    // On a fix the arrival is a plain label and no button is made. timeButton keeps its null
    // default, and refreshDates tests dayButton alone before it writes to both, so the two buttons
    // must be made, or left out, together.
    if (fix) {
        auto* arrived = new QLabel(dates);
        arrived->setObjectName(u"fixArrived"_s);
        buttons->addWidget(arrived);
        dayButton = nullptr;
        auto* fixed = new QLabel(t.fxDateFixed(), dates);
        fixed->setWordWrap(true);
        datesCol->addWidget(fixed);
    } else {
        dayButton = new QPushButton(dates);
        dayButton->setObjectName(u"documentDate"_s);
        dayButton->setEnabled(editable);
        // One hook serves both date buttons: false asks for the arrival day, true, on the invoice
        // button below, for the invoice date.
        QObject::connect(dayButton, &QPushButton::clicked, dayButton,
                         [pick = hooks.pickDay] { pick(false); });
        timeButton = new QPushButton(dates);
        timeButton->setObjectName(u"documentTime"_s);
        timeButton->setEnabled(editable);
        QObject::connect(timeButton, &QPushButton::clicked, timeButton, hooks.pickTime);
        buttons->addWidget(dayButton);
        buttons->addWidget(timeButton);
    }
    invoiceButton = new QPushButton(dates);
    invoiceButton->setObjectName(u"invoiceDate"_s);
    invoiceButton->setEnabled(editable);
    QObject::connect(invoiceButton, &QPushButton::clicked, invoiceButton,
                     [pick = hooks.pickDay] { pick(true); });
    buttons->addWidget(invoiceButton);
    datesNote = new QLabel(dates);
    datesNote->setWordWrap(true);
    datesCol->addWidget(datesNote);

    return new FieldGrid({supplierBox, labelled(content, t.rcSupplierDocNo(), number, t.rcNumberHelp()),
                          dates, labelled(content, s.stock().commentLabel(), comment, t.rcCommentHelp())},
                         240, content);
}

void ReceiptHeadFields::refreshDates(const QWidget* card, const QString& when,
                                     const std::optional<QDate>& invoiceDate, bool fix, bool future) {
    const StockTexts& t = Strings::of(card).stock();
    // The arrival label of a fix has no member, so it is found by its object name. The name must
    // stay the same here and in build, or the label would silently stay empty.
    if (auto* arrived = card->findChild<QLabel*>(u"fixArrived"_s))
        arrived->setText(when);
    if (dayButton) {
        // The text is split at its first space: "05.03.2025 14:30" gives "05.03.2025" for the day
        // button and "14:30" for the time button. Anything after the first space goes to the time,
        // so the date part must hold no space itself.
        dayButton->setText(when.section(u' ', 0, 0));
        timeButton->setText(when.section(u' ', 1));
    }
    const QString invoiceLabel = t.rcInvoiceDate();
    // With no invoice date the button says that it is the same day, in lower case since it follows
    // the label and a colon. A set date also carries the label on a fix, but stands alone
    // otherwise.
    if (!invoiceDate)
        invoiceButton->setText(invoiceLabel + u": "_s + t.rcSameDay().toLower());
    else if (fix)
        invoiceButton->setText(invoiceLabel + u": "_s + dateText(receiptDay(*invoiceDate)));
    else
        invoiceButton->setText(dateText(receiptDay(*invoiceDate)));
    // One label serves as both help and error, and its object name changes along with its text.
    // Its colour is not set here: ReceiptCard::_refreshDates calls restyle() right after this, and
    // a caller that skipped that would leave the old colour.
    if (future) {
        datesNote->setText(t.rcArrivedFuture());
        datesNote->setObjectName(u"futureError"_s);
    } else {
        datesNote->setText(fix ? t.rcInvoiceDateHelp() : t.rcArrivedHelp() + u". "_s + t.rcInvoiceDateHelp());
        datesNote->setObjectName(u"datesHelp"_s);
    }
}

// Makes everything but the rows: rowsLayout starts empty and _rebuildRows puts the line widgets
// into it. Whether the total, the empty note and the column heads are visible is settled later in
// _refreshLines. The picker stays null on a card that can't be edited, so its users must test it.
QWidget* ReceiptLinesBlock::build(QWidget* card, BusinessController* c, QWidget* content, bool editable,
                                  const QFont& titleFont, const QList<InventoryItem>& items, Hooks hooks) {
    const Strings& s = Strings::of(card);
    const StockTexts& t = s.stock();
    auto* lines = new QWidget(content);
    lines->setObjectName(u"rcLines"_s);
    auto* linesCol = new QVBoxLayout(lines);
    linesCol->setContentsMargins(0, 0, 0, 0);
    auto* titleRow = new QHBoxLayout();
    auto* linesTitle = new QLabel(t.items(), lines);
    linesTitle->setFont(titleFont);
    titleRow->addWidget(linesTitle);
    titleRow->addStretch();
    totalLabel = new QLabel(lines);
    totalLabel->setObjectName(u"receiptTotal"_s);
    QFont totalFont = totalLabel->font();
    totalFont.setBold(true);
    totalLabel->setFont(totalFont);
    titleRow->addWidget(totalLabel);
    linesCol->addLayout(titleRow);
    auto* help = new QLabel(t.rcLinesHelp(), lines);
    help->setWordWrap(true);
    linesCol->addWidget(help);
    noLines = new QLabel(t.rcNoLines(), lines);
    linesCol->addWidget(noLines);
    linesHead = new QWidget(lines);
    linesHead->setObjectName(u"rcLinesHead"_s);
    {
        auto* h = new QHBoxLayout(linesHead);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(new QLabel(t.rcProduct(), linesHead), 1);
        // These widths have to equal those that ReceiptLineRow::build gives the fields of a wide
        // row: 96, 120, 112, 104 and 128, or the heads drift away from their columns. With the 32
        // kept for the remove button they take 592 pixels plus the layout's spacing, and the
        // product name stretches over the rest.
        const auto head = [&](const QString& text, int w, bool right) {
            auto* l = new QLabel(text, linesHead);
            l->setFixedWidth(w);
            if (right)
                l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            h->addWidget(l);
        };
        head(s.stock().qtyField(), 96, true);
        head(t.unitField(), 120, false);
        head(t.rcPriceCol(), 112, true);
        head(t.sum(), 104, true);
        head(t.rcExpiryCol(), 128, false);
        // Stands in for the remove button, which has no head of its own. A wide row without that
        // button adds the same 32.
        h->addSpacing(32);
    }
    linesCol->addWidget(linesHead);
    rowsLayout = new QVBoxLayout();
    rowsLayout->setSpacing(0);
    linesCol->addLayout(rowsLayout);
    if (editable) {
        picker = new ItemPicker(*c,
                                {.items = items,
                                 .onPick = std::move(hooks.picked),
                                 .canCreate = RecipeApi::canEditRecipes(*c),
                                 .onCreated = std::move(hooks.created),
                                 .hint = s.goods().addItem(),
                                 .onCreateForm = std::move(hooks.createForm)},
                                lines);
        picker->setObjectName(u"receiptPicker"_s);
        picker->setMaximumWidth(720);
        linesCol->addWidget(picker);
    }
    return lines;
}

// postBox stays null when posting is not offered, and refresh tests for that. The bar is created
// under the card and then moved into a box that gives it its margins.
QWidget* ReceiptSaveRow::build(QWidget* card, bool fix, bool offersPost, bool postNow,
                               std::function<void(bool on)> postToggled, std::function<void()> cancel) {
    const Strings& s = Strings::of(card);
    QWidget* extra = nullptr;
    if (offersPost) {
        extra = new QWidget(card);
        extra->setObjectName(u"postNow"_s);
        auto* h = new QHBoxLayout(extra);
        h->setContentsMargins(0, 0, 0, 0);
        postBox = new QCheckBox(s.docs().post(), extra);
        postBox->setObjectName(u"postNowBox"_s);
        // Set before the signal is connected, so the starting state does not come back through
        // postToggled as if the user had clicked.
        postBox->setChecked(postNow);
        QObject::connect(postBox, &QCheckBox::toggled, postBox, std::move(postToggled));
        h->addWidget(postBox);
    }
    bar = new SaveBar({.saveText = [fix](const Strings& now) { return fix ? now.stock().fxSave() : now.goods().save(); },
                       .saveKey = fix ? u"saveFix"_s : u"saveReceipt"_s,
                       .onCancel = std::move(cancel),
                       .extra = extra},
                      card);
    auto* barBox = new QWidget(card);
    auto* barRow = new QVBoxLayout(barBox);
    barRow->setContentsMargins(24, 10, 24, 12);
    bar->setParent(barBox);
    barRow->addWidget(bar);
    return barBox;
}

void ReceiptSaveRow::refresh(const std::optional<QString>& hint, const std::optional<QString>& error,
                             std::function<void()> onSave, bool cancelShown, bool busy) {
    if (hint)
        bar->setHint(*hint);
    bar->setError(error);
    bar->setOnSave(std::move(onSave));
    // The cancel button may be absent, hence the test. Busy disables it and the post box here,
    // while the save is disabled by the caller, which passes an empty onSave.
    if (auto* cancel = bar->cancelButton()) {
        cancel->setVisible(cancelShown);
        cancel->setEnabled(!busy);
    }
    if (postBox)
        postBox->setEnabled(!busy);
}

// Builds the fixed frame from top to bottom and leaves the texts that follow the card's state to
// the _refresh methods. The line rows are not made here but in _rebuildRows, since they must be
// made again when the form turns from wide to narrow.
void ReceiptCard::_build() {
    const Strings& s = Strings::of(this);
    const StockTexts& t = s.stock();
    const bool editable = _editable();
    const bool fix = _fix();

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    _scroll = new QScrollArea(this);
    _scroll->setWidgetResizable(true);
    _scroll->setFrameShape(QFrame::NoFrame);
    // The stretch gives the scroll area all the height that the save bar does not need. The bar is
    // added to the outer layout, not to the content, so it stays in view while the lines scroll.
    outer->addWidget(_scroll, 1);
    auto* content = new QWidget(_scroll);
    _scroll->setWidget(content);
    auto* col = new QVBoxLayout(content);
    col->setContentsMargins(24, 16, 24, 16);
    col->setSpacing(14);

    // Head.
    _title = new QLabel(content);
    _title->setObjectName(u"receiptTitle"_s);
    // The kit's fonts are sized in pixels, so a point size would read as -1 here.
    _title->setFont(tabroKitFont(18, 700));
    col->addWidget(_title);
    _subtitle = new QLabel(content);
    _subtitle->setObjectName(u"receiptSubtitle"_s);
    _subtitle->setWordWrap(true);
    followTheme(_subtitle, [label = _subtitle](const TabroTheme& th) { tabroSetTextColor(label, th.neutrals.muted); });
    col->addWidget(_subtitle);
    if (fix) {
        auto* note = new QLabel(t.fxNote(), content);
        note->setObjectName(u"fixNote"_s);
        note->setWordWrap(true);
        col->addWidget(note);
    }

    // Header fields.
    col->addWidget(_head.build(this, &controller(), content, editable, fix,
                               {.supplierEdited = [this] { _supplierEdited(); },
                                .supplierEntered =
                                    [this] {
                                        // Return picks a supplier when exactly one candidate is
                                        // left. With none or with several the typed text stays as
                                        // it is, since there is no single name to choose.
                                        const QStringList c = _head.candidates(_p.supplierNames);
                                        if (c.size() == 1)
                                            _pickSupplier(c.first());
                                    },
                                .changed = [this] { _changed(); },
                                .pickDay = [this](bool invoice) { _pickDay(invoice); },
                                .pickTime = [this] { _pickTime(); }}));
    // The application reports focus changes of all its widgets, so the first test drops those that
    // do not touch the supplier field. The handle is kept because a connection to this card would
    // otherwise last until the QObject base is destroyed, when the card's own members are already
    // gone.
    _focusWatch = connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        if (old != _head.supplier && now != _head.supplier)
            return;
        _refreshSuggestions();
        // This is the moment the supplier field is left, which includes the application losing
        // focus, when now is null. The edit is then taken as finished and the last receipts may
        // have to be looked up for another supplier.
        if (old == _head.supplier && now != _head.supplier) {
            _changed();
            const QString s = _head.supplier->text().trimmed();
            // A blank field becomes "none", so it compares equal to a card that had no supplier.
            // Typing " Alma " gives "Alma"; if _hintSupplier holds another name or none, lines are
            // loaded again.
            const std::optional<QString> used = s.isEmpty() ? std::nullopt : std::optional<QString>(s);
            if (used != _hintSupplier) {
                for (int i = 0; i < _lines.size(); ++i) {
                    // Lines that already have a price are passed over: with prices "" and "120",
                    // the first line alone is asked for again. The line goes by its id and not by
                    // i, as the order may have changed when the answer comes.
                    if (_lines[i].price.trimmed().isEmpty())
                        _loadLine(_lineIds[i], true);
                }
            }
        }
    });

    col->addWidget(_linesBlock.build(
        this, &controller(), content, editable, _title->font(), _p.items,
        {.picked = [this](const InventoryItem& item) { addLine(item); },
         .created =
             [this](const InventoryItem& item) {
                 // The card's callbacks are optional, and calling an empty std::function throws,
                 // so each is tested before its call.
                 if (_p.onItemCreated)
                     _p.onItemCreated(item);
             },
         .createForm =
             [this](bool open) {
                 // While the picker's creation form is open, _refreshBar withholds the save. The
                 // bar has to be refreshed at both ends, or the button would keep its old state.
                 _pickerForm = open;
                 _refreshBar();
             }}));

    if (fix) {
        _reason = textField(content, u"fixReason"_s, 500);
        _reason->setEnabled(editable);
        const QString label =
            controller().stockReasonRequired() ? t.fxReason() : s.optionalLabel(t.fxReason());
        auto* reasonBox = labelled(content, label, _reason, t.fxReasonHelp());
        // Placed in the layout that labelled() made, so the error appears right under the help of
        // the reason field.
        _reasonErrorLabel = new QLabel(reasonBox);
        _reasonErrorLabel->setObjectName(u"fixReasonError"_s);
        _reasonErrorLabel->hide();
        followTheme(_reasonErrorLabel,
                    [label = _reasonErrorLabel](const TabroTheme& th) { tabroSetTextColor(label, th.problem.foreground); });
        reasonBox->layout()->addWidget(_reasonErrorLabel);
        // Typing clears the reason's own error and reports the dirty state, but does not go
        // through _changed, so the error in the save bar stays until something else clears it.
        connect(_reason, &QLineEdit::textEdited, this, [this] {
            _reasonError.reset();
            _reasonErrorLabel->hide();
            _report();
        });
        col->addWidget(reasonBox);
    } else {
        // A hidden field is made even without a fix, so _reason is never null once the card is
        // built. _reasonErrorLabel does stay null in this case.
        _reason = new QLineEdit(content);
        _reason->hide();
        if (editable) {
            // One button for two cases: with a saved draft it removes that draft, without one
            // there is nothing on the server and the card is just closed. _refreshLines changes
            // its object name to match. It stays null on a fix and on a card that can't be edited.
            _removeButton = new RemoveButton(u"clearReceipt"_s, s.docs().del(), [this] {
                if (_chain.draft)
                    _remove();
                else if (_p.onClose)
                    _p.onClose();
            });
            _removeButton->setParent(content);
            col->addWidget(_removeButton, 0, Qt::AlignLeft);
        }
    }
    col->addStretch();

    if (editable)
        outer->addWidget(_saveRow.build(
            this, fix, !fix && _mayPost(), _postNow, [this](bool on) { _postNow = on; },
            [this] {
                // Cancel does nothing while a request is under way. On a fix it closes the card;
                // otherwise it acts only when another's version was met, and then takes that
                // version. _refreshBar shows the button under the same two conditions, so both
                // places must change together.
                if (_busy)
                    return;
                if (_fix()) {
                    if (_p.onClose)
                        _p.onClose();
                } else if (_chain.theirVersion) {
                    _takeTheirs();
                }
            }));
}

// Replaces what the card holds with the document's values but does not touch the row widgets.
// _rows and _lines may differ in length afterwards, and _refreshRow uses one index for both, so
// _rebuildRows must run before the lines are refreshed again.
void ReceiptCard::_fill(const StockDocument& document) {
    _lines.clear();
    _lineIds.clear();
    _head.supplier->setText(document.supplierName.value_or(QString()));
    _head.number->setText(document.externalNo.value_or(QString()));
    _head.comment->setText(document.comment.value_or(QString()));
    // Switched off even if the document has no valid arrival time; _when then keeps the value it
    // had before.
    _followNow = false;
    if (document.occurredAt && document.occurredAt->isValid())
        _when = _clock.of(*document.occurredAt);
    // Only the first ten characters are parsed, so "2025-03-05T00:00:00" is read as 5 March 2025.
    // A missing or unreadable date gives an invalid QDate and is stored as none.
    const QDate invoice = QDate::fromString(document.invoiceDate.value_or(QString()).left(10), Qt::ISODate);
    _invoiceDate = invoice.isValid() ? std::optional<QDate>(invoice) : std::nullopt;
    for (const StockDocumentLine& line : document.lineList()) {
        _lines << receiptLineOf(line, _p.items);
        _lineIds << _nextLineId++;
        _loadLine(_lineIds.last(), false);
    }
}

void ReceiptCard::retranslate() {
    _refreshHead();
    _refreshDates();
    _refreshLines();
}

// Colours the dates note by its present meaning, so it has to run after the arrival changes as
// well as after a theme change. The null test covers a call that comes before the note is made.
void ReceiptCard::restyle() {
    const TabroTheme& th = theme();
    if (_head.datesNote)
        tabroSetTextColor(_head.datesNote, _future() ? th.problem.foreground : th.neutrals.muted);
}

void ReceiptCard::widthChanged(WidthClass) {
    // The rows are rebuilt only when the form really flips between wide and narrow, since a
    // rebuild deletes the fields and takes the focus from the one in use. Typed quantities and
    // prices survive it, because each keystroke is already stored in _lines.
    if (_wide() == _builtWide)
        return;
    _rebuildRows();
    // A field of the old rows went without being left: what was typed in it is told here.
    _report();
}

void ReceiptCard::_refreshHead() {
    const auto [title, subtitle] = headTexts(Strings::of(this), _p, _chain.draft);
    _title->setText(title);
    _subtitle->setText(subtitle);
}

void ReceiptCard::_refreshDates() {
    _head.refreshDates(this, _clock.format(_when), _invoiceDate, _fix(), _future());
    restyle();
}

// Deletes the old row widgets and makes one row per line. _builtWide is set first because _rowOf
// passes it on to the new rows.
void ReceiptCard::_rebuildRows() {
    _builtWide = _wide();
    // The widgets go before the Row objects: a Row holds bare pointers and does not delete its
    // widget, so clearing _rows first would leave the old rows on the screen.
    for (auto& row : _rows)
        delete row->widget;
    _rows.clear();
    for (int i = 0; i < _lines.size(); ++i) {
        // The empty Row must be in the list before _rowOf(i) runs, as that fills _rows[i]. Adding
        // the returned widget to the layout is what gives it a parent.
        _rows.push_back(std::make_unique<Row>());
        _linesBlock.rowsLayout->addWidget(_rowOf(i));
    }
    _refreshLines();
}

void ReceiptLineRow::refresh(const QWidget* context, const ReceiptLine& line, const QList<MeasureUnit>& units,
                             bool tried) {
    const StockTexts& t = Strings::of(context).stock();
    ReceiptLineRow& r = *this;
    const QString& base = line.item.baseUnit;
    const std::optional<QString> factor = factorToBase(base, line.unit, units, line.conversions);
    const std::optional<QString> q = line.q();
    // The stock quantity is shown only if it says something new: the quantity is readable, the
    // unit converts, and it is not the base unit itself. For example, 3 of a unit that holds 12
    // base units shows 36. The product is computed on decimal texts by decMul.
    if (q && factor && line.unit != base) {
        r.toStock->setText(t.rcToStock(qtyText(t, decMul(*q, *factor), base)));
        r.toStock->show();
    } else {
        r.toStock->hide();
    }
    if (line.last) {
        const std::optional<QString>& supplier = line.last->supplierName;
        r.lastNote->setText(
            t.rcLastReceipt(dmy(line.last->occurredAt ? QVariant(*line.last->occurredAt) : QVariant()),
                            supplier ? std::optional<QString>(plainText(*supplier)) : std::nullopt,
                            line.hint ? std::optional<QString>(money(*line.hint)) : std::nullopt));
        r.lastNote->show();
    } else {
        r.lastNote->hide();
    }
    // setParams replaces the whole set, so the present onTap is carried over. Without it the
    // select would lose its tap and become disabled.
    r.unit->setParams({.value = t.unit(line.unit), .onTap = r.unit->params().onTap, .label = t.unitField()});
    // The hint goes in as a placeholder, so the text of the field remains what the user typed and
    // an empty price still looks empty.
    r.price->setPlaceholderText(line.hint ? fieldNumber(line.hint) : QString());
    r.price->setAccessibleName(t.priceFor(t.unit(line.unit)));
    const std::optional<QString> sum = line.sum();
    r.sum->setText(sum ? money(*sum) : QString());
    // A chosen date comes first, then the notice that this line needs one, and last the plain
    // caption for a line that can do without.
    r.expiry->setText(line.expiry          ? dateText(*line.expiry)
                      : line.needsExpiry() ? t.rcExpiryNeeded()
                                           : t.expiryShort());
    // Missing values are marked only after a save was tried, so a line just added does not start
    // out in red. The same holds for the price and for the border of the expiry button below,
    // whose default look removes an earlier mark.
    r.qty->setError(tried && !q);
    r.price->setError(tried && !line.p());
    tabroSetButtonLook(r.expiry, tried && line.needsExpiry() && !line.expiry
                                     ? TabroButtonLook{.border = TabroTheme::of(context).problem.foreground,
                                                       .borderWidth = 1}
                                     : TabroButtonLook{});
}

QWidget* ReceiptCard::_rowOf(int index) {
    // The hooks capture the id and look up the index on each call, because indexes shift when a
    // line is removed. With ids 4, 5 and 6, removing the first line moves id 6 from index 2 to 1,
    // and its row still writes to the right line. A line that is gone gives -1, which each hook
    // has to handle.
    const int id = _lineIds[index];
    const auto lineIndex = [this, id] { return _indexOf(id); };
    // The row's widgets are the card's: the hooks never outlive it.
    ReceiptLineRow::Hooks hooks{.typed =
                                    [this, lineIndex](QString ReceiptLine::*field, const QString& text) {
                                        const int i = lineIndex();
                                        if (i < 0)
                                            return;
                                        // The member pointer tells quantity from price, so one
                                        // hook serves both. The text is stored as typed, and the
                                        // refresh that follows updates sums and notes but never
                                        // writes into these two fields, which leaves the cursor
                                        // alone. The error and the dirty state wait for the commit
                                        // through _changed.
                                        _lines[i].*field = text;
                                        _refreshRow(i);
                                        _refreshLines();
                                    },
                                .changed = [this] { _changed(); },
                                .qtyNext =
                                    [this, lineIndex] {
                                        const int i = lineIndex();
                                        if (i >= 0 && _editable())
                                            _rows[i]->price->setFocus();
                                    },
                                .priceNext = [this, lineIndex] { _next(lineIndex()); },
                                .pickUnit = [this, id] { _pickUnit(id); },
                                .pickExpiry = [this, id] { _pickExpiry(id); },
                                .remove =
                                    [this, lineIndex] {
                                        const int i = lineIndex();
                                        if (i >= 0)
                                            _removeLine(i);
                                    },
                                .lotTyped =
                                    [this, lineIndex](const QString& text) {
                                        const int i = lineIndex();
                                        // Only stores the text; the refresh and the dirty report
                                        // follow when the field is left and its changed hook runs.
                                        if (i >= 0)
                                            _lines[i].lot = text;
                                    }};
    return _rows[index]->build(this, _lines[index], index, _editable(), _builtWide, std::move(hooks));
}

// The same modal menu as before: the unit is picked in place, its choices named by code.
void ReceiptCard::_pickUnit(int lineId) {
    const int i = _indexOf(lineId);
    if (i < 0)
        return;
    QMenu menu(this);
    // This reference is good only until the menu opens: the list may be changed while exec() runs,
    // so the code after it goes through the index again.
    const ReceiptLine& l = _lines[i];
    for (const UnitChoice& choice : unitChoices(_t(), l.item.baseUnit, _p.units, l.conversions)) {
        QAction* a = menu.addAction(choice.label);
        a->setObjectName(u"unit-"_s + choice.code);
        a->setCheckable(true);
        a->setChecked(choice.code == l.unit);
        a->setData(choice.code);
    }
    const TabroSelectButton* button = _rows[i]->unit;
    // exec() runs its own event loop, in which late answers can still arrive and lines can go.
    // That is why the index is looked up afresh below and a vanished line ends the method, just as
    // a menu closed without a choice (null) does.
    const QAction* chosen = menu.exec(button->mapToGlobal(QPoint(0, button->height())));
    const int j = _indexOf(lineId);
    if (!chosen || j < 0)
        return;
    // The new unit is stored before _suggest, which is handed the whole line, and the row is
    // refreshed after both so that it shows their joint result.
    _lines[j].unit = chosen->data().toString();
    _suggest(_lines[j]);
    _refreshRow(j);
    _changed();
}

// Makes the widgets once, then places them by form; both forms use the same fields and hooks. The
// outer widget has no parent yet, so the caller must put it into a layout. The index goes into the
// object names alone and is not used to find the line.
QWidget* ReceiptLineRow::build(const QWidget* context, const ReceiptLine& line, int index, bool editable,
                               bool wide, Hooks hooks) {
    const StockTexts& t = Strings::of(context).stock();
    const TabroTheme& theme = TabroTheme::of(context);
    ReceiptLineRow& r = *this;
    const QString n = QString::number(index);
    auto* w = new QWidget();
    w->setObjectName(u"rcLine-"_s + n);
    r.widget = w;
    auto* col = new QVBoxLayout(w);
    col->setContentsMargins(0, 6, 0, 6);
    auto* nameBlock = new QWidget(w);
    auto* nameCol = new QVBoxLayout(nameBlock);
    nameCol->setContentsMargins(0, 0, 0, 0);
    nameCol->setSpacing(2);
    r.name = new QLabel(plainText(line.item.name), nameBlock);
    r.name->setWordWrap(true);
    nameCol->addWidget(r.name);
    r.toStock = new QLabel(nameBlock);
    r.toStock->setObjectName(u"toStock-"_s + n);
    nameCol->addWidget(r.toStock);
    r.lastNote = new QLabel(nameBlock);
    r.lastNote->setObjectName(u"lastReceipt-"_s + n);
    r.lastNote->setWordWrap(true);
    nameCol->addWidget(r.lastNote);
    tabroSetTextColor(r.toStock, theme.neutrals.muted);
    tabroSetTextColor(r.lastNote, theme.neutrals.muted);

    // Makes the change callback for one field: typed(&ReceiptLine::qty) returns a function that
    // turns the text "12" into hooks.typed(qty, "12"). The returned lambda holds its own copy of
    // the hook, so it can outlive this method.
    const auto typed = [typed = hooks.typed](QString ReceiptLine::*field) {
        return [typed, field](const QString& text) { typed(field, text); };
    };
    // onChange has already stored the text by the time onCommit comes, so the commit ignores its
    // argument and just tells the card that the edit is complete.
    r.qty = new NumField({.text = line.qty,
                          .onCommit = [changed = hooks.changed](const QString&) { changed(); },
                          .onChange = typed(&ReceiptLine::qty),
                          .enabled = editable,
                          .width = 96,
                          .label = t.qtyField(),
                          .onNext = hooks.qtyNext},
                         w);
    r.qty->setObjectName(u"lineQty-"_s + n);
    // Without a tap the select is disabled: a posted receipt keeps its unit.
    r.unit = new TabroSelectButton(
        {.value = t.unit(line.unit), .onTap = editable ? hooks.pickUnit : nullptr, .label = t.unitField()},
        w);
    r.unit->setObjectName(u"lineUnit-"_s + n);
    r.unit->setFixedSize(120, 40);
    r.unit->setToolTip(t.unitField());
    r.price = new NumField({.text = line.price,
                            .unit = u"₸"_s,
                            .onCommit = [changed = hooks.changed](const QString&) { changed(); },
                            .onChange = typed(&ReceiptLine::price),
                            .enabled = editable,
                            .width = 112,
                            .label = t.priceFor(t.unit(line.unit)),
                            .onNext = hooks.priceNext},
                           w);
    r.price->setObjectName(u"linePrice-"_s + n);
    r.sum = new QLabel(w);
    r.sum->setObjectName(u"lineSum-"_s + n);
    r.sum->setFixedWidth(104);
    r.sum->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    r.expiry = new QPushButton(w);
    r.expiry->setObjectName(u"lineExpiry-"_s + n);
    r.expiry->setFixedWidth(128);
    r.expiry->setEnabled(editable);
    QObject::connect(r.expiry, &QPushButton::clicked, r.expiry, hooks.pickExpiry);
    // Stays null on a card that can't be edited, and both forms below test for that.
    QToolButton* remove = nullptr;
    if (editable) {
        remove = new QToolButton(w);
        remove->setObjectName(u"removeLine-"_s + n);
        remove->setIcon(TabroIcon::named(u"close").toIcon());
        remove->setToolTip(t.removeLine());
        QObject::connect(remove, &QToolButton::clicked, remove, hooks.remove);
    }

    // The order here must follow the column heads in ReceiptLinesBlock::build. A row without the
    // remove button adds 32 instead, so its columns still line up with them.
    if (wide) {
        auto* h = new QHBoxLayout();
        h->addWidget(nameBlock, 1);
        h->addWidget(r.qty);
        h->addWidget(r.unit);
        h->addWidget(r.price);
        h->addWidget(r.sum);
        h->addWidget(r.expiry);
        if (remove)
            h->addWidget(remove);
        else
            h->addSpacing(32);
        col->addLayout(h);
    } else {
        // In the narrow form the sum and the remove button stay beside the name, and the other
        // fields wrap below with captions, as the column heads are hidden then.
        auto* top = new QHBoxLayout();
        top->addWidget(nameBlock, 1);
        top->addWidget(r.sum);
        if (remove)
            top->addWidget(remove);
        col->addLayout(top);
        auto* cellsBox = new QWidget(w);
        auto* cells = new WrapLayout(cellsBox, 8);
        cells->addWidget(new Captioned(t.qtyField(), r.qty, cellsBox));
        cells->addWidget(new Captioned(t.unitField(), r.unit, cellsBox));
        cells->addWidget(new Captioned(t.rcPriceCol(), r.price, cellsBox));
        cells->addWidget(new Captioned(t.rcExpiryCol(), r.expiry, cellsBox));
        col->addWidget(cellsBox);
    }
    // The lot field exists only for items tracked by lot; otherwise r.lot stays null. Here typing
    // and finishing are two signals, one storing the text and the other telling the card, like
    // onChange and onCommit of the number fields.
    if (line.item.trackLot) {
        r.lot = textField(w, u"lineLot-"_s + n, 100, t.rcLotHint());
        r.lot->setText(line.lot);
        r.lot->setFixedWidth(260);
        r.lot->setEnabled(editable);
        r.lot->setAccessibleName(t.lotNoField());
        QObject::connect(r.lot, &QLineEdit::textEdited, r.lot, hooks.lotTyped);
        QObject::connect(r.lot, &QLineEdit::editingFinished, r.lot, hooks.changed);
        col->addWidget(labelled(w, t.lotNoField(), r.lot, {}));
    }
    tabroSetBox(w, {.border = theme.neutrals.border, .borderWidth = 1, .edges = Qt::BottomEdge});
    return w;
}

void ReceiptCard::_refreshRow(int index) {
    // A line that is gone, with index -1, is passed over here, so callers may hand in the result
    // of _indexOf directly. The check covers _rows only and relies on _lines being of the same
    // length.
    if (index < 0 || index >= int(_rows.size()))
        return;
    _rows[index]->refresh(this, _lines[index], _p.units, _tried);
}

void ReceiptCard::_refreshLines() {
    // The total label is made in _build, so a null one means that there is nothing to refresh yet.
    if (!_linesBlock.totalLabel)
        return;
    const std::optional<QString> sum = total();
    _linesBlock.totalLabel->setText(sum ? _t().totalIs(money(*sum)) : QString());
    _linesBlock.totalLabel->setVisible(sum.has_value());
    _linesBlock.noLines->setVisible(_lines.isEmpty());
    // The heads need both a line and the wide form; narrow rows bring their own captions.
    _linesBlock.linesHead->setVisible(!_lines.isEmpty() && _builtWide);
    for (int i = 0; i < int(_rows.size()); ++i)
        _refreshRow(i);
    if (_removeButton) {
        // Shown when there is something to remove: a saved draft, or input that has not been
        // saved. The object name follows which of the two the button would act on.
        _removeButton->setVisible(_chain.draft || _touched());
        _removeButton->setObjectName(_chain.draft ? u"removeDraft"_s : u"clearReceipt"_s);
        _removeButton->setEnabled(!_busy);
    }
    _refreshBar();
}

void ReceiptCard::_refreshBar() {
    if (!_saveRow.bar)
        return;
    // Saving needs at least one line, no request under way and no open creation form. A line with
    // missing values does not block the button. An empty onSave is what disables it.
    const bool can = !_busy && !_pickerForm && !_lines.isEmpty();
    // A fix passes no hint, which leaves the bar's present one in place; other cards show their
    // state line.
    _saveRow.refresh(_fix() ? std::nullopt : std::optional<QString>(stateLine()), _error,
                     can ? std::function<void()>([this] {
                         if (_fix())
                             _saveFix();
                         else
                             _saveReceipt();
                     })
                         : std::function<void()>(),
                     _fix() || _chain.theirVersion.has_value(), _busy);
}

void ReceiptCard::_setError(std::optional<QString> error) {
    _error = std::move(error);
    _refreshBar();
}

void ReceiptCard::_report() {
    if (_p.onDirty)
        _p.onDirty(dirty());
}

void ReceiptCard::_changed() {
    // Cleared first, because _refreshLines ends with _refreshBar, which puts _error into the bar;
    // cleared later, the old message would stay on the screen. The dirty report comes last, after
    // the card has been brought up to date. Nothing is saved here.
    _error.reset();
    _refreshHead();
    _refreshDates();
    _refreshLines();
    _report();
}

void ReceiptCard::_next(int index) {
    // With three rows, index 1 moves to the quantity of row 2, while index 2, the last, goes to
    // the picker to add another item. An index of -1, from a line that is gone, also ends at the
    // picker. Without a picker the focus stays where it is.
    if (index >= 0 && index + 1 < int(_rows.size()))
        _rows[index + 1]->qty->setFocus();
    else if (_linesBlock.picker)
        _linesBlock.picker->field()->setFocus();
}

int ReceiptCard::_indexOf(int lineId) const {
    // Gives -1 for an id that is no longer in the list; callers take that as a line removed in the
    // meantime.
    return _lineIds.indexOf(lineId);
}

