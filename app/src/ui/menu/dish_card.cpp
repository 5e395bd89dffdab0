#include "ui/menu/dish_card.h"

#include "api/api_exception.h"
#include "api/uuid.h"
#include "async/spawn.h"
#include "i18n/strings.h"
#include "native/tabro_file_dialogs.h"
#include "state/business_controller.h"
#include "state/finance_api.h"
#include "state/menu_api.h"
#include "state/models.h"
#include "state/money.h"
#include "state/recipe_api.h"
#include "theme/tabro_style.h"
#include "ui/common/ask_reason.h"
#include "ui/common/error_message.h"
#include "ui/common/guard.h"
#include "ui/common/message_area.h"
#include "ui/common/value_texts.h"
#include "ui/common/branch_clock.h"
#include "ui/menu/dish_addons.h"
#include "ui/menu/dish_aggregators.h"
#include "ui/menu/dish_block.h"
#include "ui/menu/dish_bundle.h"
#include "ui/menu/menu_schedule.h"
#include "ui/menu/size_packaging.h"
#include "ui/menu/size_prices.h"
#include "ui/menu/menu_rows.h"
#include "ui/menu/recipe_block.h"
#include "ui/menu/stop_dialog.h"
#include "ui/common/card_parts.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/date_time_pickers.h"
#include "widgets/screen_parts.h"

#include <QComboBox>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScrollArea>
#include <QSet>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

namespace {

QString textOf(const QJsonValue& value) {
    return menuText(value);
}

bool isTrue(const QJsonObject& map, QStringView key) {
    return map.value(key).toBool(false);
}

std::optional<QString> optText(const QJsonValue& value) {
    if (!value.isString() && !value.isDouble())
        return std::nullopt;
    return textOf(value);
}

using dish_block::column;
using dish_block::label;

QString sizeTitle(const QJsonObject& size) {
    const QString label = textOf(size.value(u"sizeLabel")).trimmed();
    return label.isEmpty() ? textOf(size.value(u"name")) : label;
}

// The refusal of a sale or production change, with the three rules in the card's words.
template <typename Make> auto withRuleTexts(Make make, const MenuTexts& m) {
    const QHash<QString, QString> texts{{QStringLiteral("NO_VALID_RECIPE"), m.noValidRecipe()},
                                        {QStringLiteral("COMPOSITION_REQUIRED"), m.compositionRequired()},
                                        {QStringLiteral("COMPONENT_INACTIVE"), m.componentInactive()}};
    return [make = std::move(make), texts]() -> QCoro::Task<QJsonObject> {
        try {
            auto call = make();
            co_return co_await std::move(call);
        } catch (const ApiException& e) {
            const std::optional<QString> rule = e.rule();
            if (rule && texts.contains(*rule))
                throw ApiException(e.statusCode, e.code, texts.value(*rule));
            throw;
        }
    };
}

class DishHeaderBox : public QWidget {
public:
    DishHeaderBox(QWidget* picture, QWidget* texts, QWidget* actions, QWidget* notices, QWidget* parent)
        : QWidget(parent), _picture(picture), _texts(texts), _actions(actions) {
        setObjectName(QStringLiteral("dishHeader"));
        _grid = new QGridLayout(this);
        _grid->setContentsMargins(0, 0, 0, 0);
        _grid->setHorizontalSpacing(14);
        _grid->setVerticalSpacing(10);
        _grid->addWidget(_picture, 0, 0, 2, 1, Qt::AlignTop);
        _grid->addWidget(_texts, 0, 1);
        _grid->addWidget(notices, 3, 0, 1, 2);
        _grid->setColumnStretch(1, 1);
        place(parent ? parent->width() : 600);
    }

protected:
    void resizeEvent(QResizeEvent* event) override {
        place(width());
        QWidget::resizeEvent(event);
    }

private:
    void place(int width) {
        const int side = width >= 360 ? 80 : 56;
        _picture->setFixedSize(side, side);
        const bool wide = width >= 440;
        if (_wide == wide)
            return;
        _wide = wide;
        if (!_actions)
            return;
        _grid->removeWidget(_actions);
        if (wide)
            _grid->addWidget(_actions, 1, 1);
        else
            _grid->addWidget(_actions, 2, 0, 1, 2);
    }
    QGridLayout* _grid;
    QWidget* _picture;
    QWidget* _texts;
    QWidget* _actions;
    std::optional<bool> _wide;
};

} // namespace

// ---- free rules --------------------------------------------------------------------------------

DishPhotoPicker& pickDishPhoto() {
    static DishPhotoPicker picker =
        [](QWidget* context, TabroFileDialogs& dialogs) -> QCoro::Task<std::optional<DishPhotoFile>> {
        const QPointer<QWidget> self(context);
        auto openCall =
            dialogs.open(context, {.title = QString(),
                                   .suggestedName = QString(),
                                   .filter = QStringLiteral("Images (*.jpg *.jpeg *.png *.webp)")});
        const std::optional<QString> path = co_await std::move(openCall);
        if (!self || !path)
            co_return std::nullopt;
        QFile file(*path);
        if (!file.open(QIODevice::ReadOnly))
            throw std::runtime_error(file.errorString().toStdString());
        co_return DishPhotoFile{.name = path->section(u'/', -1), .bytes = file.read(dishPhotoCap + 1)};
    };
    return picker;
}

std::optional<QString> photoContentType(const QString& fileName) {
    if (!fileName.contains(u'.'))
        return std::nullopt;
    const QString ext = fileName.section(u'.', -1).toLower();
    if (ext == u"jpg" || ext == u"jpeg")
        return QStringLiteral("image/jpeg");
    if (ext == u"png")
        return QStringLiteral("image/png");
    if (ext == u"webp")
        return QStringLiteral("image/webp");
    return std::nullopt;
}

std::optional<QString> photoSignatureType(const QByteArray& bytes) {
    if (bytes.startsWith("\xFF\xD8\xFF"))
        return QStringLiteral("image/jpeg");
    if (bytes.startsWith("\x89PNG\r\n\x1A\n"))
        return QStringLiteral("image/png");
    if (bytes.startsWith("RIFF") && bytes.mid(8, 4) == "WEBP")
        return QStringLiteral("image/webp");
    return std::nullopt;
}

std::optional<QString> _placeOf(const QList<QJsonObject>& sizes) {
    for (const QJsonObject& s : sizes)
        if (isTrue(s, u"stationMissing"))
            return std::nullopt;
    if (sizes.isEmpty())
        return std::nullopt;
    QJsonObject reference = sizes.first();
    for (const QJsonObject& s : sizes)
        if (isTrue(s, u"productionRequired")) {
            reference = s;
            break;
        }
    if (isTrue(reference, u"assemblyOnly"))
        return QString();
    return optText(reference.value(u"stationId"));
}

QString DishSizeRow::id() const {
    return variant ? textOf(variant->value(u"id")) : QString();
}

// ---- DishCard ----------------------------------------------------------------------------------

struct DishCard::Shown {
    QHash<QString, QString> texts;
};

DishCard::DishCard(BusinessController& controller, MenuData data, std::optional<QJsonObject> product,
                   MenuCardCalls calls, const QString& cardKey, Options options, QWidget* parent)
    : MenuEditCard(controller, std::move(data), std::move(product), std::move(calls), cardKey,
                   QStringLiteral("dishCard"), parent),
      _options(options) {
    header()->hide();
    _headerHolder = column(this);
    _figuresHolder = column(this);
    _checksHolder = column(this);
    _whereHolder = column(this);
    _mainHolder = column(this, 12);
    _photoHolder = column(this);
    _sizesHolder = column(this, 0);
    _aggregatorsHolder = column(this);
    _recipeHolder = column(this);
    _addonsHolder = column(this);
    _stopsHolder = column(this);
    _scheduleHolder = column(this);
    _removeHolder = column(this);
    for (QWidget* w : {_headerHolder, _figuresHolder, _checksHolder, _whereHolder, _mainHolder, _photoHolder,
                       _sizesHolder, _aggregatorsHolder, _recipeHolder, _addonsHolder, _stopsHolder, _scheduleHolder})
        addSection(w);
    if (_options.whereSold)
        _whereHolder->layout()->addWidget(_options.whereSold);
    addSection(_removeHolder);
    const QPointer<DishCard> self(this);
    auto* remove = new RemoveButton(QStringLiteral("removeDish"), QString(), [self] {
        if (self)
            self->shownWanted(false);
    });
    auto* returnBottom = new TabroButton({.action =
                                              [self] {
                                                  if (self)
                                                      self->shownWanted(true);
                                              },
                                          .kind = TabroButtonKind::secondary,
                                          .key = QStringLiteral("returnDishBottom")});
    auto* removeRow = new QWidget(_removeHolder);
    auto* removeLayout = new QHBoxLayout(removeRow);
    removeLayout->setContentsMargins(0, 0, 0, 0);
    removeLayout->addWidget(remove);
    removeLayout->addWidget(returnBottom);
    removeLayout->addStretch(1);
    _removeHolder->layout()->addWidget(removeRow);

    _name = new MenuTextField(QStringLiteral("productName"));
    _nameKk = new MenuTextField(QStringLiteral("productNameKk"));
    _description = new MenuTextField(QStringLiteral("productDescription"));
    _descriptionKk = new MenuTextField(QStringLiteral("productDescriptionKk"));
    buildMainFields();

    _showMain = !_record;
    refill();
    _showMain = !_record || _placeMissing();
    _recipeSizeId = _options.focusVariantId ? _options.focusVariantId : _firstKitchenVariant();
    retranslate();
    if (_record) {
        run(_loadDetails(), QStringLiteral("dish details"));
        run(_loadAggregators(), QStringLiteral("dish aggregators"));
        _addons = new DishAddons(controller, {.data = _data,
                                              .product = *_record,
                                              .onReload =
                                                  [self] {
                                                      if (self && self->_calls.onReload)
                                                          self->_calls.onReload(false);
                                                  },
                                              .onOpen =
                                                  [self](const MenuPick& pick) {
                                                      if (self && self->_calls.onSelect)
                                                          self->_calls.onSelect(pick);
                                                  }});
        _addonsHolder->layout()->addWidget(_addons);
        _scheduleHolder->layout()->addWidget(new MenuScheduleBlock(controller, QStringLiteral("products"), productId()));
    } else
        QTimer::singleShot(0, _name->edit(), [edit = _name->edit()] { edit->setFocus(); });
}

DishCard::~DishCard() = default;

void DishCard::run(QCoro::Task<void>&& task, const QString& what) {
    spawn(std::move(task), what);
}

QCoro::Task<void> DishCard::_loadAggregators() {
    const QPointer<DishCard> self(this);
    QList<QJsonObject> aggregators;
    try {
        auto aggregatorsCall = MenuApi(controller()).networkAggregators();
        aggregators = co_await std::move(aggregatorsCall);
    } catch (...) {
        co_return; // the section stays hidden
    }
    if (!self || aggregators.isEmpty() || !_record)
        co_return;
    _hasAggregators = true;
    dish_block::replaceContent(_aggregatorsHolder, new DishAggregators(controller(), productId()));
    redraw();
}

QWidget* DishCard::keptBlock(const QString& key, const std::function<QWidget*()>& make) {
    QPointer<QWidget>& kept = _sizeBlocks[key];
    if (!kept)
        kept = make();
    _usedBlocks.insert(key);
    kept->show();
    return kept;
}

QString DishCard::productId() const {
    return _record ? textOf(_record->value(u"id")) : QString();
}

QList<QJsonObject> DishCard::sizes() const {
    return _record ? MenuData::variantsOf(*_record) : QList<QJsonObject>();
}

QList<QJsonObject> DishCard::_activeVariants() const {
    QList<QJsonObject> active;
    for (const QJsonObject& s : sizes())
        if (isTrue(s, u"active"))
            active << s;
    return active;
}

std::optional<QJsonObject> DishCard::recordIn(const MenuData& data, const QString& id) const {
    return data.product(id);
}

// ---- taking the product ------------------------------------------------------------------------

void DishCard::fill() {
    const std::optional<QJsonObject>& p = _record;
    _name->setText(p ? textOf(p->value(u"name")) : QString());
    _nameKk->setText(p ? textOf(p->value(u"nameKk")) : QString());
    _description->setText(p ? textOf(p->value(u"description")) : QString());
    _descriptionKk->setText(p ? textOf(p->value(u"descriptionKk")) : QString());
    _newMark = p && isTrue(*p, u"isNew");
    _newUntil = p ? optText(p->value(u"newUntil")) : std::nullopt;
    _categoryId = p ? optText(p->value(u"categoryId")) : std::nullopt;
    if (!_categoryId)
        _categoryId = _options.categoryId;
    if (!_categoryId && !_data.categories().isEmpty())
        _categoryId = textOf(_data.categories().first().value(u"id"));
    _stationId = _placeOf(sizes());
    QSet<QString> open;
    for (const DishSizeRow& row : _sizeRows)
        if (row.open && row.variant)
            open.insert(row.id());
    _sizeRows.clear();
    for (const QJsonObject& s : sizes()) {
        DishSizeRow row{.variant = s,
                        .rowKey = uuidV7(),
                        .label = textOf(s.value(u"sizeLabel")),
                        .name = textOf(s.value(u"name")),
                        .labelKk = textOf(s.value(u"sizeLabelKk")),
                        .nameKk = textOf(s.value(u"nameKk"))};
        row.open = open.contains(row.id());
        _setPrice(row);
        _sizeRows << row;
    }
    _nameError.reset();
    _stationMissingError = false;
    if (_category)
        fillChoices();
    rebuildSizes();
}

DishCard::Shown DishCard::shownOf() const {
    Shown s;
    s.texts.insert(QStringLiteral("name"), _name->text());
    s.texts.insert(QStringLiteral("nameKk"), _nameKk->text());
    s.texts.insert(QStringLiteral("description"), _description->text());
    s.texts.insert(QStringLiteral("descriptionKk"), _descriptionKk->text());
    s.texts.insert(QStringLiteral("categoryId"), _categoryId.value_or(QStringLiteral("\x01")));
    s.texts.insert(QStringLiteral("isNew"), _newMark ? QStringLiteral("1") : QStringLiteral("0"));
    s.texts.insert(QStringLiteral("newUntil"), _newUntil.value_or(QStringLiteral("\x01")));
    s.texts.insert(QStringLiteral("stationId"), _stationId.value_or(QStringLiteral("\x01")));
    for (const DishSizeRow& row : _sizeRows) {
        if (!row.variant)
            continue;
        const QString id = row.id();
        s.texts.insert(u"label-" + id, row.label);
        s.texts.insert(u"name-" + id, row.name);
        s.texts.insert(u"labelKk-" + id, row.labelKk);
        s.texts.insert(u"nameKk-" + id, row.nameKk);
        s.texts.insert(u"price-" + id, row.price);
    }
    return s;
}

void DishCard::applyTyped(const Shown& before, const Shown& typed) {
    const auto kept = [&](const QString& key) -> std::optional<QString> {
        if (!typed.texts.contains(key) || typed.texts.value(key) == before.texts.value(key))
            return std::nullopt;
        return typed.texts.value(key);
    };
    const auto orNone = [](const QString& t) {
        return t == u"\x01" ? std::optional<QString>() : std::optional<QString>(t);
    };
    if (auto t = kept(QStringLiteral("name")))
        _name->setText(*t);
    if (auto t = kept(QStringLiteral("nameKk")))
        _nameKk->setText(*t);
    if (auto t = kept(QStringLiteral("description")))
        _description->setText(*t);
    if (auto t = kept(QStringLiteral("descriptionKk")))
        _descriptionKk->setText(*t);
    if (auto t = kept(QStringLiteral("categoryId")))
        _categoryId = orNone(*t);
    if (auto t = kept(QStringLiteral("isNew")))
        _newMark = *t == u"1";
    if (auto t = kept(QStringLiteral("newUntil")))
        _newUntil = orNone(*t);
    if (auto t = kept(QStringLiteral("stationId")))
        _stationId = orNone(*t);
    for (DishSizeRow& row : _sizeRows) {
        if (!row.variant)
            continue;
        const QString id = row.id();
        if (auto t = kept(u"label-" + id))
            row.label = *t;
        if (auto t = kept(u"name-" + id))
            row.name = *t;
        if (auto t = kept(u"labelKk-" + id))
            row.labelKk = *t;
        if (auto t = kept(u"nameKk-" + id))
            row.nameKk = *t;
        if (auto t = kept(u"price-" + id))
            row.price = *t;
    }
}

void DishCard::takeInputs(const MenuData& data) {
    _data = data;
    if (_addons)
        _addons->takeInputs(data);
    std::optional<QJsonObject> fresh;
    if (_record)
        fresh = recordIn(_data, productId());
    if (!fresh) {
        redraw();
        return;
    }
    if (!_dirty) {
        if (*fresh != *_record) {
            _record = fresh;
            refill();
            if (!_recipeSizeId || std::none_of(_sizeRows.begin(), _sizeRows.end(), [&](const DishSizeRow& r) {
                    return r.id() == *_recipeSizeId;
                }))
                _recipeSizeId = _firstKitchenVariant();
            run(_loadDetails(), QStringLiteral("dish details"));
        }
        redraw();
        return;
    }
    // A dirty card keeps what was typed and nothing else: untouched fields take the reloaded
    // values, so another person's change is not sent back over.
    const Shown typed = shownOf();
    QList<DishSizeRow> added;
    for (const DishSizeRow& row : _sizeRows)
        if (!row.variant)
            added << row;
    // Prices typed into saved rows are compared with what the old record showed.
    QList<DishSizeRow> oldRows = _sizeRows;
    refill();
    for (DishSizeRow& row : _sizeRows)
        for (const DishSizeRow& old : oldRows)
            if (old.variant && old.id() == row.id())
                row.savedPrice = old.savedPrice, row.price = old.savedPrice, row.open = old.open;
    const Shown before = shownOf();
    _record = fresh;
    refill();
    for (DishSizeRow& row : _sizeRows)
        for (const DishSizeRow& old : oldRows)
            if (old.variant && old.id() == row.id())
                row.open = old.open;
    {
        const QSignalBlocker b1(_name->edit()), b2(_nameKk->edit()), b3(_description->edit()),
            b4(_descriptionKk->edit());
        applyTyped(before, typed);
    }
    _sizeRows << added;
    fillChoices();
    rebuildSizes();
    _dirty = fieldsDiffer();
    redraw();
    if (_calls.onDirty)
        _calls.onDirty(_dirty);
    run(_loadDetails(), QStringLiteral("dish details"));
}

// ---- prices and figures ------------------------------------------------------------------------

std::optional<QJsonObject> DishCard::_generalPrice(const QList<QJsonObject>& rows, const QDateTime& now) {
    for (const QJsonObject& row : rows) {
        if (textOf(row.value(u"scopeType")) != u"NETWORK")
            continue;
        if (row.contains(u"channel") && !row.value(u"channel").isNull())
            continue;
        const QDateTime from = QDateTime::fromString(textOf(row.value(u"validFrom")), Qt::ISODateWithMs);
        if (!from.isValid() || from > now)
            continue;
        const QString toText = textOf(row.value(u"validTo"));
        if (!toText.isEmpty()) {
            const QDateTime to = QDateTime::fromString(toText, Qt::ISODateWithMs);
            if (to.isValid() && to <= now)
                continue;
        }
        return row;
    }
    return std::nullopt;
}

QString DishCard::_wholeText(const QString& amount) {
    return groupDigits(amount.section(u'.', 0, 0));
}

bool DishCard::samePrice(const QString& a, const QString& b) {
    if (a.trimmed() == b.trimmed())
        return true;
    const std::optional<qint64> x = wholeTenge(a);
    return x && x == wholeTenge(b);
}

void DishCard::_setPrice(DishSizeRow& row) {
    const QList<QJsonObject> rows = _prices.value(row.id());
    const std::optional<QJsonObject> general = _generalPrice(rows, BranchClock::menuNow()());
    const QString text = general ? _wholeText(textOf(general->value(u"price"))) : QString();
    if (samePrice(row.price, row.savedPrice))
        row.price = text;
    row.savedPrice = text;
}

std::optional<qint64> DishCard::_margin(const QString& price, const std::optional<QString>& cost) {
    const std::optional<qint64> whole = wholeTenge(price);
    if (!cost || !whole)
        return std::nullopt;
    const QString priceMoney = QString::number(*whole) + QStringLiteral(".00");
    const QString diff = moneyOfTiyn(tiynOf(priceMoney) - tiynOf(*cost));
    return sharePercent(diff, priceMoney);
}

std::optional<QString> DishCard::costOf(const DishSizeRow& row) const {
    if (!row.variant)
        return std::nullopt;
    return _costs.value(row.id());
}

QString DishCard::sizeLine(const QStringList& given) {
    QStringList labels;
    for (const QString& l : given)
        if (!l.trimmed().isEmpty())
            labels << l.trimmed();
    if (labels.size() >= 2) {
        const QString unit = labels.first().section(u' ', -1);
        const bool common = std::all_of(labels.begin(), labels.end(), [&](const QString& l) {
            return l.contains(u' ') && l.section(u' ', -1) == unit;
        });
        if (common) {
            QStringList cut;
            for (const QString& l : labels)
                cut << l.left(l.size() - unit.size()).trimmed();
            return cut.join(QStringLiteral(" / ")) + u' ' + unit;
        }
    }
    return labels.join(QStringLiteral(" / "));
}

QJsonObject DishCard::placeChange(const std::optional<QString>& stationId, const QJsonObject& size) {
    if (!stationId)
        return {};
    if (stationId->isEmpty())
        return isTrue(size, u"assemblyOnly") ? QJsonObject() : QJsonObject{{"assemblyOnly", true}};
    if (textOf(size.value(u"stationId")) == *stationId)
        return {};
    return QJsonObject{{"stationId", *stationId}};
}

bool DishCard::_placeMissing() const {
    if (_stationId)
        return false;
    for (const QJsonObject& s : sizes())
        if (isTrue(s, u"stationMissing"))
            return true;
    return false;
}

std::optional<QString> DishCard::_firstKitchenVariant() const {
    for (const DishSizeRow& row : _sizeRows)
        if (row.variant && isTrue(*row.variant, u"productionRequired"))
            return row.id();
    if (_sizeRows.isEmpty() || !_sizeRows.first().variant)
        return std::nullopt;
    return _sizeRows.first().id();
}

// ---- dirtiness ---------------------------------------------------------------------------------

bool DishCard::fieldsDiffer() const {
    if (!_record)
        return !_name->text().trimmed().isEmpty() || !_sizeRows.isEmpty() ||
               !_description->text().trimmed().isEmpty();
    const QJsonObject& p = *_record;
    if (_name->text().trimmed() != textOf(p.value(u"name")) ||
        _nameKk->text().trimmed() != textOf(p.value(u"nameKk")) ||
        _description->text().trimmed() != textOf(p.value(u"description")) ||
        _descriptionKk->text().trimmed() != textOf(p.value(u"descriptionKk")))
        return true;
    if (_newMark != isTrue(p, u"isNew") || _newUntil != optText(p.value(u"newUntil")) ||
        _categoryId != optText(p.value(u"categoryId")))
        return true;
    for (const DishSizeRow& row : _sizeRows) {
        if (!row.variant)
            return true;
        const QJsonObject& v = *row.variant;
        if (row.label.trimmed() != textOf(v.value(u"sizeLabel")) ||
            row.name.trimmed() != textOf(v.value(u"name")) ||
            row.labelKk.trimmed() != textOf(v.value(u"sizeLabelKk")) ||
            row.nameKk.trimmed() != textOf(v.value(u"nameKk")) || !samePrice(row.price, row.savedPrice))
            return true;
    }
    return _stationId != _placeOf(sizes());
}

// ---- loading -----------------------------------------------------------------------------------

QCoro::Task<void> DishCard::_loadDetails() {
    if (!_record)
        co_return;
    const QPointer<DishCard> self(this);
    BusinessController* c = &controller();
    const QList<QJsonObject> sized = sizes();
    const bool seeCosts = RecipeApi::canSeeRecipes(*c);
    auto prices = std::make_shared<QHash<QString, QList<QJsonObject>>>();
    auto costs = std::make_shared<QHash<QString, std::optional<QString>>>();
    auto loadCall = guard(this, [c, sized, seeCosts, prices, costs]() -> QCoro::Task<void> {
        for (const QJsonObject& s : sized) {
            const QString id = textOf(s.value(u"id"));
            auto pricesCall = MenuApi(*c).prices(id);
            prices->insert(id, co_await std::move(pricesCall));
            if (seeCosts && isTrue(s, u"productionRequired")) {
                std::optional<QString> cost;
                try {
                    auto costCall = MenuApi(*c).variantCost(id);
                    const QJsonObject answer = co_await std::move(costCall);
                    cost = optText(answer.value(u"unitCost"));
                } catch (...) {
                }
                costs->insert(id, cost);
            }
        }
    });
    co_await std::move(loadCall);
    if (!self)
        co_return;
    std::optional<QJsonObject> checks;
    try {
        auto checksCall = MenuApi(*c).menuChecks();
        checks = co_await std::move(checksCall);
    } catch (...) {
    }
    if (!self)
        co_return;
    _prices = *prices;
    _costs = *costs;
    _checks = checks;
    for (DishSizeRow& row : _sizeRows) {
        if (!row.variant)
            continue;
        row.priceFailed = !_prices.contains(row.id());
        if (!row.priceFailed)
            _setPrice(row);
    }
    rebuildSizes();
    redraw();
    auto stopsCall = _loadStops();
    co_await std::move(stopsCall);
}

QCoro::Task<void> DishCard::_loadStops() {
    if (!_record)
        co_return;
    const QPointer<DishCard> self(this);
    BusinessController* c = &controller();
    QSet<QString> ids;
    for (const QJsonObject& s : sizes())
        ids.insert(textOf(s.value(u"id")));
    const QList<Branch> branches = c->branches();
    QHash<QString, QList<QJsonObject>> found;
    for (const Branch& b : branches) {
        try {
            auto availabilityCall = MenuApi(*c).branchAvailability(b.id);
            const QList<QJsonObject> records = co_await std::move(availabilityCall);
            QList<QJsonObject> list;
            for (const QJsonObject& r : records)
                if (ids.contains(textOf(r.value(u"productVariantId"))) &&
                    textOf(r.value(u"status")) != u"ACTIVE")
                    list << r;
            found.insert(b.id, list);
        } catch (...) {
        }
        if (!self)
            co_return;
    }
    _stops = found;
    redraw();
}

// ---- stops -------------------------------------------------------------------------------------

QList<QJsonObject> DishCard::_stopsHere() const {
    const std::optional<Branch>& here = controller().currentBranch();
    if (here && _stops.contains(here->id))
        return _stops.value(here->id);
    return _record ? _data.manualStops(*_record) : QList<QJsonObject>();
}

bool DishCard::stoppedHere() const {
    const QList<QJsonObject> active = _activeVariants();
    if (active.isEmpty())
        return false;
    QSet<QString> stopped;
    // Only stops set by hand can be given back; a branch that does not sell the size is no stop.
    for (const QJsonObject& r : _stopsHere())
        if (textOf(r.value(u"status")) == u"STOP_LIST")
            stopped.insert(textOf(r.value(u"productVariantId")));
    return std::all_of(active.begin(), active.end(),
                       [&](const QJsonObject& s) { return stopped.contains(textOf(s.value(u"id"))); });
}

QString DishCard::_stopWhere() const {
    const ViewPlace& place = controller().place();
    if (place.scope == u"RESTAURANT") {
        for (const Branch& b : controller().branches())
            if (place.restaurantId && b.id == *place.restaurantId)
                return b.name;
        return {};
    }
    if (place.scope == u"CITY")
        return place.cityId ? controller().cityNames().value(*place.cityId) : QString();
    return Strings::of(this).menu().allBranches().toLower();
}

QStringList DishCard::whereBranches() const {
    const ViewPlace& place = controller().place();
    QStringList ids;
    for (const Branch& b : controller().branches()) {
        if (place.scope == u"RESTAURANT" && place.restaurantId != b.id)
            continue;
        if (place.scope == u"CITY" && (!b.cityId || b.cityId != place.cityId))
            continue;
        ids << b.id;
    }
    return ids;
}

QCoro::Task<void> DishCard::_lift(QString restaurantId, QList<QJsonObject> records) {
    const QPointer<DishCard> self(this);
    BusinessController* c = &controller();
    const QString name = textOf(_record ? _record->value(u"name") : QJsonValue());
    auto liftCall = guard(this, [c, restaurantId, records]() -> QCoro::Task<void> {
        for (const QJsonObject& r : records) {
            const QString channel = textOf(r.value(u"channel"));
            auto setCall = MenuApi(*c).setStopList(
                textOf(r.value(u"productVariantId")),
                channel == u"*" || channel.isEmpty() ? std::nullopt : std::optional(channel), restaurantId,
                false);
            co_await std::move(setCall);
        }
    });
    const bool done = co_await std::move(liftCall);
    if (!self)
        co_return;
    auto afterCall =
        afterStops(done ? std::optional(Strings::of(this).menu().backOnSale(name)) : std::nullopt);
    co_await std::move(afterCall);
}

QCoro::Task<void> DishCard::afterStops(std::optional<QString> said) {
    if (said)
        showInfo(this, *said);
    // Whether or not every request went through: the menu and the stops agree again.
    if (_calls.onReload)
        _calls.onReload(false);
    auto stopsCall = _loadStops();
    co_await std::move(stopsCall);
}

QCoro::Task<void> DishCard::_stop() {
    const QPointer<DishCard> self(this);
    BusinessController* c = &controller();
    StopOffer sizesOffered;
    for (const QJsonObject& s : _activeVariants())
        sizesOffered << qMakePair(textOf(s.value(u"id")), sizeTitle(s));
    StopOffer branchesOffered;
    for (const Branch& b : c->branches())
        branchesOffered << qMakePair(b.id, b.name);
    const std::optional<QString> current =
        c->currentBranch() ? std::optional(c->currentBranch()->id) : std::nullopt;
    const QString name = textOf(_record ? _record->value(u"name") : QJsonValue());
    auto askCall = askStop(this, branchesOffered, current, sizesOffered, name, whereBranches());
    const std::optional<StopChoice> choice = co_await std::move(askCall);
    if (!self || !choice)
        co_return;
    auto stopCall = guard(this, [c, choice = *choice]() -> QCoro::Task<void> {
        for (const QString& branch : choice.branches)
            for (const QString& size : choice.sizes) {
                auto setCall = MenuApi(*c).setStopList(size, choice.channel, branch, true, choice.reason);
                co_await std::move(setCall);
            }
    });
    const bool done = co_await std::move(stopCall);
    if (!self)
        co_return;
    auto afterCall =
        afterStops(done ? std::optional(Strings::of(this).menu().stoppedToast(name)) : std::nullopt);
    co_await std::move(afterCall);
}

// ---- immediate size actions --------------------------------------------------------------------

QCoro::Task<void> DishCard::_setOnSale(QJsonObject size, bool onSale) {
    const QPointer<DishCard> self(this);
    const MenuTexts& m = Strings::of(this).menu();
    const QString name = textOf(size.value(u"name"));
    ReasonAsk ask{.title = onSale ? m.startSellingTitle(name) : m.stopSellingTitle(name),
                  .hint = onSale ? m.startSellingHint() : m.stopSellingHint()};
    auto askCall = askReason(this, ask);
    const std::optional<QString> reason = co_await std::move(askCall);
    if (!self || !reason)
        co_return;
    BusinessController* c = &controller();
    const QString id = textOf(size.value(u"id"));
    auto saleCall = guard(
        this, withRuleTexts([c, id, onSale,
                             reason = *reason] { return MenuApi(*c).setVariantOnSale(id, onSale, reason); },
                            m));
    const std::optional<QJsonObject> done = co_await std::move(saleCall);
    if (self && done && _calls.onSaved)
        _calls.onSaved(productId());
}

QCoro::Task<void> DishCard::_setProduced(QJsonObject size, bool produced) {
    const QPointer<DishCard> self(this);
    QJsonObject changes{{"productionRequired", produced}};
    if (produced && textOf(size.value(u"stationId")).isEmpty() && !isTrue(size, u"assemblyOnly") &&
        _stationId) {
        const QJsonObject place = placeChange(_stationId, size);
        for (auto it = place.begin(); it != place.end(); ++it)
            changes.insert(it.key(), it.value());
    }
    BusinessController* c = &controller();
    const MenuTexts& m = Strings::of(this).menu();
    auto produceCall = guard(
        this, withRuleTexts([c, size, changes] { return MenuApi(*c).updateVariant(size, changes); }, m));
    const std::optional<QJsonObject> done = co_await std::move(produceCall);
    if (self && done && _calls.onSaved)
        _calls.onSaved(productId());
}

void DishCard::_addSize() {
    bool kitchen = true;
    if (!_sizeRows.isEmpty()) {
        const DishSizeRow& last = _sizeRows.last();
        kitchen = last.variant && last.variant->contains(u"productionRequired")
                      ? isTrue(*last.variant, u"productionRequired")
                      : last.kitchen;
    }
    _sizeRows << DishSizeRow{.rowKey = uuidV7(), .kitchen = kitchen};
    rebuildSizes();
    changed();
    if (auto* edit =
            findChild<QLineEdit*>(QStringLiteral("sizeLabel-new-") + QString::number(_sizeRows.size() - 1)))
        QTimer::singleShot(0, edit, [edit] { edit->setFocus(); });
}

void DishCard::_dropNewSize(int index) {
    if (index < 0 || index >= _sizeRows.size() || _sizeRows[index].variant)
        return;
    _sizeRows.removeAt(index);
    rebuildSizes();
    changed();
}

// ---- photo and mark ----------------------------------------------------------------------------

QCoro::Task<void> DishCard::_uploadPhoto() {
    if (!_record || _photoBusy)
        co_return;
    const QPointer<DishCard> self(this);
    const MenuTexts& m = Strings::of(this).menu();
    TabroFileDialogs* dialogs = &controller().fileDialogs();
    auto pickCall = guard(this, [self, dialogs]() -> QCoro::Task<std::optional<DishPhotoFile>> {
        auto call = pickDishPhoto()(self, *dialogs);
        co_return co_await std::move(call);
    });
    const std::optional<std::optional<DishPhotoFile>> picked = co_await std::move(pickCall);
    if (!self || !picked || !*picked)
        co_return;
    const DishPhotoFile file = **picked;
    // Sent as what the bytes are, whatever the name says.
    const std::optional<QString> type = photoContentType(file.name) ? photoSignatureType(file.bytes) : std::nullopt;
    if (!type) {
        showError(this, std::make_exception_ptr(UserTextException(m.notAPhoto())));
        co_return;
    }
    if (file.bytes.size() > dishPhotoCap) {
        showError(this, std::make_exception_ptr(UserTextException(m.photoTooBig())));
        co_return;
    }
    _photoBusy = true;
    redraw();
    BusinessController* c = &controller();
    auto putCall = guard(this, [c, id = productId(), bytes = file.bytes, type = *type] {
        return MenuApi(*c).putProductPhoto(id, bytes, type);
    });
    const std::optional<QJsonObject> done = co_await std::move(putCall);
    if (!self)
        co_return;
    _photoBusy = false;
    redraw();
    if (done) {
        showInfo(this, m.photoUploaded());
        if (_calls.onSaved)
            _calls.onSaved(productId());
    }
}

QCoro::Task<void> DishCard::_removePhoto() {
    if (!_record || _photoBusy)
        co_return;
    const QPointer<DishCard> self(this);
    const MenuTexts& m = Strings::of(this).menu();
    auto askCall = confirmAction(this, m.removePhoto(), QStringLiteral("confirmRemovePhoto"),
                                 m.removePhotoText(), m.removePhotoTitle(textOf(_record->value(u"name"))));
    const bool yes = co_await std::move(askCall);
    if (!self || !yes)
        co_return;
    _photoBusy = true;
    redraw();
    BusinessController* c = &controller();
    auto removeCall = guard(this, [c, id = productId()] { return MenuApi(*c).removeProductPhoto(id); });
    const bool done = co_await std::move(removeCall);
    if (!self)
        co_return;
    _photoBusy = false;
    redraw();
    if (done) {
        showInfo(this, m.photoRemoved());
        if (_calls.onSaved)
            _calls.onSaved(productId());
    }
}

QCoro::Task<void> DishCard::_pickNewUntil() {
    const QPointer<DishCard> self(this);
    const QDate today = BranchClock().of(BranchClock::menuNow()()).date();
    QDate initial = _newUntil ? QDate::fromString(*_newUntil, Qt::ISODate) : QDate();
    if (!initial.isValid() || initial < today)
        initial = today.addDays(30);
    auto pickCall = showTabroDatePicker(this, {.title = Strings::of(this).menu().newUntil(),
                                               .first = today,
                                               .last = QDate(today.year() + 2, 12, 31),
                                               .initial = initial});
    const std::optional<QDate> day = co_await std::move(pickCall);
    if (!self || !day)
        co_return;
    _newUntil = day->toString(Qt::ISODate);
    rebuildNewMark();
    changed();
}

void DishCard::shownWanted(bool active) {
    const MenuTexts& m = Strings::of(this).menu();
    const QString name = _record ? textOf(_record->value(u"name")) : QString();
    run(setShown(active,
                 {.title = m.removeDishTitle(name),
                  .text = m.productHiddenWarning(),
                  .confirmLabel = m.removeFromMenu(),
                  .confirmKey = QStringLiteral("confirmRemoveDish")},
                 [c = &controller()](QJsonObject product, QJsonObject changes) {
                     return MenuApi(*c).updateProduct(product, changes);
                 }),
        QStringLiteral("dish shown"));
}

// ---- saving ------------------------------------------------------------------------------------

void DishCard::savePressed() {
    run(_save(), QStringLiteral("dish save"));
}

QCoro::Task<void> DishCard::_save() {
    if (_saving)
        co_return;
    const MenuTexts& m = Strings::of(this).menu();
    const QString name = _name->text().trimmed();
    if (name.isEmpty()) {
        _nameError = m.dishNameRequired();
        _showMain = true;
        redraw();
        if (auto* scroll = findChild<QScrollArea*>(QStringLiteral("dishCard")))
            scroll->ensureVisible(0, 0);
        co_return;
    }
    if (!_categoryId) {
        _saveError = m.addCategoryFirst();
        redraw();
        co_return;
    }
    const bool newKitchen = std::any_of(_sizeRows.begin(), _sizeRows.end(),
                                        [](const DishSizeRow& r) { return !r.variant && r.kitchen; });
    if (!_stationId && newKitchen) {
        _stationMissingError = true;
        _showMain = true;
        redraw();
        co_return;
    }
    for (const DishSizeRow& row : _sizeRows)
        if (!row.price.trimmed().isEmpty() && !wholeTenge(row.price)) {
            _priceError = true;
            rebuildSizes();
            redraw();
            co_return;
        }

    _saving = true;
    redraw();
    const QPointer<DishCard> self(this);
    BusinessController* c = &controller();
    const bool canPrice = FinanceApi(*c).has(QStringLiteral("price.manage"));
    const bool canEdit = FinanceApi(*c).has(QStringLiteral("recipe.edit"));
    const QString description = _description->text().trimmed();
    const QString nameKk = _nameKk->text().trimmed();
    const QString descriptionKk = _descriptionKk->text().trimmed();
    const std::optional<QString> categoryId = _categoryId;
    const bool newMark = _newMark;
    const std::optional<QString> newUntil = _newUntil;
    const std::optional<QString> stationId = _stationId;
    const std::optional<QJsonObject> product = _record;
    const QString createKey = _createKey;
    auto created = std::make_shared<std::optional<QJsonObject>>();

    // Each step reads and writes the card's rows after its await, by the row's key: the card
    // may be gone or the rows rebuilt by then.
    const auto chain = [self, c, name, description, nameKk, descriptionKk, categoryId, newMark, newUntil,
                        stationId, product, createKey, created, canPrice, canEdit]() -> QCoro::Task<QString> {
        QJsonObject dish;
        const std::optional<QString> oldName = product ? optText(product->value(u"name")) : std::nullopt;
        if (product) {
            dish = *product;
        } else {
            auto createCall = MenuApi(*c).createProduct(*categoryId, name, description, createKey);
            dish = co_await std::move(createCall);
            *created = dish;
        }
        QJsonObject patch;
        const auto differs = [&](const char* key, const QString& value) {
            if (value != textOf(dish.value(QLatin1String(key))))
                patch.insert(QLatin1String(key), value);
        };
        differs("name", name);
        differs("description", description);
        differs("nameKk", nameKk);
        differs("descriptionKk", descriptionKk);
        if (categoryId != optText(dish.value(u"categoryId")))
            patch.insert(u"categoryId", categoryId ? QJsonValue(*categoryId) : QJsonValue());
        if (newMark != isTrue(dish, u"isNew"))
            patch.insert(u"isNew", newMark);
        if (newUntil != optText(dish.value(u"newUntil")))
            patch.insert(u"newUntil", newUntil ? QJsonValue(*newUntil) : QJsonValue(QJsonValue::Null));
        if (!patch.isEmpty()) {
            auto updateCall = MenuApi(*c).updateProduct(dish, patch);
            dish = co_await std::move(updateCall);
            if (*created)
                *created = dish;
        }
        if (!self)
            co_return QString();
        const std::optional<QString> oldPlace =
            product ? _placeOf(MenuData::variantsOf(*product)) : std::nullopt;
        QStringList keys;
        for (const DishSizeRow& row : self->_sizeRows)
            keys << row.rowKey;
        const auto rowOf = [self](const QString& key) -> DishSizeRow* {
            if (!self)
                return nullptr;
            for (DishSizeRow& row : self->_sizeRows)
                if (row.rowKey == key)
                    return &row;
            return nullptr;
        };
        for (const QString& key : keys) {
            DishSizeRow* row = rowOf(key);
            if (!row)
                continue;
            const QString label = row->label.trimmed();
            if (!row->variant) {
                const bool kitchen = row->kitchen && !row->bundle;
                auto createCall = MenuApi(*c).createVariant(
                    dish, QString(name + u' ' + label).trimmed(),
                    label.isEmpty() ? std::nullopt : std::optional(label), kitchen,
                    kitchen && stationId && !stationId->isEmpty() ? stationId : std::nullopt,
                    kitchen && stationId && stationId->isEmpty(), row->bundle, row->rowKey);
                const QJsonObject variant = co_await std::move(createCall);
                if (!(row = rowOf(key)))
                    co_return QString();
                row->variant = variant;
                row->needsDraft = kitchen && canEdit;
            } else {
                const QJsonObject& v = *row->variant;
                QString sizeName = row->name.trimmed();
                const QString storedName = textOf(v.value(u"name"));
                const QString madeName =
                    QString(oldName.value_or(name) + u' ' + textOf(v.value(u"sizeLabel")).trimmed())
                        .trimmed();
                if (storedName == madeName && row->name == storedName)
                    sizeName = QString(name + u' ' + label).trimmed();
                QJsonObject sizePatch;
                if (!sizeName.isEmpty() && sizeName != storedName)
                    sizePatch.insert(u"name", sizeName);
                if (!label.isEmpty() && label != textOf(v.value(u"sizeLabel")))
                    sizePatch.insert(u"sizeLabel", label);
                const QString labelKk = row->labelKk.trimmed();
                if (labelKk != textOf(v.value(u"sizeLabelKk")))
                    sizePatch.insert(u"sizeLabelKk", labelKk.isEmpty() ? QJsonValue() : QJsonValue(labelKk));
                const QString rowNameKk = row->nameKk.trimmed();
                if (rowNameKk != textOf(v.value(u"nameKk")))
                    sizePatch.insert(u"nameKk", rowNameKk.isEmpty() ? QJsonValue() : QJsonValue(rowNameKk));
                if (stationId && stationId != oldPlace && isTrue(v, u"productionRequired")) {
                    const QJsonObject place = placeChange(stationId, v);
                    for (auto it = place.begin(); it != place.end(); ++it)
                        sizePatch.insert(it.key(), it.value());
                }
                if (!sizePatch.isEmpty()) {
                    auto updateCall = MenuApi(*c).updateVariant(v, sizePatch);
                    const QJsonObject variant = co_await std::move(updateCall);
                    if (!(row = rowOf(key)))
                        co_return QString();
                    row->variant = variant;
                }
            }
            if (row->needsDraft) {
                auto draftCall = RecipeApi(*c).createRecipeWithDraft(row->id());
                co_await std::move(draftCall);
                if (!(row = rowOf(key)))
                    co_return QString();
                row->needsDraft = false;
            }
            const std::optional<qint64> price = wholeTenge(row->price);
            if (price && canPrice && !row->priceFailed && !samePrice(row->price, row->savedPrice)) {
                const QString typed = row->price.trimmed();
                auto priceCall = MenuApi(*c).addPrice(row->id(), *price, QStringLiteral("NETWORK"));
                co_await std::move(priceCall);
                if (!(row = rowOf(key)))
                    co_return QString();
                row->savedPrice = typed;
            }
        }
        co_return textOf(dish.value(u"id"));
    };
    auto saveCall = saveGuard(this, chain, [self](std::optional<QString> error) {
        if (!self)
            return;
        self->_saveError = std::move(error);
        self->redraw();
    });
    const std::optional<QString> saved = co_await std::move(saveCall);
    if (!self)
        co_return;
    _saving = false;
    if (saved && !saved->isEmpty()) {
        _dirty = false;
        rebuildSizes();
        redraw();
        if (_calls.onDirty)
            _calls.onDirty(false);
        if (_calls.onSaved)
            _calls.onSaved(*saved);
        co_return;
    }
    if (*created) {
        // The product exists now: the next attempt patches it.
        _record = **created;
        rebuildSizes();
        redraw();
        if (_calls.onCreated)
            _calls.onCreated(textOf(_record->value(u"id")));
        co_return;
    }
    rebuildSizes();
    redraw();
}

// ---- drawing -----------------------------------------------------------------------------------

void DishCard::retranslate() {
    const MenuTexts& m = Strings::of(this).menu();
    _name->setTexts(m.nameLabel(), m.dishNameHelp());
    _nameKk->setTexts(m.nameKk(), m.nameKkHelp());
    _description->setTexts(m.description(), m.descriptionHelp());
    _descriptionKk->setTexts(m.descriptionKk(), m.nameKkHelp());
    if (auto* remove = findChild<RemoveButton*>(QStringLiteral("removeDish")))
        remove->setText(m.removeFromMenu());
    if (auto* back = findChild<TabroButton*>(QStringLiteral("returnDishBottom")))
        back->setLabel(m.returnToMenu());
    fillChoices();
    rebuildSizes();
    _recipeShape.clear();
    redraw();
}

void DishCard::resizeEvent(QResizeEvent* event) {
    MenuEditCard::resizeEvent(event);
    const bool wide = _sizesHolder->width() >= 560 || (width() - 48 >= 560 && _sizesHolder->width() == 0);
    if (wide != _wideSizes) {
        _wideSizes = wide;
        rebuildSizes();
    }
}

void DishCard::buildMainFields() {
    const QPointer<DishCard> self(this);
    const auto choice = [this](const QString& key, QComboBox*& combo, QLabel*& extra) {
        auto* box = column(nullptr, 4);
        box->setObjectName(key + QStringLiteral("Field"));
        auto* title =
            label(box, QString(), 13, QFont::Medium, theme().neutrals.muted, key + QStringLiteral("Label"));
        combo = new QComboBox(box);
        combo->setObjectName(key);
        auto* help =
            label(box, QString(), 12, QFont::Normal, theme().neutrals.muted, key + QStringLiteral("Help"));
        extra = label(box, QString(), 12, QFont::Normal, theme().problem.foreground,
                      key + QStringLiteral("Error"));
        extra->hide();
        box->layout()->addWidget(title);
        box->layout()->addWidget(combo);
        box->layout()->addWidget(help);
        box->layout()->addWidget(extra);
        return box;
    };
    QLabel* categoryError = nullptr;
    QWidget* category = choice(QStringLiteral("productCategory"), _category, categoryError);
    _categoryHelp = category->findChild<QLabel*>(QStringLiteral("productCategoryHelp"));
    QWidget* station = choice(QStringLiteral("productStation"), _station, _stationError);
    auto* grid =
        new FieldGrid({_name, _nameKk, category, station, _description, _descriptionKk}, 260, _mainHolder);
    _mainHolder->layout()->addWidget(grid);
    _newMarkHolder = column(_mainHolder);
    _newMarkHolder->setObjectName(QStringLiteral("productNewMark"));
    _mainHolder->layout()->addWidget(_newMarkHolder);

    connect(_name->edit(), &QLineEdit::textChanged, this, [this] {
        _nameError.reset();
        changed();
    });
    for (MenuTextField* f : {_nameKk, _description, _descriptionKk})
        connect(f->edit(), &QLineEdit::textChanged, this, [this] { changed(); });
    connect(_category, &QComboBox::activated, this, [this](int index) {
        _categoryId = _category->itemData(index).toString();
        changed();
    });
    connect(_station, &QComboBox::activated, this, [this](int index) {
        _stationId = _station->itemData(index).toString();
        _stationMissingError = false;
        changed();
    });
}

void DishCard::fillChoices() {
    if (!_category)
        return;
    const MenuTexts& m = Strings::of(this).menu();
    const auto titleOf = [](QComboBox* combo) {
        return combo->parentWidget()->findChild<QLabel*>(combo->objectName() + QStringLiteral("Label"));
    };
    titleOf(_category)->setText(m.category());
    titleOf(_station)->setText(m.whereCooked());
    {
        const QSignalBlocker block(_category);
        _category->clear();
        int chosen = -1;
        for (const QJsonObject& cat : _data.categories()) {
            const QString id = textOf(cat.value(u"id"));
            if (_categoryId == id)
                chosen = _category->count();
            _category->addItem(textOf(cat.value(u"name")), id);
        }
        _category->setCurrentIndex(chosen);
        _categoryHelp->setText(_data.categories().isEmpty()
                                   ? Strings::of(this).emptyChoice(QStringLiteral("categories"))
                                   : m.categoryHelp());
    }
    {
        const QSignalBlocker block(_station);
        _station->clear();
        _station->addItem(m.noKitchenShort(), QString());
        int chosen = _stationId && _stationId->isEmpty() ? 0 : -1;
        for (const QJsonObject& s : _data.stations()) {
            const QString id = textOf(s.value(u"id"));
            if (!isTrue(s, u"active") && _stationId != id)
                continue;
            if (_stationId == id)
                chosen = _station->count();
            _station->addItem(textOf(s.value(u"name")), id);
        }
        _station->setCurrentIndex(chosen);
        _station->parentWidget()
            ->findChild<QLabel*>(QStringLiteral("productStationHelp"))
            ->setText(m.stationHelp());
    }
}

void DishCard::rebuildNewMark() {
    if (!_newMarkHolder)
        return;
    const MenuTexts& m = Strings::of(this).menu();
    const bool canEdit = has(QStringLiteral("recipe.edit"));
    const QPointer<DishCard> self(this);
    auto* box = column();
    auto* sw = new TabroSwitchRow({.title = m.newMark(),
                                   .note = m.newMarkNote(),
                                   .value = _newMark,
                                   .onChanged = canEdit ? std::function<void(bool)>([self](bool on) {
                                       if (!self)
                                           return;
                                       self->_newMark = on;
                                       if (!on)
                                           self->_newUntil.reset();
                                       self->rebuildNewMark();
                                       self->changed();
                                   })
                                                        : std::function<void(bool)>()},
                                  box);
    sw->setObjectName(QStringLiteral("productIsNew"));
    sw->setEnabled(canEdit);
    box->layout()->addWidget(sw);
    if (_newMark) {
        auto* line = new QWidget(box);
        auto* row = new QHBoxLayout(line);
        row->setContentsMargins(56, 0, 0, 0);
        row->addWidget(label(line, _newUntil ? m.newUntilDay(dmy(*_newUntil)) : m.newUntilNone(), 13,
                             QFont::Normal, theme().neutrals.muted, QStringLiteral("productNewUntilText")));
        if (canEdit) {
            row->addWidget(new TabroButton({.label = m.pickDate(),
                                            .action =
                                                [self] {
                                                    if (self)
                                                        self->run(self->_pickNewUntil(),
                                                                  QStringLiteral("new until"));
                                                },
                                            .kind = TabroButtonKind::secondary,
                                            .compact = true,
                                            .key = QStringLiteral("productNewUntilPick")}));
            if (_newUntil)
                row->addWidget(new TabroButton({.label = m.newUntilClear(),
                                                .action =
                                                    [self] {
                                                        if (!self)
                                                            return;
                                                        self->_newUntil.reset();
                                                        self->rebuildNewMark();
                                                        self->changed();
                                                    },
                                                .kind = TabroButtonKind::secondary,
                                                .compact = true,
                                                .key = QStringLiteral("productNewUntilClear")}));
        }
        row->addStretch(1);
        box->layout()->addWidget(line);
    }
    dish_block::replaceContent(_newMarkHolder, box);
}

QWidget* DishCard::makeHeader() {
    const MenuTexts& m = Strings::of(this).menu();
    const TabroTheme& t = theme();
    const bool canEdit = has(QStringLiteral("recipe.edit"));
    const bool canStop = has(QStringLiteral("stoplist.manage"));
    const QPointer<DishCard> self(this);
    const std::optional<QJsonObject>& p = _record;

    auto* texts = column(nullptr, 4);
    const QString name = _name->text().trimmed();
    texts->layout()->addWidget(label(texts, name.isEmpty() ? m.newDish() : name, 22, QFont::Bold,
                                     t.neutrals.text, QStringLiteral("dishTitle")));
    QStringList parts;
    if (_categoryId)
        if (const auto cat = _data.category(*_categoryId))
            parts << textOf(cat->value(u"name"));
    if (!_nameKk->text().trimmed().isEmpty())
        parts << m.inKazakh(_nameKk->text().trimmed());
    for (const QJsonObject& s : _data.stations())
        if (_stationId && !_stationId->isEmpty() && textOf(s.value(u"id")) == *_stationId)
            parts << m.stationOf(textOf(s.value(u"name")));
    if (!parts.isEmpty())
        texts->layout()->addWidget(label(texts, parts.join(QStringLiteral(" · ")), 14, QFont::Normal,
                                         t.neutrals.muted, QStringLiteral("dishSubtitle")));
    const QString image = p ? textOf(p->value(u"imageUrl")) : QString();
    const QString thumb = p ? textOf(p->value(u"imageThumbUrl")) : QString();
    if (p && image.isEmpty()) {
        auto* mark = new MenuNoPhotoMark(texts);
        mark->setObjectName(QStringLiteral("cardNoPhoto"));
        static_cast<QVBoxLayout*>(texts->layout())->addWidget(mark, 0, Qt::AlignLeft);
    }
    const QString address = !image.isEmpty() ? image : thumb;
    if (!_photo || _photoAddress != address) {
        if (_photo)
            tabroDropLater(_photo);
        _photo = new MenuPhoto(80, address.isEmpty() ? std::nullopt : std::optional(address));
        _photo->setObjectName(QStringLiteral("dishPicture"));
        _photoAddress = address;
    }
    _photo->setParent(nullptr);

    QWidget* actions = nullptr;
    const bool showStop = p && canStop && !_activeVariants().isEmpty() && isTrue(*p, u"active");
    if (p) {
        actions = column(nullptr, 6);
        actions->setObjectName(QStringLiteral("dishActions"));
        auto* row = new QWidget(actions);
        auto* rowLayout = new QHBoxLayout(row);
        rowLayout->setContentsMargins(0, 0, 0, 0);
        rowLayout->addWidget(
            new TabroButton({.action =
                                 [self] {
                                     if (!self)
                                         return;
                                     self->_showMain = !self->_showMain;
                                     self->redraw();
                                 },
                             .glyph = _showMain ? TabroIcon::named(u"arrow_drop_down") : TabroIcon::named(u"chevron_right"),
                             .kind = TabroButtonKind::secondary,
                             .compact = true,
                             .key = QStringLiteral("editProduct")}));
        if (auto* fold = row->findChild<TabroButton*>(QStringLiteral("editProduct")))
            fold->setToolTip(_showMain ? m.collapse() : m.editMain());
        if (canEdit) {
            auto* inMenu = new TabroSwitchRow({.title = m.inMenu(),
                                               .value = isTrue(*p, u"active"),
                                               .onChanged =
                                                   [self](bool on) {
                                                       if (self)
                                                           self->shownWanted(on);
                                                   }},
                                              row);
            inMenu->setObjectName(QStringLiteral("dishInMenu"));
            rowLayout->addWidget(inMenu);
        }
        if (showStop) {
            if (stoppedHere())
                rowLayout->addWidget(
                    new TabroButton({.label = m.giveBack(),
                                     .action =
                                         [self] {
                                             if (self && self->controller().currentBranch())
                                                 self->run(self->_lift(self->controller().currentBranch()->id,
                                                                       self->_stopsHere()),
                                                           QStringLiteral("dish lift"));
                                         },
                                     .kind = TabroButtonKind::secondary,
                                     .compact = true,
                                     .key = QStringLiteral("saleOn")}));
            else
                rowLayout->addWidget(new TabroButton({.label = m.stopWhere(_stopWhere()),
                                                      .action =
                                                          [self] {
                                                              if (self)
                                                                  self->run(self->_stop(),
                                                                            QStringLiteral("dish stop"));
                                                          },
                                                      .kind = TabroButtonKind::secondary,
                                                      .compact = true,
                                                      .key = QStringLiteral("saleStop")}));
        }
        rowLayout->addStretch(1);
        actions->layout()->addWidget(row);
        int stoppedIn = 0;
        for (const QList<QJsonObject>& list : _stops)
            stoppedIn += list.isEmpty() ? 0 : 1;
        if (showStop && stoppedIn > 0)
            actions->layout()->addWidget(label(actions, m.stoppedInBranches(stoppedIn), 12, QFont::DemiBold,
                                               t.problem.foreground, QStringLiteral("dishStoppedIn")));
    }

    auto* notices = column(nullptr, 8);
    if (p && !isTrue(*p, u"active")) {
        TabroButton* back = nullptr;
        if (canEdit)
            back = new TabroButton({.label = m.returnToMenu(),
                                    .action =
                                        [self] {
                                            if (self)
                                                self->shownWanted(true);
                                        },
                                    .kind = TabroButtonKind::secondary,
                                    .compact = true,
                                    .key = QStringLiteral("returnDish")});
        notices->layout()->addWidget(new TabroNotice({.tone = TabroStatus::neutral,
                                                      .title = m.productHidden(),
                                                      .trailing = back,
                                                      .key = QStringLiteral("dishHidden")}));
    }
    if (_placeMissing())
        notices->layout()->addWidget(new TabroNotice({.tone = TabroStatus::attention,
                                                      .title = m.stationMissingTitle(),
                                                      .text = m.stationMissingText(),
                                                      .icon = TabroIcon::named(u"info"),
                                                      .key = QStringLiteral("stationMissing")}));
    // Sizes that the branch does not sell by itself (out of stock, out of schedule).
    if (p) {
        QSet<QString> manual;
        for (const QJsonObject& r : _stopsHere())
            manual.insert(textOf(r.value(u"productVariantId")));
        QStringList lines;
        std::optional<QJsonObject> firstRow;
        for (const QJsonObject& s : _activeVariants()) {
            const QString id = textOf(s.value(u"id"));
            const auto it = _data.availability().find(id);
            if (it == _data.availability().end() || textOf(it->value(u"availability")) == u"ACTIVE" ||
                manual.contains(id))
                continue;
            const QString reason = textOf(it->value(u"stopReason"));
            QString line =
                sizeTitle(s) + QStringLiteral(": ") + (reason.isEmpty() ? m.outOfSchedule() : reason);
            if (!reason.isEmpty())
                line += QStringLiteral(". ") +
                        (it->value(u"stoppedByModifiers").toBool() ? m.backWithAddon() : m.backByItself());
            lines << line;
            if (!firstRow)
                firstRow = *it;
        }
        if (firstRow)
            notices->layout()->addWidget(new TabroNotice({.tone = TabroStatus::attention,
                                                          .title = autoStopLabel(*firstRow, *firstRow, m),
                                                          .text = lines.join(u'\n'),
                                                          .key = QStringLiteral("autoStop")}));
    }
    if (p && !canStop && !_activeVariants().isEmpty())
        notices->layout()->addWidget(label(notices, m.stopRightsNote(), 13, QFont::Normal, t.neutrals.muted,
                                           QStringLiteral("stopRightsNote")));
    if (!canEdit)
        notices->layout()->addWidget(label(notices, m.readOnlyMenu(), 13, QFont::Normal, t.neutrals.muted,
                                           QStringLiteral("readOnlyMenu")));
    return new DishHeaderBox(_photo, texts, actions, notices, _headerHolder);
}

QWidget* DishCard::makeFigures() {
    const MenuTexts& m = Strings::of(this).menu();
    const QString none = Strings::of(this).finance().none();
    const TabroTheme& t = theme();
    QStringList labels, prices, costs, margins;
    for (const DishSizeRow& row : _sizeRows) {
        if (!row.variant)
            continue;
        labels << row.label;
        const std::optional<qint64> price = wholeTenge(row.price);
        prices << (price ? groupDigits(QString::number(*price)).replace(u' ', QChar(0xA0)) : none);
        const std::optional<QString> cost = costOf(row);
        costs << (cost ? tengeWhole(*cost).chopped(2) : none);
        const std::optional<qint64> margin = _margin(row.price, cost);
        margins << (margin ? QString::number(*margin) : none);
    }
    const QString line = sizeLine(labels);
    auto* box = new QWidget;
    box->setObjectName(QStringLiteral("dishFigures"));
    tabroSetBox(box, {.border = t.neutrals.outline, .borderWidth = 1, .radius = 10});
    const bool wide = _sizesHolder->width() >= 380 || _sizesHolder->width() == 0;
    QBoxLayout* layout = wide ? static_cast<QBoxLayout*>(new QHBoxLayout(box)) : new QVBoxLayout(box);
    layout->setContentsMargins(12, 10, 12, 10);
    const auto tile = [&](const QString& key, const QString& caption, const QStringList& values,
                          const QString& unit) {
        auto* w = column(box, 2);
        w->setObjectName(key);
        w->layout()->addWidget(label(w, caption, 12, QFont::Normal, t.neutrals.muted));
        QString rest;
        for (qsizetype i = 1; i < values.size(); ++i)
            rest += QStringLiteral(" / ") + values[i];
        auto* value = label(w, values.value(0) + rest + u' ' + unit, 16, QFont::Bold, t.neutrals.text,
                            key + QStringLiteral("Value"));
        w->layout()->addWidget(value);
        layout->addWidget(w, 1);
    };
    tile(QStringLiteral("figurePrice"),
         line.isEmpty() ? m.colPrice() : m.colPrice() + QStringLiteral(" · ") + line, prices,
         QStringLiteral("₸"));
    tile(QStringLiteral("figureCost"), m.costColumn(), costs, QStringLiteral("₸"));
    tile(QStringLiteral("figureMargin"), m.marginColumn(), margins, QStringLiteral("%"));
    return box;
}

QWidget* DishCard::makeChecks() {
    if (!_checks)
        return nullptr;
    const MenuTexts& m = Strings::of(this).menu();
    const TabroTheme& t = theme();
    const QString min = jsonDecimalText(_checks->value(u"costMinPercent"));
    const QString max = jsonDecimalText(_checks->value(u"costMaxPercent"));
    int saved = 0;
    for (const DishSizeRow& row : _sizeRows)
        saved += row.variant ? 1 : 0;
    QStringList messages;
    for (const DishSizeRow& row : _sizeRows) {
        if (!row.variant)
            continue;
        const std::optional<qint64> price = wholeTenge(row.price);
        const std::optional<QString> cost = costOf(row);
        if (!price || !cost)
            continue;
        const QString size = saved >= 2 ? row.label.trimmed().replace(u' ', QChar(0xA0)) : QString();
        const Tiyn share = tiynOf(*cost) * 10000;
        const Tiyn base = Tiyn(*price) * 100;
        if (!min.isEmpty() && share < base * tiynOf(min))
            messages << m.checkCostLow(decimalText(min), size);
        else if (!max.isEmpty() && share > base * tiynOf(max))
            messages << m.checkCostHigh(decimalText(max), size);
    }
    if (messages.isEmpty())
        return nullptr;
    auto* box = column(nullptr, 4);
    box->setObjectName(QStringLiteral("dishChecks"));
    box->layout()->setContentsMargins(14, 10, 14, 10);
    tabroSetBox(box, {.fill = t.attention.background, .radius = 14});
    box->layout()->addWidget(label(box, m.checksTitle(), 14, QFont::Bold, t.attention.foreground));
    for (const QString& text : messages)
        box->layout()->addWidget(
            label(box, text, 14, QFont::Normal, t.neutrals.text, QStringLiteral("dishCheck")));
    box->layout()->addWidget(label(box, m.checksNote(), 12, QFont::Normal, t.neutrals.muted));
    return box;
}

QWidget* DishCard::makePhotoRow() {
    const MenuTexts& m = Strings::of(this).menu();
    const TabroTheme& t = theme();
    const QPointer<DishCard> self(this);
    const bool has = !textOf(_record->value(u"imageUrl")).isEmpty();
    auto* box = column(nullptr, 6);
    box->setObjectName(QStringLiteral("dishPhoto"));
    box->layout()->addWidget(
        label(box, has ? m.photoFromSite() : m.photoNone(), 14, QFont::Normal, t.neutrals.text));
    if (!this->has(QStringLiteral("recipe.edit")))
        return box;
    for (const QString& line : m.photoHelpLines())
        box->layout()->addWidget(label(box, line, 12, QFont::Normal, t.neutrals.muted));
    auto* row = new QWidget(box);
    auto* rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    rowLayout->addWidget(new TabroButton({.label = has ? m.replacePhoto() : m.uploadPhoto(),
                                          .action = _photoBusy ? std::function<void()>()
                                                               : [self] {
                                                                     if (self)
                                                                         self->run(self->_uploadPhoto(),
                                                                                   QStringLiteral("dish photo"));
                                                                 },
                                          .kind = TabroButtonKind::secondary,
                                          .compact = true,
                                          .key = QStringLiteral("uploadPhoto")}));
    if (has)
        rowLayout->addWidget(new TabroButton({.label = m.removePhoto(),
                                              .action = _photoBusy ? std::function<void()>()
                                                                   : [self] {
                                                                         if (self)
                                                                             self->run(self->_removePhoto(),
                                                                                       QStringLiteral("dish photo"));
                                                                     },
                                              .kind = TabroButtonKind::secondary,
                                              .compact = true,
                                              .key = QStringLiteral("removePhoto")}));
    rowLayout->addStretch(1);
    box->layout()->addWidget(row);
    return box;
}

QWidget* DishCard::makeStops() {
    const MenuTexts& m = Strings::of(this).menu();
    const QPointer<DishCard> self(this);
    const bool canStop = has(QStringLiteral("stoplist.manage"));
    QHash<QString, QString> titles;
    for (const QJsonObject& s : sizes())
        titles.insert(textOf(s.value(u"id")), sizeTitle(s));
    const StoppedRow stopped = [&](const Branch& b, const QList<QJsonObject>& list, QWidget* parent) {
        const QJsonObject& first = list.first();
        const bool inactive = textOf(first.value(u"status")) == u"INACTIVE";
        auto* chip = new TabroChip(inactive ? m.notSelling() : m.markStop(),
                                   inactive ? TabroStatus::attention : TabroStatus::problem);
        const QString channel = textOf(first.value(u"channel"));
        const QString where =
            channel == u"*" || channel.isEmpty() ? m.everywhereLower() : m.onlyIn(m.channel(channel));
        QStringList seen;
        for (const QJsonObject& r : list) {
            const QString title = titles.value(textOf(r.value(u"productVariantId")));
            if (!title.isEmpty() && !seen.contains(title))
                seen << title;
        }
        QStringList parts;
        if (!seen.isEmpty())
            parts << seen.join(QStringLiteral(", "));
        // Each branch's time in its own zone.
        parts << (inactive
                      ? m.notSoldHere(where)
                      : m.manualSince(where,
                                      BranchClock(b.timezone).format(first.value(u"updatedAt").toVariant())));
        const QString reason = textOf(first.value(u"reason")).trimmed();
        parts << m.reasonOf(reason.isEmpty() ? m.reasonNotGiven() : reason);
        // Only hand stops go back to sale; a branch that does not sell the dish has no button.
        QList<QJsonObject> handStops;
        for (const QJsonObject& r : list)
            if (textOf(r.value(u"status")) == u"STOP_LIST")
                handStops << r;
        TabroButton* lift = nullptr;
        if (canStop && !handStops.isEmpty())
            lift = new TabroButton({.label = m.giveBack(),
                                    .action =
                                        [self, id = b.id, handStops] {
                                            if (self)
                                                self->run(self->_lift(id, handStops),
                                                          QStringLiteral("dish lift"));
                                        },
                                    .kind = TabroButtonKind::secondary,
                                    .compact = true,
                                    .key = QStringLiteral("lift-") + b.id});
        return stopBranchRow(b.id, b.name, chip, parts.join(QStringLiteral(" · ")), lift, parent);
    };
    QWidget* body = stopRows(controller().branches(), _stops, m.onSale(), stopped);
    auto* section =
        new CardSection({.title = m.stopByBranches(), .body = body, .note = m.stopByBranchesNote()});
    section->setObjectName(QStringLiteral("stopsSection"));
    return section;
}

QWidget* DishCard::sizeSwitch() {
    const QList<QJsonObject> all = sizes();
    if (all.size() < 2)
        return nullptr;
    std::vector<TabroSegment> segments;
    for (const QJsonObject& s : all) {
        const QString id = textOf(s.value(u"id"));
        segments.push_back({.value = id, .label = sizeTitle(s), .key = QStringLiteral("recipeSize-") + id});
    }
    const QPointer<DishCard> self(this);
    auto* choice = new TabroSegmented({.segments = segments,
                                       .selected = _recipeSizeId.value_or(QString()),
                                       .onChanged =
                                           [self](const QVariant& v) {
                                               if (!self)
                                                   return;
                                               self->_recipeSizeId = v.toString();
                                               QTimer::singleShot(0, self, [self] {
                                                   if (self)
                                                       self->redraw();
                                               });
                                           },
                                       .compact = true});
    choice->setObjectName(QStringLiteral("recipeSize"));
    return choice;
}

void DishCard::rebuildRecipe() {
    const QList<QJsonObject> all = sizes();
    std::optional<QJsonObject> size;
    for (const QJsonObject& s : all)
        if (_recipeSizeId && textOf(s.value(u"id")) == *_recipeSizeId)
            size = s;
    if (!size && !all.isEmpty())
        size = all.first();
    const QString shape = size ? QString::fromUtf8(QJsonDocument(*size).toJson()) + (_dirty ? u'd' : u'c') +
                                     QString::number(all.size())
                               : QString();
    if (shape == _recipeShape)
        return;
    _recipeShape = shape;
    if (!size) {
        dish_block::replaceContent(_recipeHolder, nullptr);
        return;
    }
    const MenuTexts& m = Strings::of(this).menu();
    const QString id = textOf(size->value(u"id"));
    const QString title = m.recipeOf(sizeTitle(*size));
    if (!isTrue(*size, u"productionRequired")) {
        auto* body = label(nullptr, m.boughtNoRecipe(), 14, QFont::Normal, theme().neutrals.muted);
        auto* section = new CardSection({.title = title, .trailing = sizeSwitch(), .body = body});
        section->setObjectName(QStringLiteral("recipeBlock"));
        _recipe = nullptr;
        dish_block::replaceContent(_recipeHolder, section);
        return;
    }
    const QPointer<DishCard> self(this);
    std::function<QCoro::Task<void>(QString)> putOnSale;
    if (!isTrue(*size, u"active") && has(QStringLiteral("recipe.edit")))
        putOnSale = [c = &controller(), id](QString reason) -> QCoro::Task<void> {
            auto saleCall = MenuApi(*c).setVariantOnSale(id, true, reason);
            co_await std::move(saleCall);
        };
    RecipeBlock::Params params{.controller = &controller(),
                               .id = id,
                               .title = title,
                               .items = _data.items(),
                               .flags = _data.flagsOf(id),
                               .sizeSwitch = sizeSwitch(),
                               .mainActions = !_dirty,
                               .putOnSale = putOnSale,
                               .onChanged =
                                   [self] {
                                       if (!self)
                                           return;
                                       if (self->_calls.onReload)
                                           self->_calls.onReload(false);
                                       self->run(self->_loadDetails(), QStringLiteral("dish details"));
                                   },
                               .onItemCreated = _calls.onItemCreated,
                               .onFlagResolved =
                                   [self] {
                                       if (self && self->_calls.onReload)
                                           self->_calls.onReload(false);
                                   },
                               .openVersionId =
                                   _options.focusVariantId == id ? _options.focusVersionId : std::nullopt};
    if (_recipe && _recipe->objectName() == QStringLiteral("recipe-") + id) {
        _recipe->setParams(params);
        return;
    }
    auto* block = new RecipeBlock(params);
    block->setObjectName(QStringLiteral("recipe-") + id);
    _recipe = block;
    dish_block::replaceContent(_recipeHolder, block);
}

void DishCard::updateRowFigures() {
    const MenuTexts& m = Strings::of(this).menu();
    for (qsizetype i = 0; i < _sizeRows.size() && i < _rowViews.size(); ++i) {
        const DishSizeRow& row = _sizeRows[i];
        const RowViews& v = _rowViews[i];
        const std::optional<QString> cost = costOf(row);
        const std::optional<qint64> margin = _margin(row.price, cost);
        if (v.margin)
            v.margin->setText(margin ? QString::number(*margin) + QStringLiteral(" %") : QString());
        if (v.costLine) {
            QString text =
                cost ? m.costColumn() + QStringLiteral(": ") + tenge(moneyOfTiyn(tiynOf(*cost))) : QString();
            if (cost && margin)
                text += QStringLiteral(" · ") + m.marginColumn() + QStringLiteral(": ") +
                        QString::number(*margin) + QStringLiteral(" %");
            v.costLine->setText(text);
            v.costLine->setVisible(cost.has_value());
        }
        if (v.noPrice)
            v.noPrice->setVisible(row.variant && isTrue(*row.variant, u"active") &&
                                  _prices.contains(row.id()) &&
                                  !_generalPrice(_prices.value(row.id()), BranchClock::menuNow()()) &&
                                  row.price.trimmed().isEmpty());
        if (v.price)
            v.price->setError(!row.price.trimmed().isEmpty() && !wholeTenge(row.price));
    }
}

void DishCard::rebuildSizes() {
    if (!_sizesHolder || _takingRows)
        return;
    const MenuTexts& m = Strings::of(this).menu();
    const TabroTheme& t = theme();
    const bool canEdit = has(QStringLiteral("recipe.edit"));
    const bool wide = _wideSizes;
    const QPointer<DishCard> self(this);
    // The blocks of open sizes outlive the section they sit in.
    for (const QPointer<QWidget>& block : std::as_const(_sizeBlocks))
        if (block) {
            block->hide();
            block->setParent(this);
        }
    _usedBlocks.clear();
    _rowViews.clear();
    auto* body = column(nullptr, 0);
    if (_sizeRows.isEmpty()) {
        body->layout()->addWidget(
            label(body, m.noSizesHint(), 14, QFont::Normal, t.neutrals.muted, QStringLiteral("noSizes")));
    } else {
        auto* head = new QWidget(body);
        head->setObjectName(QStringLiteral("sizesHead"));
        auto* headLayout = new QHBoxLayout(head);
        headLayout->setContentsMargins(0, 0, 0, 6);
        headLayout->addWidget(label(head, m.size(), 13, QFont::Normal, t.neutrals.muted), 1);
        const auto cell = [&](const QString& text, int w, const QString& key = {}) {
            QLabel* l = label(head, text, 13, QFont::Normal, t.neutrals.muted, key);
            l->setFixedWidth(w);
            l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            headLayout->addWidget(l);
        };
        cell(m.colPrice(), 118);
        if (wide) {
            cell(m.costColumn(), 140, QStringLiteral("sizesHeadCost"));
            cell(m.marginColumn(), 100, QStringLiteral("sizesHeadMargin"));
        }
        headLayout->addSpacing(44);
        body->layout()->addWidget(head);
    }
    for (int i = 0; i < _sizeRows.size(); ++i)
        body->layout()->addWidget(makeSizeRow(i, wide));
    if (_priceError)
        body->layout()->addWidget(label(body, m.priceWholeTenge(), 13, QFont::Normal, t.problem.foreground,
                                        QStringLiteral("priceError")));
    TabroButton* add = nullptr;
    if (canEdit)
        add = new TabroButton({.label = m.size(),
                               .action =
                                   [self] {
                                       if (self)
                                           self->_addSize();
                                   },
                               .glyph = TabroIcon::named(u"add"),
                               .kind = TabroButtonKind::secondary,
                               .compact = true,
                               .key = QStringLiteral("newVariant")});
    auto* section =
        new CardSection({.title = m.sizesAndPrices(),
                         .trailing = add,
                         .body = body,
                         .note = _sizeRows.isEmpty() ? std::nullopt : std::optional(m.sizesNote())});
    section->setObjectName(QStringLiteral("sizesSection"));
    dish_block::replaceContent(_sizesHolder, section);
    for (auto it = _sizeBlocks.begin(); it != _sizeBlocks.end();) {
        if (!_usedBlocks.contains(it.key())) {
            if (*it)
                tabroDropLater(*it);
            it = _sizeBlocks.erase(it);
        } else {
            ++it;
        }
    }
    updateRowFigures();
}

QWidget* DishCard::makeSizeRow(int index, bool wide) {
    const MenuTexts& m = Strings::of(this).menu();
    const TabroTheme& t = theme();
    const QPointer<DishCard> self(this);
    DishSizeRow& row = _sizeRows[index];
    const QString part = row.variant ? row.id() : QStringLiteral("new-") + QString::number(index);
    const QString rowKey = row.rowKey;
    // The row a field edits, found again by its key: rows may be rebuilt meanwhile.
    const auto edit = [self, rowKey](auto apply) {
        if (!self)
            return;
        for (DishSizeRow& r : self->_sizeRows)
            if (r.rowKey == rowKey)
                apply(r);
        self->_priceError = false;
        self->updateRowFigures();
        self->changed();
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
        field->setPlaceholderText(m.sizeHint());
        field->setMaximumWidth(220);
        connect(field, &QLineEdit::textEdited, this,
                [edit](const QString& text) { edit([&](DishSizeRow& r) { r.label = text; }); });
        lineLayout->addWidget(field, 1, Qt::AlignLeft);
    } else {
        auto* left = new QWidget(line);
        auto* leftLayout = new QHBoxLayout(left);
        leftLayout->setContentsMargins(0, 0, 0, 0);
        leftLayout->addWidget(label(
            left, row.label.trimmed().isEmpty() ? textOf(row.variant->value(u"name")) : row.label.trimmed(),
            15, QFont::Bold, t.neutrals.text, QStringLiteral("sizeTitle-") + part));
        if (!isTrue(*row.variant, u"active"))
            leftLayout->addWidget(new TabroChip(m.notSelling(), TabroStatus::attention, left));
        views.noPrice = new TabroChip(m.noPrice(), TabroStatus::attention, left);
        views.noPrice->setObjectName(QStringLiteral("noPrice-") + part);
        leftLayout->addWidget(views.noPrice);
        leftLayout->addStretch(1);
        lineLayout->addWidget(left, 1);
    }
    if (has(QStringLiteral("price.manage"))) {
        auto* price = new NumField(
            {.text = row.price,
             .unit = QStringLiteral("₸"),
             .onChange = [edit](const QString& text) { edit([&](DishSizeRow& r) { r.price = text; }); },
             .enabled = !row.priceFailed,
             .width = 110,
             .hint = m.priceHint(),
             .amount = true,
             .label = m.colPrice()},
            line);
        price->setObjectName(QStringLiteral("price-") + part);
        if (row.priceFailed)
            price->setToolTip(m.pricesNotLoaded());
        views.price = price;
        lineLayout->addWidget(price);
    } else {
        QLabel* shown = label(line,
                              row.savedPrice.isEmpty()
                                  ? m.noPriceLower()
                                  : tenge(QString(row.savedPrice).remove(u' ') + QStringLiteral(".00")),
                              14, QFont::DemiBold, t.neutrals.text, QStringLiteral("price-") + part);
        shown->setFixedWidth(110);
        shown->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        lineLayout->addWidget(shown);
    }
    if (wide) {
        const std::optional<QString> cost = costOf(row);
        QLabel* costCell = label(line, cost ? tenge(moneyOfTiyn(tiynOf(*cost))) : QString(), 14,
                                 QFont::Normal, t.neutrals.text, QStringLiteral("cost-") + part);
        costCell->setFixedWidth(140);
        costCell->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        lineLayout->addWidget(costCell);
        views.margin =
            label(line, QString(), 14, QFont::Normal, t.neutrals.text, QStringLiteral("margin-") + part);
        views.margin->setFixedWidth(100);
        views.margin->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        lineLayout->addWidget(views.margin);
    }
    if (row.variant) {
        auto* expand = new TabroButton({.action =
                                            [self, rowKey] {
                                                if (!self)
                                                    return;
                                                for (DishSizeRow& r : self->_sizeRows)
                                                    if (r.rowKey == rowKey)
                                                        r.open = !r.open;
                                                self->rebuildSizes();
                                            },
                                        .glyph = row.open ? TabroIcon::named(u"arrow_drop_down") : TabroIcon::named(u"chevron_right"),
                                        .kind = TabroButtonKind::secondary,
                                        .compact = true,
                                        .key = QStringLiteral("expandSize-") + part});
        expand->setToolTip(row.open ? m.collapse() : m.sizeDetails());
        expand->setFixedWidth(44);
        lineLayout->addWidget(expand);
    } else {
        lineLayout->addSpacing(44);
    }
    box->layout()->addWidget(line);
    _rowViews << views;
    if (!row.variant)
        box->layout()->addWidget(makeNewSizeDetails(index));
    else if (row.open)
        box->layout()->addWidget(makeSizeDetails(index, wide));
    auto* divider = new QWidget(box);
    divider->setFixedHeight(1);
    tabroSetFill(divider, t.neutrals.divider);
    box->layout()->addWidget(divider);
    return box;
}

QWidget* DishCard::makeSizeDetails(int index, bool wide) {
    const MenuTexts& m = Strings::of(this).menu();
    const TabroTheme& t = theme();
    const QPointer<DishCard> self(this);
    DishSizeRow& row = _sizeRows[index];
    const QJsonObject size = *row.variant;
    const QString id = row.id();
    const QString rowKey = row.rowKey;
    const bool canEdit = has(QStringLiteral("recipe.edit"));
    auto* box = column(nullptr, 10);
    box->setObjectName(QStringLiteral("sizeDetails-") + id);
    if (!wide) {
        QLabel* costLine =
            label(box, QString(), 13, QFont::Normal, t.neutrals.muted, QStringLiteral("costLine-") + id);
        _rowViews[index].costLine = costLine;
        box->layout()->addWidget(costLine);
    }
    const auto field = [&](const QString& key, const QString& text, const QString& title, const QString& help,
                           const QString& hint, QString DishSizeRow::*member) {
        auto* f = new MenuTextField(key + id);
        f->setTexts(title, help, hint);
        f->setText(text);
        f->setEditable(canEdit);
        connect(f->edit(), &QLineEdit::textEdited, this, [self, rowKey, member](const QString& value) {
            if (!self)
                return;
            for (DishSizeRow& r : self->_sizeRows)
                if (r.rowKey == rowKey)
                    r.*member = value;
            self->changed();
        });
        return f;
    };
    box->layout()->addWidget(
        new FieldGrid({field(QStringLiteral("variantSize-"), row.label, m.size(), m.sizeHelp(), m.sizeHint(),
                             &DishSizeRow::label),
                       field(QStringLiteral("variantName-"), row.name, m.nameAtTill(), m.sizeNameHelp(), {},
                             &DishSizeRow::name),
                       field(QStringLiteral("variantSizeKk-"), row.labelKk, m.sizeKk(), m.nameKkHelp(), {},
                             &DishSizeRow::labelKk),
                       field(QStringLiteral("variantNameKk-"), row.nameKk, m.nameAtTillKk(), m.nameKkHelp(),
                             {}, &DishSizeRow::nameKk)},
                      220, box));
    const bool bundle = textOf(size.value(u"kind")) == u"COMPOSITE";
    const QString note = bundle ? m.compositeNote()
                                : (isTrue(size, u"productionRequired") ? m.byRecipe() : m.boughtNoRecipe());
    if (!canEdit || bundle) {
        box->layout()->addWidget(label(box, note, 13, QFont::Normal, t.neutrals.muted));
    } else {
        auto* produced = new TabroSwitchRow({.title = m.producedSwitch(),
                                             .note = note,
                                             .value = isTrue(size, u"productionRequired"),
                                             .onChanged =
                                                 [self, size](bool on) {
                                                     // Sent at once: not over unsaved edits.
                                                     if (self && !self->_dirty)
                                                         self->run(self->_setProduced(size, on),
                                                                   QStringLiteral("size produced"));
                                                 }},
                                            box);
        produced->setObjectName(QStringLiteral("produced-") + id);
        produced->setEnabled(!_dirty);
        box->layout()->addWidget(produced);
    }
    if (bundle)
        box->layout()->addWidget(keptBlock(
            QStringLiteral("composition-") + id + u'-' + textOf(size.value(u"version")), [&]() -> QWidget* {
                return new BundleComposition(controller(),
                                             {.size = size,
                                              .data = _data,
                                              .canEdit = canEdit,
                                              .onReload = [self]() -> QCoro::Task<void> {
                                                  if (self && self->_calls.onReload)
                                                      self->_calls.onReload(false);
                                                  co_return;
                                              }});
            }));
    box->layout()->addWidget(keptBlock(QStringLiteral("packaging-") + id, [&]() -> QWidget* {
        return new SizePackaging(controller(), {.size = size, .data = _data, .canEdit = canEdit});
    }));
    auto* prices = static_cast<SizePrices*>(keptBlock(QStringLiteral("prices-") + id, [&]() -> QWidget* {
        return new SizePrices(controller(), {.size = size,
                                             .rows = _prices.value(id),
                                             .onReload = [self]() -> QCoro::Task<void> {
                                                 if (!self)
                                                     return []() -> QCoro::Task<void> { co_return; }();
                                                 if (self->_calls.onReload)
                                                     self->_calls.onReload(false);
                                                 return self->_loadDetails();
                                             }});
    }));
    prices->setRows(_prices.value(id));
    box->layout()->addWidget(prices);
    if (canEdit) {
        const bool active = isTrue(size, u"active");
        auto* sale = new TabroButton({.label = active ? m.removeSizeFromSale() : m.startSelling(),
                                      .action =
                                          [self, size, active] {
                                              if (self)
                                                  self->run(self->_setOnSale(size, !active),
                                                            QStringLiteral("size sale"));
                                          },
                                      .kind = TabroButtonKind::secondary,
                                      .compact = true,
                                      .key = QStringLiteral("onSale-") + id});
        auto* saleRow = new QWidget(box);
        auto* saleLayout = new QHBoxLayout(saleRow);
        saleLayout->setContentsMargins(0, 0, 0, 0);
        saleLayout->addWidget(sale);
        saleLayout->addStretch(1);
        box->layout()->addWidget(saleRow);
    }
    return box;
}

QWidget* DishCard::makeNewSizeDetails(int index) {
    const MenuTexts& m = Strings::of(this).menu();
    const TabroTheme& t = theme();
    const QPointer<DishCard> self(this);
    const DishSizeRow& row = _sizeRows[index];
    const QString rowKey = row.rowKey;
    const QString i = QString::number(index);
    auto* box = column(nullptr, 6);
    box->layout()->addWidget(label(box, m.howSold(), 13, QFont::DemiBold, t.neutrals.text));
    const QString chosen = row.bundle ? QStringLiteral("bundle")
                                      : (row.kitchen ? QStringLiteral("cooked") : QStringLiteral("bought"));
    auto* choice = new TabroSegmented({.segments = {{.value = QStringLiteral("cooked"),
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
                                           [self, rowKey](const QVariant& v) {
                                               if (!self)
                                                   return;
                                               for (DishSizeRow& r : self->_sizeRows)
                                                   if (r.rowKey == rowKey) {
                                                       r.bundle = v.toString() == u"bundle";
                                                       r.kitchen = v.toString() == u"cooked";
                                                   }
                                               QTimer::singleShot(0, self, [self] {
                                                   if (self)
                                                       self->rebuildSizes();
                                               });
                                           },
                                       .compact = true,
                                       .wrap = true},
                                      box);
    choice->setObjectName(QStringLiteral("sizeKitchen-") + i);
    box->layout()->addWidget(choice);
    box->layout()->addWidget(label(
        box,
        row.bundle ? m.newSizeBundleHelp() : (row.kitchen ? m.newSizeKitchenHelp() : m.newSizeBoughtHelp()),
        13, QFont::Normal, t.neutrals.muted));
    auto* dropRow = new QWidget(box);
    auto* dropLayout = new QHBoxLayout(dropRow);
    dropLayout->setContentsMargins(0, 0, 0, 0);
    dropLayout->addWidget(new TabroButton({.label = m.removeSize(),
                                           .action =
                                               [self, rowKey] {
                                                   if (!self)
                                                       return;
                                                   for (int k = 0; k < self->_sizeRows.size(); ++k)
                                                       if (self->_sizeRows[k].rowKey == rowKey) {
                                                           QTimer::singleShot(0, self, [self, k] {
                                                               if (self)
                                                                   self->_dropNewSize(k);
                                                           });
                                                           return;
                                                       }
                                               },
                                           .kind = TabroButtonKind::secondary,
                                           .compact = true,
                                           .key = QStringLiteral("dropSize-") + i}));
    dropLayout->addStretch(1);
    box->layout()->addWidget(dropRow);
    return box;
}

void DishCard::redraw() {
    const Strings& s = Strings::of(this);
    const MenuTexts& m = s.menu();
    const bool canEdit = has(QStringLiteral("recipe.edit"));
    const bool existing = _record.has_value();
    for (MenuTextField* f : {_name, _nameKk, _description, _descriptionKk})
        f->setEditable(canEdit);
    _category->setEnabled(canEdit);
    _station->setEnabled(canEdit);
    _name->setError(_nameError);
    _stationError->setText(m.chooseWhereCooked());
    _stationError->setVisible(_stationMissingError);
    if (_categoryId && _category->currentData().toString() != *_categoryId)
        fillChoices();
    dish_block::replaceContent(_headerHolder, makeHeader());
    bool savedSizes = false;
    for (const DishSizeRow& row : _sizeRows)
        savedSizes = savedSizes || row.variant.has_value();
    dish_block::replaceContent(_figuresHolder, existing && savedSizes ? makeFigures() : nullptr);
    QWidget* checks = existing ? makeChecks() : nullptr;
    dish_block::replaceContent(_checksHolder, checks);
    rebuildNewMark();
    dish_block::replaceContent(_photoHolder, existing ? makePhotoRow() : nullptr);
    bool anyStop = false;
    for (const QList<QJsonObject>& list : _stops)
        anyStop = anyStop || !list.isEmpty();
    dish_block::replaceContent(_stopsHolder, existing && anyStop ? makeStops() : nullptr);
    const bool recipeShown = existing && _recipeSizeId && RecipeApi::canSeeRecipes(controller());
    if (recipeShown)
        rebuildRecipe();
    const bool active = existing && isTrue(*_record, u"active");
    if (auto* remove = findChild<RemoveButton*>(QStringLiteral("removeDish")))
        remove->setVisible(active);
    if (auto* back = findChild<TabroButton*>(QStringLiteral("returnDishBottom")))
        back->setVisible(existing && !active);

    for (TabroSwitchRow* produced : _sizesHolder->findChildren<TabroSwitchRow*>())
        if (produced->objectName().startsWith(u"produced-"))
            produced->setEnabled(!_dirty);

    std::optional<BarShape> bar;
    if (canEdit && (!existing || _dirty))
        bar = BarShape{.saveLabel = existing ? s.common().save() : m.createDish(),
                       .saveKey = QStringLiteral("saveDish"),
                       .cancel = existing && !_saving,
                       .hint = !existing && !_dirty ? std::optional<QString>(m.newDishNote()) : std::nullopt,
                       .enabled = _dirty && !_saving};
    layOut({{_headerHolder, true},
            {_figuresHolder, existing && savedSizes},
            {_checksHolder, checks != nullptr},
            {_whereHolder, existing && active && _options.whereSold},
            {_mainHolder, _showMain},
            {_photoHolder, existing},
            {_sizesHolder, true},
            {_aggregatorsHolder, existing && _hasAggregators},
            {_recipeHolder, recipeShown},
            {_addonsHolder, existing},
            {_stopsHolder, existing && anyStop},
            {_scheduleHolder, existing},
            {_removeHolder, existing && canEdit}},
           bar);
}
