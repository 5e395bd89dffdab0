/*
 * Turns a stored promotion into short texts and shows them as a card, alone or on a page of its
 * own. The free functions build the value, the period, the one-line conditions and the fact rows
 * from a version. The card makes its widgets once and then refills them from the values it holds,
 * so new values and a change of language take the same path. Its buttons start coroutines that
 * work on copies of those values, since the card may be refilled while one waits. After a
 * promotion is finished or a new version is saved, they await the owner's onChange, which the page
 * wraps so that it also closes itself.
 */
#include "ui/loyalty/promotion_card.h"

#include "async/owner_watch.h"
#include "format/display_forms.h"
#include "i18n/common/strings.h"
#include "i18n/guests/bonus_texts.h"
#include "i18n/guests/crm_texts.h"
#include "i18n/tabro_strings.h"
#include "state/common/business_controller.h"
#include "state/common/money.h"
#include "state/guests/loyalty_api.h"
#include "ui/banners/banners_screen.h"
#include "ui/common/ask_reason.h"
#include "ui/common/branch_time.h"
#include "ui/common/form_helpers.h"
#include "ui/common/guard.h"
#include "ui/common/value_texts.h"
#include "ui/common/windows/floating_windows.h"
#include "ui/common/wrap_layout.h"
#include "ui/loyalty/promotion_builder_screen.h"
#include "widgets/charts.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/kit_widget.h"
#include "widgets/workspace.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Gives empty text both for a missing date and for one that branchTime can't read, so callers that
// must tell the two apart have to test the optional themselves.
QString dayMonth(const std::optional<QString>& value) {
    if (!value)
        return QString();
    const std::optional<QDateTime> time = branchTime(QVariant(*value));
    return time ? time->toString(u"dd.MM"_s) : QString();
}

// Whole numbers from 1 to 7 become short day names in lower case; anything else is kept as it came
// rather than dropped. So "1" and "8" give the name of day 1 followed by a plain "8".
QString weekdaysText(const QStringList& days, const TabroStrings& kit) {
    QStringList out;
    for (const QString& day : days) {
        bool whole = false;
        const int number = day.toInt(&whole);
        out << (whole && number >= 1 && number <= 7 ? kit.weekdayShort(number).toLower() : day);
    }
    return out.join(u", "_s);
}

// The hours are texts without minutes, so ":00" is appended as is: "9" becomes "9:00", with no
// padding and no range check.
QString hoursText(const PromotionHours& hours, const TabroStrings& kit) {
    return kit.fromTo(hours.from + u":00"_s, hours.to + u":00"_s);
}

QString channelsText(const QStringList& channels, const TabroStrings& kit) {
    QStringList out;
    for (const QString& code : channels)
        out << kit.orderSource(code);
    return out.join(u", "_s);
}

} // namespace

// Only these three mechanics write their numbers out; each other one is shown by its name alone. A
// missing percent, n or m becomes empty text inside the phrase.
QString promotionValue(const PromotionVersion& version, const CrmTexts& t) {
    const QString& mechanic = version.mechanic;
    const PromotionParams& params = version.params;
    if (mechanic == u"PERCENT")
        return t.percentOff(params.percent.value_or(QString()));
    if (mechanic == u"FIXED")
        return t.amountOff(money(params.amount));
    if (mechanic == u"N_PLUS_M")
        return t.nPlusM(params.n.value_or(QString()), params.m.value_or(QString()));
    return t.mechanic(mechanic);
}

// An open end goes to the phrase as nullopt, not as empty text. The test is on the stored validTo,
// so an end date that can't be read still counts as an end and arrives as an empty one.
QString promotionPeriod(const PromotionVersion& version, const CrmTexts& t) {
    return t.period(dayMonth(version.validFrom),
                    version.validTo ? std::optional(dayMonth(version.validTo)) : std::nullopt);
}

// Writes one name per id in the order of the ids. The fallback name is set before the search, so
// an id that is not among the controller's branches keeps its place in the list instead of
// vanishing.
QString branchNames(const BusinessController& c, const QStringList& ids, const CrmTexts& t) {
    QStringList out;
    for (const QString& id : ids) {
        QString name = t.otherBranch();
        for (const Branch& branch : c.branches())
            if (branch.id == id)
                name = branch.name;
        out << name;
    }
    return out.join(u", "_s);
}

// Collects the pieces in a fixed order and joins them with dots. branchNaming lets the caller
// decide how branches are written; it is called during this function and only for a non-empty
// list, so a lambda with references to the caller's locals is fine here.
QString promotionConditions(const PromotionVersion& version, const QHash<QString, QString>& categories,
                            const Strings& s,
                            const std::function<QString(const QStringList&)>& branchNaming) {
    const CrmTexts& t = s.crm();
    const TabroStrings& kit = s.common();
    const PromotionConditions& conditions = version.conditions;
    QStringList pieces;
    if (!conditions.restaurantIds.isEmpty())
        pieces << branchNaming(conditions.restaurantIds);
    const QStringList& categoryIds = conditions.categoryIds;
    if (!categoryIds.isEmpty()) {
        QStringList names;
        for (const QString& id : categoryIds)
            if (categories.contains(id))
                names << categories.value(id);
        // Names are listed only when each id was found. With three ids and two known names the
        // piece is the count of 3, because two names alone would read as the full condition.
        pieces << (names.size() == categoryIds.size() ? names.join(u", "_s) : t.categoriesCount(int(categoryIds.size())));
    }
    if (conditions.weekdays && !conditions.weekdays->isEmpty())
        pieces << weekdaysText(*conditions.weekdays, kit);
    if (conditions.hours)
        pieces << hoursText(*conditions.hours, kit);
    // This piece is added in either case: a version without a channel list applies to all
    // channels, and the line says so.
    pieces << (conditions.channels ? channelsText(*conditions.channels, kit) : t.allChannels());
    if (conditions.minCheck)
        pieces << t.fromSum(money(conditions.minCheck));
    if (conditions.systemSegment)
        pieces << t.segmentQuoted(t.segment(*conditions.systemSegment));
    if (version.requiresCode)
        pieces << t.byCode();
    // Added without a condition, like the channels, so the line has at least these two pieces even
    // for a promotion with no limits.
    pieces << t.priority(version.priority.value_or(QString()));
    if (version.compatibilityGroup)
        pieces << t.groupNamed(*version.compatibilityGroup);
    return pieces.join(u" · "_s);
}

// Builds label and value pairs in a fixed order, leaving out the conditions that are not set. Six
// rows are there in any case and nine depend on the version or the loyalty setting, so the length
// runs from 6 to 15. The caller matches rows by position and must be ready for a different length
// on each call.
QList<std::pair<QString, QString>> promotionFacts(const BusinessController& c,
                                                  const PromotionVersion& version,
                                                  const QHash<QString, QString>& categories,
                                                  const Strings& s) {
    const CrmTexts& t = s.crm();
    const TabroStrings& kit = s.common();
    const PromotionConditions& conditions = version.conditions;
    QList<std::pair<QString, QString>> rows;
    const QStringList& branches = conditions.restaurantIds;
    // An empty id list means no limit by branch, so it is written as all of them.
    rows.append({t.factBranches(), branches.isEmpty() ? t.allLower() : branchNames(c, branches, t)});
    if (!conditions.categoryIds.isEmpty()) {
        QStringList names;
        // Unlike the one-line conditions, which fall back to a count, this row keeps one entry per
        // id and puts a general name in place of an unknown category.
        for (const QString& id : conditions.categoryIds)
            names << categories.value(id, t.otherCategory());
        rows.append({t.categories(), names.join(u", "_s)});
    }
    if (conditions.weekdays)
        rows.append({t.factDays(), weekdaysText(*conditions.weekdays, kit)});
    if (conditions.hours)
        rows.append({t.factHours(), hoursText(*conditions.hours, kit)});
    rows.append(
        {t.channels(), conditions.channels ? channelsText(*conditions.channels, kit) : t.allChannelsFact()});
    if (conditions.minCheck)
        rows.append({t.factMinCheck(), money(conditions.minCheck)});
    if (conditions.systemSegment)
        rows.append({t.factSegment(), t.segment(*conditions.systemSegment)});
    rows.append({t.factCode(), version.requiresCode ? t.codeNeeded() : t.codeNotNeeded()});
    // The flag is stored the other way round from the question in the row: exclusive set to true
    // shows "no" for compatible with others.
    rows.append({t.compatibleWithOthers(), t.yes(!version.exclusive)});
    rows.append({t.withManual(), version.combinableWithManual ? t.allowed() : t.notAllowed()});
    // The row about spending bonuses appears only while loyalty is enabled for the business,
    // whatever the version says.
    if (c.loyaltyEnabled())
        rows.append({t.bonusSpend(), version.allowBonusSpend ? t.allowed() : t.notAllowed()});
    rows.append({t.factPriority(), version.priority.value_or(QString())});
    if (version.compatibilityGroup)
        rows.append({t.factGroup(), *version.compatibilityGroup});
    if (version.usageLimitTotal)
        rows.append({t.usesTotalFact(), *version.usageLimitTotal});
    if (version.usageLimitPerCustomer)
        rows.append({t.perGuest(), *version.usageLimitPerCustomer});
    return rows;
}

// ---- the card

PromotionDetail::PromotionDetail(BusinessController& c, PromotionCardValues values, QWidget* parent)
    : AppScreen(c, parent), _values(std::move(values)), _id(_values.promotion.id) {
    // The order matters: _build adds its body through layout(), so the column must exist first,
    // and _fill writes into the widgets that _build made.
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(0);
    _build();
    _fill();
}

// Replaces the values and refills the same widgets. Calls already running are not affected, as
// they took their own copies of the id, the name and the callback.
void PromotionDetail::setValues(PromotionCardValues values) {
    _values = std::move(values);
    _id = _values.promotion.id;
    _fill();
}

// Two tiles share a row from 260 up, with 8 taken off for the gap between them: 260 gives 126
// each, while 259 gives one tile of 259. The limit is repeated in _placeTiles and the gap is the
// grid's spacing in _build, so change them together.
int PromotionDetail::tileWidth(int width) {
    return width >= 260 ? (width - 8) / 2 : width;
}

// The texts are set in _fill and not in _build, so a refill is enough to switch the language.
void PromotionDetail::retranslate() {
    _fill();
}

void PromotionDetail::restyle() {
    _styles.restyle(theme());
    update();
}

// The tiles follow their own row's width: it changes while they are hidden too.
bool PromotionDetail::eventFilter(QObject* watched, QEvent* event) {
    // Only the tile row is watched. The event is still handed on afterwards, so the row handles
    // its own resize as usual.
    if (watched == _tiles && event->type() == QEvent::Resize)
        _placeTiles();
    return AppScreen::eventFilter(watched, event);
}

void PromotionDetail::_placeTiles() {
    const int width = _tiles->width();
    const int perRow = width >= 260 ? 2 : 1;
    // The tiles are taken out and put back only when the number of columns changes; a resize
    // within the same number only sets new widths.
    if (perRow != _perRow) {
        auto* grid = static_cast<QGridLayout*>(_tiles->layout());
        for (size_t i = 0; i < _tileList.size(); ++i) {
            grid->removeWidget(_tileList[i]);
            // The index gives the cell, row by row: with two per row, tile 3 goes to row 1, column
            // 1, and with one per row to row 3, column 0.
            grid->addWidget(_tileList[i], int(i) / perRow, int(i) % perRow);
        }
        _perRow = perRow;
    }
    // Keeps the width at 1 or more while the row itself has no width yet.
    const int tile = std::max(1, tileWidth(width));
    for (TabroMetricCard* each : _tileList)
        each->setFixedWidth(tile);
}

namespace {

// Counts are written as 0 when missing, while sums go to moneyWhole as they are. The last return
// serves avgCheck and any key not listed above it.
QString economicsFigure(const PromotionEconomics& economics, const QString& key) {
    if (key == u"orders")
        return grouped(economics.orders.value_or(0));
    if (key == u"promoCodeUses")
        return grouped(economics.promoCodeUses.value_or(0));
    if (key == u"discountCost")
        return moneyWhole(economics.discountCost);
    if (key == u"revenue")
        return moneyWhole(economics.revenue);
    if (key == u"grossProfit")
        return moneyWhole(economics.grossProfit);
    return moneyWhole(economics.avgCheck);
}

// The order here is the order of the tiles, and _fill pairs tile and key by index. A new key needs
// a branch in both economicsFigure and figureLabel: their last returns differ, so without them it
// would show the average check under the label for promo codes.
const QString kFigures[] = {u"orders"_s,  u"discountCost"_s, u"revenue"_s,
                            u"grossProfit"_s, u"avgCheck"_s, u"promoCodeUses"_s};

QString figureLabel(const QString& key, const CrmTexts& t) {
    if (key == u"orders")
        return t.ordersWithPromotion();
    if (key == u"discountCost")
        return t.discountCost();
    if (key == u"revenue")
        return t.revenue();
    if (key == u"grossProfit")
        return t.grossProfit();
    if (key == u"avgCheck")
        return t.avgCheck();
    return t.promoCodesUsed();
}

} // namespace

// Runs once, from the constructor, and makes the widgets without their texts. Those that depend on
// the promotion's state are all made here and later shown or hidden by _fill, so no pointer has to
// be checked for null there.
void PromotionDetail::_build() {
    using Tone = TabroLabelStyles::Tone;
    auto* body = new QWidget(this);
    body->setObjectName(u"promotionDetail"_s);
    layout()->addWidget(body);
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);

    // The position in this list is the chip's index in _fill: 0 running, 1 planned, 2 any other
    // phase. The loop reads one tone per chip, so _chips must not grow beyond this list.
    const TabroStatus tones[] = {TabroStatus::success, TabroStatus::info, TabroStatus::neutral};
    for (size_t i = 0; i < _chips.size(); ++i) {
        _chips[i] = new TabroChip(QString(), tones[i], body);
        column->addWidget(_chips[i], 0, Qt::AlignLeft);
    }
    _name = _styles.make(body, 18, 700, Tone::text, u"promotionName"_s);
    column->addWidget(_name);
    _version = _styles.make(body, 12, 400, Tone::muted, u"promotionVersion"_s);
    column->addWidget(_version);

    // The value and its conditions on a shaded box.
    auto* boxBody = new QWidget;
    auto* boxColumn = new QVBoxLayout(boxBody);
    boxColumn->setContentsMargins(0, 0, 0, 0);
    boxColumn->setSpacing(4);
    _value = _styles.make(boxBody, 13, 600, Tone::text, u"promotionValue"_s);
    _conditions = _styles.make(boxBody, 12, 400, Tone::muted, u"promotionConditions"_s);
    boxColumn->addWidget(_value);
    boxColumn->addWidget(_conditions);
    auto* box = new TabroPanel({.title = QString(), .child = boxBody, .padding = QMargins(12, 10, 12, 10)}, body);
    box->setObjectName(u"promotionValueBox"_s);
    column->addWidget(box);

    _facts = new QWidget(body);
    _facts->setObjectName(u"promotionFacts"_s);
    auto* factGrid = new QGridLayout(_facts);
    factGrid->setContentsMargins(0, 0, 0, 0);
    factGrid->setHorizontalSpacing(12);
    factGrid->setVerticalSpacing(6);
    // The value column takes the spare width, so the right-aligned values end at the card's edge.
    factGrid->setColumnStretch(1, 1);
    column->addWidget(_facts);

    _heading = _styles.make(body, 13, 700, Tone::text, u"economicsHeading"_s);
    column->addWidget(_heading);
    _later = _styles.make(body, 12, 400, Tone::muted, u"economicsLater"_s);
    column->addWidget(_later);
    _tiles = new QWidget(body);
    _tiles->setObjectName(u"promotionEconomics"_s);
    auto* grid = new QGridLayout(_tiles);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(8);
    // The tiles are only created here, as children of the row; their places in the grid are given
    // by _placeTiles.
    for (const QString& key : kFigures) {
        auto* tile = new TabroMetricCard({}, _tiles);
        tile->setObjectName(u"economics-"_s + key);
        _tileList.push_back(tile);
    }
    column->addWidget(_tiles);
    // The tiles and their grid must exist before this point, because _placeTiles walks both. The
    // row has not been laid out yet, so this first placing works with a provisional width, and the
    // resize event that follows corrects it.
    _tiles->installEventFilter(this);
    _placeTiles();

    _buttons = new QWidget(body);
    _buttons->setObjectName(u"promotionActions"_s);
    auto* wrap = new WrapLayout(_buttons, 8);
    _bannerButton = new TabroButton({}, _buttons);
    _versionButton = new TabroButton({}, _buttons);
    _finishButton = new TabroButton({}, _buttons);
    wrap->addWidget(_bannerButton);
    wrap->addWidget(_versionButton);
    wrap->addWidget(_finishButton);
    column->addWidget(_buttons);
    _note = _styles.make(body, 11, 400, Tone::muted, u"acceptedOrdersKeep"_s);
    column->addWidget(_note);
    column->addStretch(1);
}

// Writes the whole card from _values and can be run any number of times: texts are overwritten,
// visibility is set both ways, and the only widgets it may add are fact rows.
void PromotionDetail::_fill() {
    const Strings& s = Strings::of(this);
    const CrmTexts& t = s.crm();
    const Promotion& promotion = _values.promotion;
    const PromotionVersion& version = promotion.current;
    const QString& code = promotion.code;
    // The phase is worked out for the moment of the fill, so the chip and the version button stay
    // as they are until the next one, even if a start or end date passes meanwhile.
    const PromotionPhase phase = promotionPhase(promotion, promotionsNow());

    const size_t shownChip = phase == PromotionPhase::running ? 0 : phase == PromotionPhase::planned ? 1 : 2;
    // One chip of the three is visible, and the object name moves to it. The others lose the name,
    // so a lookup by "phaseChip" finds the one on screen.
    for (size_t i = 0; i < _chips.size(); ++i) {
        _chips[i]->setObjectName(i == shownChip ? u"phaseChip"_s : QString());
        _chips[i]->setVisible(i == shownChip);
    }
    _chips[shownChip]->setText(t.phase(phaseCode(phase)));
    _name->setText(unbrokenNumbers(version.name));
    _version->setText(t.versionPeriod(version.versionNo ? QString::number(*version.versionNo) : QString(),
                                      promotionPeriod(version, t)));
    _value->setText(promotionValue(version, t));
    const BusinessController& c = controller();
    _conditions->setText(promotionConditions(version, _values.categories, s,
                                             [&c, &t](const QStringList& ids) { return branchNames(c, ids, t); }));

    // Fact rows are kept for the longest list shown so far; the rest are hidden.
    const QList<std::pair<QString, QString>> facts = promotionFacts(c, version, _values.categories, s);
    auto* factGrid = static_cast<QGridLayout*>(_facts->layout());
    using Tone = TabroLabelStyles::Tone;
    // For example, a first list of 9 facts makes 9 rows, a later one of 12 adds 3, and one of 8
    // then hides the last 4.
    while (_factRows.size() < size_t(facts.size())) {
        const int line = int(_factRows.size());
        QLabel* left = _styles.make(_facts, 12, 400, Tone::muted);
        // The object name counts lines, not facts: "fact-1" holds the categories when the
        // promotion has them, and otherwise the next fact that is set.
        QLabel* right = _styles.make(_facts, 12, 600, Tone::text, u"fact-"_s + QString::number(line));
        right->setAlignment(Qt::AlignRight | Qt::AlignTop);
        factGrid->addWidget(left, line, 0, Qt::AlignTop);
        factGrid->addWidget(right, line, 1);
        _factRows.emplace_back(left, right);
    }
    // Rows beyond the list are emptied as well as hidden, so no text of an earlier promotion stays
    // in them.
    for (size_t i = 0; i < _factRows.size(); ++i) {
        const bool shown = i < size_t(facts.size());
        _factRows[i].first->setText(shown ? facts[qsizetype(i)].first : QString());
        _factRows[i].second->setText(shown ? facts[qsizetype(i)].second : QString());
        _factRows[i].first->setVisible(shown);
        _factRows[i].second->setVisible(shown);
    }

    _heading->setText(t.economics(t.economicsPeriod(periodCode(_values.period))));
    _later->setText(t.economicsLater());
    // Either the line or the tiles are shown, never both. Without economics the tiles keep their
    // old figures, which is harmless only because the whole row is hidden.
    _later->setVisible(!_values.economics);
    _tiles->setVisible(_values.economics.has_value());
    if (_values.economics)
        for (size_t i = 0; i < _tileList.size(); ++i)
            _tileList[i]->setTexts({.label = figureLabel(kFigures[i], t),
                                    .value = economicsFigure(*_values.economics, kFigures[i]),
                                    .note = QString()});

    // An archived promotion offers no actions, so the buttons and the note under them go together.
    const bool open = !promotion.archived();
    _buttons->setVisible(open);
    _note->setVisible(open);
    _note->setText(t.acceptedOrdersKeep());
    // The button settings are given anew on each fill, because their keys carry the promotion's
    // code and setValues may bring another promotion.
    _bannerButton->setParams({.label = t.banner(),
                              .action = [this] { _banners(); },
                              .glyph = TabroIcon::named(u"view_carousel"),
                              .kind = TabroButtonKind::secondary,
                              .compact = true,
                              .key = u"promotionBanner-"_s + code});
    _versionButton->setParams({.label = t.newVersion(),
                               .action = [this] { _newVersion(); },
                               .glyph = TabroIcon::named(u"edit"),
                               .kind = TabroButtonKind::secondary,
                               .compact = true,
                               .key = u"newVersion-"_s + code});
    // A new version is offered only while the promotion runs; in the other phases of one that
    // isn't archived the banner and finish buttons remain.
    _versionButton->setVisible(phase == PromotionPhase::running);
    _finishButton->setParams({.label = t.finish(),
                              .action = [this] { _archive(); },
                              .kind = TabroButtonKind::danger,
                              .compact = true,
                              .key = u"archivePromotion-"_s + code});
}

// Asks for a reason, archives on the server, reports it and lets the owner reload. Each step runs
// only if the one before it succeeded. The button is shown regardless of the user's rights, so a
// click without the right to manage loyalty ends here.
void PromotionDetail::_archive() {
    if (!LoyaltyApi(controller()).canManageLoyalty())
        return;
    BusinessController* c = &controller();
    const QString id = _values.promotion.id;
    const QString name = _values.promotion.current.name;
    // Copied because setValues can replace _values while the call waits. The copy also keeps the
    // callback alive during its own run: a coroutine lambda reads its captures from the function
    // object, which must last until the coroutine ends.
    auto onChange = _values.onChange;
    calls().run(u"archive"_s, [this, c, id, name, onChange](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto reasonCall = askReason(this, ReasonAsk{.title = Strings::of(this).crm().archiveNamed(name)});
        const std::optional<QString> reason = co_await ticket.step(reasonCall);
        // No reason means the question was not answered, and nothing is sent.
        if (!reason)
            co_return;
        auto archiveCall = guard(this, [c, id, reason = *reason] { return LoyaltyApi(*c).archivePromotion(id, reason); });
        const bool archived = co_await ticket.step(archiveCall);
        if (!archived)
            co_return;
        // The message comes before onChange, because on PromotionScreen that callback closes the
        // page this card sits in. For the same reason nothing after the callback touches the card.
        showInfo(this, Strings::of(this).bonus().promotionFinished());
        if (onChange) {
            auto changeCall = onChange();
            co_await ticket.through(changeCall);
        }
    });
}

// Opens the builder on a full copy of the promotion, so the page starts from the version that was
// on the card at the click, even if the card is refilled meanwhile.
void PromotionDetail::_newVersion() {
    if (!LoyaltyApi(controller()).canManageLoyalty())
        return;
    BusinessController* c = &controller();
    const Promotion promotion = _values.promotion;
    auto onChange = _values.onChange;
    calls().run(u"version"_s, [this, c, promotion, onChange](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto pageCall = openFullPage(this, u"promotionBuilder"_s, [c, promotion](QWidget* holder) -> QWidget* {
            return new PromotionBuilderScreen(*c, promotion, std::nullopt, holder);
        });
        const std::optional<QVariant> result = co_await ticket.step(pageCall);
        // A page closed without a result, or with one that isn't true, ends the call quietly: no
        // message and no reload.
        if (!result || !result->toBool())
            co_return;
        showInfo(this, Strings::of(this).bonus().promotionVersionSaved());
        if (onChange) {
            auto changeCall = onChange();
            co_await ticket.through(changeCall);
        }
    });
}

// Opens the banners page with this promotion's id and name. Its result is not used and onChange is
// not called, so the card stays as it was.
void PromotionDetail::_banners() {
    BusinessController* c = &controller();
    const QString id = _values.promotion.id;
    const QString name = _values.promotion.current.name;
    calls().run(u"banners"_s, [this, c, id, name](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto pageCall = openFullPage(this, u"banners"_s, [c, id, name](QWidget* holder) -> QWidget* {
            return new BannersScreen(*c, id, name, holder);
        });
        co_await ticket.step(pageCall);
    });
}

// ---- the page

PromotionScreen::PromotionScreen(BusinessController& c, PromotionCardValues values, QWidget* parent)
    : AppScreen(c, parent) {
    setObjectName(u"promotionScreen"_s);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(new TitledBar(Strings::of(this).crm().promotion(), {}, nullptr, u"promotionTitle"_s, this));
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(u"promotionPage"_s);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // The list's reload first, then back to the list.
    const TabroOwnerWatch<PromotionScreen> page(this);
    // The owner's callback must be taken out before the field is overwritten, since the new
    // callback calls it.
    auto reload = values.onChange;
    // It holds a watch on the page instead of a bare pointer, because the page may be closed by
    // hand while the reload is awaited.
    values.onChange = [page, reload]() -> QCoro::Task<void> {
        if (reload) {
            auto reloadCall = reload();
            co_await page.step(reloadCall);
        }
        // Checked after the reload, when the page may already be gone. The page closes with true,
        // so whoever opened it can tell this from a plain close.
        if (page.lives())
            closeWindowOf(page.owner(), true);
    };
    // The values are moved in only after onChange was replaced, so the card gets the wrapped
    // callback. The scroll area takes ownership of the card, which is why it is made without a
    // parent.
    scroll->setWidget(new PromotionDetail(c, std::move(values)));
    column->addWidget(scroll, 1);
}

#include "moc_promotion_card.cpp"
