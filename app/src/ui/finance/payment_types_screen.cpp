/*
 * Lists a finance page's payment types, grouped by kind and filtered by a search, beside a card
 * that shows or creates one type. A load fills _types first and the accounts and categories after
 * it; a tap, the new button or a save changes _selected and _creating, and apply() then brings the
 * rows and the card in line with that state. _generation ties the card to one act of choosing:
 * raising it before apply() gives a fresh card, leaving it alone keeps the open one with its
 * edits. _dirty decides whether moving to another selection has to ask first.
 */
#include "ui/finance/payment_types_screen.h"

#include "async/awaiters.h"
#include "async/spawn.h"
#include "i18n/finance.h"
#include "i18n/settings_texts.h"
#include "i18n/strings.h"
#include "state/business_controller.h"
#include "state/finance_api.h"
#include "state/money.h"
#include "ui/common/card_parts.h"
#include "ui/common/guard.h"
#include "ui/common/list_card_page.h"
#include "ui/common/page.h"
#include "ui/common/reload_mixins.h"
#include "ui/common/value_texts.h"
#include "ui/finance/payment_types_card.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/master_detail.h"
#include "widgets/tabro_spinner.h"

#include <QFrame>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

// Loads from construction, a language change and a save all run under this one key.
const QString kLoad = QStringLiteral("load");

// A missing key, a null or a number all read as an empty string, so callers test for empty instead
// of checking the type.
QString textOf(const QJsonObject& object, QStringView key) {
    const QJsonValue value = object.value(key);
    return value.isString() ? value.toString() : QString();
}

struct Lists {
    QList<QJsonObject> accounts;
    QList<QJsonObject> categories;
};

// The accounts and categories the card offers: a help, not the page, so a failure is dropped
// and the lists keep what they had.
QCoro::Task<std::optional<Lists>> quietLists(BusinessController* c) {
    try {
        auto accountsCall = FinanceApi(*c).accounts(true);
        QList<QJsonObject> accounts = co_await std::move(accountsCall);
        auto categoriesCall = FinanceApi(*c).categories();
        QList<QJsonObject> categories = co_await std::move(categoriesCall);
        QList<QJsonObject> active;
        // Only an explicit false drops a category; one without the field stays on offer.
        for (const QJsonObject& category : categories)
            if (category.value(u"active") != QJsonValue(false))
                active.append(category);
        // Both lists or neither: if the categories fail, the accounts already fetched are dropped
        // too.
        co_return Lists{.accounts = std::move(accounts), .categories = std::move(active)};
    } catch (...) {
        co_return std::nullopt;
    }
}

// Font and colour are not set here; restyle() gives them, so a label made this way has to be named
// there as well.
QLabel* mutedLine(const QString& key, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(key);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    label->setContentsMargins(16, 24, 16, 24);
    return label;
}

} // namespace

// The query has to come trimmed and in lower case, as the search field's handler leaves it,
// because only the names are lowered here. A type named "Cash" with the receipt name "Till" is
// searched as "cash till", so "till" finds it and "Till" would not.
bool paymentTypeShown(const QJsonObject& type, const QString& query) {
    if (query.isEmpty())
        return true;
    const QString joined = textOf(type, u"name") + u' ' + textOf(type, u"receiptName");
    return joined.toLower().contains(query);
}

QString paymentTypeSubtitle(const QJsonObject& type, const QList<Branch>& branches, const SettingsTexts& st,
                            const FinanceTexts& ft) {
    QStringList parts{st.paymentKind(textOf(type, u"kind"))};
    const QJsonArray ids = type.value(u"restaurantIds").toArray();
    // No ids, whether the array is empty or the field is missing, means the type applies to the
    // whole network.
    if (ids.isEmpty()) {
        parts << ft.ptWholeNetwork();
    } else {
        QStringList names;
        for (const QJsonValue& id : ids) {
            QString name;
            for (const Branch& branch : branches)
                if (branch.id == id.toString())
                    name = branch.name;
            names << plainText(name);
        }
        parts << ft.ptInBranches(names);
    }
    // Compared with a JSON true, so a missing field or the text "true" adds nothing; the approval
    // and system checks below work the same way.
    if (type.value(u"tillManual") == QJsonValue(true))
        parts << ft.ptTillManualShort();
    if (type.value(u"approvalRequired") == QJsonValue(true))
        parts << ft.ptWithApproval();
    if (const QString account = textOf(type, u"accountName"); !account.isEmpty())
        parts << plainText(account);
    if (const QString category = textOf(type, u"categoryName"); !category.isEmpty())
        parts << st.categoryOf(plainText(category));
    if (const QString limit = jsonDecimalText(type.value(u"orderLimit")); !limit.isEmpty())
        parts << st.limitOf(tenge(limit));
    if (type.value(u"system") == QJsonValue(true))
        parts << st.systemType();
    return parts.join(QStringLiteral(" · "));
}

// ---- the painted rows

PaymentTypeRows::PaymentTypeRows(std::function<void(const QString&)> onTap, QWidget* parent)
    : TabroKeyedRows<PaymentTypeRow>(std::move(onTap), parent) {
    setObjectName(QStringLiteral("paymentTypeRows"));
    setStickyHeadings(true);
}

// Joins the texts the row is measured from. The separator keeps title "ab" with subtitle "c" apart
// from title "a" with subtitle "bc", and the prefix keeps a heading apart from a row with the same
// title. Tone and selection are left out, so a change in those alone gives the same key.
QString PaymentTypeRows::measureKey(int index) const {
    const Row& row = _rows[index];
    return (row.heading ? u"h\x1f"_s : u"r\x1f"_s) + row.title + u'\x1f' + row.subtitle + u'\x1f' + row.chip;
}

namespace {
// Measuring, painting and the spoken text all go through this one conversion, so a new field added
// here reaches the three together.
TabroStandardRow standardRow(const PaymentTypeRow& row) {
    return {.title = row.title, .subtitle = row.subtitle, .chip = row.chip, .chipTone = row.tone, .selected = row.selected};
}
} // namespace

int PaymentTypeRows::measureRow(int index, int width) const {
    const Row& row = _rows[index];
    // The 20 has to cover the insets of 12 above and 4 below used in paintRow(). With a font
    // height of 16 the heading is 36 high and its text gets 20.
    if (row.heading)
        return QFontMetrics(headingFont()).height() + 20;
    return standardRow(row).height(width);
}

QFont PaymentTypeRows::headingFont() const {
    QFont font = this->font();
    font.setPixelSize(13);
    font.setWeight(QFont::DemiBold);
    return font;
}

void PaymentTypeRows::paintRow(QPainter& p, int index, const QRect& box, const TabroRowState& state) {
    const TabroTheme& t = theme();
    const Row& row = _rows[index];
    if (row.heading) {
        // Headings are set to stick, so the band is filled before the text; otherwise a row
        // painted beneath it would show through.
        p.fillRect(box, palette().window());
        p.setFont(headingFont());
        p.setPen(t.neutrals.text);
        p.drawText(box.adjusted(12, 12, -12, -4), Qt::AlignLeft | Qt::AlignVCenter, row.title);
        return;
    }
    standardRow(row).paint(p, box, t, state);
}

QString PaymentTypeRows::spokenRow(int index) const {
    return standardRow(_rows[index]).spoken();
}

// ---- the page

PaymentTypesScreen::PaymentTypesScreen(BusinessController& controller, QWidget* parent)
    : AppScreen(controller, parent) {
    setObjectName(QStringLiteral("paymentTypesScreen"));
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);

    _master = new QWidget(this);
    auto* column = new QVBoxLayout(_master);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    _intro = new QLabel(_master);
    _intro->setWordWrap(true);
    _intro->setTextFormat(Qt::PlainText);
    column->addWidget(_intro);
    _search = new QLineEdit(_master);
    _search->setObjectName(QStringLiteral("paymentTypeSearch"));
    _search->setClearButtonEnabled(true);
    // The query is normalised once here, in the form paymentTypeShown() needs. Only the rows are
    // rebuilt: the selection and the open card stay, even when the search hides the chosen type.
    connect(_search, &QLineEdit::textChanged, this, [this](const QString& text) {
        _query = text.trimmed().toLower();
        _rebuildRows();
    });
    column->addWidget(_search);
    _newType = new TabroButton({.glyph = TabroIcon::named(u"add"),
                                .kind = TabroButtonKind::secondary,
                                .key = QStringLiteral("newPaymentType")},
                               _master);
    column->addWidget(_newType, 0, Qt::AlignLeft);
    column->addWidget(new TabroDivider(Qt::Horizontal, _master));

    _list = new QScrollArea(_master);
    _list->setObjectName(QStringLiteral("paymentTypes"));
    _list->setWidgetResizable(true);
    _list->setFrameShape(QFrame::NoFrame);
    auto* listBody = new QWidget;
    _listBox = new QVBoxLayout(listBody);
    _listBox->setContentsMargins(0, 0, 0, 0);
    _listBox->setSpacing(0);
    _progress = new TabroSpinner(28, listBody);
    _progress->setObjectName(QStringLiteral("paymentTypesLoading"));
    _listBox->addWidget(_progress, 0, Qt::AlignHCenter);
    _empty = mutedLine(QStringLiteral("paymentTypesEmpty"), listBody);
    _listBox->addWidget(_empty);
    // The row of a type not saved yet; its texts come with the language.
    _newRow = new TabroMasterRow({.selected = true, .onTap = [] {}}, listBody);
    _newRow->setObjectName(QStringLiteral("paymentType-new"));
    _listBox->addWidget(_newRow);
    _notFound = mutedLine(QStringLiteral("paymentTypesNotFound"), listBody);
    _listBox->addWidget(_notFound);
    _rows = new PaymentTypeRows([this](const QString& id) { spawn(_select(id, false), u"payment type"_s); },
                                listBody);
    _listBox->addWidget(_rows);
    // Takes up the spare height, so a short list stays at the top.
    _listBox->addStretch(1);
    _list->setWidget(listBody);
    column->addWidget(_list, 1);

    const FinanceTexts& ft = Strings::of(this).finance();
    _body = makeListCardPage(
                this, {.master = _master,
                       .pickIcon = TabroIcon::named(u"payments"),
                       .pickTitle = ft.ptPickTitle(),
                       .pickText = ft.ptPickText(),
                       .insets = pagePadding(this),
                       .onClose = [this] { spawn(_select(std::nullopt, false), u"payment types back"_s); }})
                .frame;
    root->addWidget(_body, 1);

    // Leaving the page while the card holds edits asks the same question as another selection.
    _leave = new CardLeaveGuard(this, [this] { return _dirty; });
    new ReloadOnLanguage(this, controller.language(), [this] { spawn(_load(), u"payment types"_s); });

    retranslate();
    apply();
    spawn(_load(), u"payment types"_s);
}

PaymentTypesScreen::~PaymentTypesScreen() {
    // The page can go while the card still holds edits, which leaves the guard armed.
    _leave->disarm();
}

QCoro::Task<void> PaymentTypesScreen::load() {
    return _load();
}

QCoro::Task<void> PaymentTypesScreen::_load() {
    return calls().runAwaited(kLoad, [this](TabroCallTicket& ticket) { return _loading(ticket); });
}

// Works in two steps so that the list appears without waiting for the accounts and categories,
// which only the card needs.
QCoro::Task<void> PaymentTypesScreen::_loading(TabroCallTicket& ticket) {
    BusinessController* c = &controller();
    auto typesCall = guard(this, [c] { return FinanceApi(*c).paymentTypes(); });
    const std::optional<QList<QJsonObject>> types = co_await ticket.step(typesCall);
    // On failure _types keeps its value: a first load leaves the spinner showing, a later one
    // leaves the old rows.
    if (!types)
        co_return;
    _types = *types;
    apply();
    Q_EMIT typesLoaded();
    auto listsCall = quietLists(c);
    const std::optional<Lists> lists = co_await ticket.step(listsCall);
    if (!lists)
        co_return;
    _accounts = lists->accounts;
    _categories = lists->categories;
    // The generation has not changed, so this hands the new lists to an open card instead of
    // replacing it.
    apply();
}

// Searches all the loaded types, not the filtered ones, so a chosen type hidden by the search
// still has its card. Gives nothing before the first load or once the id is gone.
std::optional<QJsonObject> PaymentTypesScreen::_type(const QString& id) const {
    if (_types)
        for (const QJsonObject& type : *_types)
            if (textOf(type, u"id") == id)
                return type;
    return std::nullopt;
}

// Going kind by kind keeps each kind's types together, which the headings in _rebuildRows() rely
// on; within a kind the loaded order stays. With kinds k1, k2 and types A of k2, B of k1, C of k2
// the result is B, A, C. A type whose kind is not among paymentKinds() is not listed.
QList<QJsonObject> PaymentTypesScreen::_listed() const {
    QList<QJsonObject> listed;
    if (!_types)
        return listed;
    for (const QString& kind : paymentKinds())
        for (const QJsonObject& type : *_types)
            if (textOf(type, u"kind") == kind && paymentTypeShown(type, _query))
                listed.append(type);
    return listed;
}

// An id opens that type, creating starts a new one, and no id without creating closes the card.
// State changes only after _ask() has agreed, so a refusal leaves the selection and the edits as
// they were.
QCoro::Task<void> PaymentTypesScreen::_select(std::optional<QString> id, bool creating) {
    // The chosen row again changes nothing.
    if (!creating && !_creating && id && id == _selected)
        return doneTask();
    return calls().runAwaited(u"select"_s, [this, id, creating](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto askCall = _ask(ticket);
        const bool allowed = co_await ticket.step(askCall);
        if (!allowed)
            co_return;
        _setDirty(false);
        _selected = creating ? std::nullopt : id;
        _creating = creating;
        // Without a new generation _placeCard() would find the same key and keep the card of the
        // previous choice.
        ++_generation;
        apply();
    });
}

// Answers true at once when there are no edits; otherwise the guard's question decides, and
// agreeing to discard also clears the dirty state.
QCoro::Task<bool> PaymentTypesScreen::_ask(TabroCallTicket& ticket) {
    if (!_dirty)
        co_return true;
    auto discardCall = _leave->ask();
    const bool discard = co_await ticket.step(discardCall);
    if (discard)
        _setDirty(false);
    co_return discard;
}

// Keeps the guard armed exactly while _dirty is set. An unchanged value returns early, so repeated
// reports from the card don't arm it twice.
void PaymentTypesScreen::_setDirty(bool dirty) {
    if (dirty == _dirty)
        return;
    _dirty = dirty;
    if (dirty)
        _leave->arm();
    else
        _leave->disarm();
}

// Called through the card's onSaved for both a new and an existing type. Creating ends and the
// saved id becomes the selection before apply(), so a new type's card moves straight on to the
// stored one.
void PaymentTypesScreen::_saved(const QJsonObject& type) {
    _setDirty(false);
    _creating = false;
    _selected = textOf(type, u"id");
    ++_generation;
    // The card starts afresh from the saved type at once; the list follows with the reload.
    if (_types) {
        // An edited type is replaced in its place; one just created has no match and is appended.
        // It has to be in _types before apply(), or _placeCard() would not find it and would close
        // the card.
        const auto at = std::find_if(_types->begin(), _types->end(),
                                     [this](const QJsonObject& each) { return textOf(each, u"id") == *_selected; });
        if (at != _types->end())
            *at = type;
        else
            _types->append(type);
    }
    apply();
    spawn(_load(), u"payment types"_s);
}

void PaymentTypesScreen::retranslate() {
    const Strings& s = Strings::of(this);
    const SettingsTexts& st = s.settings();
    const FinanceTexts& ft = s.finance();
    _intro->setText(st.paymentTypesIntro());
    _search->setPlaceholderText(ft.ptSearch());
    _search->setAccessibleName(ft.ptSearch());
    _newType->setLabel(st.newType());
    _empty->setText(st.noPaymentTypes());
    _notFound->setText(ft.ptNotFound());
    _newRow->setTexts(st.newPaymentType(), ft.ptNotSaved());
    restyle();
    // The row texts are composed in _rebuildRows(), so they change language only when the rows are
    // built again.
    apply();
}

void PaymentTypesScreen::restyle() {
    const TabroTheme& t = theme();
    for (QLabel* label : {_intro, _empty, _notFound})
        tabroStyleLabel(label, 13, QFont::Normal, t.neutrals.muted);
    AppScreen::restyle();
}

void PaymentTypesScreen::resizeEvent(QResizeEvent* event) {
    AppScreen::resizeEvent(event);
    // A page that grows wide enough for list and card side by side may get its first selection
    // now.
    _autoSelect();
}

// Chooses the first listed type by itself, at most once for the page, and only when the card has
// room beside the list. In a narrow layout a choice nobody made would put a card in the way of the
// list.
void PaymentTypesScreen::_autoSelect() {
    if (_autoSelected || !_types || _types->isEmpty() || _selected || _creating ||
        !TabroMasterDetail::sideBySide(this, width()))
        return;
    // Set before the timer runs, so another apply() or resize in between doesn't queue a second
    // choice. It also means that closing the card chosen this way doesn't bring it back.
    _autoSelected = true;
    const QList<QJsonObject> listed = _listed();
    if (listed.isEmpty())
        return;
    const QString first = textOf(listed.first(), u"id");
    // After the frame, and only while still nothing is chosen.
    QTimer::singleShot(0, this, [this, first] {
        if (_selected || _creating)
            return;
        _selected = first;
        ++_generation;
        apply();
    });
}

void PaymentTypesScreen::apply() {
    // The steps below use the list's widgets without checking them, so nothing happens until they
    // exist.
    if (!_newRow)
        return;
    _newType->setVisible(canManagePaymentTypes(controller()));
    // Until the types have loaded the button has an empty action: the row for a new type is also
    // hidden until then.
    _newType->setAction(_types ? std::function<void()>([this] { spawn(_select(std::nullopt, true), u"new payment type"_s); })
                               : std::function<void()>());
    _rebuildRows();
    _placeCard();
    _autoSelect();
}

void PaymentTypesScreen::_rebuildRows() {
    const Strings& s = Strings::of(this);
    const SettingsTexts& st = s.settings();
    const FinanceTexts& ft = s.finance();
    // Before the first load only the spinner shows. After it, an empty list and a search without
    // matches get different lines: no types at all shows _empty, while five types with none
    // matching show _notFound.
    _progress->setVisible(!_types);
    _empty->setVisible(_types && _types->isEmpty());
    _newRow->setVisible(_types && _creating);
    const QList<QJsonObject> listed = _listed();
    _notFound->setVisible(_types && !_types->isEmpty() && listed.isEmpty());
    QList<PaymentTypeRows::Row> rows;
    QString kind;
    for (const QJsonObject& type : listed) {
        const QString typeKind = textOf(type, u"kind");
        // A heading goes in wherever the kind changes, so types of kinds k1, k1, k2 make five
        // rows, with headings first and fourth. This holds only because _listed() returns them
        // grouped.
        if (typeKind != kind) {
            kind = typeKind;
            rows.append({.key = u"paymentTypeGroup-"_s + kind, .title = st.paymentKind(kind), .heading = true});
        }
        const QString id = textOf(type, u"id");
        // A type without the field counts as active.
        const bool active = type.value(u"active") != QJsonValue(false);
        rows.append({.key = u"paymentType-"_s + id,
                     .id = id,
                     .title = plainText(textOf(type, u"name")),
                     .subtitle = paymentTypeSubtitle(type, controller().branches(), st, ft),
                     .chip = active ? st.onTill() : st.typeOff(),
                     .tone = active ? TabroStatus::success : TabroStatus::neutral,
                     .selected = !_creating && _selected == id});
    }
    _rows->setVisible(!rows.isEmpty());
    _rows->setRows(std::move(rows));
}

// Brings the card in line with the selection: removes it, refreshes its lists or replaces it.
void PaymentTypesScreen::_placeCard() {
    const std::optional<QJsonObject> type =
        _creating || !_selected ? std::optional<QJsonObject>{} : _type(*_selected);
    // Reached when nothing is chosen, and also when a reload no longer has the chosen id. While
    // creating, the type is empty on purpose and the card is still wanted.
    if (!_creating && !type) {
        if (_card) {
            _body->setDetail(nullptr);
            _card->deleteLater();
            _card = nullptr;
            _cardKey.clear();
        }
        return;
    }
    const QString key = u"pt-"_s + QString::number(_generation);
    // Same generation, same card: a reload or a language change passes here and only updates the
    // lists, so the fields being edited are not reset.
    if (_card && key == _cardKey) {
        _card->setLists(_accounts, _categories);
        return;
    }
    // A replaced card lives on, detached, until it is deleted: its callbacks look for the page.
    const QPointer<PaymentTypesScreen> page(this);
    PaymentTypeCardParams params{.type = type,
                                 .accounts = _accounts,
                                 .categories = _categories,
                                 .onDirty =
                                     [page](bool dirty) {
                                         if (page)
                                             page->_setDirty(dirty);
                                     },
                                 .onSaved =
                                     [page](QJsonObject saved) {
                                         if (page)
                                             page->_saved(saved);
                                     }};
    const PageScope* scope = PageScope::maybeOf(this);
    const QString title = Strings::of(this).finance().paymentTypes();
    const QString caption = scope && !scope->data().title.isEmpty()
                                ? scope->data().title + QStringLiteral(" · ") + title
                                : title;
    PaymentTypeCard* old = _card;
    _card = new PaymentTypeCard(controller(), std::move(params));
    _card->setObjectName(key);
    _cardKey = key;
    _body->setDetail(_card, caption);
    // After a save this runs inside the old card's own callback, so the card must outlive the
    // call; deletion waits for the event loop.
    if (old)
        old->deleteLater();
}
