/*
 * Shows the tree of money categories and lets holders of the right "budget/manage" add, rename,
 * switch off or on, and delete them. The flat answer of the server is kept in _categories;
 * categoryTree() turns it into rows with depths, _redraw() adds their texts, and CategoryRows
 * measures and paints them. A press on a row goes through a callback to _openActions(), whose menu
 * starts one of the coroutines at the end. Each successful change reads the whole tree again with
 * _load(), which ends in _redraw(), so rows are never patched in place.
 */
#include "ui/finance/settings/categories_screen.h"

#include "async/spawn.h"
#include "i18n/common/strings.h"
#include "i18n/finance/finance_texts.h"
#include "state/common/business_controller.h"
#include "state/common/record_answers.h"
#include "state/common/rights_table.h"
#include "state/finance/finance_api.h"
#include "ui/common/bound_texts.h"
#include "ui/common/card_parts.h"
#include "ui/common/code_words.h"
#include "ui/common/form_dialog.h"
#include "ui/common/guard.h"
#include "ui/common/list_card_page.h"
#include "ui/common/message_area.h"
#include "ui/common/page.h"
#include "ui/common/page_loading.h"
#include "ui/common/reload_mixins.h"
#include "ui/common/retext.h"
#include "ui/finance/settings/reference_page.h"
#include "ui/finance/settings/similar_names_hint.h"
#include "ui/stock/form_choices.h"
#include "widgets/components.h"
#include "widgets/context_menu.h"
#include "widgets/controls.h"
#include "widgets/kit_widget.h"

#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScrollArea>
#include <QSet>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>

using namespace Qt::StringLiterals;

namespace {
// One key for every read of the tree, whether F5, a change of language or a finished edit started
// it.
const QString kLoad = u"load"_s;
constexpr int kNameLimit = 200;
// The side of the square menu button. The room kept free of text, the least row height, the
// painted icon and the press area all come from it, so they change together.
constexpr int kButton = 40;
constexpr int kArrow = 18;
constexpr int kPadY = 10;

QFont nameFont(int depth) {
    return tabroKitFont(15, depth == 0 ? 600 : 500);
}

QFont detailsFont() {
    return tabroKitFont(13, 400);
}

// The name input shared by the add and rename dialogs. What is typed lands in target, untrimmed;
// the dialogs trim it when they check and send it. The shared pointer keeps the text alive for as
// long as any of the dialog's callbacks holds it.
QLineEdit* nameField(const QString& text, const FormEdit& edit, std::shared_ptr<QString> target) {
    auto* field = new QLineEdit(text);
    field->setObjectName(u"categoryName"_s);
    field->setMaxLength(kNameLimit);
    // textEdited comes only from the user's typing, not from setText(), so the starting text does
    // not count as an edit.
    QObject::connect(field, &QLineEdit::textEdited, field,
                     [edit, target](const QString& typed) { edit([&] { *target = typed; }); });
    // Focused once the dialog stands on screen.
    QTimer::singleShot(0, field, [field] { field->setFocus(Qt::OtherFocusReason); });
    return field;
}

} // namespace

// ---- The tree -----------------------------------------------------------------------------------

QList<CategoryRow> categoryTree(const QList<MoneyCategory>& categories, bool showOff) {
    // The known ids are gathered first, because a child may stand before its parent in the answer.
    QSet<QString> ids;
    for (const MoneyCategory& category : categories)
        ids.insert(category.id);
    // By parent id, in server order; the top level under a key no id can be.
    const QString top = u"\u0000top"_s;
    // The groups hold indexes into categories, so nothing is copied until a row is really put out.
    QHash<QString, QList<qsizetype>> groups;
    for (qsizetype i = 0; i < categories.size(); ++i) {
        const std::optional<QString>& parent = categories[i].parentId;
        // A category whose parent is not in the answer goes to the top level instead of vanishing:
        // with parentId "p7" and no category "p7" it becomes a row of depth 0.
        const bool nested = parent && ids.contains(*parent);
        groups[nested ? *parent : top].append(i);
    }
    QList<CategoryRow> out;
    // Each group is walked once: with ids repeated in an answer a walk could come back to a
    // group it is inside of.
    QSet<QString> walked;
    // A std::function and not auto, since the lambda calls itself by name. It writes a parent
    // before its children: A with children B and C, then D, gives A 0, B 1, C 1, D 0.
    const std::function<void(const QString&, int)> walk = [&](const QString& group, int depth) {
        if (walked.contains(group))
            return;
        walked.insert(group);
        // For a category without children value() gives an empty list, which ends the descent.
        for (const qsizetype i : groups.value(group)) {
            const MoneyCategory& category = categories[i];
            // Skipping here leaves out the whole branch: the children of a turned-off category are
            // not walked either, even those that are active themselves.
            if (!showOff && !category.active)
                continue;
            out.append(CategoryRow{.category = category, .depth = depth});
            walk(category.id, depth + 1);
        }
    };
    walk(top, 0);
    return out;
}

// ---- The rows -----------------------------------------------------------------------------------

CategoryRows::CategoryRows(std::function<void(const QString&, const QRect&)> onActions, QWidget* parent)
    : TabroPaintedList(parent), _onActions(std::move(onActions)) {
    setObjectName(u"categoriesList"_s);
}

void CategoryRows::setRows(QList<Row> rows) {
    _rows = std::move(rows);
    // Has to follow the assignment, as the measuring and painting methods read _rows by index.
    rowsChanged();
}

// The first row with the id, or -1 when no row has it, for instance because its category is turned
// off and hidden.
int CategoryRows::indexOf(const QString& id) const {
    for (qsizetype i = 0; i < _rows.size(); ++i)
        if (_rows[i].id == id)
            return int(i);
    return -1;
}

// Where the text starts, from the row's left edge. The indent stops growing at depth 4, so deep
// branches keep room for their names. Depth 0 gives 16; depth 1 gives 16 + 20 + 18 + 6 = 60, the
// arrow standing in between; depth 4 and deeper give 120.
int CategoryRows::textLeft(int depth) {
    const int indent = 16 + 20 * std::min(depth, 4);
    return depth > 0 ? indent + kArrow + 6 : indent;
}

int CategoryRows::_textWidth(int width) const {
    // Rows are measured before they know which row they are: the right end is the same for all.
    const int end = _onActions ? 4 + kButton + 4 : 16;
    // The right end of the text, before the left indent is taken off. With the button 48 pixels
    // are kept free, without it 16: a row 400 wide ends its text at 352 or at 384.
    return std::max(40, width - end);
}

// Holds what a row's height depends on besides the width: the indent, the weight of the name's
// font and both texts. The depth is capped as in textLeft(), so depths 5 and 6 with equal texts
// share a key. A new part of the row that changes its height must be added here too; the off state
// only changes a colour and is left out.
QString CategoryRows::measureKey(int index) const {
    const Row& row = _rows[index];
    return QString::number(std::min(row.depth, 4)) + (row.depth > 0 ? u'>' : u'.') + row.name + u'\n' +
           row.details;
}

// Adds up the same fonts, widths and gaps that paintRow() draws with; a change in one needs the
// same change in the other, or wrapped text is cut off or leaves a hole. One line of name 20 high
// with details 17 high gives 10 + 20 + 2 + 17 + 10 = 59.
int CategoryRows::measureRow(int index, int width) const {
    const Row& row = _rows[index];
    const int textWidth = _textWidth(width) - textLeft(row.depth);
    int height = kPadY + tabroWrappedHeight(nameFont(row.depth), textWidth, row.name);
    if (!row.details.isEmpty())
        height += 2 + tabroWrappedHeight(detailsFont(), textWidth, row.details);
    height += kPadY;
    // A row with a button is at least 48 high, which leaves 4 pixels above and below it.
    return std::max(height, _onActions ? kButton + 8 : 0);
}

// The button's square in the list's coordinates, centred in height; a null rectangle when there
// are no actions or the row has no box.
QRect CategoryRows::actionsRect(int index) const {
    const QRect box = rowRect(index);
    if (!_onActions || box.isEmpty())
        return {};
    // QRect::right() is the last pixel inside, hence the + 1. A box from 0 with width 400 has
    // right() 399, so the button starts at 400 - 4 - 40 = 356 and 4 pixels stay free after it.
    return QRect(box.right() + 1 - 4 - kButton, box.top() + (box.height() - kButton) / 2, kButton, kButton);
}

void CategoryRows::paintRow(QPainter& p, int index, const QRect& box, const TabroRowState& state) {
    const TabroTheme& t = theme();
    const Row& row = _rows[index];
    if (state.hovered || state.focused)
        TabroPressable::paintTint(p, QRectF(box), 0, t, state.hovered, state.focused);
    const int left = box.left() + textLeft(row.depth);
    // The wrapping width must equal the one in measureRow(), since the row's height was reckoned
    // with it.
    const int width = _textWidth(box.width()) - textLeft(row.depth);
    const QFont name = nameFont(row.depth);
    const int nameHeight = tabroWrappedHeight(name, width, row.name);
    if (row.depth > 0) {
        // The arrow takes the place textLeft() leaves before the text: at depth 1 it starts at 36
        // and the name at 60.
        const int arrowLeft = box.left() + 16 + 20 * std::min(row.depth, 4);
        // The arrow is centred on the first line of the name and not on the whole text, so it
        // stays beside the first line when a long name wraps.
        const int lineHeight = QFontMetrics(name).height();
        TabroIcon::named(u"subdirectory_arrow_right")
            .paint(p, QRectF(arrowLeft, box.top() + kPadY + (lineHeight - kArrow) / 2.0, kArrow, kArrow),
                   t.neutrals.muted);
    }
    p.setFont(name);
    p.setPen(row.off ? t.neutrals.muted : t.neutrals.text);
    p.drawText(QRect(left, box.top() + kPadY, width, nameHeight), Qt::TextWordWrap | Qt::AlignLeft, row.name);
    if (!row.details.isEmpty()) {
        const QFont details = detailsFont();
        p.setFont(details);
        p.setPen(t.neutrals.muted);
        p.drawText(QRect(left, box.top() + kPadY + nameHeight + 2, width,
                         tabroWrappedHeight(details, width, row.details)),
                   Qt::TextWordWrap | Qt::AlignLeft, row.details);
    }
    if (_onActions) {
        // The same square as in actionsRect(), worked out from the box at hand; the menu opens
        // from that one, so the two must agree. The icon is drawn 20 wide, 10 in from each side.
        const QRect button(box.right() + 1 - 4 - kButton, box.top() + (box.height() - kButton) / 2, kButton,
                           kButton);
        TabroIcon::named(u"more_vert").paint(p, QRectF(button).adjusted(10, 10, -10, -10), t.neutrals.icon);
    }
    // The line parts two rows, so the last one has none.
    if (index < count() - 1) {
        p.setPen(t.neutrals.divider);
        p.drawLine(box.left(), box.bottom(), box.right(), box.bottom());
    }
}

QString CategoryRows::spokenRow(int index) const {
    return tabroSpokenRow({_rows[index].name, _rows[index].details});
}

// Cell 0 is the button, -1 the rest of the row. The bound is the button's left edge, 356 in a list
// 400 wide, and the 4 pixels to its right count as the button too.
int CategoryRows::cellAt(int, int x) const {
    return _onActions && x >= width() - 4 - kButton ? 0 : -1;
}

bool CategoryRows::pressable(int, int) const {
    // The row itself opens its menu too, so that the keys reach it.
    return bool(_onActions);
}

void CategoryRows::pressRow(int index, int) {
    // Wherever the row was pressed, the menu is anchored at its button. The callback is called
    // without a check, which relies on pressable() being false when there is none.
    const QRect button = actionsRect(index);
    _onActions(_rows[index].id, QRect(mapToGlobal(button.topLeft()), button.size()));
}

// ---- The screen ---------------------------------------------------------------------------------

CategoriesScreen::CategoriesScreen(BusinessController& controller, QWidget* parent)
    : AppScreen(controller, parent) {
    setObjectName(u"categoriesScreen"_s);
    QVBoxLayout* column = referencePage(this, u"categoriesScroll"_s);
    QWidget* body = column->parentWidget();
    // Texts bound here follow the language by themselves; the rows' details are plain strings made
    // in _redraw().
    BoundTexts& texts = boundTexts(this);
    using Tone = TabroLabelStyles::Tone;
    referenceAdd(column, referenceNote(texts.text(_styles.make(body, 14, 400, Tone::muted, u"catNote"_s), &FinanceTexts::catNote)));
    _addButton = texts.text(new TabroButton({.action = [this] { spawn(_add(), u"add category"_s); },
                                             .glyph = TabroIcon::named(u"add"),
                                             .key = u"newCategory"_s},
                                            body),
                            &FinanceTexts::catAdd);
    referenceAdd(column, _addButton, Qt::AlignLeft);
    // The chip only filters what is already loaded, so switching it sends no request.
    _chip = new TabroFilterChip({.onChanged =
                                     [this](bool on) {
                                         _showOff = on;
                                         _redraw();
                                     },
                                 .key = u"categoriesShowOff"_s},
                                body);
    // Only the label is replaced: the other parameters, the selection among them, are taken over
    // from the chip as it stands.
    texts.bind(_chip, [chip = _chip](const Strings& s) {
        TabroFilterChipParams params = chip->params();
        params.label = s.finance().catShowOff();
        chip->setParams(std::move(params));
    });
    referenceAdd(column, _chip, Qt::AlignLeft);
    _loading = new PageLoading(this, nullptr, body);
    referenceAdd(column, _loading);
    _empty = texts.text(_styles.make(body, 14, 400, Tone::muted, u"categoriesEmpty"_s), &FinanceTexts::catEmpty);
    referenceAdd(column, _empty);
    // Without buttons until the rights are read (_redraw).
    _list = new CategoryRows();
    _list->setProperty("manages", false);
    _card = new TabroCard({.child = _list, .padding = QMargins(0, 0, 0, 0)}, body);
    _card->setObjectName(u"categoriesCard"_s);
    referenceAdd(column, _card);

    // In place of the pull gesture: F5 reads the tree again.
    addRefreshKey(this, [this] { spawn(_load(), u"categories"_s); })->setObjectName(u"categoriesRefresh"_s);

    // The reload ends in _redraw(), which also makes the kinds and marks under the names in the
    // new language.
    new ReloadOnLanguage(this, controller.language(), [this] { spawn(_load(), u"categories"_s); });
    // Sets what is visible before the first answer: with _categories unset only the loading part
    // shows, not the empty text. It reads every widget made above, so it has to come after them.
    _redraw();
    spawn(_load(), u"categories"_s);
}

bool CategoriesScreen::_manages() const {
    return RightsTable::allowsAction(controller(), u"budget/manage"_s);
}

// Empty both before the first answer and when nothing is to be shown; _redraw() tells the two
// apart by _categories.
QList<CategoryRow> CategoriesScreen::_rows() const {
    return _categories ? categoryTree(*_categories, _showOff) : QList<CategoryRow>();
}

// Returns a copy, so the caller's category outlives a reload that replaces _categories.
std::optional<MoneyCategory> CategoriesScreen::_category(const QString& id) const {
    if (_categories)
        for (const MoneyCategory& category : *_categories)
            if (category.id == id)
                return category;
    return std::nullopt;
}

void CategoriesScreen::restyle() {
    _styles.restyle(theme());
    AppScreen::restyle();
}

void CategoriesScreen::apply() {
    // Rights come and go with the central state: the button and the menus follow them.
    _redraw();
}

// Brings every part of the page in line with _categories, _showOff and the rights. It runs after a
// load, a switch of the chip and a change of the central state, and sends no request, so it may be
// called at any time once the widgets exist.
void CategoriesScreen::_redraw() {
    const bool manages = _manages();
    _addButton->setVisible(manages);
    // Looks at all loaded categories and not at the visible rows: with the filter on, turned-off
    // ones are missing from the tree, and the chip that reveals them would vanish.
    bool anyOff = false;
    if (_categories)
        for (const MoneyCategory& category : *_categories)
            anyOff = anyOff || !category.active;
    _chip->setVisible(anyOff);
    // _showOff is what counts and the chip follows it; equal values are left alone, so an ordinary
    // redraw does not set the chip anew.
    if (_chip->params().selected != _showOff) {
        TabroFilterChipParams chip = _chip->params();
        chip.selected = _showOff;
        _chip->setParams(std::move(chip));
    }
    _loading->setVisible(!_categories);
    const QList<CategoryRow> tree = _rows();
    // Also true when every category is turned off and hidden; the chip is then visible beside the
    // empty text.
    _empty->setVisible(_categories && tree.isEmpty());
    _card->setVisible(!tree.isEmpty());
    const FinanceTexts& t = Strings::of(this).finance();
    QList<CategoryRows::Row> rows;
    rows.reserve(tree.size());
    for (const CategoryRow& row : tree) {
        const MoneyCategory& c = row.category;
        QStringList details{codeWords::categoryKinds.of(t, c.kind)};
        if (c.system)
            details << t.catDefault();
        if (!c.active)
            details << t.catOff();
        // An empty word would leave a bare separator in the joined line, such as " · " before the
        // next mark.
        details.removeAll(QString());
        rows.append({.id = c.id,
                     .name = c.name,
                     .details = details.join(u" · "_s),
                     .depth = row.depth,
                     .off = !c.active});
    }
    if (manages != _list->property("manages").toBool()) {
        // The buttons are a part of the rows' measure: a change of rights makes the list anew.
        auto* list = new CategoryRows(manages ? std::function<void(const QString&, const QRect&)>(
                                                    [this](const QString& id, const QRect& button) {
                                                        _openActions(id, button);
                                                    })
                                              : std::function<void(const QString&, const QRect&)>());
        list->setProperty("manages", manages);
        auto* old = _list;
        // replaceWidget() hands the old layout item to the caller, who has to delete it; the old
        // list itself is not deleted with it.
        delete _card->layout()->replaceWidget(old, list);
        // Deleted only when control is back in the event loop, in case one of its own events led
        // here. Until then it would still be seen, so it is hidden at once.
        old->deleteLater();
        old->hide();
        _list = list;
    }
    _list->setRows(std::move(rows));
    referenceRelayout(_list);
}

// An active category gets adding inside, renaming, switching off and deleting; a turned-off one
// renaming, switching on and deleting. A system category can be neither switched nor deleted, so
// an active one keeps only adding and renaming. The actions capture the category by value, because
// the menu stays open after this call returns.
std::vector<TabroMenuItem> CategoriesScreen::actionsOf(const MoneyCategory& category) {
    const FinanceTexts& t = Strings::of(this).finance();
    std::vector<TabroMenuItem> items;
    const bool on = category.active;
    const bool fixed = category.system;
    if (on)
        items.push_back({.id = u"add"_s,
                         .label = t.catAddInside(),
                         .glyph = TabroIcon::named(u"add"),
                         .action = [this, category] { spawn(_add(category), u"add category"_s); },
                         .key = u"category-add"_s});
    items.push_back({.id = u"rename"_s,
                     .label = t.catRename(),
                     .glyph = TabroIcon::named(u"edit"),
                     .action = [this, category] { spawn(_rename(category), u"rename category"_s); },
                     .key = u"category-rename"_s});
    if (!fixed && on)
        items.push_back({.id = u"off"_s,
                         .label = t.switchOff(),
                         .glyph = TabroIcon::named(u"visibility_off"),
                         .action = [this, category] { spawn(_switch(category, false), u"category off"_s); },
                         .key = u"category-off"_s});
    if (!fixed && !on)
        items.push_back({.id = u"on"_s,
                         .label = t.switchOn(),
                         .glyph = TabroIcon::named(u"visibility"),
                         .action = [this, category] { spawn(_switch(category, true), u"category on"_s); },
                         .key = u"category-on"_s});
    if (!fixed)
        items.push_back({.id = u"delete"_s,
                         .label = t.delete_(),
                         .glyph = TabroIcon::named(u"delete"),
                         .action = [this, category] { spawn(_delete(category), u"delete category"_s); },
                         .danger = true,
                         .key = u"category-delete"_s});
    return items;
}

void CategoriesScreen::_openActions(const QString& id, const QRect& button) {
    // The row passes only its id, and the category and the right are looked up at the moment of
    // the press; if either is gone, no menu opens.
    const std::optional<MoneyCategory> category = _category(id);
    if (!category || !_manages())
        return;
    showTabroMenu(this, actionsOf(*category), TabroMenuAnchor{.globalRect = button},
                  Strings::of(this).finance().catActions());
}

QCoro::Task<void> CategoriesScreen::_load() {
    return calls().runAwaited(kLoad, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        auto listCall = guard(this, [c] { return FinanceApi(*c).categories(true); });
        const std::optional<QList<MoneyCategory>> loaded = co_await ticket.step(listCall);
        // A failed read keeps the tree shown before. If it was the first one, _categories stays
        // unset and the loading part remains.
        if (!loaded)
            co_return;
        _categories = *loaded;
        _redraw();
    });
}

// With a parent the new category goes inside it and takes its kind; without one it goes to the top
// level and the dialog offers the kinds.
QCoro::Task<void> CategoriesScreen::_add(std::optional<MoneyCategory> parent) {
    return calls().runAwaited(u"add"_s, [this, parent](TabroCallTicket& ticket) -> QCoro::Task<void> {
        const FinanceTexts& t = Strings::of(this).finance();
        const FinanceTexts* texts = &t;
        // The values are shared because the dialog's callbacks run at different times: the fields
        // write them, the check and the sending read them.
        auto kind = std::make_shared<QString>(parent ? parent->kind : u"OTHER_OPEX"_s);
        auto name = std::make_shared<QString>();
        auto errors = std::make_shared<FormErrors>();
        const std::optional<QString> parentId = parent ? std::optional(parent->id) : std::nullopt;
        const QString parentName = parent ? parent->name : QString();
        BusinessController* c = &controller();
        auto dialogCall = formDialog(
            this,
            FormDialogParams{
                .actionKey = u"saveCategory"_s,
                .body = [texts, kind, name, errors, parent, parentName,
                         c](QWidget*, const FormEdit& edit) -> QList<QWidget*> {
                    QList<QWidget*> out;
                    if (!parent) {
                        std::vector<std::pair<QVariant, QString>> options;
                        for (const auto& [code, label] : texts->categoryKinds())
                            options.push_back({code, label});
                        out << fieldCaption([](const Strings& s) { return s.finance().catKind(); });
                        out << followingSelect({.value = QVariant(*kind),
                                                .options = options,
                                                .onChanged =
                                                    [kind, edit](const QVariant& value) {
                                                        // A cleared choice keeps the kind there was.
                                                        if (!value.toString().isEmpty())
                                                            edit([&] { *kind = value.toString(); });
                                                    },
                                                .label = texts->catKind()},
                                               u"categoryKind"_s);
                    } else {
                        QLabel* inside = tabroMakeLabel(nullptr, texts->catInside(parentName));
                        inside->setObjectName(u"categoryInside"_s);
                        // Names are typed by people; as plain text something like "<b>" in one
                        // appears as it was written.
                        inside->setTextFormat(Qt::PlainText);
                        retextOnLanguage(inside, [inside, parentName] {
                            inside->setText(Strings::of(inside).finance().catInside(parentName));
                        });
                        tabroStyleLabel(inside, 14, 400, TabroTheme::of().neutrals.muted);
                        out << inside;
                    }
                    out << fieldCaption([](const Strings& s) { return s.finance().name(); });
                    QLineEdit* field = nameField(QString(), edit, name);
                    out << field << new FormFieldError(errors, u"name"_s) << new SimilarNamesHint(*c, field);
                    return out;
                },
                .valid = [name] { return !name->trimmed().isEmpty(); },
                .errors = errors,
                .refresh = [this] { return _load(); },
                .submit =
                    [c, kind, name, parentId]() -> QCoro::Task<void> {
                        // Sent without guard(), unlike switching and deleting: an exception from
                        // the call passes on to formDialog(), which was also given the errors to
                        // show under the field.
                        auto createCall = FinanceApi(*c).createMoneyCategory(
                            {.name = name->trimmed(), .kind = *kind, .parentId = parentId});
                        co_await std::move(createCall);
                    },
                .texts = [inside = parent.has_value()](const Strings& s) {
                    const FinanceTexts& t = s.finance();
                    return FormDialogTexts{.title = inside ? t.catAddInside() : t.catAdd(), .actionLabel = t.create()};
                }});
        const bool added = co_await ticket.step(dialogCall);
        if (!added)
            co_return;
        // The strings are fetched anew, since the language may have changed while the dialog was
        // open.
        showInfo(this, Strings::of(this).finance().catAdded());
        auto loadCall = _load();
        co_await ticket.step(loadCall);
    });
}

QCoro::Task<void> CategoriesScreen::_rename(MoneyCategory category) {
    const QString id = category.id;
    // The id is part of the key, so calls for two categories do not share one.
    return calls().runAwaited(u"rename:"_s + id, [this, category, id](TabroCallTicket& ticket) -> QCoro::Task<void> {
        const QString current = category.name;
        auto name = std::make_shared<QString>(current);
        auto errors = std::make_shared<FormErrors>();
        BusinessController* c = &controller();
        auto dialogCall = formDialog(
            this, FormDialogParams{.actionKey = u"saveCategory"_s,
                                   .body = [name, errors, current](QWidget*, const FormEdit& edit)
                                       -> QList<QWidget*> {
                                       return {fieldCaption([](const Strings& s) { return s.finance().name(); }),
                                               nameField(current, edit, name), new FormFieldError(errors, u"name"_s)};
                                   },
                                   .valid =
                                       [name, current] {
                                           // An unchanged name cannot be saved, and spaces around
                                           // it are no change: with "Rent" as the current name, "
                                           // Rent " and "   " are refused and "Rent 2" is
                                           // accepted.
                                           const QString typed = name->trimmed();
                                           return !typed.isEmpty() && typed != current;
                                       },
                                   .errors = errors,
                                   .refresh = [this] { return _load(); },
                                   .submit = [c, id, name]() -> QCoro::Task<void> {
                                       auto renameCall =
                                           FinanceApi(*c).updateMoneyCategory(id, {.name = name->trimmed()});
                                       co_await std::move(renameCall);
                                   },
                                   .texts = [](const Strings& s) {
                                       return FormDialogTexts{.title = s.finance().catRename(),
                                                              .actionLabel = s.finance().save()};
                                   }});
        const bool renamed = co_await ticket.step(dialogCall);
        if (!renamed)
            co_return;
        showInfo(this, Strings::of(this).finance().saved());
        auto loadCall = _load();
        co_await ticket.step(loadCall);
    });
}

QCoro::Task<void> CategoriesScreen::_switch(MoneyCategory category, bool on) {
    const QString id = category.id;
    return calls().runAwaited(u"switch:"_s + id, [this, id, on](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        // Only the active mark is set in the change, not the name. The category's children are not
        // touched here, though categoryTree() hides them along with it.
        auto switchCall = guard(this, [c, id, on] { return FinanceApi(*c).updateMoneyCategory(id, {.active = on}); });
        const auto switched = co_await ticket.step(switchCall);
        if (!switched)
            co_return;
        const FinanceTexts& t = Strings::of(this).finance();
        // The message tells of the change itself, so it comes before the reload and stands even if
        // that fails.
        showInfo(this, on ? t.catTurnedOn() : t.catTurnedOff());
        auto loadCall = _load();
        co_await ticket.step(loadCall);
    });
}

QCoro::Task<void> CategoriesScreen::_delete(MoneyCategory category) {
    const QString id = category.id;
    return calls().runAwaited(u"delete:"_s + id, [this, category, id](TabroCallTicket& ticket) -> QCoro::Task<void> {
        const FinanceTexts& t = Strings::of(this).finance();
        // Nothing is sent before the question is answered; a refusal ends the call with no message
        // and no reload.
        auto confirmCall = confirmAction(this, t.delete_(), u"confirmDeleteCategory"_s, t.catDeleteText(),
                                         t.catDeleteTitle(category.name));
        const bool confirmed = co_await ticket.step(confirmCall);
        if (!confirmed)
            co_return;
        BusinessController* c = &controller();
        auto deleteCall = guard(this, [c, id] { return FinanceApi(*c).deleteMoneyCategory(id); });
        const auto deleted = co_await ticket.step(deleteCall);
        // After a failure the row stays, as the tree is read again only when the deletion went
        // through.
        if (!deleted)
            co_return;
        showInfo(this, Strings::of(this).finance().catDeleted());
        auto loadCall = _load();
        co_await ticket.step(loadCall);
    });
}

#include "moc_categories_screen.cpp"
