#include "ui/stock/receipt_card.h"

#include "api/api_exception.h"
#include "api/uuid.h"
#include "async/awaiters.h"
#include "async/spawn.h"
#include "i18n/strings.h"
#include "state/business_controller.h"
#include "state/recipe_api.h"
#include "state/rights.h"
#include "state/stock_api.h"
#include "state/supplier_debts_api.h"
#include "theme/tabro_style.h"
#include "ui/common/card_parts.h"
#include "ui/common/error_message.h"
#include "ui/common/value_texts.h"
#include "ui/common/wrap_layout.h"
#include "ui/stock/document_screen.h"
#include "ui/stock/item_picker.h"
#include "ui/stock/stock_common.h"
#include "widgets/date_time_pickers.h"
#include "widgets/kit_widget.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QJsonDocument>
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

namespace {

std::optional<QString> textOf(const QJsonValue& v) {
    if (v.isString())
        return v.toString();
    if (v.isDouble())
        return QString::number(v.toDouble(), 'g', 17);
    return std::nullopt;
}

// A server decimal as a field shows it: trailing zeros dropped, a comma for the point.
QString normalised(const QJsonValue& v) {
    std::optional<QString> text = textOf(v);
    if (!text)
        return {};
    QString t = text->trimmed();
    if (t.contains(u'.')) {
        while (t.endsWith(u'0'))
            t.chop(1);
        if (t.endsWith(u'.'))
            t.chop(1);
    }
    return t.replace(u'.', u',');
}

QString isoDay(const QDate& day) {
    return day.toString(u"yyyy-MM-dd"_s);
}

QJsonValue orNull(const QString& text) {
    const QString t = text.trimmed();
    return t.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(t);
}

void setKey(QWidget* w, const QString& key) {
    w->setObjectName(key);
}

} // namespace

// ---- Lines --------------------------------------------------------------------------------------

std::optional<QString> ReceiptLine::q() const {
    return qtyOrNull(qty);
}

std::optional<QString> ReceiptLine::p() const {
    if (price.trimmed().isEmpty())
        return hint;
    return priceOrNull(price);
}

std::optional<QString> ReceiptLine::sum() const {
    const std::optional<QString> a = q();
    const std::optional<QString> b = p();
    if (!a || !b)
        return std::nullopt;
    return decMul(*a, *b);
}

bool ReceiptLine::needsExpiry() const {
    return item.value(u"trackExpiry"_s) == QJsonValue(true);
}

bool ReceiptLine::whole() const {
    return q() && p() && (!needsExpiry() || expiry);
}

QJsonObject ReceiptLine::toJson() const {
    QJsonObject o{{u"itemId"_s, item.value(u"id"_s)},
                  {u"qty"_s, q().value_or(QString())},
                  {u"unit"_s, unit},
                  {u"unitPrice"_s, p().value_or(QString())}};
    if (!lot.trimmed().isEmpty())
        o.insert(u"lotNo"_s, lot.trimmed());
    if (expiry)
        o.insert(u"expiryDate"_s, *expiry);
    return o;
}

QString receiptUnitOf(const QJsonObject& item) {
    const QString base = item.value(u"baseUnit"_s).toString();
    if (base == u"g")
        return u"kg"_s;
    if (base == u"ml")
        return u"l"_s;
    return base;
}

std::optional<QString> shelfLifeExpiry(const QJsonObject& item, const QDateTime& arrival,
                                       const BranchClock& clock) {
    const QJsonValue days = item.value(u"shelfLifeDays"_s);
    if (!days.isDouble() || days.toDouble() != std::floor(days.toDouble()))
        return std::nullopt;
    return isoDay(clock.of(arrival).date().addDays(days.toInt()));
}

std::optional<QString> receiptTotal(const QList<ReceiptLine>& lines) {
    std::optional<QString> total;
    for (const ReceiptLine& line : lines) {
        if (const std::optional<QString> s = line.sum())
            total = total ? decAdd(*total, *s) : *s;
    }
    return total;
}

ReceiptLine receiptLineOf(const QJsonObject& l, const QList<QJsonObject>& items) {
    ReceiptLine line;
    const QString id = l.value(u"itemId"_s).toString();
    for (const QJsonObject& item : items) {
        if (item.value(u"id"_s).toString() == id) {
            line.item = item;
            break;
        }
    }
    if (line.item.isEmpty()) {
        const QString base = l.value(u"baseUnit"_s).toString();
        line.item = QJsonObject{{u"id"_s, id},
                                {u"name"_s, l.value(u"itemName"_s)},
                                {u"baseUnit"_s, base.isEmpty() ? l.value(u"inputUnit"_s) : QJsonValue(base)}};
    }
    line.unit = l.value(u"inputUnit"_s).toString();
    line.qty = normalised(l.value(u"inputQty"_s));
    line.price = normalised(l.value(u"inputUnitPrice"_s));
    line.lot = l.value(u"lotNo"_s).toString();
    if (l.value(u"expiryDate"_s).isString())
        line.expiry = l.value(u"expiryDate"_s).toString();
    return line;
}

DayBounds arrivalDays(const QDate& today, const QDate& current) {
    // QDate::addYears gives 28 February for 29 February of a year that has none.
    const QDate first = today.addYears(-1);
    return {first, today, TabroDatePicker::within(current, first, today)};
}

DayBounds expiryDays(const QDate& today, const std::optional<QDate>& current) {
    const QDate first(today.year() - 1, 1, 1);
    const QDate last(today.year() + 5, 1, 1);
    return {first, last, TabroDatePicker::within(current.value_or(today), first, last)};
}

// ---- The card -----------------------------------------------------------------------------------

struct ReceiptCard::Row {
    QWidget* widget = nullptr;
    QLabel* name = nullptr;
    QLabel* toStock = nullptr;
    QLabel* lastNote = nullptr;
    NumField* qty = nullptr;
    QPushButton* unit = nullptr;
    NumField* price = nullptr;
    QLabel* sum = nullptr;
    QPushButton* expiry = nullptr;
    QLineEdit* lot = nullptr;
};

namespace {
std::optional<QString> zoneOf(BusinessController& c) {
    const std::optional<Branch>& branch = c.currentBranch();
    return branch ? branch->timezone : std::nullopt;
}
const QString kSave = u"save"_s;

// A flush that ended without its answer (the card gone, a newer flush) did not flush.
QCoro::Task<bool> flushedOrNot(QCoro::Task<std::optional<bool>> flushCall) {
    const std::optional<bool> flushed = co_await std::move(flushCall);
    co_return flushed.value_or(false);
}

} // namespace

ReceiptCard::ReceiptCard(BusinessController& controller, ReceiptCardParams params, QWidget* parent)
    : AppScreen(controller, parent), _p(std::move(params)), _clock(zoneOf(controller)), _draftKey(uuidV7()),
      _supplierOperation(uuidV7()) {
    setObjectName(u"receiptCard"_s);
    _when = _clock.now();
    _searchTimer.setSingleShot(true);
    _searchTimer.setInterval(250);
    connect(&_searchTimer, &QTimer::timeout, this, [this] {
        if (_supplier)
            _search(_supplier->text().trimmed());
    });
    _build();
    const std::optional<QJsonObject>& source = _p.fixOf ? _p.fixOf : _p.draft;
    if (source) {
        _draft = _p.draft;
        _fill(*source);
        if (_fix() && !_invoiceDate)
            _invoiceDate = _clock.of(_when).date();
        _savedBody = _json(body());
    }
    _rebuildRows();
    _refreshHead();
    _refreshDates();
    _refreshLines();
}

ReceiptCard::~ReceiptCard() {
    // Focus moves while the children go; the card no longer listens by then.
    disconnect(_focusWatch);
}

const StockTexts& ReceiptCard::_t() const {
    return Strings::of(this).stock();
}

bool ReceiptCard::_editable() const {
    StockApi api(controller());
    return api.canDraftReceipt() && (!_fix() || api.canPostReceipt());
}

bool ReceiptCard::_mayPost() const {
    return controller().permissions().contains(u"receipt.post"_s);
}

bool ReceiptCard::_buys() const {
    return holdsAny(controller().permissions(), {"po.create", "po.send", "receipt.post", "writeoff.approve",
                                                 "stock.document.create", "pnl.view"});
}

bool ReceiptCard::_touched() const {
    return !_lines.isEmpty() || !_supplier->text().trimmed().isEmpty() ||
           !_number->text().trimmed().isEmpty() || !_comment->text().trimmed().isEmpty();
}

bool ReceiptCard::_incomplete() const {
    return std::any_of(_lines.begin(), _lines.end(), [](const ReceiptLine& l) { return !l.whole(); });
}

bool ReceiptCard::_hasWhole() const {
    return std::any_of(_lines.begin(), _lines.end(), [](const ReceiptLine& l) { return l.whole(); });
}

bool ReceiptCard::_unsaved() const {
    if (!_draft)
        return _touched();
    return _json(body()) != _savedBody.value_or(QString()) || _incomplete();
}

bool ReceiptCard::dirty() const {
    if (_fix())
        return _json(body()) != _savedBody.value_or(QString()) || !_reason->text().trimmed().isEmpty();
    return _unsaved();
}

bool ReceiptCard::_future() const {
    return !_followNow && _when > QDateTime::currentDateTimeUtc().addSecs(300);
}

bool ReceiptCard::_wide() const {
    return width() >= wideFrom;
}

QString ReceiptCard::stateLine() const {
    const StockTexts& t = _t();
    if (saving())
        return t.rcStateSaving();
    if (_tried && _incomplete())
        return t.rcStateIncomplete();
    if (!_mayPost())
        return t.rcNoPostRight();
    if (!_draft)
        return _touched() ? t.rcStateUnsaved() : t.rcStateNew();
    return _unsaved() ? t.rcStateUnsaved() : t.rcStateSaved();
}

// ---- Building -----------------------------------------------------------------------------------

namespace {
QLineEdit* textField(QWidget* parent, const QString& key, int maxLength, const QString& placeholder = {}) {
    auto* f = new QLineEdit(parent);
    setKey(f, key);
    f->setMaxLength(maxLength);
    f->setPlaceholderText(placeholder);
    return f;
}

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
} // namespace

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
    outer->addWidget(_scroll, 1);
    auto* content = new QWidget(_scroll);
    _scroll->setWidget(content);
    auto* col = new QVBoxLayout(content);
    col->setContentsMargins(24, 16, 24, 16);
    col->setSpacing(14);

    // Head.
    _title = new QLabel(content);
    setKey(_title, u"receiptTitle"_s);
    QFont bold = _title->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.3);
    _title->setFont(bold);
    col->addWidget(_title);
    _subtitle = new QLabel(content);
    setKey(_subtitle, u"receiptSubtitle"_s);
    _subtitle->setWordWrap(true);
    col->addWidget(_subtitle);
    if (fix) {
        auto* note = new QLabel(t.fxNote(), content);
        setKey(note, u"fixNote"_s);
        note->setWordWrap(true);
        col->addWidget(note);
    }

    // Header fields.
    _supplier = textField(content, u"supplier"_s, 200, t.supplierHint());
    _supplier->setEnabled(editable);
    connect(_supplier, &QLineEdit::textEdited, this, [this] { _supplierEdited(); });
    connect(_supplier, &QLineEdit::returnPressed, this, [this] {
        const QStringList c = _candidates();
        if (c.size() == 1)
            _pickSupplier(c.first());
    });
    auto* supplierBox = new QWidget(content);
    auto* supplierCol = new QVBoxLayout(supplierBox);
    supplierCol->setContentsMargins(0, 0, 0, 0);
    const bool manages = controller().permissions().contains(u"supplier.manage"_s);
    supplierCol->addWidget(labelled(supplierBox, t.supplier(), _supplier,
                                    manages ? t.rcSupplierHelp() : t.rcSupplierHelpNoRight()));
    _suggestions = new QWidget(supplierBox);
    setKey(_suggestions, u"supplierSuggestions"_s);
    _suggestionList = new QVBoxLayout(_suggestions);
    _suggestionList->setContentsMargins(0, 0, 0, 0);
    _suggestions->hide();
    supplierCol->addWidget(_suggestions);
    _focusWatch = connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        if (old != _supplier && now != _supplier)
            return;
        _refreshSuggestions();
        if (old == _supplier && now != _supplier) {
            _changed();
            const QString s = _supplier->text().trimmed();
            const std::optional<QString> used = s.isEmpty() ? std::nullopt : std::optional<QString>(s);
            if (used != _hintSupplier) {
                for (int i = 0; i < _lines.size(); ++i) {
                    if (_lines[i].price.trimmed().isEmpty())
                        _loadLine(_lineIds[i], true);
                }
            }
        }
    });

    _number = textField(content, u"invoiceNo"_s, 100);
    _number->setEnabled(editable);
    connect(_number, &QLineEdit::editingFinished, this, [this] { _changed(); });
    _comment = textField(content, u"documentComment"_s, 1000);
    _comment->setEnabled(editable);
    connect(_comment, &QLineEdit::editingFinished, this, [this] { _changed(); });

    auto* dates = new QWidget(content);
    auto* datesCol = new QVBoxLayout(dates);
    datesCol->setContentsMargins(0, 0, 0, 0);
    datesCol->addWidget(new QLabel(t.rcArrived(), dates));
    auto* buttonsBox = new QWidget(dates);
    auto* buttons = new WrapLayout(buttonsBox, 8);
    datesCol->addWidget(buttonsBox);
    if (fix) {
        auto* arrived = new QLabel(dates);
        setKey(arrived, u"fixArrived"_s);
        buttons->addWidget(arrived);
        _dayButton = nullptr;
        auto* fixed = new QLabel(t.fxDateFixed(), dates);
        fixed->setWordWrap(true);
        datesCol->addWidget(fixed);
    } else {
        _dayButton = new QPushButton(dates);
        setKey(_dayButton, u"documentDate"_s);
        _dayButton->setEnabled(editable);
        connect(_dayButton, &QPushButton::clicked, this, [this] { _pickDay(false); });
        _timeButton = new QPushButton(dates);
        setKey(_timeButton, u"documentTime"_s);
        _timeButton->setEnabled(editable);
        connect(_timeButton, &QPushButton::clicked, this, [this] { _pickTime(); });
        buttons->addWidget(_dayButton);
        buttons->addWidget(_timeButton);
    }
    _invoiceButton = new QPushButton(dates);
    setKey(_invoiceButton, u"invoiceDate"_s);
    _invoiceButton->setEnabled(editable);
    connect(_invoiceButton, &QPushButton::clicked, this, [this] { _pickDay(true); });
    buttons->addWidget(_invoiceButton);
    _datesNote = new QLabel(dates);
    _datesNote->setWordWrap(true);
    datesCol->addWidget(_datesNote);

    col->addWidget(
        new FieldGrid({supplierBox, labelled(content, t.rcSupplierDocNo(), _number, t.rcNumberHelp()), dates,
                       labelled(content, s.stock().commentLabel(), _comment, t.rcCommentHelp())},
                      240, content));

    // Lines.
    auto* lines = new QWidget(content);
    setKey(lines, u"rcLines"_s);
    auto* linesCol = new QVBoxLayout(lines);
    linesCol->setContentsMargins(0, 0, 0, 0);
    auto* linesHead = new QHBoxLayout();
    auto* linesTitle = new QLabel(t.items(), lines);
    linesTitle->setFont(bold);
    linesHead->addWidget(linesTitle);
    linesHead->addStretch();
    _totalLabel = new QLabel(lines);
    setKey(_totalLabel, u"receiptTotal"_s);
    QFont totalFont = _totalLabel->font();
    totalFont.setBold(true);
    _totalLabel->setFont(totalFont);
    linesHead->addWidget(_totalLabel);
    linesCol->addLayout(linesHead);
    auto* help = new QLabel(t.rcLinesHelp(), lines);
    help->setWordWrap(true);
    linesCol->addWidget(help);
    _noLines = new QLabel(t.rcNoLines(), lines);
    linesCol->addWidget(_noLines);
    _linesHead = new QWidget(lines);
    {
        auto* h = new QHBoxLayout(_linesHead);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(new QLabel(t.rcProduct(), _linesHead), 1);
        const auto head = [&](const QString& text, int w, bool right) {
            auto* l = new QLabel(text, _linesHead);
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
        h->addSpacing(32);
    }
    linesCol->addWidget(_linesHead);
    _rowsLayout = new QVBoxLayout();
    _rowsLayout->setSpacing(0);
    linesCol->addLayout(_rowsLayout);
    if (editable) {
        _picker = new ItemPicker(controller(),
                                 {.items = _p.items,
                                  .onPick = [this](const QJsonObject& item) { addLine(item); },
                                  .canCreate = RecipeApi::canEditRecipes(controller()),
                                  .onCreated =
                                      [this](const QJsonObject& item) {
                                          if (_p.onItemCreated)
                                              _p.onItemCreated(item);
                                      },
                                  .hint = Strings::of(this).goods().addItem(),
                                  .onCreateForm =
                                      [this](bool open) {
                                          _pickerForm = open;
                                          _refreshBar();
                                      }},
                                 lines);
        setKey(_picker, u"receiptPicker"_s);
        _picker->setMaximumWidth(720);
        linesCol->addWidget(_picker);
    }
    col->addWidget(lines);

    if (fix) {
        _reason = textField(content, u"fixReason"_s, 500);
        _reason->setEnabled(editable);
        const QString label =
            controller().stockReasonRequired() ? t.fxReason() : s.optionalLabel(t.fxReason());
        auto* reasonBox = labelled(content, label, _reason, t.fxReasonHelp());
        _reasonErrorLabel = new QLabel(reasonBox);
        setKey(_reasonErrorLabel, u"fixReasonError"_s);
        _reasonErrorLabel->hide();
        reasonBox->layout()->addWidget(_reasonErrorLabel);
        connect(_reason, &QLineEdit::textEdited, this, [this] {
            _reasonError.reset();
            _reasonErrorLabel->hide();
            _report();
        });
        col->addWidget(reasonBox);
    } else {
        _reason = new QLineEdit(content);
        _reason->hide();
        if (editable) {
            _removeButton = new RemoveButton(u"clearReceipt"_s, s.docs().del(), [this] {
                if (_draft)
                    _remove();
                else if (_p.onClose)
                    _p.onClose();
            });
            _removeButton->setParent(content);
            col->addWidget(_removeButton, 0, Qt::AlignLeft);
        }
    }
    col->addStretch();

    if (editable) {
        QWidget* extra = nullptr;
        if (!fix && _mayPost()) {
            extra = new QWidget(this);
            setKey(extra, u"postNow"_s);
            auto* h = new QHBoxLayout(extra);
            h->setContentsMargins(0, 0, 0, 0);
            _postBox = new QCheckBox(s.docs().post(), extra);
            setKey(_postBox, u"postNowBox"_s);
            _postBox->setChecked(_postNow);
            connect(_postBox, &QCheckBox::toggled, this, [this](bool on) { _postNow = on; });
            h->addWidget(_postBox);
        }
        _bar = new SaveBar({.saveLabel = fix ? t.fxSave() : s.goods().save(),
                            .saveKey = fix ? u"saveFix"_s : u"saveReceipt"_s,
                            .onCancel =
                                [this] {
                                    if (_busy)
                                        return;
                                    if (_fix()) {
                                        if (_p.onClose)
                                            _p.onClose();
                                    } else if (_theirs) {
                                        _takeTheirs();
                                    }
                                },
                            .extra = extra},
                           this);
        auto* barBox = new QWidget(this);
        auto* barRow = new QVBoxLayout(barBox);
        barRow->setContentsMargins(24, 10, 24, 12);
        _bar->setParent(barBox);
        barRow->addWidget(_bar);
        outer->addWidget(barBox);
    }
}

void ReceiptCard::_fill(const QJsonObject& document) {
    _lines.clear();
    _lineIds.clear();
    _supplier->setText(document.value(u"supplierName"_s).toString());
    _number->setText(document.value(u"externalNo"_s).toString());
    _comment->setText(document.value(u"comment"_s).toString());
    _followNow = false;
    const QDateTime at = QDateTime::fromString(document.value(u"occurredAt"_s).toString(), Qt::ISODateWithMs);
    if (at.isValid())
        _when = _clock.of(at);
    const QDate invoice =
        QDate::fromString(document.value(u"invoiceDate"_s).toString().left(10), Qt::ISODate);
    _invoiceDate = invoice.isValid() ? std::optional<QDate>(invoice) : std::nullopt;
    for (const QJsonValue& v : document.value(u"lines"_s).toArray()) {
        _lines << receiptLineOf(v.toObject(), _p.items);
        _lineIds << _nextLineId++;
        _loadLine(_lineIds.last(), false);
    }
}

void ReceiptCard::retranslate() {
    _refreshHead();
    _refreshDates();
    _refreshLines();
}

void ReceiptCard::restyle() {
    const TabroTheme& th = theme();
    if (_datesNote)
        tabroSetTextColor(_datesNote, _future() ? th.problem.foreground : th.neutrals.muted);
    if (_subtitle)
        tabroSetTextColor(_subtitle, th.neutrals.muted);
    if (_reasonErrorLabel)
        tabroSetTextColor(_reasonErrorLabel, th.problem.foreground);
}

void ReceiptCard::resizeEvent(QResizeEvent* event) {
    AppScreen::resizeEvent(event);
    if (_wide() != _builtWide)
        _rebuildRows();
}

void ReceiptCard::_refreshHead() {
    const Strings& s = Strings::of(this);
    const StockTexts& t = s.stock();
    QStringList parts{plainText(_p.warehouse.value(u"name"_s).toString())};
    if (_fix()) {
        _title->setText(t.fxTitle());
        const QJsonObject& f = *_p.fixOf;
        QStringList title;
        if (f.value(u"supplierName"_s).isString())
            title << plainText(f.value(u"supplierName"_s).toString());
        if (f.value(u"externalNo"_s).isString())
            title << t.invoice(f.value(u"externalNo"_s).toString());
        parts << (title.isEmpty() ? t.receiptNoSupplier() : title.join(u" · "_s));
    } else if (!_draft) {
        _title->setText(s.docs().newTitle(u"RECEIPT"_s).value_or(QString()));
        parts << t.rcNumberOnSave();
    } else {
        const QJsonValue no = _draft->value(u"docNo"_s);
        const std::optional<QString> number = textOf(no);
        _title->setText(t.rcTitle(number ? s.goods().docNo(u"RECEIPT"_s, number) : QString()).trimmed());
        if (_draft->value(u"supplierName"_s).isString())
            parts << plainText(_draft->value(u"supplierName"_s).toString());
        parts << (_draft->value(u"status"_s).toString() == u"DRAFT" ? s.docs().stUnposted()
                                                                    : documentState(t, *_draft));
    }
    _subtitle->setText(parts.join(u" · "_s));
}

void ReceiptCard::_refreshDates() {
    const StockTexts& t = _t();
    const QString when = _clock.format(_when);
    if (auto* arrived = findChild<QLabel*>(u"fixArrived"_s))
        arrived->setText(when);
    if (_dayButton) {
        _dayButton->setText(when.section(u' ', 0, 0));
        _timeButton->setText(when.section(u' ', 1));
    }
    const QString invoiceLabel = t.rcInvoiceDate();
    if (!_invoiceDate)
        _invoiceButton->setText(invoiceLabel + u": "_s + t.rcSameDay().toLower());
    else if (_fix())
        _invoiceButton->setText(invoiceLabel + u": "_s + dateText(isoDay(*_invoiceDate)));
    else
        _invoiceButton->setText(dateText(isoDay(*_invoiceDate)));
    if (_future()) {
        _datesNote->setText(t.rcArrivedFuture());
        setKey(_datesNote, u"futureError"_s);
    } else {
        _datesNote->setText(_fix() ? t.rcInvoiceDateHelp()
                                   : t.rcArrivedHelp() + u". "_s + t.rcInvoiceDateHelp());
        setKey(_datesNote, u"datesHelp"_s);
    }
    restyle();
}

void ReceiptCard::_rebuildRows() {
    _builtWide = _wide();
    for (auto& row : _rows)
        delete row->widget;
    _rows.clear();
    for (int i = 0; i < _lines.size(); ++i) {
        _rows.push_back(std::make_unique<Row>());
        _rowsLayout->addWidget(_rowOf(i));
    }
    _refreshLines();
}

QWidget* ReceiptCard::_rowOf(int index) {
    const StockTexts& t = _t();
    const bool editable = _editable();
    const bool wide = _builtWide;
    Row& r = *_rows[index];
    const ReceiptLine& line = _lines[index];
    const QString n = QString::number(index);
    const int id = _lineIds[index];
    auto* w = new QWidget();
    setKey(w, u"rcLine-"_s + n);
    r.widget = w;
    auto* col = new QVBoxLayout(w);
    col->setContentsMargins(0, 6, 0, 6);
    auto* nameBlock = new QWidget(w);
    auto* nameCol = new QVBoxLayout(nameBlock);
    nameCol->setContentsMargins(0, 0, 0, 0);
    nameCol->setSpacing(2);
    r.name = new QLabel(plainText(itemName(line.item)), nameBlock);
    r.name->setWordWrap(true);
    nameCol->addWidget(r.name);
    r.toStock = new QLabel(nameBlock);
    setKey(r.toStock, u"toStock-"_s + n);
    nameCol->addWidget(r.toStock);
    r.lastNote = new QLabel(nameBlock);
    setKey(r.lastNote, u"lastReceipt-"_s + n);
    r.lastNote->setWordWrap(true);
    nameCol->addWidget(r.lastNote);
    tabroSetTextColor(r.toStock, theme().neutrals.muted);
    tabroSetTextColor(r.lastNote, theme().neutrals.muted);

    const auto lineIndex = [this, id] { return _indexOf(id); };
    // Each keystroke updates the line's text and what follows from it, never the field itself.
    const auto typed = [this, lineIndex](QString ReceiptLine::*field) {
        return [this, lineIndex, field](const QString& text) {
            const int i = lineIndex();
            if (i < 0)
                return;
            _lines[i].*field = text;
            _refreshRow(i);
            _refreshLines();
        };
    };
    r.qty = new NumField({.text = line.qty,
                          .onCommit = [this](const QString&) { _changed(); },
                          .onChange = typed(&ReceiptLine::qty),
                          .enabled = editable,
                          .width = 96,
                          .label = Strings::of(this).stock().qtyField(),
                          .onNext =
                              [this, lineIndex] {
                                  const int i = lineIndex();
                                  if (i >= 0 && _editable())
                                      _rows[i]->price->setFocus();
                              }},
                         w);
    setKey(r.qty, u"lineQty-"_s + n);
    r.unit = new QPushButton(w);
    setKey(r.unit, u"lineUnit-"_s + n);
    r.unit->setFixedSize(120, 40);
    r.unit->setToolTip(t.unitField());
    r.unit->setEnabled(editable);
    connect(r.unit, &QPushButton::clicked, this, [this, lineIndex] {
        const int i = lineIndex();
        if (i < 0)
            return;
        QMenu menu(this);
        const ReceiptLine& l = _lines[i];
        for (const UnitChoice& choice : unitChoices(_t(), l.item, _p.units, l.conversions)) {
            QAction* a = menu.addAction(choice.label);
            a->setObjectName(u"unit-"_s + choice.code);
            a->setCheckable(true);
            a->setChecked(choice.code == l.unit);
            a->setData(choice.code);
        }
        QPushButton* button = _rows[i]->unit;
        const QAction* chosen = menu.exec(button->mapToGlobal(QPoint(0, button->height())));
        const int j = lineIndex();
        if (!chosen || j < 0)
            return;
        _lines[j].unit = chosen->data().toString();
        _suggest(_lines[j]);
        _refreshRow(j);
        _changed();
    });
    r.price = new NumField({.text = line.price,
                            .unit = u"₸"_s,
                            .onCommit = [this](const QString&) { _changed(); },
                            .onChange = typed(&ReceiptLine::price),
                            .enabled = editable,
                            .width = 112,
                            .label = t.priceFor(t.unit(line.unit)),
                            .onNext = [this, lineIndex] { _next(lineIndex()); }},
                           w);
    setKey(r.price, u"linePrice-"_s + n);
    r.sum = new QLabel(w);
    setKey(r.sum, u"lineSum-"_s + n);
    r.sum->setFixedWidth(104);
    r.sum->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    r.expiry = new QPushButton(w);
    setKey(r.expiry, u"lineExpiry-"_s + n);
    r.expiry->setFixedWidth(128);
    r.expiry->setEnabled(editable);
    connect(r.expiry, &QPushButton::clicked, this, [this, id] { _pickExpiry(id); });
    QToolButton* remove = nullptr;
    if (editable) {
        remove = new QToolButton(w);
        setKey(remove, u"removeLine-"_s + n);
        remove->setIcon(TabroIcon::named(u"close").toIcon());
        remove->setToolTip(t.removeLine());
        connect(remove, &QToolButton::clicked, this, [this, lineIndex] {
            const int i = lineIndex();
            if (i >= 0)
                _removeLine(i);
        });
    }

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
        auto* top = new QHBoxLayout();
        top->addWidget(nameBlock, 1);
        top->addWidget(r.sum);
        if (remove)
            top->addWidget(remove);
        col->addLayout(top);
        auto* cellsBox = new QWidget(w);
        auto* cells = new WrapLayout(cellsBox, 8);
        cells->addWidget(new Captioned(Strings::of(this).stock().qtyField(), r.qty, cellsBox));
        cells->addWidget(new Captioned(t.unitField(), r.unit, cellsBox));
        cells->addWidget(new Captioned(t.rcPriceCol(), r.price, cellsBox));
        cells->addWidget(new Captioned(t.rcExpiryCol(), r.expiry, cellsBox));
        col->addWidget(cellsBox);
    }
    if (line.item.value(u"trackLot"_s) == QJsonValue(true)) {
        r.lot = textField(w, u"lineLot-"_s + n, 100, t.rcLotHint());
        r.lot->setText(line.lot);
        r.lot->setFixedWidth(260);
        r.lot->setEnabled(editable);
        r.lot->setAccessibleName(t.lotNoField());
        connect(r.lot, &QLineEdit::textEdited, this, [this, lineIndex](const QString& text) {
            const int i = lineIndex();
            if (i >= 0)
                _lines[i].lot = text;
        });
        connect(r.lot, &QLineEdit::editingFinished, this, [this] { _changed(); });
        col->addWidget(labelled(w, t.lotNoField(), r.lot, {}));
    }
    tabroSetBox(w, {.border = theme().neutrals.border, .borderWidth = 1, .edges = Qt::BottomEdge});
    return w;
}

void ReceiptCard::_refreshRow(int index) {
    if (index < 0 || index >= int(_rows.size()))
        return;
    const Strings& s = Strings::of(this);
    const StockTexts& t = s.stock();
    Row& r = *_rows[index];
    const ReceiptLine& line = _lines[index];
    const QString base = line.item.value(u"baseUnit"_s).toString();
    const std::optional<QString> factor = factorToBase(line.item, line.unit, _p.units, line.conversions);
    const std::optional<QString> q = line.q();
    if (q && factor && line.unit != base) {
        r.toStock->setText(t.rcToStock(qtyText(t, decMul(*q, *factor), base)));
        r.toStock->show();
    } else {
        r.toStock->hide();
    }
    if (line.last) {
        const QJsonValue supplier = line.last->value(u"supplierName"_s);
        r.lastNote->setText(t.rcLastReceipt(
            dmy(line.last->value(u"occurredAt"_s).toVariant()),
            supplier.isString() ? std::optional<QString>(plainText(supplier.toString())) : std::nullopt,
            line.hint ? std::optional<QString>(money(*line.hint)) : std::nullopt));
        r.lastNote->show();
    } else {
        r.lastNote->hide();
    }
    r.unit->setText(t.unit(line.unit) + u" ▾"_s);
    r.price->setPlaceholderText(line.hint ? fieldNumber(line.hint) : QString());
    r.price->setAccessibleName(t.priceFor(t.unit(line.unit)));
    const std::optional<QString> sum = line.sum();
    r.sum->setText(sum ? money(*sum) : QString());
    r.expiry->setText(line.expiry          ? dateText(*line.expiry)
                      : line.needsExpiry() ? t.rcExpiryNeeded()
                                           : t.expiryShort());
    r.qty->setError(_tried && !q);
    r.price->setError(_tried && !line.p());
    tabroSetButtonLook(r.expiry, _tried && line.needsExpiry() && !line.expiry
                                     ? TabroButtonLook{.border = theme().problem.foreground, .borderWidth = 1}
                                     : TabroButtonLook{});
}

void ReceiptCard::_refreshLines() {
    if (!_totalLabel)
        return;
    const std::optional<QString> sum = total();
    _totalLabel->setText(sum ? _t().totalIs(money(*sum)) : QString());
    _totalLabel->setVisible(sum.has_value());
    _noLines->setVisible(_lines.isEmpty());
    _linesHead->setVisible(!_lines.isEmpty() && _builtWide);
    for (int i = 0; i < int(_rows.size()); ++i)
        _refreshRow(i);
    if (_removeButton) {
        _removeButton->setVisible(_draft || _touched());
        _removeButton->setObjectName(_draft ? u"removeDraft"_s : u"clearReceipt"_s);
        _removeButton->setEnabled(!_busy);
    }
    _refreshBar();
}

void ReceiptCard::_refreshBar() {
    if (!_bar)
        return;
    if (!_fix())
        _bar->setHint(stateLine());
    _bar->setError(_error);
    const bool can = !_busy && !_pickerForm && !_lines.isEmpty();
    _bar->setOnSave(can ? std::function<void()>([this] {
        if (_fix())
            _saveFix();
        else
            _saveReceipt();
    })
                        : std::function<void()>());
    if (auto* cancel = _bar->findChild<QPushButton*>(u"cancelChanges"_s)) {
        cancel->setVisible(_fix() || _theirs.has_value());
        cancel->setEnabled(!_busy);
    }
    if (_postBox)
        _postBox->setEnabled(!_busy);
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
    _error.reset();
    _refreshHead();
    _refreshDates();
    _refreshLines();
    _report();
}

void ReceiptCard::_next(int index) {
    if (index >= 0 && index + 1 < int(_rows.size()))
        _rows[index + 1]->qty->setFocus();
    else if (_picker)
        _picker->field()->setFocus();
}

int ReceiptCard::_indexOf(int lineId) const {
    return _lineIds.indexOf(lineId);
}

// ---- Lines --------------------------------------------------------------------------------------

void ReceiptCard::addLine(const QJsonObject& item) {
    ReceiptLine line;
    line.item = item;
    line.unit = receiptUnitOf(item);
    line.expiry = shelfLifeExpiry(item, _when, _clock);
    _lines << line;
    _lineIds << _nextLineId++;
    _rows.push_back(std::make_unique<Row>());
    _rowsLayout->addWidget(_rowOf(int(_lines.size()) - 1));
    _refreshLines();
    _report();
    const int id = _lineIds.last();
    QTimer::singleShot(0, this, [this, id] {
        const int i = _indexOf(id);
        if (i >= 0)
            _rows[i]->qty->setFocus();
    });
    _loadLine(id, true);
}

void ReceiptCard::_removeLine(int index) {
    _lines.removeAt(index);
    _lineIds.removeAt(index);
    // The keys carry the index: the rows after it are made again under their new numbers.
    _rebuildRows();
    _changed();
}

void ReceiptCard::_suggest(ReceiptLine& line) {
    if (!line.last) {
        line.hint.reset();
        return;
    }
    line.hint =
        lastPriceIn(*line.last, line.unit, factorToBase(line.item, line.unit, _p.units, line.conversions));
}

void ReceiptCard::_loadLine(int lineId, bool last) {
    // A key per line and kind: loads of other lines go on, a later one of the same replaces it.
    const QString key = u"line-"_s + QString::number(lineId) + (last ? u"-last"_s : QString());
    calls().run(key, [this, lineId, last](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController& c = controller();
        const QString itemId = _lines[_indexOf(lineId)].item.value(u"id"_s).toString();
        if (_lines[_indexOf(lineId)].conversions.isEmpty()) {
            QList<QJsonObject> conversions;
            try {
                auto conversionsCall = StockApi(c).itemConversions(itemId);
                conversions = co_await ticket.step(conversionsCall);
            } catch (const TabroFlowEnded&) {
                throw;
            } catch (...) {
            }
            if (_indexOf(lineId) < 0)
                co_return;
            ReceiptLine& line = _lines[_indexOf(lineId)];
            line.conversions = conversions;
            _suggest(line);
            _refreshLines();
        }
        if (!last)
            co_return;
        const QString typed = _supplier->text().trimmed();
        const std::optional<QString> used = typed.isEmpty() ? std::nullopt : std::optional<QString>(typed);
        _hintSupplier = used;
        std::optional<QJsonObject> receipt;
        try {
            auto lastCall = StockApi(c).lastReceipt(itemId, {.supplierName = used});
            receipt = co_await ticket.step(lastCall);
        } catch (const TabroFlowEnded&) {
            throw;
        } catch (...) {
        }
        if (_indexOf(lineId) < 0)
            co_return;
        const QString now = _supplier->text().trimmed();
        if ((now.isEmpty() ? std::nullopt : std::optional<QString>(now)) != used)
            co_return;
        const int i = _indexOf(lineId);
        ReceiptLine& line = _lines[i];
        line.last = receipt;
        _suggest(line);
        _refreshLines();
        const QJsonValue named = receipt ? receipt->value(u"supplierName"_s) : QJsonValue();
        if (named.isString() && !used && !_supplier->hasFocus() && !_fix()) {
            _supplier->setText(named.toString());
            _hintSupplier = named.toString();
            _changed();
        } else if (line.q()) {
            _changed();
        }
    });
}

void ReceiptCard::_pickExpiry(int lineId) {
    const int i = _indexOf(lineId);
    if (i < 0)
        return;
    calls().run(u"expiry"_s, [this, lineId, i](TabroCallTicket& ticket) -> QCoro::Task<void> {
        const QDate today = _clock.now().date();
        std::optional<QDate> current;
        if (_lines[i].expiry)
            current = QDate::fromString(*_lines[i].expiry, Qt::ISODate);
        const DayBounds days = expiryDays(today, current);
        TabroDateParams params{
            .title = _t().rcExpiryCol(), .first = days.first, .last = days.last, .initial = days.open};
        auto pickCall = showTabroDatePicker(this, params);
        const std::optional<QDate> day = co_await ticket.step(pickCall);
        if (!day || _indexOf(lineId) < 0)
            co_return;
        _lines[_indexOf(lineId)].expiry = isoDay(*day);
        _changed();
    });
}

void ReceiptCard::_pickDay(bool invoice) {
    calls().run(u"day"_s, [this, invoice](TabroCallTicket& ticket) -> QCoro::Task<void> {
        const QDate today = _clock.now().date();
        const QDate arrival = _clock.of(_when).date();
        const DayBounds days = arrivalDays(today, invoice ? _invoiceDate.value_or(arrival) : arrival);
        TabroDateParams params{.title = invoice ? _t().rcInvoiceDate() : _t().rcArrived(),
                               .first = days.first,
                               .last = days.last,
                               .initial = days.open};
        auto pickCall = showTabroDatePicker(this, params);
        const std::optional<QDate> day = co_await ticket.step(pickCall);
        if (!day)
            co_return;
        if (invoice) {
            setInvoiceDay(*day);
        } else {
            const QTime time = _clock.of(_when).time();
            setArrival(_clock.at(day->year(), day->month(), day->day(), time.hour(), time.minute()));
        }
    });
}

void ReceiptCard::_pickTime() {
    calls().run(u"time"_s, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        const QDateTime at = _clock.of(_when);
        TabroTimeParams params{.title = _t().rcArrived(),
                               .initial = QTime(at.time().hour(), at.time().minute())};
        auto pickCall = showTabroTimePicker(this, params);
        const std::optional<QTime> time = co_await ticket.step(pickCall);
        if (!time)
            co_return;
        const QDate day = _clock.of(_when).date();
        setArrival(_clock.at(day.year(), day.month(), day.day(), time->hour(), time->minute()));
    });
}

void ReceiptCard::setArrival(const QDateTime& when) {
    _when = _clock.of(when);
    _followNow = false;
    _changed();
}

void ReceiptCard::setInvoiceDay(const QDate& day) {
    _invoiceDate = day;
    _changed();
}

// ---- Supplier -----------------------------------------------------------------------------------

void ReceiptCard::_supplierEdited() {
    _refreshSuggestions();
    _searchTimer.stop();
    if (_supplier->text().trimmed().isEmpty() || !_buys())
        return;
    _searchTimer.start();
}

void ReceiptCard::_search(QString text) {
    calls().run(u"search"_s, [this, text](TabroCallTicket& ticket) -> QCoro::Task<void> {
        QList<QJsonObject> found;
        bool answered = true;
        try {
            auto findCall = SupplierDebtsApi(controller()).findSuppliers(text);
            found = co_await ticket.step(findCall);
        } catch (const TabroFlowEnded&) {
            throw;
        } catch (...) {
            answered = false;
        }
        if (!answered || _supplier->text().trimmed() != text)
            co_return;
        _found.clear();
        for (const QJsonObject& s : found) {
            if (!s.contains(u"mergedIntoId"_s) || s.value(u"mergedIntoId"_s).isNull())
                _found << s;
        }
        _foundFor = text;
        _refreshSuggestions();
    });
}

QStringList ReceiptCard::_candidates() const {
    if (!_supplier->hasFocus())
        return {};
    const QString text = _supplier->text().trimmed();
    QStringList names;
    if (_foundFor && *_foundFor == text) {
        for (const QJsonObject& s : _found)
            names << s.value(u"name"_s).toString();
    } else {
        for (const QString& n : _p.supplierNames) {
            if (n.contains(text, Qt::CaseInsensitive))
                names << n;
        }
    }
    names.removeIf([&](const QString& n) { return n.compare(text, Qt::CaseInsensitive) == 0; });
    return names;
}

bool ReceiptCard::_offersCreation() const {
    const QString text = _supplier->text().trimmed();
    if (!_supplier->hasFocus() || text.size() < 4 ||
        !controller().permissions().contains(u"supplier.manage"_s))
        return false;
    const auto same = [&](const QString& n) { return n.compare(text, Qt::CaseInsensitive) == 0; };
    if (std::any_of(_p.supplierNames.begin(), _p.supplierNames.end(), same))
        return false;
    return std::none_of(_found.begin(), _found.end(),
                        [&](const QJsonObject& s) { return same(s.value(u"name"_s).toString()); });
}

void ReceiptCard::_refreshSuggestions() {
    while (QLayoutItem* item = _suggestionList->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const QStringList names = _candidates();
    const bool create = _offersCreation();
    const bool show =
        !names.isEmpty() || create || (_supplier->hasFocus() && !_supplier->text().trimmed().isEmpty());
    _suggestions->setVisible(show);
    if (!show)
        return;
    const StockTexts& t = _t();
    for (const QString& name : names) {
        auto* b = new QPushButton(plainText(name), _suggestions);
        setKey(b, u"pickSupplier-"_s + name);
        b->setFocusPolicy(Qt::NoFocus);
        b->setProperty("kind", u"text"_s);
        connect(b, &QPushButton::clicked, this, [this, name] { _pickSupplier(name); });
        _suggestionList->addWidget(b);
    }
    if (names.isEmpty() && !create) {
        auto* none = new QLabel(t.rcSupplierNone(), _suggestions);
        setKey(none, u"supplierNone"_s);
        _suggestionList->addWidget(none);
    }
    if (create) {
        auto* b = new QPushButton(u"+ "_s + t.rcCreateSupplier(_supplier->text().trimmed()), _suggestions);
        setKey(b, u"createSupplier"_s);
        b->setFocusPolicy(Qt::NoFocus);
        b->setProperty("kind", u"text"_s);
        connect(b, &QPushButton::clicked, this, [this] { _createSupplier(); });
        _suggestionList->addWidget(b);
    }
}

void ReceiptCard::_pickSupplier(const QString& name) {
    _supplier->setText(name);
    _found.clear();
    _foundFor.reset();
    if (_supplier->hasFocus())
        _supplier->clearFocus(); // the focus listener runs _changed
    else
        _changed();
    _refreshSuggestions();
}

void ReceiptCard::_createSupplier() {
    calls().run(u"supplier"_s, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        const QString name = _supplier->text().trimmed();
        BusinessController* c = &controller();
        auto createCall = saveGuard(
            this, [c, name, id = _supplierOperation] { return StockApi(*c).createSupplier(id, name); },
            [this](std::optional<QString> e) { _setError(std::move(e)); });
        const std::optional<QJsonObject> created = co_await ticket.step(createCall);
        if (!created)
            co_return;
        _supplierOperation = uuidV7(); // the next creation here is another supplier
        if (_p.onSupplierCreated)
            _p.onSupplierCreated(name);
        _pickSupplier(name);
    });
}

// ---- Saving -------------------------------------------------------------------------------------

QJsonObject ReceiptCard::body() const {
    QJsonArray lines;
    for (const ReceiptLine& l : _lines) {
        if (l.whole())
            lines.append(l.toJson());
    }
    return QJsonObject{
        {u"supplierName"_s, orNull(_supplier->text())},
        {u"externalNo"_s, orNull(_number->text())},
        {u"invoiceDate"_s, _invoiceDate ? QJsonValue(isoDay(*_invoiceDate)) : QJsonValue(QJsonValue::Null)},
        {u"occurredAt"_s, _when.toUTC().toString(Qt::ISODateWithMs)},
        {u"comment"_s, orNull(_comment->text())},
        {u"lines"_s, lines},
    };
}

QString ReceiptCard::_json(const QJsonObject& body) {
    // QJsonObject sorts its keys, so equal bodies give equal texts.
    return QString::fromUtf8(QJsonDocument(body).toJson(QJsonDocument::Compact));
}

QJsonObject ReceiptCard::_creationBody(const QJsonObject& body) const {
    QJsonObject o{{u"type"_s, u"RECEIPT"_s}, {u"warehouseId"_s, _p.warehouse.value(u"id"_s)}};
    for (auto it = body.begin(); it != body.end(); ++it) {
        if (!it.value().isNull())
            o.insert(it.key(), it.value());
    }
    return o;
}

QJsonObject ReceiptCard::_correctionBody() const {
    const QJsonObject b = body();
    QJsonObject o;
    const QString reason = _reason->text().trimmed();
    if (!reason.isEmpty())
        o.insert(u"reason"_s, reason);
    for (const QString& key : {u"supplierName"_s, u"externalNo"_s, u"invoiceDate"_s, u"comment"_s}) {
        if (!b.value(key).isNull())
            o.insert(key, b.value(key));
    }
    o.insert(u"lines"_s, b.value(u"lines"_s));
    return o;
}

QJsonObject ReceiptCard::_bodyOf(const QJsonObject& d) {
    QJsonArray lines;
    for (const QJsonValue& v : d.value(u"lines"_s).toArray()) {
        const QJsonObject l = v.toObject();
        QJsonObject o{{u"itemId"_s, l.value(u"itemId"_s)},
                      {u"qty"_s, l.value(u"inputQty"_s)},
                      {u"unit"_s, l.value(u"inputUnit"_s)},
                      {u"unitPrice"_s, l.value(u"inputUnitPrice"_s)}};
        if (l.contains(u"lotNo"_s) && !l.value(u"lotNo"_s).isNull())
            o.insert(u"lotNo"_s, l.value(u"lotNo"_s));
        if (l.contains(u"expiryDate"_s) && !l.value(u"expiryDate"_s).isNull())
            o.insert(u"expiryDate"_s, l.value(u"expiryDate"_s));
        lines.append(o);
    }
    const auto field = [&](const QString& key) {
        return d.contains(key) ? d.value(key) : QJsonValue(QJsonValue::Null);
    };
    return QJsonObject{
        {u"supplierName"_s, field(u"supplierName"_s)}, {u"externalNo"_s, field(u"externalNo"_s)},
        {u"invoiceDate"_s, field(u"invoiceDate"_s)},   {u"occurredAt"_s, field(u"occurredAt"_s)},
        {u"comment"_s, field(u"comment"_s)},           {u"lines"_s, lines}};
}

QString ReceiptCard::_spelled(const QJsonObject& body) {
    QJsonObject o = body;
    const QDate invoice = QDate::fromString(body.value(u"invoiceDate"_s).toString().left(10), Qt::ISODate);
    o.insert(u"invoiceDate"_s,
             invoice.isValid() ? QJsonValue(isoDay(invoice)) : QJsonValue(QJsonValue::Null));
    const QDateTime at = QDateTime::fromString(body.value(u"occurredAt"_s).toString(), Qt::ISODateWithMs);
    o.insert(u"occurredAt"_s, at.isValid() ? QJsonValue(double(at.toMSecsSinceEpoch())) : QJsonValue());
    QJsonArray lines;
    for (const QJsonValue& v : body.value(u"lines"_s).toArray()) {
        QJsonObject l = v.toObject();
        l.insert(u"qty"_s, normalised(l.value(u"qty"_s)));
        l.insert(u"unitPrice"_s, normalised(l.value(u"unitPrice"_s)));
        lines.append(l);
    }
    o.insert(u"lines"_s, lines);
    return _json(o);
}

void ReceiptCard::_queueSave() {
    if (_fix() || !StockApi(controller()).canDraftReceipt())
        return;
    if (!_draft && !_hasWhole())
        return;
    if (_savedBody && _json(body()) == *_savedBody)
        return;
    if (saving()) {
        _resave = true;
        return;
    }
    _saving = TabroSharedTask<void>::start([this] {
        return calls().runAwaited(kSave, [this](TabroCallTicket& ticket) { return _save(ticket); });
    });
}

QCoro::Task<void> ReceiptCard::_save(TabroCallTicket& ticket) {
    BusinessController* c = &controller();
    do {
        _resave = false;
        if (_followNow)
            _when = _clock.now();
        const QJsonObject sent = body();
        const QString sentJson = _json(sent);
        _theirs.reset();
        _refreshDates();
        _refreshBar();
        std::exception_ptr failure;
        try {
            if (!_draft) {
                auto createCall = StockApi(*c).createReceiptDraft(_draftKey, _creationBody(sent));
                const QJsonObject answer = co_await ticket.step(createCall);
                // Without an id the answer is no document: never taken as a posted receipt.
                if (!answer.contains(u"id"_s))
                    throw FormatException(u"the created receipt has no id"_s);
                if (answer.value(u"status"_s).toString() != u"DRAFT") {
                    _saving = {};
                    if (_p.onPosted)
                        _p.onPosted(answer);
                    co_return;
                }
                _draft = answer;
                if (_spelled(_bodyOf(answer)) == _spelled(sent)) {
                    _savedBody = sentJson;
                } else {
                    _savedBody.reset();
                    _resave = true;
                }
                if (_p.onSaved)
                    _p.onSaved(answer);
            } else if (sent.value(u"lines"_s).toArray().isEmpty()) {
                if (!_lines.isEmpty()) {
                    // Lines remain but none is complete: leave the server's draft as it was.
                    continue;
                }
                const QString id = _draft->value(u"id"_s).toString();
                auto cancelCall = StockApi(*c).cancelStockDocument(id, _t().rcDraftNoLines());
                co_await ticket.step(cancelCall);
                _draft.reset();
                _savedBody.reset();
                _sent.clear();
                _draftKey = uuidV7();
                if (_p.onRemoved)
                    _p.onRemoved(id);
            } else {
                _sent.insert(_spelled(sent));
                bool conflict = false;
                try {
                    auto updateCall = StockApi(*c).updateStockDraft(*_draft, sent);
                    const QJsonObject answer = co_await ticket.step(updateCall);
                    _draft = answer;
                    _savedBody = sentJson;
                    _sent.clear();
                    if (_p.onSaved)
                        _p.onSaved(answer);
                } catch (const ApiException& e) {
                    if (!e.versionConflict())
                        throw;
                    conflict = true;
                }
                if (conflict) {
                    auto fetchCall = StockApi(*c).stockDocument(_draft->value(u"id"_s).toString());
                    const QJsonObject fetched = co_await ticket.step(fetchCall);
                    const QString theirs = _spelled(_bodyOf(fetched));
                    std::optional<QString> mine;
                    if (_savedBody)
                        mine = _spelled(QJsonDocument::fromJson(_savedBody->toUtf8()).object());
                    if (fetched.value(u"status"_s).toString() != u"DRAFT" ||
                        (theirs != mine && !_sent.contains(theirs))) {
                        _theirs = fetched;
                        _error = _t().rcDraftChanged();
                        break;
                    }
                    _draft = fetched;
                    _sent.clear();
                    if (_p.onSaved)
                        _p.onSaved(fetched);
                    if (theirs == _spelled(body())) {
                        _savedBody = _json(body());
                    } else {
                        _savedBody.reset();
                        _resave = true;
                    }
                }
            }
        } catch (const TabroFlowEnded&) {
            throw;
        } catch (...) {
            failure = std::current_exception();
        }
        if (failure) {
            if (const std::optional<OperationRecorded> recorded = page_frame_detail::recordedOf(failure)) {
                auto recordedCall =
                    page_frame_detail::afterRecorded(QPointer<QWidget>(this), *recorded, PageRefresh());
                co_await ticket.step(recordedCall);
            } else {
                _error = errorMessage(failure, Strings::of(this));
            }
            break;
        }
    } while (_resave);
    _saving = {};
    _refreshHead();
    _refreshLines();
    _report();
}

QCoro::Task<bool> ReceiptCard::flush() {
    auto flushCall = calls().runFor(u"flush"_s, [this](TabroCallTicket& ticket) { return _flush(ticket); });
    return flushedOrNot(std::move(flushCall));
}

QCoro::Task<bool> ReceiptCard::_flush(TabroCallTicket& ticket) {
    if (QWidget* focused = QApplication::focusWidget(); focused && isAncestorOf(focused))
        focused->clearFocus();
    auto tickCall = sleepFor(std::chrono::milliseconds(0));
    co_await ticket.step(tickCall);
    if (_followNow)
        _when = _clock.now();
    _queueSave();
    while (_saving.isValid() && !_saving.isDone()) {
        const TabroSharedTask<void> running = _saving;
        co_await ticket.step(running);
    }
    if (_error || !_draft)
        co_return false;
    co_return _savedBody&& _json(body()) == *_savedBody;
}

void ReceiptCard::_saveReceipt() {
    _tried = true;
    _refreshLines();
    if (_lines.isEmpty() || _incomplete() || _future()) {
        _refreshDates();
        return;
    }
    _busy = true;
    _refreshLines();
    calls().run(u"post"_s, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto flushCall = _flush(ticket);
        const bool flushed = co_await ticket.step(flushCall);
        if (flushed && _postNow && _mayPost()) {
            BusinessController* c = &controller();
            const QString id = _draft->value(u"id"_s).toString();
            const BranchClock clock = _clock;
            std::optional<QJsonObject> posted;
            std::exception_ptr failure;
            try {
                auto postCall = StockApi(*c).postStockDocument(id);
                posted = co_await ticket.step(postCall);
            } catch (const TabroFlowEnded&) {
                throw;
            } catch (...) {
                failure = std::current_exception();
            }
            std::optional<ApiException> duplicate;
            try {
                if (failure)
                    std::rethrow_exception(failure);
            } catch (const ApiException& e) {
                if (e.rule() == u"DUPLICATE_INVOICE"_s)
                    duplicate = e;
            } catch (...) {
            }
            if (duplicate) {
                auto askCall = askDuplicateInvoice(this, *duplicate, clock);
                const std::optional<QString> chosen = co_await ticket.step(askCall);
                if (chosen && _p.onOpenDocument)
                    _p.onOpenDocument(*chosen);
            } else if (failure) {
                if (const std::optional<OperationRecorded> recorded =
                        page_frame_detail::recordedOf(failure)) {
                    auto recordedCall =
                        page_frame_detail::afterRecorded(QPointer<QWidget>(this), *recorded, PageRefresh());
                    co_await ticket.step(recordedCall);
                } else {
                    _error = errorMessage(failure, Strings::of(this));
                }
            }
            _busy = false;
            _refreshLines();
            if (posted && _p.onPosted)
                _p.onPosted(*posted);
            co_return;
        }
        _busy = false;
        _refreshLines();
        _report();
    });
}

void ReceiptCard::_saveFix() {
    const QString reason = _reason->text().trimmed();
    _tried = true;
    const bool required = controller().stockReasonRequired();
    if ((reason.size() > 0 && reason.size() < 3) || (reason.isEmpty() && required))
        _reasonError = _t().fxReasonShort();
    else
        _reasonError.reset();
    _reasonErrorLabel->setText(_reasonError.value_or(QString()));
    _reasonErrorLabel->setVisible(_reasonError.has_value());
    _refreshLines();
    if (_reasonError) {
        QWidget* field = _reason->parentWidget();
        _scroll->ensureWidgetVisible(field, 0, _scroll->viewport()->height() / 2);
        return;
    }
    if (_lines.isEmpty() || _incomplete())
        return;
    calls().run(u"fix"_s, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        const StockTexts& t = _t();
        auto askCall =
            confirmAction(this, t.fxSave(), u"confirmFix"_s, t.fxConfirmText(), t.fxConfirmTitle());
        const bool confirmed = co_await ticket.step(askCall);
        if (!confirmed)
            co_return;
        _busy = true;
        _refreshLines();
        BusinessController* c = &controller();
        const QString id = _p.fixOf->value(u"id"_s).toString();
        const QJsonObject correction = _correctionBody();
        auto correctCall = saveGuard(
            this, [c, id, correction] { return StockApi(*c).correctStockDocument(id, correction); },
            [this](std::optional<QString> e) { _setError(std::move(e)); });
        const std::optional<QJsonObject> posted = co_await ticket.step(correctCall);
        _busy = false;
        _refreshLines();
        if (posted && _p.onPosted)
            _p.onPosted(*posted);
    });
}

void ReceiptCard::_remove() {
    calls().run(u"remove"_s, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        const StockTexts& t = _t();
        auto askCall = confirmAction(this, Strings::of(this).docs().del(), u"confirmRemoveDraft"_s,
                                     t.rcRemoveDraftText(), t.rcRemoveDraftTitle());
        const bool confirmed = co_await ticket.step(askCall);
        if (!confirmed)
            co_return;
        while (_saving.isValid() && !_saving.isDone()) {
            const TabroSharedTask<void> running = _saving;
            co_await ticket.step(running);
        }
        if (!_draft)
            co_return;
        BusinessController* c = &controller();
        const QString id = _draft->value(u"id"_s).toString();
        const QString reason = _t().rcDraftNotNeeded();
        _busy = true;
        _refreshLines();
        auto cancelCall = saveGuard(
            this, [c, id, reason] { return StockApi(*c).cancelStockDocument(id, reason); },
            [this](std::optional<QString> e) { _setError(std::move(e)); });
        const std::optional<QJsonObject> cancelled = co_await ticket.step(cancelCall);
        _busy = false;
        _refreshLines();
        if (cancelled && _p.onClose)
            _p.onClose();
    });
}

void ReceiptCard::_takeTheirs() {
    if (!_theirs)
        return;
    const QJsonObject theirs = *_theirs;
    const QString status = theirs.value(u"status"_s).toString();
    if (status == u"DRAFT") {
        _theirs.reset();
        _error.reset();
        _tried = false;
        _sent.clear();
        _fill(theirs);
        _draft = theirs;
        _savedBody = _json(body());
        _rebuildRows();
        _refreshHead();
        _refreshDates();
        if (_p.onSaved)
            _p.onSaved(theirs);
        _report();
    } else if (status == u"CANCELLED") {
        if (_p.onClose)
            _p.onClose();
    } else if (_p.onPosted) {
        _p.onPosted(theirs);
    }
}
