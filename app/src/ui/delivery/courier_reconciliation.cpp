/*
 * Shows the payments a courier took at the door: total tiles, a filter, and the payments as a
 * table or as cards. CourierReconciliation loads the answer into _answer; _show() then puts up the
 * spinner, the retry or the page, and _fillTotals() and _fillRows() word the page from that
 * answer. DoorPaymentRows holds only the filtered payments handed to setParams(): it words them
 * once, measures and paints the rows by hand, and reports presses through callbacks. Slip photos
 * arrive later, one call each, into _thumbnails, which the rows look up while painting.
 * DoorPaymentLine is separate and shows one payment in the order card.
 */
#include "ui/delivery/courier_reconciliation.h"

#include "api/api_exception.h"
#include "format/display_forms.h"
#include "format/tabro_format.h"
#include "i18n/common/strings.h"
#include "i18n/tabro_strings.h"
#include "state/common/business_controller.h"
#include "state/common/record_changes.h"
#include "state/orders/orders_api.h"
#include "theme/tabro_pressable.h"
#include "theme/tabro_theme_data.h"
#include "ui/common/bound_texts.h"
#include "ui/common/branch_time.h"
#include "ui/common/error_message.h"
#include "ui/common/guard.h"
#include "ui/common/message_area.h"
#include "ui/common/theme_inks.h"
#include "ui/common/wrap_layout.h"
#include "ui/orders/order_card_dialog.h"
#include "widgets/controls.h"
#include "widgets/overlay.h"
#include "widgets/painted_text.h"
#include "widgets/screen_parts.h"
#include "widgets/states.h"
#include "widgets/tabro_spinner.h"

#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

#include <limits>
#include <numeric>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

const QString kLoad = u"load"_s;
constexpr int kPadding = 16;
constexpr int kPad = 12;
constexpr int kSpacing = 10;
constexpr int kThumbWidth = 36;
constexpr int kThumbHeight = 48;
constexpr int kCardGap = 8;

// For the total tiles, whose sums are whole tiyns. The amount of a single payment is already in
// the form tenge() takes and does not pass through here.
QString money(qint64 tiyns) {
    return tenge(tiynToApi(tiyns));
}

// These fonts are shared by measuring, hit boxes and painting. A row drawn in another face than it
// was measured in would be cut off or leave gaps, so change a size here and not at one of the
// uses. Each is built on first use, not during static initialisation, before the application
// object exists.
const QFont& headFont() {
    static const QFont font = tabroKitFont(12, 500);
    return font;
}
const QFont& cellFont() {
    static const QFont font = tabroKitFont(14, 400);
    return font;
}
const QFont& linkFont() {
    static const QFont font = tabroKitFont(14, 600);
    return font;
}
const QFont& cardLinkFont() {
    static const QFont font = tabroKitFont(15, 600);
    return font;
}
const QFont& lineFont() {
    static const QFont font = tabroKitFont(13, 400);
    return font;
}
const QFont& markFont() {
    static const QFont font = tabroKitFont(13, 600);
    return font;
}

// The thumbnail scaled to cover the box, its middle kept, in rounded corners.
// ---- the total tile

class Total : public TabroPressable {
public:
    // The key names the tile and its labels: cash gives total-cash, total-cash-label,
    // total-cash-value and total-cash-note. _fillTotals() finds the tile again by the first of
    // these names.
    Total(const QString& key, QWidget* parent) : TabroPressable(parent, 12, Node::button) {
        setObjectName(u"total-"_s + key);
        setMinimumWidth(180);
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(14, 12, 14, 12);
        column->setSpacing(2);
        _label = _styles.make(this, 13, 500, TabroLabelStyles::Tone::muted, u"total-"_s + key + u"-label"_s);
        _value = new QLabel(this);
        _value->setObjectName(u"total-"_s + key + u"-value"_s);
        _value->setTextFormat(Qt::PlainText);
        _note = _styles.make(this, 12, 400, TabroLabelStyles::Tone::muted, u"total-"_s + key + u"-note"_s);
        // A tile without a note keeps its place, so the tiles of a row stand equally tall.
        QSizePolicy keep = _note->sizePolicy();
        keep.setRetainSizeWhenHidden(true);
        _note->setSizePolicy(keep);
        column->addWidget(_label);
        column->addWidget(_value);
        column->addWidget(_note);
    }
    // A tile with a tap action is a button; without one it only shows.
    void set(const QString& label, const QString& value, const std::optional<QString>& note, bool alert,
             std::function<void()> onTap) {
        _label->setText(label);
        _value->setText(value);
        _note->setText(note.value_or(QString()));
        _note->setVisible(note.has_value());
        _alert = alert;
        // The tap comes first, because the cursor and the focus policy below ask hasTap(). A tile
        // that loses its tap on a refill thereby also drops out of the tab order.
        setOnTap(std::move(onTap));
        setCursor(hasTap() ? Qt::PointingHandCursor : Qt::ArrowCursor);
        setFocusPolicy(hasTap() ? Qt::StrongFocus : Qt::NoFocus);
        setAccessibleName(label + u' ' + value);
        restyle();
    }
    bool alert() const { return _alert; }

protected:
    void restyle() override {
        const TabroTheme& t = theme();
        _styles.restyle(t);
        tabroStyleLabel(_value, 20, 600, _alert ? t.problem.foreground : t.neutrals.text);
        update();
    }
    void paintSurface(QPainter& p) override {
        const TabroTheme& t = theme();
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(t.neutrals.border, 1));
        p.setBrush(t.neutrals.surface);
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
    }

private:
    TabroLabelStyles _styles;
    QLabel* _label;
    QLabel* _value;
    QLabel* _note;
    bool _alert = false;
};

} // namespace

// ---- the answer --------------------------------------------------------------------------

QString doorPaymentMethod(const QString& code) {
    // One code is folded into CARD, so its payments get the card wording; every other code comes
    // back unchanged, an empty one included.
    return code == u"HALYK" ? u"CARD"_s : code;
}

// ---- the rows ----------------------------------------------------------------------------

DoorPaymentRows::DoorPaymentRows(Params params, QWidget* parent) : TabroPaintedList(parent) {
    setObjectName(u"doorPayments"_s);
    setParams(std::move(params));
}

// The order matters: _makeTexts() words the new payments, and rowsChanged() comes last because
// measuring and painting read _texts. From here on _texts[i] belongs to _params.payments[i], and
// both must change together.
void DoorPaymentRows::setParams(Params params) {
    _params = std::move(params);
    _makeTexts();
    rowsChanged();
}

void DoorPaymentRows::_makeTexts() {
    const DeliveryTexts& d = Strings::of(this).delivery();
    _heads = {d.order(), d.colTime(), d.colMethod(), d.colAmount(), d.colSlip(), d.slipPhoto()};
    _texts.clear();
    _texts.reserve(size_t(_params.payments.size()));
    // One clock for the whole list: finding the zone costs more than moving a time.
    const BranchClock clock(_params.zone);
    for (const DoorPayment& payment : _params.payments) {
        Texts x;
        x.order = u"№ "_s + payment.orderNumber;
        if (payment.at)
            if (const std::optional<QDateTime> at = branchTime(QVariant(*payment.at), clock))
                x.time = TabroFormat::time(*at);
        x.method = d.paymentMethod(doorPaymentMethod(payment.method));
        x.amount = tenge(payment.amount);
        // The slip column has two uses. Cash with change above zero tells how much change was
        // given; everything else, cash without change included, shows the external reference,
        // which may be empty.
        x.slip = payment.method == u"CASH" && payment.change > 0 ? d.changeGiven(tenge(payment.changeText))
                                                                  : payment.externalRef;
        // This is the warning, not a label for a photo: it stays empty when a slip photo exists
        // and also when noPhoto() does not hold.
        if (payment.slipPhotoId.isEmpty() && payment.noPhoto())
            x.photo = d.noSlipPhoto();
        if (!_params.table) {
            // The card's single line, left empty for a table, which is why a change between table
            // and cards has to pass through setParams(). Empty parts are dropped before joining,
            // so a payment without a time starts with its method and not with a separator.
            QStringList line{x.time, x.method, x.amount};
            line.removeAll(QString());
            if (!x.slip.isEmpty())
                line << x.slip;
            x.line = line.join(u" · "_s);
        }
        _texts.push_back(x);
    }
}

void DoorPaymentRows::retranslate() {
    _makeTexts();
    rowsChanged();
}

// A repaint is enough: the photo box is 36 by 48 whether or not its picture has come, so no height
// changes and nothing is measured again.
void DoorPaymentRows::thumbnailArrived() {
    update();
}

// A table has its heading as row 0, so payment i is row i + 1; cards have no heading and the two
// numbers agree. Five payments make six table rows or five cards.
int DoorPaymentRows::rowCount() const {
    return int(_params.payments.size()) + (_params.table ? 1 : 0);
}

// Gives the row in the list, not the index of the payment: the third payment is row 3 in a table
// and row 2 among cards. A payment the filter has left out gives -1.
int DoorPaymentRows::rowOf(const QString& paymentId) const {
    for (qsizetype i = 0; i < _params.payments.size(); ++i)
        if (_params.payments.at(i).paymentId == paymentId)
            return int(i) + (_params.table ? 1 : 0);
    return -1;
}

QStringList DoorPaymentRows::cells(int payment) const {
    const Texts& x = _texts.at(size_t(payment));
    const QString photo = _params.payments.at(payment).slipPhotoId.isEmpty() ? x.photo : u"photo"_s;
    return {x.order, x.time, x.method, x.amount, x.slip, photo};
}

bool DoorPaymentRows::highlighted(int payment) const {
    return _params.payments.at(payment).noPhoto();
}

// Shares out the width left after the padding and the five gaps. At 734 wide that is 734 - 24 - 50
// = 660, and with shares adding up to 6.6 the columns get 100, 100, 100, 100, 140 and 120. At 74
// or less they are all 0 rather than negative.
std::vector<double> DoorPaymentRows::_columns(int width) const {
    static const std::vector<double> shares{1, 1, 1, 1, 1.4, 1.2};
    const double total = std::accumulate(shares.begin(), shares.end(), 0.0);
    const double free = std::max(0.0, double(width - 2 * kPad - kSpacing * int(shares.size() - 1)));
    std::vector<double> out;
    for (double share : shares)
        out.push_back(free * share / total);
    return out;
}

int DoorPaymentRows::measureRow(int row, int width) const {
    // Table heights are fixed: 36 for the heading, 46 for a plain row, 48 + 12 = 60 with a photo.
    // Table text is elided to one line, so its length does not matter.
    if (_params.table) {
        if (row == 0)
            return 36;
        return _params.payments.at(_payment(row)).slipPhotoId.isEmpty() ? 46 : kThumbHeight + 12;
    }
    const int payment = _payment(row);
    const Texts& x = _texts.at(size_t(payment));
    const DoorPayment& p = _params.payments.at(payment);
    const int photoWidth = !p.slipPhotoId.isEmpty() ? kThumbWidth
                           : x.photo.isEmpty()      ? 0
                                                    : qRound(TabroCellParts::advance(markFont(), x.photo)) + 1;
    // The text gets what the photo or the warning leaves, less a gap of 12: a row 400 wide with a
    // photo leaves 400 - 24 - 48 = 328. paintRow() works out the same widths again, and the two
    // must agree, or the line could wrap to another number of lines than was measured.
    const int textWidth = std::max(40, width - 2 * kPad - (photoWidth ? photoWidth + 12 : 0));
    static const int linkHeight = QFontMetrics(cardLinkFont()).height();
    static const int markHeight = QFontMetrics(markFont()).height();
    const int text = linkHeight + 4 + tabroWrappedHeight(lineFont(), textWidth, x.line);
    const int photo = p.slipPhotoId.isEmpty() ? markHeight : kThumbHeight;
    // The taller side decides, so a card with a photo takes at least 48 + 24 + 8 = 80. The last 8
    // are the gap below the card, which is part of the row.
    return std::max(text, photo) + 2 * kPad + kCardGap;
}

// Holds whatever measureRow() depends on besides the width, so two rows with the same key have the
// same height. The order number is left out because it takes one line however long it is. Anything
// new that affects the height has to join the key.
QString DoorPaymentRows::measureKey(int row) const {
    if (_params.table)
        return row == 0 ? u"head"_s : (_params.payments.at(_payment(row)).slipPhotoId.isEmpty() ? u"t"_s : u"p"_s);
    const int payment = _payment(row);
    const Texts& x = _texts.at(size_t(payment));
    return x.time + u'|' + x.method + u'|' + x.amount + u'|' + x.slip + u'|' + x.photo + u'|' +
           (_params.payments.at(payment).slipPhotoId.isEmpty() ? u"" : u"p");
}

// One source for where the order link and the photo stand: paintRow() draws the photo there,
// cellUnder() tests presses there and cellRect() reports it. The photo's box is empty when the
// payment has none, so nothing can be hit in it.
QRect DoorPaymentRows::_cellBox(int payment, Cell cell, const QRect& box) const {
    const Texts& x = _texts.at(size_t(payment));
    const DoorPayment& p = _params.payments.at(payment);
    if (_params.table) {
        const std::vector<double> widths = _columns(box.width());
        double left = box.left() + kPad;
        // The value of the cell is its column index, so the enum must keep the order of the
        // columns. In a table 734 wide the sixth column starts at 12 + 540 + 50 = 602.
        for (int i = 0; i < int(cell); ++i)
            left += widths[size_t(i)] + kSpacing;
        const double width = widths[size_t(cell)];
        if (cell == orderCell) {
            const int w = std::min(int(width), QFontMetrics(linkFont()).horizontalAdvance(x.order) + 1);
            const int h = QFontMetrics(linkFont()).height();
            return QRect(int(left), box.top() + (box.height() - h) / 2, w, h);
        }
        if (p.slipPhotoId.isEmpty())
            return {};
        return QRect(int(left), box.top() + (box.height() - kThumbHeight) / 2, kThumbWidth, kThumbHeight);
    }
    const QRect card = box.adjusted(0, 0, 0, -kCardGap);
    if (cell == orderCell) {
        static const int h = QFontMetrics(cardLinkFont()).height();
        // Kept by text: a card's order box is asked for on every paint.
        const int w = qRound(TabroCellParts::advance(cardLinkFont(), x.order)) + 1;
        return QRect(card.left() + kPad, card.top() + kPad, std::min(w, card.width() - 2 * kPad), h);
    }
    if (p.slipPhotoId.isEmpty())
        return {};
    // QRect::right() is the last pixel inside, hence the + 1. A card from 0 with a width of 400
    // puts the photo at 352, and it ends at 388, 12 short of the edge.
    return QRect(card.right() + 1 - kPad - kThumbWidth, card.top() + (card.height() - kThumbHeight) / 2, kThumbWidth,
                 kThumbHeight);
}

QRect DoorPaymentRows::cellRect(int payment, Cell cell) const {
    const QRect box = rowRect(payment + (_params.table ? 1 : 0));
    return box.isEmpty() ? QRect() : _cellBox(payment, cell, box);
}

void DoorPaymentRows::paintRow(QPainter& p, int row, const QRect& box, const TabroRowState& state) {
    const TabroTheme& t = theme();
    // Every table text goes through here and is cut with dots to its cell, which is what lets
    // table rows have a fixed height.
    const auto text = [&p](const QRectF& at, const QFont& font, const QColor& color, const QString& value,
                           int flags) {
        p.setFont(font);
        p.setPen(color);
        p.drawText(at, flags, QFontMetrics(font).elidedText(value, Qt::ElideRight, int(at.width())));
    };
    if (_params.table && row == 0) {
        const std::vector<double> widths = _columns(box.width());
        double left = box.left() + kPad;
        for (size_t i = 0; i < widths.size(); ++i) {
            const int align = (i == 3 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
            text(QRectF(left, box.top(), widths[i], box.height()), headFont(), t.neutrals.muted, _heads.at(int(i)),
                 align);
            left += widths[i] + kSpacing;
        }
        tabroPaintRule(p, box.left(), box.right() + 1, box.bottom(), t.neutrals.divider);
        return;
    }
    const int payment = _payment(row);
    const Texts& x = _texts.at(size_t(payment));
    const DoorPayment& pay = _params.payments.at(payment);
    const QImage thumb = !pay.slipPhotoId.isEmpty() && _params.thumbnail ? _params.thumbnail(pay.slipPhotoId) : QImage();
    if (_params.table) {
        // The fill goes first, since later strokes cover earlier ones; the hover and focus tint is
        // painted last, over the texts.
        if (pay.noPhoto())
            p.fillRect(box, t.problem.background);
        const std::vector<double> widths = _columns(box.width());
        double left = box.left() + kPad;
        const QString values[] = {x.order, x.time, x.method, x.amount, x.slip};
        for (size_t i = 0; i < 5; ++i) {
            const QRectF cell(left, box.top(), widths[i], box.height());
            if (i == 0)
                text(cell, linkFont(), t.info.foreground, values[i], Qt::AlignLeft | Qt::AlignVCenter);
            else
                text(cell, cellFont(), t.neutrals.text, values[i],
                     (i == 3 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
            left += widths[i] + kSpacing;
        }
        if (!pay.slipPhotoId.isEmpty())
            paintSlipCover(p, QRectF(_cellBox(payment, photoCell, box)), thumb, t, 6);
        else if (!x.photo.isEmpty())
            text(QRectF(left, box.top(), widths[5], box.height()), markFont(), t.problem.foreground, x.photo,
                 Qt::AlignLeft | Qt::AlignVCenter);
        tabroPaintRule(p, box.left(), box.right() + 1, box.bottom(), t.neutrals.divider);
        if (state.hovered || state.focused)
            TabroPressable::paintTint(p, QRectF(box), 0, t, false, state.focused);
        return;
    }
    // The face is kept and copied, the lines shaped without a layout: a card is painted on every
    // frame of a scroll it shows in.
    static const QFontMetricsF cardLinkMetrics(cardLinkFont());
    static const QFontMetricsF lineMetrics(lineFont());
    const QRect card = box.adjusted(0, 0, 0, -kCardGap);
    tabroPaintOutlined(p, QRectF(card).adjusted(0.5, 0.5, -0.5, -0.5), 12, t.neutrals.border,
                       t.neutrals.surface);
    const int photoWidth = !pay.slipPhotoId.isEmpty() ? kThumbWidth
                           : x.photo.isEmpty()        ? 0
                                                      : qRound(TabroCellParts::advance(markFont(), x.photo)) + 1;
    const int textWidth = std::max(40, card.width() - 2 * kPad - (photoWidth ? photoWidth + 12 : 0));
    const QRect order = _cellBox(payment, orderCell, box);
    p.setFont(cardLinkFont());
    p.setPen(t.info.foreground);
    tabroDrawLine(p, QRectF(order), Qt::AlignLeft, x.order, cardLinkFont(), cardLinkMetrics);
    p.setFont(lineFont());
    p.setPen(t.neutrals.muted);
    // The line starts 4 pixels under the order number, the same 4 that measureRow() adds; the + 1
    // is there because bottom() is the last pixel inside.
    const QPoint under(card.left() + kPad, order.bottom() + 1 + 4);
    // Drawing at a point takes the baseline, so the ascent is added to get the same top edge as
    // the wrapped drawing has with its rectangle.
    if (tabroFitsOneLine(lineFont(), textWidth, x.line))
        p.drawText(QPointF(under.x(), under.y() + lineMetrics.ascent()), x.line);
    else
        p.drawText(QRect(under, QSize(textWidth, tabroWrappedHeight(lineFont(), textWidth, x.line))),
                   Qt::TextWordWrap | Qt::AlignLeft, x.line);
    if (!pay.slipPhotoId.isEmpty())
        paintSlipCover(p, QRectF(_cellBox(payment, photoCell, box)), thumb, t, 6);
    else if (!x.photo.isEmpty()) {
        p.setPen(t.problem.foreground);
        tabroPaintLine(p, QRectF(card.right() + 1 - kPad - photoWidth, card.top(), photoWidth, card.height()),
                       markFont(), x.photo, Qt::AlignRight);
    }
    if (state.focused)
        TabroPressable::paintTint(p, QRectF(card), 12, t, false, true);
}

QString DoorPaymentRows::spokenRow(int row) const {
    if (_params.table && row == 0)
        return tabroSpokenRow(_heads);
    const Texts& x = _texts.at(size_t(_payment(row)));
    return tabroSpokenRow({x.order, x.time, x.method, x.amount, x.slip, x.photo});
}

// The heading gives -1, and so does any place outside the two boxes. On a payment's row -1 still
// opens the order, because pressable() and pressRow() treat every cell but the photo as the order.
int DoorPaymentRows::cellUnder(int row, const QPoint& at) const {
    if (_params.table && row == 0)
        return -1;
    const QRect box = rowRect(row);
    const int payment = _payment(row);
    if (_cellBox(payment, orderCell, box).contains(at))
        return orderCell;
    if (_cellBox(payment, photoCell, box).contains(at))
        return photoCell;
    return -1;
}

bool DoorPaymentRows::pressable(int row, int cell) const {
    if (_params.table && row == 0)
        return false;
    const DoorPayment& payment = _params.payments.at(_payment(row));
    // The row itself opens the order, so the keys reach it too; rows are never selected.
    if (cell == photoCell)
        return !payment.slipPhotoId.isEmpty() && bool(_params.onPhoto);
    return !payment.orderId.isEmpty() && bool(_params.onOrder);
}

void DoorPaymentRows::pressRow(int row, int cell) {
    // Copied, not referenced: a callback may lead to setParams(), which replaces the payments this
    // one came from.
    const DoorPayment payment = _params.payments.at(_payment(row));
    if (cell == photoCell) {
        if (_params.onPhoto)
            _params.onPhoto(payment);
        return;
    }
    if (_params.onOrder)
        _params.onOrder(payment);
}

// ---- the page ----------------------------------------------------------------------------

CourierReconciliation::CourierReconciliation(BusinessController& controller, QString courierUserId, QWidget* parent)
    : AppScreen(controller, parent), _courierUserId(std::move(courierUserId)) {
    setObjectName(u"courierReconciliation"_s);
    _box = new QVBoxLayout(this);
    _box->setContentsMargins(0, 0, 0, 0);
    _show();
    // An order of these payments changed in its card (a payment correction, a refund): read
    // the day's payments again, quietly, so the totals and methods are the server's.
    RecordChanges::listen(
        this, controller, {RecordKind::order},
        [this](const RecordChange& change) {
            // Before the first answer, and for orders that are not among its payments, a change is
            // let pass without a request. The whole answer is searched, not the filtered rows,
            // because the totals count hidden payments too.
            return _answer && std::ranges::any_of(_answer->items, [&](const DoorPayment& payment) {
                       return payment.orderId == change.id;
                   });
        },
        [this] { spawn(_load(true), u"courier reconciliation"_s); });
    spawn(_load(), u"courier reconciliation"_s);
}

QCoro::Task<void> CourierReconciliation::_load(bool quiet) {
    return calls().runAwaited(kLoad, [this, quiet](TabroCallTicket& ticket) -> QCoro::Task<void> {
        _failed = false;
        // Only a load with nothing to show changes the page at its start: a retry swaps the error
        // for the spinner, while a reread leaves the payments in place until the new ones are
        // here.
        if (!_answer)
            _show();
        BusinessController* c = &controller();
        try {
            // Read whole when it arrives: a malformed sum fails the load, never a paint.
            auto paymentsCall = OrdersApi(*c).doorPayments(_courierUserId);
            DoorPayments answer = co_await ticket.step(paymentsCall);
            _answer = std::move(answer);
            _show();
            // Photos are asked for once the page stands, so the payments do not wait for them. The
            // loaded signal does not wait either, and it is also emitted after a reported failure.
            _loadThumbnails();
            Q_EMIT loaded();
        } catch (const TabroFlowEnded&) {
            throw;
        } catch (...) {
            // A quiet reread keeps the payments shown and says nothing.
            if (quiet && _answer)
                co_return;
            // A quiet reread lands here as well if there is no answer to fall back on. With an
            // answer _show() builds the page again; without one it shows the retry.
            _failed = true;
            showError(this, std::current_exception());
            _show();
            Q_EMIT loaded();
        }
    });
}

// Asks once for each photo: payments with the ids a, a and b, when a is already in _thumbnails,
// start a call for b alone. The pictures are kept by id on the screen itself, so they outlast a
// rebuilt page and a changed filter.
void CourierReconciliation::_loadThumbnails() {
    QStringList ids;
    for (const DoorPayment& payment : _answer->items)
        if (!payment.slipPhotoId.isEmpty() && !ids.contains(payment.slipPhotoId) &&
            !_thumbnails.contains(payment.slipPhotoId))
            ids << payment.slipPhotoId;
    for (const QString& id : ids) {
        calls().run(u"thumbnail-"_s + id, [this, id](TabroCallTicket& ticket) -> QCoro::Task<void> {
            BusinessController* c = &controller();
            try {
                auto thumbnailCall = OrdersApi(*c).paymentPhoto(id, 400);
                const QByteArray bytes = co_await ticket.step(thumbnailCall);
                // Unreadable bytes are no photo: the box stays empty.
                _thumbnails.insert(id, slipPhotoImage(bytes));
            } catch (const TabroFlowEnded&) {
                throw;
            } catch (...) {
                // The empty image also marks the photo as asked for, so a failed one is not
                // fetched again by the next reread.
                _thumbnails.insert(id, QImage());
            }
            if (_rows)
                _rows->thumbnailArrived();
        });
    }
}

// The payments show as a table from a medium page up, as cards on a narrow one.
bool CourierReconciliation::_wide() const {
    return widthClass() != WidthClass::narrow;
}

void CourierReconciliation::widthChanged(WidthClass) {
    if (_rows && _rows->table() != _wide())
        _fillRows();
}

// The page stays: its totals and rows are worded from the answer again, the rest is bound.
void CourierReconciliation::retranslate() {
    _fillTotals();
    _fillRows();
}

void CourierReconciliation::setFilter(Filter filter) {
    // Kept even when nothing is loaded: _page() starts the segments from it. The segments are set
    // here as well because the tile of missing photos calls this without touching them.
    _filter = filter;
    if (!_answer)
        return;
    if (_segments) {
        TabroSegmented::Params params = _segments->params();
        params.selected = int(filter);
        _segments->setParams(params);
    }
    _fillRows();
}

QList<DoorPayment> CourierReconciliation::shown() const {
    QList<DoorPayment> out;
    if (!_answer)
        return out;
    for (const DoorPayment& payment : _answer->items) {
        const bool kept = _filter == Filter::all     ? true
                          : _filter == Filter::kaspi ? payment.method == u"KASPI"
                                                     : payment.noPhoto();
        if (kept)
            out.append(payment);
    }
    return out;
}

void CourierReconciliation::_show() {
    // The pointers below lead into _shown, so they are cleared with it; _fillTotals(),
    // _fillRows(), setFilter() and the photo calls test them for null. Deletion waits for the
    // event loop, because the retry button that leads here may still be handling its click, and
    // hide() takes the old page off the screen meanwhile.
    if (_shown) {
        _shown->hide();
        _shown->deleteLater();
        _shown = nullptr;
        _content = nullptr;
        _tiles = nullptr;
        _segments = nullptr;
        _empty = nullptr;
        _rows = nullptr;
    }
    const DeliveryTexts& d = Strings::of(this).delivery();
    if (!_answer && !_failed) {
        auto* spinner = new TabroSpinner(36, this);
        spinner->setObjectName(u"reconciliationLoading"_s);
        _shown = spinner;
        _box->addWidget(spinner, 1, Qt::AlignCenter);
        return;
    }
    if (!_answer) {
        auto* error = new TabroLoadError({.message = d.reconciliation(),
                                          .onRetry = [this] { spawn(_load(), u"courier reconciliation"_s); },
                                          .retryKey = u"reconciliationRetry"_s},
                                         this);
        if (QLabel* text = error->textLabel())
            boundTexts(this).text(text, &DeliveryTexts::reconciliation);
        _shown = error;
        _shown->setObjectName(u"reconciliationError"_s);
        _box->addWidget(_shown);
        return;
    }
    _shown = _page();
    _box->addWidget(_shown);
}

QWidget* CourierReconciliation::_page() {
    const DeliveryTexts& d = Strings::of(this).delivery();
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(u"reconciliationScroll"_s);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    _content = new QWidget;
    _content->setObjectName(u"reconciliationPage"_s);
    auto* column = new QVBoxLayout(_content);
    column->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
    column->setSpacing(12);

    _tiles = new QWidget(_content);
    _tiles->setObjectName(u"doorTotals"_s);
    auto* wrap = new WrapLayout(_tiles, 12);
    wrap->setContentsMargins(0, 0, 0, 0);
    for (const QString& key : {u"cash"_s, u"kaspi"_s, u"noPhoto"_s, u"card"_s})
        wrap->addWidget(new Total(key, _tiles));
    column->addWidget(_tiles);
    _fillTotals();

    BoundTexts& texts = boundTexts(this);
    column->addWidget(texts.text(themedLabel({}, 16, QFont::DemiBold, textInk, u"doorPaymentsDay"_s),
                                 &DeliveryTexts::doorPaymentsDay));
    _segments = new TabroSegmented(
        {.segments = {{.value = int(Filter::all), .label = d.filterAll(), .key = u"filter-all"_s},
                      {.value = int(Filter::kaspi), .label = d.filterKaspi(), .key = u"filter-kaspi"_s},
                      {.value = int(Filter::noPhoto),
                       .label = d.filterNoPhoto(),
                       .key = u"filter-noPhoto"_s}},
         .selected = int(_filter),
         .onChanged =
             [this](const QVariant& value) {
                 // Applied once the tap is over: the segments are given new params.
                 const auto chosen = Filter(value.toInt());
                 QMetaObject::invokeMethod(
                     this, [this, chosen] { setFilter(chosen); }, Qt::QueuedConnection);
             }},
        _content);
    _segments->setObjectName(u"doorFilter"_s);
    // On a change of language only the labels are replaced, in a copy of the current params, which
    // keeps the selected segment and onChanged. The labels are matched by position and must stay
    // in the order of the segments above.
    texts.bind(_segments, [segments = _segments](const Strings& s) {
        const DeliveryTexts& d = s.delivery();
        TabroSegmented::Params params = segments->params();
        const QString labels[] = {d.filterAll(), d.filterKaspi(), d.filterNoPhoto()};
        for (size_t i = 0; i < params.segments.size() && i < std::size(labels); ++i)
            params.segments[i].label = labels[i];
        segments->setParams(std::move(params));
    });
    column->addWidget(_segments, 0, Qt::AlignLeft);
    _empty = themedLabel({}, 14, QFont::Normal, mutedInk, u"doorPaymentsEmpty"_s);
    column->addWidget(_empty);
    _rows = new DoorPaymentRows({}, _content);
    column->addWidget(_rows);
    column->addStretch(1);
    _fillRows();
    scroll->setWidget(_content);
    return scroll;
}

void CourierReconciliation::_fillTotals() {
    if (!_tiles || !_answer)
        return;
    const DeliveryTexts& d = Strings::of(this).delivery();
    // Total has no Q_OBJECT, so the search goes by its base class and the name. There is no test
    // for null: a key used here must be one of those _page() made a tile for.
    const auto tile = [this](const QString& key) {
        return static_cast<Total*>(_tiles->findChild<TabroPressable*>(u"total-"_s + key));
    };
    const DoorTotal cash = _answer->total(u"CASH"_s);
    const DoorTotal kaspi = _answer->total(u"KASPI"_s);
    const DoorTotal card = _answer->card();
    tile(u"cash"_s)->set(d.doorCash(), money(cash.amount), d.paymentsCount(int(cash.count)), false, {});
    tile(u"kaspi"_s)->set(d.doorKaspi(), money(kaspi.amount), d.paymentsCount(int(kaspi.count)), false, {});
    const qint64 missing = kaspi.withoutPhoto;
    // With 3 missing the tile shows 3 in the problem colour and a tap filters the list to them;
    // with 0 it shows a plain 0 and is no button. The tiles count the whole answer and do not
    // follow the filter.
    tile(u"noPhoto"_s)
        ->set(d.doorKaspiNoPhoto(), QString::number(missing), std::nullopt, missing > 0,
              missing >= 1 ? std::function<void()>([this] { setFilter(Filter::noPhoto); })
                           : std::function<void()>());
    tile(u"card"_s)->set(d.doorCard(), money(card.amount), d.paymentsCount(int(card.count)), false, {});
}

void CourierReconciliation::_fillRows() {
    if (!_rows || !_answer)
        return;
    const DeliveryTexts& d = Strings::of(this).delivery();
    const QList<DoorPayment> payments = shown();
    if (payments.isEmpty()) {
        _empty->setText(_answer->items.isEmpty() ? d.noDoorPayments() : d.noneMatch());
        _empty->show();
        _rows->hide();
    } else {
        _empty->hide();
        _rows->show();
    }
    // Set even when the list is hidden, so that it does not keep the rows of an earlier filter.
    // The thumbnail callback gives a null image for a photo not yet here, and without a current
    // branch no zone is passed on.
    _rows->setParams({.payments = payments,
                      .table = _wide(),
                      .onOrder = [this](const DoorPayment& payment) { _order(payment); },
                      .onPhoto = [this](const DoorPayment& payment) { _photo(payment); },
                      .thumbnail = [this](const QString& id) { return _thumbnails.value(id); },
                      .zone = controller().currentBranch() ? controller().currentBranch()->timezone : std::nullopt});
}

void CourierReconciliation::_order(const DoorPayment& payment) {
    spawn(openOrderCard(this, controller(), payment.orderId), u"order card"_s);
}

void CourierReconciliation::_photo(const DoorPayment& payment) {
    openSlipPhoto(this, controller(), payment.slipPhotoId);
}

// ---- the order card's line ---------------------------------------------------------------

DoorPaymentLine::DoorPaymentLine(BusinessController& controller, CollectedPayment payment, QString collectedAt,
                                 QString orderNumber, QWidget* parent)
    : AppScreen(controller, parent), _payment(std::move(payment)), _collectedAt(std::move(collectedAt)),
      _orderNumber(std::move(orderNumber)) {
    setObjectName(u"doorPayment-"_s + _payment.id);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    BoundTexts& texts = boundTexts(this);
    column->addWidget(texts.text(themedLabel({}, 13, QFont::Normal, mutedInk, u"doorPaymentBy"_s),
                                 [by = _payment.collectedByName, at = _collectedAt](const Strings& s) {
                                     return s.delivery().atDoorBy(by, at);
                                 }));
    if (!_payment.externalRef.isEmpty())
        column->addWidget(texts.text(themedLabel({}, 13, QFont::Normal, textInk, u"doorPaymentSlip"_s),
                                     [ref = _payment.externalRef](const Strings& s) {
                                         return s.delivery().slipNumber(ref);
                                     }));
    const QString photoId = _payment.slipPhotoId;
    if (photoId.isEmpty()) {
        // A missing photo is called out for this one method; for the others nothing is added.
        if (_payment.method == u"KASPI")
            column->addWidget(texts.text(
                themedLabel({}, 13, QFont::DemiBold, inkOf(LabelInk::problem), u"doorPaymentNoPhoto"_s),
                &DeliveryTexts::noSlipPhoto));
    } else {
        auto* row = new QWidget(this);
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        line->setSpacing(12);
        line->addWidget(new SlipPhotoThumb(controller, photoId, 48, 64, row));
        line->addWidget(texts.text(themedLabel({}, 13, QFont::DemiBold, textInk, u"doorPaymentPhoto"_s),
                                   &DeliveryTexts::slipPhoto));
        // The buttons outlive the constructor, so they hold a pointer to the controller; capturing
        // the reference by value would ask for a copy of the controller itself.
        BusinessController* c = &controller;
        line->addWidget(texts.text(new TabroButton({.action = [this, c, photoId] { openSlipPhoto(this, *c, photoId); },
                                                    .kind = TabroButtonKind::secondary,
                                                    .compact = true,
                                                    .key = u"doorPaymentOpen"_s},
                                                   row),
                                   &DeliveryTexts::openPhoto));
        line->addWidget(texts.text(new TabroButton({.action =
                                                        [this, c, photoId] {
                                                            downloadSlipPhoto(this, *c, photoId,
                                                                              u"kaspi-order-"_s + _orderNumber +
                                                                                  u".jpg"_s);
                                                        },
                                                    .kind = TabroButtonKind::secondary,
                                                    .compact = true,
                                                    .key = u"doorPaymentDownload"_s},
                                                   row),
                                   &DeliveryTexts::downloadPhoto));
        line->addStretch(1);
        column->addWidget(row);
    }
}

#include "moc_courier_reconciliation.cpp"
