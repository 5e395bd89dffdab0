/*
 * Shows a QR code for going on in the phone app, with its remaining lifetime, a way to get a new
 * code and download links. _load requests the code and _showCode builds what depends on it: the QR
 * widget and the link buttons. apply only sets texts, colours and visibility from the current
 * state, so the timer, language and theme changes can all call it freely. The sheet has no layout
 * of its own: heightForWidth computes its height and _arrange places the parts, and both rely on
 * _besideAt. showPhoneQr opens it as a dialog or a sheet.
 */
#include "ui/settings/phone_qr_sheet.h"

#include "async/owner_watch.h"
#include "i18n/common/strings.h"
#include "state/common/phone_login_api.h"
#include "ui/common/bound_texts.h"
#include "ui/common/error_message.h"
#include "ui/common/wrap_layout.h"
#include "ui/settings/store_links.h"
#include "widgets/controls.h"
#include "widgets/kit_widget.h"
#include "widgets/overlay.h"
#include "widgets/second_factor.h"
#include "widgets/tabro_spinner.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QResizeEvent>
#include <QScrollArea>
#include <QStackedLayout>
#include <QTimer>

namespace {

// The key under which _load starts the request and apply looks up its failure; both must use the
// same one.
const QString kCode = QStringLiteral("code");
// The outer side of the white box. With 8 px kept free on each side, the QR code gets 236 - 16 =
// 220.
constexpr int kBox = 236;
constexpr int kPadding = 24;

// The white square the code stands in, in both themes, as scanners expect.
class CodeBox : public TabroControl {
public:
    using TabroControl::TabroControl;

protected:
    // A 1 px line is drawn centred on its path, so the rectangle is moved in by half a pixel: at
    // 236 px it runs from 0.5 to 235.5 and the border is not cut off at the edge.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(theme().neutrals.border, 1));
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
    }
};

} // namespace

// Minutes are not padded and do not turn into hours: 125 gives "2:05", 3600 gives "60:00".
// Negative input counts as 0 and gives "0:00".
QString phoneCodeClock(qint64 seconds) {
    seconds = std::max<qint64>(0, seconds);
    return QString::number(seconds / 60) + u':' +
           QStringLiteral("%1").arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

PhoneQrSheet::PhoneQrSheet(BusinessController& controller, PhoneQrTimes times, QWidget* parent)
    : AppScreen(controller, parent), _times(std::move(times)) {
    setObjectName(QStringLiteral("phoneQrSheet"));
    // No layout of its own: the overlay asks the sheet itself for its height at a width.
    _scroll = new QScrollArea(this);
    _scroll->setWidgetResizable(true);
    _scroll->setFrameShape(QFrame::NoFrame);
    _scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    _content = new QWidget;
    _content->setAutoFillBackground(false);
    _arrangement = new QBoxLayout(QBoxLayout::LeftToRight, _content);
    _arrangement->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
    _arrangement->setSpacing(24);

    _box = new CodeBox(_content);
    _box->setFixedSize(kBox, kBox);
    // A stacked layout ignores margins: the states stand in a holder 8 px inside the box.
    auto* inset = new QVBoxLayout(_box);
    inset->setContentsMargins(8, 8, 8, 8);
    auto* states = new QWidget(_box);
    inset->addWidget(states);
    // Shows one of its pages at a time: the spinner, the error text or, once _showCode has added
    // it, the QR code. apply picks which.
    _boxStates = new QStackedLayout(states);
    _waiting = new QWidget(states);
    auto* waitingColumn = new QVBoxLayout(_waiting);
    waitingColumn->addWidget(new TabroSpinner(36, _waiting), 0, Qt::AlignCenter);
    _boxStates->addWidget(_waiting);
    _error = tabroMakeLabel(states, QString());
    _error->setObjectName(QStringLiteral("phoneCodeError"));
    _error->setAlignment(Qt::AlignCenter);
    _boxStates->addWidget(_error);
    _arrangement->addWidget(_box, 0, Qt::AlignTop);

    _column = new QWidget(_content);
    auto* column = new QVBoxLayout(_column);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    BoundTexts& texts = boundTexts(this);
    column->addWidget(texts.text(_styles.make(_column, 20, 600, TabroLabelStyles::Tone::text), &Strings::openOnPhone));
    column->addWidget(texts.text(_styles.make(_column, 14, 400, TabroLabelStyles::Tone::muted), &Strings::openOnPhoneHint));
    _left = tabroMakeLabel(_column, QString());
    _left->setObjectName(QStringLiteral("phoneCodeLeft"));
    column->addWidget(_left);
    // The button is the sheet's own: it goes with it.
    _newCode =
        new TabroButton({.action = [this] { _load(); }, .key = QStringLiteral("phoneCodeNew")}, _column);
    texts.text(_newCode, &Strings::phoneCodeNew);
    column->addWidget(_newCode, 0, Qt::AlignLeft);
    _noApp = tabroMakeLabel(_column, QString());
    _noApp->setObjectName(QStringLiteral("phoneNoApp"));
    column->addWidget(_noApp);
    _downloads = new QWidget(_column);
    _downloadRow = new WrapLayout(_downloads, 8);
    column->addWidget(_downloads);
    column->addStretch(1);
    _arrangement->addWidget(_column, 1);
    _scroll->setWidget(_content);
    // The route's surface shows through.
    _scroll->viewport()->setAutoFillBackground(false);
    _content->setAutoFillBackground(false);

    // Redraws the lifetime every tick while the sheet is there; it goes with the sheet.
    _timer = new QTimer(this);
    _timer->setInterval(_times.tick);
    connect(_timer, &QTimer::timeout, this, [this] { apply(); });
    _timer->start();

    // These come last because each of them reaches apply, which uses the labels, the button and
    // the box states made above.
    restyle();
    retranslate();
    _load();
}

// Whole seconds, rounded down and never below 0: 59900 ms left gives 59, 900 ms gives 0. No code,
// or a code without an expiry time, also gives 0. A clock passed in _times is used in place of the
// system's.
qint64 PhoneQrSheet::secondsLeft() const {
    if (!_code)
        return 0;
    if (!_code->expiresAt)
        return 0;
    const QDateTime now = _times.now ? _times.now() : QDateTime::currentDateTime();
    return std::max<qint64>(0, now.msecsTo(*_code->expiresAt) / 1000);
}

// _code is replaced only when a new one arrives, so an old code stays on show meanwhile. A failure
// needs no handler here: apply reads it under kCode, at the latest on the next tick.
void PhoneQrSheet::_load() {
    calls().start(
        kCode,
        [c = &controller()] { return PhoneLoginApi(*c).phoneLoginCode(); },
        [this](PhoneLoginCode code) {
            _code = std::move(code);
            _showCode();
        });
    apply();
}

// Brings the widgets in line with _code. The QR widget is made again only if its text differs, so
// receiving the same code keeps it; the download buttons are rebuilt each time.
void PhoneQrSheet::_showCode() {
    const QString text = _code ? _code->qr : QString();
    if (_qr && _qr->text() != text) {
        // Taken out of the layout, deleted and set to null, in that order, so that the next block
        // makes a new one and apply never meets a dangling pointer.
        _boxStates->removeWidget(_qr);
        delete _qr;
        _qr = nullptr;
    }
    if (_code && !_qr) {
        _qr = new TabroQrCode(text, kBox - 16, _boxStates->parentWidget(), TabroQrCorrection::low);
        _qr->setObjectName(QStringLiteral("phoneQr"));
        _boxStates->addWidget(_qr);
    }
    // Where to get the phone app, when the server says; the buttons' words are bound.
    tabroEmptyLayout(_downloadRow);
    const Strings& s = Strings::of(this);
    BoundTexts& texts = boundTexts(this);
    // A link is missing both when there is no code and when the server gave none; either way its
    // button is left out.
    const std::pair<QString, std::optional<QString>> links[] = {
        {QStringLiteral("android"), _code ? _code->androidLink : std::nullopt},
        {QStringLiteral("ios"), _code ? _code->iosLink : std::nullopt}};
    for (const auto& [platform, link] : links) {
        if (!link)
            continue;
        _downloadRow->addWidget(
            texts.text(storeLinkButton(s.downloadBusiness(platform), *link,
                                       platform == u"android" ? StoreLinkMark::android : StoreLinkMark::phone,
                                       u"download-" + platform),
                       [platform](const Strings& now) { return now.downloadBusiness(platform); }));
    }
    // Hidden when there are no buttons, as a visible empty row would still take up the column's
    // spacing.
    _downloads->setVisible(_downloadRow->count() > 0);
    // Adding a widget to a stacked layout that has others does not bring it forward; apply makes
    // the new QR code the current one.
    apply();
    // The route sized itself for what was there before.
    updateGeometry();
    if (TabroRoute* route = TabroRoute::of(this))
        QMetaObject::invokeMethod(
            route,
            [route = QPointer<TabroRoute>(route)] {
                if (route)
                    route->relayout();
            },
            Qt::QueuedConnection);
}

// A QR code takes precedence over a failure, and a failure over the spinner. So when a renewal
// fails, the old code stays in the box, and the failure shows only through the button for a new
// code. No widgets are made here, which keeps it cheap enough for every tick.
void PhoneQrSheet::apply() {
    const Strings& s = Strings::of(this);
    const std::exception_ptr failure = calls().failure(kCode);
    const bool isExpired = expired();
    if (_qr) {
        _boxStates->setCurrentWidget(_qr);
        // An expired code is faded, not removed, so the box keeps its place while the label and
        // the button tell what to do.
        _qr->setModuleOpacity(isExpired ? 0.12 : 1.0);
    } else if (failure) {
        _error->setText(errorMessage(failure, s));
        _boxStates->setCurrentWidget(_error);
    } else {
        _boxStates->setCurrentWidget(_waiting);
    }
    _left->setVisible(bool(_code));
    _left->setText(isExpired ? s.phoneCodeExpired() : s.phoneCodeLeft(phoneCodeClock(secondsLeft())));
    const TabroTheme& t = theme();
    tabroStyleLabel(_left, 15, 600, isExpired ? t.attention.foreground : t.neutrals.text);
    _newCode->setVisible(isExpired || bool(failure));
    // The hint depends on what the code holds: text starting with "http" gets the web wording.
    // Without a code the text is empty and the other wording is used.
    const QString qr = _code ? _code->qr : QString();
    _noApp->setText(qr.startsWith(u"http") ? s.phoneNoAppWeb() : s.phoneNoApp());
}

// The download buttons are bound; what the code's state words follows here.
void PhoneQrSheet::retranslate() {
    apply();
}

// The lifetime label is not styled here, because its colour depends on whether the code has
// expired; apply sets it from the new theme.
void PhoneQrSheet::restyle() {
    const TabroTheme& t = theme();
    _styles.restyle(t);
    tabroStyleLabel(_noApp, 13, 400, t.neutrals.muted);
    tabroStyleLabel(_error, 14, 400, t.problem.foreground);
    apply();
    update();
}

// At 680 px the content has 680 - 48 = 632. With a text scale of 2 that counts as 316, so the same
// sheet may stack its parts for large text.
bool PhoneQrSheet::_besideAt(int width) const {
    // The content's room in the page's width classes, which count the text scale: larger text
    // needs the room of a wider sheet.
    return widthClassOf((width - 2 * kPadding) / tabroTextScale(this)) != WidthClass::narrow;
}

// Must mirror the margins and spacings that _arrange sets, or the sheet gets the wrong height.
// Side by side at 680 the texts get 632 - 236 - 24 = 372 px; if they need 300 px there, the height
// is 300 + 48 = 348. Stacked, the heights add up: 236 + 16 + 300 + 48 = 600. The box sets the
// least height when the texts are shorter.
int PhoneQrSheet::heightForWidth(int width) const {
    const int room = width - 2 * kPadding;
    QLayout* column = _column->layout();
    if (_besideAt(width))
        return std::max(kBox, column->totalHeightForWidth(room - kBox - 24)) + 2 * kPadding;
    return kBox + 16 + column->totalHeightForWidth(room) + 2 * kPadding;
}

// Uses the same 680 px that showPhoneQr gives the dialog.
QSize PhoneQrSheet::sizeHint() const {
    return {680, heightForWidth(680)};
}

// With no layout on the sheet, the scroll area has to be sized by hand on each resize.
void PhoneQrSheet::resizeEvent(QResizeEvent* event) {
    AppScreen::resizeEvent(event);
    _scroll->setGeometry(rect());
    _arrange(event->size().width());
}

// Does nothing when the direction already fits, which spares a new layout on most resizes. The
// constructor sets up the side-by-side form with the same spacing and alignment, so returning
// early is right for it too.
void PhoneQrSheet::_arrange(int width) {
    const bool beside = _besideAt(width);
    if (beside == _sideBySide &&
        _arrangement->direction() == (beside ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom))
        return;
    _sideBySide = beside;
    _arrangement->setDirection(beside ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    _arrangement->setSpacing(beside ? 24 : 16);
    _arrangement->setAlignment(_box, beside ? Qt::AlignTop : Qt::AlignHCenter);
}

// Finishes only once the route gives its result, so a caller that awaits it goes on after that.
// The builder holds its own copy of the times, while the controller is passed on by address and
// must outlive the sheet.
QCoro::Task<void> showPhoneQr(QWidget* context, BusinessController& controller, PhoneQrTimes times) {
    const TabroOwnerWatch<QWidget> page(context);
    BusinessController* c = &controller;
    const auto build = [c, times](TabroRoute*) -> QWidget* { return new PhoneQrSheet(*c, times); };
    // From 700 px the 680 px dialog fits with 20 px to spare. Narrower windows, or a null context,
    // get the sheet form.
    const bool wide = context && context->window()->width() >= 700;
    TabroRoute* route =
        wide ? showTabroDialog(context, build, 680) : showTabroSheet(context, build, std::nullopt, false);
    auto closedCall = TabroRoute::result(route);
    co_await page.step(closedCall);
}

#include "moc_phone_qr_sheet.cpp"
