/*
 * Lets a user turn a second sign-in factor on and off: it asks the server for the state, shows a
 * new key as a QR code, checks a first code, hands out the backup codes and, with the password and
 * a code, switches the factor off. TabroCoreSecondFactor turns a get and a post function into
 * coroutines with checked answers; the page runs them through _calls under one key for the status
 * and one for the steps. An answer builds a view or moves the page to another stage, and each
 * change in the calls runs the page's apply(), which chooses the visible view and passes busy and
 * failure states down. The stages run from status through setup and codes back to status, or from
 * status to off and back.
 */
#include "widgets/second_factor.h"

#include "async/spawn.h"
#include "connect/entry_layout.h"
#include "format/json_number.h"
#include "i18n/tabro_strings.h"
#include "native/tabro_clipboard.h"
#include "widgets/controls.h"
#include "widgets/kit_widget.h"
#include "widgets/screen_parts.h"

#include <QHBoxLayout>
#include <QJsonArray>
#include <QLabel>
#include <QLibrary>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QProgressBar>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include <qrencode.h>

#include <cmath>

// ---- server calls

TabroTotpSetup TabroTotpSetup::fromJson(const QJsonValue& json) {
    // toObject() gives an empty object for any other kind of value, so these lookups can run
    // before the check below turns such an answer away.
    const QJsonObject o = json.toObject();
    const QJsonValue uri = o.value(QStringLiteral("otpauthUri"));
    const QJsonValue key = o.value(QStringLiteral("key"));
    const QJsonValue account = o.value(QStringLiteral("account"));
    // Undefined, which a missing member gives, is not a string, so a missing field and one of the
    // wrong type end in the same error. An empty text passes.
    if (!json.isObject() || !uri.isString() || !key.isString() || !account.isString())
        throw TabroSecondFactorFormatError("second-factor setup: otpauthUri, key and account must be texts");
    return {.otpauthUri = uri.toString(), .key = key.toString(), .account = account.toString()};
}

namespace {
// The calls themselves take copies of the functions, never the group, which may be gone first.
QCoro::Task<QJsonObject> readStatus(TabroCoreSecondFactor::Get get) {
    // The path and the pending task are locals of the coroutine and stay in its frame until the
    // answer arrives, even if the called function took the path by reference.
    const QString path = QStringLiteral("/me/second-factor");
    auto statusCall = get(path);
    const QJsonValue answer = co_await std::move(statusCall);
    if (!answer.isObject())
        throw TabroSecondFactorFormatError("second-factor status: not an object");
    co_return answer.toObject();
}

// Posts an empty object, since the request carries no data. A malformed answer surfaces as the
// exception of fromJson(), thrown to whoever awaits this task.
QCoro::Task<TabroTotpSetup> startSetup(TabroCoreSecondFactor::Post post) {
    const QString path = QStringLiteral("/me/second-factor/setup");
    const QJsonObject body;
    auto setupCall = post(path, body);
    const QJsonValue answer = co_await std::move(setupCall);
    co_return TabroTotpSetup::fromJson(answer);
}

// The code comes by value because the coroutine goes on after the caller's own string may be gone.
QCoro::Task<QStringList> confirmSetup(TabroCoreSecondFactor::Post post, QString code) {
    const QString path = QStringLiteral("/me/second-factor/confirm");
    const QJsonObject body{{QStringLiteral("code"), code}};
    auto confirmCall = post(path, body);
    const QJsonValue answer = co_await std::move(confirmCall);
    // An answer that is no object becomes an empty one here, has no backupCodes and so fails the
    // array check too. An empty array passes and gives an empty list.
    const QJsonValue list = answer.toObject().value(QStringLiteral("backupCodes"));
    if (!list.isArray())
        throw TabroSecondFactorFormatError("second-factor confirm: backupCodes missing");
    QStringList codes;
    // One entry that is not a text rejects the whole list, so the user is not shown an incomplete
    // set of codes.
    for (const QJsonValue& v : list.toArray()) {
        if (!v.isString())
            throw TabroSecondFactorFormatError("second-factor confirm: a backup code is not a text");
        codes.append(v.toString());
    }
    co_return codes;
}

// The answer's content is ignored: finishing without an exception is the success.
QCoro::Task<void> disableFactor(TabroCoreSecondFactor::Post post, QString password, QString code) {
    const QString path = QStringLiteral("/me/second-factor/disable");
    const QJsonObject body{{QStringLiteral("password"), password}, {QStringLiteral("code"), code}};
    auto disableCall = post(path, body);
    co_await std::move(disableCall);
}
} // namespace

TabroCoreSecondFactor::TabroCoreSecondFactor(Get get, Post post, MessageOf messageOf)
    : _get(std::move(get)), _post(std::move(post)), _messageOf(std::move(messageOf)) {}

// Returns the task of a free function and is no coroutine itself. With a co_await in here the
// frame would hold this, and the group would have to outlive the call. The three methods below
// follow the same pattern.
QCoro::Task<QJsonObject> TabroCoreSecondFactor::status() const {
    return readStatus(_get);
}

QCoro::Task<TabroTotpSetup> TabroCoreSecondFactor::setup() const {
    return startSetup(_post);
}

QCoro::Task<QStringList> TabroCoreSecondFactor::confirm(QString code) const {
    return confirmSetup(_post, std::move(code));
}

QCoro::Task<void> TabroCoreSecondFactor::disable(QString password, QString code) const {
    return disableFactor(_post, std::move(password), std::move(code));
}

// Without a message function the text is empty. The page's failureText() still wraps it in a
// filled optional, so the failure counts as one.
QString TabroCoreSecondFactor::messageOf(std::exception_ptr error) const {
    return _messageOf ? _messageOf(error) : QString();
}

// ---- shared bits

namespace {

// Puts a text on the clipboard and says so for 2 s beside the button.
class CopiedNote : public QLabel {
public:
    // The explicit hide() keeps the note out of sight when its parent is shown; a child that was
    // not hidden would appear together with it.
    explicit CopiedNote(QWidget* parent) : QLabel(parent), _timer(new QTimer(this)) {
        setObjectName(QStringLiteral("copiedNote"));
        setTextFormat(Qt::PlainText);
        _timer->setSingleShot(true);
        _timer->setInterval(2000);
        connect(_timer, &QTimer::timeout, this, &QLabel::hide);
        hide();
    }
    // The words and the colour are looked up at each copy, so the note needs no part in
    // retranslate() or restyle().
    void copy(const QString& text) {
        TabroClipboard::write(text);
        setText(TabroStrings::of(this).copied());
        tabroStyleLabel(this, 13, 500, TabroTheme::of(this).status(TabroStatus::success).foreground);
        show();
        // Starting a running timer begins its interval again: a second copy after 1.5 s keeps the
        // note up until 3.5 s after the first.
        _timer->start();
    }

private:
    QTimer* _timer;
};

// Has neither label nor parent yet. The label comes from the owning view's retranslate(), and the
// view becomes the parent once the row with the button joins its layout.
TabroButton* copyButton(const QString& key, std::function<void()> action) {
    return new TabroButton({.action = std::move(action),
                            .icon = QIcon::fromTheme(QStringLiteral("edit-copy")),
                            .kind = TabroButtonKind::secondary,
                            .key = key});
}

// Cells of a fixed width that flow into lines.
class CodeCells : public QWidget {
public:
    // The cells are children of this widget but sit in no layout; place() sets their geometry by
    // hand at each resize.
    CodeCells(const QStringList& codes, QWidget* parent) : QWidget(parent) {
        for (const QString& code : codes) {
            auto* cell = tabroMakeLabel(this, code, false);
            cell->setTextInteractionFlags(Qt::TextSelectableByMouse);
            QFont font = tabroKitFont(16, 600);
            font.setLetterSpacing(QFont::AbsoluteSpacing, 1);
            cell->setFont(font);
            cell->setFixedWidth(kCell);
            _cells.push_back(cell);
        }
        // Fewer cells to a line mean more lines, so the height follows from the width and the
        // surrounding layout has to ask for it.
        QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
    }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return place(width, false); }
    // Asks for two cells side by side, 120 + 24 + 120 = 264 wide, with the height that width leads
    // to.
    QSize sizeHint() const override { return {kCell * 2 + kAcross, heightForWidth(kCell * 2 + kAcross)}; }
    QSize minimumSizeHint() const override { return {kCell, heightForWidth(kCell)}; }

protected:
    void resizeEvent(QResizeEvent*) override { place(width(), true); }

private:
    static constexpr int kCell = 120, kAcross = 24, kDown = 8;
    // Measures and places with the same arithmetic, so the height promised to the layout matches
    // what a resize lays out. With apply false no cell is moved.
    int place(int width, bool apply) const {
        // A line of n cells takes n * 144 - 24, as the last one has no gap after it; adding one
        // gap to the width makes the division exact. 264 gives 288 / 144 = 2 cells, 263 gives 1,
        // and a width below 120 still gets 1.
        const int perLine = std::max(1, (width + kAcross) / (kCell + kAcross));
        // The first cell speaks for the rest, which have the same font and width.
        const int lineHeight = _cells.empty() ? 0 : _cells.front()->sizeHint().height();
        int lines = 0;
        for (size_t i = 0; i < _cells.size(); ++i) {
            const int line = int(i) / perLine, at = int(i) % perLine;
            lines = line + 1;
            if (apply)
                _cells[i]->setGeometry(at * (kCell + kAcross), line * (lineHeight + kDown), kCell,
                                       lineHeight);
        }
        // Gaps lie between lines and not after the last: ten codes, two to a line, at a line
        // height of 20 need 5 * 20 + 4 * 8 = 132. Without codes the height is 0.
        return lines ? lines * lineHeight + (lines - 1) * kDown : 0;
    }
    std::vector<QLabel*> _cells;
};

class BorderedBox : public TabroControl {
public:
    // The child may come without a parent: adding it to this layout makes the box its parent and
    // owner.
    BorderedBox(QWidget* child, QWidget* parent = nullptr) : TabroControl(parent) {
        auto* col = new QVBoxLayout(this);
        col->setContentsMargins(16, 14, 16, 14);
        col->addWidget(child);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(theme().neutrals.border, 1));
        p.setBrush(theme().neutrals.surface);
        // The half pixel on each side puts the 1 px pen line inside the widget and on whole
        // pixels; along the bare rectangle half of it would be cut off.
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
    }
};

} // namespace

// ---- QR code

namespace {
// The types are taken from the functions declared in qrencode.h. decltype does not evaluate its
// operand, so this needs no link to the library.
struct QrEncoder {
    decltype(&::QRcode_encodeString8bit) encode = nullptr;
    decltype(&::QRcode_free) free = nullptr;
};

// libqrencode, opened the first time a code is drawn and kept for the rest of the run; none
// when it cannot be opened, and the code then draws as an empty box.
const QrEncoder& qrEncoder() {
    // A static local is filled once, on the first call. A failure is kept as well, so the warning
    // appears once and later codes do not try to load the library again.
    static const QrEncoder encoder = [] {
        // Destroying a QLibrary does not unload what it loaded, so the resolved addresses stay
        // valid after this local object is gone.
        QLibrary library(QStringLiteral(TABRO_QRENCODE_LIBRARY));
        QrEncoder calls;
        if (!library.load()) {
            qWarning("QR codes cannot be drawn: %s", qPrintable(library.errorString()));
            return calls;
        }
        calls.encode = reinterpret_cast<decltype(calls.encode)>(library.resolve("QRcode_encodeString8bit"));
        calls.free = reinterpret_cast<decltype(calls.free)>(library.resolve("QRcode_free"));
        if (!calls.encode || !calls.free) {
            qWarning("QR codes cannot be drawn: %s lacks its calls", qPrintable(library.fileName()));
            // Gives back an empty pair even if one of the two was found, so callers can test
            // encode alone and rely on free being there as well.
            return QrEncoder{};
        }
        return calls;
    }();
    return encoder;
}
} // namespace

TabroQrCode::TabroQrCode(const QString& text, int size, QWidget* parent, TabroQrCorrection correction)
    : TabroControl(parent), _text(text) {
    setObjectName(QStringLiteral("totpQr"));
    setFixedSize(size, size);
    // The text is encoded here, once; paintEvent() merely draws the stored modules.
    TabroQrModules code = tabroQrModules(text, correction);
    _modules = code.side;
    _dark = std::move(code.dark);
}

// When the library is missing or the encoder answers null, as it does for a text too long for any
// symbol, the result stays as it was constructed, without modules.
TabroQrModules tabroQrModules(const QString& text, TabroQrCorrection correction) {
    TabroQrModules modules;
    const QByteArray utf8 = text.toUtf8();
    const QRecLevel level = correction == TabroQrCorrection::low ? QR_ECLEVEL_L : QR_ECLEVEL_M;
    const QrEncoder& qr = qrEncoder();
    // Version 0 lets the encoder take the smallest version that fits.
    if (QRcode* code = qr.encode ? qr.encode(utf8.constData(), 0, level) : nullptr) {
        // The symbol is square and its modules are stored row by row, so (x, y) is at y * side +
        // x. The smallest version, 21 modules wide, fills 441 bytes.
        modules.side = code->width;
        modules.dark.resize(qsizetype(modules.side) * modules.side);
        // Bit 0 of a byte says whether the module is dark; the other bits describe its role in the
        // symbol and would make light modules look dark to paintEvent().
        for (int i = 0; i < modules.side * modules.side; ++i)
            modules.dark[i] = char(code->data[i] & 1);
        // The library allocated the code and has to free it itself, which is why the modules are
        // copied out first.
        qr.free(code);
    }
    return modules;
}

// Fades the dark modules alone: paintEvent() fills the white box before it sets the opacity.
void TabroQrCode::setModuleOpacity(double opacity) {
    if (qFuzzyCompare(_opacity, opacity))
        return;
    _opacity = opacity;
    update();
}

void TabroQrCode::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath box;
    box.addRoundedRect(QRectF(rect()), 12, 12);
    p.fillPath(box, Qt::white); // white in both themes, as scanners expect
    if (!_modules)
        return;
    // A quiet zone of at least four modules around the symbol.
    const int quiet = 4;
    // Whole pixels per module keep the modules equally wide. At 184 px a symbol of 21 modules gets
    // 184 / 29 = 6 px each and is 126 px wide, which leaves 29 px around it, more than the 24 px
    // of four modules. The lower bound of 1 keeps modules from vanishing in a small box.
    const int module = std::max(1, std::min(width(), height()) / (_modules + 2 * quiet));
    const int side = module * _modules;
    const QPoint origin((width() - side) / 2, (height() - side) / 2);
    // Smoothing served the box's round corners. It is switched off here so that neighbouring
    // modules meet without grey seams.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setOpacity(_opacity);
    for (int y = 0; y < _modules; ++y)
        for (int x = 0; x < _modules; ++x)
            if (_dark[y * _modules + x])
                p.fillRect(origin.x() + x * module, origin.y() + y * module, module, module, Qt::black);
}

// ---- setup view

TabroTotpSetupView::TabroTotpSetupView(TabroTotpSetup setup, QWidget* parent)
    : TabroControl(parent), _setup(std::move(setup)) {
    // Labels start empty and the button starts without words; the retranslate() and restyle()
    // calls at the end fill them in. Those two touch all the members made here, so they have to
    // come last.
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(10);
    _qr = new TabroQrCode(_setup.otpauthUri, 184, this);
    col->addWidget(_qr, 0, Qt::AlignHCenter);
    col->addSpacing(6);
    _keyCaption = tabroMakeLabel(this, {});
    col->addWidget(_keyCaption);
    auto* row = new QHBoxLayout;
    row->setSpacing(12);
    _key = tabroMakeLabel(this, _setup.key);
    _key->setObjectName(QStringLiteral("totpKey"));
    _key->setTextInteractionFlags(Qt::TextSelectableByMouse);
    row->addWidget(_key, 1);
    auto* note = new CopiedNote(this);
    // The key is shown as it came and copied without white space: "ABCD EFGH" goes to the
    // clipboard as "ABCDEFGH".
    const QString plainKey = QString(_setup.key).remove(QRegularExpression(QStringLiteral("\\s")));
    row->addWidget(note);
    _copy = copyButton(QStringLiteral("copyTotpKey"), [note, plainKey] { note->copy(plainKey); });
    row->addWidget(_copy);
    col->addLayout(row);
    _account = tabroMakeLabel(this, {});
    _account->setObjectName(QStringLiteral("totpAccount"));
    col->addWidget(_account);
    retranslate();
    restyle();
}

// The key is the same in every language and is left alone. The account line is put together again
// from the stored setup, since its words surround the account.
void TabroTotpSetupView::retranslate() {
    const TabroStrings& s = TabroStrings::of(this);
    _qr->setAccessibleName(s.enrolTitle());
    _keyCaption->setText(s.totpKey());
    _copy->setLabel(s.copyKey());
    _account->setText(s.totpAccount(_setup.account));
}

void TabroTotpSetupView::restyle() {
    const TabroTheme& t = theme();
    tabroStyleLabel(_keyCaption, 14, 500, t.neutrals.muted);
    tabroSetTextColor(_key, t.neutrals.text);
    // The letter spacing needs a font of its own, so the key gets colour and font separately where
    // the other labels use tabroStyleLabel().
    QFont keyFont = tabroKitFont(17, 600);
    keyFont.setLetterSpacing(QFont::AbsoluteSpacing, 2);
    _key->setFont(keyFont);
    tabroStyleLabel(_account, 13, 400, t.neutrals.muted);
}

// ---- backup codes

TabroBackupCodesView::TabroBackupCodesView(QStringList codes, QWidget* parent)
    : TabroControl(parent), _codes(std::move(codes)) {
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(12);
    _text = tabroMakeLabel(this, {});
    col->addWidget(_text);
    // The cells are made without a parent because the box takes them over in its constructor.
    auto* box = new BorderedBox(new CodeCells(_codes, nullptr), this);
    box->setObjectName(QStringLiteral("backupCodes"));
    col->addWidget(box);
    auto* row = new QHBoxLayout;
    auto* note = new CopiedNote(this);
    // One code to a line, with no line break after the last. The button's function holds its own
    // copy of this text.
    const QString all = _codes.join(QLatin1Char('\n'));
    _copy = copyButton(QStringLiteral("copyBackupCodes"), [note, all] { note->copy(all); });
    row->addWidget(_copy);
    row->addWidget(note);
    row->addStretch(1);
    col->addLayout(row);
    retranslate();
    restyle();
}

void TabroBackupCodesView::retranslate() {
    const TabroStrings& s = TabroStrings::of(this);
    _text->setText(s.backupText());
    _copy->setLabel(s.copyCodes());
}

void TabroBackupCodesView::restyle() {
    tabroStyleLabel(_text, 14, 400, theme().neutrals.text);
}

// ---- code field

TabroCodeField::TabroCodeField(TabroCodeFieldParams params, QWidget* parent)
    : TabroControl(parent), _params(std::move(params)) {
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(6);
    _label = tabroMakeLabel(this, {});
    col->addWidget(_label);
    _input = new QLineEdit(this);
    _input->setInputMethodHints(Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase | Qt::ImhSensitiveData);
    // textEdited reports what the user types and not setText() or clear(), so the changes edited()
    // and setParams() make to the field do not call edited() again.
    connect(_input, &QLineEdit::textEdited, this, &TabroCodeField::edited);
    connect(_input, &QLineEdit::returnPressed, this, &TabroCodeField::send);
    col->addWidget(_input);
    _hint = tabroMakeLabel(this, {});
    col->addWidget(_hint);
    _error = tabroMakeLabel(this, {});
    _error->setObjectName(QStringLiteral("codeError"));
    col->addWidget(_error);
    // The switch exists if backup codes are allowed here; apply() checks for it before each use.
    if (_params.backupAllowed) {
        _switch = new TabroButton(TabroButtonParams{}, this);
        col->addWidget(_switch, 0, Qt::AlignLeft);
    }
    apply();
    restyle();
}

// Replaces the parameters as a whole, so a caller has to repeat the ones it wants to keep. What
// changed is worked out first, while the old values are still there.
void TabroCodeField::setParams(TabroCodeFieldParams params) {
    // The same error handed over again does not count as new. A page passes its state on at each
    // change, and that must not wipe what the user has typed since. A backup code stays in the
    // field even after a new error.
    const bool newError = params.error && params.error != _params.error;
    const bool freed = _params.busy && !params.busy;
    _params = std::move(params);
    // The next code goes into an empty field.
    if (newError && !_backup)
        _input->clear();
    // Has to run before setFocus() below, as it enables the input again and a disabled widget does
    // not take the focus.
    apply();
    // The input lost the focus while it was off; the user types on without clicking.
    if (freed && _params.autofocus)
        _input->setFocus();
}

// Brings the whole field in line with _params and _backup. It runs after each change of either and
// can be repeated without losing typed text.
void TabroCodeField::apply() {
    const TabroStrings& s = TabroStrings::of(this);
    _label->setText(_backup ? s.backupCode() : s.codeLabel());
    _input->setObjectName(_backup ? QStringLiteral("backupCode") : QStringLiteral("totpCode"));
    _input->setMaxLength(_backup ? 9 : 6);
    // A backup code has letters, so the digit check goes while one is typed. Back at app codes a
    // validator is made again, and repeated calls keep the one that is there.
    if (_backup)
        _input->setValidator(nullptr);
    else if (!_input->validator())
        _input->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,6}")), _input));
    // These hints guide on-screen keyboards and enforce nothing: the validator holds app codes to
    // digits, and edited() turns backup codes into capitals.
    _input->setInputMethodHints(Qt::ImhNoPredictiveText | Qt::ImhSensitiveData |
                                (_backup ? Qt::ImhPreferUppercase : Qt::ImhDigitsOnly));
    QFont font = tabroKitFont(24, 600);
    font.setLetterSpacing(QFont::AbsoluteSpacing, _backup ? 3 : 8);
    _input->setFont(font);
    _input->setEnabled(!_params.busy);
    _hint->setText(s.backupCodeText());
    _hint->setVisible(_backup);
    _error->setText(_params.error.value_or(QString()));
    _error->setVisible(_params.error.has_value());
    _input->setProperty("error", _params.error.has_value());
    // A style sheet rule that depends on the error property is not looked up again when the
    // property changes; taking the style off and putting it on does that.
    _input->style()->unpolish(_input);
    _input->style()->polish(_input);
    if (_switch) {
        TabroButtonParams p{.label = _backup ? s.useAppCode() : s.useBackupCode()};
        p.kind = TabroButtonKind::row;
        p.compact = true;
        p.key = QStringLiteral("switchCodeKind");
        // While a call runs the switch has no action, so the kind of code cannot change under it.
        if (!_params.busy)
            p.action = [this] { toggle(); };
        _switch->setParams(p);
    }
}

void TabroCodeField::restyle() {
    tabroStyleLabel(_label, 14, 500, theme().neutrals.text);
    tabroStyleLabel(_hint, 13, 400, theme().neutrals.muted);
    tabroStyleLabel(_error, 13, 500, theme().status(TabroStatus::problem).foreground);
    // Holds a long error to four lines, at a line spacing of 16 to 4 * 16 + 2 = 66 px. It is
    // measured here, after the label got its font, so it follows a change of style.
    _error->setMaximumHeight(QFontMetrics(_error->font()).lineSpacing() * 4 + 2);
}

// Takes the focus at each show, as when the page hides the view and brings it back.
void TabroCodeField::showEvent(QShowEvent* event) {
    TabroControl::showEvent(event);
    if (_params.autofocus)
        _input->setFocus();
}

// An app code goes off with its sixth digit. A backup code returns before that test and waits for
// Enter.
void TabroCodeField::edited(const QString& text) {
    if (_backup) {
        const QString upper = text.toUpper();
        if (upper != text) {
            // setText() moves the cursor to the end. Putting it back lets the user correct a
            // letter in the middle and type on from there.
            const int at = _input->cursorPosition();
            _input->setText(upper);
            _input->setCursorPosition(at);
        }
        return;
    }
    if (text.size() == 6)
        send();
}

// Reached from Enter and from the sixth digit. Enter can also send an app code of fewer digits, as
// an empty field is the one length refused here.
void TabroCodeField::send() {
    const QString code = _input->text().trimmed();
    if (code.isEmpty() || _params.busy || !_params.onCode)
        return;
    _params.onCode(code);
}

void TabroCodeField::toggle() {
    _backup = !_backup;
    // Cleared before apply() sets the other length and validator, as text of one kind does not fit
    // the other. The focus then returns from the switch to the input.
    _input->clear();
    apply();
    _input->setFocus();
}

// ---- page

namespace {
// Two keys keep the two kinds of call apart. busy() looks at the step alone, so loading the status
// blocks no button, and a failed load shows in the page's own slot while a failed step shows in
// the views.
const QString kStatus = QStringLiteral("status"); // the status load
const QString kStep = QStringLiteral("step");     // turning on, confirming, turning off
} // namespace

// What one stage shows: made once, with retranslate(), restyle() and apply() like every screen.
class TabroSecondFactorPage::View : public TabroControl {
public:
    // The parent is the column widget, so the page must have built its column before the first
    // view is made. The view is in no layout yet; load() and enter() insert it.
    explicit View(TabroSecondFactorPage* page) : TabroControl(page->_column->parentWidget()), _page(page) {
        _col = new QVBoxLayout(this);
        _col->setContentsMargins(0, 0, 0, 0);
        _col->setSpacing(14);
    }
    virtual void apply() {}

protected:
    using Tone = TabroLabelStyles::Tone;
    // Labels are made through _styles so that restyle() reaches them later. The text is left to
    // retranslate() of the derived view.
    QLabel* addText(double size, int weight, Tone tone, const QString& name = {}) {
        QLabel* label = _styles.make(this, size, weight, tone, name);
        _col->addWidget(label);
        return label;
    }
    // Without an alignment the button spans the column; aligned left it keeps its own width. Its
    // label comes with retranslate() and its action with apply().
    TabroButton* addButton(const QString& key, TabroButtonKind kind, bool full) {
        auto* button = new TabroButton({.kind = kind, .fullWidth = full, .key = key}, this);
        _col->addWidget(button, 0, full ? Qt::Alignment() : Qt::AlignLeft);
        return button;
    }
    TabroProblemSlot* addProblemSlot() {
        auto* slot = new TabroProblemSlot(QStringLiteral("secondFactorProblem"), 0, this);
        _col->addWidget(slot);
        return slot;
    }
    bool busy() const { return _page->busy(); }
    std::optional<QString> stepFailure() const { return _page->failureText(kStep); }
    void restyle() override { _styles.restyle(theme()); }

    TabroSecondFactorPage* _page;
    QVBoxLayout* _col;

private:
    TabroLabelStyles _styles;
};

// The factor's state as the newest status answer gives it; made anew for every answer.
class TabroSecondFactorPage::StatusView : public View {
public:
    // The answer decides which widgets exist and nothing is added later: another state needs
    // another view. Members left null mark the parts this state does without.
    StatusView(TabroSecondFactorPage* page, const QJsonObject& status) : View(page) {
        // The comparison with true accepts a real JSON true and nothing else; a missing member or
        // a text such as "true" counts as off.
        _enabled = status.value(QStringLiteral("enabled")) == QJsonValue(true);
        _required = status.value(QStringLiteral("required")) == QJsonValue(true);
        // Missing means available here, the other way round from the two flags above: only an
        // explicit false brings the notice and takes the button for turning on away.
        const bool available = status.value(QStringLiteral("available")) != QJsonValue(false);
        // An answer without a usable number counts as 0 codes left.
        _left = clampedInt(jsonWhole(status.value(QStringLiteral("backupCodesLeft")), WholeRounding::towardZero,
                                     OutOfRange::clamp)
                               .value_or(0));
        _text = addText(14, 400, Tone::text);
        auto* row = new QHBoxLayout;
        row->setSpacing(10);
        _pill = new TabroPill({}, _enabled ? TabroStatus::success : TabroStatus::neutral, this);
        _pill->setObjectName(QStringLiteral("secondFactorState"));
        row->addWidget(_pill);
        if (_required) {
            // addText() has already put the label in the column. A widget sits in one layout at a
            // time, so adding it to the row takes it out of there.
            _requiredText = addText(13, 500, Tone::muted, QStringLiteral("secondFactorRequired"));
            row->addWidget(_requiredText, 1);
        } else {
            row->addStretch(1);
        }
        _col->addLayout(row);
        if (_enabled)
            _backupLeft = addText(14, 400, Tone::muted, QStringLiteral("backupLeft"));
        if (!available) {
            _unavailable = new TabroNote({}, true, this);
            _unavailable->setObjectName(QStringLiteral("secondFactorUnavailable"));
            _col->addWidget(_unavailable);
        }
        if (!_enabled && available)
            _turnOn = addButton(QStringLiteral("turnOnSecondFactor"), TabroButtonKind::main, true);
        // A factor that is on and required gets no button at all. One that is on and not required
        // can be turned off even while the server says it is unavailable.
        if (_enabled && !_required)
            _turnOff = addButton(QStringLiteral("turnOffSecondFactor"), TabroButtonKind::secondary, false);
        _problem = addProblemSlot();
        // Called by the view itself, after its last widget is made: the base constructor runs
        // before any of these labels exist.
        retranslate();
    }

    // Defined after OffView, whose password field it uses and which has to be complete by then.
    void apply() override;

protected:
    void retranslate() override {
        const TabroStrings& s = TabroStrings::of(this);
        _text->setText(s.secondFactorText());
        const QString state = _enabled ? s.secondFactorOn() : s.secondFactorOff();
        _pill->setLabel(state);
        // The pill paints its text itself, so the words are also given as its accessible name.
        _pill->setAccessibleName(state);
        if (_requiredText)
            _requiredText->setText(s.secondFactorRequired());
        if (_backupLeft)
            _backupLeft->setText(s.backupLeft(_left));
        if (_unavailable)
            _unavailable->setText(s.secondFactorUnavailable());
        if (_turnOn)
            _turnOn->setLabel(s.turnOn());
        if (_turnOff)
            _turnOff->setLabel(s.turnOff());
    }

private:
    bool _enabled;
    bool _required;
    int _left;
    QLabel* _text;
    TabroPill* _pill;
    QLabel* _requiredText = nullptr;
    QLabel* _backupLeft = nullptr;
    TabroNote* _unavailable = nullptr;
    TabroButton* _turnOn = nullptr;
    TabroButton* _turnOff = nullptr;
    TabroProblemSlot* _problem;
};

// The QR code or key of a new set-up and the first code from the app.
class TabroSecondFactorPage::SetupView : public View {
public:
    SetupView(TabroSecondFactorPage* page, TabroTotpSetup setup) : View(page) {
        _text = addText(14, 400, Tone::text);
        _col->addWidget(new TabroTotpSetupView(std::move(setup), this));
        // Has no onCode until the first apply(); until then send() ignores what is typed.
        _field = new TabroCodeField({.autofocus = true}, this);
        _col->addWidget(_field);
        retranslate();
    }
    // Passes the full set each time, autofocus included, because setParams() keeps nothing of the
    // old one. A failed step appears as the field's own error, so this view has no problem slot.
    void apply() override {
        TabroSecondFactorPage* page = _page;
        _field->setParams({.onCode = [page](const QString& code) { page->confirmCode(code); },
                           .error = stepFailure(),
                           .busy = busy(),
                           .autofocus = true});
    }

protected:
    void retranslate() override { _text->setText(TabroStrings::of(this).enrolText()); }

private:
    QLabel* _text;
    TabroCodeField* _field;
};

// The backup codes, once: they go with their stage.
class TabroSecondFactorPage::CodesView : public View {
public:
    CodesView(TabroSecondFactorPage* page, QStringList codes) : View(page) {
        _col->addWidget(new TabroBackupCodesView(std::move(codes), this));
        _saved = addButton(QStringLiteral("backupSaved"), TabroButtonKind::main, true);
        retranslate();
    }
    void apply() override {
        TabroSecondFactorPage* page = _page;
        // The status view from before the set-up still says off. It shows again at once, and
        // load() fetches the state that replaces it.
        _saved->setAction(busy() ? std::function<void()>() : [page] {
            page->enter(Stage::status);
            page->load();
        });
    }

protected:
    void retranslate() override { _saved->setLabel(TabroStrings::of(this).backupSaved()); }

private:
    TabroButton* _saved;
};

// Turning off: the password and a code, kept while the page lives.
class TabroSecondFactorPage::OffView : public View {
public:
    explicit OffView(TabroSecondFactorPage* page) : View(page) {
        _text = addText(14, 400, Tone::text);
        _passwordLabel = new TabroFieldLabel({}, this);
        _col->addWidget(_passwordLabel);
        password = new QLineEdit(this);
        password->setObjectName(QStringLiteral("offPassword"));
        password->setEchoMode(QLineEdit::Password);
        _col->addWidget(password);
        _codeLabel = new TabroFieldLabel({}, this);
        _col->addWidget(_codeLabel);
        code = new QLineEdit(this);
        code->setObjectName(QStringLiteral("offCode"));
        code->setInputMethodHints(Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase | Qt::ImhSensitiveData);
        _col->addWidget(code);
        // This connection stays while a call runs, unlike the actions of the buttons, so it checks
        // busy() itself.
        connect(code, &QLineEdit::returnPressed, this, [page] {
            if (!page->busy())
                page->turnOff();
        });
        _problem = addProblemSlot();
        _confirm = addButton(QStringLiteral("confirmTurnOff"), TabroButtonKind::danger, true);
        _cancel = addButton(QStringLiteral("cancelTurnOff"), TabroButtonKind::row, false);
        retranslate();
    }
    // While a step runs, the inputs are off and both buttons have no action, so it can be neither
    // repeated nor cancelled from here.
    void apply() override {
        TabroSecondFactorPage* page = _page;
        password->setEnabled(!busy());
        code->setEnabled(!busy());
        _problem->setProblem(stepFailure());
        _confirm->setAction(busy() ? std::function<void()>() : [page] { page->turnOff(); });
        _cancel->setAction(busy() ? std::function<void()>() : [page] {
            // The steps share one failure, which the status view shows too; without this a refused
            // password would still be reported there after cancelling.
            page->_calls.clearFailure(kStep);
            page->enter(Stage::status);
        });
    }

    // Public because the page reads and clears both fields in turnOff() and the status view puts
    // the focus in the first.
    QLineEdit* password;
    QLineEdit* code;

protected:
    void retranslate() override {
        const TabroStrings& s = TabroStrings::of(this);
        _text->setText(s.turnOffText());
        _passwordLabel->label()->setText(s.password());
        _codeLabel->label()->setText(s.codeLabel());
        _confirm->setLabel(s.turnOff());
        _cancel->setLabel(s.cancel());
    }

private:
    QLabel* _text;
    TabroFieldLabel* _passwordLabel;
    TabroFieldLabel* _codeLabel;
    TabroProblemSlot* _problem;
    TabroButton* _confirm;
    TabroButton* _cancel;
};

void TabroSecondFactorPage::StatusView::apply() {
    TabroSecondFactorPage* page = _page;
    if (_turnOn)
        _turnOn->setAction(busy() ? std::function<void()>() : [page] { page->begin(); });
    if (_turnOff)
        _turnOff->setAction(busy() ? std::function<void()>() : [page] {
            // Drops the failure of an earlier attempt to turn on, so the off view does not open
            // with it.
            page->_calls.clearFailure(kStep);
            page->enter(Stage::off);
            // Comes after enter(), which makes the off view on the first visit and shows it;
            // before that _off may be null.
            page->_off->password->setFocus();
        });
    _problem->setProblem(stepFailure());
}

TabroSecondFactorPage::TabroSecondFactorPage(TabroCoreSecondFactor core, QWidget* parent)
    : TabroControl(parent), _core(std::move(core)) {
    setObjectName(QStringLiteral("secondFactorPage"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    _title = tabroMakeLabel(this, {});
    _title->setObjectName(QStringLiteral("secondFactorTitle"));
    _title->setContentsMargins(24, 16, 24, 12);
    outer->addWidget(_title);
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    outer->addWidget(scroll, 1);
    // Made without a parent, as the scroll area takes ownership in setWidget() below.
    auto* holder = new QWidget;
    auto* row = new QHBoxLayout(holder);
    row->setContentsMargins(24, 8, 24, 24);
    auto* column = new QWidget(holder);
    column->setMaximumWidth(480);
    row->addStretch(1);
    // With 1000 against 1 on each side the column takes nearly all the width until it reaches its
    // 480; beyond that the two stretches share the rest evenly and keep it in the middle.
    row->addWidget(column, 1000);
    row->addStretch(1);
    _column = new QVBoxLayout(column);
    _column->setContentsMargins(0, 0, 0, 0);
    _column->setSpacing(14);
    scroll->setWidget(holder);

    auto* spinner = new QProgressBar(column);
    spinner->setObjectName(QStringLiteral("secondFactorLoading"));
    // An empty range makes the bar show activity without a percentage.
    spinner->setRange(0, 0);
    spinner->setTextVisible(false);
    spinner->setFixedSize(120, 4);
    _loading = spinner;
    _column->addWidget(_loading, 0, Qt::AlignHCenter);
    _loadError = new TabroProblemSlot(QStringLiteral("secondFactorLoadError"), 0, column);
    _column->addWidget(_loadError);
    // Must stay the last item: load() and enter() insert views at count() - 1, just before it,
    // which keeps the content at the top.
    _column->addStretch(1);

    // Connected before load() starts the first call, so no change of that call is missed.
    connect(&_calls, &TabroScreenCalls::changed, this, &TabroSecondFactorPage::apply);
    retranslate();
    restyle();
    load();
}

TabroSecondFactorPage::~TabroSecondFactorPage() = default;

bool TabroSecondFactorPage::busy() const {
    return _calls.busy(kStep);
}

// The optional tells no failure from a failure whose message is empty; apply() and the views test
// whether it is filled and not the text.
std::optional<QString> TabroSecondFactorPage::failureText(const QString& key) const {
    const std::exception_ptr failure = _calls.failure(key);
    return failure ? std::optional<QString>(_core.messageOf(failure)) : std::nullopt;
}

void TabroSecondFactorPage::retranslate() {
    _title->setText(TabroStrings::of(this).secondFactor());
}

void TabroSecondFactorPage::restyle() {
    tabroStyleLabel(_title, 22, 700, theme().neutrals.text);
}

void TabroSecondFactorPage::load() {
    // Only the newest load shows; each answer brings its own status view.
    _calls.start(
        kStatus, [core = _core] { return core.status(); },
        [this](const QJsonObject& status) {
            // With the progress bar, the problem slot and the stretch in the column, count() is 3
            // and the first view goes in at 2. The old view is dropped after that, and its
            // pointer, null on the first load, is replaced so that apply() deals with the new one.
            auto* fresh = new StatusView(this, status);
            _column->insertWidget(_column->count() - 1, fresh);
            tabroDropLater(_status);
            _status = fresh;
        });
}

// The stage changes when the answer is there. Until then the status view stays, with its buttons
// idle, and if the call fails it shows the reason.
void TabroSecondFactorPage::begin() {
    _calls.start(
        kStep, [core = _core] { return core.setup(); },
        [this](TabroTotpSetup setup) { enter(Stage::setup, new SetupView(this, std::move(setup))); });
}

// On success the codes view takes the place of the setup view through enter(). On failure the
// setup view stays, so the user can try another code with the same key.
void TabroSecondFactorPage::confirmCode(const QString& code) {
    _calls.start(
        kStep, [core = _core, code] { return core.confirm(code); },
        [this](QStringList codes) { enter(Stage::codes, new CodesView(this, std::move(codes))); });
}

void TabroSecondFactorPage::turnOff() {
    // The values are read now and captured by value, so the call does not depend on the fields.
    // The password goes out exactly as typed, since a space can be part of it; the code is
    // trimmed.
    const QString password = _off->password->text();
    const QString code = _off->code->text().trimmed();
    _calls.start(
        kStep, [core = _core, password, code] { return core.disable(password, code); },
        [this] {
            // The off view is used again on the next visit and would otherwise still hold both
            // values.
            _off->password->clear();
            _off->code->clear();
            enter(Stage::status);
            load();
        });
}

// Moves to a stage. Setup and codes bring a fresh view, kept in _stageView until the next change;
// status and off have pointers of their own and come without one, which drops the view of the
// stage before.
void TabroSecondFactorPage::enter(Stage stage, View* fresh) {
    if (_stageView && _stageView != fresh) {
        tabroDropLater(_stageView);
        _stageView = nullptr;
    }
    if (fresh) {
        _column->insertWidget(_column->count() - 1, fresh);
        _stageView = fresh;
    }
    // Made on the first visit and reused afterwards, so page code may use _off once this stage has
    // been entered.
    if (stage == Stage::off && !_off) {
        _off = new OffView(this);
        _column->insertWidget(_column->count() - 1, _off);
    }
    // Set before apply(), which picks the visible view by it.
    _stage = stage;
    apply();
}

void TabroSecondFactorPage::apply() {
    const std::optional<QString> loadError = failureText(kStatus);
    // A failed load shows alone, with its retry; a page without a status yet shows it loading.
    _loadError->setProblem(loadError, [this] { load(); });
    // During a reload the old status view stays up, as _status is replaced when the answer
    // arrives. The spinner is therefore for the time before the first answer.
    const bool ready = !loadError && _status;
    _loading->setVisible(!loadError && !_status);
    View* current = _stage == Stage::status ? _status : _stage == Stage::off ? _off : _stageView;
    // Hidden views are brought up to date as well, so one that is shown later already has the
    // right actions and failure. Views that do not exist yet are skipped.
    for (View* view : {static_cast<View*>(_status), static_cast<View*>(_off), _stageView}) {
        if (!view)
            continue;
        view->setVisible(ready && view == current);
        view->apply();
    }
}

#include "moc_second_factor.cpp"
