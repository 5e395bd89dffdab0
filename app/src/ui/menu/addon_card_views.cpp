/*
 * Rebuilds the card's widgets from the stored record, the draft and the branch stops whenever
 * AddonCard::redraw runs. The switch, the choices, the stock rows and the dish list each reduce
 * what they show to a shape string and stop early when it is unchanged; the stops use a stale flag
 * instead. Edits go the other way: a callback writes into the draft and then reports the change or
 * queues a redraw. Those callbacks can outlive the widgets of one drawing, so they hold ids and
 * guarded pointers rather than rows or indexes.
 */
#include "ui/menu/addon_card.h"

// The add-on card's drawing: the header and its sale switch, the choices of a new add-on, the
// stock rows, the dishes that offer it with their prices, and the stops by branch.

#include "async/spawn.h"
#include "i18n/common/strings.h"
#include "state/common/branch_records.h"
#include "state/common/business_controller.h"
#include "state/common/money.h"
#include "state/common/record_answers.h"
#include "state/menu/addon_group_records.h"
#include "state/menu/menu_api.h"
#include "ui/common/branch_clock.h"
#include "ui/common/card_parts.h"
#include "ui/common/message_area.h"
#include "ui/common/value_texts.h"
#include "ui/menu/dish_addons.h"
#include "ui/menu/dish_block.h"
#include "ui/menu/menu_rows.h"
#include "ui/menu/stop_dialog.h"
#include "ui/stock/item_picker.h"
#include "widgets/components.h"
#include "widgets/screen_parts.h"

#include <QAction>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

using dish_block::column;

// A choice with its label over it, its help under it and an error under that; the select takes
// its params again in a new language.
QWidget* choiceField(BoundTexts& texts, TextOf label, TabroSelect* select,
                     std::function<TabroSelectParams(const Strings&)> params, TextOf help,
                     const std::optional<QString>& error, const QString& key) {
    auto* box = column(nullptr, 4);
    box->setObjectName(key + QStringLiteral("Field"));
    box->layout()->addWidget(dish_block::label(texts, box, std::move(label), 13, QFont::Medium, mutedInk));
    // The key names three widgets: with "addonKind" the box is "addonKindField", the select itself
    // "addonKind" and an error label would be "addonKindError". Changing a key renames all three
    // together.
    select->setObjectName(key);
    // The select arrives already built with its params, so the first run of the binding is skipped
    // and only later runs set them anew. The lambda is mutable because it keeps that flag between
    // runs.
    texts.bind(select, [select, params = std::move(params), first = true](const Strings& s) mutable {
        if (!first)
            select->setParams(params(s));
        first = false;
    });
    box->layout()->addWidget(select);
    // An empty TextOf means no help line. The error is a fixed string, not a bound text, so it
    // appears or goes only when the whole field is built again.
    if (help)
        box->layout()->addWidget(dish_block::label(texts, box, std::move(help), 12, QFont::Normal, mutedInk));
    if (error)
        box->layout()->addWidget(dish_block::label(box, *error, 12, QFont::Normal, inkOf(LabelInk::problem),
                                                   key + QStringLiteral("Error")));
    return box;
}

} // namespace

// ---- drawing ----------------------------------------------------------------------------------

// The header's title and subtitle from what the card holds now, in the language given.
void AddonCard::headerTexts(const Strings& s) {
    const MenuTexts& m = s.menu();
    // Read from the field, not from the stored record, so the title follows the name while it is
    // typed. A name of spaces alone trims to empty and shows the new add-on title.
    const QString name = _nameField->text().trimmed();
    const std::optional<Addon> stored = storedAddon();
    // A stored add-on opens the subtitle with its own kind; a new one has only the general word,
    // since its kind may still change in the draft.
    QStringList subtitle{stored ? s.goods().modifierKindName(stored->kind) : m.addon()};
    // The group comes from the draft, so a choice shows here before it is saved. An id with no
    // group in the current snapshot adds nothing.
    if (_draft.groupId)
        if (const std::optional<AddonGroup> group = _data.group(*_draft.groupId))
            subtitle << group->name;
    if (_cost)
        subtitle << s.goods().costLine(moneyWhole(*_cost));
    _header->setTitle(name.isEmpty() ? m.newAddonTitle() : name, subtitle.join(QStringLiteral(" · ")));
}

// Brings the whole card in line with its state and may be called at any time, as unchanged parts
// return early. Anything new that a part shows has to go into that part's shape, or the part keeps
// its old widgets after the value changes. Layout comes last because it needs to know which parts
// are visible.
void AddonCard::redraw() {
    const bool edit = allows(QStringLiteral("recipe/edit"));
    const bool existing = _record.has_value();
    const std::optional<Addon> stored = storedAddon();
    headerTexts(Strings::of(this));
    for (MenuTextField* field : {_nameField, _nameKkField, _articleField, _priceInput})
        field->setEditable(edit);
    _nameField->setError(_nameError);
    _priceInput->setError(_priceError);

    // Only a stored add-on can be hidden; a new one has no stored state and so counts as not
    // hidden.
    const bool hidden = stored && !stored->active;
    showHidden(hidden, &MenuTexts::addonHidden, &MenuTexts::giveBack, edit);
    redrawSwitch();
    redrawChoices();
    redrawDeltas(edit);
    _dishes.redraw(this, _draft, _badSize, candidates(), dishesRead().categoryNames,
                   _priceInput->text().trimmed(), edit);
    redrawStops();

    // The map can hold a branch with an empty list, so its size says nothing about stops. The
    // section appears once at least one branch has a record.
    bool anyStops = false;
    for (const QList<MenuStop>& list : std::as_const(_stops))
        anyStops = anyStops || !list.isEmpty();
    // Without a value there is no bar. An existing card gets one only when it was changed, a new
    // card from the start: with the hint and a disabled button until something is entered. While a
    // save runs the button stays disabled and cancel is withheld, so the same draft is not sent
    // twice.
    std::optional<BarShape> bar;
    if (edit && (!existing || _dirty))
        bar = BarShape{.saveText =
                           [existing](const Strings& now) {
                               return existing ? now.common().save() : now.menu().createAddon();
                           },
                       .saveKey = QStringLiteral("saveAddon"),
                       .cancel = existing && !_saving,
                       .hint = !existing && !_dirty ? TextOf(&MenuTexts::newCardNote) : TextOf(),
                       .enabled = _dirty && !_saving};
    // The order here is the order on the card. Stops need a stored add-on, and the remove button
    // also needs the edit right and an add-on that is not already hidden.
    layOut({{_header, true},
            {hiddenSection(), hidden},
            {_fields, true},
            {_deltasSection, true},
            {_dishes.section(), true},
            {_stopsHolder, existing && anyStops},
            {removeButton()->parentWidget(), existing && edit && !hidden}},
           bar);
}

// Offers the sale switch for a stored, active add-on to a user who may manage stops. The shape has
// three values: empty for no switch, "stop" when the current branch has stop records, "sale" when
// it has none.
void AddonCard::redrawSwitch() {
    const std::optional<Addon> stored = storedAddon();
    const bool shown = stored && allows(QStringLiteral("stopList/manage")) && stored->active;
    const bool stopped = shown && !_stopsHere().isEmpty();
    const QString shape = shown ? (stopped ? QStringLiteral("stop") : QStringLiteral("sale")) : QString();
    if (shape == _switchShape)
        return;
    _switchShape = shape;
    // Only direct children are dropped; whatever lies deeper belongs to them and goes with them.
    for (QWidget* old : _switchHolder->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        tabroDropLater(old);
    if (shown) {
        const MenuTexts& m = Strings::of(this).menu();
        const QPointer<AddonCard> card(this);
        auto* choice = new TabroSegmented(
            {.segments = {{.value = false, .label = m.onSale(), .key = QStringLiteral("saleOn")},
                          {.value = true, .label = m.markStop(), .key = QStringLiteral("saleStop")}},
             .selected = stopped,
             .onChanged =
                 [card, stopped](const QVariant& v) {
                     // The state the switch was drawn with is captured, so choosing the segment
                     // already selected sends nothing.
                     if (!card || v.toBool() == stopped)
                         return;
                     // A stop goes through its own task; a return needs a current branch and
                     // passes the records found there at the moment of the click. With no current
                     // branch nothing is sent, and the redraw below puts the switch back.
                     if (v.toBool())
                         spawn(card->_stop(), QStringLiteral("addon stop"));
                     else if (const std::optional<Branch>& here = card->controller().currentBranch())
                         spawn(card->_lift(here->id, card->_stopsHere()), QStringLiteral("addon lift"));
                     // The switch follows the stops, not the click.
                     card->_switchShape.clear();
                     // The shape was cleared so that this redraw rebuilds the switch even if the
                     // stops stayed as they were. For instance, a click on stop that is then
                     // cancelled leaves the shape at "sale"; compared with itself it would return
                     // early and keep the clicked segment lit. The redraw waits for the next turn
                     // because it drops the very control whose callback is running.
                     QTimer::singleShot(0, card, [card] {
                         if (card)
                             card->redraw();
                     });
                 },
             .compact = true},
            _switchHolder);
        choice->setObjectName(QStringLiteral("saleSwitch"));
        // Only the labels are replaced in the current params, so a language change keeps the
        // selection. The indexes follow the order above: 0 is on sale, 1 is stopped.
        boundTexts(this).bind(choice, [choice](const Strings& now) {
            TabroSegmented::Params p = choice->params();
            p.segments[0].label = now.menu().onSale();
            p.segments[1].label = now.menu().markStop();
            choice->setParams(std::move(p));
        });
        _switchHolder->layout()->addWidget(choice);
    }
    // The header's height depends on its width and its contents, and the switch has just come or
    // gone, so the height is worked out again for the same width.
    _header->updateGeometry();
    _header->resize(_header->width(), _header->heightForWidth(_header->width()));
}

// Kind, replaced item and group are chosen only while the add-on has no record. With a record the
// shape is empty, so a card opened on an existing add-on returns at once, and a card that has just
// gained its record drops the selects.
void AddonCard::redrawChoices() {
    QString shape;
    // With kind ADD, nothing else chosen, 12 items and 3 groups this gives "ADD||||12|3". Items
    // and groups enter only by their number, so a renamed one alone does not rebuild the selects.
    if (!_record)
        shape = QStringList{_draft.kind,
                            _draft.replacesItemId.value_or(QString()),
                            _draft.groupId.value_or(QString()),
                            _replacesError.value_or(QString()),
                            QString::number(_data.items().size()),
                            QString::number(_data.groups().size())}
                    .join(u'|');
    if (shape == _choicesShape)
        return;
    _choicesShape = shape;
    for (QWidget* old : _choices->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        tabroDropLater(old);
    // The old selects are on their way out, so the pointers are cleared before the early return; a
    // card with a record must not keep them.
    _kindSelect = _replacesSelect = _groupSelect = nullptr;
    if (_record)
        return;
    const Strings& s = Strings::of(this);
    BoundTexts& texts = boundTexts(this);
    const QPointer<AddonCard> card(this);
    // Each choice redraws after its popup closed, never inside its own signal.
    const auto later = [card] {
        QTimer::singleShot(0, card, [card] {
            if (card)
                card->redraw();
        });
    };
    // Each select's params in a language, from what the draft holds when they are asked.
    const auto kindParams = [card, later](const Strings& now) {
        std::vector<std::pair<QVariant, QString>> kinds;
        for (const char* code : {"ADD", "VARIANT", "REPLACE"})
            kinds.emplace_back(QString::fromLatin1(code), now.goods().modifierKindName(QString::fromLatin1(code)));
        return TabroSelectParams{.value = QVariant(card->_draft.kind),
                                 .options = kinds,
                                 .onChanged =
                                     [card, later](const QVariant& v) {
                                         if (!card)
                                             return;
                                         // An empty value falls back to ADD, so a choice made here
                                         // never leaves the kind empty. The error about the
                                         // replaced item belongs to the previous kind and is
                                         // cleared, while the item itself stays in the draft and
                                         // is there again if REPLACE is chosen once more.
                                         card->_draft.kind =
                                             v.toString().isEmpty() ? QStringLiteral("ADD") : v.toString();
                                         card->_replacesError.reset();
                                         later();
                                     },
                                 .label = now.goods().modifierKind()};
    };
    _kindSelect = new TabroSelect(kindParams(s));
    std::vector<QWidget*> fields{choiceField(
        texts, [](const Strings& now) { return now.goods().modifierKind(); }, _kindSelect, kindParams, TextOf(),
        std::nullopt, "addonKind")};
    // The replaced item matters only for this kind. As the kind is part of the shape, the redraw
    // after a change of kind adds or removes this field.
    if (_draft.kind == u"REPLACE") {
        const auto replacesParams = [card, later](const Strings& now) {
            std::vector<std::pair<QVariant, QString>> items;
            // Items that are not offered are left out of the options, though the snapshot still
            // holds them.
            for (const MenuStockItem& item : card->_data.stockItems())
                if (item.offered)
                    items.emplace_back(item.id, plainText(item.name));
            const std::optional<QString>& replaces = card->_draft.replacesItemId;
            return TabroSelectParams{.value = replaces ? std::optional<QVariant>(*replaces) : std::nullopt,
                                     .options = items,
                                     .onChanged =
                                         [card, later](const QVariant& v) {
                                             if (!card)
                                                 return;
                                             // An empty value becomes no value, so a chosen item
                                             // is never present but blank. The group choice below
                                             // keeps the same rule.
                                             card->_draft.replacesItemId =
                                                 v.toString().isEmpty() ? std::nullopt : std::optional(v.toString());
                                             card->_replacesError.reset();
                                             later();
                                         },
                                     .emptyText = now.emptyChoice(QStringLiteral("items")),
                                     .label = now.goods().replaces()};
        };
        _replacesSelect = new TabroSelect(replacesParams(s));
        fields.push_back(choiceField(
            texts, [](const Strings& now) { return now.goods().replaces(); }, _replacesSelect, replacesParams,
            TextOf(), _replacesError, "addonReplaces"));
    }
    const auto groupParams = [card, later](const Strings& now) {
        std::vector<std::pair<QVariant, QString>> groups;
        // Inactive groups are not offered for a new add-on.
        for (const AddonGroup& group : card->_data.groups())
            if (group.active)
                groups.emplace_back(group.id, plainText(group.name));
        const std::optional<QString>& groupId = card->_draft.groupId;
        return TabroSelectParams{.value = groupId ? std::optional<QVariant>(*groupId) : std::nullopt,
                                 .options = groups,
                                 .onChanged =
                                     [card, later](const QVariant& v) {
                                         if (!card)
                                             return;
                                         card->_draft.groupId =
                                             v.toString().isEmpty() ? std::nullopt : std::optional(v.toString());
                                         later();
                                     },
                                 .emptyText = now.emptyChoice(QStringLiteral("addonGroups")),
                                 .label = now.menu().addonGroupWord()};
    };
    _groupSelect = new TabroSelect(groupParams(s));
    fields.push_back(choiceField(texts, &MenuTexts::addonGroupWord, _groupSelect, groupParams,
                                 &MenuTexts::addonGroupHelp, std::nullopt, "addonGroup"));
    auto* grid = new FieldGrid(fields, 260, _choices);
    _choices->layout()->addWidget(grid);
    grid->show();
}

// Draws one line per stock item of the draft with its gross and net, then the amounts stored for
// single sizes as plain text. Fields can be edited only when both the user's right and the card's
// own _deltasEditable() allow it.
void AddonCard::redrawDeltas(bool edit) {
    const bool editable = edit && _deltasEditable();
    QStringList ids;
    for (const AddonDraft::DeltaRow& row : _draft.deltaRows)
        ids << row.itemId;
    // Items a and b, no size rows, editable, wide, 12 stock items give "a,b|0|ew12". The
    // quantities are left out on purpose: typing changes the draft, and a rebuild on each
    // keystroke would take the field and its cursor away. A quantity changed in the draft by other
    // means therefore needs the shape cleared to be seen.
    const QString shape = ids.join(u',') + u'|' + QString::number(_draft.sizeDeltas.size()) + u'|' +
                          (editable ? u'e' : u'r') + (wide() ? u'w' : u'n') +
                          QString::number(_data.items().size());
    QSet<QString> taken(ids.begin(), ids.end());
    // Set before the early return, so the picker's visibility is right even when the rows are not
    // drawn again.
    _picker->setVisible(editable);
    if (shape == _deltasShape)
        return;
    _deltasShape = shape;
    // Remembers the layout the rows were drawn in; widthChanged compares it with the current width
    // to decide on a redraw.
    _deltasWide = wide();
    _picker->setItems(_data.items(), taken);
    tabroDropLater(_deltaRowsBox);
    // These point into the box just dropped. They must be emptied before new rows are made, or a
    // gross field could reach a net field of the old drawing.
    _netFields.clear();
    BoundTexts& texts = boundTexts(this);
    const QPointer<AddonCard> card(this);
    auto* box = column(nullptr, 10);
    _deltaRowsBox = box;
    _deltasBody->insertWidget(0, box);
    if (_draft.deltaRows.isEmpty() && _draft.sizeDeltas.isEmpty())
        box->layout()->addWidget(dish_block::label(texts, box, &MenuTexts::addonTakesNothing, 14, QFont::Normal,
                                                   mutedInk, "addonTakesNothing"));
    const bool wideRows = wide();
    constexpr int kField = 110;
    // Column captions make sense only when each item is a single row. In the narrow layout every
    // field carries its own caption instead, and with no rows there is nothing to head.
    if (wideRows && !_draft.deltaRows.isEmpty()) {
        auto* head = new QWidget(box);
        auto* row = new QHBoxLayout(head);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(10);
        row->addWidget(dish_block::label(texts, head, &MenuTexts::product, 12, QFont::Normal, mutedInk), 1);
        for (const TextOf& caption : {TextOf(&MenuTexts::gross), TextOf(&MenuTexts::net)}) {
            QLabel* label = dish_block::label(texts, head, caption, 12, QFont::Normal, mutedInk);
            label->setFixedWidth(kField);
            row->addWidget(label);
        }
        // Rows have a remove button only when editable, so only then does the head leave space at
        // its right end to keep the captions over their fields.
        row->addSpacing(editable ? 58 : 0);
        box->layout()->addWidget(head);
    }
    for (qsizetype i = 0; i < _draft.deltaRows.size(); ++i) {
        const AddonDraft::DeltaRow& d = _draft.deltaRows[i];
        const QString item = d.itemId;
        const QString unit = unitOf(item);
        const QString baseUnit = unitCodeOf(item);
        auto* line = new QWidget(box);
        line->setObjectName(QStringLiteral("deltaLine-") + item);
        // Both quantity fields of the row write their text back into it.
        const auto quantity = [&](QString AddonDraft::DeltaRow::*member, const QString& key, TextOf caption,
                                  std::optional<QString> hint) {
            // The member pointer picks gross or net, so one lambda serves both. It captures by
            // reference and is used only within this pass of the loop, while the callback inside
            // copies what it needs for later.
            auto* field = new NumField({.text = d.*member,
                                        .unit = unit,
                                        .onChange =
                                            [card, item, member](const QString& typed) {
                                                if (!card)
                                                    return;
                                                // The row is looked up by item id at the time of
                                                // typing, because rows may have been removed since
                                                // the field was made and an index would then hit
                                                // another item.
                                                for (AddonDraft::DeltaRow& r : card->_draft.deltaRows)
                                                    if (r.itemId == item)
                                                        r.*member = typed;
                                                // An empty net shows the gross it stands for.
                                                NumField* net = card->_netFields.value(item);
                                                // With gross "120" and net left empty, the net field
                                                // hints 120; changing gross to "150" moves the hint
                                                // to 150 at once, without a rebuild. Typing in the
                                                // net field leaves its hint alone.
                                                if (member == &AddonDraft::DeltaRow::gross && net)
                                                    net->setPlaceholderText(typed.trimmed());
                                                card->changed();
                                            },
                                        .enabled = editable,
                                        .width = kField,
                                        .hint = hint,
                                        .label = caption(Strings::of(this))});
            field->setObjectName(key + item);
            // The hint follows what is typed: only the name and the unit change with the language.
            texts.bind(field, [field, caption, baseUnit](const Strings& s) {
                field->setAccessibleName(caption(s));
                field->setUnit(s.common().unit(baseUnit));
            });
            return field;
        };
        NumField* gross =
            quantity(&AddonDraft::DeltaRow::gross, QStringLiteral("deltaGross-"), &MenuTexts::gross, std::nullopt);
        NumField* net =
            quantity(&AddonDraft::DeltaRow::net, QStringLiteral("deltaNet-"), &MenuTexts::net, d.gross.trimmed());
        // Registered so that the gross field of the same item can find it.
        _netFields.insert(item, net);
        TabroCloseButton* remove = nullptr;
        if (editable) {
            remove = new TabroCloseButton(
                [card, item] {
                    if (!card)
                        return;
                    // Removal changes the list of ids in the shape, so the next redraw builds the
                    // rows anew and hands the picker a set without this item.
                    card->_draft.deltaRows.removeIf(
                        [&](const AddonDraft::DeltaRow& r) { return r.itemId == item; });
                    card->changed();
                },
                line);
            remove->setObjectName(QStringLiteral("removeDelta-") + item);
            texts.toolTip(remove, &MenuTexts::removeFromComposition);
        }
        QLabel* name = dish_block::label(line, nameOf(item), 14, QFont::Medium, textInk);
        // Wide rows put name, gross, net and the button on one line. Narrow ones put the name
        // above and the captioned fields under it, with the button aligned to the bottom so it
        // stands beside the fields and not their captions.
        if (wideRows) {
            auto* row = new QHBoxLayout(line);
            row->setContentsMargins(0, 0, 0, 0);
            row->setSpacing(10);
            row->addWidget(name, 1);
            row->addWidget(gross);
            row->addWidget(net);
            if (remove)
                row->addWidget(remove);
        } else {
            auto* lines = new QVBoxLayout(line);
            lines->setContentsMargins(0, 0, 0, 0);
            lines->setSpacing(6);
            lines->addWidget(name);
            auto* row = new QHBoxLayout;
            row->setSpacing(10);
            for (const auto& [caption, field] : {std::pair{TextOf(&MenuTexts::gross), gross},
                                                 std::pair{TextOf(&MenuTexts::net), net}}) {
                auto* captioned = new Captioned(caption(Strings::of(this)), field, line);
                texts.bind(captioned, [captioned, caption](const Strings& s) {
                    if (auto* label = captioned->findChild<QLabel*>(QStringLiteral("caption"), Qt::FindDirectChildrenOnly))
                        label->setText(caption(s));
                });
                row->addWidget(captioned);
            }
            row->addStretch(1);
            if (remove)
                row->addWidget(remove, 0, Qt::AlignBottom);
            lines->addLayout(row);
        }
        box->layout()->addWidget(line);
    }
    // Amounts stored for one size are shown but not edited here. Every record in this list must
    // carry a size id, as it is read without a check. Names and quantity are fixed when drawn;
    // only the sentence and the unit follow the language.
    for (const AddonStockRow& record : _draft.sizeDeltas) {
        box->layout()->addWidget(dish_block::label(
            texts, box,
            [name = nameOf(record.itemId), qty = decimalText(record.grossQtyDelta.value_or(QString())),
             code = unitCodeOf(record.itemId), size = _sizeName(*record.productVariantId)](const Strings& s) {
                return s.menu().deltaForSize(name, qty + u' ' + s.common().unit(code), size);
            },
            13, QFont::Normal, mutedInk, "deltaForSize"));
    }
    // A widget made under a parent that is already visible starts hidden in Qt, so the finished
    // box is shown explicitly.
    box->show();
}

// ---- The dishes ---------------------------------------------------------------------------------

CardSection* AddonDishesSection::build(QWidget* card, Hooks hooks) {
    // Runs once, before the first redraw, which uses the search field, the body and the count
    // holder made here.
    _hooks = std::move(hooks);
    // The search keeps its text and focus while the list under it is redrawn.
    auto* dishes = column(nullptr, 10);
    _body = static_cast<QVBoxLayout*>(dishes->layout());
    _search = new QLineEdit(dishes);
    _search->setObjectName(QStringLiteral("addonDishSearch"));
    _search->setClearButtonEnabled(true);
    _search->addAction(searchIcon(TabroTheme::of(card).neutrals.icon), QLineEdit::LeadingPosition);
    // The query is stored before the hook runs, since the redraw it leads to reads it. It is
    // trimmed and lowercased here and compared with lowercased names, so " Tea" finds "Iced tea".
    // The card is the context object, so the connection ends with it.
    QObject::connect(_search, &QLineEdit::textChanged, card, [this](const QString& text) {
        _query = text.trimmed().toLower();
        _hooks.searched();
    });
    _body->addWidget(_search);
    auto* count = new QWidget;
    _countHolder = new QHBoxLayout(count);
    _countHolder->setContentsMargins(0, 0, 0, 0);
    _section =
        new CardSection({.title = QString(), .badges = {count}, .body = dishes, .note = QString()}, card);
    _section->setObjectName(QStringLiteral("addonDishes"));
    return _section;
}

// Composite sizes are left out. Ticking, counting and the price fields all go through this
// function, so they agree on what belongs to a dish. A dish with composite sizes only gives an
// empty list and cannot become ticked.
QList<DishSize> AddonDishesSection::sizesOf(const Dish& dish) {
    QList<DishSize> sizes;
    for (const DishSize& size : dish.sizes)
        if (size.kind != u"COMPOSITE")
            sizes << size;
    return sizes;
}

// One ticked size is enough to count the dish as ticked. With sizes S, M and L and only M chosen,
// a tap clears M; the next tap chooses all three. Typed prices stay in the draft when a size is
// cleared, so they come back when it is ticked again.
void AddonDishesSection::tick(AddonDraft& draft, const Dish& dish) {
    const QList<DishSize> sizes = sizesOf(dish);
    const bool ticked = std::any_of(sizes.begin(), sizes.end(), [&](const DishSize& size) {
        return draft.chosenSizes.contains(size.id);
    });
    for (const DishSize& size : sizes) {
        const QString& sizeId = size.id;
        if (ticked)
            draft.chosenSizes.removeAll(sizeId);
        else if (!draft.chosenSizes.contains(sizeId))
            draft.chosenSizes << sizeId;
    }
    _hooks.changed();
}

void AddonDishesSection::redraw(QWidget* card, AddonDraft& draft, QString& badSize, const QList<Dish>& all,
                                const QHash<QString, QString>& categoryNames, const QString& general,
                                bool edit) {
    // The search appears from the ninth dish on; with 8 or fewer the list is short enough to do
    // without it.
    _search->setVisible(all.size() > 8);
    // Two ticked sizes, the query "tea", edit allowed, 12 dishes and a general price of 900 give
    // "s1,s2|tea|e12|900". Typed size prices, the size in error and dish names are not part of it,
    // so typing keeps its field; a change to those alone needs forget() before the redraw.
    const QString shape = draft.chosenSizes.join(u',') + u'|' + _query + u'|' + (edit ? u'e' : u'r') +
                          QString::number(all.size()) + u'|' + general;
    if (shape == _shape)
        return;
    _shape = shape;
    const MenuTexts& m = Strings::of(card).menu();
    BoundTexts& texts = boundTexts(card);
    const QPointer<QWidget> alive(card);
    // Callbacks write through these pointers long after this call returns. Both must point into
    // the card, so that the check on the guarded card pointer covers them too.
    AddonDraft* edited = &draft;
    QString* bad = &badSize;

    // Counts dishes, not sizes: the inner loop stops at the first ticked size, so a dish with
    // three ticked sizes adds one. It runs over all dishes whatever the search, and a count of
    // zero turns the chip to the attention status.
    int ticked = 0;
    for (const Dish& dish : all)
        for (const DishSize& size : sizesOf(dish))
            if (draft.chosenSizes.contains(size.id)) {
                ++ticked;
                break;
            }
    tabroDropLater(_count);
    _count = texts.text(
        new TabroChip(m.addonDishesCount(ticked), ticked > 0 ? TabroStatus::neutral : TabroStatus::attention),
        [ticked](const Strings& s) { return s.menu().addonDishesCount(ticked); });
    _count->setObjectName(QStringLiteral("addonDishesCount"));
    _countHolder->addWidget(_count);

    tabroDropLater(_list);
    auto* list = column(nullptr, 8);
    _list = list;
    _body->addWidget(list);
    int shown = 0;
    for (const Dish& dish : all) {
        const QString& name = dish.name;
        // An empty query is contained in every name, so without a search the whole list is shown.
        if (!name.toLower().contains(_query))
            continue;
        ++shown;
        const QString& dishId = dish.id;
        const QList<DishSize> sizes = sizesOf(dish);
        QList<DishSize> chosen;
        for (const DishSize& size : sizes)
            if (draft.chosenSizes.contains(size.id))
                chosen << size;
        auto* block = column(list, 6);
        block->setObjectName(QStringLiteral("addonDish-") + dishId);
        list->layout()->addWidget(block);
        auto* face = new QWidget;
        auto* faceRow = new QHBoxLayout(face);
        faceRow->setContentsMargins(6, 6, 6, 6);
        faceRow->setSpacing(10);
        auto* box = new QCheckBox(face);
        box->setChecked(!chosen.isEmpty());
        // The box only pictures the state. Mouse events pass through to the pressable row around
        // it and it takes no focus, so a tap on the box or beside it does the same single toggle.
        box->setAttribute(Qt::WA_TransparentForMouseEvents);
        box->setFocusPolicy(Qt::NoFocus);
        box->setEnabled(edit);
        faceRow->addWidget(box);
        auto* words = column(face, 2);
        words->layout()->addWidget(dish_block::label(words, name, 14, QFont::Medium, textInk));
        words->layout()->addWidget(dish_block::label(words,
                                                     categoryNames.value(dish.categoryId.value_or(QString())),
                                                     12, QFont::Normal, mutedInk));
        faceRow->addWidget(words, 1);
        std::function<void()> onTap;
        // The dish is captured by value because the list it came from may be replaced by a new
        // snapshot before the tap. Without the edit right the callback stays empty.
        if (edit)
            onTap = [this, alive, edited, dish] {
                if (alive)
                    tick(*edited, dish);
            };
        auto* row = new TabroPressable(face, onTap, 10, block);
        row->setObjectName(QStringLiteral("addonDishOn-") + dishId);
        block->layout()->addWidget(row);
        // Prices appear only for ticked sizes and only when editing; a reader sees the ticks
        // alone.
        if (edit && !chosen.isEmpty()) {
            auto* prices = new QWidget(block);
            auto* wrap = new QHBoxLayout(prices);
            wrap->setContentsMargins(34, 0, 0, 0);
            wrap->setSpacing(14);
            for (const DishSize& size : chosen) {
                const QString sizeId = size.id;
                const QString label = size.sizeLabel.isEmpty() ? size.name : size.sizeLabel;
                auto* field = new NumField({.text = draft.sizePrices.value(sizeId),
                                            .unit = QStringLiteral("₸"),
                                            .onChange =
                                                [this, alive, edited, bad, sizeId](const QString& text) {
                                                    if (!alive)
                                                        return;
                                                    // The raw text is kept, empty included, under the
                                                    // size id. An empty field shows the general price as
                                                    // its hint.
                                                    edited->sizePrices.insert(sizeId, text);
                                                    // Typing into the size marked as wrong clears the
                                                    // mark at once, since the shape does not see it. The
                                                    // field is found by its object name because it does
                                                    // not exist yet when this callback is made.
                                                    if (*bad == sizeId) {
                                                        bad->clear();
                                                        if (auto* f = alive->findChild<NumField*>(
                                                                QStringLiteral("addonSizePrice-") + sizeId))
                                                            f->setError(false);
                                                    }
                                                    _hooks.changed();
                                                },
                                            .width = 110,
                                            .hint = general,
                                            .error = badSize == sizeId,
                                            .label = m.addonPriceForSize(label)});
                field->setObjectName(QStringLiteral("addonSizePrice-") + sizeId);
                texts.bind(field, [field, label](const Strings& s) {
                    field->setAccessibleName(s.menu().addonPriceForSize(label));
                });
                auto* entry = new QWidget(prices);
                auto* entryRow = new QHBoxLayout(entry);
                entryRow->setContentsMargins(0, 0, 0, 0);
                entryRow->setSpacing(6);
                entryRow->addWidget(dish_block::label(entry, label, 13, QFont::Normal, textInk));
                entryRow->addWidget(field);
                wrap->addWidget(entry);
            }
            wrap->addStretch(1);
            block->layout()->addWidget(prices);
        }
    }
    if (shown == 0)
        list->layout()->addWidget(dish_block::label(texts, list, &MenuTexts::nothingFound, 14, QFont::Normal,
                                                    mutedInk, "addonNothingFound"));
    list->show();
}

// Uses a flag rather than a shape: whoever changes the stops has to set _stopsStale, or the old
// rows stay. The right to manage stops is also read only when the section is built.
void AddonCard::redrawStops() {
    if (!_stopsStale)
        return;
    _stopsStale = false;
    tabroDropLater(_stopsSection);
    _stopsSection = nullptr;
    BoundTexts& texts = boundTexts(this);
    const QPointer<AddonCard> card(this);
    const bool canStop = allows(QStringLiteral("stopList/manage"));
    // Captures by reference, so it is good only while this function runs; the inner callbacks copy
    // the values they keep. It needs a non-empty list, as it reads the first record.
    const StoppedRow stopped = [&](const Branch& b, const QList<MenuStop>& list, QWidget* parent) {
        // The first record speaks for the branch; a return gives back all of them.
        const MenuStop& first = list.first();
        const std::optional<QString> channel = first.onlyChannel();
        const QString reason = first.reason.trimmed();
        // Each branch's moment in that branch's own zone.
        const QString when = BranchClock(b.timezone).format(stopMoment(first));
        TabroButton* lift = nullptr;
        // Without the right there is no button and a null goes to the row. The button holds the
        // records it was drawn with, so it gives back exactly the stops listed in that row.
        if (canStop)
            lift = texts.text(new TabroButton({.action =
                                                   [card, branch = b.id, list] {
                                                       if (card)
                                                           spawn(card->_lift(branch, list),
                                                                 QStringLiteral("addon lift"));
                                                   },
                                               .kind = TabroButtonKind::secondary,
                                               .compact = true,
                                               .key = QStringLiteral("lift-") + b.id}),
                              &MenuTexts::giveBack);
        return stopBranchRow(
            texts, b.id, b.name,
            texts.text(new TabroChip(QString(), TabroStatus::problem), &MenuTexts::markStop),
            [channel, when, reason](const Strings& now) -> QString {
                // The channel name, the "everywhere" word and the missing reason are worded anew
                // per language; the moment and a typed reason stay as captured.
                const MenuTexts& m = now.menu();
                const QString where = channel ? m.onlyIn(m.channel(*channel)) : m.everywhereLower();
                return m.manualSince(where, when) + QStringLiteral(" · ") +
                       m.reasonOf(reason.isEmpty() ? m.reasonNotGiven() : reason);
            },
            lift, parent);
    };
    QWidget* body = stopRows(texts, controller().branches(), _stops, &MenuTexts::onSale, stopped);
    auto* section = new CardSection({.body = body, .note = QString()}, _stopsHolder);
    section->setObjectName(QStringLiteral("stopsSection"));
    texts.bind(section, [section](const Strings& now) {
        section->setTitle(now.menu().stopByBranches());
        section->setNote(now.menu().addonStopNote());
    });
    _stopsHolder->layout()->addWidget(section);
    section->show();
    _stopsSection = section;
}

void AddonCard::widthChanged(WidthClass now) {
    MenuRecordCard<Addon>::widthChanged(now);
    // Drawn on the next turn, once the resize that changed the class is over.
    QTimer::singleShot(0, this, [card = QPointer<AddonCard>(this)] {
        // Compares with the width the rows were last drawn in, so a resize that goes from wide to
        // narrow and back before this turn causes no redraw.
        if (card && card->_deltasWide != card->wide())
            card->redraw();
    });
}
