/*
 * Replaces the types of an order's chosen payments by typed lines of type and amount that must add
 * up to the same sum. The constructor collects the payments, builds the widgets, adds a first line
 * holding the whole sum and starts loading the payment types. After that the handlers change
 * _chosen or _lines and call apply(), which redraws the dialog and asks _missing() what still
 * stands in the way. _send() checks the same again, copies the payments and lines and sends them
 * under the one operation name made for this dialog. The end object shared with
 * openPaymentCorrection() tells the opener the outcome.
 */
#include "ui/payments/payment_correction_dialog.h"

#include "api/core_api.h"
#include "api/uuid.h"
#include "async/owner_watch.h"
#include "format/display_forms.h"
#include "i18n/common/strings.h"
#include "i18n/delivery/delivery_texts.h"
#include "i18n/tabro_strings.h"
#include "state/common/business_controller.h"
#include "state/common/record_answers.h"
#include "state/finance/finance_api.h"
#include "state/orders/orders_api.h"
#include "ui/common/bound_texts.h"
#include "ui/common/offered_action.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/overlay.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kFrameMargins = 48;
// From this content width a line is one row.
constexpr int kRowWidth = 420;
constexpr int kAmountWidth = 150;
// 10^12 tenge in tiyn: more whole digits than any payment has.
constexpr qint64 kAmountLimit = 100'000'000'000'000LL;
const QString kSend = u"send"_s;
const QString kTypes = u"types"_s;

// Takes the wide type, because sums of several payments are worded here, not just single amounts.
QString moneyText(const Tiyn& tiyns) {
    return tenge(moneyOfTiyn(tiyns));
}

// 5000 for 500000 tiyn, 1234.50 for 123450: whole tenge alone when there are no tiyn.
QString plainTenge(const Tiyn& tiyns) {
    QString text = moneyOfTiyn(tiyns);
    if (text.endsWith(u".00"))
        text.chop(3);
    return text;
}

// The labelled controls of one line: the type over or beside the amount and the remove cross.
class LineBox : public QWidget {
public:
    // The widgets are children of the box and go with it. They start without words or parameters;
    // _addLine() and apply() supply them.
    LineBox(QWidget* parent) : QWidget(parent) {
        wayLabel = new QLabel(this);
        amountLabel = new QLabel(this);
        way = new TabroSelect({}, this);
        amount = new QLineEdit(this);
        amount->setFixedWidth(kAmountWidth);
        amount->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
        remove = new TabroCloseButton({}, this);
        _grid = new QGridLayout(this);
        _grid->setContentsMargins(0, 0, 0, 0);
        _grid->setHorizontalSpacing(12);
        _grid->setVerticalSpacing(4);
        // The width decides the layout, so the layout's own needs must not decide the width:
        // the line takes what the column gives and starts stacked until it knows.
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        _place(false);
    }
    void setIndex(int index) {
        const QString n = QString::number(index);
        way->setObjectName(u"correctWay-"_s + n);
        amount->setObjectName(u"correctAmount-"_s + n);
        remove->setObjectName(u"correctRemove-"_s + n);
    }
    bool wide() const { return _wide; }
    // Goes: nameless at once, so nothing finds it while it waits to be deleted.
    void release() {
        for (QWidget* w : std::initializer_list<QWidget*>{way, amount, remove})
            w->setObjectName(QString());
        hide();
        deleteLater();
    }

    QLabel* wayLabel;
    QLabel* amountLabel;
    TabroSelect* way;
    QLineEdit* amount;
    TabroCloseButton* remove;

protected:
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        // Places the widgets again just when the limit is crossed: from 419 to 420 the line
        // becomes one row, from 420 to 500 nothing happens.
        if ((width() >= kRowWidth) != _wide)
            _place(width() >= kRowWidth);
    }

private:
    // Moves the same widgets between the two arrangements, so typed text and the chosen type
    // survive a resize. They are taken out of the grid first, because adding them again would
    // otherwise leave their old cells behind.
    void _place(bool wide) {
        _wide = wide;
        for (QWidget* w : std::initializer_list<QWidget*>{wayLabel, way, amountLabel, amount, remove})
            _grid->removeWidget(w);
        _grid->setColumnStretch(0, 0);
        _grid->setColumnStretch(1, 0);
        if (wide) {
            // The type takes the free width; the amount is 150 wide, then the cross.
            _grid->addWidget(wayLabel, 0, 0);
            _grid->addWidget(amountLabel, 0, 1);
            _grid->addWidget(way, 1, 0);
            _grid->addWidget(amount, 1, 1);
            _grid->addWidget(remove, 1, 2);
            _grid->setColumnStretch(0, 1);
        } else {
            // The type above, the amount and the cross under it.
            _grid->addWidget(wayLabel, 0, 0, 1, 3);
            _grid->addWidget(way, 1, 0, 1, 3);
            _grid->addWidget(amountLabel, 2, 0);
            _grid->addWidget(amount, 3, 0);
            _grid->addWidget(remove, 3, 1);
            // The empty third column takes the spare width, which keeps the amount and the cross
            // together on the left.
            _grid->setColumnStretch(2, 1);
        }
    }
    QGridLayout* _grid;
    bool _wide = false;
};

} // namespace

// Held through a unique_ptr, so its address stays the same while the vector grows or shrinks; the
// type choice's callback relies on that. The box belongs to its Qt parent and is not deleted with
// the line.
struct PaymentCorrectionDialog::Line {
    LineBox* box = nullptr;
    // Unset at first.
    std::optional<QString> typeId;
    // The options and value the type choice holds, to hand it new ones only when they change.
    QString shownOptions;
};

// None stands for text that cannot be read and for amounts from the limit upwards: 999 999 999
// 999.99 tenge passes, one tiyn more does not. Zero passes here and is turned away by after().
std::optional<qint64> correctionAmount(const QString& typed) {
    const std::optional<qint64> amount = tiynInput(typed);
    if (amount && *amount >= kAmountLimit)
        return std::nullopt;
    return amount;
}

// Keeps the given order. Both the kind and the method must fit: kind CARD with method KASPI stays,
// while another kind is dropped even when its method is in the list. A type is left out as
// inactive just when active is false.
QList<PaymentType> correctionTypes(const QList<PaymentType>& types) {
    static const QStringList methods{u"CASH"_s, u"CARD"_s, u"KASPI"_s, u"HALYK"_s};
    QList<PaymentType> kept;
    for (const PaymentType& type : types)
        if (type.active != false && (type.kind == u"CASH" || type.kind == u"CARD") &&
            methods.contains(type.method))
            kept.append(type);
    return kept;
}

// The operation name is made once, so sending again from the same dialog repeats it, while a
// dialog opened anew gets another. The first line needs the boxes made by _build(), and its amount
// needs _chosen, which is why both come before it.
PaymentCorrectionDialog::PaymentCorrectionDialog(BusinessController& controller, Order order,
                                                 TabroRoute* route, std::shared_ptr<PaymentCorrectionEnd> end,
                                                 QWidget* parent)
    : AppScreen(controller, parent), _order(std::move(order)), _booked(route, std::move(end)),
      _operation(u"payment-correction:"_s + uuidV7()) {
    setObjectName(u"correctDialog"_s);
    // Worked out once: a payment whose money texts cannot be read is not offered.
    try {
        // A single payment without a readable amount is skipped. When correctablePayments() itself
        // throws, the loop has not begun, _payments stays empty and the dialog still opens.
        for (const OrderPayment& payment : correctablePayments(_order))
            if (payment.amount.tiyn)
                _payments.append(payment);
    } catch (const DecimalFormatError&) {
    }
    for (const OrderPayment& payment : _payments)
        _chosen.insert(payment.id);
    _build();
    _addLine();
    // Starts with the sums equal: payments of 500000 tiyn put 5000 into the first line, so the
    // usual case needs just a type and a reason.
    _lines.front()->box->amount->setText(plainTenge(before()));
    if (route)
        route->installEventFilter(this);
    apply();
    // Comes last because it shows the loading state at once, which needs the finished widgets.
    _loadTypes();
}

PaymentCorrectionDialog::~PaymentCorrectionDialog() = default;

// The context's window carries the dialog. The order is kept in the lambda and copied from there,
// so the caller's own order is no longer needed after the call.
TabroRoute* PaymentCorrectionDialog::show(QWidget* context, BusinessController& controller, Order order,
                                          std::shared_ptr<PaymentCorrectionEnd> end) {
    BusinessController* c = &controller;
    return showTabroDialog(
        context,
        [c, order = std::move(order), end](TabroRoute* route) -> QWidget* {
            return new PaymentCorrectionDialog(*c, order, route, end);
        },
        contentWidth + kFrameMargins);
}

// Gives 0 when no payment is chosen. The fallback for a missing amount is not reached, since the
// constructor kept just the readable ones.
Tiyn PaymentCorrectionDialog::before() const {
    Tiyn sum = 0;
    for (const OrderPayment& payment : _payments)
        if (_chosen.contains(payment.id))
            sum += payment.amount.tiyn.value_or(0);
    return sum;
}

// One empty, unreadable or zero line makes the whole sum absent rather than smaller: lines of 3000
// and nothing give none, not 3000.
std::optional<Tiyn> PaymentCorrectionDialog::after() const {
    Tiyn sum = 0;
    for (const auto& line : _lines) {
        const std::optional<qint64> amount = correctionAmount(line->box->amount->text());
        if (!amount || *amount < 1)
            return std::nullopt;
        sum += *amount;
    }
    return sum;
}

// Payments of the same type are added together: 2000 and 3000 on one type become a single entry of
// 5000, which makes the result comparable with linesSplit().
PaymentSplit PaymentCorrectionDialog::chosenSplit() const {
    PaymentSplit split;
    for (const OrderPayment& payment : _payments)
        if (_chosen.contains(payment.id))
            split[payment.paymentTypeId] += payment.amount.tiyn.value_or(0);
    return split;
}

// Lines of one type are added together, and a line without a type would count under an empty id.
// _missing() compares the splits after it has checked the types and amounts, so neither fallback
// plays a part there.
PaymentSplit PaymentCorrectionDialog::linesSplit() const {
    PaymentSplit split;
    for (const auto& line : _lines)
        split[line->typeId.value_or(QString())] += correctionAmount(line->box->amount->text()).value_or(0);
    return split;
}

bool PaymentCorrectionDialog::_reasonShort() const {
    return reasonTooShort(_reason);
}

// Gives the first obstacle, so the order of the checks is the order in which the user is led
// through them. The later checks build on the earlier ones: the sums are compared once the amounts
// are known to be readable, and the splits once the sums agree.
std::optional<QString> PaymentCorrectionDialog::_missing() const {
    const DeliveryTexts& d = Strings::of(this).delivery();
    if (_chosen.isEmpty())
        return d.correctNoPayment();
    for (const auto& line : _lines)
        if (!line->typeId)
            return d.correctNoWay();
    const std::optional<Tiyn> sum = after();
    if (!sum)
        return d.correctNoAmount();
    if (*sum != before())
        return d.correctSumDiffers();
    // Compares what lies on each type, not the number of lines: a card payment of 5000 written as
    // card lines of 2000 and 3000 changes nothing and is turned away.
    if (linesSplit() == chosenSplit())
        return d.correctSame();
    if (_reasonShort())
        return d.correctReasonMissing();
    return std::nullopt;
}

// Without a shown name the method's name stands in, and an empty amount is worded as zero.
QString PaymentCorrectionDialog::_paymentText(const OrderPayment& payment) const {
    QString name = payment.shownName;
    if (name.isEmpty())
        name = Strings::of(this).delivery().paymentMethod(payment.method);
    const QString& amount = payment.amount.text;
    return name + u' ' + tenge(amount.isEmpty() ? u"0"_s : amount);
}

// Runs once, after _payments is settled, because the boxes made here follow that list. No line is
// added yet; _addLine() needs the box and the button made here.
void PaymentCorrectionDialog::_build() {
    auto* content = new QWidget;
    content->setMaximumWidth(contentWidth);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);

    BoundTexts& texts = boundTexts(this);
    column->addWidget(texts.text(_styles.make(content, 14, QFont::Normal, TabroLabelStyles::Tone::muted, u"correctHelp"_s),
                                 &DeliveryTexts::correctPaymentHelp));

    auto* beforeBox = new QVBoxLayout;
    beforeBox->setSpacing(6);
    beforeBox->addWidget(
        texts.text(_styles.make(content, 15, QFont::DemiBold, TabroLabelStyles::Tone::text), &DeliveryTexts::correctBefore));
    beforeBox->addWidget(texts.text(_styles.make(content, 13, QFont::Normal, TabroLabelStyles::Tone::muted),
                                    &DeliveryTexts::correctBeforeHelp));
    for (const OrderPayment& payment : _payments) {
        const QString id = payment.id;
        auto* box = new QCheckBox(content);
        box->setObjectName(u"correctFrom-"_s + id);
        // The payment is captured by value, because the text is worded again on a change of
        // language.
        texts.text(box, [this, payment](const Strings&) { return _paymentText(payment); });
        // Reached by the user's ticks; apply() blocks the signal while it sets the boxes.
        // Unticking lowers before(), so the lines no longer add up until they are changed as well.
        connect(box, &QCheckBox::toggled, this, [this, id](bool on) {
            if (on)
                _chosen.insert(id);
            else
                _chosen.remove(id);
            apply();
        });
        beforeBox->addWidget(box);
        _boxes.emplace_back(id, box);
    }
    column->addLayout(beforeBox);

    column->addWidget(
        texts.text(_styles.make(content, 15, QFont::DemiBold, TabroLabelStyles::Tone::text), &DeliveryTexts::correctAfter));

    _typesLoading = new QProgressBar(content);
    _typesLoading->setObjectName(u"correctTypesLoading"_s);
    // An empty range turns the bar into a moving busy sign, as the length of the load is not
    // known.
    _typesLoading->setRange(0, 0);
    _typesLoading->setTextVisible(false);
    _typesLoading->setFixedHeight(4);
    column->addWidget(_typesLoading);

    // Runs the same load as the constructor. The button sits inside the failure notice, so it is
    // in reach just while that notice shows.
    auto* typesRetry = new TabroButton({.action = [this] { _loadTypes(); },
                                        .kind = TabroButtonKind::secondary,
                                        .compact = true,
                                        .key = u"correctTypesRetry"_s});
    texts.text(typesRetry, &DeliveryTexts::refresh);
    _typesFailedBox = new TabroNotice(
        {.tone = TabroStatus::problem, .trailing = typesRetry, .key = u"correctTypesFailed"_s}, content);
    texts.bind(_typesFailedBox, [box = _typesFailedBox](const Strings& s) { box->setTexts(s.delivery().correctTypesFailed()); });
    column->addWidget(_typesFailedBox);
    _noTypesBox = new TabroNotice({.tone = TabroStatus::attention, .key = u"correctNoWays"_s}, content);
    texts.bind(_noTypesBox, [box = _noTypesBox](const Strings& s) { box->setTexts(s.delivery().correctNoWays()); });
    column->addWidget(_noTypesBox);

    _linesBox = new QWidget(content);
    _linesColumn = new QVBoxLayout(_linesBox);
    _linesColumn->setContentsMargins(0, 0, 0, 0);
    _linesColumn->setSpacing(10);
    _addButton = new TabroButton({.glyph = TabroIcon::named(u"add"),
                                  .kind = TabroButtonKind::secondary,
                                  .compact = true,
                                  .key = u"correctAddWay"_s},
                                 _linesBox);
    // The button is the first item here, and lines are later inserted in front of it.
    _linesColumn->addWidget(_addButton, 0, Qt::AlignLeft);
    column->addWidget(_linesBox);

    const BookedReason reason = makeBookedReason(content, _styles, u"correctReason"_s, [this] { apply(); });
    texts.text(reason.label, &DeliveryTexts::correctReasonLabel);
    _reason = reason.edit;
    column->addWidget(reason.field);

    _sum = new QWidget(content);
    _sum->setObjectName(u"correctSum"_s);
    auto* sum = new QVBoxLayout(_sum);
    sum->setContentsMargins(0, 0, 0, 0);
    sum->setSpacing(2);
    // These two labels are not made by _styles, because the colour of the second depends on the
    // sums; apply() colours both.
    _totals = tabroPlainLabel(QString(), 14, QFont::Normal, theme().neutrals.text, u"correctTotals"_s);
    _sumState = tabroPlainLabel(QString(), 14, QFont::DemiBold, theme().neutrals.text, u"correctSumState"_s);
    sum->addWidget(_totals);
    sum->addWidget(_sumState);
    column->addWidget(_sum);

    _errorLine = _styles.make(content, 13, QFont::Normal, TabroLabelStyles::Tone::problem, u"correctError"_s);
    column->addWidget(_errorLine);

    // Sets the frame that apply() waits for. The dialog's members are passed by address, so the
    // parts see whether a send is running at the moment they ask.
    _parts = buildBookedDialog(this, {.content = content,
                                      .backKey = u"correctBack"_s,
                                      .submitKey = u"correctSubmit"_s,
                                      .submitKind = TabroButtonKind::main,
                                      .booked = &_booked,
                                      .sending = &_sending});
    texts.text(_parts.frame->titleLabel(),
               [number = _order.number](const Strings& s) { return s.delivery().correctPaymentTitle(number); });
}

// Does nothing once mostLines is reached, whoever calls it. A new line starts without a type and
// without an amount, so _missing() holds the submit button back until both are given.
void PaymentCorrectionDialog::_addLine() {
    if (int(_lines.size()) >= mostLines)
        return;
    auto line = std::make_unique<Line>();
    line->box = new LineBox(_linesBox);
    line->box->setIndex(int(_lines.size()));
    const TabroTheme& t = theme();
    // Coloured directly, as lines come and go; restyle() has to walk through _lines for the same
    // labels.
    tabroStyleLabel(line->box->wayLabel, 13, QFont::Medium, t.neutrals.muted);
    tabroStyleLabel(line->box->amountLabel, 13, QFont::Medium, t.neutrals.muted);
    BoundTexts& texts = boundTexts(this);
    texts.text(line->box->wayLabel, &DeliveryTexts::correctWay);
    texts.text(line->box->amountLabel, &DeliveryTexts::correctAmountLabel);
    connect(line->box->amount, &QLineEdit::textChanged, this, [this] { apply(); });
    LineBox* box = line->box;
    // Looks the line up by its box when the cross is pressed, since an index captured here would
    // be wrong after an earlier line was removed. A box whose line is already gone is not found,
    // and nothing happens.
    connect(box->remove, &QAbstractButton::clicked, this, [this, box] {
        for (int i = 0; i < int(_lines.size()); ++i)
            if (_lines[size_t(i)]->box == box)
                return _removeLine(i);
    });
    // Before the add button, which stays last.
    _linesColumn->insertWidget(int(_lines.size()), line->box);
    // Added after the box was inserted, because the old count served as its position: with two
    // lines, 2 is the place of the add button, which moves down to 3.
    _lines.push_back(std::move(line));
    apply();
}

// The last line cannot be removed, so there is at least one to fill in. An index out of range is
// ignored.
void PaymentCorrectionDialog::_removeLine(int index) {
    if (_lines.size() < 2 || index < 0 || index >= int(_lines.size()))
        return;
    // Later: the press that asked for it may still be running in the cross.
    _lines[size_t(index)]->box->release();
    // The line ends here, while its hidden box lives until the event loop deletes it.
    _lines.erase(_lines.begin() + index);
    for (int i = 0; i < int(_lines.size()); ++i)
        _lines[size_t(i)]->box->setIndex(i);
    apply();
}

// The key in shownOptions covers the types' names but not the label of the choice. Clearing it
// makes apply() hand over both in the new language.
void PaymentCorrectionDialog::retranslate() {
    // The ways' choices, the sums and the add button are worded from what is typed and loaded.
    for (const auto& line : _lines)
        line->shownOptions.clear();
    apply();
}

// Covers the labels that _styles does not know: those of the lines here, those of the sums through
// apply().
void PaymentCorrectionDialog::restyle() {
    _styles.restyle(theme());
    const TabroTheme& t = theme();
    for (const auto& line : _lines) {
        tabroStyleLabel(line->box->wayLabel, 13, QFont::Medium, t.neutrals.muted);
        tabroStyleLabel(line->box->amountLabel, 13, QFont::Medium, t.neutrals.muted);
    }
    apply();
    AppScreen::restyle();
}

// Redraws from _chosen, _lines, the loaded types and the state of the send. The handlers change
// those first and then call this, so no widget has to be kept in step elsewhere.
void PaymentCorrectionDialog::apply() {
    if (!_parts.frame)
        return;
    const Strings& s = Strings::of(this);
    const DeliveryTexts& d = s.delivery();
    const TabroTheme& t = theme();

    for (const auto& [id, box] : _boxes) {
        // setChecked() would otherwise emit toggled and start this method again from inside the
        // loop.
        const QSignalBlocker quiet(box);
        box->setChecked(_chosen.contains(id));
        box->setEnabled(!_sending);
    }

    // Exactly one of the four shows: the bar while loading, the notice after a failure, the other
    // notice when no type fits, or the lines. A failure goes before types loaded earlier.
    const bool loaded = _types.has_value();
    _typesLoading->setVisible(!loaded && !_typesFailed);
    _typesFailedBox->setVisible(_typesFailed);
    _noTypesBox->setVisible(loaded && !_typesFailed && _types->isEmpty());
    _linesBox->setVisible(loaded && !_typesFailed && !_types->isEmpty());

    std::vector<std::pair<QVariant, QString>> options;
    QString optionsKey;
    if (_types)
        for (const PaymentType& type : *_types) {
            QString name = type.title();
            // A type without a title is listed under its method's name.
            if (name.isEmpty())
                name = d.paymentMethod(type.method);
            const QString& id = type.id;
            options.emplace_back(id, name);
            // Ids and names both go into the key, so a renamed type also counts as a change.
            optionsKey += id + u'\n' + name + u'\n';
        }
    const bool many = _lines.size() >= 2;
    for (const auto& line : _lines) {
        LineBox* box = line->box;
        // The choice shows the owner's value: it is handed the new one after every pick.
        const QString shown = optionsKey + u'\x1f' + line->typeId.value_or(QString());
        // Typing an amount also leads here. Comparing the key first leaves the choice alone then,
        // instead of giving it new parameters at each keystroke.
        if (line->shownOptions != shown) {
            line->shownOptions = shown;
            Line* self = line.get();
            box->way->setParams(
                {.value = line->typeId ? std::optional<QVariant>(*line->typeId) : std::nullopt,
                 .options = options,
                 .onChanged =
                     [this, self](const QVariant& value) {
                         // An empty pick unsets the type again, and _missing() then asks for one.
                         if (value.isValid() && !value.toString().isEmpty())
                             self->typeId = value.toString();
                         else
                             self->typeId.reset();
                         apply();
                     },
                 .label = d.correctWay()});
        }
        box->way->setEnabled(!_sending);
        box->amount->setEnabled(!_sending);
        // With a single line the cross is hidden, matching _removeLine(), which would refuse.
        box->remove->setVisible(many);
        box->remove->setEnabled(!_sending);
        box->remove->setToolTip(d.correctRemoveWay());
        box->remove->setAccessibleName(d.correctRemoveWay());
    }
    // Without an action at mostLines or during a send; _addLine() checks the count itself too.
    _addButton->setParams({.label = d.correctAddWay(),
                           .action = int(_lines.size()) < mostLines && !_sending
                                         ? std::function<void()>([this] { _addLine(); })
                                         : std::function<void()>(),
                           .glyph = TabroIcon::named(u"add"),
                           .kind = TabroButtonKind::secondary,
                           .compact = true,
                           .key = u"correctAddWay"_s});

    const Tiyn was = before();
    const std::optional<Tiyn> now = after();
    // When a line has no usable amount, after() is absent and the new total shows as zero.
    _totals->setText(d.correctTotals(moneyText(was), moneyText(now.value_or(0))));
    tabroStyleLabel(_totals, 14, QFont::Normal, t.neutrals.text);
    if (now && *now == was) {
        _sumState->setText(d.correctSumOk());
        tabroStyleLabel(_sumState, 14, QFont::DemiBold, t.success.foreground);
    } else {
        // With 5000 before, lines of 3000 are short by 2000 and lines of 6000 are 1000 too much.
        // The smaller is taken from the larger, so the difference shown is not negative.
        const Tiyn have = now.value_or(0);
        _sumState->setText(have < was ? d.correctShort(moneyText(was - have))
                                      : d.correctExtra(moneyText(have - was)));
        tabroStyleLabel(_sumState, 14, QFont::DemiBold, t.problem.foreground);
    }

    _errorLine->setText(_error.value_or(QString()));
    _errorLine->setVisible(_error.has_value());

    const std::optional<QString> missing = _missing();
    showBackButton(_parts.back, s, _sending, [this] { _booked.close(); }, u"correctBack"_s);
    // There is no action until the types have loaded, even if nothing else is missing. The missing
    // text is worked out anew on each redraw.
    _parts.submit->setParams({.label = _sending ? d.correcting() : d.correctButton(),
                              .action = _sending || !loaded ? std::function<void()>() : [this] { _send(); },
                              .kind = TabroButtonKind::main,
                              .missing = missing,
                              // Whatever the message, a short reason is where the user goes next.
                              .onMissing =
                                  [this] {
                                      if (_reasonShort())
                                          _reason->setFocus(Qt::OtherFocusReason);
                                  },
                              .key = u"correctSubmit"_s});
}

void PaymentCorrectionDialog::_loadTypes() {
    // Cleared before apply(), so a retry replaces the failure notice by the loading bar at once.
    _typesFailed = false;
    apply();
    calls().run(kTypes, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        try {
            auto typesCall = FinanceApi(controller()).paymentTypes(false);
            const QList<PaymentType> types = co_await ticket.step(typesCall);
            _types = correctionTypes(types);
        } catch (const TabroFlowEnded&) {
            // An ended flow must pass through. The handler below would take it for a failed load,
            // and the coroutine would go on to redraw the dialog.
            throw;
        } catch (...) {
            // Other failures show as the notice with its retry button, and _error stays free for
            // the send.
            _typesFailed = true;
        }
        apply();
    });
}

// Stops silently when the action is not offered for the order's restaurant, when a send is
// running, when the types are not loaded or when something is still missing.
void PaymentCorrectionDialog::_send() {
    if (!offersAction(controller(), u"order/paymentCorrection"_s, _order.restaurantId))
        return;
    if (_sending || !_types || _missing())
        return;
    _sending = true;
    _error.reset();
    // The ids and lines are copied before the call starts, so it carries the choice as it was at
    // the press.
    QStringList ids;
    for (const OrderPayment& payment : _payments)
        if (_chosen.contains(payment.id))
            ids.append(payment.id);
    QList<PaymentCorrectionLine> lines;
    for (const auto& line : _lines)
        lines.append({.amount = correctionAmount(line->box->amount->text()).value_or(0),
                      .paymentTypeId = line->typeId.value_or(QString())});
    apply();
    calls().run(kSend, [this, ids, lines](TabroCallTicket& ticket) -> QCoro::Task<void> {
        const std::shared_ptr<OperationKeys> keys = controller().api().keys();
        // _operation goes with the request and also into OperationRecorded, so both speak of the
        // same name. It does not change between attempts.
        auto correctionCall =
            OrdersApi(controller()).correctPayment(_order.id, lines, _operation, ids, _reason->text());
        auto sendCall = sendBooked(ticket, _booked, correctionCall,
                                   {.dialog = this,
                                    .sending = &_sending,
                                    .ifBooked = OperationRecorded(_operation, keys),
                                    .texts = [](const Strings& strings) {
                                        const DeliveryTexts& d = strings.delivery();
                                        return SendFailureTexts{.offline = d.correctOffline(),
                                                                .failed = d.correctFailed(),
                                                                .unanswered = d.correctionUnanswered()};
                                    }});
        const BookedSendOutcome sent = co_await ticket.step(sendCall);
        // The dialog is finished with at this point, so neither _error nor the widgets are
        // touched.
        if (sent.ended)
            co_return;
        _error = sent.message;
        // When this closes the dialog there is nothing left to redraw. Otherwise apply() shows the
        // message, and the lines keep what was typed for another attempt.
        if (_booked.closeIfRecorded())
            co_return;
        apply();
    });
}

// While the correction is on its way, Escape and a press beside the dialog do nothing: its
// outcome must reach the opener.
bool PaymentCorrectionDialog::eventFilter(QObject* watched, QEvent* event) {
    // Sees the route's events because the constructor installed the filter there; without a route
    // none arrive from it.
    if (_booked.holds(_sending, watched, event))
        return true;
    return AppScreen::eventFilter(watched, event);
}

QCoro::Task<std::optional<PaymentCorrectionDone>>
openPaymentCorrection(QWidget* context, BusinessController& controller, Order order, PageRefresh refresh) {
    // Shared by the dialog and the waiting task, so it can be read after the dialog has been
    // deleted.
    const auto end = std::make_shared<PaymentCorrectionEnd>();
    TabroRoute* route = PaymentCorrectionDialog::show(context, controller, std::move(order), end);
    return bookedDialogResult<PaymentCorrectionDone>(context, route, end, std::move(refresh));
}

#include "moc_payment_correction_dialog.cpp"
