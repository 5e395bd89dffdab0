/*
 * Lets a user build a guest segment from conditions, see how many guests match, and save it. The
 * rows and cards edit one shared tree of rules directly, so counting and saving read that tree and
 * never the widgets. A choice is stored in the tree first; the row or card is then drawn again
 * from it. Both requests turn the tree into a definition inside their guarded call, where text
 * that is no whole number stops the request before it is sent. A group card matches tree items to
 * widgets by address, so items must stay behind their shared pointers.
 */
#include "state/guests/crm_api.h"
#include "ui/crm/segment_builder_screen.h"

#include "api/api_exception.h"
#include "async/spawn.h"
#include "format/tabro_format.h"
#include "i18n/common/strings.h"
#include "i18n/guests/crm_texts.h"
#include "i18n/tabro_strings.h"
#include "state/common/business_controller.h"
#include "ui/common/bound_texts.h"
#include "ui/common/form_helpers.h"
#include "ui/common/guard.h"
#include "ui/common/theme_inks.h"
#include "ui/common/windows/floating_windows.h"
#include "ui/common/wrap_layout.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/kit_control.h"
#include "widgets/kit_widget.h"
#include "widgets/painted_list.h"

#include <QPainter>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QResizeEvent>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// These keys tell the screen's calls apart. The save and count keys are also what saving() and
// counting() ask about, so a call must run under the same key that is queried.
const QString kChoices = u"choices"_s;
const QString kCount = u"count"_s;
const QString kSave = u"save"_s;

// A whole number in the whole text: "$" alone would let a final newline through.
std::optional<int> wholeNumber(const QString& text) {
    // The sign is optional and the nine-digit limit keeps the result inside an int: 999999999
    // passes, while 1234567890 gives no number instead of overflowing. Empty text and "12.5" give
    // none either.
    static const QRegularExpression whole(QRegularExpression::anchoredPattern(u"[+-]?[0-9]{1,9}"_s));
    if (!whole.match(text).hasMatch())
        return std::nullopt;
    return text.toInt();
}

// Throws a message in the user's language when the text is no whole number, so it must run where a
// guard can catch it. Spaces around the number are dropped: " 18 " gives 18.
int wholeOrFail(const QString& text, const CrmTexts& t) {
    const std::optional<int> n = wholeNumber(text.trimmed());
    if (!n)
        throw UserTextException(t.wholeNumber());
    return *n;
}

// A list that never arrived becomes an empty one, so the picker just has nothing to offer.
SegmentChoices choicesOf(const std::optional<QList<City>>& cities) {
    SegmentChoices out;
    if (cities)
        for (const City& city : *cities)
            out.emplace_back(city.id, city.name);
    return out;
}

SegmentChoices categoryChoicesOf(const std::optional<QList<MenuCategory>>& categories) {
    SegmentChoices out;
    if (categories)
        for (const MenuCategory& category : *categories)
            out.emplace_back(category.id, category.name);
    return out;
}

std::vector<std::pair<QVariant, QString>> options(const SegmentChoices& choices) {
    std::vector<std::pair<QVariant, QString>> out;
    out.reserve(choices.size());
    for (const auto& [code, label] : choices)
        out.emplace_back(code, label);
    return out;
}

// The icon is coloured with the theme of the moment, so the owner has to set it again in its
// restyle(). The rows and cards pass an empty tip and word it in redraw().
QToolButton* closeIcon(QWidget* parent, const QString& tip) {
    auto* button = new QToolButton(parent);
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setToolTip(tip);
    button->setAccessibleName(tip);
    button->setIcon(TabroIcon::named(u"close").toIcon(TabroTheme::of().neutrals.icon));
    return button;
}

// Its words are set with the rest of the card's texts.
TabroButton* textButton(QWidget* parent, const TabroIcon& icon, const QString& key, std::function<void()> action) {
    return new TabroButton({.action = std::move(action),
                            .glyph = icon,
                            .kind = TabroButtonKind::text,
                            .compact = true,
                            .key = key,
                            .ink = TabroButtonInk::glyph},
                           parent);
}

// The fraction is cut off: 100 at a text scale of 1.25 gives 125, and at 1.333 gives 133.
int scaled(const QWidget* w, int width) {
    return int(width * tabroTextScale(w));
}

} // namespace

// ---- the fields and the definition

const std::vector<SegmentField>& segmentFields() {
    // The order here is the order in the field picker. The third value marks the fields that can
    // be limited to a number of recent days; the others get no window picker. The list is built
    // once, which keeps the pointers from segmentField() valid.
    static const std::vector<SegmentField> fields{
        {u"city"_s, SegmentFieldKind::pick},
        {u"daysSinceLastOrder"_s, SegmentFieldKind::number},
        {u"ordersCount"_s, SegmentFieldKind::number, true},
        {u"revenue"_s, SegmentFieldKind::number, true},
        {u"avgCheck"_s, SegmentFieldKind::number, true},
        {u"lastOrderDate"_s, SegmentFieldKind::date},
        {u"channel"_s, SegmentFieldKind::pick},
        {u"category"_s, SegmentFieldKind::pick},
        {u"orderWeekday"_s, SegmentFieldKind::pick},
        {u"orderHour"_s, SegmentFieldKind::hours},
        {u"usedDiscount"_s, SegmentFieldKind::pick},
        {u"systemSegment"_s, SegmentFieldKind::pick},
        {u"consent"_s, SegmentFieldKind::pick},
    };
    return fields;
}

// Gives null for a code outside the table. Both the row and the definition then treat the field as
// a number, so they agree on what is shown and what is sent.
const SegmentField* segmentField(const QString& code) {
    for (const SegmentField& f : segmentFields())
        if (f.code == code)
            return &f;
    return nullptr;
}

// Only the city and category lists come from outside; the rest pair a fixed code with a label in
// the current language. The code is what the condition stores, so a change of language leaves the
// stored choice alone. Number, date and hour fields get an empty list.
SegmentChoices segmentChoices(const QString& field, const SegmentChoices& cities,
                              const SegmentChoices& categories, const CrmTexts& t, const TabroStrings& kit) {
    SegmentChoices out;
    const auto coded = [&out](std::initializer_list<const char16_t*> codes, const auto& label) {
        for (const char16_t* code : codes)
            out.emplace_back(QString::fromUtf16(code), label(QString::fromUtf16(code)));
    };
    if (field == u"city")
        return cities;
    if (field == u"category")
        return categories;
    if (field == u"channel")
        coded({u"POS", u"OPERATOR", u"WEB", u"APP", u"AGGREGATOR", u"KIOSK"},
              [&kit](const QString& c) { return kit.orderSource(c); });
    else if (field == u"orderWeekday")
        for (int day = 1; day <= 7; ++day)
            out.emplace_back(QString::number(day), kit.weekdayShort(day));
    else if (field == u"usedDiscount")
        coded({u"MANUAL", u"PROMOTION", u"LOYALTY", u"AGGREGATOR"},
              [&t](const QString& c) { return t.discountKind(c); });
    else if (field == u"systemSegment")
        coded({u"NEW", u"ACTIVE", u"SLEEPING", u"LOST", u"VIP", u"CHURN_RISK", u"PROMO_DEPENDENT"},
              [&t](const QString& c) { return t.segment(c); });
    else if (field == u"consent")
        coded({u"SMS", u"WHATSAPP", u"PUSH", u"CALL"},
              [&t](const QString& c) { return t.contactChannel(c); });
    return out;
}

// An empty list means the kind has no comparator to choose: the row hides the picker and
// segmentCondition() sets "in" or "between" itself.
QStringList segmentComparators(SegmentFieldKind kind) {
    if (kind == SegmentFieldKind::number)
        return {u">="_s, u">"_s, u"<="_s, u"<"_s, u"="_s};
    if (kind == SegmentFieldKind::date)
        return {u">="_s, u">"_s, u"<="_s, u"<"_s};
    return {};
}

// A value entered for one field means nothing for another: weekday "3" must not turn into a
// revenue of 3. The comparator is kept, so it may be one that the new field does not list.
void SegmentCond::setField(const QString& code) {
    field = code;
    value.clear();
    upper.clear();
    windowDays.reset();
}

// A new group starts with one blank condition, so its card has a row to fill in at once.
std::shared_ptr<SegmentRuleGroup> SegmentRuleGroup::made(QString op) {
    auto group = std::make_shared<SegmentRuleGroup>();
    group->op = std::move(op);
    group->items.emplace_back(std::make_shared<SegmentCond>());
    return group;
}

// Compares addresses, so two conditions with equal contents stay distinct. Only this group's own
// items are searched, and an address that is not among them removes nothing.
void SegmentRuleGroup::remove(const void* item) {
    std::erase_if(items, [item](const SegmentItem& i) {
        return std::visit([item](const auto& p) { return static_cast<const void*>(p.get()) == item; }, i);
    });
}

// Fills only the parts of the node that the field's kind uses. Hours "18" and "22" become
// "between" with a span from 18 to 22; weekday "5" becomes "in" with the whole number 5; a channel
// goes as its code. Weekdays and hours throw when their text is no whole number.
SegmentNode segmentCondition(const SegmentCond& cond, const CrmTexts& t) {
    const SegmentField* field = segmentField(cond.field);
    const SegmentFieldKind kind = field ? field->kind : SegmentFieldKind::number;
    SegmentNode out{.field = cond.field, .windowDays = cond.windowDays};
    switch (kind) {
    case SegmentFieldKind::pick:
        out.cmp = u"in"_s;
        if (cond.field == u"orderWeekday")
            out.wholes = QList<qint64>{wholeOrFail(cond.value, t)};
        else
            out.codes = QStringList{cond.value};
        break;
    case SegmentFieldKind::hours:
        out.cmp = u"between"_s;
        // Both ends are parsed, so an empty one throws too and an hours condition never goes out
        // half filled.
        out.span = SegmentSpan{.from = wholeOrFail(cond.value, t), .to = wholeOrFail(cond.upper, t)};
        break;
    case SegmentFieldKind::number:
    case SegmentFieldKind::date:
        // The carried-over comparator goes as it stands: the server judges it.
        out.cmp = cond.cmp;
        // Numbers and dates go as the typed text and are not parsed here, so a mistake in them
        // shows up only in the server's answer.
        out.value = cond.value;
        break;
    }
    return out;
}

// Walks the tree depth first and keeps the order of the items. One condition that throws ends the
// whole build, so a partial definition is never returned.
SegmentNode segmentDefinition(const SegmentRuleGroup& group, const CrmTexts& t) {
    QList<SegmentNode> items;
    for (const SegmentItem& item : group.items) {
        if (const auto* cond = std::get_if<std::shared_ptr<SegmentCond>>(&item))
            items.append(segmentCondition(**cond, t));
        else
            items.append(segmentDefinition(*std::get<std::shared_ptr<SegmentRuleGroup>>(item), t));
    }
    return SegmentNode{.op = group.op, .items = items};
}

// ---- a condition's row

CondRow::CondRow(std::shared_ptr<SegmentCond> cond, const SegmentBuilderScreen* screen,
                 std::function<void()> onRemove, QWidget* parent)
    : TabroControl(parent), _cond(std::move(cond)), _screen(screen), _onRemove(std::move(onRemove)) {
    // All the inputs are made once and stay for the life of the row; redraw() shows the ones that
    // the field's kind needs. This way a change of field does not rebuild the row.
    setObjectName(u"condition"_s);
    auto* row = new WrapLayout(this, 8, true);
    row->setContentsMargins(0, 0, 0, 0);
    _field = new TabroSelect({}, this);
    _field->setObjectName(u"condField"_s);
    _cmp = new TabroSelect({}, this);
    _pick = new TabroSelect({}, this);
    _pick->setObjectName(u"condPick"_s);
    _value = new QLineEdit(this);
    _value->setObjectName(u"condValue"_s);
    _upper = new QLineEdit(this);
    _upper->setObjectName(u"condUpper"_s);
    _window = new TabroSelect({}, this);
    _window->setObjectName(u"condWindow"_s);
    _remove = closeIcon(this, QString());
    _remove->setObjectName(u"removeCondition"_s);
    for (QWidget* w : std::initializer_list<QWidget*>{_field, _cmp, _pick, _value, _upper, _window, _remove})
        row->addWidget(w);
    // Typing goes straight into the condition without a redraw, so the cursor is not disturbed.
    // The stored text is trimmed while the input keeps what was typed.
    connect(_value, &QLineEdit::textChanged, this,
            [this](const QString& text) { _cond->value = text.trimmed(); });
    connect(_upper, &QLineEdit::textChanged, this,
            [this](const QString& text) { _cond->upper = text.trimmed(); });
    connect(_remove, &QToolButton::clicked, this, [this] {
        // Taken first: removing drops this row.
        const std::function<void()> remove = _onRemove;
        remove();
    });
    // Comes last because it touches each of the widgets made above.
    redraw();
}

// The group's card calls this after each redraw, since whether a row may go depends on how many
// items stand beside it.
void CondRow::setRemovable(bool removable) {
    _remove->setEnabled(removable);
}

// Draws the row from its condition, except for the two text inputs: their text is never written
// back from here. Code that changes the value or the upper bound elsewhere must update the inputs
// itself, as the field choice below does.
void CondRow::redraw() {
    const CrmTexts& t = Strings::of(this).crm();
    const TabroStrings& kit = TabroStrings::of(this);
    const SegmentField* field = segmentField(_cond->field);
    const SegmentFieldKind kind = field ? field->kind : SegmentFieldKind::number;
    // Each choice stores itself and draws the row again: the lists follow the condition.
    const auto queued = [this] { QMetaObject::invokeMethod(this, &CondRow::redraw, Qt::QueuedConnection); };

    std::vector<std::pair<QVariant, QString>> fields;
    for (const SegmentField& f : segmentFields())
        fields.emplace_back(f.code, t.condition(f.code));
    _field->setParams(
        {.value = _cond->field, .options = std::move(fields), .onChanged = [this, queued](const QVariant& v) {
             // Choosing the same field again must not wipe the value already entered.
             if (v.toString() == _cond->field)
                 return;
             _cond->setField(v.toString());
             // setField() has already emptied the stored texts, so the inputs are cleared quietly,
             // without their handlers writing to the condition again.
             const QSignalBlocker quiet(_value);
             const QSignalBlocker quietUpper(_upper);
             _value->clear();
             _upper->clear();
             // The redraw waits for the event loop because it gives this select new parameters,
             // including the callback that is still running.
             queued();
         }});

    const QStringList comparators = segmentComparators(kind);
    _cmp->setVisible(!comparators.isEmpty());
    if (!comparators.isEmpty()) {
        std::vector<std::pair<QVariant, QString>> cmps;
        for (const QString& c : comparators)
            cmps.emplace_back(c, c);
        // A "=" carried over to the date shows no choice; it goes as it stands until one is chosen.
        const std::optional<QVariant> chosen =
            comparators.contains(_cond->cmp) ? std::optional<QVariant>(_cond->cmp) : std::nullopt;
        _cmp->setParams(
            {.value = chosen, .options = std::move(cmps), .onChanged = [this, queued](const QVariant& v) {
                 _cond->cmp = v.toString();
                 queued();
             }});
    }

    _pick->setVisible(kind == SegmentFieldKind::pick);
    if (kind == SegmentFieldKind::pick) {
        const SegmentChoices choices =
            segmentChoices(_cond->field, _screen->cities(), _screen->categories(), t, kit);
        // The stored value may be missing from the list, for instance a blank condition or a city
        // before the cities are read. The picker then shows no choice but the condition is left as
        // it is, so the value appears once a redraw finds it in the list.
        const bool known = std::any_of(choices.begin(), choices.end(),
                                       [this](const auto& c) { return c.first == _cond->value; });
        _pick->setParams({.value = known ? std::optional<QVariant>(_cond->value) : std::nullopt,
                          .options = options(choices),
                          .onChanged =
                              [this, queued](const QVariant& v) {
                                  _cond->value = v.toString();
                                  queued();
                              },
                          .hint = t.choose()});
    }

    _value->setVisible(kind != SegmentFieldKind::pick);
    _upper->setVisible(kind == SegmentFieldKind::hours);
    // Widths are worked out on each redraw to follow the text scale. A date gets more room: at a
    // scale of 1.5 it is 210 wide against 150 for a number.
    _value->setFixedWidth(scaled(this, kind == SegmentFieldKind::date ? 140 : 100));
    _upper->setFixedWidth(scaled(this, 100));
    _value->setPlaceholderText(kind == SegmentFieldKind::date    ? t.dateFormat()
                               : kind == SegmentFieldKind::hours ? t.hourFrom()
                                                     : t.number());
    _upper->setPlaceholderText(t.hourTo());

    const bool windowed = field && field->windowed;
    _window->setVisible(windowed);
    if (windowed) {
        // The picker needs a value for "all time", so 0 stands for it here, while the condition
        // holds no window at all. Choosing 30 days stores 30; choosing 0 clears the window, and
        // the next redraw turns that back into 0.
        std::vector<std::pair<QVariant, QString>> windows{{0, t.allTime()}};
        for (int days : kSegmentWindows)
            windows.emplace_back(days, t.forDays(days));
        _window->setParams({.value = _cond->windowDays.value_or(0),
                            .options = std::move(windows),
                            .onChanged = [this, queued](const QVariant& v) {
                                const int days = v.toInt();
                                _cond->windowDays = days > 0 ? std::optional<int>(days) : std::nullopt;
                                queued();
                            }});
    }
    _remove->setToolTip(t.remove());
    _remove->setAccessibleName(t.remove());
    restyle();
    // Showing and hiding inputs changes how the row wraps, so the layout above must ask for its
    // size again.
    updateGeometry();
}

void CondRow::restyle() {
    _remove->setIcon(TabroIcon::named(u"close").toIcon(theme().neutrals.icon));
}

// ---- a group's card

SegmentGroupCard::SegmentGroupCard(std::shared_ptr<SegmentRuleGroup> group, bool root, SegmentBuilderScreen* screen,
                                   std::function<void()> onRemove, QWidget* parent)
    : TabroControl(parent), _group(std::move(group)), _root(root), _screen(screen),
      _onRemove(std::move(onRemove)) {
    // The header, the item column and the buttons are made once here. The items themselves come
    // from redraw(), and since each nested card does the same in its own constructor, one root
    // card builds the whole tree.
    setObjectName(root ? u"rootGroup"_s : u"group"_s);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(8);
    _header = new QWidget(this);
    auto* header = new QHBoxLayout(_header);
    header->setContentsMargins(0, 0, 0, 0);
    column->addWidget(_header);
    if (!_root) {
        // The button is only created here; _drawOp() puts it into the header, after the and/or
        // choice.
        _removeGroup = closeIcon(_header, QString());
        _removeGroup->setObjectName(u"removeGroup"_s);
        connect(_removeGroup, &QToolButton::clicked, this, [this] {
            const std::function<void()> remove = _onRemove;
            remove();
        });
    }
    _items = new QVBoxLayout;
    _items->setSpacing(8);
    column->addLayout(_items);
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    _addCondition = textButton(this, TabroIcon::named(u"add"),
                               _root ? u"addCondition"_s : u"addGroupCondition"_s, [this] {
                                   // The card itself stays, so it can redraw at once. With a
                                   // second item in the group, the row that was alone becomes
                                   // removable.
                                   _group->items.emplace_back(std::make_shared<SegmentCond>());
                                   redraw();
                               });
    buttons->addWidget(_addCondition);
    if (_root) {
        // Two levels: only the root adds groups.
        _addGroup = textButton(this, TabroIcon::named(u"account_tree"), u"addGroup"_s, [this] {
            // A nested group starts with OR inside a root that starts with AND, which gives "all
            // of these, and any of those" without another click.
            _group->items.emplace_back(SegmentRuleGroup::made(u"OR"_s));
            redraw();
        });
        buttons->addWidget(_addGroup);
    }
    buttons->addStretch(1);
    column->addLayout(buttons);
    restyle();
    redraw();
}

// Makes the and/or choice again from the group's stored operator. It runs on the first redraw and
// after each new choice.
void SegmentGroupCard::_drawOp() {
    const CrmTexts& t = Strings::of(this).crm();
    if (_op) {
        QWidget* old = _op;
        dropLater(old);
        _op = nullptr;
    }
    _op = new FitSegmentedButton(
        {.segments = {{.value = u"AND"_s,
                       .label = t.allConditions(),
                       .key = u"op-AND"_s,
                       .labelOf = [](const Strings& now) { return now.crm().allConditions(); }},
                      {.value = u"OR"_s,
                       .label = t.anyCondition(),
                       .key = u"op-OR"_s,
                       .labelOf = [](const Strings& now) { return now.crm().anyCondition(); }}},
         .selected = _group->op,
         .onChanged =
             [this](const QVariant& v) {
                 _group->op = v.toString();
                 // Queued because the redraw drops the very control whose callback is running. The
                 // operator is stored first, so the new control shows the new choice.
                 QMetaObject::invokeMethod(this, &SegmentGroupCard::_drawOp, Qt::QueuedConnection);
             }},
        _header);
    _op->setObjectName(_root ? u"rootOp"_s : u"groupOp"_s);
    auto* header = static_cast<QHBoxLayout*>(_header->layout());
    header->insertWidget(0, _op, 1);
    // The remove button outlives the and/or choice. It joins the header on the first pass, when
    // its index is -1, and later passes leave it in place behind the new control.
    if (_removeGroup && header->indexOf(_removeGroup) < 0)
        header->addWidget(_removeGroup, 0, Qt::AlignTop);
}

// Matches the widgets to the group's items, reusing those already shown so that typed text
// survives. With A, B and C shown and B removed, A stays at 0, C moves from 2 to 1, and B's widget
// is left over and dropped.
void SegmentGroupCard::redraw() {
    const CrmTexts& t = Strings::of(this).crm();
    // The choice of and/or re-words itself; it is made again only for a new choice.
    if (!_op)
        _drawOp();
    _addCondition->setLabel(t.addCondition());
    if (_addGroup)
        _addGroup->setLabel(t.addGroup());
    if (_removeGroup) {
        _removeGroup->setToolTip(t.removeGroup());
        _removeGroup->setAccessibleName(t.removeGroup());
    }
    QHash<const void*, QWidget*> kept;
    // A condition may be removed only while the group holds another item beside it.
    const bool removable = _group->items.size() > 1;
    int at = 0;
    for (const SegmentItem& item : _group->items) {
        const void* id = std::visit([](const auto& p) { return static_cast<const void*>(p.get()); }, item);
        // Taking the widget out of the map leaves behind only those whose item is gone; the loop
        // after this one drops them. An item without a widget gives null and gets a new one.
        QWidget* w = _shown.take(id);
        const auto remove = [this, id] {
            // The item leaves the tree at once, so a count or save started right after no longer
            // includes it. The redraw is queued because this runs inside a click on the widget
            // that it will drop.
            _group->remove(id);
            QMetaObject::invokeMethod(this, &SegmentGroupCard::redraw, Qt::QueuedConnection);
        };
        if (!w) {
            if (const auto* cond = std::get_if<std::shared_ptr<SegmentCond>>(&item))
                w = new CondRow(*cond, _screen, remove, this);
            else
                w = new SegmentGroupCard(std::get<std::shared_ptr<SegmentRuleGroup>>(item), false, _screen, remove,
                                         this);
        } else if (auto* card = qobject_cast<SegmentGroupCard*>(w)) {
            // Goes down into the nested group, so a redraw of the root also brings new texts and
            // choices to the inner rows. A widget made just now has already drawn itself and skips
            // this.
            card->redraw();
        } else if (auto* row = qobject_cast<CondRow*>(w)) {
            row->redraw();
        }
        if (auto* row = qobject_cast<CondRow*>(w))
            row->setRemovable(removable);
        // Moving a kept widget in the layout keeps its text and focus.
        if (_items->indexOf(w) != at) {
            _items->removeWidget(w);
            _items->insertWidget(at, w);
        }
        w->show();
        kept.insert(id, w);
        ++at;
    }
    for (QWidget* gone : std::as_const(_shown)) {
        QWidget* dropped = gone;
        dropLater(dropped);
    }
    _shown = kept;
    // A group inside the root is removed by its own button only.
    if (_removeGroup)
        _removeGroup->setEnabled(true);
}

void SegmentGroupCard::restyle() {
    if (_removeGroup)
        _removeGroup->setIcon(TabroIcon::named(u"close").toIcon(theme().neutrals.icon));
    // The outline takes its colour from the theme while painting, so a new theme needs a repaint.
    update();
}

void SegmentGroupCard::paintEvent(QPaintEvent*) {
    // Only the card's outline: the group has no fill of its own (the kit's outlined box fills).
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(theme().neutrals.divider, 1));
    p.setBrush(Qt::NoBrush);
    // A pen one pixel wide is centred on its line, so the half-pixel inset keeps the outline
    // inside the card: at a width of 200 the line runs from 0.5 to 199.5.
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
}

// ---- the page

SegmentBuilderScreen::SegmentBuilderScreen(BusinessController& c, QWidget* parent)
    : AppScreen(c, parent), _root(SegmentRuleGroup::made(u"AND"_s)) {
    // The tree already exists at this point, since the root card made below shares it.
    setObjectName(u"segmentBuilder"_s);
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    BoundTexts& texts = boundTexts(this);
    auto* bar = new TitledBar(Strings::of(this).crm().newSegment(), {}, nullptr, u"segmentBuilderTitle"_s, this);
    texts.text(bar->title(), &CrmTexts::newSegment);
    page->addWidget(bar);
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(u"segmentBuilderScroll"_s);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* body = new QWidget;
    body->setObjectName(u"segmentBuilderBody"_s);
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(16);

    _name = new QLineEdit(body);
    _name->setObjectName(u"segmentName"_s);
    // apply() also uses the save button, which is made further down, so nothing may change the
    // name's text before then.
    connect(_name, &QLineEdit::textChanged, this, [this] { apply(); });
    auto* nameField = new LabeledField(CatalogueText([](const Strings& s) { return s.crm().name(); }), _name, body);
    column->addWidget(nameField);

    // The card gets the same tree that counting and saving read. Its remove action is empty
    // because a root card has no remove button.
    _rootCard = new SegmentGroupCard(
        _root, true, this, [] {}, body);
    column->addWidget(_rootCard);

    auto* actions = new QWidget(body);
    auto* actionRow = new QHBoxLayout(actions);
    actionRow->setContentsMargins(0, 0, 0, 0);
    _actionRow = actionRow;
    auto* countButton = texts.text(new TabroButton({.action = [this] { _count(); },
                                                    .glyph = TabroIcon::named(u"calculate"),
                                                    .kind = TabroButtonKind::secondary,
                                                    .key = u"countSegment"_s},
                                                   actions),
                                   &CrmTexts::calculate);
    _size = followTheme(tabroMakeLabel(actions, QString(), false), 14, 600, textInk);
    _size->setObjectName(u"segmentSize"_s);
    _size->hide();
    // The count and the sample's placeholders follow the language over the preview read.
    texts.bind(_size, [this](const Strings& s) { _wordPreview(s); });
    // Made without an action; apply() gives it one once the name is long enough and no save is
    // running.
    _saveButton = texts.text(new TabroButton({.key = u"saveSegment"_s}, actions),
                             [](const Strings& s) { return s.common().save(); });
    actionRow->addWidget(countButton);
    actionRow->addWidget(_size);
    actionRow->addStretch(1);
    actionRow->addWidget(_saveButton);
    column->addWidget(actions);

    _sample = new TabroRowList({}, body);
    _sample->setObjectName(u"segmentSample"_s);
    _sample->hide();
    column->addWidget(_sample);
    column->addStretch(1);
    // At most 720 wide, centred in wider windows.
    body->setMaximumWidth(720);
    auto* holder = new QWidget;
    auto* centred = new QHBoxLayout(holder);
    centred->setContentsMargins(0, 0, 0, 0);
    centred->addStretch(1);
    // The large stretch gives the page nearly all the width until it reaches its maximum, and the
    // sides share the rest. A window 1000 wide leaves 140 on each side of the 720.
    centred->addWidget(body, 100);
    centred->addStretch(1);
    scroll->setWidget(holder);
    page->addWidget(scroll, 1);

    // Fires as calls start and end, which is how the save button goes off during a save and comes
    // back after a failed one.
    connect(&calls(), &TabroScreenCalls::changed, this, [this] { apply(); });
    retranslate();
    apply();
    // The page can be used while the cities and categories are still being read; their pickers
    // fill when the read ends.
    spawn(_loadChoices(), u"segment choices"_s);
}

bool SegmentBuilderScreen::saving() const {
    return calls().busy(kSave);
}

bool SegmentBuilderScreen::counting() const {
    return calls().busy(kCount);
}

// Reads the cities, then the categories, and stores both before one redraw. If either has no
// answer, its list stays empty and the other is still shown.
QCoro::Task<void> SegmentBuilderScreen::_loadChoices() {
    return calls().runAwaited(kChoices, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        auto citiesCall = guard(this, [c] { return c->cities(); });
        const std::optional<QList<City>> cities = co_await ticket.step(citiesCall);
        auto categoriesCall = guard(this, [c] { return c->menuCategories(); });
        const std::optional<QList<MenuCategory>> categories = co_await ticket.step(categoriesCall);
        _cities = choicesOf(cities);
        _categories = categoryChoicesOf(categories);
        _choicesLoaded = true;
        _redraw();
        // Sent after the redraw, so a listener finds the pickers already filled.
        Q_EMIT choicesReady();
    });
}

void SegmentBuilderScreen::_count() {
    // A second count changes nothing on the server: the newest one is shown.
    BusinessController* c = &controller();
    const CrmTexts* t = &Strings::of(this).crm();
    // Shares the tree with the call, which keeps it alive even if the screen goes first. It is not
    // a copy: the definition reflects the tree at the moment it is built.
    const std::shared_ptr<SegmentRuleGroup> root = _root;
    calls().run(kCount, [this, c, t, root](TabroCallTicket& ticket) -> QCoro::Task<void> {
        // The definition is built inside the guarded call: a weekday or hour that is no whole
        // number shows as its failure, and nothing goes out.
        auto previewCall = guard(this, [c, t, root]() -> QCoro::Task<SegmentPreview> {
            // The inner coroutine captures nothing and takes its data as parameters, which live in
            // its own frame. Captures would belong to the lambda object, which may be gone when
            // the coroutine resumes.
            return [](BusinessController* c, SegmentNode definition) -> QCoro::Task<SegmentPreview> {
                auto sendCall = CrmApi(*c).previewSegment(std::move(definition));
                co_return co_await std::move(sendCall);
            }(c, segmentDefinition(*root, *t));
        });
        const std::optional<SegmentPreview> preview = co_await ticket.step(previewCall);
        // Without an answer the previous count and sample stay on screen.
        if (!preview)
            co_return;
        _preview = *preview;
        _drawPreview();
        Q_EMIT previewShown();
    });
}

// Sends the name and the definition, and closes the window only once the server has answered with
// the saved segment. After a failure the window stays open with all that was entered.
void SegmentBuilderScreen::_save() {
    if (!controller().canManageCrm())
        return;
    // The same conditions as in apply(), checked again at the press itself. The length is taken
    // after trimming, so " A " counts as one character and is not saved.
    if (saving() || _name->text().trimmed().size() < 2)
        return;
    BusinessController* c = &controller();
    const CrmTexts* t = &Strings::of(this).crm();
    const std::shared_ptr<SegmentRuleGroup> root = _root;
    // The name is copied at the press, so typing during the save does not change what is sent.
    const QString name = _name->text().trimmed();
    calls().run(kSave, [this, c, t, root, name](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto saveCall = guard(this, [c, t, root, name]() -> QCoro::Task<OwnSegment> {
            return
                [](BusinessController* c, QString name, SegmentNode definition) -> QCoro::Task<OwnSegment> {
                    auto sendCall = CrmApi(*c).saveSegment(std::move(name), std::move(definition));
                    co_return co_await std::move(sendCall);
                }(c, name, segmentDefinition(*root, *t));
        });
        const std::optional<OwnSegment> saved = co_await ticket.step(saveCall);
        if (!saved)
            co_return;
        // The true result tells whoever opened the window that a segment was added.
        closeWindowOf(this, QVariant(true));
    });
}

// The conditions' choices depend on each condition's field: they are chosen again in the new
// language; every row and input stays.
void SegmentBuilderScreen::retranslate() {
    _redraw();
}

void SegmentBuilderScreen::apply() {
    // A save in flight keeps the button off: a second press would make a second segment.
    const bool ready = _name->text().trimmed().size() >= 2 && !saving();
    // An empty action is what turns the button off, so being ready and having a handler cannot
    // drift apart.
    _saveButton->setAction(ready ? std::function<void()>([this] { _save(); }) : std::function<void()>());
}

void SegmentBuilderScreen::widthChanged(WidthClass) {
    // Narrow: the buttons one under another rather than cut.
    _actionRow->setDirection(widthClass() == WidthClass::narrow ? QBoxLayout::TopToBottom
                                                                  : QBoxLayout::LeftToRight);
}

void SegmentBuilderScreen::_redraw() {
    _rootCard->redraw();
}

// Runs for each new preview. A change of language skips it and goes straight to _wordPreview(), as
// what is visible stays the same.
void SegmentBuilderScreen::_drawPreview() {
    _size->setVisible(_preview.has_value());
    _sample->setVisible(_preview.has_value());
    _wordPreview(Strings::of(this));
}

void SegmentBuilderScreen::_wordPreview(const Strings& strings) {
    // The language binding can call this before anything was counted; there is nothing to word
    // then.
    if (!_preview)
        return;
    const CrmTexts& t = strings.crm();
    _size->setText(t.customersCount(_preview->size));
    std::vector<TabroRowValues> rows;
    int index = 0;
    for (const SegmentSampleGuest& guest : _preview->sample) {
        const QString& name = guest.name;
        const QString& phone = guest.phone;
        // A guest without a phone shows the placeholder in its place.
        rows.push_back({.key = u"sample-"_s + QString::number(index++),
                        .title = (name.isEmpty() ? t.noName() : name) + u" · "_s +
                                 (phone.isEmpty() ? t.none() : TabroFormat::phone(phone))});
    }
    _sample->setRows(std::move(rows));
}

#include "moc_segment_builder_screen.cpp"
