/*
 * Turns money and day values into display text, draws an amount that shrinks to its width, and
 * runs the supplier search with its dialog. In the picker a text change restarts the pause timer,
 * the timeout calls _search, a successful answer is filtered into _shown, and _show builds rows
 * from it whose tap emits picked. pickSupplier puts a picker in a dialog route, closes the route
 * with the picked record and returns that record to the awaiting caller. supplierListBody chooses
 * one of three bodies for a list page from its loaded and empty flags.
 */
#include "ui/suppliers/supplier_common.h"

#include "async/owner_watch.h"
#include "format/display_forms.h"
#include "format/tabro_format.h"
#include "i18n/common/strings.h"
#include "i18n/purchase/suppliers_texts.h"
#include "state/common/money.h"
#include "state/common/record_answers.h"
#include "state/purchase/purchase_api.h"
#include "theme/tabro_icon.h"
#include "theme/tabro_theme_data.h"
#include "ui/common/bound_texts.h"
#include "ui/common/guard.h"
#include "ui/common/page_loading.h"
#include "ui/common/theme_inks.h"
#include "widgets/controls.h"
#include "widgets/overlay.h"
#include "widgets/painted_list.h"
#include "widgets/tabro_spinner.h"

#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace supplier_common;

namespace {

constexpr double kSumSize = 14;
constexpr int kSearchPauseMs = 250;
// Caps the stack of states and also the minimum height _show asks for its scroll area. If the two
// limits differed, the minimum could exceed the maximum.
constexpr int kResultsHeight = 380;
// Every search runs under this one key, which lets a newer search take the place of the one before
// it in _calls.
QString searchKey() {
    return u"search"_s;
}

// A missing value and an empty string count alike as no amount, so the callers below may
// dereference once this holds.
bool present(const SupplierMoney& value) {
    return value && !value->isEmpty();
}

} // namespace

// ---- Texts --------------------------------------------------------------------------------

namespace supplier_common {

QString sumText(const SupplierMoney& value) {
    if (!present(value))
        return {};
    // Tests readability first, because tengeWhole is meant to receive an amount and not free text.
    if (!tryTiynOf(*value))
        return *value;
    return tengeWhole(*value);
}

// Compares the parsed amount and not the text, so "0" and "-0.00" are equal here. Unreadable text
// parses to none, which is not equal to Tiyn(0), so it does not count as zero.
bool isZeroMoney(const SupplierMoney& value) {
    return !present(value) || tryTiynOf(*value) == Tiyn(0);
}

// The sign comes from the text and the zero test then removes "-0.00": "-5.00" is negative,
// "-0.00" is not.
bool isNegative(const SupplierMoney& value) {
    return present(value) && value->startsWith(u'-') && !isZeroMoney(value);
}

// "2024-03-05" becomes "05.03.2024", while "2024-03" has two parts and comes back as it is. Only
// the number of parts is checked, not that they are digits.
QString dayText(const QString& text) {
    const QStringList parts = text.split(u'-');
    if (parts.size() != 3)
        return text;
    return parts.at(2) + u'.' + parts.at(1) + u'.' + parts.at(0);
}

} // namespace supplier_common

// ---- Money cell and line ------------------------------------------------------------------

SumCell::SumCell(SupplierMoney value, bool bold, bool blankZero, QWidget* parent)
    : TabroControl(parent), _value(std::move(value)), _bold(bold) {
    setObjectName(u"sum"_s);
    // blankZero empties just the drawn text; _value keeps the zero. The text is fixed here, so a
    // new amount needs a new cell.
    _text = blankZero && isZeroMoney(_value) ? QString() : sumText(_value);
    setAccessibleName(_text);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

QColor SumCell::color() const {
    return isNegative(_value) ? theme().problem.foreground : theme().neutrals.text;
}

QFont SumCell::_font() const {
    return tabroFont(kSumSize, _bold ? 600 : 400);
}

// Scales the size by the ratio of room to text: text 120 px wide in a cell of 90 gives 14 * 90 /
// 120 = 10.5, cut to 10. The floor of 1 is there because a pixel size must be above zero, and a
// cell without width keeps the full size.
QFont SumCell::drawnFont() const {
    QFont font = _font();
    const double wide = QFontMetricsF(font).horizontalAdvance(_text);
    if (wide > width() && width() > 0)
        font.setPixelSize(std::max(1, int(kSumSize * width() / wide)));
    return font;
}

// Rounds up, so a cell given exactly its hint is not narrower than the text and drawnFont has no
// reason to shrink it.
QSize SumCell::sizeHint() const {
    const QFontMetricsF metrics(_font());
    return {int(std::ceil(metrics.horizontalAdvance(_text))), int(std::ceil(metrics.height()))};
}

// A minimum width of zero lets a layout squeeze the cell below its text; drawnFont then makes the
// figures fit.
QSize SumCell::minimumSizeHint() const {
    return {0, sizeHint().height()};
}

void SumCell::paintEvent(QPaintEvent*) {
    if (_text.isEmpty())
        return;
    QPainter painter(this);
    painter.setFont(drawnFont());
    painter.setPen(color());
    painter.drawText(rect(), Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine, _text);
}

SumLine::SumLine(QString label, SupplierMoney value, bool bold, QWidget* parent) : TabroControl(parent) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 2, 0, 2);
    row->setSpacing(12);
    _caption = tabroMakeLabel(this, label);
    inkLabel(_caption, 13, 400, LabelInk::muted);
    _caption->setObjectName(u"sumCaption"_s);
    row->addWidget(_caption, 1);
    // Built with blankZero off, so a zero amount stays visible beside its caption.
    _sum = new SumCell(std::move(value), bold, false, this);
    row->addWidget(_sum, 1);
    restyle();
}

// ---- Supplier picker ----------------------------------------------------------------------

SupplierPicker::SupplierPicker(BusinessController& controller, std::optional<QString> exceptId,
                               QWidget* parent)
    : TabroControl(parent), _c(controller), _exceptId(std::move(exceptId)) {
    setObjectName(u"supplierPicker"_s);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    _field = new QLineEdit(this);
    _field->setObjectName(u"supplierSearch"_s);
    _field->setClearButtonEnabled(true);
    _field->addAction(TabroIcon::named(u"search").toIcon(theme().neutrals.muted), QLineEdit::LeadingPosition);
    BoundTexts& texts = boundTexts(this);
    texts.placeholder(_field, &SupplierTexts::supplierHint);
    column->addWidget(_field);

    _states = new QStackedWidget(this);
    _states->setMaximumHeight(kResultsHeight);
    auto* waiting = new QWidget(_states);
    auto* waitingRow = new QHBoxLayout(waiting);
    auto* spinner = new TabroSpinner(28, waiting);
    spinner->setObjectName(u"supplierPickerWaiting"_s);
    waitingRow->addWidget(spinner, 0, Qt::AlignCenter);
    // The first page added to a QStackedWidget becomes the current one, so the spinner shows until
    // _show switches pages.
    _states->addWidget(waiting);
    _nothing = texts.text(tabroMakeLabel(_states, {}), &SupplierTexts::nothingFound);
    inkLabel(_nothing, 14, 400, LabelInk::muted);
    _nothing->setObjectName(u"supplierPickerNothing"_s);
    _nothing->setAlignment(Qt::AlignCenter);
    _states->addWidget(_nothing);
    _scroll = new QScrollArea(_states);
    _scroll->setFrameShape(QFrame::NoFrame);
    _scroll->setWidgetResizable(true);
    _list = new TabroRowList({}, _scroll);
    _list->setObjectName(u"supplierPickerList"_s);
    _scroll->setWidget(_list);
    _states->addWidget(_scroll);
    column->addWidget(_states, 1);

    _timer = new QTimer(this);
    _timer->setSingleShot(true);
    _timer->setInterval(kSearchPauseMs);
    // Restarting the single-shot timer joins quick changes: three letters typed 100 ms apart lead
    // to one search, 250 ms after the third.
    connect(_field, &QLineEdit::textChanged, this, [this] {
        _timer->stop();
        _timer->start();
    });
    // The text of the last change: it is the field's text when the pause ends.
    connect(_timer, &QTimer::timeout, this, [this] { _search(_field->text()); });

    restyle();
    // The first list is asked for at once, without the pause; an empty query takes the branch that
    // reads the suppliers unfiltered.
    _search({});
}

void SupplierPicker::showEvent(QShowEvent* event) {
    TabroControl::showEvent(event);
    _field->setFocus();
}

// The trimmed text is captured by value, since the field may change while the request is waiting.
// Blank text reads the supplier list, anything else goes to findSuppliers.
void SupplierPicker::_search(const QString& text) {
    _calls.run(searchKey(), [this, q = text.trimmed()](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &_c;
        auto searchCall = guard(this, [c, q] {
            return q.isEmpty() ? PurchaseApi::suppliers(*c)
                               : SupplierDebtsApi(*c).findSuppliers<SupplierRecord>(q);
        });
        // A failed search (shown by guard) leaves the list as it was.
        const std::optional<QList<SupplierRecord>> found = co_await ticket.step(searchCall);
        if (!found)
            co_return;
        QList<SupplierRecord> kept;
        // The filter runs on both kinds of answer. When it removes every supplier found, kept is
        // empty and _show displays the nothing-found text.
        for (const SupplierRecord& s : *found)
            if (!s.mergedIntoId && !(_exceptId && s.id == *_exceptId))
                kept << s;
        _shown = std::move(kept);
        _show();
    });
}

void SupplierPicker::_show() {
    if (!_shown)
        return;
    if (_shown->isEmpty()) {
        _states->setCurrentWidget(_nothing);
        return;
    }
    std::vector<TabroRowValues> rows;
    rows.reserve(size_t(_shown->size()));
    for (const SupplierRecord& s : *_shown) {
        QStringList about;
        if (s.taxId)
            about << *s.taxId;
        if (s.phone)
            about << TabroFormat::phone(*s.phone);
        // The tap holds its own copy of the record, so it does not depend on _shown, which the
        // next answer replaces.
        rows.push_back(
            {.key = u"pick-"_s + s.id, .title = s.name, .subtitle = about.join(u", "), .onTap = [this, s] {
                 Q_EMIT picked(s);
             }});
    }
    _list->setRows(std::move(rows));
    // As tall as its rows up to the limit; beyond it the list scrolls.
    const int wide = std::max(_field->width(), 300);
    // Rows measuring 180 together ask for 180; rows measuring 900 ask for 380 and scroll. The
    // measuring width is at least 300, which covers a field that has not been laid out yet.
    _scroll->setMinimumHeight(std::min(kResultsHeight, _list->heightForWidth(wide)));
    _states->setCurrentWidget(_scroll);
    // The picker's height has just changed, so the dialog around it must lay itself out again; a
    // picker outside a route skips this.
    if (TabroRoute* route = TabroRoute::of(this))
        route->relayout();
}

// The builder and the picker keep the controller by pointer or reference, so it must outlive the
// dialog.
QCoro::Task<std::optional<SupplierRecord>> pickSupplier(QWidget* context, BusinessController& controller,
                                                        std::optional<QString> exceptId) {
    const TabroOwnerWatch<QWidget> page(context);
    BusinessController* c = &controller;
    TabroRoute* route = showTabroDialog(
        context,
        [c, exceptId](TabroRoute* opened) {
            auto* picker = new SupplierPicker(*c, exceptId);
            // The route is the connection's context object, so the handler goes away together with
            // the route it would close.
            QObject::connect(
                picker, &SupplierPicker::picked, opened,
                [opened](const SupplierRecord& supplier) { opened->pop(QVariant::fromValue(supplier)); });
            auto* frame = new TabroDialogFrame(TabroDialogFrameParams{
                .title = Strings::of(picker).suppliers().chooseSupplier(), .content = picker});
            frame->setObjectName(u"supplierPickerDialog"_s);
            return frame;
        },
        520);
    auto answerCall = TabroRoute::result(route);
    const std::optional<QVariant> answer = co_await page.step(answerCall);
    if (!answer)
        co_return std::nullopt;
    co_return answer->value<SupplierRecord>();
}

// loaded is tested before empty, so empty has no effect until the first answer. content is called
// just in the last branch and must be set for it. The body is returned without a parent, so the
// caller has to place it.
QWidget* supplierListBody(QWidget* context, SupplierListBody params) {
    auto* body = new QWidget;
    body->setObjectName(params.prefix + u"Body"_s);
    auto* inner = new QVBoxLayout(body);
    inner->setContentsMargins(0, 0, 0, 0);
    if (!params.loaded) {
        // Until the first answer: the spinner, or the failure with its retry.
        auto* loading = new PageLoading(context, nullptr, body);
        loading->setObjectName(params.prefix + u"Loading"_s);
        inner->addSpacing(24);
        inner->addWidget(loading);
    } else if (params.empty) {
        QLabel* empty = boundTexts(context).text(tabroMakeLabel(body, QString(), true), params.emptyText);
        empty->setObjectName(params.prefix + u"Empty"_s);
        tabroStyleLabel(empty, 14, 400, TabroTheme::of(context).neutrals.muted);
        inner->addWidget(empty);
    } else {
        inner->addWidget(params.content());
    }
    return body;
}

#include "moc_supplier_common.cpp"
