/*
 * Shows the page that creates a promotion, adds a version to an existing one, or switches on a
 * ready one made from a template. PromotionForm holds what is typed and chosen: filled reads a
 * promotion into it, the checks judge it and toVersion turns it into the record that _save sends.
 * Controls write straight into the form and then call _redraw, which derives visibility, errors,
 * switches and chips from it. The constructor needs _build first, because retranslate and apply
 * touch the widgets it makes, and _loadRefs later brings the categories and products. The helper
 * functions ahead of the form parse whole numbers, drop duplicates and make the code of a new
 * promotion.
 */
#include "ui/loyalty/promotion_builder_screen.h"

#include "async/spawn.h"
#include "i18n/common/strings.h"
#include "i18n/guests/bonus_texts.h"
#include "i18n/guests/crm_texts.h"
#include "i18n/tabro_strings.h"
#include "state/common/business_controller.h"
#include "state/common/money.h"
#include "state/menu/menu_category_records.h"
#include "ui/common/bound_texts.h"
#include "ui/common/form_errors.h"
#include "ui/common/form_helpers.h"
#include "ui/common/guard.h"
#include "ui/common/theme_inks.h"
#include "ui/common/transliteration.h"
#include "ui/common/windows/floating_windows.h"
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

// Keys for calls(): saving asks only about kSave, so loading the categories and products does not
// turn the save button off.
const QString kRefs = u"refs"_s;
const QString kSave = u"save"_s;

// The order here is the order of the drop-down. paramsComplete, filled and toVersion each branch
// on these same strings, so a mechanic added here needs a branch in them too: without one in
// paramsComplete the form can never be saved.
const QStringList kMechanics{u"PERCENT"_s, u"FIXED"_s,     u"N_PLUS_M"_s, u"GIFT"_s,
                             u"FREE_DELIVERY"_s, u"THRESHOLD"_s, u"BUNDLE"_s};
const QStringList kChannels{u"POS"_s, u"OPERATOR"_s, u"WEB"_s, u"APP"_s, u"AGGREGATOR"_s, u"KIOSK"_s};
const QStringList kSegments{u"NEW"_s,  u"ACTIVE"_s,     u"SLEEPING"_s,       u"LOST"_s,
                            u"VIP"_s, u"CHURN_RISK"_s, u"PROMO_DEPENDENT"_s};

// Gives nullopt when the trimmed text is not a number menuWholeNumber accepts. The form keeps
// numbers as typed text, and both the checks and toVersion read them through here, so what passes
// a check is also what gets sent.
std::optional<int> whole(const QString& text) {
    return menuWholeNumber(text.trimmed());
}

// Both bounds are included, and a text that cannot be read is out of range. A caller with an
// optional field therefore has to let the empty text through first, as guestValid does for
// repeatWithin and inactiveDays.
bool wholeIn(const QString& text, int lower, int upper) {
    const std::optional<int> n = whole(text);
    return n && *n >= lower && *n <= upper;
}

// Keeps the first of equal texts and their order. PromotionForm::toggle takes out one occurrence
// per press, so a list loaded with the same id twice would leave its chip selected after being
// switched off.
QStringList distinct(const QStringList& list) {
    QStringList out;
    for (const QString& text : list)
        if (!out.contains(text))
            out << text;
    return out;
}

// Categories leave the variants of BuilderChoice empty; only the gift drop-down reads variants,
// and it reads them from the products.
std::vector<BuilderChoice> categoryChoices(const QList<MenuCategory>& categories) {
    std::vector<BuilderChoice> out;
    for (const MenuCategory& category : categories)
        out.push_back({.id = category.id, .name = category.name});
    return out;
}

// The product itself becomes a chip of the bundle, while its variants become the options of the
// gift drop-down, so both levels are kept.
std::vector<BuilderChoice> productChoices(const QList<PromotionProduct>& products) {
    std::vector<BuilderChoice> out;
    for (const PromotionProduct& product : products) {
        BuilderChoice choice{.id = product.id, .name = product.name};
        for (const PromotionProductVariant& variant : product.variants)
            choice.variants.push_back({.id = variant.id, .name = variant.name});
        out.push_back(std::move(choice));
    }
    return out;
}

// Two controls side by side, 16 apart, when given at least 420 px; else one under the other.
class PairRow : public QWidget {
public:
    // Adding the controls to a layout installed on this widget makes the row their parent. That is
    // why callers can create them with a null parent. The equal stretch of 1 gives both the same
    // share of the width.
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
        // The row judges its own width, not the window's, so a pair in a narrow column folds even
        // on a wide page: 420 px keeps the two side by side, 419 px stacks them.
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
    // The code has to start with a Latin capital. If latinCode gives nothing the stem is PROMO,
    // and if it gives 2FOR1 the stem becomes PROMO_2FOR1.
    QString t = latinCode(name);
    if (t.isEmpty())
        t = u"PROMO"_s;
    else if (t.front() < u'A' || t.front() > u'Z')
        t = u"PROMO_"_s + t;
    // The cut comes after the prefix is added, so the stem never exceeds 40 characters and the
    // whole code never exceeds 40 + 1 + 4 = 45. An underscore left at the cut is dropped, because
    // another one is added next and the two would stand together.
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

PromotionForm PromotionForm::filled(const Promotion& promotion) {
    // Optional values become empty texts here and toVersion turns empty texts back into unset
    // ones, so a condition that was not set stays unset through an edit.
    PromotionForm f;
    const PromotionVersion& current = promotion.current;
    f.code = promotion.code;
    f.name = current.name;
    f.mechanic = current.mechanic;
    const PromotionParams& params = current.params;
    if (f.mechanic == u"PERCENT") {
        f.value = params.percent.value_or(QString());
    } else if (f.mechanic == u"FIXED") {
        f.value = params.amount.value_or(QString());
    } else if (f.mechanic == u"N_PLUS_M") {
        f.n = params.n.value_or(QString());
        f.m = params.m.value_or(QString());
    } else if (f.mechanic == u"GIFT") {
        f.giftVariant = params.variantId;
    } else if (f.mechanic == u"THRESHOLD") {
        // The page edits only the first step. The rest wait in furtherSteps and toVersion appends
        // them after the edited one, so a new version does not lose them. With steps from 5000,
        // 10000 and 20000, the first fills the two fields and the other two are carried along
        // unchanged.
        QList<PromotionStep> steps = params.steps;
        if (!steps.isEmpty()) {
            const PromotionStep first = steps.takeFirst();
            f.thresholdFrom = first.from.value_or(QString());
            f.value = first.percent.value_or(QString());
        }
        f.furtherSteps = steps;
    } else if (f.mechanic == u"BUNDLE") {
        // A product listed twice is kept once, and its last given quantity wins: A with 2, B with
        // 1, then A with 3 gives the products A, B and a quantity of 3 for A. The chips change
        // only the list of products, so switching A off and on again brings its 3 back.
        for (const PromotionBundleItem& item : params.items) {
            if (!f.bundleProducts.contains(item.productId))
                f.bundleProducts << item.productId;
            if (item.quantity)
                f.bundleQuantities.insert(item.productId, *item.quantity);
        }
        f.bundlePrice = params.price.value_or(QString());
    }

    const PromotionConditions& conditions = current.conditions;
    f.categories = distinct(conditions.categoryIds);
    f.channels = distinct(conditions.channels.value_or(QStringList()));
    // Days arrive as texts and are kept as numbers. One that is not a whole number, or that is
    // repeated, is dropped; a repeat would need two presses of its chip to go away.
    for (const QString& day : conditions.weekdays.value_or(QStringList()))
        if (const std::optional<int> n = whole(day); n && !f.weekdays.contains(*n))
            f.weekdays << *n;
    if (conditions.hours) {
        f.hourFrom = conditions.hours->from;
        f.hourTo = conditions.hours->to;
    }
    f.minCheck = conditions.minCheck.value_or(QString());
    f.segment = conditions.systemSegment;
    f.orderNo = conditions.orderNo;
    f.repeatWithin = conditions.repeatWithinDays.value_or(QString());
    // The days before and after are meaningful only together with this flag. guestValid skips them
    // and toVersion leaves the condition out while it is false.
    if (conditions.birthdayDays) {
        f.birthday = true;
        f.birthdayBefore = conditions.birthdayDays->before;
        f.birthdayAfter = conditions.birthdayDays->after;
    }
    f.inactiveDays = conditions.inactiveDays.value_or(QString());

    // A missing priority becomes 0 and not an empty text, because priorityValid demands a number
    // and the loaded promotion would otherwise be refused until someone typed one.
    f.priority = current.priority.value_or(u"0"_s);
    f.group = current.compatibilityGroup.value_or(QString());
    f.exclusive = current.exclusive;
    f.withManual = current.combinableWithManual;
    f.bonusSpend = current.allowBonusSpend;
    f.requiresCode = current.requiresCode;
    f.perGuest = current.usageLimitPerCustomer.value_or(QString());
    // The whole loaded version is kept for the parts that have no control on the page: toVersion
    // copies conditions.others and usageLimitTotalLoaded back out of it. A new condition the page
    // cannot edit must travel the same way or it is lost on saving.
    f.loaded = current;
    f.validTo = current.validTo;
    return f;
}

// The value is a percent for one mechanic and an amount for another, so 15 percent must not
// silently become 15 tenge. The fields of the other mechanics keep their texts, which is harmless
// to the result since toVersion writes the parameters of the chosen mechanic only. Callers must
// empty the text fields themselves, as the drop-down's handler does.
void PromotionForm::setMechanic(const QString& chosen) {
    mechanic = chosen;
    value.clear();
}

// removeOne tells whether the key was there, so one call both tests and removes. A key switched
// back on goes to the end of the list, which is the order toVersion sends.
void PromotionForm::toggle(QStringList& set, const QString& key) {
    if (!set.removeOne(key))
        set << key;
}

// Counted after trimming, as toVersion sends the trimmed name: a letter between spaces is one
// character and is refused.
bool PromotionForm::nameValid() const {
    return name.trimmed().size() >= 2;
}

bool PromotionForm::valueValid() const {
    return amountOrNull(value).has_value();
}

// Looks only at the inputs of the chosen mechanic, so leftovers of another one cannot block a
// save. A mechanic not named here ends in false: a promotion loaded with one can be looked at, but
// saving it needs another mechanic chosen first.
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

// The check runs on latinCode(group), the same form toVersion sends, so the user may type it less
// strictly. After that conversion it must be a capital letter followed by up to 63 capitals,
// digits or underscores, 64 characters in all. No group at all is fine.
bool PromotionForm::groupValid() const {
    static const QRegularExpression code(QRegularExpression::anchoredPattern(u"[A-Z][A-Z0-9_]{0,63}"_s));
    return group.isEmpty() || code.match(latinCode(group)).hasMatch();
}

// repeatWithin is judged only for a second-order promotion, since _redraw hides its field
// otherwise and an error there could not be seen. The birthday days are both required once the
// condition is on, and 0 is allowed. inactiveDays may be empty; 6 is refused and 7 accepted.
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

// The hours are a pair: both empty means no limit by hour, and one without the other is wrong.
// With 9 and an empty end this is false, and toVersion would not send hours at all.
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

// _save sends nothing until this holds, and toVersion relies on it: that function does not report
// a text it cannot read but leaves the value unset.
bool PromotionForm::valid() const {
    return nameValid() && paramsComplete() && priorityValid() && groupValid() && guestValid() &&
           minCheckValid() && hoursValid() && perGuestValid();
}

// Builds a fresh record from the form, so anything not copied here is absent from what is sent.
// The version flag says the promotion already exists, and an empty templateCode leaves that member
// untouched.
PromotionVersion PromotionForm::toVersion(bool version, const QString& templateCode) const {
    // Parses and prints the number again, so what is sent is its plain form without surrounding
    // spaces. An empty text gives nullopt, which is how an optional limit stays unset.
    const auto number = [](const QString& text) -> std::optional<QString> {
        const std::optional<int> n = whole(text);
        return n ? std::optional(QString::number(*n)) : std::nullopt;
    };
    PromotionVersion v{.name = name.trimmed(), .mechanic = mechanic};
    PromotionParams& params = v.params;
    if (mechanic == u"PERCENT") {
        params.percent = amountOrNull(value);
    } else if (mechanic == u"FIXED") {
        params.amount = amountOrNull(value);
    } else if (mechanic == u"N_PLUS_M") {
        params.n = number(n);
        params.m = number(m);
    } else if (mechanic == u"GIFT") {
        params.variantId = giftVariant;
    } else if (mechanic == u"THRESHOLD") {
        // The edited step goes first and the kept ones follow, matching the way filled took them
        // apart.
        params.steps << PromotionStep{.from = amountOrNull(thresholdFrom), .percent = amountOrNull(value)};
        params.steps << furtherSteps;
    } else if (mechanic == u"BUNDLE") {
        // A product chosen on the page has no stored quantity and counts as 1; one that came with
        // the promotion keeps the quantity it had.
        for (const QString& id : bundleProducts)
            params.items << PromotionBundleItem{.productId = id, .quantity = bundleQuantities.value(id, 1)};
        params.price = amountOrNull(bundlePrice);
    }

    PromotionConditions& c = v.conditions;
    // The conditions the page does not know are passed on from the loaded version unchanged.
    c.others = loaded.conditions.others;
    c.categoryIds = categories;
    c.channels = channels;
    // The optional list comes into being with the first day, so with no day chosen it stays unset.
    // The days go out in the order they were pressed: 5 and then 1 gives 5, 1.
    for (int day : weekdays)
        c.weekdays = c.weekdays.value_or(QStringList()) << QString::number(day);
    // The dereferences rely on this test: number gives a value exactly when whole does.
    if (whole(hourFrom) && whole(hourTo))
        c.hours = PromotionHours{.from = *number(hourFrom), .to = *number(hourTo)};
    c.minCheck = amountOrNull(minCheck);
    c.systemSegment = segment;
    c.orderNo = orderNo;
    c.repeatWithinDays = number(repeatWithin);
    if (birthday)
        c.birthdayDays = PromotionBirthdayDays{.before = number(birthdayBefore).value_or(QString()),
                                               .after = number(birthdayAfter).value_or(QString())};
    c.inactiveDays = number(inactiveDays);

    v.priority = number(priority);
    if (!group.isEmpty())
        v.compatibilityGroup = latinCode(group);
    v.exclusive = exclusive;
    v.combinableWithManual = withManual;
    v.allowBonusSpend = bonusSpend;
    v.requiresCode = requiresCode;
    v.usageLimitPerCustomer = number(perGuest);
    v.usageLimitTotalLoaded = loaded.usageLimitTotalLoaded;
    // The end date has no field on the page. It is carried over only when a version is added; a
    // new or ready promotion goes out without the one its draft may hold.
    if (version)
        v.validTo = validTo;
    if (!templateCode.isEmpty())
        v.templateCode = templateCode;
    return v;
}

// ---- the page ---------------------------------------------------------------------------------

PromotionBuilderScreen::PromotionBuilderScreen(BusinessController& c, std::optional<Promotion> promotion,
                                               std::optional<PromotionTemplate> ready, QWidget* parent)
    : AppScreen(c, parent), _ready(std::move(ready)) {
    setObjectName(u"promotionBuilder"_s);
    // A promotion given wins over a ready one for the mode and the contents of the form. With
    // neither, the form keeps its defaults and the mode the one it was declared with.
    if (promotion) {
        _mode = Mode::version;
        _promotionId = promotion->id;
        _form = PromotionForm::filled(*promotion);
        _sourceName = promotion->current.name;
        _sourceVersion = promotion->current.versionNo.value_or(0);
    } else if (_ready) {
        _mode = Mode::ready;
        Promotion draft{.current = _ready->draft};
        // The caption of the ready promotion becomes the starting name, which the user can still
        // change. The draft has no promotion id, so saving it creates a promotion and does not add
        // a version.
        draft.current.name = _ready->caption;
        _form = PromotionForm::filled(draft);
    }
    // Decided once here and not from the text in _redraw, or the field would vanish under the
    // user's hands when they clear it to type another number.
    _showInactive = !_form.inactiveDays.isEmpty() || (_ready && _ready->code == u"WIN_BACK");
    // The order matters: _build makes the widgets, retranslate fills and words them, apply gives
    // the save button its action. Loading comes last, so the page is already usable while the
    // categories and products are on their way.
    _build();
    connect(&calls(), &TabroScreenCalls::changed, this, [this] { apply(); });
    retranslate();
    apply();
    _loadRefs();
}

bool PromotionBuilderScreen::saving() const {
    return calls().busy(kSave);
}

// Ties a field to one text member of the form. textEdited fires for the user's typing only and not
// for setText, so filling a field from code neither writes the form nor starts a _redraw; code
// that clears a field must clear the form as well. The key is both the name for _fieldAt and the
// one _redraw uses for errors, so it has to be unique.
MenuTextField* PromotionBuilderScreen::_field(const QString& key, QString PromotionForm::*member, QWidget* parent,
                                              TextOf label, TextOf help, TextOf hint) {
    auto* field = new MenuTextField(key, parent);
    field->setText(_form.*member);
    // A field without a label of its own is worded by what is chosen (_redraw).
    if (label)
        field->bindTexts(std::move(label), std::move(help), std::move(hint));
    connect(field->edit(), &QLineEdit::textEdited, this, [this, member](const QString& text) {
        _form.*member = text;
        _redraw();
    });
    _fields.insert(key, field);
    return field;
}

// The blank label and note only hold the places until the binding words them. The group is created
// without a parent and gets one when stack takes it.
TabroFieldGroup* PromotionBuilderScreen::_group(QWidget* chips, TextOf label, TextOf note) {
    auto* group = new TabroFieldGroup({.label = u" "_s, .note = u" "_s, .child = chips});
    boundTexts(this).bind(group, [group, label, note](const Strings& s) { group->setTexts(label(s), note(s)); });
    return group;
}

// Creates the row without words or a value; setSwitch in _redraw supplies them. A key added here
// therefore needs its own setSwitch call, or the row stays blank.
TabroSwitchRow* PromotionBuilderScreen::_switch(const QString& key, QWidget* parent) {
    auto* row = new TabroSwitchRow({}, parent);
    row->setObjectName(key);
    _switches.insert(key, row);
    return row;
}

QWidget* PromotionBuilderScreen::_pair(QWidget* first, QWidget* second, QWidget* parent) {
    return new PairRow(first, second, parent);
}

QLabel* PromotionBuilderScreen::_note(QWidget* parent, const QString& key, TextOf text) {
    QLabel* note = tabroMakeLabel(parent, QString());
    note->setObjectName(key);
    tabroSetLineHeight(note, 1.4);
    boundTexts(this).text(note, std::move(text));
    inkLabel(note, 14, QFont::Normal, LabelInk::muted);
    _notes.insert(key, note);
    return note;
}

namespace {
// The box becomes the parent of each child, so controls made with a null parent are owned from
// here on. The list is the order from top to bottom.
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

// Makes each control once, including those of mechanics not chosen, and _redraw shows or hides
// them afterwards. That keeps typed texts and the focus when the user changes the mechanic or a
// switch.
void PromotionBuilderScreen::_build() {
    BoundTexts& texts = boundTexts(this);
    const Mode mode = _mode;
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    auto* bar = new TitledBar(QString(), {}, nullptr, u"promotionBuilderTitle"_s, this);
    texts.text(bar->title(), [mode](const Strings& s) {
        return mode == Mode::ready     ? s.bonus().readyPromotion()
               : mode == Mode::version ? s.crm().newPromotionVersion()
                                       : s.crm().newPromotion();
    });
    page->addWidget(bar);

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
    // The stretches of 1, 100 and 1 give the body nearly everything while there is little room: of
    // 714 free px it gets about 700 and each side 7. Once it reaches the maximum width set by
    // _arrange, the rest is shared by the two sides and the body stays centred.
    centred->addWidget(_body, 100);
    centred->addStretch(1);
    // The scroll area takes ownership of the holder, which was made without a parent.
    _scroll->setWidget(holder);
    page->addWidget(_scroll, 1);

    // Main; every control here is placed by the stacks below.
    QLabel* source = followTheme(tabroMakeLabel(nullptr, QString()), 15, QFont::Medium, textInk);
    source->setObjectName(u"sourceVersion"_s);
    source->setTextFormat(Qt::PlainText);
    source->setVisible(_mode == Mode::version);
    // The name and number are copied into the binding, so the line can be worded again in another
    // language. It names the version about to be made: loaded version 3 shows 4, and a promotion
    // without a number shows 1.
    texts.text(source, [name = _sourceName, next = int(_sourceVersion + 1)](const Strings& s) {
        return s.crm().sourceVersion(name, next);
    });
    MenuTextField* name = _field(u"promotionName"_s, &PromotionForm::name, nullptr, &CrmTexts::name);
    _mechanic = new TabroSelect({}, nullptr);
    _mechanic->setObjectName(u"promotionMechanic"_s);
    _valueRow = _field(u"promotionValue"_s, &PromotionForm::value, nullptr);
    _nmRow = stack(nullptr,
                   {_pair(_field(u"promotionN"_s, &PromotionForm::n, nullptr, &CrmTexts::buyN),
                          _field(u"promotionM"_s, &PromotionForm::m, nullptr, &CrmTexts::getMFree), nullptr),
                    _note(nullptr, u"cheapestFreeNote"_s, &CrmTexts::cheapestFree)},
                   8);
    _gift = new TabroSelect({}, nullptr);
    _gift->setObjectName(u"giftVariant"_s);
    QLabel* giftHelp = texts.text(tabroMakeLabel(nullptr, QString()), &CrmTexts::giftHelper);
    inkLabel(giftHelp, 12, QFont::Normal, LabelInk::muted);
    _giftError = texts.text(tabroMakeLabel(nullptr, QString()), &CrmTexts::chooseGift);
    inkLabel(_giftError, 12, QFont::Normal, LabelInk::problem);
    _giftError->setObjectName(u"giftVariantError"_s);
    _giftBox = stack(nullptr, {_gift, giftHelp, _giftError}, 4);
    QLabel* freeDelivery = _note(nullptr, u"freeDeliveryNote"_s, &CrmTexts::freeDelivery);
    // The percent field here and the promotionValue field write the same member,
    // PromotionForm::value. Only one of them is visible for a given mechanic, and both are emptied
    // when the mechanic changes, so they cannot show different values for it.
    _thresholdRow =
        _pair(_field(u"thresholdFrom"_s, &PromotionForm::thresholdFrom, nullptr, &CrmTexts::fromOrderTenge),
              _field(u"thresholdPercent"_s, &PromotionForm::value, nullptr, &CrmTexts::discountPercent), nullptr);
    _bundleChips = new TabroChipRow({}, 8);
    _bundleChips->setObjectName(u"bundleProducts"_s);
    _bundleBox = stack(nullptr, {_group(_bundleChips, &CrmTexts::bundleProducts, &CrmTexts::bundleNote),
                                 _field(u"bundlePrice"_s, &PromotionForm::bundlePrice, nullptr, &CrmTexts::bundlePrice)});
    QWidget* mainFields =
        stack(nullptr, {source, name, _mechanic, _valueRow, _nmRow, _giftBox, freeDelivery, _thresholdRow, _bundleBox});
    freeDelivery->setProperty("mechanic", u"FREE_DELIVERY"_s);

    // Guests.
    _orderLine = followTheme(tabroMakeLabel(nullptr, QString()), 14, QFont::Medium, textInk);
    _orderLine->setObjectName(u"orderLine"_s);
    _birthdayRow =
        _pair(_field(u"birthdayBefore"_s, &PromotionForm::birthdayBefore, nullptr, &BonusTexts::birthdayBefore),
              _field(u"birthdayAfter"_s, &PromotionForm::birthdayAfter, nullptr, &BonusTexts::birthdayAfter), nullptr);
    QWidget* guestFields =
        stack(nullptr,
              {_orderLine, _field(u"repeatWithin"_s, &PromotionForm::repeatWithin, nullptr, &BonusTexts::repeatWithin),
               _birthdayRow,
               _field(u"inactiveDays"_s, &PromotionForm::inactiveDays, nullptr, &BonusTexts::inactiveFor)});
    const QString code = _ready ? _ready->code : QString();
    // A ready promotion of these says what its guests' conditions mean.
    TextOf guestNote;
    if (code == u"REFER_FRIEND")
        guestNote = &BonusTexts::referralNote;
    else if (code == u"GIFT_OVER_SUM")
        guestNote = &BonusTexts::giftNote;
    else if (code == u"BIRTHDAY")
        guestNote = &BonusTexts::birthdayNote;

    // Conditions.
    _categoryChips = new TabroChipRow({}, 8);
    _categoryChips->setObjectName(u"categoryChips"_s);
    _channelChips = new TabroChipRow({}, 8);
    _channelChips->setObjectName(u"channelChips"_s);
    _weekdayChips = new TabroChipRow({}, 8);
    _weekdayChips->setObjectName(u"weekdayChips"_s);
    _segment = new TabroSelect({}, nullptr);
    _segment->setObjectName(u"guestSegment"_s);
    QWidget* conditionFields = stack(
        nullptr,
        {_group(_categoryChips, &CrmTexts::categories, &CrmTexts::wholeOrder),
         _group(_channelChips, &CrmTexts::channels, &CrmTexts::allChannelsNote),
         _group(_weekdayChips, &CrmTexts::weekdays, &CrmTexts::happyHours),
         _pair(_field(u"hourFrom"_s, &PromotionForm::hourFrom, nullptr, &CrmTexts::fromHour, {}, &CrmTexts::hourRange),
               _field(u"hourTo"_s, &PromotionForm::hourTo, nullptr, &CrmTexts::toHour, {}, &CrmTexts::hourRange), nullptr),
         _pair(_field(u"minCheck"_s, &PromotionForm::minCheck, nullptr, &CrmTexts::minCheck), _segment, nullptr)});

    // Compatibility, who gets it.
    QWidget* compatibilityFields = stack(
        nullptr, {_pair(_field(u"priority"_s, &PromotionForm::priority, nullptr, &CrmTexts::priorityLabel,
                               &CrmTexts::priorityHelper),
                        _field(u"compatibilityGroup"_s, &PromotionForm::group, nullptr, &CrmTexts::compatibilityGroup,
                               &CrmTexts::compatibilityGroupHelper),
                        nullptr),
                  _switch(u"exclusiveSwitch"_s, nullptr),
                  _switch(u"withManualSwitch"_s, nullptr),
                  _switch(u"bonusSwitch"_s, nullptr)});
    QWidget* whoFields = stack(nullptr, {_switch(u"requiresCodeSwitch"_s, nullptr),
                                         _field(u"usesPerGuest"_s, &PromotionForm::perGuest, nullptr,
                                                &CrmTexts::timesPerGuest, &CrmTexts::noLimit)});

    // This is a hint for on-screen keyboards and filters nothing: letters can still be typed or
    // pasted, so the checks of the form remain necessary. The fields must already exist, because
    // _fieldAt looks them up by key.
    for (const QString& key : {u"promotionN"_s, u"promotionM"_s, u"hourFrom"_s, u"hourTo"_s, u"priority"_s,
                               u"usesPerGuest"_s, u"repeatWithin"_s, u"birthdayBefore"_s, u"birthdayAfter"_s,
                               u"inactiveDays"_s})
        _fieldAt(key)->edit()->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    for (const QString& key : {u"promotionValue"_s, u"thresholdFrom"_s, u"thresholdPercent"_s, u"bundlePrice"_s,
                               u"minCheck"_s})
        _fieldAt(key)->edit()->setInputMethodHints(Qt::ImhFormattedNumbersOnly);

    // Adds to _sections in the order of the calls, and _arrange splits the columns by that
    // position, so moving a call moves the section on the page. A section without a note gets none
    // at all, where a blank one would be worded later. The sections have no parent until _arrange
    // puts them in a column.
    const auto section = [this, &texts](const QString& key, QWidget* fields, TextOf title, TextOf note) {
        auto* s = new TabroFormSection({.title = u" "_s,
                                        .note = note ? std::optional<QString>(u" "_s) : std::nullopt,
                                        .fields = {fields}});
        s->setObjectName(key);
        texts.bind(s, [s, title, note](const Strings& now) {
            s->setTitle(title(now));
            if (note)
                s->setNote(note(now));
        });
        _sections.push_back(s);
        return s;
    };
    section(u"mainSection"_s, mainFields, &CrmTexts::promotion,
            mode == Mode::version ? TextOf(&CrmTexts::versionNote) : TextOf(&CrmTexts::promotionNote));
    // Kept in a member because _redraw hides the whole section when a promotion has no guest
    // conditions.
    _guestSection = section(u"guestSection"_s, guestFields, &BonusTexts::guestConditions, guestNote);
    section(u"conditionsSection"_s, conditionFields, &CrmTexts::conditions, &CrmTexts::conditionsNote);
    section(u"compatibilitySection"_s, compatibilityFields, &CrmTexts::compatibility, &CrmTexts::compatibilityNote);
    section(u"whoSection"_s, whoFields, &CrmTexts::whoGets, {});

    // The bottom bar.
    auto* bottom = new QWidget(this);
    bottom->setObjectName(u"promotionBottomBar"_s);
    auto* row = new QHBoxLayout(bottom);
    row->setContentsMargins(16, 10, 16, 10);
    row->setSpacing(12);
    // Worded by the last save's try (_redraw).
    _fillRed = tabroMakeLabel(bottom, QString());
    inkLabel(_fillRed, 14, QFont::Normal, LabelInk::problem);
    _fillRed->setObjectName(u"fillRed"_s);
    _cancel = texts.text(new TabroButton({.action = [this] { closeWindowOf(this); },
                                          .kind = TabroButtonKind::secondary,
                                          .key = u"cancelPromotion"_s},
                                         bottom),
                         &TabroStrings::cancel);
    // Created without an action; apply gives it one and takes it away while a save runs.
    _saveButton = texts.text(new TabroButton({.key = u"savePromotion"_s}, bottom), [mode](const Strings& s) {
        return mode == Mode::ready     ? s.bonus().enable()
               : mode == Mode::version ? s.crm().saveVersion()
                                       : s.crm().create();
    });
    row->addWidget(_fillRed, 1);
    row->addWidget(_cancel);
    row->addWidget(_saveButton);
    page->addWidget(bottom);
    // Must come after the sections and the cancel button exist, since it places the former and
    // shows or hides the latter.
    _arrange();
}

// The two lists are asked for one after the other and stored together. If either step gives
// nothing the job ends, and the page keeps its empty choices with _refsLoaded unset.
void PromotionBuilderScreen::_loadRefs() {
    BusinessController* c = &controller();
    calls().run(kRefs, [this, c](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto categoriesCall = guard(this, [c] { return c->menuCategories(); });
        const std::optional<QList<MenuCategory>> categories = co_await ticket.step(categoriesCall);
        if (!categories)
            co_return;
        auto productsCall = guard(this, [c] { return LoyaltyApi(*c).products(); });
        const std::optional<QList<PromotionProduct>> products = co_await ticket.step(productsCall);
        if (!products)
            co_return;
        _categories = categoryChoices(*categories);
        _products = productChoices(*products);
        _refsLoaded = true;
        // The choices are rebuilt because the gift options and the chips come from the lists just
        // stored. What the form already holds is not touched, so a gift or categories loaded with
        // the promotion now appear selected.
        _drawChoices();
        _redraw();
        Q_EMIT refsReady();
    });
}

// The form is checked before anything is sent. A failed check sets _saveTried, which makes _redraw
// mark empty fields too; it stays set, so later mistakes show at once.
void PromotionBuilderScreen::_save() {
    if (!LoyaltyApi(controller()).canManageLoyalty())
        return;
    if (saving())
        return;
    if (!_form.valid()) {
        _saveTried = true;
        _redraw();
        return;
    }
    // The record, the id and the code are copied into the call, so typing while the save runs does
    // not change what is sent.
    const PromotionVersion version = _form.toVersion(_mode == Mode::version, _ready ? _ready->code : QString());
    // Made once and kept: a second attempt after a lost answer sends the same code, which the
    // server can recognise, rather than a second promotion under a new one.
    if (!_promotionId && _form.code.isEmpty())
        _form.code = newPromotionCode(_form.name);
    BusinessController* c = &controller();
    const std::optional<QString> id = _promotionId;
    const QString code = _form.code;
    calls().run(kSave, [this, c, id, version, code](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto saveCall = guard(this, [c, id, version, code] {
            // An id means the promotion exists and gets a new version; without one it is created
            // under the code kept in the form.
            return id ? LoyaltyApi(*c).promotionVersion(*id, version) : LoyaltyApi(*c).createPromotion(version, code);
        });
        // Without success the page stays open with the form as typed, and the save button works
        // again once apply sees the call ended.
        const bool saved = co_await ticket.step(saveCall);
        if (!saved)
            co_return;
        // Closes with true as the result, whereas the cancel button closes without one, so whoever
        // opened the window can tell that something was saved.
        closeWindowOf(this, QVariant(true));
    });
}

// Rebuilds the drop-downs and chips from the form, the loaded lists and the language. It runs on a
// change of language and when the lists arrive; a choice in a drop-down needs only _redraw.
void PromotionBuilderScreen::_drawChoices() {
    const CrmTexts& t = Strings::of(this).crm();
    std::vector<std::pair<QVariant, QString>> mechanics;
    for (const QString& code : kMechanics)
        mechanics.emplace_back(code, t.mechanic(code));
    // A promotion can carry a mechanic that is not in the list. It gets an entry of its own, so
    // the drop-down shows the true choice and not an empty one. The segment below is treated the
    // same way.
    if (!kMechanics.contains(_form.mechanic))
        mechanics.emplace_back(_form.mechanic, t.mechanic(_form.mechanic));
    _mechanic->setParams({.value = QVariant(_form.mechanic),
                          .options = mechanics,
                          .onChanged =
                              [this](const QVariant& chosen) {
                                  // Picking the mechanic already chosen must do nothing: going on
                                  // would clear the value, and a typed 15 percent would be lost.
                                  if (chosen.toString() == _form.mechanic)
                                      return;
                                  _form.setMechanic(chosen.toString());
                                  // setMechanic cleared the value in the form, and setText does
                                  // not write back, so both fields that show it have to be emptied
                                  // here as well.
                                  _fieldAt(u"promotionValue"_s)->setText(QString());
                                  _fieldAt(u"thresholdPercent"_s)->setText(QString());
                                  _redraw();
                              },
                          .label = t.mechanicLabel()});

    // The options are the variants of all products in one flat list, because a gift is stored as a
    // variant id. Until the products are loaded the list is empty, while the form keeps its gift.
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

    // A drop-down needs a value for each option, so all guests is an empty text here and becomes
    // an unset segment again in the handler.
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

// Selection is always read from the form, never from the old chips, so the form stays the only
// place where a choice lives. _redraw calls this after each change.
void PromotionBuilderScreen::_drawChips() {
    const TabroStrings& kit = TabroStrings::of(this);
    // One builder serves the bundle, the categories and the channels, taking the list to change as
    // a pointer to member. The handler ignores the state it is given and toggles the key. An id in
    // the form that has no entry gets no chip, yet stays in the form and is sent with the rest.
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
    // The weekdays need their own loop because the form holds them as the numbers 1 to 7 and not
    // as texts, which chipsOf expects.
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
    // The fixed words are bound where they were made; the choices, the value's label, the order
    // line and the errors are worded from what is chosen and typed.
    _drawChoices();
    _redraw();
}

// Called whenever a call starts or ends, so the button comes back by itself after a failed save.
void PromotionBuilderScreen::apply() {
    // A save in flight keeps the button off: a second press would send a second promotion.
    _saveButton->setAction(saving() ? std::function<void()>() : std::function<void()>([this] { _save(); }));
}

void PromotionBuilderScreen::widthChanged(WidthClass) {
    _arrange();
}

// Moves the existing sections between the columns and never creates them again, so their texts and
// state survive a resize.
void PromotionBuilderScreen::_arrange() {
    // A wide page shows the cancel beside the save and the sections in two columns.
    const bool two = wideWidth();
    _cancel->setVisible(two);
    // Most width changes do not change the number of columns and stop here. The count is zero on
    // the first call, which must go through even when _twoColumns already has the right value.
    if (two == _twoColumns && _left->count() > 0)
        return;
    _twoColumns = two;
    // Deleting a layout item does not delete the widget it placed, so the sections live on and are
    // added again below. The old stretches go away here too, otherwise each pass would leave
    // another one.
    for (QVBoxLayout* column : {_left, _right})
        while (QLayoutItem* item = column->takeAt(0))
            delete item;
    // Wide, sections 0 and 1 (the promotion and its guests) go left and 2 to 4 go right; narrow,
    // all five go left in the same order.
    for (size_t i = 0; i < _sections.size(); ++i)
        (two && i >= 2 ? _right : _left)->addWidget(_sections[i]);
    // The stretch at the end takes the spare height, so the sections keep to the top and are not
    // pulled apart.
    _left->addStretch(1);
    _right->addStretch(1);
    _rightColumn->setVisible(two);
    // Two columns of a 1440 px body with 16 between them get (1440 - 16) / 2 = 712 px each, close
    // to the 720 px of the single column.
    _body->setMaximumWidth(two ? 1440 : 720);
}

// Brings the page in line with the form after any change. It never sets the text of an input
// field, so it can run on each keystroke without moving the cursor.
void PromotionBuilderScreen::_redraw() {
    const CrmTexts& t = Strings::of(this).crm();
    const BonusTexts& b = Strings::of(this).bonus();
    const QString& mech = _form.mechanic;
    // Errors of a field left empty wait for a save attempt; a wrong text shows as it is typed.
    const auto error = [this](const QString& key, bool wrong, const QString& text) {
        // For example, letters typed as the priority turn red at once, while an untouched empty
        // name turns red only after a save was tried.
        MenuTextField* field = _fieldAt(key);
        const bool typed = !field->text().trimmed().isEmpty();
        field->setError(wrong && (typed || _saveTried) ? std::optional<QString>(text) : std::nullopt);
    };
    error(u"promotionName"_s, !_form.nameValid(), t.nameRequired());

    _valueRow->setVisible(mech == u"PERCENT" || mech == u"FIXED");
    // The one field serves two mechanics, so its label is chosen here on each pass and not bound
    // to one text.
    _fieldAt(u"promotionValue"_s)->setTexts(mech == u"FIXED" ? t.discountTenge() : t.discountPercent(), {});
    error(u"promotionValue"_s, !_form.valueValid(), t.enterDiscount());
    _nmRow->setVisible(mech == u"N_PLUS_M");
    _giftBox->setVisible(mech == u"GIFT");
    _giftError->setVisible(_saveTried && !_form.giftVariant);
    _noteAt(u"freeDeliveryNote"_s)->setVisible(mech == u"FREE_DELIVERY");
    _thresholdRow->setVisible(mech == u"THRESHOLD");
    _bundleBox->setVisible(mech == u"BUNDLE");

    // The section appears when the promotion has a guest condition that can be shown, and always
    // for a ready promotion, whose note about the guests stands in it.
    const bool guests = _form.orderNo || _form.birthday || _showInactive || _mode == Mode::ready;
    _guestSection->setVisible(guests);
    _orderLine->setVisible(_form.orderNo.has_value());
    if (_form.orderNo)
        _orderLine->setText(*_form.orderNo == 1 ? b.firstOrderOnly() : b.secondOrderOnly());
    _fieldAt(u"repeatWithin"_s)->setVisible(_form.orderNo == 2);
    _birthdayRow->setVisible(_form.birthday);
    _fieldAt(u"inactiveDays"_s)->setVisible(_showInactive);
    const bool guestWrong = !_form.guestValid();
    for (const QString& key : {u"repeatWithin"_s, u"birthdayBefore"_s, u"birthdayAfter"_s, u"inactiveDays"_s})
        _fieldAt(key)->setError(guestWrong ? std::optional<QString>(b.wholeNumber()) : std::nullopt);

    // Only the hour that cannot be read is marked. With 9 and an empty end, the start stays clean
    // and the end is the wrong one, but being empty it waits for a save attempt. With both empty
    // hoursValid holds and neither is marked.
    error(u"hourFrom"_s, !_form.hoursValid() && !whole(_form.hourFrom), b.bothHours());
    error(u"hourTo"_s, !_form.hoursValid() && !whole(_form.hourTo), b.bothHours());
    error(u"minCheck"_s, !_form.minCheckValid(), b.enterAmount());
    error(u"priority"_s, !_form.priorityValid(), t.wholeNumber());
    error(u"compatibilityGroup"_s, !_form.groupValid(), t.groupChars());
    error(u"usesPerGuest"_s, !_form.perGuestValid(), t.wholeNumber());

    // The parameters are set anew on each pass, so the switch follows the form and its note can
    // depend on the state, as the one for the promo code does.
    const auto setSwitch = [this](const QString& key, const QString& title, std::optional<QString> note,
                                  bool PromotionForm::*member) {
        _switchAt(key)->setParams({.title = title,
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
    // Hiding the switch leaves bonusSpend in the form as it was, and toVersion still sends it.
    _switchAt(u"bonusSwitch"_s)->setVisible(controller().loyaltyEnabled());

    _drawChips();
    // The line goes away by itself once the form is valid, and returns if a later edit breaks it,
    // because _saveTried is not reset.
    _fillRed->setText(_saveTried && !_form.valid() ? t.fillRed() : QString());
}

#include "moc_promotion_builder_screen.cpp"
