/*
 * Turns loaded accounts, categories and suppliers into one flat list of sides, lets the user pick
 * one in a dialog, and matches register entries back to that list by id. The picker is a view over
 * a fixed copy of the sides: search text and filter chips go through one rebuild that works with
 * indices into that copy. The recently posted ids sit in one process-wide record tied to a
 * controller and its session, and each read or write first checks that the session is still the
 * same. A picked side travels from the row through a callback into a value shared with the waiting
 * coroutine, which returns it once the dialog closes.
 */
#include "ui/finance/registers/register_sides.h"

#include "async/owner_watch.h"
#include "i18n/common/strings.h"
#include "i18n/finance/accountant_texts.h"
#include "state/common/business_controller.h"
#include "theme/tabro_icon.h"
#include "theme/tabro_pressable.h"
#include "ui/common/bound_texts.h"
#include "ui/finance/finance_common.h"
#include "widgets/controls.h"
#include "widgets/kit_widget.h"
#include "widgets/overlay.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

const QString kAccount = u"ACCOUNT"_s;
const QString kPetty = u"PETTY"_s;
const QString kCategory = u"CATEGORY"_s;
// Also compared with a reference's entityType in sideName and sideRefOf, so this spelling has to
// match the entries' records as well as the sides' own type.
const QString kSupplier = u"SUPPLIER"_s;
constexpr int kRecentMost = 8;

// The sides posted last belong to one signed-in session: a sign-out or another user drops them.
struct Recent {
    QStringList ids;
    // The session the ids were collected in, as sessionOf words it; a different value makes them
    // stale.
    QString session;
    // Turns null when the controller is destroyed, so a new controller at the same address is
    // still recognised as a new one.
    QPointer<BusinessController> watched;
    QMetaObject::Connection watch;
};
Recent& recent() {
    static Recent kept;
    return kept;
}

// Names the session by user and company, so switching company drops the ids too. Signed out gives
// an empty string, which no signed-in session can equal, because that one holds at least the bar.
QString sessionOf(const BusinessController& c) {
    if (!c.signedIn())
        return {};
    return c.userId().value_or(QString()) + u'|' + c.companyId().value_or(QString());
}

// The way to the record for reading and noting ids: it moves the watch to the given controller if
// needed, then drops ids from another session before handing the record out.
Recent& recentFor(BusinessController& c) {
    Recent& r = recent();
    if (r.watched != &c) {
        QObject::disconnect(r.watch);
        r.watched = &c;
        BusinessController* watched = &c;
        // Clears at the moment of the change. The check further down compares sessions only when
        // someone asks, so it would miss a sign-out followed by the same user signing in again
        // between two calls.
        r.watch = QObject::connect(&c, &BusinessController::changed, &c, [watched] {
            Recent& now = recent();
            if (now.watched == watched && sessionOf(*watched) != now.session)
                now.ids.clear();
        });
        r.ids.clear();
        r.session = sessionOf(c);
    }
    const QString session = sessionOf(c);
    if (session != r.session) {
        r.ids.clear();
        r.session = session;
    }
    return r;
}

} // namespace

// Keeps the order of each input list. Categories are taken as given, so the caller filters them
// with quickCategories first.
QList<RegisterSide> registerSides(const QList<MoneyAccount>& accounts, const QList<MoneyCategory>& categories,
                                  const QList<SupplierRecord>& suppliers, const QString& ownAccountId) {
    QList<RegisterSide> sides;
    for (const MoneyAccount& account : accounts) {
        if (account.id == ownAccountId || account.status != u"ACTIVE")
            continue;
        if (account.type == u"PETTY_CASH")
            sides.append({.type = kPetty,
                          .id = account.id,
                          .name = account.holderName.isEmpty() ? account.name : account.holderName,
                          .kind = {}});
        else
            sides.append({.type = kAccount, .id = account.id, .name = account.title(), .kind = {}});
    }
    for (const MoneyCategory& category : categories)
        sides.append({.type = kCategory,
                      .id = category.id,
                      .name = category.name,
                      .kind = category.kind.isEmpty() ? std::nullopt : std::optional(category.kind)});
    for (const SupplierRecord& supplier : suppliers)
        if (!supplier.mergedIntoId)
            sides.append({.type = kSupplier, .id = supplier.id, .name = supplier.name, .kind = {}});
    return sides;
}

// Keeps the input order. A category with an empty kind passes, since only the three listed kinds
// are shut out.
QList<MoneyCategory> quickCategories(const QList<MoneyCategory>& categories) {
    static const QStringList excluded{u"CONTRA_REVENUE"_s, u"REFUND"_s, u"COGS"_s};
    QList<MoneyCategory> kept;
    for (const MoneyCategory& category : categories)
        if (category.active && !excluded.contains(category.kind))
            kept.append(category);
    return kept;
}

QString sideNote(const AccountantTexts& texts, const RegisterSide& side) {
    if (side.type == kPetty)
        return texts.sidePetty();
    if (side.type == kCategory)
        return texts.category();
    if (side.type == kSupplier)
        return texts.supplier();
    return texts.account();
}

QStringList recentRegisterSides(BusinessController& c) {
    return recentFor(c).ids;
}

// Removing before prepending keeps each id once: with a, b, c held, noting c gives c, a, b. A
// ninth id pushes out the oldest.
void noteRegisterSide(BusinessController& c, const QString& id) {
    QStringList& ids = recentFor(c).ids;
    ids.removeAll(id);
    ids.prepend(id);
    while (ids.size() > kRecentMost)
        ids.removeLast();
}

void resetRecentRegisterSides() {
    Recent& r = recent();
    // Disconnected first, because the assignment below overwrites the only handle to the
    // connection.
    QObject::disconnect(r.watch);
    r = Recent();
}

QString sideName(const AccountRegisterLine& entry) {
    const RegisterRef none;
    const RegisterRef& counterparty = entry.counterparty.value_or(none);
    QStringList names{entry.category.value_or(none).name, entry.counterAccount.value_or(none).name};
    // A party that is not a supplier is left out when a category already names the side: category
    // Rent with party Ann reads "Rent", but "Rent, Ann" if Ann is a supplier.
    if (!entry.category || counterparty.entityType == kSupplier)
        names.append(counterparty.name);
    QStringList kept;
    for (const QString& name : names)
        if (!name.isEmpty() && !kept.contains(name))
            kept.append(name);
    return kept.join(u", "_s);
}

// A reference that is missing, has no id or matches no loaded side passes the search on to the
// next one; none is returned when all three fail.
std::optional<RegisterSide> sideOfEntry(const QList<RegisterSide>& sides, const AccountRegisterLine& entry) {
    for (const std::optional<RegisterRef>* ref :
         {&entry.counterAccount, &entry.category, &entry.counterparty}) {
        const QString id = *ref ? (*ref)->entityId : QString();
        if (id.isEmpty())
            continue;
        for (const RegisterSide& side : sides)
            if (side.id == id)
                return side;
    }
    return std::nullopt;
}

// A reference counts only with the expected entity type and a non-empty id, so an entry that has
// just a category gives none.
std::optional<RegisterRef> sideRefOf(const AccountRegisterLine& entry) {
    const auto opens = [](const std::optional<RegisterRef>& ref, QStringView type) {
        return ref && ref->entityType == type && !ref->entityId.isEmpty();
    };
    if (opens(entry.counterAccount, u"FINANCIAL_ACCOUNT"))
        return entry.counterAccount;
    if (opens(entry.counterparty, kSupplier))
        return entry.counterparty;
    return std::nullopt;
}

// ---- the picker's rows

SideRows::SideRows(std::function<void(const QString&)> onTap, QWidget* parent)
    : TabroShapedRows<SideRow>([](const SideRow& row) { return TabroRowShape{.title = row.name, .subtitle = row.note}; },
                               [onTap = std::move(onTap)](const SideRow& row) { onTap(row.id); }, parent) {
    setObjectName(u"sideList"_s);
    setDividers(true);
}

// Measured from a one-letter name and note at the current width and text scale, so it works with
// no rows loaded; the picker multiplies it to size its list.
int SideRows::rowHeight() const {
    return TabroRowShapes::height(TabroRowShape{.title = u"x"_s, .subtitle = u"x"_s, .textScale = tabroTextScale(this)},
                                  width());
}

// ---- the picker

RegisterSidePicker::RegisterSidePicker(QList<RegisterSide> sides, QStringList recent,
                                       std::function<void(const RegisterSide&)> picked, QWidget* parent)
    : TabroControl(parent), _sides(std::move(sides)), _recent(std::move(recent)), _picked(std::move(picked)) {
    setObjectName(u"sidePicker"_s);
    // Runs parallel to _sides by index, so a keystroke does not lower-case every name again. Both
    // must keep the same length and order.
    _folded.reserve(size_t(_sides.size()));
    for (const RegisterSide& side : _sides)
        _folded.push_back(side.name.toLower());

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    _search = new QLineEdit(this);
    _search->setObjectName(u"sideSearch"_s);
    _search->setClearButtonEnabled(true);
    _search->addAction(TabroIcon::named(u"search").toIcon(theme().neutrals.muted), QLineEdit::LeadingPosition);
    connect(_search, &QLineEdit::textChanged, this, [this] { _rebuild(); });
    BoundTexts& texts = boundTexts(this);
    texts.placeholder(_search, &AccountantTexts::sideSearch);
    column->addWidget(_search);

    auto* chips = new QWidget(this);
    auto* chipRow = new QHBoxLayout(chips);
    chipRow->setContentsMargins(0, 0, 0, 0);
    chipRow->setSpacing(6);
    const std::pair<QString, TextOf> filters[] = {{u"ALL"_s, &AccountantTexts::all},
                                                  {kAccount, &AccountantTexts::sideAccounts},
                                                  {kCategory, &AccountantTexts::sideCategories},
                                                  {kSupplier, &AccountantTexts::suppliers}};
    for (const auto& [filter, label] : filters) {
        auto* chip = texts.text(new TabroButton({.action = [this, filter] { setFilter(filter); },
                                                 .kind = TabroButtonKind::secondary,
                                                 .compact = true,
                                                 .key = u"sideOnly-"_s + filter},
                                                chips),
                                label);
        chipRow->addWidget(chip);
        _chips.append({filter, chip});
    }
    chipRow->addStretch(1);
    column->addWidget(chips);

    _scroll = new QScrollArea(this);
    _scroll->setObjectName(u"sideScroll"_s);
    _scroll->setWidgetResizable(true);
    _scroll->setFrameShape(QFrame::NoFrame);
    _scroll->setMaximumHeight(kListHeight);
    _scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    _rows = new SideRows(
        [this](const QString& id) {
            for (const RegisterSide& side : _sides)
                if (side.id == id) {
                    if (_picked)
                        _picked(side);
                    // Leaves the loop right after the callback, which closes the dialog this
                    // picker lives in.
                    return;
                }
        },
        _scroll);
    _scroll->setWidget(_rows);
    column->addWidget(_scroll);
    _none = texts.text(_styles.make(this, 14, QFont::Normal, TabroLabelStyles::Tone::muted, u"sideNone"_s),
                       &AccountantTexts::nothingMatches);
    _none->setAlignment(Qt::AlignCenter);
    _none->setContentsMargins(0, 16, 0, 16);
    column->addWidget(_none);

    // The first fill comes last because it uses the search field, the chips, the list and the
    // empty label, which must all exist by then.
    _rebuild();
    // Focused once the dialog stands.
    QTimer::singleShot(0, _search, [search = _search] { search->setFocus(); });
    _search->setFocus();
}

void RegisterSidePicker::setFilter(const QString& filter) {
    _filter = filter;
    _rebuild();
}

void RegisterSidePicker::restyle() {
    _styles.restyle(theme());
    TabroControl::restyle();
}

// Filters, orders and words the rows anew from _sides; run for each change of search text, filter
// or language. A search of blanks alone is trimmed to nothing and hides no side.
void RegisterSidePicker::_rebuild() {
    const AccountantTexts& a = Strings::of(this).accountant();
    const QString query = _search->text().trimmed().toLower();
    std::vector<int> recentShown;
    std::vector<int> others;
    for (int i = 0; i < _sides.size(); ++i) {
        const RegisterSide& side = _sides[i];
        // Petty-cash sides have no chip of their own and show under the accounts chip.
        const bool passes = _filter == u"ALL" || side.type == _filter ||
                            (_filter == kAccount && side.type == kPetty);
        if (!passes || (!query.isEmpty() && !_folded[size_t(i)].contains(query)))
            continue;
        (_recent.contains(side.id) ? recentShown : others).push_back(i);
    }
    // Others keep the order of _sides, while recent ones follow _recent. With sides a, b, c and
    // recent c, a, the indices shown are 2, 0, 1.
    std::stable_sort(recentShown.begin(), recentShown.end(), [this](int x, int y) {
        return _recent.indexOf(_sides[x].id) < _recent.indexOf(_sides[y].id);
    });
    _shown = recentShown;
    _shown.insert(_shown.end(), others.begin(), others.end());

    const QString recentNote = u", "_s + a.sideRecent().toLower();
    std::vector<SideRow> rows;
    rows.reserve(_shown.size());
    for (const int i : _shown) {
        const RegisterSide& side = _sides[i];
        QString note = sideNote(a, side);
        if (_recent.contains(side.id))
            note += recentNote;
        rows.push_back({.key = u"side-"_s + side.id, .id = side.id, .name = side.name, .note = std::move(note)});
    }
    _rows->setRows(std::move(rows));
    _scroll->setVisible(!_shown.empty());
    _none->setVisible(_shown.empty());
    for (const auto& [filter, chip] : _chips) {
        const TabroButtonKind kind = filter == _filter ? TabroButtonKind::main : TabroButtonKind::secondary;
        // Chips whose look stays the same are left alone; usually just the old and the new choice
        // are set again.
        if (chip->params().kind == kind)
            continue;
        TabroButtonParams params = chip->params();
        params.kind = kind;
        chip->setParams(params);
    }
    // Shrinks the list to its rows up to the cap: at a row height of 60, three rows take 180 and
    // ten stop at 380. Counting at least one row keeps the height above zero when nothing matches.
    _scroll->setFixedHeight(std::min(kListHeight, std::max(1, int(_shown.size())) * _rows->rowHeight()));
}

// The sides and recent ids are copied into the dialog, so later changes to either do not reach an
// open picker.
QCoro::Task<std::optional<RegisterSide>> pickRegisterSide(QWidget* context, BusinessController& c,
                                                          QList<RegisterSide> sides) {
    const TabroOwnerWatch<QWidget> page(context);
    // Shared by the coroutine and the dialog's callback, so it stays valid whichever of them ends
    // first.
    auto chosen = std::make_shared<std::optional<RegisterSide>>();
    const QStringList recentIds = recentRegisterSides(c);
    TabroRoute* route = showTabroDialog(
        context,
        [sides, recentIds, chosen](TabroRoute* opened) -> QWidget* {
            // The picker is the route's own content: it never outlives the route.
            auto* picker = new RegisterSidePicker(sides, recentIds, [opened, chosen](const RegisterSide& side) {
                *chosen = side;
                // The side is stored before the route pops, because the pop is what lets the
                // waiting coroutine go on and read it.
                opened->pop(true);
            });
            return new TabroDialogFrame({.title = Strings::of(opened).accountant().colSide(), .content = picker});
        },
        RegisterSidePicker::kWidth);
    auto resultCall = TabroRoute::result(route);
    const std::optional<QVariant> result = co_await page.step(resultCall);
    if (!result)
        co_return std::nullopt;
    // Still empty when the dialog closed without a pick, so a dismissal returns none.
    co_return *chosen;
}

#include "moc_register_sides.cpp"
