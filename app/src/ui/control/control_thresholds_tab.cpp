/*
 * The tab edits a fixed table of numeric limits, and its fields, checks and sections are all
 * produced by walking that table. A loaded record goes through _fill, which keeps it in _settings,
 * writes the field texts and builds the form the first time. After that, edits and call or
 * language changes lead to apply, which derives the errors, the button's words and its action from
 * the field texts and _settings. _save sends the changed values with the reason, and the answer
 * passes through _fill again, so it becomes the new base for comparison.
 */
#include "state/control/control_api.h"
#include "ui/control/control_thresholds_tab.h"

#include "i18n/common/strings.h"
#include "state/common/business_controller.h"
#include "theme/tabro_theme.h"
#include "ui/common/guard.h"
#include "ui/common/message_area.h"
#include "ui/common/page.h"
#include "ui/common/page_loading.h"
#include "ui/common/retext.h"
#include "widgets/controls.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
// These words tie a threshold to its section: they are compared in groupTitle and groupNote and
// become part of the section's object name, such as group-stock.
const QString kStock = u"stock"_s;
const QString kMoney = u"money"_s;
const QString kTill = u"till"_s;
const QString kKitchen = u"kitchen"_s;
const QString kDevices = u"devices"_s;
constexpr int kUnitWidth = 32;

QString groupTitle(const ControlTexts& t, const QString& group) {
    if (group == kStock)
        return t.groupStock();
    if (group == kMoney)
        return t.groupMoney();
    if (group == kTill)
        return t.groupTill();
    if (group == kKitchen)
        return t.groupKitchen();
    // Whatever is not matched above is titled as devices, so a new group needs its own branch
    // here.
    return t.groupDevices();
}

std::optional<QString> groupNote(const ControlTexts& t, const QString& group) {
    if (group == kStock)
        return t.groupStockNote();
    if (group == kTill)
        return t.groupTillNote();
    if (group == kDevices)
        return t.groupDevicesNote();
    // Money and kitchen have no note; the re-wording callback in _build turns this none into an
    // empty string.
    return std::nullopt;
}

// What a trimmed field text reads as: the whole part and whether a fraction other than zero
// follows. Exact for any length, so no value passes through a binary fraction.
struct Reading {
    qint64 whole = 0;
    bool fraction = false;
};

// Splits at the first point or comma: "12,05" gives whole 12 with a fraction, "12.00" gives whole
// 12 without one. Text that is no number would read as 0, so _error checks the pattern first; its
// limit of 12 digits also keeps the whole part within qint64.
Reading readingOf(const QString& text) {
    const qsizetype point = text.indexOf(QRegularExpression(u"[.,]"_s));
    const QString head = point < 0 ? text : text.left(point);
    const QString tail = point < 0 ? QString() : text.mid(point + 1);
    return {.whole = head.toLongLong(), .fraction = tail.contains(QRegularExpression(u"[1-9]"_s))};
}
} // namespace

// Limits are inclusive. A maximum for a whole threshold has to stay within four digits and a
// minimum has to be 0 or 1, because _error accepts no longer whole number and has only the "at
// least one" message for a value that is too small.
const QList<Threshold>& controlThresholds() {
    static const QList<Threshold> thresholds{
        {.group = kStock, .key = u"wasteOverNormPct"_s, .unit = u"pct"_s, .minimum = 0, .maximum = 100},
        {.group = kStock,
         .key = u"lotExpiryWarnHours"_s,
         .unit = u"h"_s,
         .whole = true,
         .minimum = 0,
         .maximum = 720},
        {.group = kStock, .key = u"stockDiscrepancyMinAmount"_s, .unit = u"tenge"_s, .minimum = 0},
        {.group = kStock, .key = u"writeOffAnomalyAmount"_s, .unit = u"tenge"_s, .minimum = 0},
        {.group = kStock, .key = u"writeOffSpikeFactor"_s, .unit = {}, .minimum = 1},
        {.group = kMoney, .key = u"moneyVarianceP1"_s, .unit = u"tenge"_s, .minimum = 0},
        {.group = kMoney,
         .key = u"courierDebtHours"_s,
         .unit = u"h"_s,
         .whole = true,
         .minimum = 1,
         .maximum = 720},
        {.group = kTill, .key = u"exceptionFactor"_s, .unit = {}, .minimum = 1, .maximum = 100},
        {.group = kKitchen,
         .key = u"lateOrdersP1"_s,
         .unit = u"pcs"_s,
         .whole = true,
         .minimum = 1,
         .maximum = 1000},
        {.group = kKitchen, .key = u"kitchenOverdueRedPct"_s, .unit = u"pct"_s, .minimum = 0, .maximum = 100},
        {.group = kKitchen,
         .key = u"noCourierMinutes"_s,
         .unit = u"min"_s,
         .whole = true,
         .minimum = 1,
         .maximum = 240},
        {.group = kKitchen, .key = u"deliverySlaRedPct"_s, .unit = u"pct"_s, .minimum = 0, .maximum = 100},
        {.group = kDevices,
         .key = u"deviceOfflineMinutes"_s,
         .unit = u"min"_s,
         .whole = true,
         .minimum = 1,
         .maximum = 1440},
        {.group = kDevices,
         .key = u"equipmentLeadMinutes"_s,
         .unit = u"min"_s,
         .whole = true,
         .minimum = 0,
         .maximum = 720},
        {.group = kDevices,
         .key = u"autoResolveAfterMinutes"_s,
         .unit = u"min"_s,
         .whole = true,
         .minimum = 0,
         .maximum = 1440},
    };
    return thresholds;
}

// _build places only thresholds whose group is listed here, while _valid checks the whole table,
// so a group missing from this list could block saving with an error that has no place in the
// form.
const QStringList& controlThresholdGroups() {
    static const QStringList groups{kStock, kMoney, kTill, kKitchen, kDevices};
    return groups;
}

QString thresholdText(const std::optional<QString>& value) {
    QString text = value.value_or(QString());
    // Zeros are dropped only after a point, otherwise "100" would become "1". "12.50" turns into
    // "12,5", and "100.00" into "100", since the pattern takes the point along when nothing but
    // zeros follows it.
    if (text.contains(u'.')) {
        static const QRegularExpression zeros(u"\\.?0+$"_s);
        text.remove(zeros);
    }
    text.replace(u'.', u',');
    return text;
}

ControlThresholdsTab::ControlThresholdsTab(BusinessController& controller, QWidget* parent)
    : AppScreen(controller, parent) {
    setObjectName(u"controlThresholdsTab"_s);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    _stack = new QStackedWidget(this);
    _stack->addWidget(new PageLoading(this));
    layout->addWidget(_stack);
    // The button's action depends on whether a save is running, so a change in the calls has to
    // reach apply as well as an edit does.
    connect(&calls(), &TabroScreenCalls::changed, this, [this] { apply(); });
    _load();
}

void ControlThresholdsTab::_load() {
    calls().run(u"load"_s, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        auto settingsCall = guard(this, [c] { return ControlApi(*c).controlSettings(); });
        const std::optional<ControlSettings> record = co_await ticket.step(settingsCall);
        // Without a record the stack stays on the loading page, and loaded is not emitted.
        if (!record)
            co_return;
        _fill(*record);
        Q_EMIT loaded();
    });
}

void ControlThresholdsTab::_fill(const ControlSettings& record) {
    // Set before the fields are written: each setText that alters a text fires textChanged and so
    // apply, which compares the fields with _settings.
    _settings = record;
    // Both whole and decimal fields take no sign; ASCII digits only, since other scripts'
    // digits would reach the server as typed.
    static const QRegularExpression wholeInput(u"[0-9]*"_s);
    static const QRegularExpression decimalInput(u"[0-9.,]*"_s);
    for (const Threshold& threshold : controlThresholds()) {
        // A later fill finds the field already here and only replaces its text, so the signal
        // connection and the error label are made once per key.
        QLineEdit* field = _fields.value(threshold.key);
        if (!field) {
            field = new QLineEdit(this);
            field->setObjectName(threshold.key);
            // The validator limits the characters, not the shape: "1,,2" can still be typed, and
            // _error is what reports it.
            field->setValidator(
                new QRegularExpressionValidator(threshold.whole ? wholeInput : decimalInput, field));
            field->setInputMethodHints(threshold.whole ? Qt::ImhDigitsOnly : Qt::ImhFormattedNumbersOnly);
            connect(field, &QLineEdit::textChanged, this, [this] { apply(); });
            _fields.insert(threshold.key, field);
            auto* error = new QLabel(this);
            error->setObjectName(u"error-"_s + threshold.key);
            error->setTextFormat(Qt::PlainText);
            error->setWordWrap(true);
            _errors.insert(threshold.key, error);
        }
        // The text comes from the same function that _changes compares with, so a freshly filled
        // field does not count as changed.
        field->setText(thresholdText(record.threshold(threshold.key)));
    }
    // The reason field is left alone by a fill; _save clears it itself after an answer.
    if (!_reason) {
        _reason = new QLineEdit(this);
        _reason->setObjectName(u"thresholdsReason"_s);
        _reason->setMaxLength(500);
        connect(_reason, &QLineEdit::textChanged, this, [this] { apply(); });
    }
    // _build takes the fields, the error labels and the reason from the members, so all of them
    // must exist by now.
    if (!_scroll)
        _build();
    // During the first fill the calls from textChanged returned early for lack of a button, so
    // this is the first one that sets the errors and the button.
    apply();
}

void ControlThresholdsTab::_build() {
    const KeepFocus focus(this);
    const ControlTexts& t = Strings::of(this).control();
    if (!_scroll) {
        _scroll = new QScrollArea;
        _scroll->setWidgetResizable(true);
        _scroll->setFrameShape(QFrame::NoFrame);
        _stack->addWidget(_scroll);
    }
    // The fields move into the new form: what is typed, and where, stays.
    for (QLineEdit* field : std::as_const(_fields))
        field->setParent(this);
    // QScrollArea deletes its previous widget in setWidget, together with the children. Whatever
    // must outlive a form therefore has to hang on the page before the swap.
    for (QLabel* error : std::as_const(_errors))
        error->setParent(this);
    _reason->setParent(this);
    const int scrolled = _scroll->verticalScrollBar()->value();

    auto* outer = new QWidget;
    auto* outerLayout = new QVBoxLayout(outer);
    outerLayout->setContentsMargins(pagePadding(this));
    auto* column = new QWidget;
    column->setObjectName(u"controlThresholds"_s);
    auto* sections = new QVBoxLayout(column);
    sections->setContentsMargins(0, 0, 0, 0);
    sections->setSpacing(16);
    for (const QString& group : controlThresholdGroups()) {
        std::vector<QWidget*> fields;
        for (const Threshold& threshold : controlThresholds()) {
            if (threshold.group != group)
                continue;
            auto* box = new QWidget;
            auto* stack = new QVBoxLayout(box);
            stack->setContentsMargins(0, 0, 0, 0);
            stack->setSpacing(4);
            auto* line = new QHBoxLayout;
            line->setContentsMargins(0, 0, 0, 0);
            line->setSpacing(8);
            QLineEdit* field = _fields.value(threshold.key);
            line->addWidget(field, 1);
            // setParent hides a widget, so the field has to be shown again explicitly. The error
            // labels are not shown here, because apply decides their visibility.
            field->show();
            // One column for the units, so the fields line up whatever their suffix.
            const QString suffix = t.unit(threshold.unit);
            // Either way the column takes 40 pixels: 8 of spacing and a 32 pixel label, or one
            // spacer of the same sum.
            if (!suffix.isEmpty()) {
                QLabel* unit = tabroMakeLabel(box, suffix, false);
                unit->setObjectName(u"unit-"_s + threshold.key);
                unit->setFixedWidth(kUnitWidth);
                // The callback asks for the texts anew instead of keeping t, so it gets the words
                // of the language in force when it runs. The unit code is captured by value for
                // that later call.
                retextOnLanguage(unit, [this, unit, kind = threshold.unit] {
                    unit->setText(Strings::of(this).control().unit(kind));
                });
                line->addWidget(unit);
            } else {
                // A spacer takes no layout spacing before it.
                line->addSpacing(line->spacing() + kUnitWidth);
            }
            stack->addLayout(line);
            stack->addWidget(_errors.value(threshold.key));
            auto* labelled = new TabroFieldGroup({.label = t.threshold(threshold.key), .child = box});
            retextOnLanguage(labelled, [this, labelled, key = threshold.key] {
                labelled->setTexts(Strings::of(this).control().threshold(key));
            });
            fields.push_back(labelled);
        }
        auto* section = new TabroFormSection(
            {.title = groupTitle(t, group), .note = groupNote(t, group), .fields = fields});
        section->setObjectName(u"group-"_s + group);
        retextOnLanguage(section, [this, section, group] {
            const ControlTexts& now = Strings::of(this).control();
            section->setTitle(groupTitle(now, group));
            section->setNote(groupNote(now, group).value_or(QString()));
        });
        sections->addWidget(section);
    }
    _reason->show();
    auto* reasonGroup =
        new TabroFieldGroup({.label = t.changeReasonLabel(), .note = t.changeReasonHint(), .child = _reason});
    retextOnLanguage(reasonGroup, [this, reasonGroup] {
        const ControlTexts& now = Strings::of(this).control();
        reasonGroup->setTexts(now.changeReasonLabel(), now.changeReasonHint());
    });
    sections->addWidget(reasonGroup);
    auto* buttonLine = new QHBoxLayout;
    buttonLine->setContentsMargins(0, 0, 0, 0);
    buttonLine->addStretch(1);
    // From here on apply no longer returns early, so the button must come after the fields and
    // their error labels exist.
    _saveButton = new TabroButton({.label = t.saveThresholds(), .key = u"saveThresholds"_s});

    buttonLine->addWidget(_saveButton);
    sections->addLayout(buttonLine);
    outerLayout->addWidget(new TabroFormWidth(column, 720));
    outerLayout->addStretch(1);
    _scroll->setWidget(outer);
    _scroll->verticalScrollBar()->setValue(scrolled);
    // Replaces the loading page, which was the stack's first widget.
    _stack->setCurrentWidget(_scroll);
}

void ControlThresholdsTab::retranslate() {
    // The form's parts re-word themselves; the state's words (errors, the button's) follow here.
    if (_scroll)
        apply();
}

// The checks run from shape to range, and the first failure is the one shown. An empty field fails
// the pattern, so each threshold needs a value.
std::optional<QString> ControlThresholdsTab::_error(const Threshold& threshold) const {
    const ControlTexts& t = Strings::of(this).control();
    static const QRegularExpression whole(QRegularExpression::anchoredPattern(u"[0-9]{1,4}"_s));
    static const QRegularExpression decimal(
        QRegularExpression::anchoredPattern(u"[0-9]{1,12}([.,][0-9]{1,2})?"_s));
    const QString text = _fields.value(threshold.key)->text().trimmed();
    if (threshold.whole && !whole.match(text).hasMatch())
        return t.wholeNumberError();
    if (!threshold.whole && !decimal.match(text).hasMatch())
        return t.twoDecimals();
    const Reading value = readingOf(text);
    // Comparing the whole part is enough because the minimum is an integer: "0,99" has whole part
    // 0 and fails a minimum of 1. No sign passes the patterns, so a minimum of 0 cannot be missed.
    if (value.whole < threshold.minimum)
        return t.atLeastOne();
    // At the limit itself the fraction decides: with a maximum of 100, "100,00" passes and
    // "100,01" does not.
    if (threshold.maximum &&
        (value.whole > *threshold.maximum || (value.whole == *threshold.maximum && value.fraction)))
        return t.atMost(*threshold.maximum);
    return std::nullopt;
}

// Changes are listed even when their values are invalid, so that the button can tell an edited
// form from a saved one; _valid is the separate test for sending.
QList<ThresholdChange> ControlThresholdsTab::_changes() const {
    QList<ThresholdChange> changes;
    if (!_settings)
        return changes;
    static const QRegularExpression digits(QRegularExpression::anchoredPattern(u"[0-9]{1,9}"_s));
    for (const Threshold& threshold : controlThresholds()) {
        QString text = _fields.value(threshold.key)->text().trimmed();
        // The comparison is between texts as displayed: a stored "12.50" is shown as "12,5", and
        // that untouched text is no change.
        if (text == thresholdText(_settings->threshold(threshold.key)))
            continue;
        // The value starts as none and is filled only when the text can be sent. Decimals go out
        // with a point, so "2,5" becomes "2.5".
        ThresholdChange change{.key = threshold.key, .value = std::nullopt, .whole = threshold.whole};
        if (!threshold.whole)
            change.value = text.replace(u',', u'.');
        else if (digits.match(text).hasMatch())
            change.value = text;
        // else a cleared field: still a change; its error keeps it from being sent.
        changes.append(change);
    }
    return changes;
}

bool ControlThresholdsTab::_valid() const {
    // The reason needs at least three characters after trimming, so spaces alone do not count.
    // Testing _settings first also covers the time before the load, when the fields looked up
    // below do not exist.
    if (!_settings || !_reason || _reason->text().trimmed().size() < 3)
        return false;
    for (const Threshold& threshold : controlThresholds())
        if (_error(threshold))
            return false;
    return true;
}

bool ControlThresholdsTab::saving() const {
    // The name has to match the one _save passes to run, or the button would stay active during a
    // save.
    return calls().busy(u"save"_s);
}

void ControlThresholdsTab::apply() {
    // The first _fill triggers this while some fields are still to be created, and _error would
    // then dereference a null field. The button is made last, so its presence means that the
    // fields are there.
    if (!_saveButton)
        return;
    const ControlTexts& t = Strings::of(this).control();
    const QColor errorColor = theme().problem.foreground;
    for (const Threshold& threshold : controlThresholds()) {
        QLabel* label = _errors.value(threshold.key);
        const std::optional<QString> error = _error(threshold);
        label->setText(error.value_or(QString()));
        label->setVisible(error.has_value());
        tabroStyleLabel(label, 12, 400, errorColor);
    }
    const bool changed = !_changes().isEmpty();
    // An unchanged form words the button as saved, whether or not the reason has text.
    _saveButton->setLabel(changed ? t.saveThresholds() : t.thresholdsSaved());
    const bool ready = changed && !saving() && _valid();
    // An empty function takes the action away when nothing has changed, a save is running or
    // something is invalid.
    _saveButton->setAction(ready ? std::function<void()>([this] { _save(); }) : std::function<void()>());
}

void ControlThresholdsTab::_save() {
    // The button already withholds its action in these cases, but _save is public and can be
    // called directly, so it checks again.
    if (saving() || !_valid())
        return;
    const QList<ThresholdChange> changes = _changes();
    if (changes.isEmpty())
        return;
    const QString reason = _reason->text().trimmed();
    // The changes and the reason are captured as they stand now, so edits made while the call runs
    // do not alter what is sent.
    calls().run(u"save"_s, [this, changes, reason](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        auto saveCall = guard(this, [c, changes, reason] { return ControlApi(*c).saveControlSettings(changes, reason); });
        const std::optional<ControlSettings> answer = co_await ticket.step(saveCall);
        // Without an answer the typed values and the reason stay for another try; settled is
        // emitted in both cases.
        if (answer) {
            _fill(*answer);
            // The reason belongs to one save. Clearing it means that the next change needs a new
            // one before _valid passes.
            _reason->clear();
            showInfo(this, Strings::of(this).control().thresholdsSaved());
        }
        apply();
        Q_EMIT settled();
    });
    // Takes the action from the button once the call has been started, since saving is part of the
    // test in apply.
    apply();
}

#include "moc_control_thresholds_tab.cpp"
