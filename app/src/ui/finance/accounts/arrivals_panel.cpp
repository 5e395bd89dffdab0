/*
 * Shows the money still on its way to an account, day by day, and posts a settlement that moves a
 * closed sum to a bank account, with the difference as commission. The panel keeps its state in
 * members (period, answer, bank, category, error, busy flag), and apply() turns that state into
 * widget contents, so code that changes a member calls apply() afterwards. Loading, picking and
 * posting are coroutines run through calls() under a key. The day table paints itself from
 * ready-made texts, while the date field and the category choice report back through callbacks.
 */
#include "ui/finance/accounts/arrivals_panel.h"

#include "api/api_exception.h"
#include "api/operation_keys.h"
#include "async/awaiters.h"
#include "async/spawn.h"
#include "i18n/common/strings.h"
#include "i18n/finance/accountant_texts.h"
#include "state/common/business_controller.h"
#include "state/common/money.h"
#include "state/common/record_answers.h"
#include "state/finance/finance_api.h"
#include "ui/common/amount_input_formatter.h"
#include "ui/common/bound_texts.h"
#include "ui/common/branch_time.h"
#include "ui/common/card_parts.h"
#include "ui/common/form_helpers.h"
#include "ui/common/message_area.h"
#include "ui/common/money_form_parts.h"
#include "ui/common/value_texts.h"
#include "ui/finance/accounts/accounts_screen.h"
#include "ui/finance/finance_common.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/date_range_picker.h"
#include "widgets/date_time_pickers.h"
#include "widgets/master_detail.h"
#include "widgets/tabro_spinner.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kLoad = u"load"_s;
const QString kCategories = u"categories"_s;
const QString kPost = u"post"_s;
const QString kPick = u"pick"_s;
constexpr int kWideFrom = 480;
constexpr int kPad = 8;
constexpr int kLine = 20;

// The co_return makes this a coroutine, so the exception is stored in the returned task and comes
// out where that task is awaited, not at the call. _post() uses it to hand a caught failure to
// guard(), which takes a function returning a task. The pointer is taken by value so that the
// coroutine frame holds its own copy.
QCoro::Task<void> raised(std::exception_ptr failure) {
    std::rethrow_exception(failure);
    co_return;
}

QFont fontOf(const QFont& base, int px, int weight) {
    QFont font = base;
    font.setPixelSize(px);
    font.setWeight(QFont::Weight(weight));
    return font;
}

QLabel* fieldLabel(QWidget* parent, int px, QFont::Weight weight = QFont::Normal) {
    QLabel* label = tabroMakeLabel(parent, QString());
    label->setProperty("px", px);
    label->setProperty("weight", int(weight));
    return label;
}

// A field with its caption above and its help text under it.
QWidget* helped(QLabel* caption, QWidget* field, QLabel* hint) {
    // The box starts without a parent, and its layout takes the three widgets over as children of
    // the box, whatever parent they were made with. Whoever places the box in a layout takes the
    // whole group with it.
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    column->addWidget(caption);
    column->addWidget(field);
    column->addWidget(hint);
    return box;
}

// The formatter is a child of the field, so it is destroyed with it. The input hint only suggests
// a keyboard to the platform; what may be typed is up to the validator. The key becomes the object
// name.
QLineEdit* amountField(const QString& key, QWidget* parent) {
    auto* field = new QLineEdit(parent);
    field->setObjectName(key);
    field->setValidator(new AmountInputFormatter(field));
    field->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    return field;
}

// The categories and the network's default; a default that fails to read counts as none, a
// failure of the categories drops both.
using CategoriesAndDefault = std::pair<QList<MoneyCategory>, std::optional<QString>>;
QCoro::Task<std::optional<CategoriesAndDefault>> categoriesAndDefault(BusinessController* c) {
    QList<MoneyCategory> categories;
    try {
        auto categoriesCall = FinanceApi(*c).categories();
        categories = co_await std::move(categoriesCall);
    } catch (...) {
        // Nothing tells the caller why the read failed: the panel then keeps the categories it
        // had, and while there are none it does not offer the choice.
        co_return std::nullopt;
    }
    // Read in its own try block, so a failure here still returns the categories already fetched.
    std::optional<QString> defaultId;
    try {
        auto defaultCall = FinanceApi(*c).settlementCommissionCategory();
        defaultId = co_await std::move(defaultCall);
    } catch (...) {
        defaultId.reset();
    }
    co_return CategoriesAndDefault(std::move(categories), std::move(defaultId));
}

} // namespace

// ---- the day cell and the day table

DayLabel DayLabel::of(const ArrivalDay& record) {
    // The expected date and the late mark share one text, as in "<expected 07.03>, <late>".
    // Without an expected date the text stays empty even when the record is late, and an empty
    // text is what the table takes to mean that no extra line is needed.
    const AccountantTexts& a = appStrings().accountant();
    DayLabel label{.day = ArrivalsPanel::_dayShort(record.day), .late = record.late};
    if (record.expectedOn)
        label.expected = a.expected(ArrivalsPanel::_dayShort(*record.expectedOn)) +
                         (label.late ? u", "_s + a.late() : QString());
    return label;
}

ArrivalDays::ArrivalDays(QWidget* parent) : TabroPaintedList(parent) {
    setObjectName(u"arrivalDays"_s);
}

void ArrivalDays::setRows(std::vector<Row> rows, QStringList headings, QString empty) {
    // apply() hands over the rows on each call, including after a keystroke in an amount field, so
    // equal content returns early and rowsChanged() runs only when something differs.
    if (rows == _rows && headings == _headings && empty == _empty)
        return;
    _rows = std::move(rows);
    _headings = std::move(headings);
    _empty = std::move(empty);
    rowsChanged();
}

// The one place that decides between the two layouts. Measuring and painting must both ask here
// with the width they are given; if they disagreed, a row would be painted with more lines than
// its height allows.
bool ArrivalDays::_wideAt(int width) const {
    return TabroMasterDetail::sideBySide(this, width, kWideFrom);
}

bool ArrivalDays::wide() const {
    return _wideAt(width());
}

// Row 0 is the header, of no height when narrow; with no days one row says so.
int ArrivalDays::rowCount() const {
    return 1 + std::max<int>(1, int(_rows.size()));
}

// Rows with the same key have the same height at a given width: a day's height depends only on
// whether it has an expected text, hence r1 and r2. The header and the "no days" row get keys of
// their own, h0 and h1. A change in measureRow() that makes height depend on anything else must
// show up in the key too.
QString ArrivalDays::measureKey(int row) const {
    const int index = _index(row);
    if (index < 0 || index >= int(_rows.size()))
        return u"h"_s + QString::number(row);
    return _rows[size_t(index)].label.expected.isEmpty() ? u"r1"_s : u"r2"_s;
}

int ArrivalDays::measureRow(int row, int width) const {
    const bool isWide = _wideAt(width);
    const int index = _index(row);
    // Wide, the header takes 20 + 2 * 8 = 36 pixels. Narrow, it keeps its place with zero height,
    // so row numbers mean the same in both layouts.
    if (index < 0)
        return isWide ? kLine + 2 * kPad : 0;
    if (index >= int(_rows.size()))
        return kLine + 2 * kPad;
    const bool expected = !_rows[size_t(index)].label.expected.isEmpty();
    // Wide, a day takes one line and narrow two, plus one for the expected text. A narrow day with
    // an expected date is 3 * 20 + 16 = 76 pixels high, a wide one without it 36. paintRow() must
    // draw the same number of lines.
    const int lines = (isWide ? 1 : 2) + (expected ? 1 : 0);
    return lines * kLine + 2 * kPad;
}

void ArrivalDays::paintRow(QPainter& p, int row, const QRect& box, const TabroRowState&) {
    const TabroTheme& t = theme();
    const bool isWide = _wideAt(box.width());
    const int index = _index(row);
    // The painter is moved so that the row's top left corner is the origin. Each way out of this
    // method has to call restore(), or the shift would carry over to whatever is painted next.
    p.save();
    p.translate(box.topLeft());
    const int w = box.width();
    // Columns: the day a third, the three amounts the rest.
    const int dayWidth = w / 3;
    const int amountWidth = (w - dayWidth) / 3;
    const auto column = [&](int c) { return QRect(c == 0 ? 0 : dayWidth + (c - 1) * amountWidth, kPad,
                                                  c == 0 ? dayWidth : amountWidth - 4, kLine); };
    const QFont cell = fontOf(font(), 13, 400);
    const QFont bold = fontOf(font(), 13, 600);
    const QFont head = fontOf(font(), 12, 600);
    if (index < 0) {
        p.setFont(head);
        p.setPen(t.neutrals.muted);
        // The loop is also bounded by the number of headings, because the list is empty until
        // setRows() has been called.
        for (int c = 0; c < 4 && c < _headings.size(); ++c)
            p.drawText(column(c), (c == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter, _headings[c]);
        p.restore();
        return;
    }
    // A divider before every row when wide, before all but the first when narrow.
    if (isWide || index > 0) {
        p.setPen(t.neutrals.divider);
        p.drawLine(0, 0, w, 0);
    }
    if (index >= int(_rows.size())) {
        p.setFont(cell);
        p.setPen(t.neutrals.muted);
        p.drawText(QRect(0, kPad, w, kLine), Qt::AlignLeft | Qt::AlignVCenter, _empty);
        p.restore();
        return;
    }
    const Row& r = _rows[size_t(index)];
    // Shared by both layouts, which differ only in the place they pass. A late day is set apart by
    // weight as well as colour, so it does not rest on colour alone.
    const auto paintExpected = [&](const QRect& at) {
        if (r.label.expected.isEmpty())
            return;
        p.setFont(r.label.late ? fontOf(font(), 12, 600) : fontOf(font(), 12, 400));
        p.setPen(r.label.late ? t.problem.foreground : t.neutrals.muted);
        p.drawText(at, Qt::AlignLeft | Qt::AlignVCenter, r.label.expected);
    };
    if (isWide) {
        p.setFont(cell);
        p.setPen(t.neutrals.text);
        p.drawText(column(0), Qt::AlignLeft | Qt::AlignVCenter, r.label.day);
        p.drawText(column(1), Qt::AlignRight | Qt::AlignVCenter, r.amount);
        p.drawText(column(2), Qt::AlignRight | Qt::AlignVCenter, r.settled);
        p.setFont(bold);
        p.drawText(column(3), Qt::AlignRight | Qt::AlignVCenter, r.left);
        paintExpected(column(0).translated(0, kLine));
    } else {
        const FinanceTexts& f = Strings::of(this).finance();
        p.setFont(bold);
        p.setPen(t.neutrals.text);
        p.drawText(QRect(0, kPad, w / 2, kLine), Qt::AlignLeft | Qt::AlignVCenter, r.label.day);
        p.drawText(QRect(w / 2, kPad, w - w / 2, kLine), Qt::AlignRight | Qt::AlignVCenter,
                   f.acOnTheWay() + u' ' + r.left);
        // y follows the lines really drawn: the amounts go on the second line, or on the third
        // when an expected text takes the second. This matches the line count in measureRow().
        int y = kPad + kLine;
        if (!r.label.expected.isEmpty()) {
            paintExpected(QRect(0, y, w, kLine));
            y += kLine;
        }
        p.setFont(fontOf(font(), 12, 400));
        p.setPen(t.neutrals.muted);
        // This line joins two captions and two amounts and may not fit a narrow panel, so it is
        // cut with an ellipsis at the row's width. The font must be set before, because the
        // metrics are taken from the painter's current font.
        const QString second = f.acCame() + u' ' + r.amount + u" · "_s + f.acSettled() + u' ' + r.settled;
        p.drawText(QRect(0, y, w, kLine), Qt::AlignLeft | Qt::AlignVCenter,
                   QFontMetrics(p.font()).elidedText(second, Qt::ElideRight, w));
    }
    p.restore();
}

// Gives the same facts in the same order for both layouts, so the spoken text does not depend on
// the width. The header row is spoken from the headings even though it has no height when narrow.
QString ArrivalDays::spokenRow(int row) const {
    const int index = _index(row);
    if (index < 0)
        return _headings.join(u", "_s);
    if (index >= int(_rows.size()))
        return _empty;
    const Row& r = _rows[size_t(index)];
    return tabroSpokenRow({r.label.day, r.label.expected, r.amount, r.settled, r.left});
}

// ---- the arrival date field

ArrivedOnField::ArrivedOnField(std::function<void()> onTap, QWidget* parent) : TabroControl(parent) {
    setObjectName(u"arrivalsDate"_s);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    BoundTexts& texts = boundTexts(this);
    using Tone = TabroLabelStyles::Tone;
    column->addWidget(texts.text(_styles.make(this, 12, QFont::Normal, Tone::muted), &AccountantTexts::arrivedOn));
    _field = new QPushButton(this);
    _field->setObjectName(u"arrivalsDateField"_s);
    _field->setCursor(Qt::PointingHandCursor);
    _field->setProperty("kind", u"secondary"_s);
    // The callback is moved into the connection, so the field keeps no other copy. The field does
    // not choose a date itself: the owner opens the picker and sends the result back through
    // setDate().
    connect(_field, &QPushButton::clicked, this, [onTap = std::move(onTap)] {
        if (onTap)
            onTap();
    });
    column->addWidget(_field);
    column->addWidget(texts.text(_styles.make(this, 12, QFont::Normal, Tone::muted), &AccountantTexts::arrivedOnHint));
    restyle();
}

void ArrivedOnField::setDate(const QDate& date) {
    _field->setText(dmy(ymd(date)));
}

void ArrivedOnField::restyle() {
    const TabroTheme& t = theme();
    _styles.restyle(t);
    _field->setIcon(TabroIcon::named(u"event").toIcon(t.neutrals.icon));
}

// ---- the commission category choice

CommissionCategory::CommissionCategory(QWidget* parent) : TabroControl(parent) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    _select = new TabroSelect({}, this);
    _select->setObjectName(u"arrivalsCommissionCategory"_s);
    _remember = new QCheckBox(this);
    _remember->setObjectName(u"arrivalsRemember"_s);
    // _params.remember is the value the owner last passed in, so only a toggle that differs from
    // it is reported. The owner stores the new value and calls setParams() again; this class keeps
    // no state of its own besides _params.
    connect(_remember, &QCheckBox::toggled, this, [this](bool on) {
        if (_params.onRemember && on != _params.remember)
            _params.onRemember(on);
    });
    const AccountantTexts& a = Strings::of(this).accountant();
    column->addWidget(new LabeledField(a.commissionCategory(), _select));
    column->addWidget(_remember);
}

void CommissionCategory::setParams(Params params) {
    // Stored before the widgets are updated, since the handlers of the select and the checkbox
    // read _params when they run, not the values of the moment they were connected.
    _params = std::move(params);
    const AccountantTexts& a = Strings::of(this).accountant();
    std::vector<std::pair<QVariant, QString>> options;
    // With no default set, an option with a null value stands for "the default", and it matches
    // the null value passed below when nothing is chosen. Once a default exists, that option goes
    // away and the category itself carries the word after its name.
    if (!_params.defaultId)
        options.emplace_back(QVariant(), a.commissionDefault());
    for (const MoneyCategory& category : _params.categories) {
        const QString& id = category.id;
        QString label = category.name;
        if (_params.defaultId == id)
            label += u", "_s + a.commissionDefault().toLower();
        options.emplace_back(id, label);
    }
    _select->setParams({.value = _params.chosen ? QVariant(*_params.chosen) : QVariant(),
                        .options = std::move(options),
                        .onChanged =
                            [this](const QVariant& v) {
                                // A null value and an empty string both mean "no category of its
                                // own", and the owner receives them as nullopt.
                                if (_params.onChosen)
                                    _params.onChosen(v.isNull() || v.toString().isEmpty()
                                                         ? std::nullopt
                                                         : std::optional(v.toString()));
                            },
                        .label = a.commissionCategory()});
    _remember->setText(a.rememberCommission());
    // Remembering makes sense only for a real category that is not already the default, and only
    // for a caller allowed to change it. Picking the current default therefore hides the box.
    _remember->setVisible(_params.mayRemember && _params.chosen && _params.chosen != _params.defaultId);
    // setChecked() emits toggled when the state changes. The blocker keeps that quiet, so bringing
    // the box in line with the owner's state is not reported back as the user's choice.
    const QSignalBlocker quiet(_remember);
    _remember->setChecked(_params.remember);
}

// ---- the panel

ArrivalsPanel::ArrivalsPanel(BusinessController& controller, ArrivalsPanelParams params, QWidget* parent)
    : AppScreen(controller, parent), _params(std::move(params)), _account(_params.account) {
    // The first period is seven days counting both ends: on 10 March it runs from 4 to 10 March.
    // The arrival date starts as today.
    _to = _day(financeNow());
    _from = _to.addDays(-6);
    _arrivedOn = _to;
    _banks = _params.bankAccounts;
    // A single bank account leaves nothing to choose, so it is selected right away. With several,
    // _bankId stays empty and postable() is false until the user picks one.
    if (_banks.size() == 1)
        _bankId = _banks.first().id;

    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    BoundTexts& texts = boundTexts(this);
    using Tone = TabroLabelStyles::Tone;
    const auto muted = [&](TextOf text) { return texts.text(_styles.make(content, 12, QFont::Normal, Tone::muted), std::move(text)); };
    column->addWidget(muted(&FinanceTexts::acArrivedNote));
    auto* periodRow = new QWidget(content);
    auto* periodLine = new QHBoxLayout(periodRow);
    periodLine->setContentsMargins(0, 0, 0, 0);
    QLabel* daysTitle = texts.text(_styles.make(periodRow, 14, QFont::DemiBold, Tone::text), &FinanceTexts::acDaysTitle);
    daysTitle->setWordWrap(false);
    periodLine->addWidget(daysTitle);
    periodLine->addStretch(1);
    _periodButton = new TabroButton({.action = [this] { _period(); },
                                     .glyph = TabroIcon::named(u"date_range"),
                                     .kind = TabroButtonKind::secondary,
                                     .compact = true,
                                     .key = u"arrivalsPeriod"_s},
                                    periodRow);
    periodLine->addWidget(_periodButton);
    column->addWidget(periodRow);
    _loading = new TabroSpinner(20, content);
    _loading->setObjectName(u"arrivalsLoading"_s);
    column->addWidget(_loading, 0, Qt::AlignHCenter);
    _closedBox = new QWidget(content);
    auto* closedLine = new QHBoxLayout(_closedBox);
    closedLine->setContentsMargins(0, 0, 0, 0);
    auto* closed = texts.text(new TabroChip(QString(), TabroStatus::success, _closedBox), &AccountantTexts::transitClosed);
    closed->setObjectName(u"transitClosed"_s);
    closedLine->addWidget(closed);
    closedLine->addStretch(1);
    column->addWidget(_closedBox);
    _days = new ArrivalDays(content);
    column->addWidget(_days);
    _leftTotal = tabroMakeLabel(content, QString(), false);
    _leftTotal->setObjectName(u"arrivalsLeft"_s);
    _leftTotal->setAlignment(Qt::AlignRight);
    column->addWidget(_leftTotal);
    _late = tabroMakeLabel(content, QString(), false);
    _late->setObjectName(u"arrivalsLate"_s);
    _late->setAlignment(Qt::AlignRight);
    column->addWidget(_late);

    QLabel* bankLabel = muted(&FinanceTexts::acBank);
    _bank = new TabroSelect({}, content);
    _bank->setObjectName(u"arrivalsBank"_s);
    QLabel* bankHint = muted(&FinanceTexts::acBankHint);
    _arrivedField = new ArrivedOnField([this] { _pickArrivedOn(); }, content);
    QLabel* documentLabel = muted(&FinanceTexts::acDocument);
    _document = new QLineEdit(content);
    _document->setObjectName(u"arrivalsDocument"_s);
    _document->setMaxLength(200);
    QLabel* documentHint = muted(&FinanceTexts::acDocumentHint);
    QLabel* closeLabel = muted(&FinanceTexts::acClose);
    _close = amountField(u"arrivalsClose"_s, content);
    _closeHint = fieldLabel(content, 12);
    QLabel* receivedLabel = muted(&FinanceTexts::acReceived);
    _received = amountField(u"arrivalsReceived"_s, content);
    QLabel* receivedHint = muted(&FinanceTexts::acReceivedHint);
    // Each edit runs apply(), which works out the commission, the remainder, the error and the
    // post button again. apply() must therefore never write into these two fields, or it would
    // call itself through this signal.
    for (QLineEdit* amount : {_close, _received})
        connect(amount, &QLineEdit::textChanged, this, [this] { apply(); });
    _fields = new FieldGrid({helped(bankLabel, _bank, bankHint), _arrivedField,
                             helped(documentLabel, _document, documentHint), helped(closeLabel, _close, _closeHint),
                             helped(receivedLabel, _received, receivedHint)},
                            260, content);
    column->addWidget(_fields);
    _noBank = texts.text(tabroMakeLabel(content, QString()), &FinanceTexts::acNoBank);
    _noBank->setObjectName(u"arrivalsNoBank"_s);
    column->addWidget(_noBank);
    _commissionLine = tabroMakeLabel(content, QString());
    _commissionLine->setObjectName(u"arrivalsCommission"_s);
    column->addWidget(_commissionLine);
    _commissionHint = muted(&FinanceTexts::acCommissionHint);
    column->addWidget(_commissionHint);
    _category = new CommissionCategory(content);
    column->addWidget(_category);
    _leftAfter = tabroMakeLabel(content, QString());
    _leftAfter->setObjectName(u"arrivalsLeftAfter"_s);
    column->addWidget(_leftAfter);
    _errorLine = tabroMakeLabel(content, QString());
    _errorLine->setObjectName(u"arrivalsError"_s);
    column->addWidget(_errorLine);
    _postButton = texts.text(new TabroButton({.kind = TabroButtonKind::main, .compact = true, .key = u"arrivalsPost"_s}, content),
                             &FinanceTexts::post);
    column->addWidget(_postButton, 0, Qt::AlignRight);

    auto* section = new CardSection({.body = content});
    texts.bind(section, [section](const Strings& s) { section->setTitle(s.finance().acArrived()); });
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->addWidget(section);

    // Both calls use nearly all the widgets made above, so they come after the last one is built.
    // apply() also gives the panel its waiting look, with the spinner shown and the table hidden,
    // before any answer is in.
    restyle();
    apply();
    // The two loads are independent: arrivals can be shown and posted without the categories, and
    // a failure of one does not hold up the other.
    spawn(_load(), u"arrivals"_s);
    spawn(_loadCategories(), u"commission categories"_s);
}

void ArrivalsPanel::setBankAccounts(QList<MoneyAccount> banks) {
    _params.bankAccounts = std::move(banks);
    _banks = _params.bankAccounts;
    // A chosen bank survives the new list only if its id is still in it. Otherwise the choice is
    // dropped, so that a settlement cannot name an account the select no longer offers.
    const bool listed =
        _bankId && std::any_of(_banks.cbegin(), _banks.cend(),
                               [this](const MoneyAccount& bank) { return bank.id == *_bankId; });
    if (!listed)
        _bankId.reset();
    apply();
}

// Takes a date written as yyyy-mm-dd and swaps the parts: "2026-03-07" gives "07" from position 8
// and "03" from position 5, so "07.03". Text that is not ten characters long is returned as it
// came. The characters themselves are not checked.
QString ArrivalsPanel::_dayShort(const QString& text) {
    if (text.size() != 10)
        return text;
    return text.mid(8, 2) + u'.' + text.mid(5, 2);
}

// Takes the calendar date in the moment's own time zone, with no conversion, so "today" follows
// the zone that financeNow() answers in.
QDate ArrivalsPanel::_day(const QDateTime& moment) {
    return moment.date();
}

QWidget* ArrivalsPanel::_host() {
    QWidget* host = _params.host ? _params.host() : nullptr;
    return host ? host : this;
}

QCoro::Task<void> ArrivalsPanel::_load() {
    return calls().runAwaited(kLoad, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        auto arrivalsCall = FinanceApi(*c).arrivals(_account.id, {.from = _from, .to = _to});
        try {
            const AccountArrivals data = co_await ticket.step(arrivalsCall);
            // Must be set before the fields below: setText() triggers apply() through textChanged,
            // and apply() compares the sum with the amount suggested in _data. In the other order
            // the new sum would be checked against the old answer.
            _data = data;
            const std::optional<QString>& suggested = data.suggested;
            // The sum to close is filled in with the whole suggested amount, while the received
            // sum is left empty. The user has to enter what really came in before a commission can
            // be worked out.
            _close->setText(suggested ? amountInputText(*suggested) : QString());
            _received->clear();
            _error.reset();
        } catch (const TabroFlowEnded&) {
            throw;
        } catch (...) {
            // _data is left as it was, so an answer already on screen stays there with the error
            // under the form. With no answer yet, the error is what makes apply() hide the
            // spinner.
            _error = errorMessage(std::current_exception(), Strings::of(this));
        }
        apply();
        Q_EMIT arrivalsLoaded();
    });
}

QCoro::Task<void> ArrivalsPanel::_loadCategories() {
    return calls().runAwaited(kCategories, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        auto loadedCall = categoriesAndDefault(c);
        const auto loaded = co_await ticket.step(loadedCall);
        // On failure the earlier list, default and choice all stay untouched, and the signal below
        // is sent all the same, so it means "finished", not "loaded".
        if (loaded) {
            _categories.clear();
            for (const MoneyCategory& category : loaded->first) {
                const QString& kind = category.kind;
                // Categories of these four kinds are not offered for a commission; all other kinds
                // are.
                if (kind != u"REVENUE" && kind != u"CONTRA_REVENUE" && kind != u"REFUND" && kind != u"COGS")
                    _categories.append(category);
            }
            _defaultCategoryId = loaded->second;
            // The choice starts on the default only if the default is among the categories kept
            // above. If it was filtered out or there is none, nothing is chosen and the settlement
            // goes out without a category.
            _categoryId.reset();
            for (const MoneyCategory& category : _categories)
                if (_defaultCategoryId && category.id == *_defaultCategoryId)
                    _categoryId = _defaultCategoryId;
            apply();
        }
        Q_EMIT categoriesLoaded();
    });
}

QCoro::Task<void> ArrivalsPanel::setPeriod(QDate from, QDate to) {
    // _load() reads the period from these members, so they are set first. Dropping _data then
    // hides the old table and the form and makes postable() false, so nothing can be posted for
    // the new period on the strength of the old answer.
    _from = from;
    _to = to;
    _data.reset();
    apply();
    return _load();
}

void ArrivalsPanel::_period() {
    calls().run(kPick, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        const QDate first(2026, 1, 1);
        const QDate today = _day(financeNow());
        // The range shown first stays inside what the picker offers.
        const QDate from = std::clamp(_from, first, std::max(first, today));
        const QDate to = std::clamp(_to, from, std::max(from, today));
        auto pickedCall = showTabroDateRangePicker(
            this, {.title = Strings::of(this).finance().acDaysTitle(), .first = first, .last = today,
                   .initial = std::pair(from, to)});
        const std::optional<QPair<QDate, QDate>> picked = co_await ticket.step(pickedCall);
        // Closing the picker without a choice keeps the period and the loaded answer as they are.
        if (!picked)
            co_return;
        auto loadCall = setPeriod(picked->first, picked->second);
        co_await ticket.step(loadCall);
    });
}

void ArrivalsPanel::_pickArrivedOn() {
    calls().run(kPick, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        const QDate today = _day(financeNow());
        // The earliest day offered is the start of the period. An arrival date left from before a
        // change of period is lifted to it: with 1 March stored and a period from 4 March, the
        // picker opens on 4 March. The stored date changes only when the user picks one.
        auto pickedCall = showTabroDatePicker(this, {.title = Strings::of(this).accountant().arrivedOn(),
                                                     .first = _from,
                                                     .last = today,
                                                     .initial = _arrivedOn < _from ? _from : _arrivedOn});
        const std::optional<QDate> picked = co_await ticket.step(pickedCall);
        if (!picked)
            co_return;
        setArrivedOn(*picked);
    });
}

// No answer and an answer without a suggestion both count as "0". Any positive sum to close is
// then above the limit, so _problem() reports it and nothing can be posted.
QString ArrivalsPanel::_suggested() const {
    if (!_data)
        return u"0"_s;
    return _data->suggested.value_or(u"0"_s);
}

std::optional<Money> ArrivalsPanel::_closeSum() const {
    return Money::tryInput(_close->text());
}

std::optional<Money> ArrivalsPanel::_receivedSum() const {
    return Money::tryInput(_received->text());
}

// Closing 10 000 with 9 850 received gives 150. Equal sums give zero, which is a value and not
// nullopt: the commission line is shown, but no category is asked for. A sum that cannot be read,
// or more received than closed, gives nullopt.
std::optional<Money> ArrivalsPanel::_commission() const {
    const std::optional<Money> close = _closeSum();
    const std::optional<Money> received = _receivedSum();
    if (!close || !received || *received > *close)
        return std::nullopt;
    return *close - *received;
}

std::optional<QString> ArrivalsPanel::_problem(const QString& suggested) const {
    const std::optional<Money> close = _closeSum();
    const std::optional<Money> received = _receivedSum();
    // An unfinished form is not an error, so nothing is said until the bank and both sums are
    // there. An empty result thus does not mean the form is complete, which is why postable()
    // checks those parts itself.
    if (!_bankId || !close || !received || !close->isPositive())
        return std::nullopt;
    const FinanceTexts& f = Strings::of(this).finance();
    // The limits are strict: closing exactly the suggested amount is allowed, and so is receiving
    // exactly what is closed. Both sides are compared as Money, not as text.
    if (*close > Money(tiynOf(suggested)))
        return f.acCloseTooBig(tenge(suggested));
    if (*received > *close)
        return f.acReceivedTooBig();
    return std::nullopt;
}

// The one condition for posting: apply() uses it to give the button an action, and _post() asks it
// again. _busy makes it false while a settlement is under way, so a second press sends nothing.
bool ArrivalsPanel::postable() const {
    const std::optional<Money> close = _closeSum();
    return _data && _bankId && close && close->isPositive() && _receivedSum() && !_problem(_suggested()) && !_busy;
}

void ArrivalsPanel::_post() {
    // Posting is entering money; a caller without the right sends nothing.
    if (!postable() || !FinanceApi(controller()).canCreateTransactions())
        return;
    calls().run(kPost, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        // The dereferences here and of _bankId below rely on postable() having found all three.
        // The sums are copied before the first await, so later typing does not alter what is
        // posted.
        const Money close = *_closeSum();
        const Money received = *_receivedSum();
        // Set and applied before the request starts, which takes the action off the button. Every
        // path that ends with this still the newest call has to clear it again, or the form would
        // stay blocked.
        _busy = true;
        _error.reset();
        apply();
        // The texts of the moment the posting started.
        const Strings* texts = &Strings::of(this);
        const QString document = _document->text().trimmed();
        const bool today = _arrivedOn == _day(financeNow());
        Settlement settlement{.clearingAccountId = _account.id,
                              .bankAccountId = *_bankId,
                              .gross = close,
                              .commission = close - received,
                              .documentRef = document.isEmpty() ? std::nullopt : std::optional(document),
                              .periodFrom = _from,
                              .periodTo = _to,
                              .commissionCategoryId =
                                  _categoryId && close != received ? _categoryId : std::nullopt};
        // For today the time is left unset. For another day it is built from the chosen date by
        // documentNoon().
        if (!today)
            settlement.occurredAtTime = QDateTime::fromString(documentNoon(_arrivedOn), Qt::ISODateWithMs);
        // Taken before the await, because by the time the answer comes the panel may have moved
        // on. The QPointer turns null if the widget is deleted, and reload is a copy. After the
        // await, members are read or written only when ticket.newest() is true; everything else
        // uses these locals.
        const QPointer<QWidget> host(_host());
        const PageRefresh reload = _params.onReload;
        auto settlementCall = FinanceApi(*c).settlement(std::move(settlement));
        std::exception_ptr failure;
        try {
            co_await ticket.through(settlementCall);
        } catch (const TabroFlowEnded&) {
            throw;
        } catch (...) {
            failure = std::current_exception();
        }
        // A failure that carries a recorded result is kept out of the error line, since the form
        // would otherwise invite the user to post the same money twice. Any other failure is shown
        // in the panel, with the entered values left in place for another try.
        if (failure) {
            const bool recorded = page_frame_detail::recordedOf(failure).has_value();
            if (ticket.newest()) {
                _busy = false;
                if (!recorded)
                    _error = errorMessage(failure, *texts);
                apply();
                Q_EMIT posted();
            }
            // Already recorded: the notice, after the page shows what was recorded.
            if (recorded && host) {
                auto shownCall = guard(host, [failure] { return raised(failure); }, reload);
                co_await ticket.through(shownCall);
            }
            co_return;
        }
        // The settlement is posted: whatever follows, the user hears so and the page reloads.
        const std::optional<QString> category = ticket.newest() && _remember ? _categoryId : std::nullopt;
        std::optional<QString> categoryError;
        if (category) {
            auto defaultCall = FinanceApi(*c).setSettlementCommissionCategory(category);
            try {
                co_await ticket.through(defaultCall);
            } catch (const TabroFlowEnded&) {
                throw;
            } catch (...) {
                // Kept apart from a failed posting: the money is already entered, so the flow goes
                // on to the notice and the reload, and this text is shown in the error line.
                categoryError = errorMessage(std::current_exception(), *texts);
            }
        }
        if (ticket.newest()) {
            // The local default follows only after the server has accepted it. On failure the
            // checkbox stays ticked, so the wish to remember is not lost.
            if (category && !categoryError) {
                _defaultCategoryId = category;
                _remember = false;
            }
            _busy = false;
            _error = categoryError;
            _document->clear();
            apply();
            Q_EMIT posted();
        }
        // Outside the newest() check on purpose: the notice and the reload concern the page, and
        // they are due even if this panel has since started another posting or its own state no
        // longer matters.
        if (host)
            showInfo(host, texts->finance().acPosted());
        if (!reload)
            co_return;
        auto reloadCall = reload();
        co_await ticket.through(reloadCall);
    });
}

void ArrivalsPanel::restyle() {
    const TabroTheme& t = theme();
    _styles.restyle(t);
    for (QLabel* label : {_closeHint, _leftAfter})
        tabroStyleLabel(label, 12, QFont::Normal, t.neutrals.muted);
    tabroStyleLabel(_leftTotal, 14, QFont::DemiBold, t.neutrals.text);
    tabroStyleLabel(_commissionLine, 14, QFont::DemiBold, t.neutrals.text);
    for (QLabel* label : {_late, _noBank, _errorLine})
        tabroStyleLabel(label, 13, QFont::Normal, t.problem.foreground);
    AppScreen::restyle();
}

// Derives everything visible from the members and the two amount fields, so it can run at any time
// and as often as needed. It writes to neither amount field.
void ArrivalsPanel::apply() {
    const Strings& s = Strings::of(this);
    const FinanceTexts& f = s.finance();
    _periodButton->setLabel(f.periodText(_from, _to));
    // The spinner stands for "neither answer nor error yet".
    _loading->setVisible(!_data && !_error);
    _closedBox->setVisible(_data && _data->closed);
    const bool answered = _data.has_value();
    const QString suggested = _suggested();

    // The day table.
    std::vector<ArrivalDays::Row> rows;
    if (_data)
        for (const ArrivalDay& day : _data->days)
            rows.push_back({.key = u"arrivalDay-"_s + day.day,
                            .label = DayLabel::of(day),
                            .amount = money(day.amount, &f),
                            .settled = money(day.settled, &f),
                            .left = money(day.left, &f)});
    _days->setVisible(answered);
    _days->setRows(std::move(rows), {f.day(), f.acCame(), f.acSettled(), f.acOnTheWay()}, f.acNoDays());
    _leftTotal->setVisible(answered);
    _leftTotal->setText(f.acOnTheWay() + u' ' + tenge(suggested));
    // A missing late sum counts as "0", and the line is shown only for an amount above zero.
    const QString late = _data ? _data->late.value_or(u"0"_s) : u"0"_s;
    _late->setVisible(answered && moneySign(late) > 0);
    _late->setText(s.accountant().lateTotal(money(late, &f)));

    // The fields.
    const bool banks = !_banks.isEmpty();
    _fields->setVisible(answered && banks);
    _noBank->setVisible(answered && !banks);
    std::vector<std::pair<QVariant, QString>> bankOptions;
    for (const MoneyAccount& bank : _banks)
        bankOptions.emplace_back(bank.id, bank.title());
    _bank->setParams({.value = _bankId ? QVariant(*_bankId) : QVariant(),
                      .options = std::move(bankOptions),
                      .onChanged =
                          [this](const QVariant& v) {
                              _bankId = v.toString().isEmpty() ? std::nullopt : std::optional(v.toString());
                              apply();
                          },
                      .label = f.acBank()});
    _arrivedField->setDate(_arrivedOn);
    _closeHint->setText(f.acCloseHint(money(suggested, &f)));

    const std::optional<Money> close = _closeSum();
    const std::optional<Money> commission = _commission();
    // Before an answer the limit would be "0" and any sum would look too big, so the check waits
    // for the data.
    const std::optional<QString> problem = answered ? _problem(suggested) : std::nullopt;
    _commissionLine->setVisible(answered && commission);
    _commissionHint->setVisible(answered && commission);
    if (commission)
        _commissionLine->setText(f.acCommission(tenge(commission->toApi())));
    // The category is asked for only when there is a commission above zero to file and a list to
    // choose from.
    const bool offersCategory = answered && commission && commission->isPositive() && !_categories.isEmpty();
    _category->setVisible(offersCategory);
    if (offersCategory)
        _category->setParams({.categories = _categories,
                              .chosen = _categoryId,
                              .defaultId = _defaultCategoryId,
                              .mayRemember = controller().onNetwork(u"network.settings"_s),
                              .remember = _remember,
                              .onChosen =
                                  [this](std::optional<QString> id) {
                                      _categoryId = std::move(id);
                                      // The tick belongs to the category it was set for. Choosing
                                      // another one clears it, so a new default is saved only on a
                                      // fresh tick.
                                      _remember = false;
                                      apply();
                                  },
                              .onRemember =
                                  [this](bool on) {
                                      _remember = on;
                                      apply();
                                  }});
    const Money suggestedSum(tiynOf(suggested));
    // With 50 000 suggested and 30 000 to close, the line says 20 000 stays on its way. It is
    // hidden when the whole amount is closed and when there is a problem to show instead.
    const bool leftAfter = answered && close && !problem && *close < suggestedSum;
    _leftAfter->setVisible(leftAfter);
    if (leftAfter)
        _leftAfter->setText(f.acLeftAfter(tenge((suggestedSum - *close).toApi())));
    // A problem with what is typed now comes before the stored error of an earlier request. The
    // stored one reappears once the input is corrected, unless it has been reset by then.
    const std::optional<QString> shownError = problem ? problem : _error;
    _errorLine->setVisible(shownError.has_value());
    _errorLine->setText(shownError.value_or(QString()));
    // When the form cannot be posted the button gets an empty function, so the action itself is
    // absent and not merely ignored.
    _postButton->setAction(postable() ? std::function<void()>([this] { _post(); }) : std::function<void()>());
}

#include "moc_arrivals_panel.cpp"
