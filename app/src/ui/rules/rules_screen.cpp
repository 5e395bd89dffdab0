/*
 * Shows the rules in force at a chosen level and sends the changes made to them. An answer from
 * the API becomes _rules, from which _makeGroups builds a panel per section title and _fillRows
 * the painted rows; apply() then decides what is visible and enabled. Choosing a level empties
 * _rules and loads again, while typing in the search only refills the rows from what is held.
 * Panels must exist before the rows are filled, since a rule without a group is skipped. Loading,
 * changing and the city lookup run as separately named calls, and the rows are locked while a
 * change is under way.
 */
#include "ui/rules/rules_screen.h"

#include "i18n/common/strings.h"
#include "state/common/business_controller.h"
#include "theme/tabro_icon.h"
#include "widgets/kit_widget.h"
#include "ui/common/bound_texts.h"
#include "ui/common/guard.h"
#include "ui/common/message_area.h"
#include "ui/common/page.h"
#include "ui/common/page_loading.h"
#include "ui/common/theme_inks.h"
#include "ui/rules/rule_dialog.h"
#include "ui/rules/rule_texts.h"
#include "widgets/charts.h"
#include "widgets/controls.h"
#include "widgets/overlay.h"
#include "widgets/painted_text.h"
#include "widgets/screen_parts.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

// Pixels: kPad is the space around a row's content, kGap parts neighbouring columns and kChevron
// is the side of the arrow's square. _place and paintRow share them, so what is measured and what
// is painted agree.
constexpr int kPad = 12;
constexpr int kGap = 16;
constexpr int kChevron = 20;

// Made once and kept to the end of the process: rows are measured and painted with them, and
// fonts must not outlive the application's font database.
const QFont& titleFont() {
    static const QFont* font = new QFont(tabroKitFont(15, 600));
    return *font;
}
const QFont& hintFont() {
    static const QFont* font = new QFont(tabroKitFont(13));
    return *font;
}
const QFont& valueFont() {
    static const QFont* font = new QFont(tabroKitFont(14, 700));
    return *font;
}
const QFont& sourceFont() {
    static const QFont* font = new QFont(tabroKitFont(13));
    return *font;
}
const QFont& sourceStrongFont() {
    static const QFont* font = new QFont(tabroKitFont(13, 600));
    return *font;
}

// Names under which calls() runs the work. openRule and apply() ask for kChange by name, so both
// must use the same key.
const QString kLoad = u"rules"_s;
const QString kChange = u"change"_s;
const QString kCity = u"city"_s;

// The lines of a row's side: the value, where it comes from, the changes to come.
struct SideLine {
    // Both pointers are borrowed: the font lives as long as the process, but the text belongs to
    // the RuleRow, so a SideLine must not outlive its row.
    const QFont* font;
    const QString* text;
};
std::vector<SideLine> sideLines(const RuleRow& row) {
    // The order matters beyond this function: paintRow picks colours by index, 0 for the value, 1
    // for the source and 2 onward for scheduled changes. Two scheduled changes give four lines.
    std::vector<SideLine> lines{{&valueFont(), &row.value},
                                {row.setHere ? &sourceStrongFont() : &sourceFont(), &row.source}};
    for (const QString& line : row.scheduled)
        lines.push_back({&hintFont(), &line});
    return lines;
}

// Lines stand 2 pixels apart with no gap before the first: heights of 20, 18 and 18 give 20 + 20 +
// 20 = 60. paintRow steps down by the same 2 pixels, so the two must change together.
int linesHeight(const std::vector<SideLine>& lines, int width) {
    int height = 0;
    for (const SideLine& line : lines)
        height += (height ? 2 : 0) + tabroWrappedHeight(*line.font, width, *line.text);
    return height;
}

} // namespace

// ---- the rows

RuleRows::RuleRows(std::function<void(const QString&)> onTap, QWidget* parent)
    : TabroKeyedRows(std::move(onTap), parent) {
    // Qt reports mouse moves with no button held only when tracking is on.
    setMouseTracking(true);
}

void RuleRows::setWide(bool wide) {
    // Only a real switch reaches rowsChanged(), as the row heights and the measure keys both
    // depend on _wide.
    if (wide == _wide)
        return;
    _wide = wide;
    rowsChanged();
}

// The one source of a row's geometry, relative to the row's top left corner. measureRow takes the
// height from it and paintRow the rectangles, so the painted text fits the height that was asked
// for.
RuleRows::Placed RuleRows::_place(const RuleRow& row, int width) const {
    Placed placed;
    // The arrow's room is taken off in both layouts. A width of 600 leaves 600 - 24 - 20 - 16 =
    // 540; the lower limit of 1 keeps the wrapping width positive in a very narrow widget.
    const int inner = std::max(1, width - 2 * kPad - kChevron - kGap);
    const std::vector<SideLine> side = sideLines(row);
    if (_wide) {
        // The texts get three fifths and the side the rest, so no pixel is lost to rounding: with
        // inner at 540, the left takes 524 * 3 / 5 = 314 and the right 540 - 16 - 314 = 210.
        const int leftWidth = std::max(1, (inner - kGap) * 3 / 5);
        const int rightWidth = std::max(1, inner - kGap - leftWidth);
        const int leftHeight = tabroWrappedHeight(titleFont(), leftWidth, row.title) + 2 +
                               tabroWrappedHeight(hintFont(), leftWidth, row.hint);
        const int rightHeight = linesHeight(side, rightWidth);
        placed.left = QRect(kPad, kPad, leftWidth, leftHeight);
        placed.right = QRect(kPad + leftWidth + kGap, kPad, rightWidth, rightHeight);
        // The taller side sets the height: 58 on the left against 40 on the right gives 58 + 24 =
        // 82.
        placed.height = std::max(leftHeight, rightHeight) + 2 * kPad;
    } else {
        const int textHeight = tabroWrappedHeight(titleFont(), inner, row.title) + 2 +
                               tabroWrappedHeight(hintFont(), inner, row.hint);
        placed.left = QRect(kPad, kPad, inner, textHeight);
        placed.right = QRect(kPad, kPad + textHeight + 6, inner, linesHeight(side, inner));
        // QRect::bottom() is the last row of pixels inside, hence the + 1. With 40 for the texts
        // and 60 for the side, the side starts at 12 + 40 + 6 = 58, its bottom is 117 and the row
        // is 117 + 1 + 12 = 130 high.
        placed.height = placed.right.bottom() + 1 + kPad;
    }
    return placed;
}

int RuleRows::measureRow(int row, int width) const {
    return _place(_rows[size_t(row)], width).height;
}

QString RuleRows::measureKey(int row) const {
    // The same texts take different heights in the two layouts, so the suffix keeps their keys
    // apart.
    return _rows[size_t(row)].measure + (_wide ? u"|w"_s : u"|n"_s);
}

void RuleRows::paintRow(QPainter& p, int index, const QRect& box, const TabroRowState& state) {
    const TabroTheme& t = theme();
    const RuleRow& row = _rows[size_t(index)];
    // The layout is worked out again from the box, so its width has to be the one the row was
    // measured with; otherwise the text could wrap to more lines than the box has room for.
    const Placed placed = _place(row, box.width());
    const QPoint at = box.topLeft();
    p.save();
    QRect left = placed.left.translated(at);
    // Placed holds title and hint as one rectangle, so the title's height is needed again to find
    // where the hint begins. The 2 pixels between them are those counted in _place.
    const int titleHeight = tabroWrappedHeight(titleFont(), left.width(), row.title);
    p.setPen(t.neutrals.text);
    tabroPaintText(p, QRect(left.left(), left.top(), left.width(), titleHeight), titleFont(), row.title);
    p.setPen(t.neutrals.muted);
    tabroPaintText(p, QRect(left.left(), left.top() + titleHeight + 2, left.width(), left.height() - titleHeight - 2),
                   hintFont(), row.hint);
    const QRect right = placed.right.translated(at);
    const Qt::Alignment align = _wide ? Qt::AlignRight : Qt::AlignLeft;
    int y = right.top();
    const std::vector<SideLine> side = sideLines(row);
    for (size_t i = 0; i < side.size(); ++i) {
        const int h = tabroWrappedHeight(*side[i].font, right.width(), *side[i].text);
        // Colours follow the order of sideLines. A source set at this level gets the full text
        // colour to go with its heavier font; otherwise it is muted.
        if (i == 0)
            p.setPen(t.neutrals.text);
        else if (i == 1)
            p.setPen(row.setHere ? t.neutrals.text : t.neutrals.muted);
        else
            p.setPen(t.info.foreground);
        tabroPaintText(p, QRect(right.left(), y, right.width(), h), *side[i].font, *side[i].text, align);
        y += h + 2;
    }
    // box.right() + 1 is the true right edge. A box 600 wide at 0 puts the arrow from 568 to 588,
    // leaving kPad after it; in a row 82 high it starts 31 pixels down.
    TabroIcon::named(u"chevron_right")
        .paint(p, QRectF(box.right() + 1 - kPad - kChevron, box.top() + (box.height() - kChevron) / 2.0, kChevron, kChevron),
               t.neutrals.muted);
    // The last row gets no line beneath it.
    if (index + 1 < count())
        tabroPaintRule(p, box.left(), box.right() + 1, box.bottom(), t.neutrals.divider);
    // Painted last, so the tint lies over the texts and the arrow.
    if (state.hovered || state.focused)
        TabroPressable::paintTint(p, QRectF(box), 8, t, state.hovered, state.focused);
    p.restore();
}

QString RuleRows::spokenRow(int row) const {
    const RuleRow& r = _rows[size_t(row)];
    // The hint is painted but not spoken; scheduled changes follow the source in the order they
    // are painted.
    QStringList parts{r.title, r.value, r.source};
    parts += r.scheduled;
    return tabroSpokenRow(parts);
}

bool RuleRows::pressable(int, int cell) const {
    // True only for a negative cell number, so no cell numbered from 0 up can be pressed by
    // itself.
    return cell < 0;
}

// ---- the screen

RulesScreen::RulesScreen(BusinessController& controller, QWidget* parent) : AppScreen(controller, parent) {
    setObjectName(u"rulesScreen"_s);
    // Widest level first. Network scope gives all three, city scope alone gives CITY and
    // RESTAURANT, and no scope gives RESTAURANT only. That last one is added without a condition,
    // so first() below has an element to return.
    if (controller.networkScope())
        _levels.append(u"NETWORK"_s);
    if (controller.networkScope() || controller.cityScope())
        _levels.append(u"CITY"_s);
    _levels.append(u"RESTAURANT"_s);
    _level = _levels.first();
    // The device's own date serves until a list brings a valid day.
    _day = QDate::currentDate();
    // Remembered so that the handler of the controller's signal can tell a branch gained or lost
    // from other changes.
    _hasBranch = controller.currentBranch().has_value();

    BoundTexts& texts = boundTexts(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    _noBranch = inkedLabel(this, {}, 15, QFont::Normal, LabelInk::muted, u"rulesNoBranch"_s);
    texts.text(_noBranch, &SettingsTexts::chooseBranch);
    _noBranch->setAlignment(Qt::AlignCenter);
    layout->addWidget(_noBranch);

    _scroll = new QScrollArea(this);
    _scroll->setObjectName(u"rulesPage"_s);
    _scroll->setWidgetResizable(true);
    _scroll->setFrameShape(QFrame::NoFrame);
    layout->addWidget(_scroll);
    auto* outer = new QWidget;
    auto* centre = new QHBoxLayout(outer);
    centre->setContentsMargins(pagePadding(this));
    auto* body = new QWidget(outer);
    body->setMaximumWidth(960);
    centre->addWidget(body, 1);
    centre->addStretch(0);
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);

    column->addWidget(texts.text(inkedLabel(body, {}, 14, QFont::Normal, LabelInk::muted, u"rulesIntro"_s),
                                 &SettingsTexts::rulesIntro));
    // With a single level there is nothing to choose: _levelChoice stays null, which _setLevels
    // checks for.
    if (_levels.size() >= 2) {
        _levelChoice = new TabroSegmented({}, body);
        _levelChoice->setObjectName(u"rulesLevel"_s);
        column->addWidget(_levelChoice, 0, Qt::AlignLeft);
    }
    // The note follows the level chosen: choosing one sets the texts again.
    column->addWidget(
        texts.text(inkedLabel(body, {}, 13, QFont::Normal, LabelInk::muted, u"rulesLevelNote"_s),
                   [this](const Strings& s) { return s.settings().ruleLevelNote(_level); }));

    _searchField = texts.placeholder(new QLineEdit(body), &SettingsTexts::findRule);
    _searchField->setObjectName(u"rulesSearch"_s);
    _searchField->setMaximumWidth(720);
    _searchField->addAction(TabroIcon::named(u"search").toIcon(), QLineEdit::LeadingPosition);
    _clearSearch = _searchField->addAction(TabroIcon::named(u"close").toIcon(), QLineEdit::TrailingPosition);
    _clearSearch->setObjectName(u"rulesSearchClear"_s);
    _clearSearch->setVisible(false);
    texts.bind(_clearSearch, [clear = _clearSearch](const Strings& s) {
        clear->setToolTip(s.settings().clear());
        clear->setText(s.settings().clear());
    });
    // Clearing the field emits textChanged, so the handler below also resets _search, hides this
    // action and refills the rows.
    connect(_clearSearch, &QAction::triggered, _searchField, &QLineEdit::clear);
    // Typing sends no request. The text is kept even while rules are loading, and _makeGroups
    // applies it when they arrive, through _fillRows.
    connect(_searchField, &QLineEdit::textChanged, this, [this](const QString& text) {
        _search = text;
        _clearSearch->setVisible(!text.isEmpty());
        _fillRows();
    });
    column->addWidget(_searchField);

    // apply() shows and hides this box as the parent of _loading, so the loading view must stay
    // its direct child.
    auto* loadingBox = new QWidget(body);
    loadingBox->setFixedHeight(240);
    auto* loadingLayout = new QVBoxLayout(loadingBox);
    loadingLayout->setContentsMargins(0, 0, 0, 0);
    _loading = new PageLoading(this, nullptr, loadingBox);
    loadingLayout->addWidget(_loading);
    column->addWidget(loadingBox);
    auto* emptyText = texts.text(inkedLabel(body, {}, 14, QFont::Normal, LabelInk::muted, u"rulesNone"_s),
                                 &SettingsTexts::noSuchRule);
    _empty = new TabroPanel({.title = QString(), .child = emptyText}, body);
    column->addWidget(_empty);
    _groupsBox = new QWidget(body);
    _groupsColumn = new QVBoxLayout(_groupsBox);
    _groupsColumn->setContentsMargins(0, 0, 0, 0);
    _groupsColumn->setSpacing(16);
    column->addWidget(_groupsBox);
    column->addStretch(1);
    _scroll->setWidget(outer);

    // apply() reads whether a change is busy, so it has to run again whenever the state of the
    // calls changes.
    connect(&calls(), &TabroScreenCalls::changed, this, [this] { apply(); });
    connect(&controller, &BusinessController::changed, this, [this] {
        // A branch chosen after the page was made: its rules load now.
        const bool hasBranch = this->controller().currentBranch().has_value();
        if (hasBranch == _hasBranch)
            return;
        _hasBranch = hasBranch;
        // Losing the branch starts no load; apply() then puts the prompt to choose one in place of
        // the page.
        if (_hasBranch) {
            _findCity();
            _load();
        }
        apply();
    });
    // The captions are set without waiting for the city's name; _findCity sets them again once it
    // is known.
    _setLevels();
    if (_hasBranch) {
        _findCity();
        _load();
    }
    apply();
}

// Turns a level into the ids sent with a request: CITY fills only cityId, RESTAURANT only
// restaurantId, and NETWORK leaves both empty.
RulesScreen::Target RulesScreen::_target(const QString& level) const {
    const std::optional<Branch>& branch = controller().currentBranch();
    if (level == u"CITY")
        return {.cityId = branch ? branch->cityId : std::nullopt};
    if (level == u"RESTAURANT")
        return {.restaurantId = branch ? std::optional(branch->id) : std::nullopt};
    return {};
}

QString RulesScreen::_caption(const QString& level) const {
    const std::optional<Branch>& branch = controller().currentBranch();
    // The branch's name is at hand at once, but _cityName is empty until _findCity has its answer.
    return ruleLevelCaption(level, _cityName, branch ? std::optional(branch->name) : std::nullopt, Strings::of(this));
}

void RulesScreen::chooseLevel(const QString& level) {
    // Refusing levels outside _levels keeps the page to what the constructor allowed for the
    // controller's scope.
    if (level == _level || !_levels.contains(level))
        return;
    // Set before anything else, because the captions, the note and the load's target all read
    // _level.
    _level = level;
    // Emptied before the load, so apply() shows the loading box instead of the former level's
    // rows, and openRule does nothing until the answer is in.
    _rules.reset();
    _setLevels();
    boundTexts(this).applyAll();
    _load();
    apply();
}

void RulesScreen::_load() {
    // A newer load of the key overtakes an older one: an answer for a level no longer chosen
    // never shows, and a change is never sent with one level's target over another's rows.
    calls().run(kLoad, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        // Taken before the wait and copied into the request, which therefore does not follow a
        // later choice of level.
        const Target target = _target(_level);
        auto rulesCall = guard(this, [c, target] { return NetworkRulesApi(*c).networkRules(target.cityId, target.restaurantId); });
        const std::optional<NetworkRuleList> list = co_await ticket.step(rulesCall);
        if (!list)
            co_return;
        // Rules of the MODULES section are dropped here, once, so they reach neither the groups
        // nor the search nor openRule.
        QList<NetworkRule> kept;
        for (const NetworkRule& rule : list->rules)
            if (rule.section != u"MODULES")
                kept.append(rule);
        _rules = kept;
        // Must come before _makeGroups, as the wording of scheduled days is made with _day. A
        // missing or invalid date leaves the day as it was.
        if (list->today)
            if (const QDate today = dayOf(*list->today); today.isValid())
                _day = today;
        _makeGroups();
        apply();
    });
}

void RulesScreen::_findCity() {
    const std::optional<Branch>& branch = controller().currentBranch();
    if (!branch || !branch->cityId)
        return;
    // Copied, so the comparison after the wait does not depend on which branch is current by then.
    const QString cityId = *branch->cityId;
    calls().run(kCity, [this, cityId](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        // Quietly: without the name the caption stays "Город".
        auto citiesCall = loadGuarded(this, [c] { return c->cities(); }, true);
        const std::optional<QList<City>> cities = co_await ticket.step(citiesCall);
        if (!cities)
            co_return;
        for (const City& city : *cities)
            if (city.id == cityId)
                _cityName = city.name;
        // Puts the name just found into the caption of the city's segment.
        _setLevels();
    });
}

void RulesScreen::_setLevels() {
    // Null when the user has one level only, and then there are no captions to set.
    if (!_levelChoice)
        return;
    std::vector<TabroSegment> segments;
    for (const QString& level : _levels)
        segments.push_back({.value = level, .label = _caption(level), .key = u"rulesLevel-"_s + level});
    // The segment's value is the level string itself, so onChanged can hand it straight to
    // chooseLevel.
    _levelChoice->setParams({.segments = segments,
                             .selected = _level,
                             .onChanged = [this](const QVariant& value) { chooseLevel(value.toString()); }});
}

void RulesScreen::_makeGroups() {
    // Panels are deleted and the list emptied in one go, because apply(), shownKeys() and
    // widthChanged() all follow the pointers held in it.
    for (const Group& group : _groups)
        delete group.panel;
    _groups.clear();
    if (!_rules)
        return;
    for (const NetworkRule& rule : *_rules) {
        // Groups are told apart by the section's title and stand in the order of first appearance:
        // rules titled A, B, A make two panels, A and then B.
        const bool known = std::any_of(_groups.begin(), _groups.end(),
                                       [&](const Group& group) { return group.title == rule.sectionTitle; });
        if (known)
            continue;
        auto* rows = new RuleRows([this](const QString& key) { openRule(key); });
        rows->setObjectName(u"rulesList-"_s + rule.section);
        // New rows start out wide, and widthChanged reaches only groups that already exist, so the
        // present width is applied here.
        rows->setWide(_wideNow());
        auto* panel = new TabroPanel({.title = rule.sectionTitle, .child = rows}, _groupsBox);
        panel->setObjectName(u"rulesSection-"_s + rule.section);
        _groupsColumn->addWidget(panel);
        _groups.push_back({.section = rule.section, .title = rule.sectionTitle, .panel = panel, .rows = rows});
    }
    _fillRows();
}

// Makes all row texts anew from _rules while keeping the panels. It serves a fresh list, a new
// search, a changed rule and a switch of language alike.
void RulesScreen::_fillRows() {
    if (!_rules)
        return;
    const Strings& strings = Strings::of(this);
    const SettingsTexts& s = strings.settings();
    // Spaces around the query and letter case do not count. The section's title is searched too,
    // so a query found in it keeps every rule of that section.
    const QString query = _search.trimmed().toLower();
    // Runs parallel to _groups: byGroup[i] collects the rows for _groups[i], and a group nothing
    // matched keeps an empty list.
    std::vector<std::vector<RuleRow>> byGroup(_groups.size());
    for (const NetworkRule& rule : *_rules) {
        if (!query.isEmpty()) {
            const QString text = (rule.title + u' ' + rule.hint + u' ' + rule.sectionTitle).toLower();
            if (!text.contains(query))
                continue;
        }
        size_t group = 0;
        while (group < _groups.size() && _groups[group].title != rule.sectionTitle)
            ++group;
        // No panel bears this title, so there is no place to put the row.
        if (group == _groups.size())
            continue;
        RuleRow row{.key = u"rule-"_s + rule.key,
                    .id = rule.key,
                    .title = rule.title,
                    .hint = rule.hint,
                    .value = ruleValueText(rule, rule.value, strings),
                    .source = ruleSourceText(rule, strings),
                    .setHere = rule.setHere};
        for (const ScheduledRuleChange& change : rule.scheduled)
            row.scheduled.append(s.fromDay(ruleDay(dayOf(change.effectiveDate), _day, strings.common())) + u": "_s +
                                 ruleValueText(rule, change.value, strings));
        // Joins the texts that _place measures, and a text added to the layout must be added here
        // too. With nothing scheduled the string ends in a bare separator, as in
        // Title|Hint|10|Source|.
        row.measure = row.title + u'|' + row.hint + u'|' + row.value + u'|' + row.source + u'|' + row.scheduled.join(u'|');
        byGroup[group].push_back(std::move(row));
    }
    for (size_t i = 0; i < _groups.size(); ++i) {
        // Emptiness must be asked before the next line moves the list away.
        _groups[i].panel->setVisible(!byGroup[i].empty());
        _groups[i].rows->setRows(std::move(byGroup[i]));
    }
    // Which panels are hidden may have changed, and apply() chooses between the groups and the
    // empty notice by that.
    apply();
}

QStringList RulesScreen::shownKeys() const {
    QStringList keys;
    for (const Group& group : _groups)
        if (!group.panel->isHidden())
            for (const RuleRow& row : group.rows->rows())
                keys.append(row.id);
    return keys;
}

void RulesScreen::openRule(const QString& ruleKey) {
    // One change at a time: kChange stays busy from the opening of the dialog until the answer has
    // been dealt with.
    if (!_rules || calls().busy(kChange))
        return;
    const auto found = std::find_if(_rules->cbegin(), _rules->cend(),
                                    [&](const NetworkRule& rule) { return rule.key == ruleKey; });
    if (found == _rules->cend())
        return;
    // A copy, since _rules may be emptied or replaced while the dialog is open and the iterator
    // would then dangle.
    const NetworkRule rule = *found;
    calls().run(kChange, [this, rule](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        // Fixed before the dialog opens, so the change goes to the level shown in it even if
        // _level has moved on.
        const Target target = _target(_level);
        RuleDialogParams params{.rule = rule,
                                .level = _level,
                                .levelCaption = _caption(_level),
                                .screenDay = _day,
                                .history = [c, key = rule.key, target] {
                                    return NetworkRulesApi(*c).networkRuleHistory(key, target.cityId,
                                                                                   target.restaurantId);
                                }};
        TabroRoute* route = RuleDialog::show(this, *c, std::move(params));
        auto resultCall = TabroRoute::result(route);
        const std::optional<QVariant> result = co_await ticket.step(resultCall);
        // A dialog that closes without a RuleChange ends here, and nothing is sent.
        if (!result || !result->canConvert<RuleChange>())
            co_return;
        const RuleChange change = result->value<RuleChange>();
        const SettingsTexts* s = &Strings::of(this).settings();
        QString done;
        std::optional<NetworkRule> answer;
        if (change.cancelScheduled) {
            auto cancelCall = guard(this, [c, key = rule.key, id = *change.cancelScheduled] {
                return NetworkRulesApi(*c).cancelScheduledRule(key, id);
            });
            answer = co_await ticket.step(cancelCall);
            done = s->scheduledCancelled();
        } else {
            // A missing value is sent as JSON null and reported with ruleDefault; a value of 15 is
            // sent as 15 and reported with ruleSaved.
            const NetworkRuleChange sent{.rule = rule.key,
                                         .value = change.value.value_or(QJsonValue(QJsonValue::Null)),
                                         .cityId = target.cityId,
                                         .restaurantId = target.restaurantId,
                                         .effectiveFrom = change.day};
            auto setCall = guard(this, [c, sent] { return NetworkRulesApi(*c).setNetworkRule(sent); });
            answer = co_await ticket.step(setCall);
            done = change.value ? s->ruleSaved() : s->ruleDefault();
        }
        // Choosing another level during the wait empties _rules, and then there is no row to
        // replace.
        if (!answer || !_rules)
            co_return;
        // Replaced in place, so the rule keeps its position and the list need not be loaded again.
        for (NetworkRule& each : *_rules)
            if (each.key == answer->key)
                each = *answer;
        _fillRows();
        showInfo(this, done);
    });
}

bool RulesScreen::_wideNow() const {
    return widthClass() != WidthClass::narrow;
}

void RulesScreen::widthChanged(WidthClass) {
    for (const Group& group : _groups)
        group.rows->setWide(_wideNow());
}

void RulesScreen::retranslate() {
    // The level captions and the rows are made from the texts of the moment.
    _setLevels();
    _fillRows();
}


// Sets visibility from the present state alone, so it may be called at any time and repeatedly.
// Without a branch only the prompt shows; with one, exactly one of loading box, empty notice and
// groups is shown within the page.
void RulesScreen::apply() {
    _noBranch->setVisible(!_hasBranch);
    _scroll->setVisible(_hasBranch);
    const bool loaded = _rules.has_value();
    _loading->parentWidget()->setVisible(!loaded);
    // isHidden() is the panel's own flag. isVisible() would also be false while _groupsBox is
    // hidden, and the groups could then never come back.
    bool any = false;
    for (const Group& group : _groups)
        any = any || !group.panel->isHidden();
    _empty->setVisible(loaded && !any);
    _groupsBox->setVisible(loaded && any);
    // Keeps the rows from being pressed while a change is under way.
    const bool busy = calls().busy(kChange);
    for (const Group& group : _groups)
        group.rows->setEnabled(!busy);
}

#include "moc_rules_screen.cpp"
