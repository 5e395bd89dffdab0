/*
 * Loads the packaging lines of one size, lets the user edit them in place and sends them back as a
 * whole list. A load fills _lines and _version and clears _dirty; edits go through _change, which
 * sets _dirty; build draws the rows from _lines. A save checks the lines, sends them with the
 * loaded version and then loads again, which brings the new version and the clean state. Until a
 * load has succeeded _lines holds nothing, and edits and saves end at once.
 */
#include "ui/menu/size_packaging.h"

#include "async/spawn.h"
#include "i18n/common/strings.h"
#include "state/menu/menu_api.h"
#include "ui/common/card_parts.h"
#include "ui/common/guard.h"
#include "ui/common/message_area.h"
#include "widgets/components.h"
#include "widgets/controls.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace dish_block;

namespace {
// The boxes offer the codes in this order and keep them as item data, so a line stores the code
// and not the word shown for it.
const QStringList orderTypes{QStringLiteral("DELIVERY"), QStringLiteral("PICKUP"), QStringLiteral("DINE_IN")};
}

SizePackaging::SizePackaging(BusinessController& controller, Params params, QWidget* parent)
    : DishBlock(controller, QStringLiteral("packaging-") + params.size.id, parent),
      _params(std::move(params)) {
    spawn(_load(), QStringLiteral("size packaging"));
}

QString SizePackaging::_id() const {
    return _params.size.id;
}

std::optional<QString> SizePackaging::quantityOf(const QString& typed) {
    // Blanks around the number are cut first, so they don't count against it. None makes _save
    // stop at that line.
    return positiveDecimal(typed.trimmed(), 3);
}

QList<MenuStockItem> SizePackaging::_items() const {
    QList<MenuStockItem> items;
    // A line may hold an item that is not offered here, for example one switched off since; its
    // box then shows no choice while the line keeps the id.
    for (const MenuStockItem& item : _params.data.stockItems())
        if ((item.type == u"PACKAGING" || item.type == u"CONSUMABLE") && item.offered)
            items << item;
    return items;
}

// Rebuilds only on the step from clean to dirty, when the actions row has to change; after that
// the edited field already shows its new value. Typing "12" into a clean block rebuilds at "1" and
// not at "2". An edit that changes the number of lines must therefore call rebuild itself.
template <typename Edit> void SizePackaging::_change(Edit edit) {
    if (!_lines)
        return;
    const bool wasDirty = _dirty;
    // The edit runs before the rebuild: it may still read the box it came from, and build reads
    // the edited lines.
    edit(*_lines);
    _dirty = true;
    if (!wasDirty)
        rebuild();
}

QCoro::Task<void> SizePackaging::_load() {
    return calls().runAwaited(QStringLiteral("_load"), [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto loadCall = guard(this, [c = &controller(), id = _id()] { return MenuApi(*c).packaging(id); });
        const std::optional<SizePackagingRecord> answer = co_await ticket.step(loadCall);
        // Without an answer the lines, the version and the dirty mark stay as they were, so a
        // failed reload does not empty the block.
        if (!answer)
            co_return;
        const SizePackagingRecord& packaging = *answer;
        // The version and the lines come from one answer and change together, since the next save
        // names the version its lines were loaded with.
        _version = packaging.version;
        _dirty = false;
        QList<PackLine> lines;
        for (const SizePackagingLine& line : packaging.items)
            lines << PackLine{.orderType = line.orderType, .itemId = line.itemId, .quantity = line.qty};
        _lines = lines;
        rebuild();
    });
}

QCoro::Task<void> SizePackaging::_save() {
    return calls().runAwaited(QStringLiteral("_save"), [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        // Without loaded lines there is no list to send, and a press while a save is running ends
        // here too.
        if (!_lines || _saving)
            co_return;
        const MenuTexts& m = Strings::of(this).menu();
        QList<SizePackagingLine> items;
        // The lines are checked before anything is sent. The first one without an item, or with a
        // quantity such as "0", stops the whole save and leaves the typed lines alone; "0,5" goes
        // out as "0.5".
        for (const PackLine& line : *_lines) {
            const std::optional<QString> qty = quantityOf(line.quantity);
            if (!line.itemId || !qty) {
                showError(this, std::make_exception_ptr(UserTextException(m.packagingLineNeeded())));
                co_return;
            }
            items.append({.orderType = line.orderType, .itemId = line.itemId, .qty = *qty});
        }
        // The packaging's own version goes first, then the size's, then zero. With no packaging
        // version and a size at version 7, 7 is sent.
        const qint64 version = _version.value_or(_params.size.version.value_or(0));
        _saving = true;
        rebuild();
        auto putCall = guard(this, [c = &controller(), id = _id(), items, version] {
            return MenuApi(*c).putPackaging(id, items, version);
        });
        const bool done = co_await ticket.step(putCall);
        // Cleared after success and failure alike. After a failure _lines and _dirty are
        // untouched, so the same edits can be sent again.
        _saving = false;
        rebuild();
        if (!done)
            co_return;
        showInfo(this, m.packagingSaved());
        // The block stays dirty until this load: it clears the mark and brings the version the
        // next save has to send.
        auto reloadCall = _load();
        co_await ticket.step(reloadCall);
    });
}

QWidget* SizePackaging::build() {
    BoundTexts& texts = this->texts();
    const QString id = _id();
    const bool canEdit = _params.canEdit;
    auto* box = column(nullptr, 8);
    box->setObjectName(QStringLiteral("packaging-") + id);
    auto* head = column(box, 4);
    head->layout()->addWidget(
        label(texts, head, &MenuTexts::packagingTitle, 15, QFont::Bold, textInk));
    head->layout()->addWidget(
        label(texts, head, &MenuTexts::packagingNote, 13, QFont::Normal, mutedInk));
    box->layout()->addWidget(head);
    // Lines that are not loaded yet are drawn as an empty list.
    const QList<PackLine> lines = _lines.value_or(QList<PackLine>());
    if (lines.isEmpty())
        box->layout()->addWidget(label(texts, box, &MenuTexts::packagingNone, 13, QFont::Normal,
                                       mutedInk, QStringLiteral("packagingNone-") + id));
    const QList<MenuStockItem> items = _items();
    for (int i = 0; i < lines.size(); ++i) {
        // Widgets and callbacks know a line by its place. With three lines, removing the first
        // makes the third number 1, so the rows must be drawn again or their callbacks would edit
        // the wrong line.
        const QString part = id + u'-' + QString::number(i);
        auto* line = row(box, 8);
        auto* lineLayout = static_cast<QHBoxLayout*>(line->layout());
        const auto titled = [&](TextOf title, QWidget* field, TextOf help = {}) {
            auto* cell = column(line, 2);
            cell->layout()->addWidget(
                label(texts, cell, std::move(title), 12, QFont::Normal, mutedInk));
            cell->layout()->addWidget(field);
            if (help) {
                QLabel* h = label(texts, cell, std::move(help), 12, QFont::Normal, mutedInk);
                h->setMaximumWidth(260);
                cell->layout()->addWidget(h);
            }
            return cell;
        };
        auto* type = new QComboBox;
        // Long names must not widen the card: the list shows them whole when open.
        type->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        type->setMinimumContentsLength(8);
        type->setObjectName(QStringLiteral("packType-") + part);
        for (const QString& code : orderTypes)
            type->addItem(QString(), code);
        // Worded in place: the choice and an open list stay through a change of language.
        texts.bind(type, [type](const Strings& now) {
            for (int k = 0; k < type->count(); ++k)
                type->setItemText(k, now.delivery().orderType(type->itemData(k).toString()));
        });
        // A code that is not in orderTypes gives -1 and an empty choice; the line keeps that code
        // until the user picks another.
        type->setCurrentIndex(int(orderTypes.indexOf(lines[i].orderType)));
        type->setEnabled(canEdit);
        // The activated signal comes from the user's choice and not from setCurrentIndex, so
        // drawing a row does not make the block dirty.
        connect(type, &QComboBox::activated, this, [this, i, type](int index) {
            if (index >= 0)
                _change([&](QList<PackLine>& l) { l[i].orderType = type->itemData(index).toString(); });
        });
        lineLayout->addWidget(titled([](const Strings& now) { return now.delivery().order(); }, type));
        auto* item = new QComboBox;
        // Long names must not widen the card: the list shows them whole when open.
        item->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        item->setMinimumContentsLength(8);
        item->setObjectName(QStringLiteral("packItem-") + part);
        item->setMinimumWidth(180);
        int shown = -1;
        for (const MenuStockItem& it : items) {
            if (lines[i].itemId && it.id == *lines[i].itemId)
                shown = item->count();
            item->addItem(it.name, it.id);
        }
        // Set for -1 too: a box selects its first item by itself when it is filled, and would show
        // an item the line does not hold.
        item->setCurrentIndex(shown);
        item->setEnabled(canEdit && !items.isEmpty());
        connect(item, &QComboBox::activated, this, [this, i, item](int index) {
            if (index >= 0)
                _change([&](QList<PackLine>& l) { l[i].itemId = item->itemData(index).toString(); });
        });
        // With nothing to choose from, the box is off and the help text under it says why.
        lineLayout->addWidget(titled(&MenuTexts::packagingItem, item,
                                     items.isEmpty() ? TextOf([](const Strings& now) {
                                         return now.emptyChoice(QStringLiteral("items"));
                                     })
                                                     : TextOf()),
                              1);
        auto* qty = new QLineEdit(lines[i].quantity);
        qty->setObjectName(QStringLiteral("packQty-") + part);
        qty->setFixedWidth(110);
        qty->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
        qty->setReadOnly(!canEdit);
        // The text is kept as typed and checked at saving, so a half-typed "0," is not refused on
        // the way to "0,5".
        connect(qty, &QLineEdit::textEdited, this, [this, i](const QString& typed) {
            _change([&](QList<PackLine>& l) { l[i].quantity = typed; });
        });
        lineLayout->addWidget(titled(&MenuTexts::qtyLabel, qty));
        if (canEdit) {
            auto* remove = new TabroButton({.action =
                                                [this, i] {
                                                    _change([&](QList<PackLine>& l) { l.removeAt(i); });
                                                    // Needed beside _change, which rebuilds at the first
                                                    // edit only, because the numbers of the rows after
                                                    // this one have moved.
                                                    rebuild();
                                                },
                                            .glyph = TabroIcon::named(u"close"),
                                            .kind = TabroButtonKind::secondary,
                                            .compact = true,
                                            .key = QStringLiteral("removePack-") + part});
            texts.toolTip(remove, &MenuTexts::remove);
            lineLayout->addWidget(remove, 0, Qt::AlignBottom);
        }
        box->layout()->addWidget(line);
    }
    if (canEdit) {
        box->layout()->addWidget(
            actionsRow(texts, box,
                       {.addText = &MenuTexts::addPackaging,
                        .addKey = QStringLiteral("addPack-") + id,
                        .onAdd =
                            [this] {
                                // A new line has no item yet, so a save is refused until one is
                                // chosen.
                                _change([](QList<PackLine>& l) {
                                    l << PackLine{.orderType = QStringLiteral("DELIVERY"),
                                                  .itemId = std::nullopt,
                                                  .quantity = QStringLiteral("1")};
                                });
                                rebuild();
                            },
                        .dirty = _dirty,
                        .saving = _saving,
                        .saveText = &MenuTexts::savePackaging,
                        .saveKey = QStringLiteral("savePackaging-") + id,
                        .onSave = [this] { spawn(_save(), QStringLiteral("packaging")); }}));
    }
    return box;
}

#include "moc_size_packaging.cpp"
