#include "ui/menu/recipe_block.h"

#include "api/api_paths.h"
#include "api/core_api.h"
#include "async/spawn.h"
#include "format/json_number.h"
#include "i18n/strings.h"
#include "i18n/tabro_strings.h"
#include "state/answers.h"
#include "state/business_controller.h"
#include "state/finance_api.h"
#include "state/import_api.h"
#include "state/menu_api.h"
#include "state/models.h"
#include "state/money.h"
#include "state/recipe_api.h"
#include "theme/tabro_pressable.h"
#include "theme/tabro_style.h"
#include "ui/common/ask_reason.h"
#include "ui/common/branch_clock.h"
#include "ui/common/branch_time.h"
#include "ui/common/card_parts.h"
#include "ui/common/chosen_branch_zone.h"
#include "ui/common/message_area.h"
#include "ui/common/value_texts.h"
#include "ui/common/wrap_layout.h"
#include "ui/stock/item_picker.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/date_time_pickers.h"
#include "widgets/overlay.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

constexpr int kWide = 560;
constexpr int kQtyWidth = 96;
constexpr int kRemoveSlot = 40;

QString textOf(const QJsonValue& value) {
    return value.isString() ? value.toString() : QString();
}

std::optional<QString> optText(const QJsonValue& value) {
    if (value.isString())
        return value.toString();
    if (value.isDouble())
        return jsonDecimalText(value);
    return std::nullopt;
}

// A quantity of a line: its text as the server wrote it (numbers in their shortest digits).
QString qtyText(const QJsonValue& value) {
    return value.isNull() || value.isUndefined() ? QString() : jsonDecimalText(value);
}

QString statusOf(const QJsonObject& version) {
    return textOf(version.value(u"status"));
}

QString versionNoOf(const QJsonObject& version) {
    return jsonDecimalText(version.value(u"versionNo"));
}

bool openStatus(const QString& status) {
    return status == u"DRAFT" || status == u"ON_REVIEW";
}

TabroStatus toneOf(const QString& status) {
    if (status == u"ACTIVE")
        return TabroStatus::success;
    if (openStatus(status))
        return TabroStatus::attention;
    return TabroStatus::neutral;
}

bool sameLevel(const QJsonObject& a, const QJsonObject& b) {
    for (const char16_t* key : {u"scopeType", u"cityId", u"restaurantId"}) {
        const QJsonValue x = a.value(QStringView(key));
        const QJsonValue y = b.value(QStringView(key));
        const bool xNone = x.isNull() || x.isUndefined();
        const bool yNone = y.isNull() || y.isUndefined();
        if (xNone != yNone || (!xNone && x != y))
            return false;
    }
    return true;
}

QWidget* hbox(std::initializer_list<QWidget*> parts, int spacing = 10) {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    for (QWidget* part : parts)
        layout->addWidget(part);
    return row;
}

QWidget* slot(int width) {
    auto* empty = new QWidget;
    empty->setFixedWidth(width);
    return empty;
}

QLabel* styled(const QString& text, double size, int weight, const QColor& color, const QString& key = {}) {
    QLabel* label = tabroMakeLabel(nullptr, text);
    label->setTextFormat(Qt::PlainText);
    tabroStyleLabel(label, size, weight, color);
    if (!key.isEmpty())
        label->setObjectName(key);
    return label;
}

QLabel* inCell(QLabel* label) {
    label->setWordWrap(false);
    label->setFixedWidth(kQtyWidth);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

// A button drawn as its text or icon alone: the compact text buttons, the remove and cancel marks
// and the picker's matches.
QPushButton* plainButton(const QString& text, const QColor& color, const QString& key, const QIcon& icon = {},
                         bool left = false) {
    auto* button = new QPushButton(icon, text);
    button->setObjectName(key);
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setFont(tabroFont(14, left ? QFont::Normal : QFont::DemiBold));
    tabroSetButtonLook(button, TabroButtonLook::textOnly(color, QMargins(4, 6, 4, 6),
                                                         left ? Qt::AlignLeft : Qt::AlignHCenter, true));
    return button;
}

QFrame* divider(const TabroTheme& theme) {
    auto* line = new QFrame;
    line->setFixedHeight(1);
    tabroSetFill(line, theme.neutrals.divider);
    return line;
}

// One version as a chip: its tone, a border only when marked as chosen, tappable when given a tap.
class VersionChipView : public TabroPressable {
public:
    VersionChipView(QString text, TabroStatus tone, bool marked, std::function<void()> onTap)
        : TabroPressable(nullptr, 12), _text(std::move(text)), _tone(tone), _marked(marked) {
        setOnTap(std::move(onTap));
        setProperty("selected", marked);
        setFixedSize(TabroChip::chipSize(_text) + QSize(4, 4));
    }
    QString text() const { return _text; }
    bool marked() const { return _marked; }

protected:
    void paintSurface(QPainter& painter) override {
        const StatusColors colors = theme().status(_tone);
        const QRectF box = QRectF(rect()).adjusted(2, 2, -2, -2);
        TabroChip::paintChip(painter, box, _text, colors);
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(_marked ? colors.foreground : QColor(Qt::transparent), 1.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(box, 12, 12);
        painter.restore();
    }

private:
    QString _text;
    TabroStatus _tone;
    bool _marked;
};

// A row that paints the neutral background behind its content when it is the chosen one.
class HistoryRow : public TabroPressable {
public:
    HistoryRow(QWidget* content, bool chosen, std::function<void()> onTap)
        : TabroPressable(nullptr, 8, Node::widget), _chosen(chosen) {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(10, 8, 10, 8);
        layout->addWidget(content);
        if (!chosen)
            setOnTap(std::move(onTap));
    }

protected:
    void paintSurface(QPainter& painter) override {
        if (!_chosen)
            return;
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(theme().neutral.background);
        painter.drawRoundedRect(QRectF(rect()), 8, 8);
    }

private:
    bool _chosen;
};

// The action row: on one line when the head has room, wrapped under each other when not.
class ActionRow : public QWidget {
public:
    ActionRow() : _wrap(new WrapLayout(this, 8, true)) {}
    void add(QWidget* part) { _wrap->addWidget(part); }
    QSize sizeHint() const override {
        int width = 0;
        int height = 0;
        for (int i = 0; i < _wrap->count(); ++i) {
            const QSize part = _wrap->itemAt(i)->sizeHint();
            width += part.width() + (i > 0 ? 8 : 0);
            height = std::max(height, part.height());
        }
        return {width, height};
    }
    QSize minimumSizeHint() const override {
        int width = 0;
        for (int i = 0; i < _wrap->count(); ++i)
            width = std::max(width, _wrap->itemAt(i)->sizeHint().width());
        return {width, _wrap->heightForWidth(width)};
    }

private:
    WrapLayout* _wrap;
};

struct RecipeLoad {
    std::optional<QJsonObject> recipe;
    QList<QJsonObject> versions;
};

QCoro::Task<RecipeLoad> loadRecipe(BusinessController* c, QString id) {
    const bool item = id.startsWith(u"item:");
    auto recipesCall = item ? RecipeApi(*c).recipes(std::nullopt, id.mid(5)) : RecipeApi(*c).recipes(id);
    const QList<QJsonObject> found = co_await std::move(recipesCall);
    if (found.isEmpty())
        co_return RecipeLoad{};
    auto versionsCall = RecipeApi(*c).recipeVersions(textOf(found.first().value(u"id")));
    QList<QJsonObject> versions = co_await std::move(versionsCall);
    co_return RecipeLoad{.recipe = found.first(), .versions = std::move(versions)};
}

// A cost is not needed to show a version: its failure gives none.
QCoro::Task<std::optional<QJsonObject>> costOrNone(BusinessController* c, QString versionId) {
    try {
        auto costCall = RecipeApi(*c).recipeCost(versionId);
        QJsonObject cost = co_await std::move(costCall);
        co_return cost;
    } catch (const std::exception&) {
    }
    co_return std::nullopt;
}

struct VersionLoad {
    QJsonObject version;
    std::optional<QJsonObject> cost;
    std::optional<QJsonObject> source;
    std::optional<QJsonObject> sourceCost;
};

QCoro::Task<VersionLoad> loadVersion(BusinessController* c, QString versionId, QList<QJsonObject> versions) {
    auto versionCall = RecipeApi(*c).recipeVersion(versionId);
    QJsonObject version = co_await std::move(versionCall);
    VersionLoad load{.version = std::move(version)};
    auto costCall = costOrNone(c, versionId);
    load.cost = co_await std::move(costCall);
    if (statusOf(load.version) == u"DRAFT") {
        const QString sourceId = textOf(load.version.value(u"sourceVersionId"));
        for (const QJsonObject& v : versions)
            if (!sourceId.isEmpty() && textOf(v.value(u"id")) == sourceId) {
                load.source = v;
                break;
            }
        if (load.source) {
            auto sourceCostCall = costOrNone(c, sourceId);
            load.sourceCost = co_await std::move(sourceCostCall);
        }
    }
    co_return load;
}

// A draft cloned from the version, then given the lines; the draft's id is noted once it exists.
QCoro::Task<QJsonObject> cloneWithLines(BusinessController* c, QString recipeId, QJsonObject source,
                                        QJsonArray inputs, std::shared_ptr<std::optional<QString>> cloned) {
    auto cloneCall = RecipeApi(*c).cloneRecipeVersion(recipeId, source);
    const QJsonObject draft = co_await std::move(cloneCall);
    *cloned = textOf(draft.value(u"id"));
    auto linesCall = RecipeApi(*c).replaceRecipeLines(draft, inputs);
    co_return co_await std::move(linesCall);
}

QCoro::Task<QJsonObject> submitThenApprove(BusinessController* c, QString versionId, bool submit,
                                           QString reason, std::optional<QDateTime> from,
                                           std::optional<bool> recalc) {
    if (submit) {
        auto submitCall = RecipeApi(*c).submitRecipeVersion(versionId);
        co_await std::move(submitCall);
    }
    auto approveCall = RecipeApi(*c).approveRecipeVersion(versionId, reason, from, recalc);
    co_return co_await std::move(approveCall);
}

// A dialog's text button that closes it with nothing chosen.
QPushButton* backButton(TabroRoute* route, const QString& label, const QString& key) {
    auto* button = new QPushButton(label);
    button->setObjectName(key);
    button->setProperty("kind", u"text"_s);
    QObject::connect(button, &QPushButton::clicked, route, [route] { route->dismiss(); });
    return button;
}

// What the approval dialog starts from, and what it gives.
struct ApproveAsk {
    QString versionNo;
    QString reason;
    QDate today;
    std::optional<QDate> activeStart;
    bool canSell = false;
    bool required = true;
};

struct Approval {
    QString reason;
    std::optional<QDate> day;
    bool sell = false;
};

struct ApproveState {
    std::optional<QDate> day;
    bool sell = false;
};

QCoro::Task<std::optional<Approval>> askApproval(QWidget* context, ApproveAsk ask) {
    const MenuTexts& m = Strings::of(context).menu();
    const Strings& s = Strings::of(context);
    const auto state = std::make_shared<ApproveState>(ApproveState{.sell = ask.canSell});
    const QString label = ask.required ? m.whatChanged() : s.optionalLabel(m.whatChanged());
    const QString back = TabroStrings::of(context).back();
    TabroRoute* route = showTabroDialog(
        context,
        [ask, state, label, back](TabroRoute* r) {
            const TabroTheme& t = TabroTheme::of();
            const MenuTexts& m = Strings::of(r).menu();
            auto* content = new QWidget;
            content->setObjectName(u"approveDialog"_s);
            auto* column = new QVBoxLayout(content);
            column->setContentsMargins(0, 0, 0, 0);
            column->setSpacing(12);
            column->addWidget(styled(m.approveNote(), 14, QFont::Normal, t.neutrals.text, u"reasonNote"_s));
            QLabel* dayLine = styled(QString(), 14, QFont::DemiBold, t.neutrals.text, u"approveDay"_s);
            QPushButton* pick = plainButton(m.pickDay(), t.action(), u"pickApproveDay"_s);
            auto* dayRow = hbox({dayLine, pick}, 8);
            static_cast<QHBoxLayout*>(dayRow->layout())->setStretch(0, 1);
            column->addWidget(dayRow);
            QLabel* tooEarly =
                styled(QString(), 13, QFont::Normal, t.problem.foreground, u"approveDayTooEarly"_s);
            QLabel* pastDay =
                styled(m.pastDayNote(), 13, QFont::Normal, t.neutrals.muted, u"approvePastDay"_s);
            column->addWidget(tooEarly);
            column->addWidget(pastDay);
            auto* fieldBox = new QWidget;
            auto* fieldColumn = new QVBoxLayout(fieldBox);
            fieldColumn->setContentsMargins(0, 0, 0, 0);
            fieldColumn->setSpacing(4);
            fieldColumn->addWidget(styled(label, 13, QFont::Medium, t.neutrals.muted, u"reasonLabel"_s));
            auto* field = new QLineEdit;
            field->setObjectName(u"reason"_s);
            field->setMaxLength(500);
            field->setAccessibleName(label);
            field->setText(ask.reason);
            fieldColumn->addWidget(field);
            fieldColumn->addWidget(styled(m.approveReasonHelp(), 12, QFont::Normal, t.neutrals.muted));
            column->addWidget(fieldBox);
            if (ask.canSell) {
                auto* sell = new TabroSwitchRow(
                    TabroSwitchRowParams{.title = m.startSellingToo(),
                                         .note = m.startSellingTooNote(),
                                         .value = true,
                                         .onChanged = [state](bool on) { state->sell = on; }});
                sell->setObjectName(u"startSellingToo"_s);
                column->addWidget(sell);
            }
            auto* footer = new QWidget;
            auto* row = new QHBoxLayout(footer);
            row->setContentsMargins(0, 0, 0, 0);
            row->addStretch(1);
            row->addWidget(backButton(r, back, u"approveBack"_s));
            auto* ok = new TabroButton(
                TabroButtonParams{.label = m.approve(), .compact = true, .key = u"confirmReason"_s});
            row->addWidget(ok);
            // Every change of the day or the reason decides whether "approve" takes them.
            const auto follow = [ask, state, field, ok, dayLine, tooEarly, pastDay, r] {
                const MenuTexts& m = Strings::of(r).menu();
                dayLine->setText(m.effectiveFromLabel() + u": "_s +
                                 (state->day ? dmyDate(*state->day) : m.fromNow()));
                const bool early = state->day && ask.activeStart && *state->day <= *ask.activeStart;
                tooEarly->setText(ask.activeStart ? m.dayBeforeActive(dmyDate(*ask.activeStart)) : QString());
                tooEarly->setVisible(early);
                pastDay->setVisible(!early && state->day && *state->day < ask.today);
                const std::optional<QString> reason = reasonToConfirm(field->text(), !ask.required);
                TabroButtonParams p = ok->params();
                p.action = {};
                if (reason && !early)
                    p.action = [r, state, value = *reason] {
                        r->pop(QVariant::fromValue(QVariantList{
                            value, state->day ? QVariant(*state->day) : QVariant(), state->sell}));
                    };
                ok->setParams(p);
            };
            follow();
            QObject::connect(field, &QLineEdit::textChanged, ok, follow);
            QPointer<QWidget> guardContent(content);
            QObject::connect(
                pick, &QPushButton::clicked, content, [ask, state, follow, content, guardContent] {
                    const QDate today = ask.today;
                    TabroDateParams params{.title = Strings::of(content).menu().effectiveFromLabel(),
                                           .first = RecipeBlock::firstApproveDay(today),
                                           .last = QDate(today.year() + 1, 12, 31),
                                           .initial = state->day.value_or(today)};
                    spawn(
                        [](QPointer<QWidget> alive, TabroDateParams params,
                           std::shared_ptr<ApproveState> state, QDate today,
                           std::function<void()> follow) -> QCoro::Task<void> {
                            auto pickCall = showTabroDatePicker(alive, params);
                            const std::optional<QDate> picked = co_await std::move(pickCall);
                            if (!alive || !picked)
                                co_return;
                            state->day = *picked == today ? std::nullopt : picked;
                            follow();
                        }(guardContent, params, state, today, follow),
                        u"approve day"_s);
                });
            QTimer::singleShot(0, field, [field] { field->setFocus(); });
            return new TabroDialogFrame(TabroDialogFrameParams{
                .title = m.approveVersion(ask.versionNo), .content = content, .footer = footer});
        },
        420);
    auto answerCall = TabroRoute::result(route);
    const std::optional<QVariant> answer = co_await std::move(answerCall);
    if (!answer)
        co_return std::nullopt;
    const QVariantList parts = answer->toList();
    Approval approval{.reason = parts.value(0).toString(), .sell = parts.value(2).toBool()};
    if (parts.value(1).isValid())
        approval.day = parts.value(1).toDate();
    co_return approval;
}

} // namespace

QCoro::Task<std::optional<bool>> askRecalc(QWidget* context, QJsonObject preview, QString day) {
    const qint64 sales = jsonWhole(preview.value(u"sales")).value_or(0);
    const qint64 without = jsonWhole(preview.value(u"withoutRecipe")).value_or(0);
    const QString back = TabroStrings::of(context).back();
    TabroRoute* route = showTabroDialog(
        context,
        [preview, sales, without, day, back](TabroRoute* r) {
            const TabroTheme& t = TabroTheme::of();
            const MenuTexts& m = Strings::of(r).menu();
            auto* content = new QWidget;
            content->setObjectName(u"recalcDialog"_s);
            auto* column = new QVBoxLayout(content);
            column->setContentsMargins(0, 0, 0, 0);
            column->setSpacing(12);
            const auto money = [&preview](const char16_t* key) {
                return RecipeBlock::_lineAmount(optText(preview.value(QStringView(key))));
            };
            column->addWidget(styled(m.recalcCost(money(u"costBefore"), money(u"costAfter")), 14,
                                     QFont::DemiBold, t.neutrals.text, u"recalcCost"_s));
            if (without > 0)
                column->addWidget(styled(m.recalcWithoutRecipe(clampedInt(without)), 14, QFont::Normal,
                                         t.neutrals.text, u"recalcWithoutRecipe"_s));
            column->addWidget(styled(m.recalcNote(), 13, QFont::Normal, t.neutrals.muted));
            // Three buttons do not fit beside each other in the dialog's width: they wrap.
            auto* footer = new QWidget;
            auto* row = new WrapLayout(footer, 8, false);
            row->addWidget(backButton(r, back, u"recalcBack"_s));
            row->addWidget(new TabroButton(TabroButtonParams{.label = m.noRecalc(),
                                                             .action = [r] { r->pop(false); },
                                                             .kind = TabroButtonKind::secondary,
                                                             .compact = true,
                                                             .key = u"noRecalc"_s}));
            row->addWidget(new TabroButton(TabroButtonParams{
                .label = m.recalc(), .action = [r] { r->pop(true); }, .compact = true, .key = u"recalc"_s}));
            return new TabroDialogFrame(TabroDialogFrameParams{
                .title = m.recalcQuestion(clampedInt(sales), day), .content = content, .footer = footer});
        },
        420);
    auto answerCall = TabroRoute::result(route);
    const std::optional<QVariant> answer = co_await std::move(answerCall);
    if (!answer)
        co_return std::nullopt;
    co_return answer->toBool();
}

// State rules.

QList<QJsonObject> RecipeBlock::visibleVersions(const QList<QJsonObject>& versions,
                                                const std::optional<QString>& chosen) {
    QList<QJsonObject> visible;
    for (const QJsonObject& v : versions)
        if (statusOf(v) != u"ARCHIVED" || (chosen && textOf(v.value(u"id")) == *chosen))
            visible.append(v);
    return visible;
}

std::optional<QString> RecipeBlock::chosenVersionOf(const QList<QJsonObject>& versions,
                                                    const std::optional<QString>& requested) {
    const QList<QJsonObject> visible = visibleVersions(versions, requested);
    if (requested)
        for (const QJsonObject& v : visible)
            if (textOf(v.value(u"id")) == *requested)
                return requested;
    const auto last =
        [&visible](const std::function<bool(const QString&)>& wanted) -> std::optional<QString> {
        for (auto it = visible.crbegin(); it != visible.crend(); ++it)
            if (wanted(statusOf(*it)))
                return textOf(it->value(u"id"));
        return std::nullopt;
    };
    if (const auto open = last(openStatus))
        return open;
    if (const auto active = last([](const QString& s) { return s == u"ACTIVE"; }))
        return active;
    return last([](const QString&) { return true; });
}

QJsonObject RecipeBlock::_qtyOf(const QJsonObject& line) {
    const QString gross = qtyText(line.value(u"grossQtyNorm"));
    const QString net = qtyText(line.value(u"netQtyNorm"));
    const bool sameNet = net == gross;
    const std::optional<QString> inputQty = optText(line.value(u"inputQty"));
    const std::optional<QString> inputUnit = optText(line.value(u"inputUnit"));
    if (inputQty && inputUnit) {
        if (sameNet)
            return QJsonObject{{u"qty"_s, *inputQty}, {u"unit"_s, *inputUnit}};
        if (const std::optional<QString> factor = optText(line.value(u"conversionFactor")))
            if (const std::optional<QString> quotient = exactQuotient(net, *factor))
                return QJsonObject{{u"qty"_s, *inputQty}, {u"unit"_s, *inputUnit}, {u"netQty"_s, *quotient}};
    }
    QJsonObject qty{{u"qty"_s, gross}, {u"unit"_s, textOf(line.value(u"baseUnit"))}};
    if (!sameNet)
        qty.insert(u"netQty", net);
    return qty;
}

QJsonObject RecipeBlock::_inputOf(const QJsonObject& line) {
    QJsonObject input{{u"itemId"_s, line.value(u"itemId")}};
    const QJsonObject qty = _qtyOf(line);
    for (auto it = qty.begin(); it != qty.end(); ++it)
        input.insert(it.key(), it.value());
    const auto passed = [&line](const char16_t* key, const QJsonValue& fallback) {
        const QJsonValue value = line.value(QStringView(key));
        return value.isNull() || value.isUndefined() ? fallback : value;
    };
    input.insert(u"massGainModel", passed(u"massGainModel", false));
    input.insert(u"lossType", passed(u"lossType", u"NONE"_s));
    input.insert(u"excludable", passed(u"excludable", false));
    input.insert(u"costInclusion", passed(u"costInclusion", u"FOOD"_s));
    for (const char16_t* key : {u"stationId", u"note"})
        if (const QJsonValue value = line.value(QStringView(key)); !value.isNull() && !value.isUndefined())
            input.insert(QStringView(key), value);
    return input;
}

bool RecipeBlock::_less(const std::optional<QString>& a, const QString& b) {
    if (!a)
        return false;
    // Spelled as BigInt: an expression template returned from here would point at its locals.
    const auto scaled = [](const QString& text) -> BigInt {
        const QStringList pieces = text.split(u'.');
        const QString whole = pieces.value(0).isEmpty() ? u"0"_s : pieces.value(0);
        BigInt integer = 0;
        if (asciiDigits(whole))
            integer = BigInt(whole.toStdString());
        QString fraction = pieces.value(1).left(6);
        fraction = fraction.leftJustified(6, u'0');
        const BigInt part = asciiDigits(fraction) ? BigInt(fraction.toStdString()) : BigInt(0);
        return integer * 1000000 + part;
    };
    return scaled(*a) < scaled(b);
}

QString RecipeBlock::_lineAmount(const std::optional<QString>& amount) {
    if (!amount)
        return QString();
    return tenge(moneyOfTiyn(tiynOf(*amount)));
}

QString RecipeBlock::_plain(const QString& quantity) {
    return decimalText(quantity).replace(QChar(0x2212), u'-');
}

// The block.

RecipeBlock::RecipeBlock(Params params, QWidget* parent)
    : TabroControl(parent), _params(std::move(params)), _column(new QVBoxLayout(this)) {
    setObjectName(u"recipe-"_s + _params.id);
    _column->setContentsMargins(0, 0, 0, 0);
    redraw();
}

RecipeBlock::~RecipeBlock() = default;

void RecipeBlock::setParams(Params params) {
    const bool another = params.id != _params.id;
    _params = std::move(params);
    setObjectName(u"recipe-"_s + _params.id);
    // Before the first show there is nothing loaded yet: the show opens the new subject.
    if (!another || !_started) {
        redraw();
        return;
    }
    _pending.reset();
    _compare.reset();
    _compareVersionNo.reset();
    start(_open(), u"recipe open"_s);
}

void RecipeBlock::start(QCoro::Task<void>&& task, const QString& what) {
    spawn(std::move(task), what);
}

void RecipeBlock::showEvent(QShowEvent* event) {
    TabroControl::showEvent(event);
    if (_started)
        return;
    _started = true;
    start(_open(_params.openVersionId), u"recipe open"_s);
    start(_loadChecks(), u"recipe checks"_s);
}

void RecipeBlock::resizeEvent(QResizeEvent* event) {
    TabroControl::resizeEvent(event);
    if ((width() >= kWide) == _drawnWide || _redrawQueued)
        return;
    _redrawQueued = true;
    QTimer::singleShot(0, this, [this] {
        _redrawQueued = false;
        if ((width() >= kWide) != _drawnWide)
            redraw();
    });
}

bool RecipeBlock::has(const char* right) const {
    return _params.controller && FinanceApi(*_params.controller).has(QString::fromLatin1(right));
}

bool RecipeBlock::isDraft() const {
    return _version && statusOf(*_version) == u"DRAFT";
}

bool RecipeBlock::editable() const {
    return isDraft() && has("recipe.edit");
}

bool RecipeBlock::activeEditable() const {
    if (!_version || statusOf(*_version) != u"ACTIVE" || !has("recipe.edit"))
        return false;
    for (const QJsonObject& v : _versions)
        if (openStatus(statusOf(v)))
            return false;
    return true;
}

QString RecipeBlock::_unit(const QString& code) const {
    return code.isEmpty() ? QString() : Strings::of(this).common().unit(code);
}

QString RecipeBlock::_levelText(const QJsonObject& version) const {
    const MenuTexts& m = Strings::of(this).menu();
    const QString scope = textOf(version.value(u"scopeType"));
    if (scope == u"RESTAURANT") {
        QString name;
        const QString branchId = textOf(version.value(u"restaurantId"));
        if (_params.controller)
            for (const Branch& b : _params.controller->branches())
                if (b.id == branchId)
                    name = b.name;
        return m.actsInBranch(name).trimmed();
    }
    if (scope == u"CITY")
        return m.actsInCity();
    return m.actsInNetwork();
}

// Loading.

QCoro::Task<void> RecipeBlock::_loadChecks() {
    QPointer<RecipeBlock> self(this);
    if (!_params.controller)
        co_return;
    BusinessController* c = _params.controller;
    try {
        auto checksCall = MenuApi(*c).menuChecks();
        const QJsonObject checks = co_await std::move(checksCall);
        if (!self)
            co_return;
        const QJsonValue min = checks.value(u"minBaseQty");
        if (min.isString() || min.isDouble()) {
            _minBaseQty = jsonDecimalText(min);
            redraw();
        }
    } catch (const std::exception&) {
        // The warning is a help only: without the checks no line shows it.
    }
}

QCoro::Task<void> RecipeBlock::_open(std::optional<QString> versionId) {
    QPointer<RecipeBlock> self(this);
    BusinessController* c = _params.controller;
    // A card shown without the central state has nothing to load.
    _loading = c != nullptr;
    const QString noted = _params.id;
    redraw();
    if (!c)
        co_return;
    TabroCallTicket ticket = _calls.begin(u"open"_s);
    auto loadCall = guard(this, [c, noted] { return loadRecipe(c, noted); });
    const std::optional<RecipeLoad> loaded = co_await std::move(loadCall);
    if (!self || !ticket.newest() || _params.id != noted)
        co_return;
    ticket.finish();
    if (!loaded) {
        _loading = false;
        redraw();
        co_return;
    }
    _recipe = loaded->recipe;
    _versions = loaded->versions;
    _versionId = chosenVersionOf(_versions, versionId);
    auto versionCall = _loadVersion();
    co_await std::move(versionCall);
}

QCoro::Task<void> RecipeBlock::_loadVersion() {
    QPointer<RecipeBlock> self(this);
    if (!_versionId) {
        _calls.drop(u"version"_s);
        _version.reset();
        _cost.reset();
        _sourceVersion.reset();
        _sourceCost.reset();
        _loading = false;
        _takeLines();
        redraw();
        co_return;
    }
    const QString chosen = *_versionId;
    const QString subject = _params.id;
    BusinessController* c = _params.controller;
    const QList<QJsonObject> versions = _versions;
    TabroCallTicket ticket = _calls.begin(u"version"_s);
    auto versionCall = guard(this, [c, chosen, versions] { return loadVersion(c, chosen, versions); });
    const std::optional<VersionLoad> loaded = co_await std::move(versionCall);
    // A newer load (another chip, a reload) decides what is shown.
    if (!self || !ticket.newest())
        co_return;
    ticket.finish();
    _loading = false;
    if (loaded && _versionId == chosen && _params.id == subject) {
        _version = loaded->version;
        _cost = loaded->cost;
        _sourceVersion = loaded->source;
        _sourceCost = loaded->sourceCost;
        _takeLines();
    }
    redraw();
}

QCoro::Task<void> RecipeBlock::_openVersion(QJsonObject version) {
    QPointer<RecipeBlock> self(this);
    const QString chosen = textOf(version.value(u"id"));
    _versionId = chosen;
    _pending.reset();
    _compare.reset();
    _compareVersionNo.reset();
    auto loadCall = _loadVersion();
    co_await std::move(loadCall);
    if (!self || _versionId != chosen)
        co_return;
    const std::optional<qint64> number = jsonInteger(version.value(u"versionNo"));
    std::optional<QJsonObject> previous;
    for (const QJsonObject& v : _versions) {
        const std::optional<qint64> no = jsonInteger(v.value(u"versionNo"));
        if (number && no && *no < *number && !openStatus(statusOf(v)) && sameLevel(v, version))
            previous = v;
    }
    if (!previous)
        co_return;
    BusinessController* c = _params.controller;
    const QString previousId = textOf(previous->value(u"id"));
    auto compareCall = guard(
        this, [c, chosen, previousId] { return RecipeApi(*c).compareRecipeVersions(chosen, previousId); });
    const std::optional<QJsonObject> compared = co_await std::move(compareCall);
    if (!self || !compared || _versionId != chosen)
        co_return;
    _compare = compared;
    _compareVersionNo = jsonInteger(previous->value(u"versionNo"));
    redraw();
}

QCoro::Task<void> RecipeBlock::_reload(std::optional<QString> versionId) {
    QPointer<RecipeBlock> self(this);
    auto openCall = _open(versionId ? versionId : _versionId);
    co_await std::move(openCall);
    if (self && _params.onChanged)
        _params.onChanged();
}

template <typename Make> QCoro::Task<page_frame_detail::Given<Make>> RecipeBlock::_run(Make action) {
    QPointer<RecipeBlock> self(this);
    _busy = true;
    redraw();
    auto actionCall = guard(this, std::move(action));
    auto result = co_await std::move(actionCall);
    if (self) {
        _busy = false;
        redraw();
    }
    co_return result;
}

QCoro::Task<void> RecipeBlock::_create() {
    QPointer<RecipeBlock> self(this);
    BusinessController* c = _params.controller;
    const QString id = _params.id;
    auto createCall = _run([c, id] { return RecipeApi(*c).createRecipeWithDraft(id); });
    const std::optional<QJsonObject> draft = co_await std::move(createCall);
    if (!self || !draft)
        co_return;
    auto reloadCall = _reload(textOf(draft->value(u"id")));
    co_await std::move(reloadCall);
}

QCoro::Task<void> RecipeBlock::_edit() {
    QPointer<RecipeBlock> self(this);
    if (!_recipe || !_version)
        co_return;
    BusinessController* c = _params.controller;
    const QString recipeId = textOf(_recipe->value(u"id"));
    const QJsonObject source = *_version;
    auto cloneCall =
        _run([c, recipeId, source] { return RecipeApi(*c).cloneRecipeVersion(recipeId, source); });
    const std::optional<QJsonObject> draft = co_await std::move(cloneCall);
    if (!self || !draft)
        co_return;
    auto openCall = _openDraft(*draft);
    co_await std::move(openCall);
}

QCoro::Task<void> RecipeBlock::_openDraft(QJsonObject draft) {
    showInfo(this, Strings::of(this).menu().draftCreated(versionNoOf(draft)));
    return _reload(textOf(draft.value(u"id")));
}

// Lines.

QList<QJsonObject> RecipeBlock::_lines() const {
    return _version ? objectsIn(_version->value(u"lines")) : QList<QJsonObject>();
}

void RecipeBlock::_takeLines() {
    ++_generation;
    _lineFields.clear();
    for (const QJsonObject& line : _lines())
        _lineFields.insert(textOf(line.value(u"itemId")),
                           LineFields{.gross = _plain(qtyText(line.value(u"grossQtyNorm"))),
                                      .net = _plain(qtyText(line.value(u"netQtyNorm")))});
}

QJsonArray RecipeBlock::_inputs() const {
    QJsonArray inputs;
    for (const QJsonObject& line : _lines())
        inputs.append(_inputOf(line));
    return inputs;
}

void RecipeBlock::_pick(const QJsonObject& item) {
    _pending = item;
    _pendingGross.clear();
    _pendingNet.clear();
    _pendingError = false;
    redraw();
    QTimer::singleShot(0, this, [this] {
        if (_pendingFocus)
            _pendingFocus->setFocus(Qt::OtherFocusReason);
    });
}

void RecipeBlock::_addPending() {
    if (!_pending)
        return;
    const std::optional<QString> gross = positiveDecimal(_pendingGross);
    const QString netText = _pendingNet.trimmed();
    const std::optional<QString> net = netText.isEmpty() ? std::nullopt : positiveDecimal(netText);
    if (!gross || (!netText.isEmpty() && !net)) {
        _pendingError = true;
        if (_pendingFocus)
            _pendingFocus->setError(true);
        for (NumField* field : findChildren<NumField*>(u"newLineNet"_s))
            field->setError(true);
        return;
    }
    QJsonArray inputs = _inputs();
    QJsonObject entry{{u"itemId"_s, _pending->value(u"id")},
                      {u"qty"_s, *gross},
                      {u"unit"_s, textOf(_pending->value(u"baseUnit"))}};
    if (net && *net != *gross)
        entry.insert(u"netQty", *net);
    inputs.append(entry);
    _pending.reset();
    redraw();
    start(_saveLines(inputs), u"recipe lines"_s);
}

void RecipeBlock::_commitLine(const QJsonObject& line) {
    const QString itemId = textOf(line.value(u"itemId"));
    auto found = _lineFields.find(itemId);
    if (found == _lineFields.end())
        return;
    LineFields& fields = found.value();
    const std::optional<QString> gross = positiveDecimal(fields.gross);
    const QString netText = fields.net.trimmed();
    const std::optional<QString> net = netText.isEmpty() ? std::nullopt : positiveDecimal(netText);
    if (!gross || (!netText.isEmpty() && !net)) {
        fields.error = true;
        for (NumField* field : {fields.grossField.data(), fields.netField.data()})
            if (field)
                field->setError(true);
        return;
    }
    const QString storedGross = qtyText(line.value(u"grossQtyNorm"));
    const QString storedNet = qtyText(line.value(u"netQtyNorm"));
    // A net that followed the gross and was not touched keeps following it.
    const bool dropNet = !net || (storedNet == storedGross && netText == _plain(storedNet)) ||
                         *net == *gross || textOf(line.value(u"baseUnit")) == u"pcs";
    QJsonArray inputs = _inputs();
    const QList<QJsonObject> lines = _lines();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (textOf(lines[i].value(u"itemId")) != itemId)
            continue;
        QJsonObject entry = inputs[i].toObject();
        entry.insert(u"qty", *gross);
        entry.insert(u"unit", textOf(line.value(u"baseUnit")));
        entry.remove(u"netQty");
        if (!dropNet)
            entry.insert(u"netQty", *net);
        inputs[i] = entry;
        break;
    }
    if (isDraft())
        start(_saveLines(inputs), u"recipe lines"_s);
    else
        start(_editInPlace(inputs), u"recipe edit in place"_s);
}

void RecipeBlock::_removeLine(const QJsonObject& line) {
    const QString itemId = textOf(line.value(u"itemId"));
    QJsonArray inputs;
    for (const QJsonObject& each : _lines())
        if (textOf(each.value(u"itemId")) != itemId)
            inputs.append(_inputOf(each));
    start(_saveLines(inputs), u"recipe lines"_s);
}

QCoro::Task<void> RecipeBlock::_editInPlace(QJsonArray inputs) {
    QPointer<RecipeBlock> self(this);
    if (!_recipe || !_version)
        co_return;
    BusinessController* c = _params.controller;
    const QString recipeId = textOf(_recipe->value(u"id"));
    const QJsonObject source = *_version;
    const auto cloned = std::make_shared<std::optional<QString>>();
    auto editCall = _run([c, recipeId, source, inputs, cloned] {
        return cloneWithLines(c, recipeId, source, inputs, cloned);
    });
    const std::optional<QJsonObject> draft = co_await std::move(editCall);
    if (!self)
        co_return;
    if (!draft) {
        // A draft that was made before the lines failed is what the user works on now.
        auto reloadCall = _reload(*cloned);
        co_await std::move(reloadCall);
        co_return;
    }
    auto openCall = _openDraft(*draft);
    co_await std::move(openCall);
}

QCoro::Task<void> RecipeBlock::_saveLines(QJsonArray inputs) {
    QPointer<RecipeBlock> self(this);
    if (!_version)
        co_return;
    BusinessController* c = _params.controller;
    const QJsonObject version = *_version;
    auto saveCall = _run([c, version, inputs] { return RecipeApi(*c).replaceRecipeLines(version, inputs); });
    const std::optional<QJsonObject> saved = co_await std::move(saveCall);
    if (!self)
        co_return;
    auto loadCall = _loadVersion();
    co_await std::move(loadCall);
    if (self && saved && _params.onChanged)
        _params.onChanged();
}

QCoro::Task<void> RecipeBlock::_cancelChanges() {
    QPointer<RecipeBlock> self(this);
    if (!_version || !_sourceVersion)
        co_return;
    BusinessController* c = _params.controller;
    const QString versionId = textOf(_version->value(u"id"));
    const QString reason = Strings::of(this).menu().changesCancelledReason();
    auto archiveCall =
        _run([c, versionId, reason] { return RecipeApi(*c).archiveRecipeVersion(versionId, reason); });
    const std::optional<QJsonObject> archived = co_await std::move(archiveCall);
    if (!self || !archived)
        co_return;
    showInfo(this, Strings::of(this).menu().changesCancelled());
    _versionId = textOf(_sourceVersion->value(u"id"));
    auto reloadCall = _reload();
    co_await std::move(reloadCall);
}

std::optional<QString> RecipeBlock::_wasOf(const QJsonObject& line) const {
    if (!_sourceVersion || !isDraft())
        return std::nullopt;
    const QString itemId = textOf(line.value(u"itemId"));
    for (const QJsonObject& source : objectsIn(_sourceVersion->value(u"lines"))) {
        if (textOf(source.value(u"itemId")) != itemId)
            continue;
        const MenuTexts& m = Strings::of(this).menu();
        const QString unit = _unit(textOf(line.value(u"baseUnit")));
        const QString gross = qtyText(source.value(u"grossQtyNorm"));
        const QString net = qtyText(source.value(u"netQtyNorm"));
        if (gross != qtyText(line.value(u"grossQtyNorm")))
            return m.wasOf(decimalText(gross) + u' ' + unit);
        if (net != qtyText(line.value(u"netQtyNorm")))
            return m.wasOf(m.net().toLower() + u' ' + decimalText(net) + u' ' + unit);
        return std::nullopt;
    }
    return std::nullopt;
}

void RecipeBlock::chooseChip(const QString& versionId) {
    _versionId = versionId;
    _pending.reset();
    _compare.reset();
    _compareVersionNo.reset();
    start(_loadVersion(), u"recipe version"_s);
}

// Workflow.

QDate RecipeBlock::firstApproveDay(const QDate& today) {
    return today.addYears(-2);
}

bool RecipeBlock::_rounded(const std::optional<QString>& amount) {
    if (!amount)
        return false;
    const qsizetype point = amount->indexOf(u'.');
    if (point < 0)
        return false;
    const qsizetype next = amount->indexOf(u'.', point + 1);
    const qsizetype length = (next < 0 ? amount->size() : next) - point - 1;
    return length > 2;
}

std::optional<QJsonObject> RecipeBlock::_activeAt(const QJsonObject& version) const {
    std::optional<QJsonObject> active;
    for (const QJsonObject& v : _versions)
        if (statusOf(v) == u"ACTIVE" && sameLevel(v, version))
            active = v;
    if (active && textOf(active->value(u"id")) == textOf(version.value(u"id")))
        return std::nullopt;
    return active;
}

QCoro::Task<void> RecipeBlock::_submit() {
    QPointer<RecipeBlock> self(this);
    if (!_versionId)
        co_return;
    BusinessController* c = _params.controller;
    const QString versionId = *_versionId;
    auto submitCall = _run([c, versionId] { return RecipeApi(*c).submitRecipeVersion(versionId); });
    const std::optional<QJsonObject> submitted = co_await std::move(submitCall);
    if (!self || !submitted)
        co_return;
    showInfo(this, Strings::of(this).menu().draftSubmitted());
    auto reloadCall = _reload();
    co_await std::move(reloadCall);
}

QCoro::Task<void> RecipeBlock::_return() {
    QPointer<RecipeBlock> self(this);
    if (!_versionId)
        co_return;
    BusinessController* c = _params.controller;
    const QString versionId = *_versionId;
    auto askCall = askReason(this, ReasonAsk{.title = Strings::of(this).menu().returnForRework(),
                                             .optional = !c->stockReasonRequired()});
    const std::optional<QString> reason = co_await std::move(askCall);
    if (!self || !reason)
        co_return;
    const QString given = *reason;
    auto returnCall =
        _run([c, versionId, given] { return RecipeApi(*c).returnRecipeVersion(versionId, given); });
    const std::optional<QJsonObject> returned = co_await std::move(returnCall);
    if (!self || !returned)
        co_return;
    auto reloadCall = _reload();
    co_await std::move(reloadCall);
}

QCoro::Task<void> RecipeBlock::_discard() {
    QPointer<RecipeBlock> self(this);
    if (!_versionId)
        co_return;
    BusinessController* c = _params.controller;
    const QString versionId = *_versionId;
    const MenuTexts& m = Strings::of(this).menu();
    auto askCall = askReason(
        this,
        ReasonAsk{.title = m.discardDraft(), .note = m.discardNote(), .optional = !c->stockReasonRequired()});
    const std::optional<QString> reason = co_await std::move(askCall);
    if (!self || !reason)
        co_return;
    const QString given = *reason;
    auto archiveCall =
        _run([c, versionId, given] { return RecipeApi(*c).archiveRecipeVersion(versionId, given); });
    const std::optional<QJsonObject> archived = co_await std::move(archiveCall);
    if (!self || !archived)
        co_return;
    _versionId.reset();
    auto reloadCall = _reload();
    co_await std::move(reloadCall);
}

QCoro::Task<void> RecipeBlock::_approve() {
    QPointer<RecipeBlock> self(this);
    if (!_version || !_versionId)
        co_return;
    BusinessController* c = _params.controller;
    const QJsonObject version = *_version;
    const QString versionId = *_versionId;
    ApproveAsk ask{.versionNo = versionNoOf(version),
                   .reason = _sourceVersion ? _changes().join(u"; "_s) : QString(),
                   .today = documentToday(),
                   .canSell = bool(_params.putOnSale),
                   .required = c->stockReasonRequired()};
    if (const std::optional<QJsonObject> active = _activeAt(version))
        if (const std::optional<QDateTime> from = branchTime(active->value(u"effectiveFrom").toVariant()))
            ask.activeStart = from->date();
    auto askCall = askApproval(this, ask);
    const std::optional<Approval> answer = co_await std::move(askCall);
    if (!self || !answer)
        co_return;
    const QString reason = answer->reason.trimmed();
    std::optional<QDateTime> from;
    if (answer->day) {
        const auto& zone = chosenBranchZone();
        const BranchClock clock(zone ? zone() : std::nullopt);
        from = clock.at(answer->day->year(), answer->day->month(), answer->day->day());
    }
    std::optional<bool> recalc;
    if (answer->day && *answer->day < ask.today) {
        const QDateTime start = *from;
        auto previewCall =
            _run([c, versionId, start] { return RecipeApi(*c).recipeRecalcPreview(versionId, start); });
        const std::optional<QJsonObject> preview = co_await std::move(previewCall);
        if (!self || !preview)
            co_return;
        if (jsonWhole(preview->value(u"sales")).value_or(0) > 0) {
            auto recalcCall = askRecalc(this, *preview, dmyDate(*answer->day));
            const std::optional<bool> chosen = co_await std::move(recalcCall);
            if (!self || !chosen)
                co_return;
            recalc = chosen;
        }
    }
    const bool submitFirst = statusOf(version) == u"DRAFT";
    auto approveCall = _run([c, versionId, submitFirst, reason, from, recalc] {
        return submitThenApprove(c, versionId, submitFirst, reason, from, recalc);
    });
    const std::optional<QJsonObject> approved = co_await std::move(approveCall);
    if (!self)
        co_return;
    if (approved) {
        const MenuTexts& m = Strings::of(this).menu();
        const std::optional<qint64> sales = jsonWhole(approved->value(u"recalc").toObject().value(u"sales"));
        // Shown first, so that a failure to put the size on sale stays on show after it.
        showInfo(this, sales ? m.recalcDone(clampedInt(*sales)) : m.versionApproved());
        if (answer->sell && _params.putOnSale) {
            const auto putOnSale = _params.putOnSale;
            auto saleCall = guard(this, [putOnSale, reason] { return putOnSale(reason); });
            co_await std::move(saleCall);
            if (!self)
                co_return;
        }
    }
    auto reloadCall = _reload();
    co_await std::move(reloadCall);
}

std::vector<QWidget*> RecipeBlock::_actions() {
    std::vector<QWidget*> actions;
    if (!_version)
        return actions;
    const MenuTexts& m = Strings::of(this).menu();
    QPointer<RecipeBlock> self(this);
    const auto action = [&](const QString& key, const QString& label,
                            std::optional<QCoro::Task<void> (RecipeBlock::*)()> run,
                            TabroIcon glyph = {}, bool main = false) {
        std::function<void()> tap;
        if (run && !_busy)
            tap = [self, run = *run, key] {
                if (self)
                    self->start((self.data()->*run)(), u"recipe "_s + key);
            };
        auto* button = new TabroButton(
            {.label = label,
             .action = std::move(tap),
             .glyph = glyph,
             .kind = main && _params.mainActions ? TabroButtonKind::main : TabroButtonKind::secondary,
             .compact = true,
             .key = key});
        button->setObjectName(key);
        actions.push_back(button);
    };
    const QString status = statusOf(*_version);
    const bool edit = has("recipe.edit");
    const bool approve = has("recipe.approve");
    const bool hasLines = !_lines().isEmpty();
    using Run = std::optional<QCoro::Task<void> (RecipeBlock::*)()>;
    if (status == u"DRAFT" && edit) {
        if (_sourceVersion)
            action(u"cancelChanges"_s, m.cancelChanges(), Run(&RecipeBlock::_cancelChanges));
        else
            action(u"discardDraft"_s, m.discardDraft(), Run(&RecipeBlock::_discard));
        if (approve)
            action(u"approveRecipe"_s, m.approveDraft(), hasLines ? Run(&RecipeBlock::_approve) : Run(), {},
                   true);
        else
            action(u"submitRecipe"_s, m.submitForApproval(), hasLines ? Run(&RecipeBlock::_submit) : Run(),
                   {}, true);
    } else if (status == u"ON_REVIEW" && approve) {
        action(u"returnRecipe"_s, m.giveBack(), Run(&RecipeBlock::_return));
        action(u"approveRecipe"_s, m.approve(), Run(&RecipeBlock::_approve), {}, true);
    } else if (activeEditable()) {
        action(u"editRecipe"_s, m.edit(), Run(&RecipeBlock::_edit), TabroIcon::named(u"flag"));
    }
    return actions;
}

QWidget* RecipeBlock::_draftBanner() {
    const MenuTexts& m = Strings::of(this).menu();
    const QStringList changes = _changes();
    QStringList lines;
    if (changes.isEmpty())
        lines << m.noChangesYet();
    else if (changes.size() <= 2 || _showAllChanges)
        lines << changes;
    else
        lines << m.changedLines(int(changes.size()));
    const std::optional<QString> before =
        _sourceCost ? optText(_sourceCost->value(u"unitCost")) : std::nullopt;
    const std::optional<QString> after = _cost ? optText(_cost->value(u"unitCost")) : std::nullopt;
    if (before && after && *before != *after)
        lines << m.compareCost(_lineAmount(before), _lineAmount(after), std::nullopt);
    QWidget* toggle = nullptr;
    if (changes.size() > 2) {
        QPointer<RecipeBlock> self(this);
        QPushButton* button =
            plainButton(_showAllChanges ? m.hideChanges() : m.showChanges(),
                        theme().status(TabroStatus::attention).foreground, u"toggleChanges"_s);
        connect(button, &QPushButton::clicked, this, [self] {
            if (!self)
                return;
            self->_showAllChanges = !self->_showAllChanges;
            self->redraw();
        });
        toggle = button;
    }
    auto* notice = new TabroNotice(
        TabroNoticeParams{.tone = TabroStatus::attention,
                          .title = m.draftOfVersion(versionNoOf(*_version), versionNoOf(*_sourceVersion)),
                          .text = lines.join(u'\n'),
                          .icon = TabroIcon::named(u"info"),
                          .trailing = toggle,
                          .key = u"recipeDraftBanner"_s});
    return notice;
}

// Totals, comparison and chef flags.

QWidget* RecipeBlock::_totals(const QJsonObject& version, const std::optional<QDateTime>& at) {
    const TabroTheme& t = theme();
    const MenuTexts& m = Strings::of(this).menu();
    auto* box = new QWidget;
    box->setObjectName(u"recipeCost"_s);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 4, 0, 0);
    column->setSpacing(4);
    if (!_cost) {
        column->addWidget(styled(m.noStockPrice(), 13, QFont::Normal, t.neutrals.muted, u"recipeNoPrice"_s));
        return box;
    }
    const QJsonObject& cost = *_cost;
    bool rounded = false;
    for (const char16_t* key : {u"foodCost", u"packagingCost", u"unitCost"})
        rounded = rounded || _rounded(optText(cost.value(QStringView(key))));
    for (const QJsonObject& line : objectsIn(cost.value(u"lines")))
        rounded = rounded || _rounded(optText(line.value(u"amount")));
    const auto amount = [&cost](const char16_t* key) -> QString {
        return _lineAmount(optText(cost.value(QStringView(key))));
    };
    const QString output = qtyText(version.value(u"outputQty"));
    const QString parts =
        QStringList{m.products() + u": "_s + amount(u"foodCost"),
                    m.packagingCost() + u": "_s + amount(u"packagingCost"),
                    m.output() + u": "_s + (output.isEmpty() ? QString() : decimalText(output)) + u' ' +
                        _unit(textOf(version.value(u"outputUnit")))}
            .join(u" · "_s);
    auto* top = new QWidget;
    auto* wrap = new WrapLayout(top, 12, true);
    QLabel* first = styled(parts, 13, QFont::Normal, t.neutrals.muted, u"recipeCostParts"_s);
    wrap->addWidget(first);
    QLabel* total = styled(m.totalPerPortion() + u": "_s + amount(u"unitCost"), 17, QFont::Bold,
                           t.neutrals.text, u"recipeCostTotal"_s);
    total->setWordWrap(false);
    wrap->addWidget(total);
    column->addWidget(top);
    const QString basis =
        at ? m.costByAverageOn(TabroStrings::of(this).dayMonth(at->date().day(), at->date().month()))
           : m.costByAverage();
    column->addWidget(styled(basis + u" · "_s + _levelText(version), 13, QFont::Normal, t.neutrals.muted,
                             u"recipeCostBasis"_s));
    if (cost.value(u"complete") == QJsonValue(false))
        column->addWidget(
            styled(m.incompleteCost(), 13, QFont::Normal, t.attention.foreground, u"recipeCostIncomplete"_s));
    if (rounded)
        column->addWidget(
            styled(m.roundedNote(), 13, QFont::Normal, t.neutrals.muted, u"recipeCostRounded"_s));
    return box;
}

QStringList RecipeBlock::_changes() const {
    QStringList changes;
    if (!_sourceVersion)
        return changes;
    const MenuTexts& m = Strings::of(this).menu();
    QHash<QString, QJsonObject> source;
    const QList<QJsonObject> sourceLines = objectsIn(_sourceVersion->value(u"lines"));
    for (const QJsonObject& line : sourceLines)
        source.insert(textOf(line.value(u"itemId")), line);
    QSet<QString> present;
    const auto qty = [this](const QJsonObject& line, const char16_t* key) -> QString {
        return decimalText(qtyText(line.value(QStringView(key)))) + u' ' +
               _unit(textOf(line.value(u"baseUnit")));
    };
    const QString netWord = m.net().toLower();
    for (const QJsonObject& line : _lines()) {
        const QString itemId = textOf(line.value(u"itemId"));
        present.insert(itemId);
        const QString name = plainText(textOf(line.value(u"itemName")));
        const auto was = source.constFind(itemId);
        if (was == source.constEnd()) {
            changes << m.compareAdded(name, qty(line, u"grossQtyNorm"));
            continue;
        }
        if (qtyText(was->value(u"grossQtyNorm")) != qtyText(line.value(u"grossQtyNorm")))
            changes << m.compareChanged(name, qty(*was, u"grossQtyNorm"), qty(line, u"grossQtyNorm"));
        else if (qtyText(was->value(u"netQtyNorm")) != qtyText(line.value(u"netQtyNorm")))
            changes << m.compareChanged(name + u", "_s + netWord, qty(*was, u"netQtyNorm"),
                                        qty(line, u"netQtyNorm"));
    }
    for (const QJsonObject& line : sourceLines)
        if (!present.contains(textOf(line.value(u"itemId"))))
            changes << m.compareRemoved(plainText(textOf(line.value(u"itemName"))));
    return changes;
}

QCoro::Task<void> RecipeBlock::_compareWithActive() {
    QPointer<RecipeBlock> self(this);
    if (!_versionId)
        co_return;
    std::optional<QString> otherId;
    for (const QJsonObject& v : _versions)
        if (statusOf(v) == u"ACTIVE")
            otherId = textOf(v.value(u"id"));
    if (!otherId)
        co_return;
    BusinessController* c = _params.controller;
    const QString chosen = *_versionId;
    const QString other = *otherId;
    auto compareCall =
        guard(this, [c, chosen, other] { return RecipeApi(*c).compareRecipeVersions(chosen, other); });
    const std::optional<QJsonObject> compared = co_await std::move(compareCall);
    if (!self || !compared || _versionId != chosen)
        co_return;
    _compare = compared;
    _compareVersionNo.reset();
    redraw();
}

QString RecipeBlock::_compareQty(const QJsonObject& line, const QString& field,
                                 const QHash<QString, QString>& units) const {
    const QString value = decimalText(qtyText(line.value(field)));
    const auto unit = units.constFind(textOf(line.value(u"itemId")));
    return unit == units.constEnd() ? value : value + u' ' + _unit(*unit);
}

QWidget* RecipeBlock::_compareNotice(const QJsonObject& compare) {
    const MenuTexts& m = Strings::of(this).menu();
    QHash<QString, QString> units;
    if (_sourceVersion)
        for (const QJsonObject& line : objectsIn(_sourceVersion->value(u"lines")))
            units.insert(textOf(line.value(u"itemId")), textOf(line.value(u"baseUnit")));
    for (const QJsonObject& line : _lines())
        units.insert(textOf(line.value(u"itemId")), textOf(line.value(u"baseUnit")));
    const std::optional<QString> pct = optText(compare.value(u"costDeltaPct"));
    QString title = m.compareCost(_lineAmount(optText(compare.value(u"costBefore"))),
                                  _lineAmount(optText(compare.value(u"costAfter"))),
                                  pct ? std::optional<QString>(decimalText(*pct)) : std::nullopt);
    if (_compareVersionNo)
        title = m.changesSince(QString::number(*_compareVersionNo)) + u". "_s + title;
    QStringList lines;
    const QString netWord = m.net().toLower();
    for (const QJsonObject& line : objectsIn(compare.value(u"lines"))) {
        const QString change = textOf(line.value(u"change"));
        const QString name = plainText(textOf(line.value(u"itemName")));
        if (change == u"SAME")
            continue;
        if (change == u"ADDED")
            lines << m.compareAdded(name, _compareQty(line, u"grossAfter"_s, units));
        else if (change == u"REMOVED")
            lines << m.compareRemoved(name);
        else if (qtyText(line.value(u"grossBefore")) == qtyText(line.value(u"grossAfter")))
            lines << m.compareChanged(name + u", "_s + netWord, _compareQty(line, u"netBefore"_s, units),
                                      _compareQty(line, u"netAfter"_s, units));
        else
            lines << m.compareChanged(name, _compareQty(line, u"grossBefore"_s, units),
                                      _compareQty(line, u"grossAfter"_s, units));
    }
    return new TabroNotice(TabroNoticeParams{
        .tone = TabroStatus::info, .title = title, .text = lines.join(u'\n'), .key = u"recipeCompare"_s});
}

QWidget* RecipeBlock::_flagsNotice() {
    QList<QJsonObject> kept;
    for (const QJsonObject& flag : _params.flags) {
        const QJsonValue owner = flag.value(u"recipeVersionId");
        if (owner.isNull() || owner.isUndefined() || !_versionId || textOf(owner) == *_versionId)
            kept.append(flag);
    }
    if (kept.isEmpty())
        return nullptr;
    const TabroTheme& t = theme();
    const MenuTexts& m = Strings::of(this).menu();
    const StatusColors tone = t.status(TabroStatus::attention);
    QPointer<RecipeBlock> self(this);
    auto* box = new QFrame;
    box->setObjectName(u"cardChefChecks"_s);
    tabroSetBox(box, {.fill = tone.background, .radius = 14});
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(14, 12, 14, 12);
    column->setSpacing(8);
    column->addWidget(styled(m.chefChecksOnCard(int(kept.size())), 15, QFont::DemiBold, tone.foreground));
    const bool canResolve = has("recipe.edit");
    for (const QJsonObject& flag : kept) {
        const QString id = textOf(flag.value(u"id"));
        const QJsonValue message = flag.value(u"message");
        QString text = message.isString() ? message.toString() : jsonDecimalText(message);
        if (message.isBool())
            text = message.toBool() ? u"true"_s : u"false"_s;
        const QJsonValue sequence = flag.value(u"lineSequence");
        if (!sequence.isNull() && !sequence.isUndefined())
            text = m.rowOf(jsonDecimalText(sequence)) + u": "_s + text;
        auto* row = new QWidget;
        row->setObjectName(u"chefFlag-"_s + id);
        auto* layout = new QHBoxLayout(row);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(12);
        layout->addWidget(styled(text, 14, QFont::Normal, t.neutrals.text), 1);
        if (canResolve) {
            auto* button =
                new TabroButton({.label = m.checked(),
                                 .action =
                                     [self, flag] {
                                         if (self)
                                             self->start(self->_resolveFlag(flag), u"recipe flag"_s);
                                     },
                                 .glyph = TabroIcon::named(u"check"),
                                 .kind = TabroButtonKind::secondary,
                                 .compact = true,
                                 .key = u"resolve-"_s + id});
            button->setObjectName(u"resolve-"_s + id);
            layout->addWidget(button, 0, Qt::AlignTop);
        }
        column->addWidget(row);
    }
    return box;
}

QCoro::Task<void> RecipeBlock::_resolveFlag(QJsonObject flag) {
    QPointer<RecipeBlock> self(this);
    const MenuTexts& m = Strings::of(this).menu();
    auto askCall = askReason(
        this, ReasonAsk{.title = m.checkedByChef(), .hint = m.whatDecided(), .note = m.newVersionNote()});
    const std::optional<QString> decision = co_await std::move(askCall);
    if (!self || !decision)
        co_return;
    BusinessController* c = _params.controller;
    const QString id = textOf(flag.value(u"id"));
    const QString text = *decision;
    auto resolveCall = guard(this, [c, id, text] { return ImportApi(*c).resolveReviewFlag(id, text); });
    const auto resolved = co_await std::move(resolveCall);
    if (!self || !resolved)
        co_return;
    showInfo(this, Strings::of(this).menu().markedChecked());
    if (_params.onFlagResolved)
        _params.onFlagResolved();
}

// Drawing.

void RecipeBlock::redraw() {
    _drawing = true;
    // Kept out of the old section, which goes.
    if (_itemPicker) {
        _itemPicker->hide();
        _itemPicker->setParent(this);
    }
    const bool wide = width() >= kWide;
    _drawnWide = wide;
    const MenuTexts& m = Strings::of(this).menu();
    QWidget* trailing = nullptr;
    const std::vector<QWidget*> actions = _actions();
    if (_params.sizeSwitch || !actions.empty()) {
        auto* row = new ActionRow;
        row->setObjectName(u"recipeActions"_s);
        if (_params.sizeSwitch) {
            row->add(_params.sizeSwitch);
            _params.sizeSwitch->show();
        }
        for (QWidget* action : actions)
            row->add(action);
        trailing = row;
    }
    std::vector<QWidget*> badges = _chips();
    auto* section = new CardSection(CardSection::Params{
        .title = _params.title,
        .badges = std::move(badges),
        .trailing = trailing,
        .body = _body(wide),
        .note = _version ? std::optional<QString>(m.recipeImmutableNote()) : std::nullopt});
    section->setObjectName(u"recipeBlock"_s);
    if (_section)
        tabroDropLater(_section);
    _section = section;
    _column->addWidget(section);
    // Shown now, not on the layout's queued show: the old section is already gone.
    section->show();
    _drawing = false;
}

std::vector<QWidget*> RecipeBlock::_chips() {
    std::vector<QWidget*> chips;
    const QList<QJsonObject> visible = visibleVersions(_versions, _versionId);
    if (visible.isEmpty() || !_recipe)
        return chips;
    const MenuTexts& m = Strings::of(this).menu();
    const bool several = visible.size() >= 2;
    for (const QJsonObject& v : visible) {
        const QString status = statusOf(v);
        const QString word = m.recipeStatus(status);
        const QString no = versionNoOf(v);
        const QString id = textOf(v.value(u"id"));
        const bool chosen = _versionId && id == *_versionId;
        std::function<void()> tap;
        if (several && !chosen) {
            QPointer<RecipeBlock> self(this);
            tap = [self, id] {
                if (self)
                    self->chooseChip(id);
            };
        }
        auto* chip = new VersionChipView(status == u"ACTIVE" ? word : m.statusOfVersion(word, no),
                                         toneOf(status), several && chosen, std::move(tap));
        chip->setObjectName(u"recipeChip-"_s + no);
        const QString described = m.versionHead(no, word);
        chip->setToolTip(described);
        chip->setAccessibleName(described);
        chips.push_back(chip);
    }
    return chips;
}

QWidget* RecipeBlock::_body(bool wide) {
    const TabroTheme& t = theme();
    const MenuTexts& m = Strings::of(this).menu();
    QPointer<RecipeBlock> self(this);
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    if (_loading && !_version) {
        auto* bar = new QProgressBar;
        bar->setObjectName(u"recipeLoading"_s);
        bar->setRange(0, 0);
        bar->setTextVisible(false);
        bar->setFixedHeight(3);
        column->addWidget(bar);
        return body;
    }
    if (!_version) {
        auto* empty = new QWidget;
        empty->setObjectName(u"noRecipe"_s);
        auto* emptyColumn = new QVBoxLayout(empty);
        emptyColumn->setContentsMargins(0, 0, 0, 0);
        emptyColumn->setSpacing(12);
        if (QWidget* flags = _flagsNotice())
            emptyColumn->addWidget(flags);
        emptyColumn->addWidget(styled(_params.id.startsWith(u"item:") ? m.noRecipeSemi() : m.noRecipeDish(),
                                      14, QFont::Normal, t.neutrals.text));
        if (has("recipe.edit")) {
            std::function<void()> create;
            if (!_busy)
                create = [self] {
                    if (self)
                        self->start(self->_create(), u"recipe create"_s);
                };
            auto* button = new TabroButton({.label = m.createRecipe(),
                                            .action = std::move(create),
                                            .glyph = TabroIcon::named(u"add"),
                                            .kind = TabroButtonKind::secondary,
                                            .key = u"createRecipe"_s});
            button->setObjectName(u"createRecipe"_s);
            emptyColumn->addWidget(button, 0, Qt::AlignLeft);
        }
        column->addWidget(empty);
        return body;
    }
    const bool canEdit = editable();
    const bool qtyEditable = canEdit || activeEditable();
    if (QWidget* flags = _flagsNotice())
        column->addWidget(flags);
    if (canEdit && _sourceVersion)
        column->addWidget(_draftBanner());
    if (wide)
        column->addWidget(_headRow());
    QHash<QString, QJsonObject> costs;
    if (_cost)
        for (const QJsonObject& cost : objectsIn(_cost->value(u"lines")))
            if (textOf(cost.value(u"source")) == u"RECIPE")
                costs.insert(textOf(cost.value(u"itemId")), cost);
    const QList<QJsonObject> lines = _lines();
    for (const QJsonObject& line : lines) {
        const QString itemId = textOf(line.value(u"itemId"));
        const std::optional<QJsonObject> cost =
            costs.contains(itemId) ? std::optional<QJsonObject>(costs.value(itemId)) : std::nullopt;
        column->addWidget(_lineRow(line, cost, canEdit, wide, qtyEditable));
    }
    if (lines.isEmpty() && !_pending)
        column->addWidget(styled(canEdit ? m.emptyDraftHint() : m.noComposition(), 14, QFont::Normal,
                                 t.neutrals.muted, u"noLines"_s));
    if (canEdit)
        column->addWidget(_pending ? _pendingRow(wide) : _picker());
    std::optional<QDateTime> at;
    if (_cost)
        if (const QJsonValue stamp = _cost->value(u"at"); stamp.isString())
            at = branchTime(stamp.toVariant());
    column->addWidget(_totals(*_version, at));
    if (_compare)
        column->addWidget(_compareNotice(*_compare));
    QPushButton* toggle =
        plainButton(_showVersions ? m.hideVersions() : m.versionsCount(int(_versions.size())), t.action(),
                    u"toggleVersions"_s);
    connect(toggle, &QPushButton::clicked, this, [self] {
        if (!self)
            return;
        self->_showVersions = !self->_showVersions;
        self->redraw();
    });
    auto* buttons = hbox({toggle});
    const bool someActive = std::any_of(_versions.cbegin(), _versions.cend(),
                                        [](const QJsonObject& v) { return statusOf(v) == u"ACTIVE"; });
    if (statusOf(*_version) != u"ACTIVE" && someActive) {
        QPushButton* compare = plainButton(m.compareWithActive(), t.action(), u"compareVersions"_s);
        connect(compare, &QPushButton::clicked, this, [self] {
            if (self)
                self->start(self->_compareWithActive(), u"recipe compare"_s);
        });
        buttons->layout()->addWidget(compare);
    }
    column->addWidget(buttons, 0, Qt::AlignLeft);
    if (_showVersions)
        column->addWidget(_versionList());
    return body;
}

QWidget* RecipeBlock::_headRow() {
    const TabroTheme& t = theme();
    const MenuTexts& m = Strings::of(this).menu();
    auto* head = new QWidget;
    head->setObjectName(u"recipeHead"_s);
    auto* column = new QVBoxLayout(head);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    const QColor muted = t.neutrals.muted;
    QLabel* product = styled(m.product(), 13, QFont::Normal, muted);
    auto* row = hbox({product, inCell(styled(m.gross(), 13, QFont::Normal, muted)),
                      inCell(styled(m.net(), 13, QFont::Normal, muted)),
                      inCell(styled(m.colSum(), 13, QFont::Normal, muted)), slot(kRemoveSlot)});
    static_cast<QHBoxLayout*>(row->layout())->setStretch(0, 1);
    column->addWidget(row);
    column->addWidget(divider(t));
    return head;
}

QWidget* RecipeBlock::_lineRow(const QJsonObject& line, const std::optional<QJsonObject>& cost,
                               bool removable, bool wide, bool editable) {
    const TabroTheme& t = theme();
    const MenuTexts& m = Strings::of(this).menu();
    QPointer<RecipeBlock> self(this);
    const QString itemId = textOf(line.value(u"itemId"));
    const QString baseUnit = textOf(line.value(u"baseUnit"));
    const bool pieces = baseUnit == u"pcs";
    const QString unit = _unit(baseUnit);
    const QString gross = qtyText(line.value(u"grossQtyNorm"));
    const QString net = qtyText(line.value(u"netQtyNorm"));

    auto* name = new QWidget;
    auto* nameColumn = new QVBoxLayout(name);
    nameColumn->setContentsMargins(0, 0, 0, 0);
    nameColumn->setSpacing(2);
    nameColumn->addWidget(
        styled(plainText(textOf(line.value(u"itemName"))), 15, QFont::Medium, t.neutrals.text));
    if (_minBaseQty && (baseUnit == u"g" || baseUnit == u"ml") && _less(gross, *_minBaseQty))
        nameColumn->addWidget(styled(u"⚠ "_s + m.checkSmallQty(decimalText(*_minBaseQty), unit), 13,
                                     QFont::Normal, t.attention.foreground, u"smallQty-"_s + itemId));
    if (const std::optional<QString> was = _wasOf(line)) {
        QLabel* mark = styled(*was, 13, QFont::Normal, t.neutrals.muted, u"wasQty-"_s + itemId);
        QFont struck = mark->font();
        struck.setStrikeOut(true);
        mark->setFont(struck);
        nameColumn->addWidget(mark);
    }
    QStringList info;
    if (const QString kind = m.itemKind(textOf(line.value(u"itemType"))); !kind.isEmpty())
        info << kind.toLower();
    if (cost)
        if (const std::optional<QString> unitCost = optText(cost->value(u"unitCost")))
            info << decimalText(moneyOfTiyn(tiynOf(*unitCost))) + u" ₸/"_s +
                        _unit(textOf(cost->value(u"baseUnit")));
    if (!info.isEmpty())
        nameColumn->addWidget(styled(info.join(u" · "_s), 13, QFont::Normal, t.neutrals.muted));

    QLabel* amount = inCell(styled(_lineAmount(cost ? optText(cost->value(u"amount")) : std::nullopt), 14,
                                   QFont::DemiBold, t.neutrals.text, u"lineAmount-"_s + itemId));
    QWidget* remove = nullptr;
    if (!removable) {
        remove = slot(kRemoveSlot);
    } else {
        QPushButton* button = plainButton(QString(), t.neutrals.icon, u"removeLine-"_s + itemId,
                                          TabroIcon::named(u"close").toIcon(t.neutrals.icon));
        button->setToolTip(m.removeFromComposition());
        button->setAccessibleName(m.removeFromComposition());
        button->setFixedWidth(kRemoveSlot);
        button->setEnabled(!_busy);
        connect(button, &QPushButton::clicked, this, [self, line] {
            if (self)
                self->_removeLine(line);
        });
        remove = button;
    }

    LineFields& fields = _lineFields[itemId];
    const quint64 generation = _generation;
    const auto cell = [&](const QString& kind, const QString& stored, const QString& label) -> QWidget* {
        if (!editable)
            return inCell(styled(decimalText(stored) + u' ' + unit, 14, QFont::Normal, t.neutrals.text));
        const bool grossKind = kind == u"gross";
        auto* field = new NumField(
            NumField::Params{.text = grossKind ? fields.gross : fields.net,
                             .unit = unit,
                             .onCommit =
                                 [self, generation, line](const QString&) {
                                     // A commit can come from a focus change inside a redraw or a closing
                                     // window: it runs once that is over, and not at all once the block is
                                     // gone.
                                     if (!self || self->_drawing || generation != self->_generation)
                                         return;
                                     QTimer::singleShot(0, self, [self, generation, line] {
                                         if (self && generation == self->_generation && !self->_busy)
                                             self->_commitLine(line);
                                     });
                                 },
                             .onChange =
                                 [self, itemId, generation, grossKind](const QString& text) {
                                     if (!self || generation != self->_generation)
                                         return;
                                     LineFields& f = self->_lineFields[itemId];
                                     (grossKind ? f.gross : f.net) = text;
                                     if (f.error) {
                                         f.error = false;
                                         for (NumField* each : {f.grossField.data(), f.netField.data()})
                                             if (each)
                                                 each->setError(false);
                                     }
                                 },
                             .enabled = !_busy,
                             .width = kQtyWidth,
                             .error = fields.error,
                             .label = label});
        field->setObjectName(kind + u'-' + itemId);
        (grossKind ? fields.grossField : fields.netField) = field;
        return field;
    };
    const QString grossLabel = pieces ? m.piecesQty() : m.gross();

    auto* row = new QWidget;
    row->setObjectName(u"recipeLine-"_s + itemId);
    auto* column = new QVBoxLayout(row);
    column->setContentsMargins(0, 4, 0, 0);
    column->setSpacing(6);
    if (wide) {
        QWidget* netCell = pieces ? slot(kQtyWidth) : cell(u"net"_s, net, m.net());
        auto* line = hbox({name, cell(u"gross"_s, gross, grossLabel), netCell, amount, remove});
        static_cast<QHBoxLayout*>(line->layout())->setStretch(0, 1);
        column->addWidget(line);
    } else {
        auto* top = hbox({name, amount}, 8);
        static_cast<QHBoxLayout*>(top->layout())->setStretch(0, 1);
        column->addWidget(top);
        if (editable) {
            auto* fieldsRow = new QWidget;
            auto* layout = new QHBoxLayout(fieldsRow);
            layout->setContentsMargins(0, 0, 0, 0);
            layout->setSpacing(10);
            layout->addWidget(new Captioned(grossLabel, cell(u"gross"_s, gross, grossLabel)));
            if (!pieces)
                layout->addWidget(new Captioned(m.net(), cell(u"net"_s, net, m.net())));
            layout->addStretch(1);
            layout->addWidget(remove);
            column->addWidget(fieldsRow);
        } else {
            const QString text = pieces ? QString(m.piecesQty() + u' ' + decimalText(gross) + u' ' + unit)
                                        : m.gross() + u' ' + decimalText(gross) + u' ' + unit + u" · "_s +
                                              m.net() + u' ' + decimalText(net) + u' ' + unit;
            column->addWidget(styled(text, 14, QFont::Normal, t.neutrals.text, u"lineQty-"_s + itemId));
            remove->deleteLater();
        }
    }
    column->addWidget(divider(t));
    return row;
}

QWidget* RecipeBlock::_pendingRow(bool wide) {
    const TabroTheme& t = theme();
    const MenuTexts& m = Strings::of(this).menu();
    QPointer<RecipeBlock> self(this);
    const QString unit = _unit(textOf(_pending->value(u"baseUnit")));
    auto* name = new QWidget;
    auto* nameColumn = new QVBoxLayout(name);
    nameColumn->setContentsMargins(0, 0, 0, 0);
    nameColumn->setSpacing(2);
    nameColumn->addWidget(
        styled(plainText(textOf(_pending->value(u"name"))), 15, QFont::Medium, t.neutrals.text));
    nameColumn->addWidget(styled(m.pendingLineHint(unit), 13, QFont::Normal, t.neutrals.muted));

    auto* gross =
        new NumField(NumField::Params{.text = _pendingGross,
                                      .unit = unit,
                                      .onChange =
                                          [self](const QString& text) {
                                              if (!self)
                                                  return;
                                              self->_pendingGross = text;
                                              if (self->_pendingError) {
                                                  self->_pendingError = false;
                                                  for (NumField* f : self->findChildren<NumField*>())
                                                      if (f->objectName().startsWith(u"newLine"))
                                                          f->setError(false);
                                              }
                                          },
                                      .enabled = !_busy,
                                      .width = kQtyWidth,
                                      .error = _pendingError,
                                      .label = m.gross(),
                                      .onNext =
                                          [self] {
                                              if (self)
                                                  self->_addPending();
                                          }});
    gross->setObjectName(u"newLineGross"_s);
    _pendingFocus = gross;
    auto* net = new NumField(NumField::Params{.text = _pendingNet,
                                              .unit = unit,
                                              .onChange =
                                                  [self](const QString& text) {
                                                      if (self)
                                                          self->_pendingNet = text;
                                                  },
                                              .enabled = !_busy,
                                              .width = kQtyWidth,
                                              .error = _pendingError,
                                              .label = m.net()});
    net->setObjectName(u"newLineNet"_s);
    std::function<void()> add;
    if (!_busy)
        add = [self] {
            if (self)
                self->_addPending();
        };
    auto* addButton = new TabroButton({.label = m.add(),
                                       .action = std::move(add),
                                       .glyph = TabroIcon::named(u"check"),
                                       .kind = TabroButtonKind::secondary,
                                       .key = u"addLine"_s});
    addButton->setObjectName(u"addLine"_s);
    QPushButton* cancel = plainButton(QString(), t.neutrals.icon, u"cancelLine"_s,
                                      TabroIcon::named(u"close").toIcon(t.neutrals.icon));
    cancel->setToolTip(Strings::of(this).common().cancel());
    cancel->setAccessibleName(Strings::of(this).common().cancel());
    connect(cancel, &QPushButton::clicked, this, [self] {
        if (!self)
            return;
        self->_pending.reset();
        self->redraw();
    });

    QWidget* row;
    if (wide) {
        row = hbox({name, gross, net, addButton, cancel});
        static_cast<QHBoxLayout*>(row->layout())->setStretch(0, 1);
    } else {
        row = new QWidget;
        auto* column = new QVBoxLayout(row);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(6);
        column->addWidget(name);
        auto* group = new QWidget;
        auto* wrap = new WrapLayout(group, 10, false);
        wrap->addWidget(new Captioned(m.gross(), gross));
        wrap->addWidget(new Captioned(m.net(), net));
        wrap->addWidget(addButton);
        wrap->addWidget(cancel);
        column->addWidget(group);
    }
    row->setObjectName(u"pendingLine"_s);
    return row;
}

// One picker for the block's life, moved into each new body, so what is typed in it and its
// creation form outlive a redraw.
QWidget* RecipeBlock::_picker() {
    QSet<QString> present;
    for (const QJsonObject& line : _lines())
        present.insert(textOf(line.value(u"itemId")));
    if (!_itemPicker) {
        QPointer<RecipeBlock> self(this);
        _itemPicker = new ItemPicker(*_params.controller,
                                     ItemPickerParams{.items = _params.items,
                                                      .exclude = present,
                                                      .onPick =
                                                          [self](const QJsonObject& item) {
                                                              if (self)
                                                                  self->_pick(item);
                                                          },
                                                      .canCreate = has("recipe.edit"),
                                                      .onCreated =
                                                          [self](const QJsonObject& item) {
                                                              if (self && self->_params.onItemCreated)
                                                                  self->_params.onItemCreated(item);
                                                          }});
        _itemPicker->setObjectName(u"itemPicker"_s);
    } else {
        _itemPicker->setItems(_params.items, present);
    }
    _itemPicker->setEnabled(!_busy);
    _itemPicker->show();
    return _itemPicker;
}

QWidget* RecipeBlock::_versionList() {
    const TabroTheme& t = theme();
    const MenuTexts& m = Strings::of(this).menu();
    QPointer<RecipeBlock> self(this);
    auto* list = new QWidget;
    list->setObjectName(u"recipeVersionList"_s);
    auto* column = new QVBoxLayout(list);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    for (auto it = _versions.crbegin(); it != _versions.crend(); ++it) {
        const QJsonObject v = *it;
        const QString no = versionNoOf(v);
        const QString status = statusOf(v);
        auto* content = new QWidget;
        auto* lines = new QVBoxLayout(content);
        lines->setContentsMargins(0, 0, 0, 0);
        lines->setSpacing(2);
        auto* first = new QWidget;
        auto* firstRow = new WrapLayout(first, 8, true);
        QLabel* title = styled(m.versionOf(no), 14, QFont::DemiBold, t.neutrals.text);
        title->setWordWrap(false);
        firstRow->addWidget(title);
        firstRow->addWidget(new TabroChip(m.recipeStatus(status), toneOf(status)));
        if (const std::optional<QString> from = optText(v.value(u"effectiveFrom"))) {
            const std::optional<QString> to = optText(v.value(u"effectiveTo"));
            QLabel* when = styled(to ? m.versionFromTo(dmy(*from), dmy(*to)) : m.since(dmy(*from)), 13,
                                  QFont::Normal, t.neutrals.text);
            when->setWordWrap(false);
            firstRow->addWidget(when);
        }
        lines->addWidget(first);
        QStringList parts{_levelText(v)};
        if (const std::optional<QString> author = optText(v.value(u"authorName")))
            parts << m.madeBy(plainText(*author));
        if (const std::optional<QString> approver = optText(v.value(u"approverName")))
            parts << m.approvedBy(plainText(*approver), dmy(v.value(u"approvedAt").toVariant()));
        if (const std::optional<QString> reason = optText(v.value(u"changeReason")))
            parts << plainText(*reason);
        lines->addWidget(styled(parts.join(u" · "_s), 13, QFont::Normal, t.neutrals.muted));
        const bool chosen = _versionId && textOf(v.value(u"id")) == *_versionId;
        auto* row = new HistoryRow(content, chosen, [self, v] {
            if (self)
                self->start(self->_openVersion(v), u"recipe version"_s);
        });
        row->setObjectName(u"versionRow-"_s + no);
        column->addWidget(row);
    }
    return list;
}
