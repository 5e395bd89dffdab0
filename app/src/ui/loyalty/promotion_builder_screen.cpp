#include "ui/loyalty/promotion_builder_screen.h"

#include "async/spawn.h"
#include "i18n/bonus.h"
#include "i18n/crm.h"
#include "i18n/strings.h"
#include "i18n/tabro_strings.h"
#include "state/business_controller.h"
#include "state/money.h"
#include "ui/common/form_helpers.h"
#include "ui/common/guard.h"
#include "ui/common/transliteration.h"
#include "ui/common/windows/floating_windows.h"
#include "ui/finance/form_errors.h"
#include "ui/menu/menu_card_parts.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/kit_widget.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QResizeEvent>
#include <QScrollArea>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

const QString kRefs = u"refs"_s;
const QString kSave = u"save"_s;

const QStringList kMechanics{u"PERCENT"_s, u"FIXED"_s,     u"N_PLUS_M"_s, u"GIFT"_s,
                             u"FREE_DELIVERY"_s, u"THRESHOLD"_s, u"BUNDLE"_s};
const QStringList kChannels{u"POS"_s, u"OPERATOR"_s, u"WEB"_s, u"APP"_s, u"AGGREGATOR"_s, u"KIOSK"_s};
const QStringList kSegments{u"NEW"_s,  u"ACTIVE"_s,     u"SLEEPING"_s,       u"LOST"_s,
                            u"VIP"_s, u"CHURN_RISK"_s, u"PROMO_DEPENDENT"_s};

std::optional<int> whole(const QString& text) {
    return menuWholeNumber(text.trimmed());
}

bool wholeIn(const QString& text, int lower, int upper) {
    const std::optional<int> n = whole(text);
    return n && *n >= lower && *n <= upper;
}

// A stored value as the field shows it: numbers in their plain digits, a missing one empty.
QString shown(const QJsonValue& value) {
    if (value.isString())
        return value.toString();
    if (value.isDouble())
        return jsonDecimalText(value);
    return {};
}

QStringList textsOf(const QJsonValue& list) {
    QStringList out;
    for (const QJsonValue& v : list.toArray()) {
        const QString text = shown(v);
        if (!out.contains(text))
            out << text;
    }
    return out;
}

std::vector<BuilderChoice> choicesOf(const QList<QJsonObject>& items, bool withVariants) {
    std::vector<BuilderChoice> out;
    for (const QJsonObject& item : items) {
        BuilderChoice choice{.id = shown(item.value(u"id"_s)), .name = item.value(u"name"_s).toString()};
        if (withVariants)
            for (const QJsonValue& v : item.value(u"variants"_s).toArray())
                choice.variants.push_back(
                    {.id = shown(v.toObject().value(u"id"_s)), .name = v.toObject().value(u"name"_s).toString()});
        out.push_back(std::move(choice));
    }
    return out;
}

// Two controls side by side, 16 apart, when given at least 420 px; else one under the other.
class PairRow : public QWidget {
public:
    PairRow(QWidget* first, QWidget* second, QWidget* parent) : QWidget(parent) {
        _layout = new QBoxLayout(QBoxLayout::LeftToRight, this);
        _layout->setContentsMargins(0, 0, 0, 0);
        _layout->setSpacing(16);
        _layout->addWidget(first, 1, Qt::AlignTop);
        _layout->addWidget(second, 1, Qt::AlignTop);
    }

protected:
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        const auto direction = event->size().width() >= 420 ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
        if (_layout->direction() != direction)
            _layout->setDirection(direction);
    }

private:
    QBoxLayout* _layout;
};

} // namespace

// ---- the code ---------------------------------------------------------------------------------

QString newPromotionCode(const QString& name, const std::function<int(int)>& draw) {
    static const QString alphabet = u"ABCDEFGHJKLMNPQRSTUVWXYZ23456789"_s;
    QString t = latinCode(name);
    if (t.isEmpty())
        t = u"PROMO"_s;
    else if (t.front() < u'A' || t.front() > u'Z')
        t = u"PROMO_"_s + t;
    if (t.size() > 40) {
        t.truncate(40);
        if (t.endsWith(u'_'))
            t.chop(1);
    }
    t += u'_';
    for (int i = 0; i < 4; ++i)
        t += alphabet.at(draw ? draw(int(alphabet.size())) : QRandomGenerator::global()->bounded(int(alphabet.size())));
    return t;
}

// ---- the form ---------------------------------------------------------------------------------

PromotionForm PromotionForm::filled(const QJsonObject& promotion) {
    PromotionForm f;
    const QJsonObject current = promotion.value(u"current"_s).toObject();
    f.code = shown(promotion.value(u"code"_s));
    f.name = shown(current.value(u"name"_s));
    f.mechanic = shown(current.value(u"mechanic"_s));
    const QJsonObject params = current.value(u"params"_s).toObject();
    if (f.mechanic == u"PERCENT") {
        f.value = shown(params.value(u"percent"_s));
    } else if (f.mechanic == u"FIXED") {
        f.value = shown(params.value(u"amount"_s));
    } else if (f.mechanic == u"N_PLUS_M") {
        f.n = shown(params.value(u"n"_s));
        f.m = shown(params.value(u"m"_s));
    } else if (f.mechanic == u"GIFT") {
        if (params.contains(u"variantId"_s))
            f.giftVariant = shown(params.value(u"variantId"_s));
    } else if (f.mechanic == u"THRESHOLD") {
        QJsonArray steps = params.value(u"steps"_s).toArray();
        if (!steps.isEmpty()) {
            const QJsonObject first = steps.takeAt(0).toObject();
            f.thresholdFrom = shown(first.value(u"from"_s));
            f.value = shown(first.value(u"percent"_s));
        }
        f.furtherSteps = steps;
    } else if (f.mechanic == u"BUNDLE") {
        for (const QJsonValue& v : params.value(u"items"_s).toArray()) {
            const QJsonObject item = v.toObject();
            const QString id = shown(item.value(u"productId"_s));
            if (!f.bundleProducts.contains(id))
                f.bundleProducts << id;
            f.bundleQuantities.insert(id, item.value(u"quantity"_s));
        }
        f.bundlePrice = shown(params.value(u"price"_s));
    }

    QJsonObject conditions = current.value(u"conditions"_s).toObject();
    f.categories = textsOf(conditions.take(u"categoryIds"_s));
    f.channels = textsOf(conditions.take(u"channels"_s));
    for (const QJsonValue& day : conditions.take(u"weekdays"_s).toArray())
        if (const std::optional<int> n = whole(shown(day)); n && !f.weekdays.contains(*n))
            f.weekdays << *n;
    const QJsonObject hours = conditions.take(u"hours"_s).toObject();
    f.hourFrom = shown(hours.value(u"from"_s));
    f.hourTo = shown(hours.value(u"to"_s));
    f.minCheck = shown(conditions.take(u"minCheck"_s));
    if (const QJsonValue segment = conditions.take(u"systemSegment"_s); segment.isString())
        f.segment = segment.toString();
    if (const QJsonValue orderNo = conditions.take(u"orderNo"_s); orderNo.isDouble())
        f.orderNo = orderNo.toInteger();
    f.repeatWithin = shown(conditions.take(u"repeatWithinDays"_s));
    if (conditions.contains(u"birthdayDays"_s)) {
        const QJsonObject days = conditions.take(u"birthdayDays"_s).toObject();
        f.birthday = true;
        f.birthdayBefore = shown(days.value(u"before"_s));
        f.birthdayAfter = shown(days.value(u"after"_s));
    }
    f.inactiveDays = shown(conditions.take(u"inactiveDays"_s));
    f.otherConditions = conditions;

    f.priority = current.contains(u"priority"_s) ? shown(current.value(u"priority"_s)) : u"0"_s;
    f.group = shown(current.value(u"compatibilityGroup"_s));
    f.exclusive = current.value(u"exclusive"_s).toBool(false);
    f.withManual = current.value(u"combinableWithManual"_s).toBool(false);
    f.bonusSpend = current.value(u"allowBonusSpend"_s) != QJsonValue(false);
    f.requiresCode = current.value(u"requiresCode"_s).toBool(false);
    f.perGuest = shown(current.value(u"usageLimitPerCustomer"_s));
    if (const QJsonValue total = current.value(u"usageLimitTotal"_s); !total.isNull() && !total.isUndefined())
        f.usageLimitTotal = total;
    if (current.contains(u"validTo"_s) && !current.value(u"validTo"_s).isNull())
        f.validTo = current.value(u"validTo"_s);
    return f;
}

void PromotionForm::setMechanic(const QString& chosen) {
    mechanic = chosen;
    value.clear();
}

void PromotionForm::toggle(QStringList& set, const QString& key) {
    if (!set.removeOne(key))
        set << key;
}

bool PromotionForm::nameValid() const {
    return name.trimmed().size() >= 2;
}

bool PromotionForm::valueValid() const {
    return amountOrNull(value).has_value();
}

bool PromotionForm::paramsComplete() const {
    if (mechanic == u"PERCENT" || mechanic == u"FIXED")
        return valueValid();
    if (mechanic == u"N_PLUS_M")
        return whole(n) && whole(m);
    if (mechanic == u"GIFT")
        return giftVariant && !giftVariant->isEmpty();
    if (mechanic == u"FREE_DELIVERY")
        return true;
    if (mechanic == u"THRESHOLD")
        return amountOrNull(thresholdFrom) && valueValid();
    if (mechanic == u"BUNDLE")
        return bundleProducts.size() >= 2 && amountOrNull(bundlePrice);
    return false;
}

bool PromotionForm::priorityValid() const {
    return whole(priority).has_value();
}

bool PromotionForm::groupValid() const {
    static const QRegularExpression code(QRegularExpression::anchoredPattern(u"[A-Z][A-Z0-9_]{0,63}"_s));
    return group.isEmpty() || code.match(latinCode(group)).hasMatch();
}

bool PromotionForm::guestValid() const {
    if (orderNo == 2 && !repeatWithin.trimmed().isEmpty() && !wholeIn(repeatWithin, 1, 365))
        return false;
    if (birthday && !(wholeIn(birthdayBefore, 0, 30) && wholeIn(birthdayAfter, 0, 30)))
        return false;
    return inactiveDays.trimmed().isEmpty() || wholeIn(inactiveDays, 7, 730);
}

bool PromotionForm::minCheckValid() const {
    return minCheck.trimmed().isEmpty() || amountOrNull(minCheck);
}

bool PromotionForm::hoursValid() const {
    const bool from = !hourFrom.trimmed().isEmpty();
    const bool to = !hourTo.trimmed().isEmpty();
    if (!from && !to)
        return true;
    return whole(hourFrom) && whole(hourTo);
}

bool PromotionForm::perGuestValid() const {
    return perGuest.trimmed().isEmpty() || whole(perGuest);
}

bool PromotionForm::valid() const {
    return nameValid() && paramsComplete() && priorityValid() && groupValid() && guestValid() &&
           minCheckValid() && hoursValid() && perGuestValid();
}

QJsonObject PromotionForm::versionFields(bool version, const QString& templateCode) const {
    const auto amount = [](const QString& text) { return QJsonValue(amountOrNull(text).value_or(QString())); };
    const auto number = [](const QString& text) { return QJsonValue(qint64(whole(text).value_or(0))); };
    QJsonObject params;
    if (mechanic == u"PERCENT") {
        params.insert(u"percent"_s, amount(value));
    } else if (mechanic == u"FIXED") {
        params.insert(u"amount"_s, amount(value));
    } else if (mechanic == u"N_PLUS_M") {
        params.insert(u"n"_s, number(n));
        params.insert(u"m"_s, number(m));
    } else if (mechanic == u"GIFT") {
        params.insert(u"variantId"_s, giftVariant.value_or(QString()));
    } else if (mechanic == u"THRESHOLD") {
        QJsonArray steps{QJsonObject{{u"from"_s, amount(thresholdFrom)}, {u"percent"_s, amount(value)}}};
        for (const QJsonValue& step : furtherSteps)
            steps.append(step);
        params.insert(u"steps"_s, steps);
    } else if (mechanic == u"BUNDLE") {
        QJsonArray items;
        for (const QString& id : bundleProducts)
            items.append(QJsonObject{{u"productId"_s, id},
                                     {u"quantity"_s, bundleQuantities.value(id, QJsonValue(qint64(1)))}});
        params.insert(u"items"_s, items);
        params.insert(u"price"_s, amount(bundlePrice));
    }

    QJsonObject conditions = otherConditions;
    if (!categories.isEmpty())
        conditions.insert(u"categoryIds"_s, QJsonArray::fromStringList(categories));
    if (!channels.isEmpty())
        conditions.insert(u"channels"_s, QJsonArray::fromStringList(channels));
    if (!weekdays.isEmpty()) {
        QList<int> days = weekdays;
        std::sort(days.begin(), days.end());
        QJsonArray list;
        for (int day : days)
            list.append(day);
        conditions.insert(u"weekdays"_s, list);
    }
    if (whole(hourFrom) && whole(hourTo))
        conditions.insert(u"hours"_s, QJsonObject{{u"from"_s, number(hourFrom)}, {u"to"_s, number(hourTo)}});
    if (amountOrNull(minCheck))
        conditions.insert(u"minCheck"_s, amount(minCheck));
    if (segment)
        conditions.insert(u"systemSegment"_s, *segment);
    if (orderNo)
        conditions.insert(u"orderNo"_s, *orderNo);
    if (whole(repeatWithin))
        conditions.insert(u"repeatWithinDays"_s, number(repeatWithin));
    if (birthday)
        conditions.insert(u"birthdayDays"_s,
                          QJsonObject{{u"before"_s, number(birthdayBefore)}, {u"after"_s, number(birthdayAfter)}});
    if (whole(inactiveDays))
        conditions.insert(u"inactiveDays"_s, number(inactiveDays));

    QJsonObject fields{{u"name"_s, name.trimmed()},
                       {u"mechanic"_s, mechanic},
                       {u"params"_s, params},
                       {u"conditions"_s, conditions},
                       {u"priority"_s, number(priority)},
                       {u"exclusive"_s, exclusive},
                       {u"combinableWithManual"_s, withManual},
                       {u"allowBonusSpend"_s, bonusSpend},
                       {u"requiresCode"_s, requiresCode}};
    if (!group.isEmpty())
        fields.insert(u"compatibilityGroup"_s, latinCode(group));
    if (whole(perGuest))
        fields.insert(u"usageLimitPerCustomer"_s, number(perGuest));
    if (usageLimitTotal)
        fields.insert(u"usageLimitTotal"_s, *usageLimitTotal);
    if (version && validTo)
        fields.insert(u"validTo"_s, *validTo);
    if (!templateCode.isEmpty())
        fields.insert(u"templateCode"_s, templateCode);
    return fields;
}

// ---- the page ---------------------------------------------------------------------------------

PromotionBuilderScreen::PromotionBuilderScreen(BusinessController& c, std::optional<QJsonObject> promotion,
                                               std::optional<PromotionTemplate> ready, QWidget* parent)
    : AppScreen(c, parent), _ready(std::move(ready)) {
    setObjectName(u"promotionBuilder"_s);
    if (promotion) {
        _mode = Mode::version;
        _promotionId = shown(promotion->value(u"id"_s));
        _form = PromotionForm::filled(*promotion);
        const QJsonObject current = promotion->value(u"current"_s).toObject();
        _sourceName = shown(current.value(u"name"_s));
        _sourceVersion = current.value(u"versionNo"_s).toInteger(0);
    } else if (_ready) {
        _mode = Mode::ready;
        QJsonObject draft = _ready->draft;
        draft.insert(u"name"_s, _ready->caption);
        _form = PromotionForm::filled(QJsonObject{{u"current"_s, draft}});
    }
    _showInactive = !_form.inactiveDays.isEmpty() || (_ready && _ready->code == u"WIN_BACK");
    _build();
    connect(&calls(), &TabroScreenCalls::changed, this, [this] { apply(); });
    retranslate();
    restyle();
    apply();
    _loadRefs();
}

bool PromotionBuilderScreen::saving() const {
    return calls().busy(kSave);
}

MenuTextField* PromotionBuilderScreen::_field(const QString& key, QString PromotionForm::*member, QWidget* parent) {
    auto* field = new MenuTextField(key, parent);
    field->setText(_form.*member);
    connect(field->edit(), &QLineEdit::textEdited, this, [this, member](const QString& text) {
        _form.*member = text;
        _redraw();
    });
    _fields.insert(key, field);
    return field;
}

TabroSwitchRow* PromotionBuilderScreen::_switch(const QString& key, QWidget* parent) {
    auto* row = new TabroSwitchRow({}, parent);
    row->setObjectName(key);
    _switches.insert(key, row);
    return row;
}

QWidget* PromotionBuilderScreen::_pair(QWidget* first, QWidget* second, QWidget* parent) {
    return new PairRow(first, second, parent);
}

QLabel* PromotionBuilderScreen::_note(QWidget* parent, const QString& key) {
    QLabel* note = tabroMakeLabel(parent, QString());
    note->setObjectName(key);
    tabroSetLineHeight(note, 1.4);
    _notes.insert(key, note);
    return note;
}

namespace {
QWidget* stack(QWidget* parent, const std::vector<QWidget*>& children, int spacing = 16) {
    auto* box = new QWidget(parent);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(spacing);
    for (QWidget* child : children) {
        child->setParent(box);
        column->addWidget(child);
    }
    return box;
}
} // namespace

void PromotionBuilderScreen::_build() {
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    _bar = new TitledBar(QString(), {}, nullptr, u"promotionBuilderTitle"_s, this);
    page->addWidget(_bar);

    _scroll = new QScrollArea(this);
    _scroll->setObjectName(u"promotionBuilderScroll"_s);
    _scroll->setWidgetResizable(true);
    _scroll->setFrameShape(QFrame::NoFrame);
    auto* holder = new QWidget;
    auto* centred = new QHBoxLayout(holder);
    centred->setContentsMargins(16, 16, 16, 16);
    centred->addStretch(1);
    _body = new QWidget(holder);
    _body->setObjectName(u"promotionBuilderBody"_s);
    auto* columns = new QHBoxLayout(_body);
    columns->setContentsMargins(0, 0, 0, 0);
    columns->setSpacing(16);
    auto* leftColumn = new QWidget(_body);
    _left = new QVBoxLayout(leftColumn);
    _left->setContentsMargins(0, 0, 0, 0);
    _left->setSpacing(16);
    _rightColumn = new QWidget(_body);
    _right = new QVBoxLayout(_rightColumn);
    _right->setContentsMargins(0, 0, 0, 0);
    _right->setSpacing(16);
    columns->addWidget(leftColumn, 1, Qt::AlignTop);
    columns->addWidget(_rightColumn, 1, Qt::AlignTop);
    centred->addWidget(_body, 100);
    centred->addStretch(1);
    _scroll->setWidget(holder);
    page->addWidget(_scroll, 1);

    // Main; every control here is placed by the stacks below.
    _source = tabroMakeLabel(nullptr, QString());
    _source->setObjectName(u"sourceVersion"_s);
    _source->setTextFormat(Qt::PlainText);
    _source->setVisible(_mode == Mode::version);
    MenuTextField* name = _field(u"promotionName"_s, &PromotionForm::name, nullptr);
    _mechanic = new TabroSelect({}, nullptr);
    _mechanic->setObjectName(u"promotionMechanic"_s);
    _valueRow = _field(u"promotionValue"_s, &PromotionForm::value, nullptr);
    _nmRow = stack(nullptr,
                   {_pair(_field(u"promotionN"_s, &PromotionForm::n, nullptr),
                          _field(u"promotionM"_s, &PromotionForm::m, nullptr), nullptr),
                    _note(nullptr, u"cheapestFreeNote"_s)},
                   8);
    _gift = new TabroSelect({}, nullptr);
    _gift->setObjectName(u"giftVariant"_s);
    _giftHelp = tabroMakeLabel(nullptr, QString());
    _giftError = tabroMakeLabel(nullptr, QString());
    _giftError->setObjectName(u"giftVariantError"_s);
    _giftBox = stack(nullptr, {_gift, _giftHelp, _giftError}, 4);
    QLabel* freeDelivery = _note(nullptr, u"freeDeliveryNote"_s);
    _thresholdRow = _pair(_field(u"thresholdFrom"_s, &PromotionForm::thresholdFrom, nullptr),
                          _field(u"thresholdPercent"_s, &PromotionForm::value, nullptr), nullptr);
    _bundleChips = new TabroChipRow({}, 8);
    _bundleChips->setObjectName(u"bundleProducts"_s);
    auto* bundleGroup = new TabroFieldGroup({.label = u" "_s, .note = u" "_s, .child = _bundleChips});
    _groups.insert(u"bundle"_s, bundleGroup);
    _bundleBox = stack(nullptr, {bundleGroup, _field(u"bundlePrice"_s, &PromotionForm::bundlePrice, nullptr)});
    QWidget* mainFields =
        stack(nullptr, {_source, name, _mechanic, _valueRow, _nmRow, _giftBox, freeDelivery, _thresholdRow, _bundleBox});
    freeDelivery->setProperty("mechanic", u"FREE_DELIVERY"_s);

    // Guests.
    _orderLine = tabroMakeLabel(nullptr, QString());
    _orderLine->setObjectName(u"orderLine"_s);
    _birthdayRow = _pair(_field(u"birthdayBefore"_s, &PromotionForm::birthdayBefore, nullptr),
                         _field(u"birthdayAfter"_s, &PromotionForm::birthdayAfter, nullptr), nullptr);
    QWidget* guestFields = stack(nullptr, {_orderLine, _field(u"repeatWithin"_s, &PromotionForm::repeatWithin, nullptr),
                                           _birthdayRow, _field(u"inactiveDays"_s, &PromotionForm::inactiveDays, nullptr)});
    const QString code = _ready ? _ready->code : QString();
    const bool noted = code == u"REFER_FRIEND" || code == u"GIFT_OVER_SUM" || code == u"BIRTHDAY";

    // Conditions.
    _categoryChips = new TabroChipRow({}, 8);
    _categoryChips->setObjectName(u"categoryChips"_s);
    _channelChips = new TabroChipRow({}, 8);
    _channelChips->setObjectName(u"channelChips"_s);
    _weekdayChips = new TabroChipRow({}, 8);
    _weekdayChips->setObjectName(u"weekdayChips"_s);
    for (const auto& [key, chips] : {std::pair{u"categories"_s, _categoryChips}, std::pair{u"channels"_s, _channelChips},
                                     std::pair{u"weekdays"_s, _weekdayChips}})
        _groups.insert(key, new TabroFieldGroup({.label = u" "_s, .note = u" "_s, .child = chips}));
    _segment = new TabroSelect({}, nullptr);
    _segment->setObjectName(u"guestSegment"_s);
    QWidget* conditionFields = stack(
        nullptr, {_groups.value(u"categories"_s), _groups.value(u"channels"_s), _groups.value(u"weekdays"_s),
                  _pair(_field(u"hourFrom"_s, &PromotionForm::hourFrom, nullptr),
                        _field(u"hourTo"_s, &PromotionForm::hourTo, nullptr), nullptr),
                  _pair(_field(u"minCheck"_s, &PromotionForm::minCheck, nullptr), _segment, nullptr)});

    // Compatibility, who gets it.
    QWidget* compatibilityFields =
        stack(nullptr, {_pair(_field(u"priority"_s, &PromotionForm::priority, nullptr),
                              _field(u"compatibilityGroup"_s, &PromotionForm::group, nullptr), nullptr),
                        _switch(u"exclusiveSwitch"_s, nullptr),
                        _switch(u"withManualSwitch"_s, nullptr),
                        _switch(u"bonusSwitch"_s, nullptr)});
    QWidget* whoFields = stack(nullptr, {_switch(u"requiresCodeSwitch"_s, nullptr),
                                         _field(u"usesPerGuest"_s, &PromotionForm::perGuest, nullptr)});

    for (const QString& key : {u"promotionN"_s, u"promotionM"_s, u"hourFrom"_s, u"hourTo"_s, u"priority"_s,
                               u"usesPerGuest"_s, u"repeatWithin"_s, u"birthdayBefore"_s, u"birthdayAfter"_s,
                               u"inactiveDays"_s})
        _fields.value(key)->edit()->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    for (const QString& key : {u"promotionValue"_s, u"thresholdFrom"_s, u"thresholdPercent"_s, u"bundlePrice"_s,
                               u"minCheck"_s})
        _fields.value(key)->edit()->setInputMethodHints(Qt::ImhFormattedNumbersOnly);

    const auto section = [this](const QString& key, QWidget* fields, bool withNote) {
        auto* s = new TabroFormSection({.title = u" "_s,
                                        .note = withNote ? std::optional<QString>(u" "_s) : std::nullopt,
                                        .fields = {fields}});
        s->setObjectName(key);
        _sections.push_back(s);
        return s;
    };
    section(u"mainSection"_s, mainFields, true);
    _guestSection = section(u"guestSection"_s, guestFields, noted);
    section(u"conditionsSection"_s, conditionFields, true);
    section(u"compatibilitySection"_s, compatibilityFields, true);
    section(u"whoSection"_s, whoFields, false);

    // The bottom bar.
    auto* bottom = new QWidget(this);
    bottom->setObjectName(u"promotionBottomBar"_s);
    auto* row = new QHBoxLayout(bottom);
    row->setContentsMargins(16, 10, 16, 10);
    row->setSpacing(12);
    _fillRed = tabroMakeLabel(bottom, QString());
    _fillRed->setObjectName(u"fillRed"_s);
    _cancel = new TabroButton({.action = [this] { closeWindowOf(this); },
                               .kind = TabroButtonKind::secondary,
                               .key = u"cancelPromotion"_s},
                              bottom);
    _saveButton = new TabroButton({.key = u"savePromotion"_s}, bottom);
    row->addWidget(_fillRed, 1);
    row->addWidget(_cancel);
    row->addWidget(_saveButton);
    page->addWidget(bottom);
    _arrange();
}

void PromotionBuilderScreen::_loadRefs() {
    BusinessController* c = &controller();
    calls().run(kRefs, [this, c](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto categoriesCall = guard(this, [c] { return c->menuCategories(); });
        const std::optional<QList<QJsonObject>> categories = co_await ticket.step(categoriesCall);
        if (!categories)
            co_return;
        auto productsCall = guard(this, [c] { return LoyaltyApi(*c).products(); });
        const std::optional<QList<QJsonObject>> products = co_await ticket.step(productsCall);
        if (!products)
            co_return;
        _categories = choicesOf(*categories, false);
        _products = choicesOf(*products, true);
        _refsLoaded = true;
        _drawChoices();
        _redraw();
        Q_EMIT refsReady();
    });
}

void PromotionBuilderScreen::_save() {
    if (saving())
        return;
    if (!_form.valid()) {
        _saveTried = true;
        _redraw();
        return;
    }
    QJsonObject body = _form.versionFields(_mode == Mode::version, _ready ? _ready->code : QString());
    if (!_promotionId) {
        // Made once and kept: a second attempt after a lost answer sends the same code, which
        // the server can recognise, rather than a second promotion under a new one.
        if (_form.code.isEmpty())
            _form.code = newPromotionCode(_form.name);
        body.insert(u"code"_s, _form.code);
    }
    BusinessController* c = &controller();
    const std::optional<QString> id = _promotionId;
    calls().run(kSave, [this, c, id, body](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto saveCall = guard(this, [c, id, body] {
            return id ? LoyaltyApi(*c).promotionVersion(*id, body) : LoyaltyApi(*c).createPromotion(body);
        });
        const std::optional<QJsonObject> saved = co_await ticket.step(saveCall);
        if (!saved)
            co_return;
        closeWindowOf(this, QVariant(true));
    });
}

void PromotionBuilderScreen::_drawChoices() {
    const CrmTexts& t = Strings::of(this).crm();
    std::vector<std::pair<QVariant, QString>> mechanics;
    for (const QString& code : kMechanics)
        mechanics.emplace_back(code, t.mechanic(code));
    if (!kMechanics.contains(_form.mechanic))
        mechanics.emplace_back(_form.mechanic, t.mechanic(_form.mechanic));
    _mechanic->setParams({.value = QVariant(_form.mechanic),
                          .options = mechanics,
                          .onChanged =
                              [this](const QVariant& chosen) {
                                  if (chosen.toString() == _form.mechanic)
                                      return;
                                  _form.setMechanic(chosen.toString());
                                  _fields.value(u"promotionValue"_s)->setText(QString());
                                  _fields.value(u"thresholdPercent"_s)->setText(QString());
                                  _redraw();
                              },
                          .label = t.mechanicLabel()});

    std::vector<std::pair<QVariant, QString>> variants;
    for (const BuilderChoice& product : _products)
        for (const BuilderChoice& variant : product.variants)
            variants.emplace_back(variant.id, variant.name);
    _gift->setParams({.value = _form.giftVariant ? std::optional<QVariant>(*_form.giftVariant) : std::nullopt,
                      .options = variants,
                      .onChanged =
                          [this](const QVariant& chosen) {
                              _form.giftVariant = chosen.toString();
                              _redraw();
                          },
                      .label = t.gift()});

    std::vector<std::pair<QVariant, QString>> segments{{QString(), t.allGuests()}};
    for (const QString& code : kSegments)
        segments.emplace_back(code, t.segment(code));
    if (_form.segment && !kSegments.contains(*_form.segment))
        segments.emplace_back(*_form.segment, t.segment(*_form.segment));
    _segment->setParams({.value = QVariant(_form.segment.value_or(QString())),
                         .options = segments,
                         .onChanged =
                             [this](const QVariant& chosen) {
                                 const QString code = chosen.toString();
                                 _form.segment = code.isEmpty() ? std::nullopt : std::optional<QString>(code);
                                 _redraw();
                             },
                         .label = t.guestSegment()});
    _drawChips();
}

void PromotionBuilderScreen::_drawChips() {
    const TabroStrings& kit = TabroStrings::of(this);
    const auto chipsOf = [this](QStringList PromotionForm::*set, const std::vector<std::pair<QString, QString>>& entries,
                                const QString& prefix) {
        std::vector<TabroFilterChipParams> chips;
        for (const auto& [key, label] : entries)
            chips.push_back({.label = label,
                             .selected = (_form.*set).contains(key),
                             .onChanged =
                                 [this, set, key](bool) {
                                     PromotionForm::toggle(_form.*set, key);
                                     _redraw();
                                 },
                             .key = prefix + key});
        return chips;
    };
    std::vector<std::pair<QString, QString>> products;
    for (const BuilderChoice& p : _products)
        products.emplace_back(p.id, p.name);
    _bundleChips->setChips(chipsOf(&PromotionForm::bundleProducts, products, u"bundleProduct-"_s));
    std::vector<std::pair<QString, QString>> categories;
    for (const BuilderChoice& c : _categories)
        categories.emplace_back(c.id, c.name);
    _categoryChips->setChips(chipsOf(&PromotionForm::categories, categories, u"category-"_s));
    std::vector<std::pair<QString, QString>> channels;
    for (const QString& code : kChannels)
        channels.emplace_back(code, kit.orderSource(code));
    _channelChips->setChips(chipsOf(&PromotionForm::channels, channels, u"channel-"_s));
    std::vector<TabroFilterChipParams> days;
    for (int day = 1; day <= 7; ++day)
        days.push_back({.label = kit.weekdayShort(day),
                        .selected = _form.weekdays.contains(day),
                        .onChanged =
                            [this, day](bool) {
                                if (!_form.weekdays.removeOne(day))
                                    _form.weekdays << day;
                                _redraw();
                            },
                        .key = u"weekday-"_s + QString::number(day)});
    _weekdayChips->setChips(std::move(days));
}

void PromotionBuilderScreen::retranslate() {
    const CrmTexts& t = Strings::of(this).crm();
    const BonusTexts& b = Strings::of(this).bonus();
    const TabroStrings& kit = TabroStrings::of(this);
    _bar->title()->setText(_mode == Mode::ready     ? b.readyPromotion()
                           : _mode == Mode::version ? t.newPromotionVersion()
                                                    : t.newPromotion());
    _sections[0]->setTitle(t.promotion());
    _sections[0]->setNote(_mode == Mode::version ? t.versionNote() : t.promotionNote());
    _sections[1]->setTitle(b.guestConditions());
    const QString code = _ready ? _ready->code : QString();
    if (code == u"REFER_FRIEND")
        _sections[1]->setNote(b.referralNote());
    else if (code == u"GIFT_OVER_SUM")
        _sections[1]->setNote(b.giftNote());
    else if (code == u"BIRTHDAY")
        _sections[1]->setNote(b.birthdayNote());
    _sections[2]->setTitle(t.conditions());
    _sections[2]->setNote(t.conditionsNote());
    _sections[3]->setTitle(t.compatibility());
    _sections[3]->setNote(t.compatibilityNote());
    _sections[4]->setTitle(t.whoGets());
    _source->setText(t.sourceVersion(_sourceName, int(_sourceVersion + 1)));

    const auto texts = [this](const QString& key, const QString& label, const QString& help = {},
                              const QString& hint = {}) { _fields.value(key)->setTexts(label, help, hint); };
    texts(u"promotionName"_s, t.name());
    texts(u"promotionN"_s, t.buyN());
    texts(u"promotionM"_s, t.getMFree());
    texts(u"thresholdFrom"_s, t.fromOrderTenge());
    texts(u"thresholdPercent"_s, t.discountPercent());
    texts(u"bundlePrice"_s, t.bundlePrice());
    texts(u"repeatWithin"_s, b.repeatWithin());
    texts(u"birthdayBefore"_s, b.birthdayBefore());
    texts(u"birthdayAfter"_s, b.birthdayAfter());
    texts(u"inactiveDays"_s, b.inactiveFor());
    texts(u"hourFrom"_s, t.fromHour(), QString(), t.hourRange());
    texts(u"hourTo"_s, t.toHour(), QString(), t.hourRange());
    texts(u"minCheck"_s, t.minCheck());
    texts(u"priority"_s, t.priorityLabel(), t.priorityHelper());
    texts(u"compatibilityGroup"_s, t.compatibilityGroup(), t.compatibilityGroupHelper());
    texts(u"usesPerGuest"_s, t.timesPerGuest(), t.noLimit());
    _notes.value(u"cheapestFreeNote"_s)->setText(t.cheapestFree());
    _notes.value(u"freeDeliveryNote"_s)->setText(t.freeDelivery());
    _giftHelp->setText(t.giftHelper());
    _giftError->setText(t.chooseGift());
    _groups.value(u"bundle"_s)->setTexts(t.bundleProducts(), t.bundleNote());
    _groups.value(u"categories"_s)->setTexts(t.categories(), t.wholeOrder());
    _groups.value(u"channels"_s)->setTexts(t.channels(), t.allChannelsNote());
    _groups.value(u"weekdays"_s)->setTexts(t.weekdays(), t.happyHours());
    _fillRed->setText(t.fillRed());
    _cancel->setLabel(kit.cancel());
    _saveButton->setLabel(_mode == Mode::ready     ? b.enable()
                          : _mode == Mode::version ? t.saveVersion()
                                                   : t.create());
    _drawChoices();
    _redraw();
}

void PromotionBuilderScreen::restyle() {
    const TabroTheme& th = theme();
    tabroStyleLabel(_source, 15, QFont::Medium, th.neutrals.text);
    for (QLabel* note : _notes)
        tabroStyleLabel(note, 14, QFont::Normal, th.neutrals.muted);
    tabroStyleLabel(_orderLine, 14, QFont::Medium, th.neutrals.text);
    tabroStyleLabel(_giftHelp, 12, QFont::Normal, th.neutrals.muted);
    tabroStyleLabel(_giftError, 12, QFont::Normal, th.problem.foreground);
    tabroStyleLabel(_fillRed, 14, QFont::Normal, th.problem.foreground);
}

void PromotionBuilderScreen::apply() {
    // A save in flight keeps the button off: a second press would send a second promotion.
    _saveButton->setAction(saving() ? std::function<void()>() : std::function<void()>([this] { _save(); }));
}

void PromotionBuilderScreen::resizeEvent(QResizeEvent* event) {
    AppScreen::resizeEvent(event);
    _arrange();
}

void PromotionBuilderScreen::_arrange() {
    _cancel->setVisible(width() >= 900);
    const bool two = width() >= 1100 * tabroTextScale(this);
    if (two == _twoColumns && _left->count() > 0)
        return;
    _twoColumns = two;
    for (QVBoxLayout* column : {_left, _right})
        while (QLayoutItem* item = column->takeAt(0))
            delete item;
    for (size_t i = 0; i < _sections.size(); ++i)
        (two && i >= 2 ? _right : _left)->addWidget(_sections[i]);
    _left->addStretch(1);
    _right->addStretch(1);
    _rightColumn->setVisible(two);
    _body->setMaximumWidth(two ? 1440 : 720);
}

void PromotionBuilderScreen::_redraw() {
    const CrmTexts& t = Strings::of(this).crm();
    const BonusTexts& b = Strings::of(this).bonus();
    const QString& mech = _form.mechanic;
    // Errors of a field left empty wait for a save attempt; a wrong text shows as it is typed.
    const auto error = [this](const QString& key, bool wrong, const QString& text) {
        MenuTextField* field = _fields.value(key);
        const bool typed = !field->text().trimmed().isEmpty();
        field->setError(wrong && (typed || _saveTried) ? std::optional<QString>(text) : std::nullopt);
    };
    error(u"promotionName"_s, !_form.nameValid(), t.nameRequired());

    _valueRow->setVisible(mech == u"PERCENT" || mech == u"FIXED");
    _fields.value(u"promotionValue"_s)->setTexts(mech == u"FIXED" ? t.discountTenge() : t.discountPercent(), {});
    error(u"promotionValue"_s, !_form.valueValid(), t.enterDiscount());
    _nmRow->setVisible(mech == u"N_PLUS_M");
    _giftBox->setVisible(mech == u"GIFT");
    _giftError->setVisible(_saveTried && !_form.giftVariant);
    _notes.value(u"freeDeliveryNote"_s)->setVisible(mech == u"FREE_DELIVERY");
    _thresholdRow->setVisible(mech == u"THRESHOLD");
    _bundleBox->setVisible(mech == u"BUNDLE");

    const bool guests = _form.orderNo || _form.birthday || _showInactive || _mode == Mode::ready;
    _guestSection->setVisible(guests);
    _orderLine->setVisible(_form.orderNo.has_value());
    if (_form.orderNo)
        _orderLine->setText(*_form.orderNo == 1 ? b.firstOrderOnly() : b.secondOrderOnly());
    _fields.value(u"repeatWithin"_s)->setVisible(_form.orderNo == 2);
    _birthdayRow->setVisible(_form.birthday);
    _fields.value(u"inactiveDays"_s)->setVisible(_showInactive);
    const bool guestWrong = !_form.guestValid();
    for (const QString& key : {u"repeatWithin"_s, u"birthdayBefore"_s, u"birthdayAfter"_s, u"inactiveDays"_s})
        _fields.value(key)->setError(guestWrong ? std::optional<QString>(b.wholeNumber()) : std::nullopt);

    error(u"hourFrom"_s, !_form.hoursValid() && !whole(_form.hourFrom), b.bothHours());
    error(u"hourTo"_s, !_form.hoursValid() && !whole(_form.hourTo), b.bothHours());
    error(u"minCheck"_s, !_form.minCheckValid(), b.enterAmount());
    error(u"priority"_s, !_form.priorityValid(), t.wholeNumber());
    error(u"compatibilityGroup"_s, !_form.groupValid(), t.groupChars());
    error(u"usesPerGuest"_s, !_form.perGuestValid(), t.wholeNumber());

    const auto setSwitch = [this](const QString& key, const QString& title, std::optional<QString> note,
                                  bool PromotionForm::*member) {
        _switches.value(key)->setParams({.title = title,
                                         .note = std::move(note),
                                         .value = _form.*member,
                                         .onChanged = [this, member](bool on) {
                                             _form.*member = on;
                                             _redraw();
                                         }});
    };
    setSwitch(u"exclusiveSwitch"_s, t.onlyOne(), t.exclusiveNote(), &PromotionForm::exclusive);
    setSwitch(u"withManualSwitch"_s, t.withManualSwitch(), std::nullopt, &PromotionForm::withManual);
    setSwitch(u"bonusSwitch"_s, t.bonusSwitch(), std::nullopt, &PromotionForm::bonusSpend);
    setSwitch(u"requiresCodeSwitch"_s, t.onlyByCode(), _form.requiresCode ? t.byCodeNote() : t.publicNote(),
              &PromotionForm::requiresCode);
    _switches.value(u"bonusSwitch"_s)->setVisible(controller().loyaltyEnabled());

    _drawChips();
    _fillRed->setText(_saveTried && !_form.valid() ? t.fillRed() : QString());
}
