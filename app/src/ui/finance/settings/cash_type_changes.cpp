/*
 * Shows how many operations of each cash operation type were moved to other categories in the
 * chosen period, and offers to create a type from a suggestion. The constructor builds the parts
 * that stay, namely title, period switch, note and spinner, and starts the first load. A load asks
 * for the period, stores the answer and any error, and redraws; the redraw throws the old items
 * away and builds new ones from the stored state. Choosing another period only changes the day
 * count and starts another load. Pressing create hands a partly filled type to the callback given
 * at construction.
 */
#include "ui/finance/settings/cash_type_changes.h"

#include "async/spawn.h"
#include "i18n/common/strings.h"
#include "i18n/finance/cash_desk_texts.h"
#include "state/common/business_controller.h"
#include "state/finance/finance_api.h"
#include "ui/common/bound_texts.h"
#include "ui/common/error_message.h"
#include "ui/common/retext.h"
#include "ui/common/wrap_layout.h"
#include "ui/finance/finance_common.h"
#include "widgets/components.h"
#include "widgets/screen_parts.h"
#include "widgets/tabro_spinner.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
const QString kLoad = u"load"_s;
} // namespace

CashTypeChanges::CashTypeChanges(BusinessController& controller,
                                 std::function<void(const CashOperationType&)> onCreate, QWidget* parent)
    : AppScreen(controller, parent), _onCreate(std::move(onCreate)) {
    setObjectName(u"cashTypeChangesBlock"_s);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* inside = new QWidget;
    _column = new QVBoxLayout(inside);
    _column->setContentsMargins(0, 0, 0, 0);
    _column->setSpacing(0);
    auto* card = new TabroCard({.child = inside}, this);
    card->setObjectName(u"cashTypeChanges"_s);
    outer->addWidget(card);

    auto* head = new QWidget(inside);
    auto* wrap = new WrapLayout(head, 12, true);
    BoundTexts& texts = boundTexts(this);
    using Tone = TabroLabelStyles::Tone;
    QLabel* title = texts.text(_styles.make(head, 17, 600, Tone::text), &CashDeskTexts::changesTitle);
    title->setWordWrap(false);
    wrap->addWidget(title);
    _period = new TabroSegmented({.selected = _days, .onChanged = [this](const QVariant& v) { setDays(v.toInt()); },
                                  .compact = true},
                                 head);
    _period->setObjectName(u"ctPeriod"_s);
    // Runs again whenever the texts change, so it takes the selection from _days: a language
    // change must not throw the switch back to another period.
    texts.bind(_period, [this](const Strings& s) {
        const CashDeskTexts& t = s.cashDesk();
        TabroSegmented::Params period = _period->params();
        period.segments = {{.value = 7, .label = t.week(), .key = u"ctChanges7"_s},
                           {.value = 30, .label = t.month(), .key = u"ctChanges30"_s}};
        period.selected = _days;
        _period->setParams(std::move(period));
    });
    wrap->addWidget(_period);
    _column->addWidget(head);
    _column->addSpacing(4);
    _column->addWidget(texts.text(_styles.make(inside, 13, 400, Tone::muted), &CashDeskTexts::changesNote));
    _column->addSpacing(12);
    _spinner = new TabroSpinner(28, inside);
    _column->addWidget(_spinner, 0, Qt::AlignHCenter);
    // Comes last because the load ends in _redraw, which uses both _spinner and _column.
    spawn(_load(), u"category changes"_s);
}

// The items word themselves.
void CashTypeChanges::restyle() {
    _styles.restyle(theme());
    AppScreen::restyle();
}

void CashTypeChanges::setDays(int days) {
    // Pressing the period already chosen starts no new request.
    if (days == _days)
        return;
    _days = days;
    TabroSegmented::Params period = _period->params();
    // setDays can be called from outside as well as by the switch itself, so the selected segment
    // is set here for both ways in.
    period.selected = _days;
    _period->setParams(std::move(period));
    // The answer shown stays until the new period's comes.
    spawn(_load(), u"category changes"_s);
}

QCoro::Task<void> CashTypeChanges::_load() {
    // A later choice of the period overtakes an earlier load: only the newest answer is shown.
    return calls().runAwaited(kLoad, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        // Today by the finance pages' clock: the card's days are those of the other money pages.
        const QDate last = financeNow().date();
        // Both ends count, hence the minus one: with 7 days and today the 10th, the range runs
        // from the 4th to the 10th.
        const QDate first = last.addDays(-(_days - 1));
        CashTypeChangeList answer;
        std::exception_ptr error;
        try {
            auto changesCall = FinanceApi(controller()).cashTypeChanges({.from = first, .to = last});
            answer = co_await ticket.step(changesCall);
        } catch (const TabroFlowEnded&) {
            // An ended flow isn't a failed request. It has to pass on untouched, or the catch
            // below would store it and draw it as an error.
            throw;
        } catch (...) {
            // No items, and the card says why rather than claiming that nothing changed.
            error = std::current_exception();
        }
        // After a failure this stores an empty list, not an absent one. So data() has a value
        // while failed() is true, the spinner goes, and _redraw gets as far as the error text. A
        // success stores a null error and so clears an earlier failure.
        _data = answer;
        _error = error;
        _redraw();
    });
}

void CashTypeChanges::_redraw() {
    // Only the first load shows the spinner: once _data is set it stays set, and later loads leave
    // the old items in view until they finish.
    _spinner->setVisible(!_data);
    // The pointer is cleared at once because the return below may leave without new items, and the
    // next call deletes whatever it finds here.
    delete _items;
    _items = nullptr;
    if (!_data)
        return;
    const CashDeskTexts& t = Strings::of(this).cashDesk();
    _items = new QWidget;
    auto* list = new QVBoxLayout(_items);
    list->setContentsMargins(0, 0, 0, 0);
    list->setSpacing(12);
    bool any = false;
    for (const CashTypeChange& item : _data->items) {
        // Types without a moved operation are left out. If that leaves no item at all, any stays
        // false and the note about no changes is shown instead.
        if (item.changed <= 0)
            continue;
        any = true;
        list->addWidget(_item(item));
    }
    if (_error) {
        QLabel* failed = tabroMakeLabel(_items, errorMessage(_error, Strings::of(this)));
        failed->setObjectName(u"ctError"_s);
        failed->setTextFormat(Qt::PlainText);
        tabroStyleLabel(failed, 14, 400, theme().problem.foreground);
        // The error is copied into the callback, so the label can be worded again in a new
        // language even after a later load has replaced _error.
        retextOnLanguage(failed, [this, failed, error = _error] {
            failed->setText(errorMessage(error, Strings::of(this)));
        });
        list->addWidget(failed);
    } else if (!any) {
        QLabel* none = tabroMakeLabel(_items, t.noChanges());
        none->setObjectName(u"ctNoChanges"_s);
        tabroStyleLabel(none, 14, 400, theme().neutrals.muted);
        retextOnLanguage(none, [this, none] { none->setText(Strings::of(this).cashDesk().noChanges()); });
        list->addWidget(none);
    }
    _column->addWidget(_items);
}

QWidget* CashTypeChanges::_item(const CashTypeChange& item) {
    const CashDeskTexts& t = Strings::of(this).cashDesk();
    const QString& typeId = item.typeId;
    auto* block = new QWidget;
    block->setObjectName(u"ctChange-"_s + typeId);
    auto* column = new QVBoxLayout(block);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    QLabel* name = tabroMakeLabel(block, item.typeName);
    name->setTextFormat(Qt::PlainText);
    tabroStyleLabel(name, 15, 600, theme().neutrals.text);
    column->addWidget(name);
    // Holds its own copy of the item, since _data may be replaced while the label lives. With 3 of
    // 10 operations changed, two to Repairs and one to Fuel, the line is changesOf(3, 10), then
    // "Repairs: 2" and "Fuel: 1", joined by dots.
    const auto summary = [this, item] {
        QStringList parts{Strings::of(this).cashDesk().changesOf(item.changed, item.operations)};
        for (const CashTypeCategoryCount& moved : item.categories)
            parts << moved.name + u": "_s + QString::number(moved.count);
        return parts.join(u" · "_s);
    };
    QLabel* line = tabroMakeLabel(block, summary());
    line->setObjectName(u"ctChangeLine-"_s + typeId);
    line->setTextFormat(Qt::PlainText);
    tabroStyleLabel(line, 13, 400, theme().neutrals.muted);
    retextOnLanguage(line, [line, summary] { line->setText(summary()); });
    column->addWidget(line);
    if (const std::optional<CashTypeSuggestion>& offer = item.suggestion) {
        column->addSpacing(4);
        auto* row = new QWidget(block);
        auto* wrap = new WrapLayout(row, 8, true);
        wrap->setContentsMargins(0, 0, 0, 0);
        const QString categoryName = offer->categoryName;
        const int count = offer->count;
        auto* chip = new TabroChip(t.suggestion(categoryName, count), TabroStatus::attention, row);
        wrap->addWidget(chip);
        // Only name, direction and category are filled. The suggested type is named after its
        // category and is an outgoing one.
        const CashOperationType filled{
            .name = categoryName, .direction = u"OUT"_s, .categoryId = offer->categoryId};
        auto* create = new TabroButton({.label = t.createType(),
                                        .action = [this, filled] {
                                            if (_onCreate)
                                                _onCreate(filled);
                                        },
                                        .glyph = TabroIcon::named(u"add"),
                                        .kind = TabroButtonKind::secondary,
                                        .compact = true,
                                        .key = u"ctCreate-"_s + typeId},
                                       row);
        wrap->addWidget(create);
        // One callback on the row rewords both chip and button. The name and count are copies, so
        // it doesn't depend on the item that was passed in.
        retextOnLanguage(row, [this, chip, create, categoryName, count] {
            const CashDeskTexts& words = Strings::of(this).cashDesk();
            chip->setText(words.suggestion(categoryName, count));
            create->setLabel(words.createType());
        });
        column->addWidget(row);
    }
    return block;
}

#include "moc_cash_type_changes.cpp"
