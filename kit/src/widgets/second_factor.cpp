#include "widgets/second_factor.h"

#include "async/spawn.h"
#include "connect/entry_layout.h"
#include "format/json_number.h"
#include "i18n/tabro_strings.h"
#include "native/tabro_clipboard.h"
#include "widgets/controls.h"
#include "widgets/screen_parts.h"

#include <QHBoxLayout>
#include <QJsonArray>
#include <QLabel>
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
    const QJsonObject o = json.toObject();
    const QJsonValue uri = o.value(QStringLiteral("otpauthUri"));
    const QJsonValue key = o.value(QStringLiteral("key"));
    const QJsonValue account = o.value(QStringLiteral("account"));
    if (!json.isObject() || !uri.isString() || !key.isString() || !account.isString())
        throw TabroSecondFactorFormatError("second-factor setup: otpauthUri, key and account must be texts");
    return {uri.toString(), key.toString(), account.toString()};
}

TabroCoreSecondFactor::TabroCoreSecondFactor(Get get, Post post, MessageOf messageOf)
    : _get(std::move(get)), _post(std::move(post)), _messageOf(std::move(messageOf)) {}

QCoro::Task<QJsonObject> TabroCoreSecondFactor::status() const {
    const Get get = _get;
    const QString path = QStringLiteral("/me/second-factor");
    const QJsonValue answer = co_await get(path);
    if (!answer.isObject())
        throw TabroSecondFactorFormatError("second-factor status: not an object");
    co_return answer.toObject();
}

QCoro::Task<TabroTotpSetup> TabroCoreSecondFactor::setup() const {
    const Post post = _post;
    const QString path = QStringLiteral("/me/second-factor/setup");
    const QJsonValue answer = co_await post(path, QJsonObject{});
    co_return TabroTotpSetup::fromJson(answer);
}

QCoro::Task<QStringList> TabroCoreSecondFactor::confirm(QString code) const {
    const Post post = _post;
    const QString path = QStringLiteral("/me/second-factor/confirm");
    const QJsonObject body{{QStringLiteral("code"), code}};
    const QJsonValue answer = co_await post(path, body);
    const QJsonValue list = answer.toObject().value(QStringLiteral("backupCodes"));
    if (!list.isArray())
        throw TabroSecondFactorFormatError("second-factor confirm: backupCodes missing");
    QStringList codes;
    for (const QJsonValue& v : list.toArray()) {
        if (!v.isString())
            throw TabroSecondFactorFormatError("second-factor confirm: a backup code is not a text");
        codes.append(v.toString());
    }
    co_return codes;
}

QCoro::Task<void> TabroCoreSecondFactor::disable(QString password, QString code) const {
    const Post post = _post;
    const QString path = QStringLiteral("/me/second-factor/disable");
    const QJsonObject body{{QStringLiteral("password"), password}, {QStringLiteral("code"), code}};
    co_await post(path, body);
}

QString TabroCoreSecondFactor::messageOf(std::exception_ptr error) const {
    return _messageOf ? _messageOf(error) : QString();
}

// ---- shared bits

namespace {

QLabel* textLabel(QWidget* parent, const QString& text, double size, int weight, const QColor& color) {
    auto* label = tabroMakeLabel(parent, text);
    tabroStyleLabel(label, size, weight, color);
    return label;
}

// Puts a text on the clipboard and says so for 2 s beside the button.
class CopiedNote : public QLabel {
public:
    explicit CopiedNote(QWidget* parent) : QLabel(parent), _timer(new QTimer(this)) {
        setObjectName(QStringLiteral("copiedNote"));
        setTextFormat(Qt::PlainText);
        _timer->setSingleShot(true);
        _timer->setInterval(2000);
        connect(_timer, &QTimer::timeout, this, &QLabel::hide);
        hide();
    }
    void copy(const QString& text) {
        TabroClipboard::write(text);
        setText(TabroStrings::of(this).copied());
        tabroStyleLabel(this, 13, 500, TabroTheme::of(this).status(TabroStatus::success).foreground);
        show();
        _timer->start();
    }

private:
    QTimer* _timer;
};

TabroButton* copyButton(const QString& label, const QString& key, std::function<void()> action) {
    TabroButtonParams p{label, std::move(action)};
    p.kind = TabroButtonKind::secondary;
    p.icon = QIcon::fromTheme(QStringLiteral("edit-copy"));
    p.key = key;
    return new TabroButton(p);
}

// Cells of a fixed width that flow into lines.
class CodeCells : public QWidget {
public:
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
        QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
    }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return place(width, false); }
    QSize sizeHint() const override { return {kCell * 2 + kAcross, heightForWidth(kCell * 2 + kAcross)}; }
    QSize minimumSizeHint() const override { return {kCell, heightForWidth(kCell)}; }

protected:
    void resizeEvent(QResizeEvent*) override { place(width(), true); }

private:
    static constexpr int kCell = 120, kAcross = 24, kDown = 8;
    int place(int width, bool apply) const {
        const int perLine = std::max(1, (width + kAcross) / (kCell + kAcross));
        const int lineHeight = _cells.empty() ? 0 : _cells.front()->sizeHint().height();
        int lines = 0;
        for (size_t i = 0; i < _cells.size(); ++i) {
            const int line = int(i) / perLine, at = int(i) % perLine;
            lines = line + 1;
            if (apply)
                _cells[i]->setGeometry(at * (kCell + kAcross), line * (lineHeight + kDown), kCell,
                                       lineHeight);
        }
        return lines ? lines * lineHeight + (lines - 1) * kDown : 0;
    }
    std::vector<QLabel*> _cells;
};

class BorderedBox : public TabroControl {
public:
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
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
    }
};

} // namespace

// ---- QR code

TabroQrCode::TabroQrCode(const QString& text, int size, QWidget* parent) : TabroControl(parent), _text(text) {
    setObjectName(QStringLiteral("totpQr"));
    setFixedSize(size, size);
    const QByteArray utf8 = text.toUtf8();
    if (QRcode* code = QRcode_encodeString8bit(utf8.constData(), 0, QR_ECLEVEL_M)) {
        _modules = code->width;
        _dark.resize(qsizetype(_modules) * _modules);
        for (int i = 0; i < _modules * _modules; ++i)
            _dark[i] = char(code->data[i] & 1);
        QRcode_free(code);
    }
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
    const int module = std::max(1, std::min(width(), height()) / (_modules + 2 * quiet));
    const int side = module * _modules;
    const QPoint origin((width() - side) / 2, (height() - side) / 2);
    p.setRenderHint(QPainter::Antialiasing, false);
    for (int y = 0; y < _modules; ++y)
        for (int x = 0; x < _modules; ++x)
            if (_dark[y * _modules + x])
                p.fillRect(origin.x() + x * module, origin.y() + y * module, module, module, Qt::black);
}

// ---- setup view

TabroTotpSetupView::TabroTotpSetupView(TabroTotpSetup setup, QWidget* parent)
    : TabroControl(parent), _setup(std::move(setup)) {
    const TabroStrings& s = TabroStrings::of(this);
    const TabroTheme& t = theme();
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(10);
    auto* qr = new TabroQrCode(_setup.otpauthUri, 184, this);
    qr->setAccessibleName(s.enrolTitle());
    col->addWidget(qr, 0, Qt::AlignHCenter);
    col->addSpacing(6);
    col->addWidget(textLabel(this, s.totpKey(), 14, 500, t.neutrals.muted));
    auto* row = new QHBoxLayout;
    row->setSpacing(12);
    auto* key = tabroMakeLabel(this, _setup.key);
    key->setObjectName(QStringLiteral("totpKey"));
    key->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont keyFont = tabroKitFont(17, 600);
    keyFont.setLetterSpacing(QFont::AbsoluteSpacing, 2);
    key->setFont(keyFont);
    key->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(tabroCss(t.neutrals.text)));
    row->addWidget(key, 1);
    auto* note = new CopiedNote(this);
    const QString plainKey = QString(_setup.key).remove(QRegularExpression(QStringLiteral("\\s")));
    row->addWidget(note);
    row->addWidget(
        copyButton(s.copyKey(), QStringLiteral("copyTotpKey"), [note, plainKey] { note->copy(plainKey); }));
    col->addLayout(row);
    auto* account = textLabel(this, s.totpAccount(_setup.account), 13, 400, t.neutrals.muted);
    account->setObjectName(QStringLiteral("totpAccount"));
    col->addWidget(account);
}

// ---- backup codes

TabroBackupCodesView::TabroBackupCodesView(QStringList codes, QWidget* parent)
    : TabroControl(parent), _codes(std::move(codes)) {
    const TabroStrings& s = TabroStrings::of(this);
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(12);
    col->addWidget(textLabel(this, s.backupText(), 14, 400, theme().neutrals.text));
    auto* box = new BorderedBox(new CodeCells(_codes, nullptr), this);
    box->setObjectName(QStringLiteral("backupCodes"));
    col->addWidget(box);
    auto* row = new QHBoxLayout;
    auto* note = new CopiedNote(this);
    const QString all = _codes.join(QLatin1Char('\n'));
    row->addWidget(
        copyButton(s.copyCodes(), QStringLiteral("copyBackupCodes"), [note, all] { note->copy(all); }));
    row->addWidget(note);
    row->addStretch(1);
    col->addLayout(row);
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
    connect(_input, &QLineEdit::textEdited, this, &TabroCodeField::edited);
    connect(_input, &QLineEdit::returnPressed, this, &TabroCodeField::send);
    col->addWidget(_input);
    _hint = tabroMakeLabel(this, {});
    col->addWidget(_hint);
    _error = tabroMakeLabel(this, {});
    _error->setObjectName(QStringLiteral("codeError"));
    col->addWidget(_error);
    if (_params.backupAllowed) {
        _switch = new TabroButton(TabroButtonParams{}, this);
        col->addWidget(_switch, 0, Qt::AlignLeft);
    }
    apply();
    restyle();
}

void TabroCodeField::setParams(TabroCodeFieldParams params) {
    const bool newError = params.error && params.error != _params.error;
    const bool freed = _params.busy && !params.busy;
    _params = std::move(params);
    // The next code goes into an empty field.
    if (newError && !_backup)
        _input->clear();
    apply();
    // The input lost the focus while it was off; the user types on without clicking.
    if (freed && _params.autofocus)
        _input->setFocus();
}

void TabroCodeField::apply() {
    const TabroStrings& s = TabroStrings::of(this);
    _label->setText(_backup ? s.backupCode() : s.codeLabel());
    _input->setObjectName(_backup ? QStringLiteral("backupCode") : QStringLiteral("totpCode"));
    _input->setMaxLength(_backup ? 9 : 6);
    if (_backup)
        _input->setValidator(nullptr);
    else if (!_input->validator())
        _input->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,6}")), _input));
    _input->setInputMethodHints(Qt::ImhNoPredictiveText | Qt::ImhSensitiveData |
                                (_backup ? Qt::ImhPreferUppercase : Qt::ImhDigitsOnly));
    QFont font = tabroKitFont(24, 600);
    font.setLetterSpacing(QFont::AbsoluteSpacing, _backup ? 3 : 8);
    _input->setFont(font);
    // The application sheet sizes every input; the code is set large on top of it.
    _input->setStyleSheet(
        QStringLiteral("QLineEdit { font-size: 24px; font-weight: 600; letter-spacing: %1px; }")
            .arg(_backup ? 3 : 8));
    _input->setEnabled(!_params.busy);
    _hint->setText(s.backupCodeText());
    _hint->setVisible(_backup);
    _error->setText(_params.error.value_or(QString()));
    _error->setVisible(_params.error.has_value());
    _input->setProperty("error", _params.error.has_value());
    _input->style()->unpolish(_input);
    _input->style()->polish(_input);
    if (_switch) {
        TabroButtonParams p{_backup ? s.useAppCode() : s.useBackupCode()};
        p.kind = TabroButtonKind::row;
        p.compact = true;
        p.key = QStringLiteral("switchCodeKind");
        if (!_params.busy)
            p.action = [this] { toggle(); };
        _switch->setParams(p);
    }
}

void TabroCodeField::restyle() {
    tabroStyleLabel(_label, 14, 500, theme().neutrals.text);
    tabroStyleLabel(_hint, 13, 400, theme().neutrals.muted);
    tabroStyleLabel(_error, 13, 500, theme().status(TabroStatus::problem).foreground);
    _error->setMaximumHeight(QFontMetrics(_error->font()).lineSpacing() * 4 + 2);
}

void TabroCodeField::showEvent(QShowEvent* event) {
    TabroControl::showEvent(event);
    if (_params.autofocus)
        _input->setFocus();
}

void TabroCodeField::edited(const QString& text) {
    if (_backup) {
        const QString upper = text.toUpper();
        if (upper != text) {
            const int at = _input->cursorPosition();
            _input->setText(upper);
            _input->setCursorPosition(at);
        }
        return;
    }
    if (text.size() == 6)
        send();
}

void TabroCodeField::send() {
    const QString code = _input->text().trimmed();
    if (code.isEmpty() || _params.busy || !_params.onCode)
        return;
    _params.onCode(code);
}

void TabroCodeField::toggle() {
    _backup = !_backup;
    _input->clear();
    apply();
    _input->setFocus();
}

// ---- page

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
    auto* holder = new QWidget;
    auto* row = new QHBoxLayout(holder);
    row->setContentsMargins(24, 8, 24, 24);
    auto* column = new QWidget(holder);
    column->setMaximumWidth(480);
    _column = new QVBoxLayout(column);
    _column->setContentsMargins(0, 0, 0, 0);
    row->addStretch(1);
    row->addWidget(column, 1000);
    row->addStretch(1);
    scroll->setWidget(holder);

    _password = new QLineEdit(this);
    _password->setObjectName(QStringLiteral("offPassword"));
    _password->setEchoMode(QLineEdit::Password);
    _password->hide();
    _offCode = new QLineEdit(this);
    _offCode->setObjectName(QStringLiteral("offCode"));
    _offCode->setInputMethodHints(Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase | Qt::ImhSensitiveData);
    connect(_offCode, &QLineEdit::returnPressed, this, [this] {
        if (!_busy)
            turnOff();
    });
    _offCode->hide();
    rebuild();
    load();
}

void TabroSecondFactorPage::load() {
    _loadError.reset();
    rebuild();
    const int generation = ++_loadGeneration;
    QPointer<TabroSecondFactorPage> self(this);
    const TabroCoreSecondFactor core = _core;
    spawn(
        [self, core, generation]() -> QCoro::Task<void> {
            std::optional<QJsonObject> status;
            std::optional<QString> error;
            try {
                status = co_await core.status();
            } catch (...) {
                error = core.messageOf(std::current_exception());
            }
            // The newest load wins.
            if (!self || generation != self->_loadGeneration)
                co_return;
            if (status)
                self->_status = status;
            self->_loadError = error;
            self->rebuild();
        },
        QStringLiteral("second factor status"));
}

void TabroSecondFactorPage::run(Action action) {
    _busy = true;
    _error.reset();
    rebuild();
    QPointer<TabroSecondFactorPage> self(this);
    const TabroCoreSecondFactor core = _core;
    spawn(
        [self, core, action]() -> QCoro::Task<void> {
            std::optional<QString> error;
            try {
                co_await action(self);
            } catch (...) {
                error = core.messageOf(std::current_exception());
            }
            if (!self)
                co_return;
            self->_busy = false;
            self->_error = error;
            self->rebuild();
        },
        QStringLiteral("second factor"));
}

void TabroSecondFactorPage::begin() {
    const TabroCoreSecondFactor core = _core;
    run([core](QPointer<TabroSecondFactorPage> page) -> QCoro::Task<void> {
        TabroTotpSetup setup = co_await core.setup();
        if (!page)
            co_return;
        page->_setup = setup;
        page->_stage = Stage::setup;
    });
}

void TabroSecondFactorPage::confirmCode(const QString& code) {
    const TabroCoreSecondFactor core = _core;
    run([core, code](QPointer<TabroSecondFactorPage> page) -> QCoro::Task<void> {
        QStringList codes = co_await core.confirm(code);
        if (!page)
            co_return;
        page->_codes = codes;
        page->_setup.reset();
        page->_stage = Stage::codes;
    });
}

void TabroSecondFactorPage::turnOff() {
    const TabroCoreSecondFactor core = _core;
    const QString password = _password->text();
    const QString code = _offCode->text().trimmed();
    run([core, password, code](QPointer<TabroSecondFactorPage> page) -> QCoro::Task<void> {
        co_await core.disable(password, code);
        if (!page)
            co_return;
        page->_password->clear();
        page->_offCode->clear();
        page->_stage = Stage::status;
        page->load();
    });
}

void TabroSecondFactorPage::rebuild() {
    const TabroStrings& s = TabroStrings::of(this);
    const TabroTheme& t = theme();
    tabroStyleLabel(_title, 22, 700, t.neutrals.text);
    _title->setText(s.secondFactor());

    QWidget* focused = focusWidget();
    // Take the lasting inputs out before the old content goes.
    for (QWidget* keep : {static_cast<QWidget*>(_password), static_cast<QWidget*>(_offCode)}) {
        keep->hide();
        keep->setParent(this);
    }
    if (_codeField && _stage != Stage::setup) {
        tabroDropLater(_codeField);
        _codeField = nullptr;
    }
    if (_codeField) {
        _codeField->hide();
        _codeField->setParent(this);
    }
    tabroDropLater(_content);
    _content = new QWidget;
    auto* col = new QVBoxLayout(_content);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(14);
    _column->addWidget(_content);
    _content->show();
    const auto add = [col](QWidget* w) {
        col->addWidget(w);
        return w;
    };
    const auto problem = [&](const QString& text) {
        add(new TabroEntryProblem(text))->setObjectName(QStringLiteral("secondFactorProblem"));
    };
    const auto button = [&](const QString& label, const QString& key, TabroButtonKind kind, bool full,
                            std::function<void()> action) {
        TabroButtonParams p{label, _busy ? std::function<void()>() : std::move(action)};
        p.key = key;
        p.kind = kind;
        p.fullWidth = full;
        auto* b = new TabroButton(p);
        col->addWidget(b, 0, full ? Qt::Alignment() : Qt::AlignLeft);
        return b;
    };

    if (_loadError) {
        add(new TabroEntryProblem(*_loadError, [this] {
            load();
        }))->setObjectName(QStringLiteral("secondFactorLoadError"));
    } else if (!_status) {
        auto* spinner = new QProgressBar;
        spinner->setObjectName(QStringLiteral("secondFactorLoading"));
        spinner->setRange(0, 0);
        spinner->setTextVisible(false);
        spinner->setFixedSize(120, 4);
        col->addWidget(spinner, 0, Qt::AlignHCenter);
    } else {
        switch (_stage) {
        case Stage::status: {
            const QJsonObject& st = *_status;
            const bool enabled = st.value(QStringLiteral("enabled")) == QJsonValue(true);
            const bool required = st.value(QStringLiteral("required")) == QJsonValue(true);
            const bool available = st.value(QStringLiteral("available")) != QJsonValue(false);
            const int left = clampedInt(jsonWhole(st.value(QStringLiteral("backupCodesLeft")),
                                                  WholeRounding::towardZero, OutOfRange::clamp)
                                            .value_or(0));
            add(textLabel(nullptr, s.secondFactorText(), 14, 400, t.neutrals.text));
            auto* row = new QHBoxLayout;
            row->setSpacing(10);
            const QString stateText = enabled ? s.secondFactorOn() : s.secondFactorOff();
            auto* pill = new TabroPill(stateText, enabled ? TabroStatus::success : TabroStatus::neutral);
            pill->setObjectName(QStringLiteral("secondFactorState"));
            pill->setAccessibleName(stateText);
            row->addWidget(pill);
            if (required) {
                auto* req = textLabel(nullptr, s.secondFactorRequired(), 13, 500, t.neutrals.muted);
                req->setObjectName(QStringLiteral("secondFactorRequired"));
                row->addWidget(req, 1);
            } else {
                row->addStretch(1);
            }
            col->addLayout(row);
            if (enabled)
                add(textLabel(nullptr, s.backupLeft(left), 14, 400, t.neutrals.muted))
                    ->setObjectName(QStringLiteral("backupLeft"));
            if (!available)
                add(new TabroNote(s.secondFactorUnavailable(), true))
                    ->setObjectName(QStringLiteral("secondFactorUnavailable"));
            if (!enabled && available)
                button(s.turnOn(), QStringLiteral("turnOnSecondFactor"), TabroButtonKind::main, true,
                       [this] { begin(); });
            if (enabled && !required)
                button(s.turnOff(), QStringLiteral("turnOffSecondFactor"), TabroButtonKind::secondary, false,
                       [this] {
                           _error.reset();
                           _stage = Stage::off;
                           rebuild();
                           _password->setFocus();
                       });
            if (_error)
                problem(*_error);
            break;
        }
        case Stage::setup: {
            add(textLabel(nullptr, s.enrolText(), 14, 400, t.neutrals.text));
            if (_setup)
                add(new TabroTotpSetupView(*_setup));
            TabroCodeFieldParams p;
            p.onCode = [this](const QString& code) { confirmCode(code); };
            p.error = _error;
            p.busy = _busy;
            p.autofocus = true;
            if (_codeField)
                _codeField->setParams(p);
            else
                _codeField = new TabroCodeField(p);
            add(_codeField)->show();
            break;
        }
        case Stage::codes:
            add(new TabroBackupCodesView(_codes));
            button(s.backupSaved(), QStringLiteral("backupSaved"), TabroButtonKind::main, true, [this] {
                _codes.clear();
                _stage = Stage::status;
                load();
            });
            break;
        case Stage::off: {
            add(textLabel(nullptr, s.turnOffText(), 14, 400, t.neutrals.text));
            add(new TabroFieldLabel(s.password()));
            add(_password)->show();
            add(new TabroFieldLabel(s.codeLabel()));
            add(_offCode)->show();
            _password->setEnabled(!_busy);
            _offCode->setEnabled(!_busy);
            if (_error)
                problem(*_error);
            button(s.turnOff(), QStringLiteral("confirmTurnOff"), TabroButtonKind::danger, true,
                   [this] { turnOff(); });
            button(s.cancel(), QStringLiteral("cancelTurnOff"), TabroButtonKind::row, false, [this] {
                _error.reset();
                _stage = Stage::status;
                rebuild();
            });
            break;
        }
        }
    }
    col->addStretch(1);
    if (focused &&
        (focused == _password || focused == _offCode || (_codeField && _codeField->isAncestorOf(focused))) &&
        focused->isEnabled())
        focused->setFocus();
}
