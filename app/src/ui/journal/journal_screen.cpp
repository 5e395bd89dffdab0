/*
 * Draws the journal section: a strip of tabs, the first being the feed of entries with its search,
 * filters, templates, paging and Excel export. One JournalFilters value drives the feed; each
 * search, sheet, chip, template or related-events choice makes a new value, and setting it reloads
 * from the first page. The section first reads the dictionary of words, then builds the tabs
 * around it, and passes a metric picked in the activity tab to the feed through a JournalPending
 * that both hold. Network calls run as keyed flows, and dialogs give their result back through the
 * route that shows them.
 */
#include "ui/journal/journal_screen.h"

#include "api/api_exception.h"
#include "async/owner_watch.h"
#include "format/display_forms.h"
#include "i18n/common/strings.h"
#include "i18n/control/journal_texts.h"
#include "i18n/reports/reports_texts.h"
#include "i18n/tabro_language.h"
#include "i18n/tabro_strings.h"
#include "state/common/business_controller.h"
#include "state/reports/report_filter.h"
#include "state/staff/roles_api.h"
#include "theme/tabro_icon.h"
#include "ui/common/bound_texts.h"
#include "ui/common/guard.h"
#include "ui/common/message_area.h"
#include "ui/common/page.h"
#include "ui/common/reload_mixins.h"
#include "ui/common/report_export.h"
#include "ui/common/retext.h"
#include "ui/common/role_label.h"
#include "ui/common/section_tabs.h"
#include "ui/common/theme_inks.h"
#include "ui/common/value_texts.h"
#include "ui/common/wrap_layout.h"
#include "ui/journal/journal_activity.h"
#include "ui/journal/journal_common.h"
#include "ui/journal/journal_entry_card.h"
#include "ui/journal/journal_importance.h"
#include "ui/journal/journal_integrity.h"
#include "ui/reports/report_page.h"
#include "widgets/charts.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/overlay.h"
#include "widgets/tabro_spinner.h"
#include "widgets/workspace.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QScrollArea>
#include <QSet>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Keys of the flows run through calls(). Paging, the templates and the dictionary each have their
// own, so reading the templates again does not drop a page that is on its way.
const QString kPage = u"page"_s;
const QString kViews = u"views"_s;
const QString kWords = u"words"_s;
// The panel's rounded corners and its line: the height of its foot.
constexpr int kPanelFoot = 17;

// Copies a change into a field only when the change was given; a change left out keeps the field's
// present value. This is what lets copy() take a sparse set of changes.
template <typename T> void given(std::optional<T>& field, const JournalFilters::Given<T>& change) {
    if (change)
        field = *change;
}

// A null variant stands for "no filter" in the pickers' options, and optionalOf() turns it back
// into none. An empty string is still a value on the way in, so the two states stay apart.
QVariant variantOf(const std::optional<QString>& value) {
    return value ? QVariant(*value) : QVariant();
}

std::optional<QString> optionalOf(const QVariant& value) {
    return value.isNull() ? std::nullopt : std::optional<QString>(value.toString());
}

// Wraps the shared task in a task of its own that the section's flow can step through. The local
// variable holds the shared task for as long as the wait lasts. The language is read once, when
// the task starts.
QCoro::Task<JournalWords> wordsOf(BusinessController& c) {
    const TabroSharedTask<JournalWords> words = journalWords(c, c.language().value());
    co_return co_await words;
}

} // namespace

// ---- the filter value ----------------------------------------------------------------------

JournalFilters JournalFilters::copy(const Change& change) const {
    // Works on a copy, so the filters a dialog or the feed holds stay as they are until the result
    // is set.
    JournalFilters out = *this;
    given(out.section, change.section);
    given(out.eventType, change.eventType);
    given(out.userId, change.userId);
    given(out.roleCode, change.roleCode);
    given(out.result, change.result);
    given(out.origin, change.origin);
    // This field and numberKind are plain values without a "none" state, so they are assigned
    // directly and not through given().
    if (change.errorsOnly)
        out.errorsOnly = *change.errorsOnly;
    if (change.numberKind)
        out.numberKind = *change.numberKind;
    given(out.number, change.number);
    given(out.correlationId, change.correlationId);
    given(out.metric, change.metric);
    given(out.metricLabel, change.metricLabel);
    given(out.q, change.q);
    given(out.importance, change.importance);
    given(out.device, change.device);
    return out;
}

JournalQuery JournalFilters::query(const ReportFilter& filter) const {
    // The period, restaurant and city come from the report filter, the rest from the journal's own
    // filters. The metric's label is left out: it only words a chip and plays no part in the
    // query.
    JournalQuery out{.from = ymd(filter.from),
                     .to = ymd(filter.to),
                     .restaurantId = filter.scope.restaurantId,
                     .cityId = filter.scope.cityId,
                     .userId = userId,
                     .roleCode = roleCode,
                     .section = section,
                     .eventType = eventType,
                     .result = result,
                     .origin = origin,
                     .errorsOnly = errorsOnly,
                     .correlationId = correlationId,
                     .metric = metric,
                     .q = q,
                     .importance = importance,
                     .device = device};
    // One number field serves three kinds, and the kind decides which query field gets it. With
    // kind SHIFT and number 42 only tillSessionNo becomes 42; the order and cash operation numbers
    // stay empty. Without a number the chosen field is set to none.
    if (numberKind == u"ORDER")
        out.orderNo = number;
    else if (numberKind == u"SHIFT")
        out.tillSessionNo = number;
    else if (numberKind == u"CASH")
        out.cashOperationNo = number;
    return out;
}

JournalViewFilters JournalFilters::template_() const {
    // Keeps only what a template stores. The number and its kind, the related-events id and the
    // metric with its label are dropped, as JournalViewFilters is given none of them here. An
    // empty search text is stored as none, so it does not count as a filter.
    return JournalViewFilters{.section = section,
                              .eventType = eventType,
                              .userId = userId,
                              .roleCode = roleCode,
                              .result = result,
                              .origin = origin,
                              .errorsOnly = errorsOnly,
                              .importance = importance,
                              .device = device,
                              .q = q && !q->isEmpty() ? q : std::nullopt};
}

JournalFilters JournalFilters::of(const JournalViewFilters& saved) {
    // The way back from template_(). Fields a template does not carry take their defaults, so
    // using a template also ends a number, metric or related-events filter that was set before.
    return JournalFilters{.section = saved.section,
                          .eventType = saved.eventType,
                          .userId = saved.userId,
                          .roleCode = saved.roleCode,
                          .result = saved.result,
                          .origin = saved.origin,
                          .errorsOnly = saved.errorsOnly,
                          .q = saved.q,
                          .importance = saved.importance,
                          .device = saved.device};
}

int JournalFilters::count() const {
    int n = 0;
    // Counts what the filter sheet can set: these eight fields, the number and the errors switch.
    // With a section, a role and errorsOnly set the result is 3. The search text, metric and
    // related-events id are not counted, since the sheet has no row for them.
    for (const std::optional<QString>* field :
         {&section, &eventType, &userId, &roleCode, &result, &origin, &importance, &device})
        n += field->has_value() ? 1 : 0;
    n += number ? 1 : 0;
    n += errorsOnly ? 1 : 0;
    return n;
}

bool JournalFilters::any() const {
    // Wider than count(): a search text, a metric or a related-events id also narrows the feed.
    // The empty feed uses this to choose between its two messages.
    return count() > 0 || correlationId || metric || (q && !q->isEmpty());
}

const JournalFilters& journalDefaultFilters() {
    // One shared value made on first use and returned by reference; callers take a copy() or
    // assign from it.
    static const JournalFilters value{};
    return value;
}

// ---- helpers over the dictionary -----------------------------------------------------------

QString roleLabelOf(const RoleRecord& role, const Strings& strings) {
    return roleLabel(role, strings);
}

// A code that is not in the dictionary gives an empty string, so a caller that needs a visible
// word has to supply its own.
QString _named(const QList<JournalCode>& codes, const QString& code) {
    for (const JournalCode& item : codes)
        if (item.code == code)
            return item.name;
    return {};
}

// Maps a section's code to the area that covers it. TILL and SYSTEM are areas of their own, and a
// code not listed here counts as SETTINGS, so a new section falls under that area until it is
// added above.
QString _areaOfSection(const QString& code) {
    if (code == u"ORDERS" || code == u"DELIVERY" || code == u"KITCHEN")
        return u"ORDERS"_s;
    if (code == u"PAYMENTS" || code == u"FINANCE" || code == u"PAYROLL" || code == u"STOCK" ||
        code == u"PURCHASING")
        return u"FINANCE"_s;
    if (code == u"TILL" || code == u"SYSTEM")
        return code;
    return u"SETTINGS"_s;
}

QList<JournalCode> _sections(const JournalWords& words) {
    // Offers only the sections whose area is among the areas in the dictionary, in the
    // dictionary's order. With areas holding just ORDERS, the sections ORDERS, DELIVERY and
    // KITCHEN pass and TILL does not.
    const QSet<QString> areas(words.areas.cbegin(), words.areas.cend());
    QList<JournalCode> out;
    for (const JournalCode& section : words.sections)
        if (areas.contains(_areaOfSection(section.code)))
            out << section;
    return out;
}

// ---- the list picker -----------------------------------------------------------------------

Pick::Pick(BusinessController& controller, Params params, QWidget* parent)
    : AppScreen(controller, parent), _params(std::move(params)) {
    setObjectName(_params.key);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 10, 16, 10);
    column->setSpacing(2);
    _title = inkedLabel(nullptr, _params.label, 12, 500, LabelInk::muted);
    // shown() reads the options handed in with the parameters. The filter sheet creates its
    // pickers without options, so their value is blank until setChoice() fills them.
    _value = inkedLabel(nullptr, shown(), 15, 500, LabelInk::text);
    _value->setObjectName(_params.key + u"Value"_s);
    column->addWidget(_title);
    column->addWidget(_value);
    setAccessibleName(_params.label);
}

// Replaces the label, value and options together, so the text shown is looked up among the options
// that belong to the value. The change handler, the key and the last flag stay as constructed, and
// onChanged is not called from here.
void Pick::setChoice(const QString& label, const QVariant& value, Options options) {
    _params.label = label;
    _params.value = value;
    _params.options = std::move(options);
    _title->setText(label);
    _value->setText(shown());
    setAccessibleName(label);
}

// Finds the text of the current value by comparing variants. A value that matches no option falls
// back to the first option's text, and a picker without options shows nothing.
QString Pick::shown() const {
    for (const auto& [value, text] : _params.options) {
        if (value == _params.value)
            return text;
    }
    return _params.options.empty() ? QString() : _params.options.front().second;
}

TabroRoute* Pick::open() {
    // The dialog is built from a copy of the parameters, so its rows and texts do not depend on
    // later setChoice() calls on this picker.
    const Params params = _params;
    TabroRoute* route = showTabroDialog(
        this,
        [params](TabroRoute* opened) -> QWidget* {
            auto* list = new QWidget;
            auto* rows = new QVBoxLayout(list);
            rows->setContentsMargins(0, 0, 0, 0);
            rows->setSpacing(6);
            for (int i = 0; i < int(params.options.size()); ++i) {
                const auto& [value, text] = params.options[size_t(i)];
                // The tile pops the option's index and not its value. A null value, as in "all
                // sections", is a real choice, and an index tells it apart from a dialog that was
                // closed.
                auto* row = new TabroRadioTile({.title = text,
                                                .selected = value == params.value,
                                                .onTap = [opened, i] { opened->pop(i); }});
                row->setObjectName(u"pick-"_s + text);
                rows->addWidget(row);
            }
            return new TabroDialogFrame(
                {.title = params.label, .titleSize = 20, .content = list, .onClose = [opened] {
                     opened->dismiss();
                 }});
        },
        480);
    if (!route)
        return nullptr;
    route->setObjectName(u"pickDialog"_s);
    // With this as the connection's context: called only while the picker lives.
    connect(route, &TabroRoute::closed, this, [this](const QVariant& value, bool picked) {
        if (!picked)
            return;
        // The index of the option: the first option's none is a choice, closing is none.
        const int index = value.toInt();
        // The options are read again here and may have been replaced while the dialog was open, so
        // the index is checked against the present list before it is used.
        if (index >= 0 && index < int(_params.options.size()) && _params.onChanged)
            _params.onChanged(_params.options[size_t(index)].first);
    });
    return route;
}

void Pick::paintEvent(QPaintEvent*) {
    // The last row of a card has no line under it; the others draw a one-pixel divider inset by 16
    // on both sides, in line with the column's margins.
    if (_params.last)
        return;
    QPainter painter(this);
    painter.fillRect(QRect(16, height() - 1, width() - 32, 1), theme().neutrals.divider);
}

void Pick::mouseReleaseEvent(QMouseEvent* event) {
    // Opens on release and only inside the row, so a press can be called off by dragging away from
    // it.
    if (rect().contains(event->position().toPoint()))
        open();
}

void Pick::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space)
        open();
    else
        AppScreen::keyPressEvent(event);
}

void Pick::restyle() {
    update();
}

// ---- the filter sheet ----------------------------------------------------------------------

FilterSheet::FilterSheet(BusinessController& controller, JournalWords words, QMap<QString, QString> people,
                         JournalFilters filters, TabroRoute* route)
    : AppScreen(controller), _words(std::move(words)), _people(std::move(people)), _f(std::move(filters)),
      _number(_f.number ? QString::number(*_f.number) : QString()), _route(route) {
    setObjectName(u"journalFilterSheet"_s);
    // The sheet edits its own copy of the filters in _f and the number's text in _number. Nothing
    // reaches the feed until apply_() or reset() pops a result; closing the frame drops the edits.
    auto* body = new QWidget;
    auto* rows = new QVBoxLayout(body);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(12);
    BoundTexts& texts = boundTexts(this);
    auto* show = texts.text(new TabroButton({.action = [this] { apply_(); }, .key = u"filterApply"_s}),
                            &JournalTexts::apply);
    show->setObjectName(u"filterApply"_s);
    auto* clear = texts.text(
        new TabroButton({.action = [this] { reset(); }, .kind = TabroButtonKind::secondary, .key = u"filterReset"_s}),
        &JournalTexts::clear);
    clear->setObjectName(u"filterReset"_s);
    // A guarded pointer: it becomes null when the route is deleted, so a close that arrives after
    // that does nothing.
    QPointer<TabroRoute> closing = _route;
    auto* frame = new TabroDialogFrame({.titleSize = 22,
                                        .content = body,
                                        .footer = new TabroButtonRow({.buttons = {clear, show}, .flexes = {1, 1}}),
                                        .onClose = [closing] {
                                            if (closing)
                                                closing->dismiss();
                                        }});
    frame->setObjectName(u"journalFilterFrame"_s);
    texts.text(frame->titleLabel(), &JournalTexts::filters);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(frame);

    // The rows are made once; a pick or a new language sets their texts again.
    BusinessController& c = controller;
    auto* card = new QWidget;
    auto* cardRows = new QVBoxLayout(card);
    cardRows->setContentsMargins(0, 0, 0, 0);
    cardRows->setSpacing(0);
    using Field = std::optional<QString> JournalFilters::*;
    // The order of these fields must match the order of the rows in _texts(), which fills the
    // pickers by index. A field added or moved here without the same change there would show
    // another field's label and options.
    const std::vector<std::pair<Field, QString>> fields{
        {&JournalFilters::section, u"filterSection"_s},       {&JournalFilters::eventType, u"filterEventType"_s},
        {&JournalFilters::userId, u"filterEmployee"_s},       {&JournalFilters::roleCode, u"filterRole"_s},
        {&JournalFilters::result, u"filterResult"_s},         {&JournalFilters::origin, u"filterOrigin"_s},
        {&JournalFilters::importance, u"filterImportance"_s}, {&JournalFilters::device, u"filterDevice"_s},
    };
    for (const auto& [field, key] : fields) {
        auto* pick = new Pick(c, {.onChanged =
                                      [this, field](const QVariant& value) {
                                          // The null variant of the first option becomes none
                                          // again, which clears the field. _texts() then runs so
                                          // that the picker shows the new value.
                                          _f.*field = optionalOf(value);
                                          _texts();
                                      },
                                  .key = key});
        _picks.push_back(pick);
        cardRows->addWidget(pick);
    }
    auto* kind = new Pick(c, {.onChanged =
                                  [this](const QVariant& value) {
                                      // The kind always has a value, so its options have no "all"
                                      // entry and the text is taken as it is. It is added last,
                                      // after the optional fields, to match its row in _texts().
                                      _f = _f.copy({.numberKind = value.toString()});
                                      _texts();
                                  },
                              .last = true,
                              .key = u"filterNumberKind"_s});
    _picks.push_back(kind);
    cardRows->addWidget(kind);
    rows->addWidget(new TabroCard({.child = card, .padding = QMargins(0, 4, 0, 4)}));

    auto* numberBox = new QWidget;
    auto* numberColumn = new QVBoxLayout(numberBox);
    numberColumn->setContentsMargins(0, 0, 0, 0);
    numberColumn->setSpacing(4);
    numberColumn->addWidget(texts.text(tabroPlainLabel(QString(), 13, 500, theme().neutrals.muted), &JournalTexts::number));
    // The text is kept as typed and only read as a number in apply_(), so a half-typed or wrong
    // number does not disturb the other rows.
    _numberField = new QLineEdit(_number, numberBox);
    texts.bind(_numberField, [field = _numberField](const Strings& s) { field->setAccessibleName(s.journal().number()); });
    _numberField->setObjectName(u"filterNumber"_s);
    // A hint for on-screen keyboards only; it does not stop other characters, so apply_() still
    // checks the text.
    _numberField->setInputMethodHints(Qt::ImhDigitsOnly);
    connect(_numberField, &QLineEdit::textEdited, this, [this](const QString& text) {
        _number = text;
        // The first edit after a refused number takes the message away; the text is not checked
        // again until the next apply.
        if (_invalid) {
            _invalid = false;
            _numberError->hide();
        }
    });
    connect(_numberField, &QLineEdit::returnPressed, this, [this] { apply_(); });
    numberColumn->addWidget(_numberField);
    _numberError = tabroPlainLabel(QString(), 12, 500, theme().status(TabroStatus::problem).foreground,
                                   u"filterNumberError"_s);
    _numberError->setVisible(false);
    numberColumn->addWidget(texts.text(_numberError, &JournalTexts::numberInvalid));
    rows->addWidget(numberBox);

    _errors = new TabroSwitchRow({});
    _errors->setObjectName(u"filterErrors"_s);
    rows->addWidget(_errors);
    // The pickers and the switch were created without texts or values; this first call gives them
    // both, so it has to come after all of them exist.
    _texts();
}

void FilterSheet::retranslate() {
    _texts();
}

void FilterSheet::_texts() {
    const Strings& s = Strings::of(this);
    const JournalTexts& t = s.journal();

    // Builds the options of a plain dictionary: first the entry with a null value, which means no
    // filter, then the codes with their names in the dictionary's order.
    const auto dictionary = [](const QList<JournalCode>& codes, const QString& first) {
        Pick::Options options{{QVariant(), first}};
        for (const JournalCode& item : codes)
            options.emplace_back(item.code, item.name);
        return options;
    };
    Pick::Options sections{{QVariant(), t.allSections()}};
    for (const JournalCode& section : _sections(_words))
        sections.emplace_back(section.code, section.name);
    Pick::Options people{{QVariant(), t.allEmployees()}};
    // The map runs in the order of ids, so the people are sorted by name for the list. The stable
    // sort keeps people with equal names in id order, which gives the same list each time it is
    // rebuilt.
    std::vector<std::pair<QString, QString>> byName;
    for (auto it = _people.cbegin(); it != _people.cend(); ++it)
        byName.emplace_back(it.key(), it.value());
    std::stable_sort(byName.begin(), byName.end(),
                     [](const auto& a, const auto& b) { return a.second < b.second; });
    for (const auto& [id, name] : byName)
        people.emplace_back(id, name);
    Pick::Options roles{{QVariant(), t.allRoles()}};
    for (const RoleRecord& role : _words.roles)
        roles.emplace_back(role.code, roleLabelOf(role, s));
    Pick::Options importances{{QVariant(), t.anyImportance()}};
    for (const JournalCode& item : _words.importances)
        importances.emplace_back(item.code, t.importanceAtLeast(item.name, item.code == u"LOW"));
    Pick::Options kinds;
    for (const QString& kind : {u"ORDER"_s, u"SHIFT"_s, u"CASH"_s})
        kinds.emplace_back(kind, t.numberKind(kind));

    // One row for each picker, in the order the constructor made them: the eight optional fields,
    // then the number's kind. All rows are filled again after a pick, which also brings in a new
    // language.
    const std::vector<std::tuple<QString, QVariant, Pick::Options>> rows{
        {t.section(), variantOf(_f.section), sections},
        {t.eventType(), variantOf(_f.eventType), dictionary(_words.eventTypes, t.allTypes())},
        {t.employee(), variantOf(_f.userId), people},
        {t.role(), variantOf(_f.roleCode), roles},
        {t.result(), variantOf(_f.result), dictionary(_words.results, t.anyResult())},
        {t.origin(), variantOf(_f.origin), dictionary(_words.origins, t.anyOrigin())},
        {t.importance(), variantOf(_f.importance), importances},
        {t.device(), variantOf(_f.device), dictionary(_words.devices, t.anyDevice())},
        {t.numberOf(), QVariant(_f.numberKind), kinds},
    };
    // Stops at the shorter of the two lists, so a mismatch in length cannot index past the end of
    // either.
    for (size_t i = 0; i < rows.size() && i < _picks.size(); ++i) {
        const auto& [label, value, options] = rows[i];
        _picks[i]->setChoice(label, value, options);
    }
    // Turning the switch only updates _f; the other rows do not depend on it, so _texts() is not
    // run.
    _errors->setParams({.title = t.errorsOnly(),
                        .note = t.errorsOnlyNote(),
                        .value = _f.errorsOnly,
                        .onChanged = [this](bool on) { _f = _f.copy({.errorsOnly = on}); }});
}

void FilterSheet::apply_() {
    // Reads the number last, when the user applies. Blank text is valid and leaves the number as
    // none, which removes an earlier number from the filters.
    const QString text = _number.trimmed();
    std::optional<qint64> number;
    if (!text.isEmpty()) {
        // The whole text must be an optional sign and digits. The regular expression is static so
        // that it is built once.
        static const QRegularExpression whole(QRegularExpression::anchoredPattern(u"[+-]?[0-9]+"_s));
        bool read = false;
        const qint64 value = whole.match(text).hasMatch() ? text.toLongLong(&read) : 0;
        // "12" and "+12" give 12. "0" and "-5" are refused as not positive, "12a" fails the
        // pattern, and a run of digits too long for 64 bits fails the conversion. The sheet then
        // stays open with the message shown.
        if (!read || value <= 0) {
            _invalid = true;
            if (_numberError)
                _numberError->show();
            return;
        }
        number = value;
    }
    // The result is the edited copy with the number just read; _openFilters() takes it from the
    // route's closed signal.
    if (_route)
        _route->pop(QVariant::fromValue(_f.copy({.number = number})));
}

void FilterSheet::reset() {
    // Clears what the sheet shows and closes at once, without reading the number field. The search
    // text, the metric and the related-events id are not named here, so they stay in force; the
    // feed's own clear button drops those too.
    const JournalFilters cleared = _f.copy({.section = JournalFilters::cleared,
                                     .eventType = JournalFilters::cleared,
                                     .userId = JournalFilters::cleared,
                                     .roleCode = JournalFilters::cleared,
                                     .result = JournalFilters::cleared,
                                     .origin = JournalFilters::cleared,
                                     .errorsOnly = false,
                                     .number = JournalFilters::noNumber,
                                     .importance = JournalFilters::cleared,
                                     .device = JournalFilters::cleared});
    if (_route)
        _route->pop(QVariant::fromValue(cleared));
}

TabroRoute* showJournalFilters(QWidget* context, BusinessController& controller, const JournalWords& words,
                               const QMap<QString, QString>& people, const JournalFilters& filters) {
    // The words, people and filters are captured by value, so the sheet does not depend on the
    // caller's objects. The controller is captured by pointer and has to outlive the sheet.
    BusinessController* c = &controller;
    TabroRoute* route = showTabroSheet(
        context,
        [c, words, people, filters](TabroRoute* opened) -> QWidget* {
            return new FilterSheet(*c, words, people, filters, opened);
        },
        560);
    if (route)
        route->setObjectName(u"journalFilters"_s);
    return route;
}

// ---- the template name dialog --------------------------------------------------------------

TemplateNameDialog::TemplateNameDialog(BusinessController& controller, TabroRoute* route)
    : AppScreen(controller), _route(route) {
    setObjectName(u"journalTemplateDialog"_s);
    const Strings& s = Strings::of(this);
    const JournalTexts& t = s.journal();
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    QLabel* nameLabel = tabroPlainLabel(t.templateName(), 13, 500, theme().neutrals.muted);
    column->addWidget(nameLabel);
    _name = new QLineEdit(content);
    _name->setObjectName(u"journalTemplateName"_s);
    // The field itself stops input at 80 characters, so _save() only has to deal with an empty
    // name.
    _name->setMaxLength(80);
    _name->setFixedWidth(380);
    _name->setAccessibleName(t.templateName());
    connect(_name, &QLineEdit::returnPressed, this, [this] { _save(); });
    column->addWidget(_name);
    QLabel* note = tabroPlainLabel(t.templateNote(), 12, 400, theme().neutrals.muted);
    column->addWidget(note);
    // Guards both ways of closing, the back button and the frame's own close, against a route that
    // is already deleted.
    QPointer<TabroRoute> closing(route);
    auto* back = new TabroButton({.label = s.common().back(),
                                  .action =
                                      [closing] {
                                          if (closing)
                                              closing->dismiss();
                                      },
                                  .kind = TabroButtonKind::secondary});
    auto* save = new TabroButton(
        {.label = s.common().save(), .action = [this] { _save(); }, .key = u"journalTemplateOk"_s});
    save->setObjectName(u"journalTemplateOk"_s);
    auto* frame =
        new TabroDialogFrame({.title = t.saveTemplate(),
                              .titleSize = 20,
                              .content = content,
                              .footer = new TabroButtonRow({.buttons = {back, save}, .flexes = {1, 1}}),
                              .onClose = [closing] {
                                  if (closing)
                                      closing->dismiss();
                              }});
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(frame);
    // The texts above were set once for the language of the moment; this sets them all again on a
    // change and leaves the typed name alone.
    retextOnLanguage(this, [this, nameLabel, note, back, save, frame] {
        const Strings& strings = Strings::of(this);
        const JournalTexts& texts = strings.journal();
        nameLabel->setText(texts.templateName());
        _name->setAccessibleName(texts.templateName());
        note->setText(texts.templateNote());
        back->setLabel(strings.common().back());
        save->setLabel(strings.common().save());
        frame->titleLabel()->setText(texts.saveTemplate());
    });
    // Focus is set on the next turn of the event loop, after the constructor has returned and the
    // dialog can be put on screen. The timer's context and the guarded pointer both cover a field
    // that is deleted before then.
    QTimer::singleShot(0, _name, [name = QPointer<QLineEdit>(_name)] {
        if (name)
            name->setFocus();
    });
}

void TemplateNameDialog::_save() {
    // A name of spaces only is treated as empty: nothing is popped and the dialog stays open.
    // Otherwise the trimmed name is the route's result, which _saveView() waits for.
    const QString name = _name->text().trimmed();
    if (!name.isEmpty() && _route)
        _route->pop(name);
}

TabroRoute* TemplateNameDialog::show(QWidget* context, BusinessController& controller) {
    BusinessController* c = &controller;
    TabroRoute* route = showTabroDialog(
        context, [c](TabroRoute* opened) -> QWidget* { return new TemplateNameDialog(*c, opened); }, 440);
    if (route)
        route->setObjectName(u"journalTemplateNameDialog"_s);
    return route;
}

// ---- the feed ------------------------------------------------------------------------------

namespace {

// The entry's card; "Связанные события" there narrows the feed that opened it.
void journalOpenFromFeed(const TabroOwnerWatch<JournalFeed>& feed, BusinessController& c, const QString& source,
                         const QString& id) {
    // Rows and tiles keep a watch on the feed and not a bare pointer, so a tap that arrives after
    // the feed is gone ends here.
    if (!feed.lives())
        return;
    showJournalEntry(feed, c, source, id,
                     feed.calling([feed](const QString& correlationId) { feed->showRelated(correlationId); }));
}

} // namespace

// Returns a reference to the one shared delay, so it can be changed from outside. The feed reads
// it each time it starts the timer, and a new value counts from the next edit.
std::chrono::milliseconds& journalSearchDelay() {
    static std::chrono::milliseconds delay{500};
    return delay;
}

namespace {

// The templates menu: one row per template with its delete icon, then the save item.
class ViewsMenu : public TabroControl {
public:
    struct Row {
        QString id;
        QString name;
    };
    // The texts and ids are copied into the lines and their handlers, so the rows given need not
    // outlive the constructor. The menu does not close itself or touch the templates; the three
    // callbacks do that.
    ViewsMenu(const std::vector<Row>& rows, bool canSave, const JournalTexts& t,
              std::function<void(QString)> use, std::function<void(QString)> remove,
              std::function<void()> save) {
        setObjectName(u"journalTemplatesMenu"_s);
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(0, 6, 0, 6);
        column->setSpacing(0);
        for (const Row& row : rows) {
            auto* line = new MenuLine(row.name, [use, id = row.id] { use(id); });
            line->setObjectName(u"journalTemplate-"_s + row.id);
            // The delete button is a child of the line, to the right of the text. A click it
            // handles does not go on to the line, so deleting a template does not also apply it.
            auto* trash = new QToolButton(line);
            trash->setObjectName(u"journalTemplateDelete-"_s + row.id);
            trash->setIcon(TabroIcon::named(u"delete_outline").toIcon());
            trash->setToolTip(t.deleteTemplate());
            trash->setAccessibleName(t.deleteTemplate());
            trash->setAutoRaise(true);
            connect(trash, &QToolButton::clicked, this, [remove, id = row.id] { remove(id); });
            line->layout()->addWidget(trash);
            column->addWidget(line);
        }
        if (!rows.empty())
            column->addWidget(new TabroDivider);
        // When there is nothing to save the line gets an empty action and is disabled as well, so
        // it is shown but cannot be used.
        auto* saveLine = new MenuLine(t.saveTemplate(), canSave ? std::move(save) : std::function<void()>());
        saveLine->setObjectName(u"journalTemplateSave"_s);
        saveLine->setEnabled(canSave);
        column->addWidget(saveLine);
    }

private:
    // A 48-high row with its text; pressing it runs the action.
    class MenuLine : public QWidget {
    public:
        MenuLine(const QString& text, std::function<void()> action) : _action(std::move(action)) {
            setFixedHeight(48);
            setCursor(Qt::PointingHandCursor);
            auto* row = new QHBoxLayout(this);
            row->setContentsMargins(14, 0, 6, 0);
            auto* label = new QLabel(text);
            label->setTextFormat(Qt::PlainText);
            row->addWidget(label, 1);
        }

    protected:
        void mouseReleaseEvent(QMouseEvent* event) override {
            // Runs on release inside the line only. An empty action is checked for, because
            // calling an empty std::function would throw.
            if (isEnabled() && _action && rect().contains(event->position().toPoint()))
                _action();
        }

    private:
        std::function<void()> _action;
    };
};

} // namespace

JournalFeed::JournalFeed(BusinessController& controller, JournalWords words, JournalPending* pending,
                         QWidget* parent)
    : AppScreen(controller, parent), _words(std::move(words)), _pending(pending) {
    setObjectName(u"journalFeedScreen"_s);

    auto* bar = new QWidget;
    auto* barRow = new WrapLayout(bar, 8, true);
    _search = new QLineEdit(bar);
    _search->setObjectName(u"journalSearch"_s);
    _search->setClearButtonEnabled(true);
    _search->addAction(TabroIcon::named(u"search").toIcon(), QLineEdit::LeadingPosition);
    barRow->addWidget(_search);
    // Only the tap handlers are given here; the captions, icons and counts come from _redrawBar(),
    // which the first _reload() reaches.
    _filtersButton = new TabroSelectButton({.onTap = [this] { _openFilters(); }}, bar);
    _filtersButton->setObjectName(u"journalFilters"_s);
    barRow->addWidget(_filtersButton);
    _templatesButton = new TabroSelectButton({.onTap = [this] { _openViews(); }}, bar);
    _templatesButton->setObjectName(u"journalTemplates"_s);
    barRow->addWidget(_templatesButton);
    BoundTexts& texts = boundTexts(this);
    _excelButton = new ReportBarButton({.label = Strings::of(this).reports().downloadExcel(),
                                        .glyph = TabroIcon::named(u"download"),
                                        .key = u"journalExcel"_s},
                                       bar);
    _excelButton->setObjectName(u"journalExcel"_s);
    texts.text(_excelButton, [](const Strings& s) { return s.reports().downloadExcel(); });
    barRow->addWidget(_excelButton);

    _period = tabroPlainLabel(QString(), 13, 400, theme().neutrals.muted, u"journalPeriod"_s);
    tabroSetLineHeight(_period, 1.35);
    _chipsRow = new TabroChipRow;
    _chipsRow->setObjectName(u"journalChips"_s);
    auto* list = new QWidget;
    _listBox = new QVBoxLayout(list);
    _listBox->setContentsMargins(0, 0, 0, 0);
    _listBox->setSpacing(12);
    reportKeepPaintedOnGrowth(list);

    _pageWidget = new ReportPage({.children = {bar, _period, _chipsRow, list},
                                  .onRefresh = [this] { _reload(); },
                                  .listKey = u"journalFeed"_s});
    _pageWidget->setObjectName(u"journalFeed"_s);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(_pageWidget);

    // One single-shot timer that each edit starts again, so the feed reloads once the typing
    // pauses and not at each letter.
    _debounce = new QTimer(this);
    _debounce->setSingleShot(true);
    connect(_debounce, &QTimer::timeout, this, [this] { _typed(); });
    // textEdited is sent for the user's edits but not for setText() or clear(), so code that
    // changes the field does not start the timer.
    connect(_search, &QLineEdit::textEdited, this, [this] { _debounce->start(journalSearchDelay()); });
    connect(_search, &QLineEdit::returnPressed, this, [this] { _submitted(); });
    texts.bind(_search, [search = _search](const Strings& s) {
        search->setPlaceholderText(s.journal().search());
        search->setAccessibleName(s.journal().searchLabel());
        search->setToolTip(s.journal().search());
    });

    // A new language needs the entries again from the server. The quiet reload leaves the old rows
    // in view until the new ones arrive.
    new ReloadOnLanguage(this, controller.language(), [this] { _reloadQuietly(); });
    // Filters already waiting are taken before the first _reload() below, so the first page is
    // asked for with them. Later ones arrive through the signal.
    if (_pending) {
        if (std::optional<JournalFilters> taken = _pending->take())
            _filters = *taken;
        connect(_pending, &JournalPending::changed, this, [this] { _asked(); });
    }
    // A change of period or place makes the entries shown wrong for the new choice, so this is the
    // full reload, which empties the list.
    connect(&reportFilterOf(controller), &ReportFilterNotifier::changed, this, [this] { _reload(); });
    // Has to follow the creation of the bar, chips and list, since it redraws all of them before
    // the call is sent.
    _reload();
    _loadViews();
    retranslate();
}

JournalQuery JournalFeed::_query() const {
    // Puts the journal's filters together with the report filter as it is at the moment of the
    // call. Both the pages and the Excel file use it, so they ask for the same entries.
    return _filters.query(reportFilterOf(controller()).value());
}

const JournalEntry& JournalFeedEntries::operator[](qsizetype i) const {
    // The index must lie within the entries held. The assertion checks this in debug builds only.
    Q_ASSERT(i >= 0 && i < _size);
    // Finds the last page that starts at or before i. With pages of 50, 50 and 20 the starts are
    // 0, 50 and 100; for i = 70 the search stops at 100, one step back is 50, and the entry is
    // number 20 of the second page.
    const auto page = std::upper_bound(_starts.begin(), _starts.end(), i) - 1;
    return _pages[size_t(page - _starts.begin())][i - *page];
}

void JournalFeedEntries::append(QList<JournalEntry> page) {
    // An empty page is skipped, which keeps the starts strictly rising.
    if (page.isEmpty())
        return;
    // The page's start is the size before it is added, so it must be stored before _size grows.
    // Pages are kept whole, so adding one does not copy the entries of earlier pages.
    _starts.push_back(_size);
    _size += page.size();
    _pages.push_back(std::move(page));
}

void JournalFeed::setWords(JournalWords words) {
    // The same words leave the feed untouched, which spares a redraw of the rows.
    if (_words == words)
        return;
    _words = std::move(words);
    // Chips take their names from the dictionary, so the top is drawn again with the new words.
    _redrawTop();
    // The rows shown take the new words where they stand: the table its rows, the tiles theirs;
    // the small states (failure, loading, empty) word themselves.
    if (_table)
        _appendList(0);
    else if (_tiles)
        _tiles->setTiles(_tilesFrom(0));
}

void JournalFeed::_reload() {
    // All state is reset before _redraw(): with no entries, no error and _loading set, the list
    // shows its spinner. The cursor is cleared so that _page() asks for the first page.
    _quiet = false;
    _loading = true;
    _error.reset();
    // A new object and not a cleared one: the table's row maker shares the old list and must still
    // find its rows there.
    _items = std::make_shared<JournalFeedEntries>();
    _cursor.reset();
    _redraw();
    _page();
}

void JournalFeed::_reloadQuietly() {
    // Without rows on screen there is nothing to keep in place, so an error, an empty feed or a
    // first load still running goes the full way.
    if (_error || _items->isEmpty() || !(_table || _tiles)) {
        _reload();
        return;
    }
    // Tells _page() to replace the entries when the answer comes instead of adding to them. Until
    // then _items and the rows drawn from it stay.
    _quiet = true;
    _loading = true;
    _cursor.reset();
    // The cursor is gone, so the button has nothing to load until the new first page brings one;
    // _placeMore() gives it an action again.
    if (auto* more = qobject_cast<TabroButton*>(_moreButton.data()))
        more->setAction({});
    _page();
}

void JournalFeed::_more() {
    // A second press while a page is on its way would ask for the same cursor twice. Without a
    // cursor there is no further page.
    if (_loading || !_cursor)
        return;
    _loading = true;
    // The list stays as it is; only its button waits.
    if (auto* more = qobject_cast<TabroButton*>(_moreButton.data()))
        more->setAction({});
    _page();
}

void JournalFeed::_page() {
    // A reload starts a newer flow of the key, so a further page still on its way is dropped.
    calls().run(kPage, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        // The query and the cursor are read here, when the flow starts, so later changes of the
        // filters do not alter a request already made; they start a new one.
        auto pageCall = JournalApi(controller()).journalPage(_query(), _cursor);
        try {
            JournalEntryPage page = co_await ticket.step(pageCall);
            // Reads and clears the flag in one step, and only after the answer has arrived. The
            // old entries are therefore kept up to this point and given up just before the new
            // page is added.
            const bool replaced = std::exchange(_quiet, false);
            if (replaced)
                _items = std::make_shared<JournalFeedEntries>();
            // The count before the page is added separates the cases below: above zero it is a
            // further page, and zero is a first page, whether after a full or a quiet reload.
            const qsizetype before = _items->size();
            for (const JournalEntry& entry : std::as_const(page.items)) {
                // Gathers the people seen in entries for the filter sheet and the user chip.
                // Entries whose actor has no id are passed over. The map is not emptied on reload,
                // so a person stays available when the new filters hide their entries.
                if (entry.actor.id)
                    _people.insert(*entry.actor.id, entry.actor.name);
            }
            // Moves the entries out of the page, so the loop over them has to come first.
            _items->append(std::move(page.items));
            _cursor = page.nextCursor;
            // Cleared before any drawing, because _placeMore() leaves the button without an action
            // while _loading is set.
            _loading = false;
            // Adds rows in place only if the form on screen, table or tiles, still suits the
            // width. Otherwise the flow goes on to _redraw(), which builds the list anew from all
            // entries held.
            if (before > 0 && (_table || _tiles) && reportWide(this) == _wideShown) {
                // The bar reads only the filters, the templates and whether there are entries,
                // none of which a further page changes: it is left as drawn.
                _appendList(before);
                co_return;
            }
            if (replaced && !_items->isEmpty() && (_table || _tiles) && reportWide(this) == _wideShown) {
                // The rows shown take the first page in place, scrolled where they were.
                _redrawBar();
                if (_table)
                    _appendList(0);
                else
                    _tiles->setTiles(_tilesFrom(0));
                // _appendList(0) and setTiles() leave the button alone, so it is brought up to
                // date here with the new cursor.
                _placeMore();
                co_return;
            }
        } catch (const TabroFlowEnded&) {
            // Passed on, because the handler below would otherwise show the end of a replaced flow
            // as a failed load.
            throw;
        } catch (...) {
            // This also covers a failed further page: _redraw() then shows the failure in place of
            // the rows, and its retry button starts from the first page.
            _error = errorMessage(std::current_exception(), Strings::of(this));
            _loading = false;
        }
        _redraw();
    });
}

void JournalFeed::_set(JournalFilters filters) {
    // The one way new filters enter the feed after construction. It reloads even if they equal the
    // old ones, so callers that want to avoid that compare first.
    _filters = std::move(filters);
    _reload();
}

void JournalFeed::_typed() {
    const QString text = _search->text().trimmed();
    // Spaces at the ends are ignored and none equals an empty text, so typing a space after "card"
    // does not load the feed again.
    if (text == _filters.q.value_or(QString()))
        return;
    _set(_filters.copy({.q = text.isEmpty() ? std::nullopt : std::optional<QString>(text)}));
}

void JournalFeed::_submitted() {
    // Enter does not wait for the timer. It is stopped so that the same text is not handled a
    // second time, and the feed reloads even when the text has not changed.
    _debounce->stop();
    const QString text = _search->text().trimmed();
    _set(_filters.copy({.q = text.isEmpty() ? std::nullopt : std::optional<QString>(text)}));
}

void JournalFeed::_asked() {
    // A change that leaves nothing waiting has nothing to apply.
    if (!_pending || !_pending->value())
        return;
    // The search field is emptied along with the old filters, and a running timer is stopped, so
    // text typed just before does not act on the new ones.
    _search->clear();
    _debounce->stop();
    _set(*_pending->take());
}

void JournalFeed::showRelated(const QString& correlationId) {
    // Adds to the filters in force and does not replace them, so a section or a search text set
    // earlier still narrows the related events.
    _set(_filters.copy({.correlationId = correlationId}));
}

std::vector<std::pair<QString, QString>> JournalFeed::chips() const {
    const Strings& s = Strings::of(this);
    const JournalTexts& t = s.journal();
    std::vector<std::pair<QString, QString>> out;
    const JournalFilters& f = _filters;
    const auto named = [](const QList<JournalCode>& codes, const QString& code) { return _named(codes, code); };
    // The first part of each pair is the chip's kind, which removeChip() compares with the same
    // strings; a new chip needs its branch there. The second part is the text shown.
    if (f.correlationId)
        out.emplace_back(u"related"_s, t.related());
    // The label made by the section already holds the person's name. Without one, the metric's
    // name is looked up in the dictionary.
    if (f.metric)
        out.emplace_back(u"metric"_s, f.metricLabel ? *f.metricLabel : named(_words.metrics, *f.metric));
    if (f.q)
        out.emplace_back(u"q"_s, *f.q);
    if (f.section)
        out.emplace_back(u"section"_s, named(_words.sections, *f.section));
    if (f.eventType)
        out.emplace_back(u"eventType"_s, named(_words.eventTypes, *f.eventType));
    // Hidden while a metric is set, since the metric's chip stands for both. A person not yet seen
    // in loaded entries, as after using a template, gets the general word for an employee.
    if (f.userId && !f.metric)
        out.emplace_back(u"user"_s, _people.contains(*f.userId) ? _people.value(*f.userId) : t.employee());
    if (f.roleCode) {
        // Starts from the bare code, so a role missing from the dictionary still has a readable
        // chip.
        QString label = *f.roleCode;
        for (const RoleRecord& role : _words.roles) {
            if (role.code == *f.roleCode) {
                label = roleLabelOf(role, s);
                break;
            }
        }
        out.emplace_back(u"role"_s, label);
    }
    if (f.result)
        out.emplace_back(u"result"_s, named(_words.results, *f.result));
    if (f.origin)
        out.emplace_back(u"origin"_s, named(_words.origins, *f.origin));
    if (f.errorsOnly)
        out.emplace_back(u"errors"_s, t.errorsOnly());
    if (f.number)
        out.emplace_back(u"number"_s, t.numberChip(f.numberKind, *f.number));
    if (f.importance)
        out.emplace_back(u"importance"_s, t.importanceChip(named(_words.importances, *f.importance)));
    if (f.device)
        out.emplace_back(u"device"_s, named(_words.devices, *f.device));
    return out;
}

void JournalFeed::removeChip(const QString& kind) {
    const auto& none = JournalFilters::cleared;
    JournalFilters::Change change;
    // Each branch fills in only the fields of its chip; copy() keeps the others. The metric's chip
    // clears three fields at once, because it also hides the user: leaving userId set would bring
    // up a user chip and keep the feed narrowed.
    if (kind == u"related")
        change.correlationId = none;
    else if (kind == u"metric")
        change = {.userId = none, .metric = none, .metricLabel = none};
    else if (kind == u"q") {
        // The field must be emptied with the filter, or it would go on showing a text that no
        // longer applies.
        change.q = none;
        _search->clear();
        _debounce->stop();
    } else if (kind == u"section")
        change.section = none;
    else if (kind == u"eventType")
        change.eventType = none;
    else if (kind == u"user")
        change.userId = none;
    else if (kind == u"role")
        change.roleCode = none;
    else if (kind == u"result")
        change.result = none;
    else if (kind == u"origin")
        change.origin = none;
    else if (kind == u"errors")
        change.errorsOnly = false;
    else if (kind == u"number")
        change.number = JournalFilters::noNumber;
    else if (kind == u"importance")
        change.importance = none;
    else if (kind == u"device")
        change.device = none;
    // A kind that matches no branch changes nothing in the filters, but the feed still reloads.
    _set(_filters.copy(change));
}

void JournalFeed::_openFilters() {
    TabroRoute* route = showJournalFilters(this, controller(), _words, _people, _filters);
    if (!route)
        return;
    // The sheet reports back when it closes. A dismissed sheet is not picked and leaves the feed
    // as it is; both the apply and the clear button arrive here as a picked value.
    connect(route, &TabroRoute::closed, this, [this](const QVariant& value, bool picked) {
        if (picked && value.canConvert<JournalFilters>())
            _set(value.value<JournalFilters>());
    });
}

void JournalFeed::_loadViews() {
    calls().run(kViews, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto viewsCall = JournalApi(controller()).journalViews();
        try {
            // Only the bar shows the templates, as a count on its button, so the list is not
            // redrawn. The names are read from _views when the menu opens.
            _views = co_await ticket.step(viewsCall);
            _redrawBar();
        } catch (const TabroFlowEnded&) {
            throw;
        } catch (...) {
            // The templates stay as they were: the feed works without them.
        }
    });
}

void JournalFeed::_openViews() {
    std::vector<ViewsMenu::Row> rows;
    for (const JournalView& view : _views)
        rows.push_back({view.id, view.name});
    // The button's place in window coordinates; the popup is put 5 pixels below its lower left
    // corner.
    const QRect at(_templatesButton->mapTo(window(), QPoint(0, 0)), _templatesButton->size());
    // The menu follows the button's width within limits: a button of 180 gives 260, one of 300
    // gives 300 and one of 500 gives 360.
    const int width = std::clamp(_templatesButton->width(), 260, 360);
    const TabroOwnerWatch self(this);
    // The menu's handlers reach the route through this holder, which is filled once open() has
    // returned. Its guarded pointer becomes null when the route is deleted.
    auto routeHolder = std::make_shared<QPointer<TabroRoute>>();
    // With only fields a template does not keep, such as a number or a related-events id, there is
    // nothing to store and the save line is disabled.
    const bool canSave = !_filters.template_().toJson().isEmpty();
    const JournalTexts& t = Strings::of(this).journal();
    TabroRoute* route = TabroRoute::open(
        this,
        {.kind = TabroRoute::Kind::popup, .position = at.bottomLeft() + QPoint(0, 5), .popupWidth = width},
        [&](TabroRoute*) -> QWidget* {
            // Closes the menu first, then acts on the feed if it still lives. In this order a
            // dialog opened by the action does not appear while the menu is still open.
            const auto closeThen = [self, routeHolder](std::function<void(JournalFeed*)> then) {
                if (*routeHolder)
                    (*routeHolder)->dismiss();
                if (self.lives())
                    then(self);
            };
            return new ViewsMenu(
                rows, canSave, t,
                [closeThen, self](QString id) {
                    closeThen([id](JournalFeed* feed) {
                        for (const JournalView& view : feed->views())
                            if (view.id == id)
                                feed->_useView(view);
                    });
                },
                [closeThen](QString id) { closeThen([id](JournalFeed* feed) { feed->_deleteView(id); }); },
                [closeThen] { closeThen([](JournalFeed* feed) { feed->_saveView(); }); });
        });
    *routeHolder = route;
    if (route)
        route->setObjectName(u"journalTemplatesPopup"_s);
}

void JournalFeed::_useView(const JournalView& view) {
    const JournalFilters read = JournalFilters::of(view.filters);
    // Shows the template's search text in the field without starting the timer, and stops one that
    // is running, so the field and the filters agree.
    _search->setText(read.q.value_or(QString()));
    _debounce->stop();
    _set(read);
}

void JournalFeed::_deleteView(const QString& id) {
    calls().run(u"deleteView"_s, [this, id](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        // The handler given to guard() holds the controller and a copy of the id, and does not use
        // the feed itself.
        auto deleteCall = guard(this, [c, id] { return JournalApi(*c).deleteJournalView(id); });
        co_await ticket.step(deleteCall);
        // Runs once the step has returned, without looking at its result, so the list shown is the
        // one the server holds.
        _loadViews();
    });
}

void JournalFeed::_saveView() {
    calls().run(u"saveView"_s, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        // The flow stays open while the dialog is shown and goes on with the name it returns.
        // Closing the dialog without a name gives none and ends the flow.
        TabroRoute* dialog = TemplateNameDialog::show(this, controller());
        if (!dialog)
            co_return;
        auto nameCall = TabroRoute::result(dialog);
        const std::optional<QVariant> name = co_await ticket.step(nameCall);
        if (!name)
            co_return;
        BusinessController* c = &controller();
        // Read after the dialog has closed, so the template holds the filters in force at that
        // moment.
        const JournalViewFilters filters = _filters.template_();
        const QString text = name->toString();
        auto saveCall =
            guard(this, [c, text, filters] { return JournalApi(*c).saveJournalView(text, filters); });
        // No saved template means the call did not succeed, so neither the message nor the new
        // reading of the list follows.
        const std::optional<JournalView> saved = co_await ticket.step(saveCall);
        if (!saved)
            co_return;
        showInfo(this, Strings::of(this).journal().templateSaved(saved->name));
        _loadViews();
    });
}

void JournalFeed::_excel() {
    calls().run(u"excel"_s, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController& c = controller();
        // The file's name is made before the wait, in the language in use when the button was
        // pressed.
        const QString name = reportFileName(c, Strings::of(this).sectionTitle(u"journal"_s), u".xlsx"_s);
        // Sends the feed's query without its cursor, so the request does not depend on how many
        // pages have been loaded on screen.
        auto bytesCall = JournalApi(c).journalExcel(_query());
        QByteArray bytes;
        try {
            bytes = co_await ticket.step(bytesCall);
        } catch (const TabroFlowEnded&) {
            throw;
        } catch (...) {
            // A failed download is told in a message and leaves the rows alone, unlike a failed
            // page, which takes their place.
            showError(this, std::current_exception());
            co_return;
        }
        auto saveCall =
            saveAndTell(this, excelSaver(),
                        SaveFile{.context = this, .dialogs = &c.fileDialogs(), .name = name, .bytes = bytes},
                        [](const ReportsTexts& texts, const QString& file) { return texts.fileSaved(file); });
        co_await ticket.step(saveCall);
    });
}

void JournalFeed::retranslate() {
    _redrawTop();
    // The list stays where it is scrolled: the table takes its columns and rows again, the tiles,
    // the small states (failure, loading, empty) and the more button re-text themselves.
    if (_table)
        _appendList(0);
}

void JournalFeed::resizeEvent(QResizeEvent* event) {
    AppScreen::resizeEvent(event);
    // In the wide form the field is 320 across. In the narrow one it takes the width less 48 but
    // at least 200: a width of 600 gives 552, and one of 220 gives 200 instead of 172.
    _search->setFixedWidth(reportWide(this) ? 320 : std::max(200, width() - 48));
}

void JournalFeed::widthChanged(WidthClass) {
    // Builds the list again only when the change crosses between table and tiles. The spinner and
    // the empty message do not depend on the form.
    if (!_items->isEmpty() && reportWide(this) != _wideShown)
        _redrawList();
}

void JournalFeed::_redraw() {
    _redrawTop();
    _redrawList();
}

void JournalFeed::_redrawTop() {
    _redrawBar();
    const ReportFilter& filter = reportFilterOf(controller()).value();
    // The period comes from the report filter and not from the journal's filters, and its text is
    // made again for each language.
    _period->setText(periodText(filter.from, filter.to) + u" · "_s + Strings::of(this).journal().note());
    _redrawChips();
}

void JournalFeed::_redrawBar() {
    const JournalTexts& t = Strings::of(this).journal();
    const int active = _filters.count();
    // The parameters are set as a whole, so the tap handler has to be given again each time along
    // with the new caption.
    _filtersButton->setParams({.value = active > 0 ? t.filtersCount(active) : t.filters(),
                               .onTap = [this] { _openFilters(); },
                               .icon = TabroIcon::named(u"filter_list").toIcon(),
                               .label = t.filters()});
    _templatesButton->setParams(
        {.value = _views.isEmpty() ? t.templates() : t.templatesCount(int(_views.size())),
         .onTap = [this] { _openViews(); },
         .icon = TabroIcon::named(u"bookmarks").toIcon(),
         .label = t.templates()});
    // With no entries there is nothing to export, so the button gets no action. Every path that
    // fills or empties the feed therefore has to pass through here.
    _excelButton->setOnTap(_items->isEmpty() ? std::function<void()>() : [this] { _excel(); });
}

void JournalFeed::_redrawChips() {
    const auto chips = this->chips();
    _chipsRow->setVisible(!chips.empty());
    std::vector<TabroFilterChipParams> removable;
    // The handler keeps a copy of the kind, as the list of chips is local to this method.
    for (const auto& [kind, label] : chips)
        removable.push_back({.label = label,
                             .onChanged = [this, kind](bool) { removeChip(kind); },
                             .removable = true,
                             .key = u"journalChip-"_s + kind});
    _chipsRow->setChips(std::move(removable));
    if (chips.empty()) {
        _chipsRow->setTrailing({});
        return;
    }
    auto* clear = _chipsRow->findChild<TabroButton*>(u"journalClear"_s);
    if (!clear)
        clear = new TabroButton({.label = {},
                                 .action =
                                     [this] {
                                         // Goes back to the default filters, so it also ends a
                                         // search, a metric and a related-events filter, which the
                                         // sheet's clear button keeps.
                                         _search->clear();
                                         _debounce->stop();
                                         _set(journalDefaultFilters());
                                     },
                                 .kind = TabroButtonKind::text,
                                 .compact = true,
                                 .key = u"journalClear"_s});
    clear->setLabel(Strings::of(this).journal().clearAll());
    _chipsRow->setTrailing({clear});
}

void JournalFeed::_redrawList() {
    // The old list is emptied first, and the pointers into it are cleared at once: other methods
    // take a set _table or _tiles to mean that rows are on screen.
    tabroEmptyLayout(_listBox);
    _moreButton = nullptr;
    _table = nullptr;
    _tiles = nullptr;
    BoundTexts& texts = boundTexts(this);
    // Checked before the entries, since a failed further page leaves earlier entries in _items and
    // the failure must still be seen.
    if (_error) {
        auto* notice = new TabroNotice({.tone = TabroStatus::problem,
                                        .text = *_error,
                                        .icon = TabroIcon::named(u"error_outline"),
                                        .key = u"journalError"_s});
        texts.bind(notice, [notice, error = *_error](const Strings& s) { notice->setTexts(s.journal().failed(), error); });
        _listBox->addWidget(notice);
        auto* retry = new TabroButton({.action = [this] { _reload(); },
                                       .glyph = TabroIcon::named(u"refresh"),
                                       .kind = TabroButtonKind::secondary,
                                       .compact = true,
                                       .key = u"journalRetry"_s});
        retry->setObjectName(u"journalRetry"_s);
        texts.text(retry, [](const Strings& s) { return s.common().retry(); });
        _listBox->addWidget(retry, 0, Qt::AlignLeft);
        return;
    }
    // Empty while loading means not known yet. Only an empty feed that has finished loading gets
    // the message below.
    if (_items->isEmpty() && _loading) {
        _listBox->addWidget(journalSpinner(u"journalLoading"_s));
        return;
    }
    if (_items->isEmpty()) {
        // Whether filters were set is noted now; the text follows a change of language but not of
        // filters, as new filters redraw the list.
        _listBox->addWidget(texts.text(tabroPlainLabel(QString(), 14, 400, theme().neutrals.muted, u"journalEmpty"_s),
                                       [filtered = _filters.any()](const Strings& s) {
                                           return filtered ? s.journal().emptyFiltered() : s.journal().empty();
                                       }));
        return;
    }
    // Remembers which form is built. Later pages and changes of width compare against it to decide
    // whether the rows can stay.
    _wideShown = reportWide(this);
    QWidget* rows = nullptr;
    if (_wideShown) {
        _table = new TabroTable({});
        _table->setObjectName(u"journalTable"_s);
        // Needs _table to be set already, because _appendList() fills whichever of the two forms
        // is present.
        _appendList(0);
        rows = _table;
    } else {
        _tiles = new JournalTiles;
        _tiles->setTiles(_tilesFrom(0));
        _tiles->setObjectName(u"journalTiles"_s);
        rows = _tiles;
    }
    // A further page grows the list, its panel and the page under the rows in view: those keep
    // what they show, and only the panel's rounded foot is drawn again.
    reportKeepPaintedOnGrowth(rows);
    auto* panel = new TabroPanel({.child = rows});
    reportKeepPaintedOnGrowth(panel, kPanelFoot);
    _listBox->addWidget(panel);
    _placeMore();
}

// Makes tiles for the entries from the given index to the end: 0 gives all of them, the old count
// only those of a new page. The index must not exceed the number of entries.
std::vector<JournalTile> JournalFeed::_tilesFrom(qsizetype from) const {
    BusinessController* c = &controller();
    const TabroOwnerWatch self(this);
    std::vector<JournalTile> tiles;
    tiles.reserve(size_t(_items->size() - from));
    for (qsizetype i = from; i < _items->size(); ++i) {
        const JournalEntry& entry = (*_items)[i];
        // Each tile gets the entry and the words, and its handler holds copies of the source and
        // id, so a tap does not look into _items, which may have been replaced by then.
        tiles.push_back(JournalTile{.entry = entry,
                                    .words = _words,
                                    .onTap = [self, c, source = entry.source, id = entry.id] {
                                        journalOpenFromFeed(self, *c, source, id);
                                    },
                                    .last = i + 1 == _items->size()});
    }
    return tiles;
}

void JournalFeed::_appendList(qsizetype from) {
    // For tiles only a further page is handled here; callers that want all of them set anew call
    // setTiles() themselves. The table takes both cases below.
    if (_tiles && from > 0) {
        _tiles->appendTiles(_tilesFrom(from));
    } else if (_table) {
        // Rows are made when first painted; the entries list is shared, not copied. A further
        // page keeps the rows made so far.
        BusinessController* c = &controller();
        const TabroOwnerWatch self(this);
        const std::shared_ptr<const JournalFeedEntries> items = _items;
        // The row maker works with the words as they are now. That is why setWords() and
        // retranslate() call this method with 0, which gives the table a new maker.
        const std::optional<JournalWords> words = _words;
        auto makeRow = [self, c, items, words](int row) {
            const JournalEntry& entry = (*items)[row];
            return journalTableRow(self, entry, words, [self, c, source = entry.source, id = entry.id] {
                journalOpenFromFeed(self, *c, source, id);
            });
        };
        if (from > 0) {
            // The table grows to its new rows at once, before it marks its lines in view as kept
            // for that resize: marked here first, they are not painted again.
            _table->viewport()->setAttribute(Qt::WA_StaticContents);
            // Takes the new total and not the number added: with 50 rows shown and a page of 50,
            // from is 50 and the count passed is 100.
            _table->appendRows(int(items->size()), std::move(makeRow));
        } else {
            // Sets the columns too, so that their headings follow the language.
            _table->setParams({.columns = journalColumns(Strings::of(this).journal()),
                               .fitRows = true,
                               .rowCount = int(items->size()),
                               .makeRow = std::move(makeRow),
                               .twoLines = true});
        }
    }
    // Starting from 0 leaves the button to the caller, since _redrawList() can place it only after
    // the panel is in the layout.
    if (from > 0)
        _placeMore();
}

void JournalFeed::_placeMore() {
    // While there is a further page the same button is kept and only its action changes, so it
    // does not flicker or lose its place.
    if (auto* kept = qobject_cast<TabroButton*>(_moreButton.data()); kept && _cursor) {
        kept->setAction(_loading ? std::function<void()>() : [this] { _more(); });
        return;
    }
    // Reached with a button only when the last page has been read. It leaves the layout now and is
    // deleted later, because the page may have been asked for by its own click.
    if (_moreButton) {
        _listBox->removeWidget(_moreButton);
        tabroDropLater(_moreButton);
    }
    if (!_cursor)
        return;
    // Made without an action while a load is running, so a press cannot start a second one.
    auto* more = new TabroButton({.action = _loading ? std::function<void()>() : [this] { _more(); },
                                  .kind = TabroButtonKind::secondary,
                                  .compact = true,
                                  .key = u"journalMore"_s});
    more->setObjectName(u"journalMore"_s);
    boundTexts(this).text(more, &JournalTexts::more);
    _listBox->addWidget(more, 0, Qt::AlignHCenter);
    _moreButton = more;
}

// ---- the section ---------------------------------------------------------------------------

JournalSection::JournalSection(BusinessController& controller, QWidget* parent)
    : AppScreen(controller, parent), _pending(new JournalPending(this)) {
    setObjectName(u"journalSection"_s);
    _layout = new QVBoxLayout(this);
    _layout->setContentsMargins(0, 0, 0, 0);
    // The dictionary's names are in the language's words, so it is read again on a change. _load()
    // keeps the tabs while that happens.
    new ReloadOnLanguage(this, controller.language(), [this] { _load(); });
    _load();
}

void JournalSection::_load() {
    // An earlier failure is forgotten at the start of each try. The spinner is shown only when
    // there is no dictionary yet, so a reload does not take away the tabs in use.
    _error = nullptr;
    if (!_dictionary)
        _show();
    calls().run(kWords, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto wordsCall = wordsOf(controller());
        try {
            const JournalWords words = co_await ticket.step(wordsCall);
            // Has to be read before the new dictionary is stored, as it asks whether the tabs were
            // built from an earlier one.
            const bool hadTabs = _dictionary.has_value() && _tabs;
            _dictionary = words;
            if (hadTabs && _feed) {
                // The tabs stay: the feed takes the new words, the strip its new labels.
                _feed->setWords(words);
                co_return;
            }
        } catch (const TabroFlowEnded&) {
            throw;
        } catch (...) {
            _error = std::current_exception();
            // Dropped on failure even if an older one was there, so the notice takes the place of
            // the tabs and the next _load() starts from the spinner.
            _dictionary.reset();
        }
        _show();
    });
}

void JournalSection::_show() {
    // Takes the old content out before the new is made. It is deleted later and not here, and the
    // pointers are cleared so that nothing treats it as current.
    if (_shown) {
        _layout->removeWidget(_shown);
        tabroDropLater(_shown);
        _shown = nullptr;
        _tabs = nullptr;
    }
    const Strings& s = Strings::of(this);
    const JournalTexts& t = s.journal();
    if (_error) {
        auto* box = new QWidget;
        auto* column = new QVBoxLayout(box);
        column->setContentsMargins(pagePadding(this));
        column->addWidget(new PageTitle);
        // A refusal shows only its title. Other failures also show the error's own message, worded
        // again for each language.
        const bool forbidden = journalForbidden(_error);
        auto* notice = new TabroNotice({.tone = TabroStatus::problem,
                                        .title = QString(),
                                        .text = forbidden ? std::nullopt : std::optional<QString>(QString()),
                                        .icon = TabroIcon::named(u"lock_outline"),
                                        .key = u"journalFailed"_s});
        boundTexts(this).bind(notice, [notice, forbidden, error = _error](const Strings& words) {
            const JournalTexts& t = words.journal();
            notice->setTexts(forbidden ? t.forbidden() : t.failed(),
                             forbidden ? std::nullopt : std::optional<QString>(errorMessage(error, words)));
        });
        column->addWidget(notice);
        column->addStretch(1);
        _shown = box;
    } else if (!_dictionary) {
        _shown = journalSpinner(u"journalSectionLoading"_s);
    } else {
        // The feed is made at once and handed to its tab, since it has to listen to _pending
        // before another tab can send it a metric.
        _feed = new JournalFeed(controller(), *_dictionary, _pending);
        std::vector<SectionTab> tabs{{t.tabEvents(), new TabPage(_feed)}};
        BusinessController* c = &controller();
        // The activity tab keeps this callback; the wrapper makes it do nothing once the section
        // is gone.
        const auto openMetric = whileOwnerLives(
            this, [this](const QString& code, const QString& name, const JournalActor& actor) {
                _openMetric(code, name, actor);
            });
        // The other tabs load when first opened.
        tabs.push_back({t.tabActivity(),
                        new TabPage([c, openMetric]() -> QWidget* { return new Activity(*c, openMetric); })});
        // The last two tabs depend on what the dictionary allows, so their positions vary, while
        // the events tab stays first.
        if (_dictionary->canVerify)
            tabs.push_back({t.tabIntegrity(), new TabPage([c]() -> QWidget* { return new Integrity(*c); })});
        if (_dictionary->canSetImportance)
            tabs.push_back(
                {t.tabImportance(), new TabPage([c]() -> QWidget* { return new Importance(*c); })});
        _tabs = new SectionTabs({.tabs = std::move(tabs), .key = u"journalTabs"_s});
        _tabs->setObjectName(u"journalTabs"_s);
        boundTexts(this).bind(_tabs, [tabs = _tabs, canVerify = _dictionary->canVerify,
                                      canSetImportance = _dictionary->canSetImportance](const Strings& words) {
            const JournalTexts& t = words.journal();
            // The labels must come in the order the tabs were added, with the same two conditions.
            // Leaving one out would shift the names of the tabs after it.
            QStringList labels{t.tabEvents(), t.tabActivity()};
            if (canVerify)
                labels << t.tabIntegrity();
            if (canSetImportance)
                labels << t.tabImportance();
            tabs->setLabels(labels);
        });
        _shown = _tabs;
    }
    _layout->addWidget(_shown);
}

void JournalSection::_openMetric(const QString& metric, const QString& metricName, const JournalActor& actor) {
    const QString& name = actor.name;
    const std::optional<QString>& id = actor.id;
    // Starts from the default filters, so whatever narrowed the feed before does not hide entries
    // of the metric. An actor without an id leaves the user unset. The feed takes the value on the
    // change signal.
    _pending->set(journalDefaultFilters().copy(
        {.userId = id,
         .metric = metric,
         .metricLabel = Strings::of(this).journal().metricChip(metricName, name)}));
    // Index 0 is the events tab, which is always added first.
    SectionTabs::show(this, 0);
}

#include "moc_journal_screen.cpp"
