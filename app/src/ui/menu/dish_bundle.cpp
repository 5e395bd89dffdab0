#include "ui/menu/dish_bundle.h"

#include "async/spawn.h"
#include "i18n/common/strings.h"
#include "state/menu/menu_api.h"
#include "ui/common/card_parts.h"
#include "ui/common/error_message.h"
#include "ui/common/guard.h"
#include "ui/common/message_area.h"
#include "ui/menu/menu_card_parts.h"
#include "widgets/components.h"
#include "widgets/controls.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSet>
#include <QVBoxLayout>

using namespace dish_block;

BundleComposition::BundleComposition(BusinessController& controller, Params params, QWidget* parent)
    : DishBlock(controller, QStringLiteral("composition-") + params.size.id + u'-' + params.size.versionKey(),
                parent),
      _params(std::move(params)) {
    // The snapshot does not change for the block's life: its sizes are read once.
    for (const Dish& dish : _params.data.dishes())
        for (const DishSize& size : dish.sizes)
            if (size.kind != u"COMPOSITE" && size.id != _id())
                _componentList << std::pair{size.id, size.name};
    spawn(_load(), QStringLiteral("bundle composition"));
}

QString BundleComposition::_id() const {
    return _params.size.id;
}

QString BundleComposition::_plainDelta(const QString& delta) {
    return delta.endsWith(u".00") ? delta.chopped(3) : delta;
}

QString BundleComposition::_nameOf(const QString& sizeId) const {
    for (const auto& [id, name] : _components())
        if (id == sizeId)
            return name;
    return sizeId;
}

BundleComposition::Built BundleComposition::buildSlots(const QList<BundleSlot>& slots, const MenuTexts& m) {
    Built built;
    // Loaded codes first: a new slot must not take one, and none of them changes.
    QSet<QString> used;
    for (const BundleSlot& slot : slots)
        if (slot.code)
            used.insert(*slot.code);
    for (int i = 0; i < slots.size(); ++i) {
        const BundleSlot& slot = slots[i];
        const QString name = slot.name.trimmed();
        if (name.isEmpty())
            return Built{.error = m.slotNameNeeded(), .badSlot = i};
        if (slot.options.isEmpty())
            return Built{.error = m.slotEmpty(name), .badSlot = i};
        const std::optional<int> quantity = menuWholeNumber(slot.quantityText.trimmed());
        if (!quantity || *quantity < 1)
            return Built{.error = m.slotQtyNeeded(), .badSlot = i};
        QString code;
        if (slot.code) {
            code = *slot.code;
        } else {
            const QString base = menuCode(name);
            code = base;
            for (int n = i + 1; used.contains(code); ++n)
                code = base + u'_' + QString::number(n);
            used.insert(code);
        }
        CompositionSlot sent{.code = code, .name = name, .quantity = *quantity};
        for (const BundleOption& o : slot.options) {
            QString delta = o.delta.trimmed();
            delta.replace(u',', u'.');
            sent.options << CompositionOption{.productVariantId = o.sizeId,
                                              .priceDelta = delta.isEmpty() ? QStringLiteral("0") : delta,
                                              .isDefault = o.isDefault};
        }
        built.slots << sent;
    }
    return built;
}

template <typename Edit> void BundleComposition::_change(Edit edit, bool redraw) {
    if (!_slots)
        return;
    const bool wasDirty = _dirty;
    edit(*_slots);
    _dirty = true;
    if (redraw || !wasDirty)
        rebuild();
}

QCoro::Task<void> BundleComposition::_load() {
    return calls().runAwaited(QStringLiteral("_load"), [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto loadCall = guard(this, [c = &controller(), id = _id()] { return MenuApi(*c).composition(id); });
        const std::optional<SizeComposition> answer = co_await ticket.step(loadCall);
        if (!answer)
            co_return;
        _version = answer->version;
        _dirty = false;
        _badQuantity = -1;
        QList<BundleSlot> slots;
        for (const CompositionSlot& s : answer->slots) {
            BundleSlot slot{.code = s.code,
                            .name = s.name,
                            .quantity = s.quantity,
                            .quantityText = QString::number(s.quantity)};
            for (const CompositionOption& o : s.options)
                slot.options << BundleOption{.sizeId = o.productVariantId,
                                             .delta = _plainDelta(o.priceDelta),
                                             .isDefault = o.isDefault};
            slots << slot;
        }
        _slots = slots;
        rebuild();
    });
}

QCoro::Task<void> BundleComposition::_save() {
    return calls().runAwaited(QStringLiteral("_save"), [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        if (!_slots || _saving)
            co_return;
        const MenuTexts& m = Strings::of(this).menu();
        const Built built = buildSlots(*_slots, m);
        if (built.error) {
            const bool quantity = *built.error == m.slotQtyNeeded();
            if (quantity != (_badQuantity >= 0) || (quantity && _badQuantity != built.badSlot)) {
                _badQuantity = quantity ? built.badSlot : -1;
                rebuild();
            }
            showError(this, std::make_exception_ptr(UserTextException(*built.error)));
            co_return;
        }
        const qint64 version = _version.value_or(_params.size.version.value_or(0));
        _saving = true;
        _badQuantity = -1;
        rebuild();
        auto putCall = guard(this, [c = &controller(), id = _id(), slots = built.slots, version] {
            return MenuApi(*c).putComposition(id, slots, version);
        });
        const std::optional<SizeComposition> done = co_await ticket.step(putCall);
        _saving = false;
        rebuild();
        if (!done)
            co_return;
        showInfo(this, m.compositionSaved());
        if (_params.onReload) {
            auto reloadCall = _params.onReload();
            co_await ticket.step(reloadCall);
        }
        auto loadCall = _load();
        co_await ticket.step(loadCall);
    });
}

QWidget* BundleComposition::_slot(int index, const BundleSlot& slot) {
    BoundTexts& texts = this->texts();
    const bool canEdit = _params.canEdit;
    const QString part = _id() + u'-' + QString::number(index);
    // Framed, so that where one slot ends and the next begins shows at a glance.
    auto* box = new QFrame;
    box->setProperty("kind", QStringLiteral("card"));
    auto* boxLayout = new QVBoxLayout(box);
    boxLayout->setContentsMargins(12, 10, 12, 12);
    boxLayout->setSpacing(6);
    box->setObjectName(QStringLiteral("slot-") + part);
    auto* head = row(box, 8);
    auto* headLayout = static_cast<QHBoxLayout*>(head->layout());
    const auto titled = [&](TextOf title, QWidget* field) {
        auto* cell = column(head, 2);
        cell->layout()->addWidget(label(texts, cell, std::move(title), 12, QFont::Normal, mutedInk));
        cell->layout()->addWidget(field);
        return cell;
    };
    auto* name = new QLineEdit(slot.name);
    name->setObjectName(QStringLiteral("slotName-") + part);
    texts.placeholder(name, &MenuTexts::slotNameHint);
    name->setMaxLength(200);
    name->setReadOnly(!canEdit);
    connect(name, &QLineEdit::textEdited, this, [this, index](const QString& typed) {
        _change([&](QList<BundleSlot>& s) { s[index].name = typed; }, false);
    });
    headLayout->addWidget(titled(&MenuTexts::slotName, name), 1);
    auto* qty = new NumField({.text = slot.quantityText,
                              .onChange =
                                  [this, index](const QString& typed) {
                                      _change(
                                          [&](QList<BundleSlot>& s) {
                                              s[index].quantityText = typed;
                                              const std::optional<int> n = menuWholeNumber(typed.trimmed());
                                              if (n && *n >= 1)
                                                  s[index].quantity = *n;
                                          },
                                          false);
                                      if (_badQuantity == index)
                                          if (auto* f =
                                                  findChild<NumField*>(QStringLiteral("slotQty-") + _id() +
                                                                       u'-' + QString::number(index)))
                                              f->setError(!menuWholeNumber(typed.trimmed()) ||
                                                          *menuWholeNumber(typed.trimmed()) < 1);
                                  },
                              .enabled = canEdit,
                              .width = 90,
                              .error = _badQuantity == index});
    qty->setObjectName(QStringLiteral("slotQty-") + part);
    headLayout->addWidget(titled(&MenuTexts::slotQty, qty));
    if (canEdit) {
        auto* remove = new TabroButton(
            {.action = [this, index] { _change([&](QList<BundleSlot>& s) { s.removeAt(index); }, true); },
             .glyph = TabroIcon::named(u"close"),
             .kind = TabroButtonKind::secondary,
             .compact = true,
             .key = QStringLiteral("removeSlot-") + part});
        texts.toolTip(remove, &MenuTexts::removeSlot);
        headLayout->addWidget(remove, 0, Qt::AlignBottom);
    }
    box->layout()->addWidget(head);
    const bool choice = slot.options.size() >= 2;
    box->layout()->addWidget(label(texts, box, choice ? &MenuTexts::slotChoice : &MenuTexts::slotFixed, 13,
                                   QFont::Normal, mutedInk, QStringLiteral("slotCaption-") + part));
    for (int o = 0; o < slot.options.size(); ++o) {
        const BundleOption& option = slot.options[o];
        const QString optionPart = part + u'-' + QString::number(o);
        auto* line = row(box, 8);
        auto* lineLayout = static_cast<QHBoxLayout*>(line->layout());
        if (choice) {
            auto* radio = new QRadioButton(line);
            radio->setObjectName(QStringLiteral("optionDefault-") + optionPart);
            radio->setAutoExclusive(false);
            radio->setChecked(option.isDefault);
            texts.toolTip(radio, &MenuTexts::byDefault);
            radio->setEnabled(canEdit);
            connect(radio, &QRadioButton::clicked, this, [this, index, o] {
                _change(
                    [&](QList<BundleSlot>& s) {
                        for (int k = 0; k < s[index].options.size(); ++k)
                            s[index].options[k].isDefault = k == o;
                    },
                    true);
            });
            lineLayout->addWidget(radio);
        }
        QLabel* optionName = label(line, _nameOf(option.sizeId), 14, QFont::Normal, textInk);
        optionName->setTextFormat(Qt::PlainText);
        lineLayout->addWidget(optionName, 1);
        auto* delta =
            new NumField({.text = option.delta,
                          .unit = QStringLiteral("₸"),
                          .onChange =
                              [this, index, o](const QString& typed) {
                                  _change([&](QList<BundleSlot>& s) { s[index].options[o].delta = typed; }, false);
                              },
                          .enabled = canEdit,
                          .width = 110});
        delta->setObjectName(QStringLiteral("optionDelta-") + optionPart);
        texts.bind(delta,
                   [delta](const Strings& now) { delta->setTexts(std::nullopt, now.menu().extraCharge()); });
        lineLayout->addWidget(delta);
        if (canEdit) {
            auto* remove = new TabroButton(
                {.action = [this, index,
                            o] { _change([&](QList<BundleSlot>& s) { s[index].options.removeAt(o); }, true); },
                 .glyph = TabroIcon::named(u"close"),
                 .kind = TabroButtonKind::secondary,
                 .compact = true,
                 .key = QStringLiteral("removeOption-") + optionPart});
            texts.toolTip(remove, &MenuTexts::remove);
            lineLayout->addWidget(remove);
        }
        box->layout()->addWidget(line);
    }
    if (canEdit) {
        QSet<QString> taken;
        for (const BundleOption& o : slot.options)
            taken.insert(o.sizeId);
        auto* addBox = column(box, 2);
        addBox->setObjectName(QStringLiteral("addOptionField-") + QString::number(index) + u'-' +
                              QString::number(slot.options.size()));
        addBox->layout()->addWidget(
            label(texts, addBox, &MenuTexts::addOption, 12, QFont::Normal, mutedInk));
        auto* add = new QComboBox(addBox);
        // Long names must not widen the card: the list shows them whole when open.
        add->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        add->setMinimumContentsLength(8);
        add->setObjectName(QStringLiteral("addOption-") + part);
        add->setMaximumWidth(360);
        const QFontMetrics metrics(add->font());
        for (const auto& [id, sizeName] : _components())
            if (!taken.contains(id))
                add->addItem(metrics.elidedText(sizeName, Qt::ElideRight, 320), id);
        add->setCurrentIndex(-1);
        add->setEnabled(add->count() > 0);
        connect(add, &QComboBox::activated, this, [this, index, add](int i) {
            if (i < 0)
                return;
            const QString id = add->itemData(i).toString();
            _change(
                [&](QList<BundleSlot>& s) {
                    s[index].options << BundleOption{
                        .sizeId = id, .delta = QStringLiteral("0"), .isDefault = s[index].options.isEmpty()};
                },
                true);
        });
        addBox->layout()->addWidget(add);
        if (add->count() == 0)
            addBox->layout()->addWidget(
                label(texts, addBox, &MenuTexts::noDishesToAdd, 12, QFont::Normal, mutedInk));
        box->layout()->addWidget(addBox);
    }
    return box;
}

QWidget* BundleComposition::build() {
    BoundTexts& texts = this->texts();
    const QString id = _id();
    auto* box = column(nullptr, 10);
    box->setObjectName(QStringLiteral("composition-") + id);
    box->layout()->addWidget(
        label(texts, box, &MenuTexts::compositionTitle, 15, QFont::Bold, textInk));
    box->layout()->addWidget(
        label(texts, box, &MenuTexts::compositionNote, 13, QFont::Normal, mutedInk));
    const QList<BundleSlot> slots = _slots.value_or(QList<BundleSlot>());
    if (slots.isEmpty())
        box->layout()->addWidget(label(texts, box, &MenuTexts::compositionEmpty, 13, QFont::Normal,
                                       mutedInk, QStringLiteral("compositionEmpty-") + id));
    for (int i = 0; i < slots.size(); ++i)
        box->layout()->addWidget(_slot(i, slots[i]));
    if (_params.canEdit) {
        box->layout()->addWidget(
            actionsRow(texts, box,
                       {.addText = &MenuTexts::addSlot,
                        .addKey = QStringLiteral("addSlot-") + id,
                        .onAdd = [this] { _change([](QList<BundleSlot>& s) { s << BundleSlot{}; }, true); },
                        .dirty = _dirty,
                        .saving = _saving,
                        .saveText = &MenuTexts::saveComposition,
                        .saveKey = QStringLiteral("saveComposition-") + id,
                        .onSave = [this] { spawn(_save(), QStringLiteral("composition")); }}));
    }
    return box;
}

#include "moc_dish_bundle.cpp"
