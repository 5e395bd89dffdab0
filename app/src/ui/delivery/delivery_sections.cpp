/*
 * Builds the sections of an opened delivery, from where it goes and how it is paid to what has
 * happened to it so far. Each section method reads the same delivery and card parameters, changes
 * neither, and returns a finished widget, so the methods do not depend on one another or on an
 * order of calls. Fixed data is put in once, while captions are bound through the card's
 * BoundTexts and colours are given as theme inks, so a new language or theme needs no rebuilding.
 * Bound functions run again later and therefore capture copies of the values they need. Where a
 * value is missing, its line or block is mostly left out.
 */
#include "ui/delivery/delivery_sections.h"

#include "format/display_forms.h"
#include "format/json_number.h"
#include "format/tabro_format.h"
#include "i18n/common/strings.h"
#include "i18n/tabro_strings.h"
#include "theme/tabro_theme.h"
#include "ui/common/bound_texts.h"
#include "ui/common/branch_time.h"
#include "ui/common/card_parts.h"
#include "ui/common/form_helpers.h"
#include "ui/common/theme_dot.h"
#include "ui/common/theme_inks.h"
#include "widgets/kit_widget.h"
#include "ui/common/wrap_layout.h"
#include "ui/delivery/delivery_card.h"
#include "ui/delivery/delivery_card_kit.h"
#include "ui/delivery/dispatch_returned.h"
#include "ui/delivery/zone_colors.h"
#include "widgets/charts.h"
#include "widgets/colour_dot.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/screen_parts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <tuple>

using namespace Qt::StringLiterals;

using namespace delivery_card_kit;

namespace {

QWidget* divider(QWidget* parent) {
    return new TabroDivider(Qt::Horizontal, parent);
}

// One line in bold that shrinks its type until it fits its width, no smaller than the kit's
// smallest text; past that it is elided, whole in its tooltip.
class FitLabel : public QLabel {
public:
    // The minimum width of 1 lets a layout make the label narrower than its text; otherwise
    // QLabel's own minimum size would hold the full width and there would be nothing to fit. Plain
    // text keeps characters such as "<" from being read as markup.
    FitLabel(int pixelSize, QWidget* parent) : QLabel(parent), _size(pixelSize) {
        setTextFormat(Qt::PlainText);
        setMinimumWidth(1);
        QFont f = font();
        f.setPixelSize(_size);
        f.setWeight(QFont::Bold);
        setFont(f);
    }
    // The way to change the words: a bare setText would leave _whole at the old text, and the next
    // fit would bring that text back.
    void setWhole(const QString& text) {
        _whole = text;
        setText(text);
        // Made, it is fitted by its first resize; shown, it fits the new words at once.
        if (isVisible())
            fit();
    }

protected:
    void resizeEvent(QResizeEvent* event) override {
        QLabel::resizeEvent(event);
        fit();
    }

private:
    // Starts again from the full size each time, so a label that was shrunk grows back when it
    // gets wider. It measures _whole and not text(), which may already be elided.
    void fit() {
        QFont f = font();
        int size = _size;
        f.setPixelSize(size);
        // Goes down one pixel at a time, 20, 19, 18 and so on, and stops at the first size that
        // fits or at the smallest allowed one, even if the words are still too wide there.
        while (size > kTabroSmallestText && QFontMetrics(f).horizontalAdvance(_whole) > width())
            f.setPixelSize(--size);
        // Font and text are set only when they differ, because either change can make the layout
        // resize the label and so call fit again.
        if (f.pixelSize() != font().pixelSize())
            setFont(f);
        // The text comes back unchanged when it fits, so the comparison with _whole below also
        // tells whether anything was cut and a tooltip is needed.
        const QString shown = QFontMetrics(f).elidedText(_whole, Qt::ElideRight, width());
        if (shown != text())
            setText(shown);
        setToolTip(shown == _whole ? QString() : _whole);
    }

    // The largest size in pixels, where every fit begins.
    int _size;
    // The full words, kept apart from the label's own text, which may be a shortened form.
    QString _whole;
};

} // namespace

DeliverySections::DeliverySections(QWidget* card, const DeliveryCardParams& params, const Delivery& delivery)
    : _card(card), _params(params), _delivery(delivery) {}

// Puts the address first, then the door details, intercom state, courier hints, zone and customer.
// The address line is made even when no source has a text; the parts under it appear only with
// data.
QWidget* DeliverySections::address(QWidget* parent) const {
    BoundTexts& texts = boundTexts(_card);
    const Delivery& delivery = _delivery;
    const DeliveryAddress& address = delivery.address;
    auto* body = new QWidget;
    QVBoxLayout* layout = column(body, 8);
    QVBoxLayout* head = new QVBoxLayout;
    head->setSpacing(2);
    head->addWidget(mutedLabel(texts, &DeliveryTexts::addressTitle, body));
    // The first text that is not empty wins: the canonical address, the address as given, the
    // board card's, the returned order's. The last two let the card show an address before the
    // delivery itself is loaded.
    QString text = address.canonicalText;
    if (text.isEmpty())
        text = address.text;
    if (text.isEmpty() && _params.boardCard)
        text = _params.boardCard->address;
    if (text.isEmpty() && _params.returnedOrder)
        text = _params.returnedOrder->address.value_or(QString());
    QLabel* line = themedLabel(text, 18, QFont::Bold, textInk, u"addressText"_s);
    line->setWordWrap(true);
    head->addWidget(line);
    layout->addLayout(head);

    using Caption = QString (DeliveryTexts::*)() const;
    // Captions are kept as member pointers, not as ready words, so that each can be bound and read
    // again in another language. The key only makes the object name, such as "detail-floor".
    const QList<std::tuple<Caption, QString, std::optional<QString>>> pairs{
        {&DeliveryTexts::apartment, u"apartment"_s, address.apartment},
        {&DeliveryTexts::entrance, u"entrance"_s, address.entrance},
        {&DeliveryTexts::floor, u"floor"_s, address.floor},
        {&DeliveryTexts::intercom, u"intercom"_s, address.intercom}};
    // Made at the first detail that has a value, so an address without any leaves no empty row and
    // no extra gap. With only apartment and floor filled, the row holds two pairs.
    QWidget* details = nullptr;
    WrapLayout* row = nullptr;
    for (const auto& [caption, key, value] : pairs) {
        const QString shown = value.value_or(QString());
        if (shown.isEmpty())
            continue;
        if (!details) {
            details = new QWidget(body);
            details->setObjectName(u"addressDetails"_s);
            row = new WrapLayout(details, 18);
            row->setContentsMargins(0, 0, 0, 0);
        }
        auto* pair = new QWidget(details);
        pair->setObjectName(u"detail-"_s + key);
        QVBoxLayout* pairLayout = column(pair, 0);
        pairLayout->addWidget(mutedLabel(texts, caption, pair));
        pairLayout->addWidget(themedLabel(shown, 14, QFont::DemiBold, textInk));
        row->addWidget(pair);
    }
    if (details)
        layout->addWidget(details);
    // Stands outside the details row, so the status shows even when the intercom code itself is
    // empty.
    if (address.intercomStatus) {
        auto* intercom = new IntercomStatusLine(*address.intercomStatus, body);
        intercom->setObjectName(u"intercomStatus"_s);
        layout->addWidget(intercom);
    }
    if (const QString& comment = address.comment; !comment.isEmpty()) {
        QLabel* label = themedLabel(comment, 13, QFont::Normal, textInk, u"addressComment"_s);
        label->setWordWrap(true);
        layout->addWidget(label);
    }
    if (delivery.zone) {
        const DeliveryZone& zone = *delivery.zone;
        auto* zoneRow = new QHBoxLayout;
        zoneRow->setSpacing(8);
        zoneRow->addWidget(new TabroColourDot(zoneColor(zone.color), 10, body));
        // The fee is worked out once, as it does not depend on the language, and a fee that is
        // absent or not money reaches zoneFee as an empty text. The point's words come first only
        // when the address has a point.
        QLabel* label = mutedLabel(
            texts,
            [point = address.hasPoint, name = zone.name, fee = tengeOf(zone.fee).value_or(QString())](const Strings& s) -> QString {
                const DeliveryTexts& d = s.delivery();
                return (point ? d.pointByAddress() : QString()) + d.zoneFee(name, fee);
            },
            body);
        label->setObjectName(u"zoneLine"_s);
        zoneRow->addWidget(label, 1);
        layout->addLayout(zoneRow);
    }
    const QString& name = delivery.customerName;
    const QString& phone = delivery.customerPhone;
    // Name and phone share one divider, which is drawn when at least one of them is there.
    if (!name.isEmpty() || !phone.isEmpty()) {
        layout->addWidget(divider(body));
        if (!name.isEmpty())
            layout->addWidget(themedLabel(name, 14, QFont::DemiBold, textInk, u"customerName"_s));
        if (!phone.isEmpty()) {
            QLabel* label = mutedLabel(phone, body);
            label->setObjectName(u"customerPhone"_s);
            layout->addWidget(label);
        }
    }
    if (const QString& comment = delivery.comment; !comment.isEmpty()) {
        QLabel* label = themedLabel(u"«"_s + comment + u"»"_s, 13, QFont::Normal, textInk,
                                        u"deliveryComment"_s);
        label->setWordWrap(true);
        layout->addWidget(label);
    }
    return panelOf(body, QString(), u"deliveryAddress"_s, parent);
}

// Everything here follows from atDoor: the tone of the box, the title, the wording of the amount
// and whether notes follow it.
QWidget* DeliverySections::payment(QWidget* parent) const {
    BoundTexts& texts = boundTexts(_card);
    const DeliveryPayment& payment = _delivery.payment;
    // Money is still to be taken only while both hold. An ON_RECEIPT payment whose status has
    // become PAID turns to the success tone and loses the change line and the notes.
    const bool atDoor = payment.timing == u"ON_RECEIPT" && payment.status != u"PAID";
    const TabroStatus tone = atDoor ? TabroStatus::attention : TabroStatus::success;
    const ThemeInk ink = statusInk(tone);
    const bool returned = _params.returnedOrder.has_value();

    auto* box = new StatusBox(tone, 16, parent);
    box->setObjectName(u"deliveryPayment"_s);
    QVBoxLayout* layout = column(box, 4);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->addWidget(texts.text(themedLabel(QString(), 12, QFont::DemiBold, ink, u"paymentTitle"_s),
                                 [atDoor, method = payment.intendedMethod](const Strings& s) {
                                     const DeliveryTexts& d = s.delivery();
                                     return atDoor ? d.payOnReceipt(d.payAtDoor(method)) : d.paidLabel();
                                 }));
    // Takes the first source that reads as money: what is due, then the payment's total, then the
    // returned order's total. The last is read only under returned, which guarantees that the
    // order is there. With none of them the box has no amount line.
    std::optional<QString> amount = tengeOf(payment.due);
    if (!amount)
        amount = tengeOf(payment.total);
    if (!amount && returned)
        amount = tengeOf(_params.returnedOrder->total);
    if (amount) {
        auto* label = new FitLabel(20, box);
        // Bound by hand and not through texts.text, because the words must go through setWhole:
        // QLabel::setText is not virtual and knows nothing of the fitting. A payment that is not
        // at the door shows the bare amount; at the door a returned order says it was not
        // received, and others say to collect it.
        texts.bind(label, [label, atDoor, returned, amount = *amount](const Strings& s) {
            const DeliveryTexts& d = s.delivery();
            label->setWhole(!atDoor ? amount : returned ? d.notReceived(amount) : d.collect(amount));
        });
        label->setObjectName(u"paymentAmount"_s);
        // FitLabel is not made by themedLabel, so it has to be given the ink itself, again for
        // each theme.
        followTheme(label, [label, ink](const TabroTheme& th) {
            QPalette palette = label->palette();
            palette.setColor(QPalette::WindowText, ink(th));
            label->setPalette(palette);
        });
        layout->addWidget(label);
    }
    // Adds one small line in the box's ink. It captures the locals by reference, so it may be used
    // only inside this call.
    const auto small = [&](const TextOf& text, const QString& key) {
        QLabel* label = themedLabel(QString(), 12, QFont::Normal, ink, key);
        label->setWordWrap(true);
        layout->addWidget(texts.text(label, text));
    };
    // Change and notes concern cash not yet taken. A returned order is tested first, so its note
    // wins over the one for a board card in HANDOVER, and at most one note appears.
    if (atDoor) {
        if (const std::optional<QString> change = tengeOf(payment.changeFrom))
            small([change = *change](const Strings& s) { return s.common().changeFrom(change); }, u"paymentChange"_s);
        if (returned)
            small(&DeliveryTexts::noMoneyNothingBack, u"paymentNote"_s);
        else if (_params.boardCard && _params.boardCard->status == u"HANDOVER")
            small(&DeliveryTexts::moneyNotTaken, u"paymentNote"_s);
    }
    return box;
}

// Shows when and by whom the attempt ended, then the kind of failure and the words given for it.
// Kind and words are each optional, and the words become the headline when no kind can be named.
QWidget* DeliverySections::notDelivered(QWidget* parent) const {
    BoundTexts& texts = boundTexts(_card);
    const DeliveryTexts& d = Strings::of(_card).delivery();
    const Delivery& delivery = _delivery;
    const ThemeInk ink = statusInk(TabroStatus::problem);
    auto* box = new StatusBox(TabroStatus::problem, 16, parent);
    box->setObjectName(u"notDelivered"_s);
    QVBoxLayout* layout = column(box, 4);
    layout->setContentsMargins(14, 14, 14, 14);
    layout->addWidget(texts.text(
        themedLabel(QString(), 12, QFont::DemiBold, ink, u"notDeliveredHead"_s),
        [at = branchTime(delivery.notDeliveredAt), courier = delivery.courierName](const Strings& s) -> QString {
            return s.delivery().notDeliveredAt(at) + (courier.isEmpty() ? QString() : u" · "_s + courier);
        }));
    const QString kindCode = delivery.notDeliveredKind.value_or(QString());
    // Whether a kind shows is the same in every language.
    const std::optional<QString> kind = d.notDeliveredKind(kindCode);
    // The kind is looked up once in the current language to decide whether the label is made; the
    // bound function looks it up again for each language, so it holds the code and not the found
    // words.
    if (kind) {
        QLabel* label = themedLabel(QString(), 16, QFont::Bold, textInk,
                                        u"notDeliveredKind"_s);
        texts.text(label, [kindCode](const Strings& s) { return s.delivery().notDeliveredKind(kindCode).value_or(QString()); });
        label->setWordWrap(true);
        layout->addWidget(label);
    }
    // Trimmed first, so a reason of spaces alone adds no empty quotes. Under a kind the words are
    // 14 pixels and normal; alone they take the kind's place at 16 and bold.
    if (const QString words = delivery.notDeliveredReason.value_or(QString()).trimmed(); !words.isEmpty()) {
        QLabel* label =
            themedLabel(u"«"_s + words + u"»"_s, kind ? 14 : 16, kind ? QFont::Normal : QFont::Bold,
                            textInk, u"notDeliveredWords"_s);
        label->setWordWrap(true);
        layout->addWidget(label);
    }
    return box;
}

// Lays the times out as cells that wrap to the next line when the card is narrow. Deadline,
// promise and forecast depend on the data; the lateness cell is always there.
QWidget* DeliverySections::times(QWidget* parent) const {
    BoundTexts& texts = boundTexts(_card);
    const Delivery& delivery = _delivery;
    // Without a zone an empty one stands in, so the notes below can be read from it without a
    // test.
    const DeliveryZone zone = delivery.zone.value_or(DeliveryZone());
    // A board card's forecast lateness goes before the delivery's own figure, even when the
    // forecast is 0. With neither, the delivery counts as in time.
    qint64 late = 0;
    if (_params.boardCard)
        late = _params.boardCard->expectedLateMinutes;
    else if (delivery.lateMinutes)
        late = *delivery.lateMinutes;

    auto* body = new QWidget;
    auto* row = new WrapLayout(body, 24);
    row->setContentsMargins(0, 0, 0, 0);
    // Makes one cell of caption, value and optional note. An empty TextOf as the note means no
    // note line, so callers pass TextOf() and not a function that returns an empty text.
    const auto block = [&](const QString& key, const TextOf& label, const TextOf& value, const ThemeInk& color,
                           const TextOf& note) {
        auto* cell = new QWidget(body);
        cell->setObjectName(u"time-"_s + key);
        QVBoxLayout* cellLayout = column(cell, 2);
        cellLayout->addWidget(mutedLabel(texts, label, cell));
        cellLayout->addWidget(texts.text(themedLabel(QString(), 18, QFont::Bold, color, u"timeValue-"_s + key), value));
        if (note) {
            QLabel* noteLabel = mutedLabel(texts, note, cell);
            // mutedLabel turns wrapping on; here it is turned off so that the note stays on one
            // line and the cell is as wide as the note needs.
            noteLabel->setWordWrap(false);
            noteLabel->setObjectName(u"timeNote-"_s + key);
            cellLayout->addWidget(noteLabel);
        }
        row->addWidget(cell);
    };
    // Wraps a ready text as a text function, because block takes only functions; the same text
    // comes back in every language.
    const auto plain = [](const QString& text) { return [text](const Strings&) { return text; }; };
    const std::optional<int> sla = zone.slaMinutes;
    const std::optional<int> promised = zone.promisedMinutes;
    // A time the delivery does not have hides its block.
    if (const QString due = branchTime(delivery.slaDueAt); !due.isEmpty())
        block(u"deliverBy"_s, &DeliveryTexts::deliverByLabel, plain(due), textInk,
              sla ? TextOf([sla = *sla](const Strings& s) { return s.delivery().zoneTarget(sla); }) : TextOf());
    if (const QString promisedAt = branchTime(delivery.promisedDueAt); !promisedAt.isEmpty())
        block(u"promised"_s, &DeliveryTexts::promisedToGuest, plain(promisedAt), textInk,
              promised ? TextOf([promised = *promised](const Strings& s) { return s.common().duration(promised); })
                       : TextOf());
    // Only a board card carries a forecast, and its time is not optional, so there is no empty
    // case to hide as with the two times above.
    if (_params.boardCard)
        block(u"forecast"_s, &DeliveryTexts::forecastLabel,
              plain(TabroFormat::time(chosenBranchClock().of(_params.boardCard->expectedAt))), textInk,
              TextOf());
    // Text and colour change at the same point: 0 or less reads as in time in the plain ink, 1 or
    // more gives the minutes in the problem ink.
    block(u"lateness"_s, &DeliveryTexts::lateness,
          [late = clampedInt(late)](const Strings& s) {
              return late < 1 ? s.delivery().inTime() : s.delivery().lateMinutes(late);
          },
          late > 0 ? statusInk(TabroStatus::problem) : ThemeInk(textInk), &DeliveryTexts::toZoneTarget);
    return panelOf(body, QString(), u"deliveryTimes"_s, parent);
}

// Lists the items in the order the delivery gives them, quantity at the right edge, with the total
// below.
QWidget* DeliverySections::composition(QWidget* parent) const {
    BoundTexts& texts = boundTexts(_card);
    const Delivery& delivery = _delivery;
    auto* body = new QWidget;
    QVBoxLayout* layout = column(body, 6);
    // Numbers the object names, since two items may have the same name: the first row has
    // "itemName-0" and "itemQuantity-0".
    int index = 0;
    for (const DeliveryItem& item : delivery.items) {
        auto* row = new QHBoxLayout;
        QLabel* name = themedLabel(item.name, 14, QFont::Normal, textInk,
                                       u"itemName-"_s + QString::number(index));
        name->setWordWrap(true);
        row->addWidget(name, 1);
        row->addWidget(themedLabel(u"× "_s + item.quantity, 14, QFont::Normal, mutedInk,
                                       u"itemQuantity-"_s + QString::number(index)));
        // The row and its labels are made without a parent; adding the row to the body's layout is
        // what makes them children of the body.
        layout->addLayout(row);
        ++index;
    }
    // This is the payment's total, not a sum of the rows, so it may differ from what they add up
    // to. When it is absent or not money, the divider goes with it.
    if (const std::optional<QString> total = tengeOf(delivery.payment.total)) {
        layout->addWidget(divider(body));
        auto* row = new QHBoxLayout;
        row->addWidget(texts.text(themedLabel(QString(), 14, QFont::Bold, textInk),
                                  &DeliveryTexts::compositionTotal),
                       1);
        row->addWidget(themedLabel(*total, 14, QFont::Bold, textInk, u"itemsTotal"_s));
        layout->addLayout(row);
    }
    return panelOf(texts, body, &DeliveryTexts::composition, u"deliveryItems"_s, parent);
}

// Draws one row per entry, in the order received: time, coloured dot, then the status with a note
// under it. An empty history shows a line saying so, and the loop then adds nothing.
QWidget* DeliverySections::history(QWidget* parent) const {
    BoundTexts& texts = boundTexts(_card);
    const QList<DeliveryHistoryEntry>& history = _delivery.history;
    auto* body = new QWidget;
    QVBoxLayout* layout = column(body, 10);
    if (history.isEmpty()) {
        QLabel* empty = mutedLabel(texts, &DeliveryTexts::historyEmpty, body);
        empty->setObjectName(u"historyEmpty"_s);
        layout->addWidget(empty);
    }
    int index = 0;
    for (const DeliveryHistoryEntry& entry : history) {
        const QString& to = entry.to;
        // Taken once per entry, so time, dot, status and note of one row share the same number in
        // their object names.
        const QString n = QString::number(index++);
        auto* row = new QHBoxLayout;
        row->setSpacing(8);
        QLabel* time = mutedLabel(branchTime(entry.occurredAt), body);
        time->setWordWrap(false);
        // A fixed width keeps the dots and texts of all rows in one line, whatever the time's text
        // is. Wrapping is off so that the time cannot break in two.
        time->setFixedWidth(46);
        time->setObjectName(u"historyTime-"_s + n);
        row->addWidget(time, 0, Qt::AlignTop);
        // The colour follows the status the entry moved to: three of them stand out as problems,
        // DELIVERED has the action colour, and any other status, a new one included, falls to the
        // info colour.
        auto* dot = new ThemeDot(
            [to](const TabroTheme& th) {
                if (to == u"NOT_DELIVERED" || to == u"HANDOVER" || to == u"CANCELLED")
                    return th.problem.foreground;
                if (to == u"DELIVERED")
                    return th.action();
                return th.info.foreground;
            },
            8, body);
        dot->setObjectName(u"historyDot-"_s + n);
        row->addWidget(dot, 0, Qt::AlignTop);
        row->addSpacing(0);
        auto* text = new QVBoxLayout;
        text->setSpacing(2);
        text->addWidget(texts.text(themedLabel(QString(), 14, QFont::DemiBold, textInk, u"historyStatus-"_s + n),
                                   [to](const Strings& s) { return s.delivery().deliveryStatus(to); }));
        // Courier and reason are joined only when present, so the separator appears just between
        // two parts and an entry with neither gets no note line.
        QStringList under;
        if (!entry.courierName.isEmpty())
            under << entry.courierName;
        if (!entry.reason.isEmpty())
            under << u"«"_s + entry.reason + u"»"_s;
        if (!under.isEmpty()) {
            QLabel* note = mutedLabel(under.join(u" · "_s), body);
            note->setObjectName(u"historyNote-"_s + n);
            text->addWidget(note);
        }
        row->addLayout(text, 1);
        layout->addLayout(row);
    }
    return panelOf(texts, body, &DeliveryTexts::history, u"deliveryHistory"_s, parent);
}
