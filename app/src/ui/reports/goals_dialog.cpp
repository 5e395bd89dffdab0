/*
 * Builds a form of number fields from one table of goals, checks what was typed and sends it as a
 * single save. The table's order decides both the place of a field and which wrong entry is named
 * first. Sum fields are regrouped while typed, and the grouping is stripped again before sending.
 * The route carries the outcome: a successful save pops true, which open() hands back to its
 * caller, while a failed save leaves the dialog open with its entries.
 */
#include "ui/reports/goals_dialog.h"

#include "api/api_exception.h"
#include "async/owner_watch.h"
#include "format/display_forms.h"
#include "i18n/common/strings.h"
#include "i18n/tabro_strings.h"
#include "state/common/business_controller.h"
#include "state/reports/analytics_api.h"
#include "theme/tabro_theme.h"
#include "ui/common/bound_texts.h"
#include "ui/common/guard.h"
#include "ui/common/message_area.h"
#include "widgets/controls.h"
#include "widgets/overlay.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
// Separates the groups of a sum. isSpace() counts it and the plain space alike, so a number typed
// or pasted with either one is read the same way.
constexpr QChar kNoBreak = QChar(0x00A0);
constexpr int kWideWindow = 700;
// Width of the two-column content; open() asks for a dialog 48 wider than this.
constexpr int kWideContent = 620;

bool isSpace(QChar ch) {
    return ch == u' ' || ch == kNoBreak;
}

QString withoutSpaces(const QString& text) {
    QString bare;
    bare.reserve(text.size());
    for (QChar ch : text)
        if (!isSpace(ch))
            bare.append(ch);
    return bare;
}

// A number of the record as the field shows it; a missing value an empty field.
QString filled(const Goal& goal, const std::optional<QString>& value) {
    // Must come before the dereferences below. The empty field it gives is skipped by _body(), so
    // a goal that was missing and stays untouched is not sent.
    if (!value)
        return {};
    if (goal.decimal) {
        const QString text = decimalText(*value);
        return goal.sum ? _groupedSum(text) : text;
    }
    return *value;
}
} // namespace

GoalsDialogOpener& goalsDialogOpener() {
    // One shared function object returned by reference: assigning to it changes the opener for
    // later calls as well.
    static GoalsDialogOpener opener = [](QWidget* context, BusinessController& c,
                                         AnalyticsSettings settings) {
        return GoalsDialog::open(context, c, std::move(settings));
    };
    return opener;
}

const QList<Goal>& goalList() {
    // A key serves as the name in the settings, the field's object name, the lookup for its texts
    // and the name sent back, so the four change together. decimal chooses the pattern _body()
    // checks with, and sum adds the SumFormatter.
    static const QList<Goal> goals{
        {.key = u"foodCostTargetMinPct"_s, .decimal = true},
        {.key = u"foodCostTargetMaxPct"_s, .decimal = true},
        {.key = u"laborTargetMinPct"_s, .decimal = true},
        {.key = u"laborTargetMaxPct"_s, .decimal = true},
        {.key = u"avgCheckTarget"_s, .decimal = true, .sum = true},
        {.key = u"deliveryTargetMinutes"_s},
        {.key = u"abcAPct"_s, .decimal = true},
        {.key = u"abcBPct"_s, .decimal = true},
        {.key = u"unsoldDays"_s},
        {.key = u"stopListMaxHours"_s},
        {.key = u"priceIncreasePct"_s, .decimal = true},
        {.key = u"cheaperSupplierPct"_s, .decimal = true},
        {.key = u"hintMinEffect"_s, .decimal = true, .sum = true},
        {.key = u"forecastWeeks"_s},
        {.key = u"ordersPerPersonHour"_s, .decimal = true},
        {.key = u"repeatDays"_s},
        {.key = u"repeatMinGuests"_s},
        {.key = u"repeatHintGapPct"_s, .decimal = true},
        {.key = u"xyzXPct"_s, .decimal = true},
        {.key = u"xyzYPct"_s, .decimal = true},
    };
    return goals;
}

QString _groupedSum(const QString& text) {
    // Old separators go first, so grouping an already grouped text gives the same result. The sign
    // is set aside so that it is not counted as a digit: "-1234567,5" splits into "-", "1234567"
    // and ",5".
    const QString bare = withoutSpaces(text);
    const qsizetype comma = bare.indexOf(u',');
    QString head = comma < 0 ? bare : bare.left(comma);
    const QString tail = comma < 0 ? QString() : bare.mid(comma);
    QString sign;
    if (head.startsWith(u'-')) {
        sign = u"-"_s;
        head.remove(0, 1);
    }
    QString out = sign;
    for (qsizetype i = 0; i < head.size(); ++i) {
        // Counts the characters left, so groups form from the right. With "1234567" a separator
        // goes in before index 1 (6 left) and index 4 (3 left), giving 1 234 567; i > 0 keeps one
        // from leading a number such as "123".
        if (i > 0 && (head.size() - i) % 3 == 0)
            out.append(kNoBreak);
        out.append(head[i]);
    }
    return out + tail;
}

SumFormatter::SumFormatter(QLineEdit* field) : QObject(field), _field(field) {
    connect(field, &QLineEdit::textEdited, this, &SumFormatter::_edited);
}

void SumFormatter::_edited(const QString& text) {
    const QString regrouped = _groupedSum(text);
    // The position is kept as the number of non-space characters before the cursor, since
    // separators may appear or vanish. Typing 4 after "123" gives "1234" with four before the
    // cursor; in "1 234" the fourth digit ends at position 5, where the cursor goes.
    const int cursor = std::clamp(_field->cursorPosition(), 0, int(text.size()));
    int before = 0;
    for (int i = 0; i < cursor; ++i)
        if (!isSpace(text[i]))
            ++before;
    int at = 0;
    // Stops right behind the last counted character, so the cursor stays before a separator that
    // follows it.
    for (int seen = 0; at < regrouped.size() && seen < before; ++at)
        if (!isSpace(regrouped[at]))
            ++seen;
    // setText() emits textChanged but not textEdited, so this slot does not call itself. It also
    // moves the cursor to the end, which is why the position is set afterwards.
    if (regrouped != text)
        _field->setText(regrouped);
    _field->setCursorPosition(at);
}

QCoro::Task<bool> GoalsDialog::open(QWidget* context, BusinessController& controller,
                                    AnalyticsSettings settings) {
    const TabroOwnerWatch<QWidget> page(context);
    BusinessController* c = &controller;
    const QWidget* window = context ? context->window() : nullptr;
    // Measured once at opening: the dialog keeps its one or two columns when the window is resized
    // later. Without a context it takes the narrow form.
    const bool wide = window && window->width() >= kWideWindow;
    TabroRoute* route = showTabroDialog(
        context, [c, settings, wide](TabroRoute* r) { return new GoalsDialog(r, *c, settings, wide); },
        wide ? kWideContent + 48 : 0);
    auto endedCall = TabroRoute::result(route);
    const std::optional<QVariant> ended = co_await page.step(endedCall);
    // No result, or one that holds no true value, counts as not saved.
    co_return ended && ended->toBool();
}

GoalsDialog::GoalsDialog(TabroRoute* route, BusinessController& controller, AnalyticsSettings settings,
                         bool wide)
    : _route(route), _controller(controller), _settings(std::move(settings)) {
    // Looked up through the route because this widget is still being built and has no parent yet.
    const Strings& s = Strings::of(route);
    const ReportsTexts& t = s.reports();
    setObjectName(u"goalsDialog"_s);
    MessageArea::host(this);
    const bool manage = _canManage();

    auto* content = new QWidget;
    content->setObjectName(u"goalsContent"_s);
    if (wide)
        content->setFixedWidth(kWideContent);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);
    BoundTexts& texts = boundTexts(this);
    QLabel* intro = texts.text(tabroMakeLabel(content, QString()),
                               manage ? TextOf(&ReportsTexts::goalsManage) : TextOf(&ReportsTexts::goalsRead));
    intro->setObjectName(u"goalsIntro"_s);
    // Labels gathered here get their font, colour and height limit from restyle().
    _muted.append(intro);
    column->addWidget(intro);

    auto* grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(14);
    const int perLine = wide ? 2 : 1;
    int index = 0;
    for (const Goal& goal : goalList()) {
        auto* edit = new QLineEdit(filled(goal, _settings.goal(goal.key)));
        edit->setObjectName(goal.key);
        edit->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
        edit->setEnabled(manage);
        // The field is the formatter's parent, so the formatter is deleted with it. It reacts to
        // typing alone; the starting value was already grouped by filled().
        if (goal.sum)
            new SumFormatter(edit);
        // _body() looks up a field for each goal in the table and uses it without a null check, so
        // no goal may be left out here.
        _fields.insert(goal.key, edit);
        auto* box = new QWidget;
        auto* stack = new QVBoxLayout(box);
        stack->setContentsMargins(0, 0, 0, 0);
        stack->setSpacing(4);
        stack->addWidget(edit);
        const QString key = goal.key;
        // Whether the line exists is settled in the language at opening. If a later language has
        // no example for this goal, value_or() leaves the line empty.
        if (t.goalExample(key)) {
            QLabel* line = texts.text(tabroMakeLabel(box, QString()),
                                      [key](const Strings& s) { return s.reports().goalExample(key).value_or(QString()); });
            line->setObjectName(u"example-"_s + key);
            line->setTextFormat(Qt::PlainText);
            _muted.append(line);
            stack->addWidget(line);
        }
        auto* group = new TabroFieldGroup({.child = box});
        group->setObjectName(u"goal-"_s + key);
        texts.bind(group, [group, key](const Strings& s) { group->setTexts(s.reports().goal(key)); });
        // With two columns, index 5 lands in row 2, column 1; with one column the index is the
        // row.
        grid->addWidget(group, index / perLine, index % perLine, Qt::AlignTop);
        ++index;
    }
    for (int i = 0; i < perLine; ++i)
        grid->setColumnStretch(i, 1);
    column->addLayout(grid);

    if (manage) {
        // Made for managers alone; for others the pointer stays null, which _save() checks.
        _reason = new QLineEdit;
        _reason->setObjectName(u"goalsReason"_s);
        _reason->setMaxLength(500);
        auto* box = new QWidget;
        auto* stack = new QVBoxLayout(box);
        stack->setContentsMargins(0, 0, 0, 0);
        stack->setSpacing(4);
        stack->addWidget(_reason);
        QLabel* hint = texts.text(tabroMakeLabel(box, QString()), &ReportsTexts::mayBeEmpty);
        _muted.append(hint);
        stack->addWidget(hint);
        auto* reasonGroup = new TabroFieldGroup({.child = box});
        texts.bind(reasonGroup, [reasonGroup](const Strings& s) { reasonGroup->setTexts(s.reports().changeReason()); });
        column->addWidget(reasonGroup);
    }

    // The button actions hold a guarded pointer, so a tap that comes after the route is gone does
    // nothing.
    const QPointer<TabroRoute> open(route);
    const auto back = [open] {
        if (open && !open->isClosed())
            open->pop(false);
    };
    auto* footer = new QWidget;
    auto* row = new QHBoxLayout(footer);
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch(1);
    if (manage) {
        row->addWidget(texts.text(new TabroButton({.action = back,
                                                   .kind = TabroButtonKind::secondary,
                                                   .compact = true,
                                                   .key = u"goalsBack"_s}),
                                  &TabroStrings::back));
        // Has no action yet: _refresh(), called at the end of the constructor, supplies it.
        _saveButton = texts.text(new TabroButton({.compact = true, .key = u"saveGoals"_s}), &TabroStrings::save);
        row->addWidget(_saveButton);
    } else {
        row->addWidget(texts.text(new TabroButton({.action = back,
                                                   .kind = TabroButtonKind::secondary,
                                                   .compact = true,
                                                   .key = u"closeGoals"_s}),
                                  &TabroStrings::close));
    }
    auto* frame = new TabroDialogFrame({.content = content,
                                        .footer = footer,
                                        .onClose =
                                            [open] {
                                                if (open)
                                                    open->dismiss();
                                            }},
                                       this);
    texts.text(frame->titleLabel(), &ReportsTexts::goals);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(frame);
    // Must follow the building of the labels, as it styles those collected so far.
    restyle();
    _refresh();
}

bool GoalsDialog::_canManage() const {
    return _settings.canManage;
}

void GoalsDialog::restyle() {
    const QColor muted = theme().neutrals.muted;
    for (QLabel* label : std::as_const(_muted)) {
        tabroStyleLabel(label, 13, 400, muted);
        // The cap is six text lines plus 4 pixels, measured with the label's font, so the font has
        // to be set first.
        label->setMaximumHeight(label->fontMetrics().lineSpacing() * 6 + 4);
    }
}

void GoalsDialog::_refresh() {
    // An empty action while a save runs, the real one otherwise. The button is null for readers,
    // who have none.
    if (_saveButton)
        _saveButton->setAction(_saving ? std::function<void()>()
                                       : std::function<void()>([this] { _save(); }));
}

std::variant<QList<KeyedNumber>, QString> GoalsDialog::_body() const {
    // ASCII digits only: other scripts' digits would reach the server as typed. A whole goal
    // stays within nine digits, so it always fits the integer sent.
    static const QRegularExpression decimal(
        QRegularExpression::anchoredPattern(u"[0-9]{1,12}(\\.[0-9]{1,2})?"_s));
    // Unlike the decimal pattern, this one takes a sign: "-5" passes for a whole goal and is
    // refused for a decimal one.
    static const QRegularExpression whole(QRegularExpression::anchoredPattern(u"[+-]?[0-9]{1,9}"_s));
    QList<KeyedNumber> body;
    for (const Goal& goal : goalList()) {
        // Turns the shown form into the sent one: "1 250 000,5" becomes "1250000.5". An unfinished
        // "12," becomes "12." and is refused, as the pattern wants a digit after the point; "7,5"
        // in a whole goal is refused too.
        QString value = withoutSpaces(_fields.value(goal.key)->text().trimmed());
        value.replace(u',', u'.');
        // An emptied field is neither an error nor a zero: its goal is left out of the request.
        if (value.isEmpty())
            continue;
        if (goal.decimal && decimal.match(value).hasMatch())
            body << KeyedNumber{.key = goal.key, .decimal = value};
        else if (!goal.decimal && whole.match(value).hasMatch())
            body << KeyedNumber{.key = goal.key, .whole = value.toLongLong()};
        else
            return Strings::of(this).reports().goal(goal.key);
    }
    return body;
}

void GoalsDialog::_save() {
    if (_saving || !_canManage())
        return;
    const std::variant<QList<KeyedNumber>, QString> built = _body();
    // The variant holds a label when an entry was refused. Nothing has been sent or locked at this
    // point, so the user can correct it and save again.
    if (const QString* label = std::get_if<QString>(&built)) {
        showError(this, std::make_exception_ptr(
                            UserTextException(Strings::of(this).reports().checkNumber(*label))));
        return;
    }
    const QList<KeyedNumber> body = std::get<QList<KeyedNumber>>(built);
    const QString typedReason = _reason ? _reason->text().trimmed() : QString();
    // A blank reason is passed on as no reason, not as an empty text.
    const std::optional<QString> reason = typedReason.isEmpty() ? std::nullopt : std::optional(typedReason);
    // Set before the call starts, so a second tap is stopped both by the check at the top and by
    // the button's missing action.
    _saving = true;
    _refresh();
    _calls.run(u"save"_s, [this, body, reason](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &_controller;
        auto saveCall =
            guard(this, [c, body, reason] { return AnalyticsApi::saveAnalyticsSettings(*c, body, reason); });
        const std::optional<AnalyticsSettings> saved = co_await ticket.step(saveCall);
        // Reset whatever the outcome, so after a failure the button works again with the typed
        // values still in their fields.
        _saving = false;
        _refresh();
        // The dialog may have been closed while the save ran; a closed route must not be popped
        // again.
        if (saved && _route && !_route->isClosed())
            _route->pop(true);
    });
}

#include "moc_goals_dialog.cpp"
