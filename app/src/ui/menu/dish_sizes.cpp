/*
 * Builds the sizes section of the dish card from the rows of the draft, which stay the one source
 * of what is shown. Typing writes into a draft row and refreshes only the figures; a change of
 * structure, such as adding, dropping or opening a size, goes through rebuild(), which makes the
 * whole section anew. Price fields and the blocks of open sizes are carried over a rebuild by key,
 * and those no row took again are dropped at its end. Handlers hold a guarded pointer to the
 * section and look their row up by key, because rows and widgets may be replaced between making a
 * handler and running it.
 */
#include "ui/menu/dish_sizes.h"

#include "api/uuid.h"
#include "async/awaiters.h"
#include "i18n/common/strings.h"
#include "state/common/business_controller.h"
#include "state/common/money.h"
#include "theme/tabro_style.h"
#include "ui/common/branch_clock.h"
#include "ui/common/card_parts.h"
#include "ui/common/retext.h"
#include "ui/common/value_texts.h"
#include "ui/menu/dish_block.h"
#include "ui/menu/dish_bundle.h"
#include "ui/menu/menu_card_parts.h"
#include "ui/menu/menu_data.h"
#include "ui/menu/menu_rows.h"
#include "ui/menu/size_packaging.h"
#include "ui/menu/size_prices.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/screen_parts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>

namespace {

using dish_block::column;
using dish_block::label;

} // namespace

// No rows are made here: the layout stays empty until the first rebuild(), and updateRowFigures()
// has nothing to fill before that.
DishSizes::DishSizes(Params params, QWidget* parent) : QWidget(parent), _p(std::move(params)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The cost lines join figures computed from the rows to their words.
    boundTexts(this).bind(this, [this](const Strings&) { updateRowFigures(); });
}

std::optional<QString> DishSizes::costOf(const DishSizeRow& row) const {
    return dishCostOf(row, *_p.costs);
}

// The width decides which cells exist, not just how they are placed: cost and margin are columns
// when wide and one line in the details when narrow. Hence a rebuild, skipped when nothing
// changed.
void DishSizes::setWide(bool wide) {
    if (wide == _wide)
        return;
    _wide = wide;
    rebuild();
}

// The flag outlives this rebuild and keeps the error line in later ones, until an edit made
// through a size row's own fields clears it.
void DishSizes::showPriceError() {
    _priceError = true;
    rebuild();
}

// Reaches the switches by the object names makeSizeDetails() gives them, so the prefix must stay
// the same in both places. No rebuild is needed; a switch made later takes its state from dirty()
// instead.
void DishSizes::enableProduced(bool enabled) {
    for (TabroSwitchRow* produced : findChildren<TabroSwitchRow*>())
        if (produced->objectName().startsWith(u"produced-"))
            produced->setEnabled(enabled);
}

// Gives back the widget kept under the key, or makes one when there is none or the old one was
// destroyed, which the guarded pointer shows as null. On a hit make is not called, so the
// parameters inside it count only at creation; whatever has to follow newer data must be in the
// key or be set by the caller. Marking the key as used is what saves the block from dropUnused().
// The caller still has to put it into a layout.
QWidget* DishSizes::keptBlock(const QString& key, const std::function<QWidget*()>& make) {
    QPointer<QWidget>& kept = _blocks[key];
    if (!kept)
        kept = make();
    _usedBlocks.insert(key);
    kept->show();
    return kept;
}

void DishSizes::addSize() {
    draft().addSize(uuidV7());
    rebuild();
    _p.onChanged();
    // The label field is found by the name makeSizeRow() gave it during the rebuild: with three
    // rows after adding, that is sizeLabel-new-2. Focus waits for the event loop, and the timer
    // dies with the field if another rebuild removes it first.
    if (auto* edit = findChild<QLineEdit*>(QStringLiteral("sizeLabel-new-") +
                                           QString::number(draft().rows.size() - 1)))
        QTimer::singleShot(0, edit, [edit] { edit->setFocus(); });
}

// Only a row without a saved size can go this way. The index is checked here because the press
// that chose it is handled later, from a timer.
void DishSizes::dropNewSize(int index) {
    if (index < 0 || index >= draft().rows.size() || draft().rows[index].variant)
        return;
    draft().rows.removeAt(index);
    rebuild();
    _p.onChanged();
}

// Refreshes the computed texts in place, so typing a price never replaces the field being typed
// in. View i belongs to draft row i; the double bound covers moments when the two lists differ in
// length, such as after the draft changed and before the rebuild. Views a row did not make are
// null and skipped.
void DishSizes::updateRowFigures() {
    const MenuTexts& m = Strings::of(this).menu();
    for (qsizetype i = 0; i < draft().rows.size() && i < _rowViews.size(); ++i) {
        const DishSizeRow& row = draft().rows[i];
        const RowViews& v = _rowViews[i];
        const std::optional<QString> cost = costOf(row);
        const std::optional<qint64> margin = DishDraft::margin(row.price, cost);
        if (v.margin)
            v.margin->setText(margin ? QString::number(*margin) + QStringLiteral(" %") : QString());
        // Cost and margin share one line here. A margin of 60 adds the margin title and "60 %"
        // after the cost; with a cost but no margin only the cost stays, and with no cost the line
        // is hidden.
        if (v.costLine) {
            QString text =
                cost ? m.costColumn() + QStringLiteral(": ") + tenge(moneyOfTiyn(tiynOf(*cost))) : QString();
            if (cost && margin)
                text += QStringLiteral(" · ") + m.marginColumn() + QStringLiteral(": ") +
                        QString::number(*margin) + QStringLiteral(" %");
            v.costLine->setText(text);
            v.costLine->setVisible(cost.has_value());
        }
        // The mark needs all of these at once: a saved, active size, its prices loaded, no general
        // price in force at the present menu time, and an empty price field. Prices that were not
        // loaded therefore never read as a missing price, and typing one hides the mark before it
        // is saved.
        if (v.noPrice)
            v.noPrice->setVisible(
                row.variant && row.variant->active && loadedPrices().contains(row.id()) &&
                !DishDraft::generalPrice(loadedPrices().value(row.id()), BranchClock::menuNow()()) &&
                row.price.trimmed().isEmpty());
        // An empty field is no error, only text that wholeTenge() does not accept.
        if (v.price)
            v.price->setError(!row.price.trimmed().isEmpty() && !wholeTenge(row.price));
    }
}

namespace {
// The kept parts the rows made now did not take again.
template <typename Part> void dropUnused(QHash<QString, QPointer<Part>>& kept, const QSet<QString>& used) {
    // erase() returns the next entry, so only the other branch steps forward. An entry whose
    // widget is already destroyed is just taken out.
    for (auto it = kept.begin(); it != kept.end();) {
        if (!used.contains(it.key())) {
            if (*it)
                tabroDropLater(*it);
            it = kept.erase(it);
        } else {
            ++it;
        }
    }
}
} // namespace

// Order matters here: kept widgets are first moved out of the old section, the new rows then claim
// them by key, the old content is replaced, and only then are the unclaimed ones dropped. A size
// that was closed claims no blocks, so its blocks go and are made afresh when it opens again.
void DishSizes::rebuild() {
    BoundTexts& texts = boundTexts(this);
    const bool canEdit = _p.link.allows(QStringLiteral("recipe/edit"));
    const bool wide = _wide;
    const QPointer<DishSizes> sizes(this);
    // Hiding a focused widget takes the focus from it, so this is set up before the first hide and
    // lives until the rebuild ends.
    const KeepFocus focus(_p.link.card);
    // The blocks of open sizes and the price fields outlive the section they sit in.
    for (const QPointer<QWidget>& block : std::as_const(_blocks))
        if (block) {
            block->hide();
            // A child is deleted with its parent, so the block is moved to this widget before the
            // section around it goes.
            block->setParent(this);
        }
    for (const QPointer<NumField>& price : std::as_const(_priceFields))
        if (price) {
            price->hide();
            price->setParent(this);
        }
    _usedBlocks.clear();
    _usedPriceFields.clear();
    // The views point into the rows about to be replaced; makeSizeRow() appends one per row, in
    // draft order.
    _rowViews.clear();
    auto* body = column(nullptr, 0);
    if (draft().rows.isEmpty()) {
        body->layout()->addWidget(label(texts, body, &MenuTexts::noSizesHint, 14, QFont::Normal,
                                        mutedInk, QStringLiteral("noSizes")));
    } else {
        auto* head = new QWidget(body);
        head->setObjectName(QStringLiteral("sizesHead"));
        auto* headLayout = new QHBoxLayout(head);
        headLayout->setContentsMargins(0, 0, 0, 6);
        headLayout->addWidget(label(texts, head, &MenuTexts::size, 13, QFont::Normal, mutedInk), 1);
        // The widths 140 and 100 and the closing space of 44 repeat those of the cost, margin and
        // expand cells in makeSizeRow(). Change them together, or the titles leave their columns.
        const auto cell = [&](TextOf text, int w, const QString& key = {}) {
            QLabel* l = label(texts, head, std::move(text), 13, QFont::Normal, mutedInk, key);
            l->setFixedWidth(w);
            l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            headLayout->addWidget(l);
        };
        cell(&MenuTexts::colPrice, 118);
        if (wide) {
            cell(&MenuTexts::costColumn, 140, QStringLiteral("sizesHeadCost"));
            cell(&MenuTexts::marginColumn, 100, QStringLiteral("sizesHeadMargin"));
        }
        headLayout->addSpacing(44);
        body->layout()->addWidget(head);
    }
    for (int i = 0; i < draft().rows.size(); ++i)
        body->layout()->addWidget(makeSizeRow(i, wide));
    if (_priceError)
        body->layout()->addWidget(label(texts, body, &MenuTexts::priceWholeTenge, 13, QFont::Normal,
                                        inkOf(LabelInk::problem), QStringLiteral("priceError")));
    TabroButton* add = nullptr;
    if (canEdit)
        add = new TabroButton({.action =
                                   [sizes] {
                                       if (sizes)
                                           sizes->addSize();
                                   },
                               .glyph = TabroIcon::named(u"add"),
                               .kind = TabroButtonKind::secondary,
                               .compact = true,
                               .key = QStringLiteral("newVariant")});
    if (add)
        texts.text(add, &MenuTexts::size);
    // The section is made with a note only when there are rows, and the binding below words it
    // under the same condition. An empty list shows the hint in the body instead.
    const bool noted = !draft().rows.isEmpty();
    auto* section = new CardSection(
        {.trailing = add, .body = body, .note = noted ? std::optional(QString()) : std::nullopt});
    section->setObjectName(QStringLiteral("sizesSection"));
    texts.bind(section, [section, noted](const Strings& now) {
        section->setTitle(now.menu().sizesAndPrices());
        if (noted)
            section->setNote(now.menu().sizesNote());
    });
    dish_block::replaceContent(this, section);
    // Safe to run only after all rows are made, when the used sets are complete.
    dropUnused(_priceFields, _usedPriceFields);
    dropUnused(_blocks, _usedBlocks);
    // Last, because the margin, cost line and missing price mark are created without their final
    // text or visibility.
    updateRowFigures();
}

// Makes one row and appends its views, so calls must come in draft order, starting from cleared
// views. A saved size names its widgets by its id, a new one by its place, such as new-2.
QWidget* DishSizes::makeSizeRow(int index, bool wide) {
    BoundTexts& texts = boundTexts(this);
    const QPointer<DishSizes> sizes(this);
    DishSizeRow& row = draft().rows[index];
    const QString part = row.variant ? row.id() : QStringLiteral("new-") + QString::number(index);
    const QString rowKey = row.rowKey;
    // The row a field edits, found again by its key or its size: rows may be rebuilt meanwhile
    // (a reload gives the rows of saved sizes new keys; their fields stay).
    const std::optional<QString> sizeId = row.variant ? std::optional(row.id()) : std::nullopt;
    // Applies one change to the draft row, then refreshes figures and tells the card. Nothing is
    // rebuilt, so the field keeps its cursor. The callbacks take the key and id by value, never a
    // reference to the row, since the list may change before they run.
    const auto edit = [sizes, rowKey, sizeId](auto apply) {
        if (!sizes)
            return;
        for (DishSizeRow& r : sizes->draft().rows)
            if (r.rowKey == rowKey || (sizeId && r.variant && r.id() == *sizeId))
                apply(r);
        sizes->_priceError = false;
        sizes->updateRowFigures();
        sizes->_p.onChanged();
    };
    RowViews views;
    auto* box = column(nullptr, 6);
    box->setObjectName(QStringLiteral("variant-") + part);
    auto* line = new QWidget(box);
    auto* lineLayout = new QHBoxLayout(line);
    lineLayout->setContentsMargins(0, 8, 0, 8);
    lineLayout->setSpacing(8);
    if (!row.variant) {
        auto* field = new QLineEdit(row.label, line);
        field->setObjectName(QStringLiteral("sizeLabel-") + part);
        texts.placeholder(field, &MenuTexts::sizeHint);
        field->setMaximumWidth(220);
        // textEdited comes only from the user's typing, so filling the field from the draft does
        // not count as a change.
        connect(field, &QLineEdit::textEdited, this,
                [edit](const QString& text) { edit([&](DishSizeRow& r) { r.label = text; }); });
        lineLayout->addWidget(field, 1, Qt::AlignLeft);
    } else {
        auto* left = new QWidget(line);
        auto* leftLayout = new QHBoxLayout(left);
        leftLayout->setContentsMargins(0, 0, 0, 0);
        leftLayout->addWidget(label(left,
                                    row.label.trimmed().isEmpty() ? row.variant->name : row.label.trimmed(),
                                    15, QFont::Bold, textInk, QStringLiteral("sizeTitle-") + part));
        if (!row.variant->active)
            leftLayout->addWidget(
                texts.text(new TabroChip(QString(), TabroStatus::attention, left), &MenuTexts::notSelling));
        views.noPrice =
            texts.text(new TabroChip(QString(), TabroStatus::attention, left), &MenuTexts::noPrice);
        views.noPrice->setObjectName(QStringLiteral("noPrice-") + part);
        leftLayout->addWidget(views.noPrice);
        leftLayout->addStretch(1);
        lineLayout->addWidget(left, 1);
    }
    if (_p.link.allows(QStringLiteral("price/manage"))) {
        NumField* price = _priceFields.value(part);
        // A kept field is taken again only while its enabled state still fits priceFailed. When
        // the prices fail to load, or load after a failure, the field is replaced, because its
        // enabled state and the tooltip for missing prices are set only at creation.
        if (price && price->isEnabled() == !row.priceFailed) {
            // The draft holds what the row shows: what was typed, or a reloaded price.
            if (price->text() != row.price)
                price->setText(row.price);
            price->show();
        } else {
            if (price)
                tabroDropLater(price);
            price = new NumField(
                {.text = row.price,
                 .unit = QStringLiteral("₸"),
                 .onChange = [edit](const QString& text) { edit([&](DishSizeRow& r) { r.price = text; }); },
                 .enabled = !row.priceFailed,
                 .width = 110,
                 .amount = true},
                line);
            _priceFields.insert(part, price);
            // Kept over rebuilds, it is worded once: its bindings go with it.
            texts.bind(price, [price](const Strings& now) {
                price->setTexts(now.menu().priceHint(), now.menu().colPrice());
            });
            if (row.priceFailed)
                texts.toolTip(price, &MenuTexts::pricesNotLoaded);
        }
        _usedPriceFields.insert(part);
        price->setObjectName(QStringLiteral("price-") + part);
        views.price = price;
        lineLayout->addWidget(price);
    } else {
        // Without the right to manage prices the saved price is shown as text. Spaces are taken
        // out and the fraction added before formatting: "1 500" becomes "1500.00". The price is
        // captured by value because the binding can outlive the row reference.
        QLabel* shown = label(
            texts, line,
            [saved = row.savedPrice](const Strings& now) {
                return saved.isEmpty() ? now.menu().noPriceLower()
                                       : tenge(QString(saved).remove(u' ') + QStringLiteral(".00"));
            },
            14, QFont::DemiBold, textInk, QStringLiteral("price-") + part);
        shown->setFixedWidth(110);
        shown->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        lineLayout->addWidget(shown);
    }
    if (wide) {
        // The cost is written once per rebuild, while the margin starts empty and is filled by
        // updateRowFigures() on every price edit.
        const std::optional<QString> cost = costOf(row);
        QLabel* costCell = label(line, cost ? tenge(moneyOfTiyn(tiynOf(*cost))) : QString(), 14,
                                 QFont::Normal, textInk, QStringLiteral("cost-") + part);
        costCell->setFixedWidth(140);
        costCell->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        lineLayout->addWidget(costCell);
        views.margin =
            label(line, QString(), 14, QFont::Normal, textInk, QStringLiteral("margin-") + part);
        views.margin->setFixedWidth(100);
        views.margin->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        lineLayout->addWidget(views.margin);
    }
    if (row.variant) {
        // The open state is stored in the draft row, not in a widget, so it survives the rebuild
        // that shows or removes the details.
        auto* expand = new TabroButton(
            {.action =
                 [sizes, rowKey] {
                     if (!sizes)
                         return;
                     for (DishSizeRow& r : sizes->draft().rows)
                         if (r.rowKey == rowKey)
                             r.open = !r.open;
                     sizes->rebuild();
                 },
             .glyph = row.open ? TabroIcon::named(u"arrow_drop_down") : TabroIcon::named(u"chevron_right"),
             .kind = TabroButtonKind::secondary,
             .compact = true,
             .key = QStringLiteral("expandSize-") + part});
        texts.toolTip(expand, row.open ? &MenuTexts::collapse : &MenuTexts::sizeDetails);
        expand->setFixedWidth(44);
        lineLayout->addWidget(expand);
    } else {
        // A new size has no expand button; the same width is left free so that the columns stay
        // aligned.
        lineLayout->addSpacing(44);
    }
    box->layout()->addWidget(line);
    // Must come before the details are made: makeSizeDetails() writes its cost line into the entry
    // at this index.
    _rowViews << views;
    if (!row.variant)
        box->layout()->addWidget(makeNewSizeDetails(index));
    else if (row.open)
        box->layout()->addWidget(makeSizeDetails(index, wide));
    box->layout()->addWidget(new TabroDivider(Qt::Horizontal, box));
    return box;
}

// Called only for a row with a saved size, which is read here without a check. The size is copied
// so that the handlers below keep their own value, whatever happens to the draft row.
QWidget* DishSizes::makeSizeDetails(int index, bool wide) {
    BoundTexts& texts = boundTexts(this);
    const QPointer<DishSizes> sizes(this);
    DishSizeRow& row = draft().rows[index];
    const DishSize size = *row.variant;
    const QString id = row.id();
    const QString rowKey = row.rowKey;
    const bool canEdit = _p.link.allows(QStringLiteral("recipe/edit"));
    auto* box = column(nullptr, 10);
    box->setObjectName(QStringLiteral("sizeDetails-") + id);
    // Stands in for the cost and margin columns, which the narrow row lacks.
    if (!wide) {
        QLabel* costLine =
            label(box, QString(), 13, QFont::Normal, mutedInk, QStringLiteral("costLine-") + id);
        _rowViews[index].costLine = costLine;
        box->layout()->addWidget(costLine);
    }
    using MenuText = QString (MenuTexts::*)() const;
    // One maker for all four text fields: the texts come as pointers to text methods, called again
    // on each wording, and the target as a pointer to a row member. A null hint gives an empty
    // one. Typing notifies the card but leaves the figures alone, as none is recomputed from here.
    const auto field = [&](const QString& key, const QString& text, MenuText title, MenuText help,
                           MenuText hint, QString DishSizeRow::*member) {
        auto* f = new MenuTextField(key + id);
        texts.bind(f, [f, title, help, hint](const Strings& now) {
            const MenuTexts& m = now.menu();
            f->setTexts((m.*title)(), (m.*help)(), hint ? (m.*hint)() : QString());
        });
        f->setText(text);
        f->setEditable(canEdit);
        connect(f->edit(), &QLineEdit::textEdited, this, [sizes, rowKey, member](const QString& value) {
            if (!sizes)
                return;
            for (DishSizeRow& r : sizes->draft().rows)
                if (r.rowKey == rowKey)
                    r.*member = value;
            sizes->_p.onChanged();
        });
        return f;
    };
    box->layout()->addWidget(
        new FieldGrid({field(QStringLiteral("variantSize-"), row.label, &MenuTexts::size,
                             &MenuTexts::sizeHelp, &MenuTexts::sizeHint, &DishSizeRow::label),
                       field(QStringLiteral("variantName-"), row.name, &MenuTexts::nameAtTill,
                             &MenuTexts::sizeNameHelp, nullptr, &DishSizeRow::name),
                       field(QStringLiteral("variantSizeKk-"), row.labelKk, &MenuTexts::sizeKk,
                             &MenuTexts::nameKkHelp, nullptr, &DishSizeRow::labelKk),
                       field(QStringLiteral("variantNameKk-"), row.nameKk, &MenuTexts::nameAtTillKk,
                             &MenuTexts::nameKkHelp, nullptr, &DishSizeRow::nameKk)},
                      220, box));
    // A bundle gets only a note, like a reader without the edit right; the production switch is
    // for the other kinds.
    const bool bundle = size.kind == u"COMPOSITE";
    const auto note = bundle ? &MenuTexts::compositeNote
                             : (size.cooked() ? &MenuTexts::byRecipe : &MenuTexts::boughtNoRecipe);
    if (!canEdit || bundle) {
        box->layout()->addWidget(label(texts, box, note, 13, QFont::Normal, mutedInk));
    } else {
        // The switch shows the saved state and does not write to the draft. Its parameters are
        // built again for each language, from the copied size, so wording never changes its value.
        const auto producedParams = [sizes, size, note](const MenuTexts& m) -> TabroSwitchRowParams {
            return {.title = m.producedSwitch(),
                    .note = (m.*note)(),
                    .value = size.cooked(),
                    .onChanged = [sizes, size](bool on) {
                        // Sent at once: not over unsaved edits.
                        if (sizes && !sizes->_p.dirty())
                            sizes->_p.onProduced(size, on);
                    }};
        };
        auto* produced = new TabroSwitchRow(producedParams(Strings::of(this).menu()), box);
        produced->setObjectName(QStringLiteral("produced-") + id);
        texts.bind(produced, [produced, producedParams](const Strings& now) {
            produced->setParams(producedParams(now.menu()));
        });
        // The starting state only; enableProduced() changes it later without a rebuild.
        produced->setEnabled(!_p.dirty());
        box->layout()->addWidget(produced);
    }
    // The size's version is part of the key, so a changed bundle gets a new block and the one for
    // the old version is dropped as unused. The makers capture by reference, which works because
    // keptBlock() calls them before it returns; the callbacks inside outlive the call and hold
    // only the guarded pointer.
    if (bundle)
        box->layout()->addWidget(
            keptBlock(QStringLiteral("composition-") + id + u'-' + size.versionKey(), [&]() -> QWidget* {
                return new BundleComposition(*_p.link.controller,
                                             {.size = size,
                                              .data = *_p.link.data,
                                              .canEdit = canEdit,
                                              .onReload = [sizes]() -> QCoro::Task<void> {
                                                  if (sizes && sizes->_p.link.onReload)
                                                      sizes->_p.link.onReload();
                                                  return doneTask();
                                              }});
            }));
    // Keyed by the size id alone, so the block stays the same one across versions of the size
    // while it is open.
    box->layout()->addWidget(keptBlock(QStringLiteral("packaging-") + id, [&]() -> QWidget* {
        return new SizePackaging(*_p.link.controller,
                                 {.size = size, .data = *_p.link.data, .canEdit = canEdit});
    }));
    // The cast relies on this key prefix being used for price blocks and nothing else.
    auto* prices = static_cast<SizePrices*>(keptBlock(QStringLiteral("prices-") + id, [&]() -> QWidget* {
        return new SizePrices(
            *_p.link.controller,
            {.size = size, .rows = loadedPrices().value(id), .onReload = [sizes]() -> QCoro::Task<void> {
                 if (!sizes)
                     return doneTask();
                 return sizes->_p.onPricesChanged();
             }});
    }));
    // A kept block still holds the rows it was made with, so the loaded prices are handed over on
    // every rebuild.
    prices->setRows(loadedPrices().value(id));
    box->layout()->addWidget(prices);
    if (canEdit) {
        // Label and action come from the same copied state: an active size offers removal from
        // sale and asks for false, an inactive one offers selling and asks for true.
        const bool active = size.active;
        auto* sale = new TabroButton({.action =
                                          [sizes, size, active] {
                                              if (sizes)
                                                  sizes->_p.onSale(size, !active);
                                          },
                                      .kind = TabroButtonKind::secondary,
                                      .compact = true,
                                      .key = QStringLiteral("onSale-") + id});
        texts.text(sale, active ? &MenuTexts::removeSizeFromSale : &MenuTexts::startSelling);
        auto* saleRow = new QWidget(box);
        auto* saleLayout = new QHBoxLayout(saleRow);
        saleLayout->setContentsMargins(0, 0, 0, 0);
        saleLayout->addWidget(sale);
        saleLayout->addStretch(1);
        box->layout()->addWidget(saleRow);
    }
    return box;
}

// The part below a size not saved yet: how it is sold, a help text for that choice, and the button
// that removes it. It is always shown, as such a row has no open state to toggle.
QWidget* DishSizes::makeNewSizeDetails(int index) {
    BoundTexts& texts = boundTexts(this);
    const QPointer<DishSizes> sizes(this);
    const DishSizeRow& row = draft().rows[index];
    const QString rowKey = row.rowKey;
    const QString i = QString::number(index);
    auto* box = column(nullptr, 6);
    box->layout()->addWidget(label(texts, box, &MenuTexts::howSold, 13, QFont::DemiBold, textInk));
    // Two flags hold three choices, and bundle is looked at first: bundle set reads as bundle,
    // else kitchen set as cooked, else bought.
    const QString chosen = row.bundle ? QStringLiteral("bundle")
                                      : (row.kitchen ? QStringLiteral("cooked") : QStringLiteral("bought"));
    const auto choiceParams = [sizes, rowKey, chosen, i](const MenuTexts& m) -> TabroSegmented::Params {
        return {.segments = {{.value = QStringLiteral("cooked"),
                              .label = m.cookedShort(),
                              .key = QStringLiteral("sizeCooked-") + i},
                             {.value = QStringLiteral("bought"),
                              .label = m.boughtShort(),
                              .key = QStringLiteral("sizeBought-") + i},
                             {.value = QStringLiteral("bundle"),
                              .label = m.bundleShort(),
                              .key = QStringLiteral("sizeBundle-") + i}},
                .selected = chosen,
                .onChanged =
                    [sizes, rowKey](const QVariant& v) {
                        if (!sizes)
                            return;
                        for (DishSizeRow& r : sizes->draft().rows)
                            if (r.rowKey == rowKey) {
                                // Both flags are written on every choice, so they are never set
                                // together: cooked gives bundle false and kitchen true, bought
                                // gives false for both.
                                r.bundle = v.toString() == u"bundle";
                                r.kitchen = v.toString() == u"cooked";
                            }
                        // The rebuild replaces the very control whose callback is running, so it
                        // waits for the event loop. It also brings the help text in line with the
                        // new choice.
                        QTimer::singleShot(0, sizes, [sizes] {
                            if (sizes)
                                sizes->rebuild();
                        });
                    },
                .compact = true,
                .wrap = true};
    };
    auto* choice = new TabroSegmented(choiceParams(Strings::of(this).menu()), box);
    choice->setObjectName(QStringLiteral("sizeKitchen-") + i);
    texts.bind(choice,
               [choice, choiceParams](const Strings& now) { choice->setParams(choiceParams(now.menu())); });
    box->layout()->addWidget(choice);
    box->layout()->addWidget(
        label(texts, box,
              row.bundle ? &MenuTexts::newSizeBundleHelp
                         : (row.kitchen ? &MenuTexts::newSizeKitchenHelp : &MenuTexts::newSizeBoughtHelp),
              13, QFont::Normal, mutedInk));
    auto* dropRow = new QWidget(box);
    auto* dropLayout = new QHBoxLayout(dropRow);
    dropLayout->setContentsMargins(0, 0, 0, 0);
    dropLayout->addWidget(
        texts.text(new TabroButton({.action =
                                        [sizes, rowKey] {
                                            if (!sizes)
                                                return;
                                            // The index is found by the row's key at the moment of
                                            // the press, not taken from when the button was made.
                                            // Removal is put off because it rebuilds the section
                                            // this button sits in.
                                            for (int k = 0; k < sizes->draft().rows.size(); ++k)
                                                if (sizes->draft().rows[k].rowKey == rowKey) {
                                                    QTimer::singleShot(0, sizes, [sizes, k] {
                                                        if (sizes)
                                                            sizes->dropNewSize(k);
                                                    });
                                                    return;
                                                }
                                        },
                                    .kind = TabroButtonKind::secondary,
                                    .compact = true,
                                    .key = QStringLiteral("dropSize-") + i}),
                   &MenuTexts::removeSize));
    dropLayout->addStretch(1);
    box->layout()->addWidget(dropRow);
    return box;
}

#include "moc_dish_sizes.cpp"
