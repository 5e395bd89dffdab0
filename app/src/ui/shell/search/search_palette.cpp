/*
 * Runs the search palette: text in the field becomes groups of rows, and the picked row goes back
 * through done. Typing restarts a short timer; when it fires, look() starts one lookup for each
 * kind of record the rights allow, and each answer is stored by group and drawn as it arrives.
 * With fewer than two characters, recent places, pinned sections and quick actions are shown
 * instead. Drawing, arrow keys and Enter all derive their rows from groups(), so they agree on the
 * order. Open actions run after the palette has closed and therefore capture values and the
 * controller, not the palette.
 */
#include "ui/shell/search/search_palette.h"

#include "async/owner_watch.h"
#include "async/spawn.h"
#include "format/tabro_format.h"
#include "i18n/common/strings.h"
#include "state/common/business_controller.h"
#include "state/guests/guest_care_api.h"
#include "state/menu/menu_api.h"
#include "state/orders/orders_api.h"
#include "state/common/recent_places.h"
#include "state/common/rights_table.h"
#include "state/menu/recipe_api.h"
#include "state/common/record_answers.h"
#include "state/staff/staff_api.h"
#include "state/stock/stock_api.h"
#include "state/purchase/supplier_debts_api.h"
#include "theme/tabro_style.h"
#include "ui/common/area_registry.h"
#include "ui/common/branch_time.h"
#include "ui/common/no_rights_page.h"
#include "ui/common/stock_pages.h"
#include "ui/common/windows/floating_windows.h"
#include "ui/common/place_rules.h"
#include "ui/shell/workplace.h"
#include "widgets/overlay.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Reduces full dishes to the few fields a search needs, so the palette does not keep the whole
// catalog. The task is taken by value and so lives in this coroutine's frame until it is awaited.
QCoro::Task<QList<SearchDish>> searchDishes(QCoro::Task<QList<Dish>> call) {
    const QList<Dish> dishes = co_await std::move(call);
    QList<SearchDish> found;
    found.reserve(dishes.size());
    for (const Dish& dish : dishes)
        found << SearchDish::of(dish);
    co_return found;
}
// The groups a search looks in, each a key of the palette's calls: a newer query drops them all.
constexpr const char* kGroups[] = {"documents", "suppliers", "items", "recipes",
                                   "dishes",    "orders",    "staff", "guests"};

// Starting and dropping a lookup must build the same key, so both go through here.
QString lookupKey(const QString& group) {
    return QStringLiteral("lookup/") + group;
}

// Keeps ASCII digits alone, so two spellings of a phone compare equal: "+7 (701) 12" becomes
// "770112".
QString digitsOf(const QString& text) {
    QString digits;
    for (const QChar c : text) {
        if (c >= u'0' && c <= u'9')
            digits.append(c);
    }
    return digits;
}

// At least 4 digits of the query found in the phone.
bool phoneHolds(const std::optional<QString>& phone, const QString& q) {
    // The query "01-12" becomes "0112" and is found in "+7 701 12", which reads "770112". Three
    // digits or fewer never match, since they would hit far too many numbers, and a missing phone
    // matches nothing.
    const QString wanted = digitsOf(q);
    return wanted.size() >= 4 && phone && digitsOf(*phone).contains(wanted);
}

// The time is shown in the zone of the current branch where that reading succeeds. Otherwise the
// text is read as ISO: UTC is converted to the machine's own zone, and other values stay as
// written. Text that neither reading accepts gives nothing, and the callers then leave the date
// out.
std::optional<QDateTime> localTime(const QJsonValue& value, const BusinessController& c) {
    const std::optional<QString> zone = c.currentBranch() ? c.currentBranch()->timezone : std::nullopt;
    if (std::optional<QDateTime> shown = branchTime(value.toVariant(), zone))
        return shown;
    const QDateTime plain = QDateTime::fromString(value.toString(), Qt::ISODateWithMs);
    if (!plain.isValid())
        return std::nullopt;
    return plain.timeSpec() == Qt::UTC ? plain.toLocalTime() : plain;
}

// ---- Open actions -------------------------------------------------------------------------------

// The page an area offers under the name, for the record of the reference; the no-rights page
// when no area offers it.
std::function<QWidget*(QWidget*)> areaPage(BusinessController* c, const QString& name, const PageRef& ref) {
    std::optional<AreaRegistry::RefPage> build = AreaRegistry::page(name);
    if (!build)
        return [](QWidget* window) -> QWidget* { return new NoRightsPage(window); };
    // The builder, the reference and the controller pointer are stored in the returned function,
    // because the page is built later, when a window for it exists. The controller must still be
    // alive then.
    return [c, ref, build = std::move(*build)](QWidget* window) { return build(*c, ref, window); };
}

QCoro::Task<void> openPlace(SearchOpener opener, QString place) {
    // The parameters are values, so the coroutine owns its copies even after the hit that started
    // it is destroyed. An empty opener makes this a no-op.
    if (opener)
        opener(place);
    co_return;
}

QCoro::Task<void> openThing(BusinessController* c, SearchOpener opener, QString section,
                            std::optional<QString> page, QString focus, QString id, QString name) {
    // The focus request is set before the opener runs, so the page being opened can find the
    // record it should show. The record is also noted among the recent places, with its name for
    // the label there.
    c->focusRequest = qMakePair(focus, id);
    c->recent().thing(section, page, focus, id, name);
    // Section "stock" with page "semis" opens "stock/semis"; without a page the section itself is
    // opened.
    if (opener)
        opener(page ? section + u'/' + *page : section);
    co_return;
}

QCoro::Task<void> openDocument(QWidget* context, BusinessController* c, QString id, QString type,
                               QString number) {
    // The context is watched because it may go away while the page is open. The page call is kept
    // in a local so that it lives in this frame for the whole wait.
    const TabroOwnerWatch<QWidget> page(context);
    c->recent().document(id, type, number);
    auto pageCall = openFullPage(context, QStringLiteral("documentPage"),
                                 areaPage(c, QStringLiteral("document"), PageRef{.id = id}));
    co_await page.step(pageCall);
}

QCoro::Task<void> openFullPageOf(QWidget* context, QString name, std::function<QWidget*(QWidget*)> page) {
    const TabroOwnerWatch<QWidget> watched(context);
    auto pageCall = openFullPage(context, name, std::move(page));
    co_await watched.step(pageCall);
}

std::function<QCoro::Task<void>(QWidget*)> placeAction(SearchOpener opener, QString place) {
    // The lambda is no coroutine itself: it passes copies into one and returns its task, so the
    // lambda may be destroyed while the task is still running. The context is not needed, since
    // the opener knows where to show the place.
    return [opener, place](QWidget*) { return openPlace(opener, place); };
}

std::function<QCoro::Task<void>(QWidget*)> thingAction(BusinessController* c, SearchOpener opener,
                                                       QString section, std::optional<QString> page,
                                                       QString focus, QString id, QString name) {
    // Every value is copied into the action, which outlives the lookup that made it and may run
    // well after the list it came from is gone.
    return [=](QWidget*) { return openThing(c, opener, section, page, focus, id, name); };
}

// ---- Lookups ------------------------------------------------------------------------------------

struct LookupContext {
    // The query goes to the server as typed, while the folded form serves comparisons made here.
    // The controller is a plain pointer and must outlive the lookups that carry it.
    BusinessController* c;
    SearchOpener opener;
    QString q;
    QString folded;
};

QCoro::Task<QList<SearchHit>> lookDocuments(LookupContext x, QList<SearchEntry> entries) {
    // The query may name a kind of document as well as a document. Stock pages that match by label
    // or search word add their kind: "stock/receipts" loses its 6 leading characters and
    // "receipts" is looked up. Pages without a kind are skipped, and a kind is added once.
    QStringList types;
    for (const SearchEntry& entry : entries) {
        if (!entry.id.startsWith(u"stock/"))
            continue;
        const auto kind = stockPageKinds().constFind(entry.id.mid(6));
        if (kind != stockPageKinds().cend() && searchMatches(entry, x.folded) && !types.contains(*kind))
            types.append(*kind);
    }
    using Documents = QList<SearchDocument>;
    // The calls are created before the first wait, so they run side by side instead of one after
    // another.
    std::vector<QCoro::Task<Documents>> calls;
    calls.push_back(
        StockApi(*x.c).findStockDocuments(StockDocumentSearch{.q = x.q, .type = std::nullopt, .limit = 6}));
    // At most two kinds are asked for, so one lookup sends no more than three requests, with
    // limits of 6, 4 and 4.
    for (qsizetype i = 0; i < std::min<qsizetype>(2, types.size()); ++i)
        calls.push_back(StockApi(*x.c).findStockDocuments(
            StockDocumentSearch{.q = std::nullopt, .type = types[i], .limit = 4}));
    // Every request ends before the lookup does; any failure fails it.
    Documents found;
    std::exception_ptr failure;
    for (QCoro::Task<Documents>& call : calls) {
        try {
            const Documents answer = co_await std::move(call);
            found.append(answer);
        } catch (...) {
            // The loop goes on after a failure so that no request is left running. The last
            // failure is the one rethrown, and the hits of the other requests are dropped with it.
            failure = std::current_exception();
        }
    }
    if (failure)
        std::rethrow_exception(failure);
    const Strings& s = appStrings();
    QSet<QString> seen;
    QList<SearchHit> hits;
    for (const SearchDocument& document : std::as_const(found)) {
        const QString id = document.id;
        // A document can answer both the text and the kind request; the first copy is kept. Text
        // matches come first: with six of them and no repeats, two places are left for the first
        // kind and none for the second.
        if (seen.contains(id))
            continue;
        seen.insert(id);
        if (hits.size() >= 8)
            break;
        const QString type = document.type;
        const QString kindName = s.docs().kind(type).value_or(s.stock().documentType(type));
        const QString number = document.docNo;
        // A document without a number is titled by its kind, so the row is not left blank.
        const QString title = number.isEmpty() ? kindName : s.goods().docNo(type, number);
        QStringList subtitle{kindName};
        // The reason is used only when no supplier name is set. A supplier name that is set but
        // empty leaves this part out.
        const QString who = document.supplierName.value_or(document.reasonName);
        if (!who.isEmpty())
            subtitle.append(who);
        if (const auto when = localTime(QJsonValue(document.occurredAt.value_or(QString())), *x.c))
            subtitle.append(TabroStrings::of(nullptr).dayMonth(when->date().day(), when->date().month()));
        // The action copies the pointer out of the context, because x belongs to this coroutine
        // and ends with it.
        BusinessController* c = x.c;
        hits.append(SearchHit{.key = QStringLiteral("documents-") + id,
                              .icon = TabroIcon::named(u"description").toIcon(),
                              .title = title,
                              .subtitle = subtitle.join(QStringLiteral(", ")),
                              .extra = AreaRegistry::label(QStringLiteral("stockDocumentState"), document, type),
                              .open = [c, id, type, number](QWidget* context) {
                                  return openDocument(context, c, id, type, number);
                              }});
    }
    co_return hits;
}

QCoro::Task<QList<SearchHit>> lookSuppliers(LookupContext x) {
    auto suppliersCall = SupplierDebtsApi(*x.c).findSuppliers<SearchSupplier>(x.q);
    const QList<SearchSupplier> suppliers = co_await std::move(suppliersCall);
    QList<SearchHit> hits;
    for (const SearchSupplier& supplier : suppliers) {
        if (hits.size() >= 5)
            break;
        // Merged suppliers are passed over and do not use up one of the five places.
        if (supplier.merged)
            continue;
        const QString name = supplier.name;
        const QString taxId = supplier.taxId;
        // The server's answer is filtered again by name, tax number or phone, so a supplier
        // matched on something else does not appear without a visible reason.
        if (!searchFold(name).contains(x.folded) && !searchFold(taxId).contains(x.folded) &&
            !phoneHolds(supplier.phone, x.q))
            continue;
        QStringList subtitle;
        if (!taxId.isEmpty())
            subtitle.append(taxId);
        if (supplier.phone)
            subtitle.append(TabroFormat::phone(*supplier.phone));
        const QString id = supplier.id;
        BusinessController* c = x.c;
        const SearchOpener opener = x.opener;
        hits.append(SearchHit{
            .key = QStringLiteral("suppliers-") + id,
            .icon = TabroIcon::named(u"storefront").toIcon(),
            .title = name,
            .subtitle = subtitle.isEmpty() ? std::nullopt
                                           : std::optional<QString>(subtitle.join(QStringLiteral(", "))),
            .open = [c, opener, id, name](QWidget* context) -> QCoro::Task<void> {
                // The right is checked when the row is opened, not when it is found, so a change
                // in between counts. Without the right, the purchase section opens instead of the
                // supplier's page.
                if (!RightsTable::allowsAction(*c, QStringLiteral("supplier/page")))
                    return openPlace(opener, QStringLiteral("purchase"));
                return openFullPageOf(
                    context, QStringLiteral("supplierPage"),
                    areaPage(c, QStringLiteral("supplier"), PageRef{.id = id, .name = name}));
            }});
    }
    co_return hits;
}

QCoro::Task<QList<SearchHit>> lookItems(LookupContext x, TabroSharedTask<QList<SearchItem>> load) {
    // The full list of items is loaded once and shared, so a new query only filters it again here.
    const QList<SearchItem> items = co_await load;
    const Strings& s = appStrings();
    QList<SearchHit> hits;
    for (const SearchItem& item : items) {
        if (hits.size() >= 5)
            break;
        const QString name = item.name;
        // Either of the two names may match, but the title shows the main one.
        if (!searchFold(name).contains(x.folded) && !searchFold(item.nameKk).contains(x.folded))
            continue;
        const QString type = item.type;
        // An item of a type outside this list gets no subtitle.
        static const QStringList known{"RAW", "SEMI_FINISHED", "PACKAGING", "CONSUMABLE"};
        const QString id = item.id;
        hits.append(SearchHit{.key = QStringLiteral("items-") + id,
                              .icon = TabroIcon::named(u"inventory_2").toIcon(),
                              .title = name,
                              .subtitle = known.contains(type)
                                              ? std::optional<QString>(s.stock().itemType(type))
                                              : std::nullopt,
                              .open = thingAction(x.c, x.opener, QStringLiteral("stock"), std::nullopt,
                                                  QStringLiteral("inventory_item"), id, name)});
    }
    co_return hits;
}

// Turns a failed load into an empty one, for data that only helps to name the results. The recipe
// lookup uses it so that a missing catalog costs some rows and not the whole group.
template <typename T> QCoro::Task<T> orEmpty(TabroSharedTask<T> load) {
    try {
        co_return co_await load;
    } catch (...) {
        co_return T();
    }
}

QCoro::Task<QList<SearchHit>> lookRecipes(LookupContext x, TabroSharedTask<QList<SearchDish>> catalog,
                                          TabroSharedTask<QList<SearchItem>> items) {
    // All three calls are started before the first wait. A failure of the recipe request fails the
    // lookup, while the other two can at worst come back empty.
    auto recipesCall = RecipeApi(*x.c).recipes({.q = x.q});
    auto productsCall = orEmpty(catalog);
    auto itemsCall = orEmpty(items);
    const QList<Recipe> recipes = co_await std::move(recipesCall);
    const QList<SearchDish> products = co_await std::move(productsCall);
    const QList<SearchItem> stockItems = co_await std::move(itemsCall);
    // Maps a size's id to its label and the product's id, because a recipe refers to the size
    // while the menu is opened by product. A product "Pizza" with the size "30 cm" is stored as
    // "Pizza, 30 cm"; without a size label the product name stands alone.
    QHash<QString, QPair<QString, QString>> variants;
    for (const SearchDish& product : products) {
        for (const SearchDishSize& size : product.variants) {
            const QString label =
                size.sizeLabel ? product.name + QStringLiteral(", ") + *size.sizeLabel : product.name;
            variants.insert(size.id, {label, product.id});
        }
    }
    QHash<QString, QString> itemNames;
    for (const SearchItem& item : stockItems)
        itemNames.insert(item.id, item.name);
    const Strings& s = appStrings();
    QList<SearchHit> hits;
    // The limit counts recipes in the answer, not rows: if two of the first five cannot be named,
    // three rows are shown.
    for (qsizetype i = 0; i < std::min<qsizetype>(5, recipes.size()); ++i) {
        const Recipe& recipe = recipes[i];
        const QString key = QStringLiteral("recipes-") + recipe.id;
        const QString variant = recipe.productVariantId.value_or(QString());
        const QString output = recipe.outputItemId.value_or(QString());
        // A recipe for a menu size opens its product in the menu, and one for a stock item opens
        // that item among the "semis". A recipe whose target is in neither map is left out, since
        // there would be no name to show.
        if (!variant.isEmpty() && variants.contains(variant)) {
            const auto [label, productId] = variants.value(variant);
            hits.append(SearchHit{.key = key,
                                  .icon = TabroIcon::named(u"menu_book").toIcon(),
                                  .title = label,
                                  .subtitle = s.searchRecipe(),
                                  .open = thingAction(x.c, x.opener, QStringLiteral("menu"), std::nullopt,
                                                      QStringLiteral("product"), productId, label)});
        } else if (!output.isEmpty() && itemNames.contains(output)) {
            const QString name = itemNames.value(output);
            hits.append(
                SearchHit{.key = key,
                          .icon = TabroIcon::named(u"menu_book").toIcon(),
                          .title = name,
                          .subtitle = s.searchSemiRecipe(),
                          .open = thingAction(x.c, x.opener, QStringLiteral("stock"), QStringLiteral("semis"),
                                              QStringLiteral("inventory_item"), output, name)});
        }
    }
    co_return hits;
}

QCoro::Task<QList<SearchHit>> lookDishes(LookupContext x, TabroSharedTask<QList<SearchDish>> catalog) {
    // The same shared catalog also names the recipes, so both lookups cost one request between
    // them.
    const QList<SearchDish> products = co_await catalog;
    QList<SearchHit> hits;
    for (const SearchDish& product : products) {
        if (hits.size() >= 5)
            break;
        const QString name = product.name;
        if (!searchFold(name).contains(x.folded) && !searchFold(product.nameKk).contains(x.folded))
            continue;
        const QString id = product.id;
        hits.append(SearchHit{.key = QStringLiteral("dishes-") + id,
                              .icon = TabroIcon::named(u"restaurant_menu").toIcon(),
                              .title = name,
                              .open = thingAction(x.c, x.opener, QStringLiteral("menu"), std::nullopt,
                                                  QStringLiteral("product"), id, name)});
    }
    co_return hits;
}

QCoro::Task<QList<SearchHit>> lookOrders(LookupContext x) {
    const QDate today = x.c->viewToday().date();
    // Both ends count, so the window covers 30 days: on 30 June it starts on 1 June. The matching
    // is left to the server, and its answer is shown without another filter.
    auto ordersCall = OrdersApi(*x.c).ordersPage({.from = today.addDays(-29), .to = today, .limit = 5, .q = x.q});
    const OrderListPage page = co_await std::move(ordersCall);
    const Strings& s = appStrings();
    QList<SearchHit> hits;
    for (const Order& order : page.items) {
        const QString id = order.id;
        QStringList subtitle;
        // An order whose time cannot be read still appears, with the amount first in its subtitle.
        if (const auto when = localTime(QJsonValue(order.createdAt.value_or(QString())), *x.c))
            subtitle.append(TabroStrings::of(nullptr).dayMonth(when->date().day(), when->date().month()) +
                            QStringLiteral(", ") + when->toString(QStringLiteral("HH:mm")));
        // An empty total is shown as zero, so the amount has a value to format.
        subtitle.append(TabroFormat::money(order.total.text.isEmpty() ? QStringLiteral("0") : order.total.text));
        if (!order.customerName.isEmpty())
            subtitle.append(order.customerName);
        BusinessController* c = x.c;
        hits.append(SearchHit{.key = QStringLiteral("orders-") + id,
                              .icon = TabroIcon::named(u"receipt").toIcon(),
                              .title = s.delivery().order() + QStringLiteral(" № ") + order.number,
                              .subtitle = subtitle.join(QStringLiteral(", ")),
                              .open = [c, id](QWidget* context) {
                                  return openFullPageOf(
                                      context, QStringLiteral("orderCardDialog"),
                                      areaPage(c, QStringLiteral("order"), PageRef{.id = id}));
                              }});
    }
    co_return hits;
}

QCoro::Task<QList<SearchHit>> lookStaff(LookupContext x, TabroSharedTask<QList<SearchEmployee>> load) {
    const QList<SearchEmployee> employees = co_await load;
    QList<SearchHit> hits;
    for (const SearchEmployee& employee : employees) {
        if (hits.size() >= 5)
            break;
        const QString name = employee.fullName;
        // Employees are found by name or by at least four digits of their phone, in a list that is
        // loaded once for the palette.
        if (!searchFold(name).contains(x.folded) && !phoneHolds(employee.phone, x.q))
            continue;
        const QString id = employee.id;
        hits.append(SearchHit{
            .key = QStringLiteral("staff-") + id,
            .icon = TabroIcon::named(u"badge").toIcon(),
            .title = name,
            .subtitle = employee.phone ? std::optional<QString>(TabroFormat::phone(*employee.phone)) : std::nullopt,
            .open = thingAction(x.c, x.opener, QStringLiteral("staff"), std::nullopt,
                                QStringLiteral("employee"), id, name)});
    }
    co_return hits;
}

QCoro::Task<QList<SearchHit>> lookGuests(LookupContext x) {
    // The server does the matching and sorts by last order, so the five rows kept are the first
    // five in that order.
    auto guestsCall = GuestCareApi(*x.c).customers({.search = x.q, .sort = QStringLiteral("lastOrder")});
    const CustomerList answer = co_await std::move(guestsCall);
    QList<SearchHit> hits;
    for (qsizetype i = 0; i < std::min<qsizetype>(5, answer.items.size()); ++i) {
        const CustomerListEntry& guest = answer.items[i];
        const QString id = guest.id;
        const QString name = guest.name;
        BusinessController* c = x.c;
        hits.append(SearchHit{
            .key = QStringLiteral("guests-") + id,
            .icon = TabroIcon::named(u"person").toIcon(),
            .title = name.isEmpty() ? guest.phone.value_or(QString()) : name,
            .subtitle = guest.phone ? std::optional<QString>(TabroFormat::phone(*guest.phone)) : std::nullopt,
            .open = [c, id](QWidget* context) {
                return openFullPageOf(context, QStringLiteral("guestPage"),
                                      areaPage(c, QStringLiteral("guest"), PageRef{.id = id}));
            }});
    }
    co_return hits;
}

} // namespace

// ---- The palette --------------------------------------------------------------------------------

SearchPalette::SearchPalette(Params params, QWidget* parent)
    : TabroControl(parent), _params(std::move(params)), _c(*_params.controller) {
    // The controller is dereferenced before this body runs, so the parameters must carry one, and
    // it must outlive the palette.
    setObjectName(QStringLiteral("searchPaletteBody"));
    const Strings& s = Strings::of(this);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* top = new QWidget(this);
    top->setFixedHeight(60);
    auto* topRow = new QHBoxLayout(top);
    topRow->setContentsMargins(16, 0, 16, 0);
    if (_params.compact) {
        auto* back = new QToolButton(top);
        back->setObjectName(QStringLiteral("searchBack"));
        back->setIcon(TabroIcon::named(u"arrow_back").toIcon());
        back->setAutoRaise(true);
        back->setToolTip(s.searchClose());
        connect(back, &QToolButton::clicked, this, [this] {
            // The flag is shared with Escape and pick(), so done is called at most once however
            // the palette is closed.
            if (!_picked && _params.done) {
                _picked = true;
                _params.done(std::nullopt);
            }
        });
        topRow->addWidget(back);
    } else {
        auto* mark = new QLabel(top);
        mark->setObjectName(QStringLiteral("searchMark"));
        mark->setPixmap(TabroIcon::named(u"search").toIcon().pixmap(20, 20));
        topRow->addWidget(mark);
    }
    _field = new QLineEdit(top);
    _field->setObjectName(QStringLiteral("searchField"));
    _field->setPlaceholderText(s.searchHint());
    _field->setFrame(false);
    _field->setFont(tabroFont(17));
    // The field keeps the keyboard focus throughout. The filter sees its keys first, which lets
    // the arrows move the selection in the list instead of the cursor.
    _field->installEventFilter(this);
    topRow->addWidget(_field, 1);
    if (!_params.compact)
        topRow->addWidget(new SearchKbd(QStringLiteral("Esc"), {}, top));
    column->addWidget(top);
    _progress = new QWidget(this);
    _progress->setObjectName(QStringLiteral("searchProgress"));
    _progress->setFixedHeight(2);
    column->addWidget(_progress);
    _scroll = new QScrollArea(this);
    _scroll->setFrameShape(QFrame::NoFrame);
    _scroll->setWidgetResizable(true);
    _scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    _results = new QWidget;
    _column = new QVBoxLayout(_results);
    _column->setContentsMargins(10, 8, 10, 8);
    _column->setSpacing(2);
    _scroll->setWidget(_results);
    // The wide palette keeps this height even with few rows, so it does not jump in size while
    // results come and go.
    _scroll->setMinimumHeight(_params.compact ? 0 : 320);
    column->addWidget(_scroll, 1);
    if (!_params.compact) {
        auto* footer = new QWidget(this);
        footer->setObjectName(QStringLiteral("searchFooter"));
        auto* row = new QHBoxLayout(footer);
        row->setContentsMargins(16, 8, 16, 10);
        row->setSpacing(16);
        row->addWidget(
            new SearchHint({new SearchKbd(QStringLiteral("↑")), new SearchKbd(QStringLiteral("↓"))},
                           s.searchPick(), footer));
        row->addWidget(new SearchHint({new SearchKbd(QStringLiteral("Enter"))}, s.searchOpen(), footer));
        row->addWidget(new SearchHint({new SearchKbd(QStringLiteral("Esc"))}, s.searchClose(), footer));
        row->addStretch(1);
        QLabel* note = tabroMakeLabel(footer, s.searchOnlyYours(), false);
        tabroStyleLabel(note, 12, 400, theme().neutrals.muted);
        row->addWidget(note);
        column->addWidget(footer);
        setFixedWidth(680);
    }
    // Single shot, and restarted by each change of the text, so a lookup starts once typing has
    // paused for the given delay. The query is read when the timer fires, not when it is started.
    _debounce = new QTimer(this);
    _debounce->setSingleShot(true);
    _debounce->setInterval(_params.delay);
    connect(_debounce, &QTimer::timeout, this, [this] { look(query()); });
    connect(_field, &QLineEdit::textChanged, this, [this] { typed(); });
    connect(_field, &QLineEdit::returnPressed, this, [this] {
        const QList<SearchHit> all = rows();
        if (!all.isEmpty())
            pick(all[std::clamp(_selected, 0, int(all.size()) - 1)]);
    });
    // Pins and rights live in the controller. toggle() draws nothing itself and relies on this
    // signal to refresh the stars.
    connect(&_c, &BusinessController::changed, this, [this] { redraw(); });
    // Focus is set from the event loop, once the palette has been placed in its dialog. With the
    // field as context object, the call is dropped if the field is destroyed first.
    QTimer::singleShot(0, _field, [field = _field] { field->setFocus(Qt::OtherFocusReason); });
    redraw();
}

QString SearchPalette::query() const {
    // Trimmed, so outer spaces neither count toward the two characters needed nor make a query
    // look new.
    return _field->text().trimmed();
}

void SearchPalette::typed() {
    // The selection returns to the first row with each change, since the old index would point
    // into a different list.
    _debounce->stop();
    _selected = 0;
    const QString q = query();
    if (q.size() < 2) {
        // Too short a query ends the running lookups and forgets their answers. For a longer one
        // they are left until the timer fires: going from "mi" to "mil" and quickly back shows the
        // answers for "mi" again, because they still belong to the last query.
        dropLookups();
        _outcomes.clear();
        _pending.clear();
        _lastQuery.clear();
    } else {
        _debounce->start();
    }
    redraw();
}

TabroSharedTask<SearchPalette::Items> SearchPalette::itemsLoad() {
    // Loaded on first need and kept for the life of the palette. The item and recipe lookups await
    // the same task, so the request is not sent twice.
    if (!_items.isValid())
        _items = TabroSharedTask<Items>(StockApi(_c).inventoryItems<SearchItem>());
    return _items;
}

TabroSharedTask<SearchPalette::Dishes> SearchPalette::catalogLoad() {
    if (!_catalog.isValid())
        _catalog = TabroSharedTask<Dishes>(searchDishes(MenuApi(_c).catalog()));
    return _catalog;
}

TabroSharedTask<SearchPalette::Employees> SearchPalette::staffLoad() {
    if (!_staff.isValid())
        _staff = TabroSharedTask<Employees>(answerAs<SearchEmployee>(StaffApi(_c).staffEmployees()));
    return _staff;
}

void SearchPalette::dropLookups() {
    // The keys come from the fixed group list, so a new kind of result has to be added there too,
    // or its old lookups would outlive a newer query. The shared loads are not dropped here and go
    // on serving the next query.
    for (const char* group : kGroups)
        _calls.drop(lookupKey(QLatin1String(group)));
}

void SearchPalette::look(QString q) {
    dropLookups();
    // Which kinds of results the user may get stands in the one table of rights.
    QStringList chosen;
    // The rights are read for each query, so a change while the palette is open takes effect with
    // the next one.
    for (const QString& kind : RightsTable::searchKinds()) {
        if (RightsTable::allowsSearch(_c, kind))
            chosen << kind;
    }
    // The query, the empty outcomes and the pending set are in place before any lookup starts. A
    // lookup that ends at once removes its group from pending; if the set were filled afterwards,
    // that group would count as waiting for good.
    _lastQuery = q;
    _outcomes.clear();
    _pending = QSet<QString>(chosen.begin(), chosen.end());
    redraw();
    const LookupContext x{.c = &_c, .opener = _params.opener, .q = q, .folded = searchFold(q)};
    for (const QString& group : chosen) {
        // Called on the spot, so capturing by reference is enough. It only chooses the coroutine,
        // which receives its own copies of the context and the entries.
        QCoro::Task<QList<SearchHit>> lookup = [&]() -> QCoro::Task<QList<SearchHit>> {
            if (group == u"documents")
                return lookDocuments(x, _params.entries);
            if (group == u"suppliers")
                return lookSuppliers(x);
            if (group == u"items")
                return lookItems(x, itemsLoad());
            if (group == u"recipes")
                return lookRecipes(x, catalogLoad(), itemsLoad());
            if (group == u"dishes")
                return lookDishes(x, catalogLoad());
            if (group == u"orders")
                return lookOrders(x);
            if (group == u"staff")
                return lookStaff(x, staffLoad());
            // Whatever kind is not named above ends up here, so a new kind needs its own branch or
            // it would search the guests.
            return lookGuests(x);
        }();
        _calls.run(
            lookupKey(group),
            [this, group, lookup = std::move(lookup)](TabroCallTicket& ticket) mutable -> QCoro::Task<void> {
                Outcome outcome;
                try {
                    outcome.hits = co_await ticket.step(lookup);
                } catch (const TabroFlowEnded&) {
                    // A dropped lookup ends with this exception. It is passed on, because
                    // recording it as a failure would put an error for an old query into the new
                    // one's results.
                    throw;
                } catch (...) {
                    outcome.failed = true;
                    outcome.hits.clear();
                }
                // Once a row is picked the palette is closing, so late answers are ignored.
                if (_picked)
                    co_return;
                // Each group is stored and drawn by itself, so quick answers show while slow ones
                // are still pending. A failed group is stored too, which lets its error be shown.
                _outcomes.insert(group, std::move(outcome));
                _pending.remove(group);
                redraw();
            });
    }
}

bool SearchPalette::waiting() const {
    // The timer's delay counts as waiting: with "mil" in the field and "mi" last looked up, the
    // two differ and this is true before any request starts.
    return query().size() >= 2 && (_lastQuery != query() || !_pending.isEmpty());
}

SearchHit SearchPalette::sectionHit(const SearchEntry& entry, std::optional<QString> subtitle) const {
    // An entry with a note is a page inside a section. It gets a different icon and no value, and
    // so no star; a whole section carries its id and can be pinned.
    const bool page = entry.note.has_value();
    return SearchHit{.key = QStringLiteral("sections-") + entry.id,
                     .icon = (page ? TabroIcon::named(u"subdirectory_arrow_right") : TabroIcon::named(u"dashboard")).toIcon(),
                     .title = entry.label,
                     .subtitle = subtitle ? subtitle : entry.note,
                     .value = page ? std::nullopt : std::optional<QString>(entry.id),
                     .open = placeAction(_params.opener, entry.id)};
}

QList<SearchPalette::Group> SearchPalette::start() const {
    QSet<QString> visible;
    // Takes the part before the slash, so "stock/receipts" makes "stock" visible.
    for (const SearchEntry& entry : _params.entries)
        visible.insert(entry.id.section(u'/', 0, 0));
    const Strings& s = Strings::of(this);
    QList<Group> groups;
    Group recent{.id = QStringLiteral("recent")};
    BusinessController* c = &_c;
    const SearchOpener opener = _params.opener;
    const auto shown = [&](const RecentEntry& place) {
        if (!visible.contains(place.section))
            return false;
        // A page whose rights the user has lost since the visit is not offered again.
        if (!place.documentId && place.page) {
            const MovedPlace moved = movedPlace(place.section, place.page);
            return RightsTable::allows(_c, moved.section, moved.page);
        }
        // Documents, and places without a page, need only their section to be visible.
        return true;
    };
    for (const RecentPlaceRow& row : recentPlaceRows(s, _c.recent().entries(), shown)) {
        const RecentEntry& place = *row.place;
        const QString key = QStringLiteral("recent-") + QString::number(recent.hits.size());
        SearchHit hit{
            .key = key,
            .icon = (place.documentId ? TabroIcon::named(u"description") : TabroIcon::named(u"history")).toIcon(),
            .title = row.label};
        if (place.documentId) {
            const QString id = *place.documentId;
            const QString type = place.type.value_or(QString());
            const QString number = place.number.value_or(QString());
            hit.open = [c, id, type, number](QWidget* context) {
                return openDocument(context, c, id, type, number);
            };
        } else {
            // The entry is copied, because the action may run after the list of recent places has
            // changed.
            const RecentEntry entry = place;
            hit.open = [c, opener, entry](QWidget*) {
                // A place that led to a record asks for that record again before it opens, in the
                // same way as a fresh hit.
                if (entry.focus && entry.focusId)
                    c->focusRequest = qMakePair(*entry.focus, *entry.focusId);
                return openPlace(opener, entry.page ? entry.section + u'/' + *entry.page : entry.section);
            };
        }
        recent.hits.append(hit);
    }
    if (!recent.hits.isEmpty())
        groups.append(recent);
    Group favourites{.id = QStringLiteral("favourites")};
    // The user's pin order is kept. A pin that has no entry at the moment is skipped here but
    // stays pinned.
    for (const QString& id : _c.nav().pinned) {
        for (const SearchEntry& entry : _params.entries) {
            if (entry.id == id) {
                if (!entry.note)
                    favourites.hits.append(sectionHit(entry, s.searchPinned()));
                break;
            }
        }
    }
    if (!favourites.hits.isEmpty())
        groups.append(favourites);
    Group actions{.id = QStringLiteral("actions")};
    for (const QuickAction& action : quickActionsOf(Rights::of(_c), visible)) {
        actions.hits.append(SearchHit{
            .key = QStringLiteral("actions-") + action.id,
            .icon = action.icon.toIcon(),
            .title = s.quickAction(action.id),
            .open =
                placeAction(opener, action.page ? action.section + u'/' + *action.page : action.section)});
    }
    if (!actions.hits.isEmpty())
        groups.append(actions);
    return groups;
}

QList<SearchPalette::Group> SearchPalette::groups() const {
    // Sections are matched here on each call, without a request, so they follow the typing at once
    // while the lookups wait for the timer.
    const QString q = query();
    if (q.size() < 2)
        return start();
    QList<Group> groups;
    const QString folded = searchFold(q);
    Group sections{.id = QStringLiteral("sections")};
    for (const SearchEntry& entry : _params.entries) {
        // Four rows at most, in the order of the entries, so whole sections come before their
        // pages.
        if (sections.hits.size() >= 4)
            break;
        if (searchMatches(entry, folded))
            sections.hits.append(sectionHit(entry));
    }
    if (!sections.hits.isEmpty())
        groups.append(sections);
    // Answers show only for the query they were made for; while the text differs they are held
    // back but not deleted.
    if (_lastQuery == q) {
        // The fixed order keeps groups from depending on which answer came first. A failed group
        // is included without hits so that its message has a place, while an empty one is left
        // out.
        for (const QString& id : lookupOrder) {
            const auto found = _outcomes.constFind(id);
            if (found != _outcomes.cend() && (found->failed || !found->hits.isEmpty()))
                groups.append(Group{.id = id, .hits = found->hits, .failed = found->failed});
        }
    }
    return groups;
}

// Flattens the groups into the list that _selected indexes. redraw() counts its rows in the same
// order, so the highlighted row is the one Enter opens.
QList<SearchHit> SearchPalette::rows() const {
    QList<SearchHit> all;
    for (const Group& group : groups())
        all.append(group.hits);
    return all;
}

void SearchPalette::redraw() {
    while (QLayoutItem* item = _column->takeAt(0)) {
        if (QWidget* w = item->widget()) {
            // A redraw can start from a click inside one of these rows, so they are deleted later
            // and not on the spot. Hiding them first keeps old rows from showing through until
            // then.
            w->hide();
            w->deleteLater();
        }
        // takeAt gives up ownership of the layout item, so it is deleted here. The final stretch
        // is an item without a widget and goes the same way.
        delete item;
    }
    const Strings& s = Strings::of(this);
    const TabroTheme& t = theme();
    const bool isWaiting = waiting();
    tabroSetFill(_progress, isWaiting ? t.action() : t.neutrals.divider);
    _progress->setProperty("waiting", isWaiting);
    const QList<Group> shown = groups();
    int total = 0;
    for (const Group& group : shown)
        total += int(group.hits.size());
    // The stored index may lie past the end when answers shrink the list: 7 with three rows
    // selects row 2. With no rows it is -1, which matches none.
    const int selected = total == 0 ? -1 : std::clamp(_selected, 0, total - 1);
    const QStringList pins = _c.nav().pinned;
    // This limit must equal the one in toggle(), or an enabled star would do nothing.
    const bool full = pins.size() >= 5;
    int index = 0;
    // The old row is about to be deleted, so the pointer is cleared before the new rows are built.
    _selectedRow = nullptr;
    for (const Group& group : shown) {
        QLabel* title = tabroMakeLabel(_results, s.searchGroup(group.id), false);
        title->setObjectName(QStringLiteral("searchGroup-") + group.id);
        tabroStyleLabel(title, 12, 700, t.neutrals.muted);
        title->setContentsMargins(10, 10, 10, 4);
        _column->addWidget(title);
        if (group.failed) {
            QLabel* failed = tabroMakeLabel(_results, s.searchFailed());
            failed->setObjectName(QStringLiteral("searchFailed-") + group.id);
            tabroStyleLabel(failed, 13, 400, t.problem.foreground);
            failed->setContentsMargins(10, 0, 10, 4);
            _column->addWidget(failed);
        }
        for (const SearchHit& hit : group.hits) {
            const bool pinned = hit.value && pins.contains(*hit.value);
            auto* row = new SearchRow(
                SearchRow::Params{
                    .hit = hit,
                    .selected = index == selected,
                    .pinned = pinned,
                    .full = full,
                    .onTap = [this, hit] { pick(hit); },
                    .onPin = hit.value ? std::function<void()>([this, value = *hit.value] { toggle(value); })
                                       : std::function<void()>()},
                _results);
            if (index == selected)
                _selectedRow = row;
            _column->addWidget(row);
            ++index;
        }
    }
    if (shown.isEmpty()) {
        const QString q = query();
        // While answers are pending the list stays blank instead of claiming that nothing was
        // found. A failed group counts as shown, so the message does not appear beside an error
        // either.
        const QString text = q.size() < 2 ? s.searchStart() : (isWaiting ? QString() : s.searchNothing());
        if (!text.isEmpty()) {
            QLabel* empty = tabroMakeLabel(_results, text);
            empty->setObjectName(QStringLiteral("searchEmpty"));
            empty->setAlignment(Qt::AlignCenter);
            tabroStyleLabel(empty, 14, 400, t.neutrals.muted);
            empty->setContentsMargins(16, 24, 16, 24);
            _column->addWidget(empty);
        }
    }
    // Pushes the rows to the top when they do not fill the height.
    _column->addStretch(1);
}

bool SearchPalette::eventFilter(QObject* watched, QEvent* event) {
    // A key that key() handles stops here and does not reach the field; the rest go on and edit
    // the text as usual.
    if (watched == _field && event->type() == QEvent::KeyPress && key(static_cast<QKeyEvent*>(event)))
        return true;
    return TabroControl::eventFilter(watched, event);
}

bool SearchPalette::key(QKeyEvent* event) {
    const QList<SearchHit> all = rows();
    switch (event->key()) {
    case Qt::Key_Escape:
        if (!_picked && _params.done) {
            _picked = true;
            _params.done(std::nullopt);
        }
        return true;
    case Qt::Key_Down:
    case Qt::Key_Up: {
        if (all.isEmpty())
            return true;
        const int n = int(all.size());
        const int current = std::clamp(_selected, 0, n - 1);
        const bool down = event->key() == Qt::Key_Down;
        // Wraps at both ends. With three rows, Up from 0 gives -1, which the added n turns into 2,
        // and Down from 2 gives 0. The addition is needed because the remainder of a negative
        // number is negative in C++.
        _selected = ((down ? current + 1 : current - 1) % n + n) % n;
        redraw();
        if (_selectedRow) {
            const QPointer<QWidget> row = _selectedRow;
            // The new row has no final position until the layout has run, so scrolling waits for
            // the event loop. Another redraw may delete the row before then, which the guarded
            // pointer detects.
            QTimer::singleShot(0, this, [this, row] {
                if (row)
                    _scroll->ensureWidgetVisible(row, 0, 0);
            });
        }
        return true;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter takes the rows present now, even while lookups are still running. With no rows the
        // key is swallowed and the palette stays open.
        if (!all.isEmpty())
            pick(all[std::clamp(_selected, 0, int(all.size()) - 1)]);
        return true;
    default:
        return false;
    }
}

void SearchPalette::pick(const SearchHit& hit) {
    if (_picked)
        return;
    // Set before done is called, since done closes the dialog and any further pick or Escape must
    // find the flag already up. The timer is stopped so that no new lookup starts during the
    // closing.
    _picked = true;
    _debounce->stop();
    if (_params.done)
        _params.done(hit);
}

void SearchPalette::toggle(const QString& value) {
    // Works on a copy of the pins and hands the whole list back. A pinned section is removed even
    // when the list is full, a new one goes to the end, and a sixth is refused without touching
    // the navigation.
    QStringList pins = _c.nav().pinned;
    if (pins.contains(value))
        pins.removeAll(value);
    else if (pins.size() < 5)
        pins.append(value);
    else
        return;
    // Only the pins are set in the changes, and they are applied to a copy of the current
    // navigation.
    NavView::Changes changes;
    changes.pinned = pins;
    _c.setNav(_c.nav().copyWith(changes));
}

#include "moc_search_palette.cpp"
