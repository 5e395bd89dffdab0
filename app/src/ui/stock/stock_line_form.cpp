/*
 * Runs the dialogs in which a document line is chosen and edited. pickEntry shows a searchable
 * list and completes with the index of the chosen row, while lineUnits prepares the unit choices
 * and a starting unit for the form. ItemLineDialog keeps its parameters and values in a State
 * shared with the dialog's callbacks: the fields write into it, the caption, the sum and the
 * validity check read from it, and values() gives the caller what was entered once open has
 * finished.
 */
#include "ui/stock/stock_line_form.h"

#include "async/owner_watch.h"
#include "i18n/common/strings.h"
#include "i18n/stock/goods_texts.h"
#include "i18n/stock/stock_texts.h"
#include "i18n/tabro_strings.h"
#include "theme/tabro_pressable.h"
#include "theme/tabro_theme.h"
#include "ui/common/form_helpers.h"
#include "ui/menu/menu_rows.h"
#include "ui/stock/stock_form_parts.h"
#include "widgets/overlay.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// What the search needs of one row: the widget to show or hide, which the list owns, and
// lower-case copies of title and code, because the filter's contains is case-sensitive.
struct ShownEntry {
    QWidget* row;
    QString name;
    QString code;
};

} // namespace

QCoro::Task<std::optional<int>> pickEntry(QWidget* context, PickEntryParams params) {
    const TabroOwnerWatch<QWidget> page(context);
    const TabroTheme& theme = TabroTheme::of(context);
    const QString cancel = TabroStrings::of(context).cancel();
    TabroRoute* route = showTabroDialog(
        context,
        [params, cancel, &theme](TabroRoute* r) -> QWidget* {
            const QList<PickEntryRow>& rows = params.rows;
            auto* content = new QWidget;
            // A fixed 280, so the dialog keeps its size while the search hides rows.
            content->setFixedHeight(420 - 140);
            auto* column = new QVBoxLayout(content);
            column->setContentsMargins(0, 0, 0, 0);
            auto* list = new QScrollArea(content);
            list->setObjectName(params.listKey);
            list->setFrameShape(QFrame::NoFrame);
            list->setWidgetResizable(true);
            auto* inner = new QWidget;
            auto* rowsColumn = new QVBoxLayout(inner);
            rowsColumn->setContentsMargins(0, 0, 0, 0);
            rowsColumn->setSpacing(0);
            // Shared with the search callback, which goes on using the entries after this builder
            // has returned.
            auto shown = std::make_shared<QList<ShownEntry>>();
            for (qsizetype i = 0; i < rows.size(); ++i) {
                const PickEntryRow& entry = rows.at(i);
                auto* body = new QWidget;
                auto* texts = new QVBoxLayout(body);
                texts->setContentsMargins(8, 6, 8, 6);
                texts->setSpacing(2);
                texts->addWidget(styledLabel(body, entry.title, 14, QFont::Normal,
                                             entry.taken ? theme.neutrals.muted : theme.neutrals.text));
                if (!entry.subtitle.isEmpty())
                    texts->addWidget(
                        styledLabel(body, entry.subtitle, 12, QFont::Normal, theme.neutrals.muted));
                // The index is that in params.rows, whatever the search has hidden. It is cast to
                // int because the answer is checked for exactly that type below; a qsizetype would
                // arrive as another type and count as no choice. A taken row gets no action and is
                // disabled as well.
                auto* row = new TabroPressable(
                    body, entry.taken ? std::function<void()>() : [r, i] { r->pop(int(i)); }, 8);
                row->setObjectName(u"pick-"_s + entry.id);
                row->setEnabled(!entry.taken);
                rowsColumn->addWidget(row);
                shown->append({row, entry.title.toLower(), entry.code.toLower()});
            }
            rowsColumn->addStretch(1);
            list->setWidget(inner);
            QLabel* empty = styledLabel(content, params.emptyText, 14, QFont::Normal, theme.neutrals.muted,
                                        u"pickNothing"_s);
            empty->setAlignment(Qt::AlignCenter);
            // Before anything is typed, the note replaces the list only when the caller asked for
            // it and there are no rows.
            const bool noneAtOnce = params.emptyAtOnce && rows.isEmpty();
            empty->setVisible(noneAtOnce);
            list->setVisible(!noneAtOnce);
            auto* search =
                new SearchField([shown, list, empty, emptyText = params.emptyText](const QString& text) {
                    int visible = 0;
                    // An empty search shows every row. Otherwise a part of the title or code is
                    // enough: ab finds both Cabbage and the code AB-12.
                    for (const ShownEntry& entry : std::as_const(*shown)) {
                        const bool match = text.isEmpty() || entry.name.contains(text) ||
                                           (!entry.code.isEmpty() && entry.code.contains(text));
                        entry.row->setVisible(match);
                        visible += match ? 1 : 0;
                    }
                    // Without an empty text there is nothing to show in the list's place, so the
                    // list stays, even with no row visible.
                    const bool none = visible == 0 && !emptyText.isEmpty();
                    list->setVisible(!none);
                    empty->setVisible(none);
                });
            search->setObjectName(u"pickSearch"_s);
            column->addWidget(search);
            column->addWidget(list, 1);
            // The list and the note have the same stretch and are never visible together, so the
            // note takes exactly the list's room.
            column->addWidget(empty, 1);
            auto* footer = new QWidget;
            auto* buttons = new QHBoxLayout(footer);
            buttons->setContentsMargins(0, 0, 0, 0);
            buttons->addStretch(1);
            buttons->addWidget(new TabroButton({.label = cancel,
                                                .action = [r] { r->dismiss(); },
                                                .kind = TabroButtonKind::text,
                                                .key = u"pickCancel"_s},
                                               footer));
            return new TabroDialogFrame(
                {.title = params.title, .content = content, .footer = footer, .onClose = [r] {
                     r->dismiss();
                 }});
        },
        480 + 48);
    auto answerCall = TabroRoute::result(route);
    const std::optional<QVariant> answer = co_await page.step(answerCall);
    // Cancel and close dismiss the route without a row's index, and an answer that holds no int
    // means nothing was picked.
    if (!answer || answer->typeId() != QMetaType::Int)
        co_return std::nullopt;
    co_return answer->toInt();
}

QString LineUnits::labelOf(const QString& code) const {
    for (const UnitChoice& choice : choices)
        if (choice.code == code)
            return choice.label;
    // A code without a choice is shown as it is, so the caller gets a text for unknown units too.
    return code;
}

TabroSelectParams LineUnits::selectParams(const QString& value) const {
    // The value is not checked against the options here; lineUnits sees to it that the starting
    // unit is one of them.
    TabroSelectParams params{.value = value};
    for (const UnitChoice& choice : choices)
        params.options.emplace_back(choice.code, choice.label);
    return params;
}

LineUnits lineUnits(const StockTexts& texts, const QString& baseUnit, const QList<MeasureUnit>& units,
                    const QList<ItemConversion>& conversions, const std::optional<QString>& editedUnit) {
    LineUnits out{.baseUnit = baseUnit, .choices = unitChoices(texts, baseUnit, units, conversions)};
    // At least one choice must exist from here on, because the fallback below calls first().
    if (out.choices.isEmpty())
        out.choices.append({.code = out.baseUnit, .label = texts.unit(out.baseUnit)});
    // The unit of an edited line wins, and an empty one counts as none. A new line starts in the
    // larger unit: kg for a base of g, l for ml, and any other base as it is.
    out.unit = editedUnit.value_or(QString());
    if (out.unit.isEmpty())
        out.unit = out.baseUnit == u"g" ? u"kg"_s : out.baseUnit == u"ml" ? u"l"_s : out.baseUnit;
    const QString wanted = out.unit;
    // The wanted unit may not be on offer. With a base of g and only g among the choices, kg is
    // not found and the line starts in g.
    if (std::none_of(out.choices.begin(), out.choices.end(),
                     [&](const UnitChoice& u) { return u.code == wanted; }))
        out.unit = out.choices.first().code;
    return out;
}

QCoro::Task<bool> lineFormDialog(QWidget* context, const QString& title,
                                 std::function<QList<QWidget*>(QWidget*, const FormEdit&)> body,
                                 std::function<bool()> valid) {
    return formDialog(context,
                      FormDialogParams{.actionKey = u"saveLine"_s,
                                       .body = std::move(body),
                                       .valid = std::move(valid),
                                       .texts = [title](const Strings&) {
                                           return FormDialogTexts{.title = title,
                                                                  .actionLabel = TabroStrings::of().done()};
                                       }});
}

// ---- The item line dialog -----------------------------------------------------------------------

struct ItemLineDialog::State {
    Params params;
    Values values;
    // The labels belong to the form, while the State can outlive it; a QPointer turns null when
    // its label is destroyed, and redraw then skips it.
    QPointer<QLabel> priceCaption;
    QPointer<QLabel> sum;

    bool valid() const {
        // Quantity is checked in every case, price and expiry only when the parameters ask for
        // them. Lot and share are not checked, so they never hold the form back.
        return qtyOrNull(values.qty) && (!params.priced || params.priceOf(values.price)) &&
               (!params.expiry || values.expiry);
    }
};

ItemLineDialog::ItemLineDialog(Params params, Values start)
    : _state(std::make_shared<State>(State{.params = std::move(params), .values = std::move(start)})) {}

bool ItemLineDialog::valid() const {
    return _state->valid();
}

const ItemLineDialog::Values& ItemLineDialog::values() const {
    return _state->values;
}

QCoro::Task<bool> ItemLineDialog::open(QWidget* context, const QString& title) {
    const Strings* strings = &Strings::of(context);
    const TabroTheme* theme = &TabroTheme::of(context);
    // This function returns the dialog's task without awaiting it, so the callbacks run after its
    // locals are gone. They hold the shared State, not this, and keep it alive by themselves.
    const std::shared_ptr<State> state = _state;
    // The caption and the sum follow every change.
    const auto redraw = [state, strings] {
        const Params& p = state->params;
        if (state->priceCaption)
            state->priceCaption->setText(strings->stock().priceFor(p.unitLabel(state->values.unit)));
        if (state->sum && p.sum)
            state->sum->setText(p.sum(state->values));
    };
    const auto body = [state, strings, theme, redraw](QWidget*, const FormEdit& edit) {
        const StockTexts& t = strings->stock();
        const Params& p = state->params;
        Values& form = state->values;
        // redraw comes second because it reads the values the step has just written. The steps
        // below capture by reference, so edit has to run them before it returns.
        const auto change = [edit, redraw](const std::function<void()>& step) {
            edit(step);
            redraw();
        };
        // A field of the form: typing changes the value it stands for.
        const auto field = [state, change](const QString& text, const QString& key, int maxLength,
                                           QString Values::*value) {
            QLineEdit* line = lineField(text, key, maxLength);
            // textEdited fires for the user's typing only, not for setText. The member pointer
            // says which value is written: with &Values::qty the text goes to values.qty.
            QObject::connect(line, &QLineEdit::textEdited, line,
                             [state, change, value](const QString& typed) {
                                 change([&] { (state->values).*value = typed; });
                             });
            return line;
        };
        QList<QWidget*> widgets;
        widgets << styledLabel(nullptr, t.storedIn(p.units.baseUnit), 13, QFont::Normal,
                               theme->neutrals.muted, u"storedIn"_s);
        QLineEdit* qty = field(form.qty, u"lineQty"_s, 32, &Values::qty);
        // This is only a hint for on-screen keyboards; other text can still be entered and is
        // judged by valid().
        qty->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
        widgets << new LabeledField(t.qtyField(), qty);
        // Focus waits for the event loop, since the field is not yet part of a shown dialog here.
        // With the field as context, the call is dropped if the field goes first.
        QTimer::singleShot(0, qty, [qty] { qty->setFocus(); });

        TabroSelectParams unitParams = p.units.selectParams(form.unit);
        // A new unit leaves the typed quantity and price as they are; only the caption and the sum
        // are worked out again.
        unitParams.onChanged = [state, change](const QVariant& v) {
            change([&] { state->values.unit = v.toString(); });
        };
        auto* unitSelect = new TabroSelect(unitParams);
        unitSelect->setObjectName(u"lineUnit"_s);
        widgets << new LabeledField(t.unitField(), unitSelect);

        if (p.priced) {
            auto* priceBox = new QWidget;
            auto* priceColumn = new QVBoxLayout(priceBox);
            priceColumn->setContentsMargins(0, 0, 0, 0);
            priceColumn->setSpacing(4);
            state->priceCaption = styledLabel(priceBox, t.priceFor(p.unitLabel(form.unit)), 12, QFont::Normal,
                                              theme->neutrals.muted, u"priceCaption"_s);
            QLineEdit* price = field(form.price, u"linePrice"_s, 32, &Values::price);
            price->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
            priceColumn->addWidget(state->priceCaption);
            priceColumn->addWidget(price);
            QLabel* help =
                styledLabel(priceBox, p.priceHelp, 12, QFont::Normal, theme->neutrals.muted, p.priceHelpKey);
            // Room for three lines and 2 more pixels: with a line spacing of 16 that is 50, and
            // longer help is cut off there.
            if (p.shortHelp)
                help->setMaximumHeight(help->fontMetrics().lineSpacing() * 3 + 2);
            priceColumn->addWidget(help);
            widgets << priceBox;
        }
        if (p.share) {
            const GoodsTexts& goods = strings->goods();
            widgets << new LabeledField(goods.costShare(),
                                        field(form.share, u"lineShare"_s, 16, &Values::share));
            widgets << styledLabel(nullptr, goods.costShareHelp(), 12, QFont::Normal, theme->neutrals.muted);
        }
        if (p.lots)
            widgets << new LabeledField(t.lotNoField(), field(form.lot, u"lineLot"_s, 100, &Values::lot));
        if (p.expiry) {
            // The button reads and stores the day through the State, and storing goes through
            // change, so a picked day updates the form just as typing does.
            QPushButton* button = expiryButton(
                t, [state] { return state->values.expiry; },
                [state, change](const QString& day) { change([&] { state->values.expiry = day; }); },
                p.today);
            widgets << new LabeledField(t.expiryRequired(), button);
        }
        if (p.sum) {
            // Kept in the State so that redraw can rewrite it; this first text comes from the
            // starting values.
            state->sum = styledLabel(nullptr, p.sum(form), 14, QFont::DemiBold, theme->neutrals.text,
                                     u"lineSumPreview"_s);
            widgets << state->sum;
        }
        return widgets;
    };
    return lineFormDialog(context, title, body, [state] { return state->valid(); });
}
