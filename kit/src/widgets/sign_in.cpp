#include "widgets/sign_in.h"

#include "async/spawn.h"
#include "connect/network_mark.h"
#include "i18n/tabro_language.h"
#include "i18n/tabro_strings.h"
#include "theme/tabro_theme_data.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/second_factor.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QVBoxLayout>

namespace {
// An eye, struck through while the text is shown (the action then hides it).
QIcon eyeIcon(const QColor& colour, bool struck) {
    QPixmap pixmap(40, 40);
    pixmap.fill(Qt::transparent);
    pixmap.setDevicePixelRatio(2);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QPen pen(colour, 1.6);
    p.setPen(pen);
    QPainterPath eye;
    eye.moveTo(2, 10);
    eye.quadTo(10, 2, 18, 10);
    eye.quadTo(10, 18, 2, 10);
    p.drawPath(eye);
    p.drawEllipse(QPointF(10, 10), 2.8, 2.8);
    if (struck)
        p.drawLine(QPointF(4, 16), QPointF(16, 4));
    p.end();
    return QIcon(pixmap);
}

qsizetype lengthAsTyped(const QString& text) {
    return text.toUcs4().size();
}
} // namespace

TabroSignInScreen::TabroSignInScreen(Params params, QWidget* parent)
    : TabroControl(parent), _params(std::move(params)) {
    setObjectName(QStringLiteral("signInScreen"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    TabroEntryLayout::Params frame;
    frame.app = _params.app;
    frame.title = _params.title;
    frame.language = _params.language;
    frame.onSettings = _params.onSettings;
    frame.clock = _params.clock;
    _layout = new TabroEntryLayout(frame, this);
    outer->addWidget(_layout);

    _login = new QLineEdit(this);
    _login->setObjectName(QStringLiteral("login"));
    _login->setInputMethodHints(Qt::ImhNoAutoUppercase | Qt::ImhNoPredictiveText);
    connect(_login, &QLineEdit::textEdited, this, [this](const QString& text) {
        const TabroEditValue shown =
            TabroPhoneFormatter().formatEditUpdate({}, {text, _login->cursorPosition()});
        if (shown.text != text) {
            _login->setText(shown.text);
            _login->setCursorPosition(shown.cursor);
        }
    });
    connect(_login, &QLineEdit::returnPressed, this, [this] { _password->setFocus(Qt::TabFocusReason); });
    _password = secretField(QStringLiteral("password"));
    connect(_password, &QLineEdit::returnPressed, this, &TabroSignInScreen::submit);
    _newPassword = secretField(QStringLiteral("newPassword"));
    connect(_newPassword, &QLineEdit::returnPressed, this, [this] { _repeat->setFocus(Qt::TabFocusReason); });
    _repeat = secretField(QStringLiteral("repeat"));
    connect(_repeat, &QLineEdit::returnPressed, this, [this] {
        if (_codeNeeded)
            _newCode->setFocus(Qt::TabFocusReason);
        else
            savePassword();
    });
    _newCode = new QLineEdit(this);
    _newCode->setObjectName(QStringLiteral("newPasswordCode"));
    _newCode->setInputMethodHints(Qt::ImhDigitsOnly | Qt::ImhNoPredictiveText);
    connect(_newCode, &QLineEdit::returnPressed, this, &TabroSignInScreen::savePassword);
    for (auto [field, key] : {std::pair{_newPassword, u"newPassword"_qs}, std::pair{_repeat, u"repeat"_qs},
                              std::pair{_newCode, u"code"_qs}}) {
        connect(field, &QLineEdit::textEdited, this, [this, key] {
            if (_fieldErrors.remove(key) > 0)
                rebuild();
        });
    }
    for (QLineEdit* field : {_login, _password, _newPassword, _repeat, _newCode})
        field->setMinimumHeight(44);

    // The switch on this very screen changes the language: the texts follow at once.
    if (_params.language)
        connect(_params.language, &TabroLanguage::changed, this, &TabroSignInScreen::rebuild);
    rebuild();
}

TabroSignInScreen::~TabroSignInScreen() = default;

namespace {
// The code steps are rare: their fields are made when a code is first asked for, not with the screen.
TabroCodeField* hiddenCodeField(TabroCodeFieldParams params, const QString& name, QWidget* parent) {
    auto* field = new TabroCodeField(std::move(params), parent);
    field->setObjectName(name);
    field->hide();
    return field;
}
} // namespace

TabroCodeField* TabroSignInScreen::codeField() const {
    if (!_codeField) {
        TabroCodeFieldParams code;
        code.backupAllowed = true;
        code.autofocus = true;
        _codeField = hiddenCodeField(code, QStringLiteral("signInCode"), const_cast<TabroSignInScreen*>(this));
    }
    return _codeField;
}

TabroCodeField* TabroSignInScreen::enrolCodeField() const {
    if (!_enrolCodeField)
        _enrolCodeField = hiddenCodeField({}, QStringLiteral("enrolCode"), const_cast<TabroSignInScreen*>(this));
    return _enrolCodeField;
}

QLineEdit* TabroSignInScreen::secretField(const QString& key) {
    auto* field = new QLineEdit(this);
    field->setObjectName(key);
    field->setEchoMode(QLineEdit::Password);
    field->setInputMethodHints(Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText);
    if (key != u"repeat") {
        auto* reveal = field->addAction(QIcon(), QLineEdit::TrailingPosition);
        reveal->setObjectName(key + u"Reveal");
        connect(reveal, &QAction::triggered, this, &TabroSignInScreen::toggleReveal);
        _revealActions << reveal;
    }
    return field;
}

void TabroSignInScreen::setBusyFromOutside(bool busy) {
    if (_params.busy == busy)
        return;
    _params.busy = busy;
    rebuild();
}

void TabroSignInScreen::setRemember(std::optional<bool> remember) {
    if (_params.remember == remember)
        return;
    _params.remember = remember;
    rebuild();
}

void TabroSignInScreen::setSubtitle(const QString& subtitle) {
    if (_params.subtitle == subtitle)
        return;
    _params.subtitle = subtitle;
    rebuild();
}

void TabroSignInScreen::setLink(std::optional<NetworkLink> link) {
    if (_params.link == link)
        return;
    _params.link = std::move(link);
    rebuild();
}

void TabroSignInScreen::showEvent(QShowEvent* event) {
    TabroControl::showEvent(event);
    if (tabroHasHardKeyboard() && _step == Step::password && !_login->hasFocus() && !_password->hasFocus())
        _login->setFocus(Qt::OtherFocusReason);
}

void TabroSignInScreen::toggleReveal() {
    _reveal = !_reveal;
    rebuild();
}

void TabroSignInScreen::submit() {
    if (_step != Step::password)
        return;
    const QString login = _login->text();
    const QString password = _password->text();
    if (login.trimmed().isEmpty() || password.isEmpty())
        return;
    auto signIn = _params.signIn;
    if (!signIn)
        return;
    attempt([signIn, login, password] { return signIn(login, password); });
}

void TabroSignInScreen::attempt(std::function<TabroReplyTask()> action) {
    if (busyNow())
        return;
    _busy = true;
    _failure.reset();
    rebuild();
    spawn(_attempt(std::move(action)), QStringLiteral("sign-in step"));
}

QCoro::Task<void> TabroSignInScreen::_attempt(std::function<TabroReplyTask()> action) {
    QPointer<TabroSignInScreen> self(this);
    std::optional<TabroSignInReply> reply;
    try {
        auto task = action();
        reply = co_await std::move(task);
    } catch (...) {
        if (self) {
            self->_busy = false;
            self->rebuild();
        }
        throw;
    }
    // A reply for a screen that has gone is dropped.
    if (!self)
        co_return;
    _busy = false;
    if (reply)
        applyReply(*reply);
    rebuild();
}

void TabroSignInScreen::applyReply(const TabroSignInReply& reply) {
    if (const auto* problem = reply.as<TabroNewPasswordProblem>()) {
        _fieldErrors = problem->fieldErrors;
        _newPasswordProblem = problem->message;
        if (_fieldErrors.contains(u"code"_qs))
            _codeNeeded = true;
        _step = Step::newPassword;
    } else if (const auto* newPassword = reply.as<TabroSignInNewPassword>()) {
        _newPasswordReply = *newPassword;
        _codeNeeded = newPassword->withCode;
        _fieldErrors.clear();
        _newPasswordProblem.reset();
        _newPassword->clear();
        _repeat->clear();
        _newCode->clear();
        _focusNewPassword = true;
        _step = Step::newPassword;
    } else if (const auto* codes = reply.as<TabroSignInBackupCodes>()) {
        _codesReply = *codes;
        _step = Step::codes;
    } else if (const auto* choose = reply.as<TabroSignInChoose>()) {
        _chooseReply = *choose;
        _step = Step::choose;
    } else if (const auto* enrol = reply.as<TabroSignInEnrol>()) {
        _enrolReply = *enrol;
        enrolCodeField()->input()->clear();
        _step = Step::enrol;
    } else if (const auto* code = reply.as<TabroSignInCode>()) {
        _codeReply = *code;
        codeField()->input()->clear();
        _step = Step::code;
    } else if (const auto* failed = reply.as<TabroSignInFailed>()) {
        _failure = *failed;
        if (failed->restart) {
            _codesReply.reset();
            _step = Step::password;
            _password->clear();
        }
    }
}

void TabroSignInScreen::back() {
    _step = Step::password;
    _failure.reset();
    for (QLineEdit* field : {_password, _newPassword, _repeat, _newCode})
        field->clear();
    for (TabroCodeField* code : {_codeField, _enrolCodeField})
        if (code)
            code->input()->clear();
    rebuild();
    _password->setFocus(Qt::OtherFocusReason);
}

void TabroSignInScreen::savePassword() {
    if (_step != Step::newPassword || !_newPasswordReply || busyNow())
        return;
    const TabroStrings& s = TabroStrings::of(this);
    const QString password = _newPassword->text();
    QMap<QString, QString> errors;
    const qsizetype length = lengthAsTyped(password);
    if (length < 10 || length > 128)
        errors.insert(u"newPassword"_qs, s.newPasswordLength());
    else if (password == _password->text())
        errors.insert(u"newPassword"_qs, s.newPasswordSame());
    if (_repeat->text() != password)
        errors.insert(u"repeat"_qs, s.passwordsDiffer());
    _newPasswordProblem.reset();
    _fieldErrors = errors;
    if (!errors.isEmpty()) {
        rebuild();
        return;
    }
    std::optional<QString> code;
    const QString typed = _newCode->text().trimmed();
    if (_codeNeeded && !typed.isEmpty())
        code = typed;
    auto save = _newPasswordReply->save;
    attempt([save, password, code]() -> TabroReplyTask {
        return [](auto save, QString password, std::optional<QString> code) -> TabroReplyTask {
            auto task = save(password, code);
            std::optional<TabroNewPasswordProblem> problem = co_await std::move(task);
            if (!problem)
                co_return std::nullopt;
            co_return TabroSignInReply{*problem};
        }(save, password, code);
    });
}

// ---- building the steps

QWidget* TabroSignInScreen::header(QWidget* parent) const {
    const TabroTheme& t = theme();
    if (_params.link) {
        auto* row = new QWidget(parent);
        auto* box = new QHBoxLayout(row);
        box->setContentsMargins(0, 0, 0, 0);
        box->setSpacing(12);
        box->addWidget(new TabroNetworkMark(*_params.link, 40, row));
        auto* name = tabroMakeLabel(row, TabroStrings::of(this).network(_params.link->name));
        name->setObjectName(QStringLiteral("signInNetwork"));
        tabroStyleLabel(name, 16, 600, t.neutrals.text);
        box->addWidget(name, 1);
        return row;
    }
    auto* subtitle = tabroMakeLabel(parent, _params.subtitle);
    subtitle->setObjectName(QStringLiteral("signInSubtitle"));
    tabroStyleLabel(subtitle, 15, 400, t.neutrals.muted);
    return subtitle;
}

QLabel* TabroSignInScreen::networkLine(QWidget* parent, const std::optional<QString>& name) const {
    if (!name)
        return nullptr;
    auto* line = tabroMakeLabel(parent, TabroStrings::of(this).network(*name));
    line->setObjectName(QStringLiteral("stepNetwork"));
    tabroStyleLabel(line, 14, 500, theme().neutrals.muted);
    return line;
}

void TabroSignInScreen::addTitle(QVBoxLayout* col, QWidget* parent, const QString& title,
                                 const QString& text) const {
    auto* head = tabroMakeLabel(parent, title);
    head->setObjectName(QStringLiteral("stepTitle"));
    tabroStyleLabel(head, 24, 700, theme().neutrals.text);
    col->addWidget(head);
    if (!text.isEmpty()) {
        col->addSpacing(8);
        auto* body = tabroMakeLabel(parent, text);
        body->setObjectName(QStringLiteral("stepText"));
        tabroStyleLabel(body, 15, 400, theme().neutrals.muted);
        col->addWidget(body);
    }
    col->addSpacing(20);
}

QLabel* TabroSignInScreen::errorLabel(QWidget* parent, const QString& key, const std::optional<QString>& text,
                                      int lines) const {
    if (!text)
        return nullptr;
    auto* label = tabroMakeLabel(parent, *text);
    label->setObjectName(key + u"Error");
    tabroStyleLabel(label, 13, 500, theme().status(TabroStatus::problem).foreground);
    label->setMaximumHeight(QFontMetrics(label->font()).lineSpacing() * lines + 2);
    label->setContentsMargins(0, 6, 0, 0);
    return label;
}

void TabroSignInScreen::addProblem(QVBoxLayout* col, QWidget* parent, const std::optional<QString>& message,
                                   std::function<void()> retry) const {
    if (!message)
        return;
    auto* problem = new TabroEntryProblem(*message, std::move(retry), parent);
    problem->setObjectName(QStringLiteral("signInProblem"));
    col->addSpacing(16);
    col->addWidget(problem);
}

QWidget* TabroSignInScreen::backButton(QWidget* parent) {
    TabroButtonParams p;
    p.label = TabroStrings::of(this).back();
    p.kind = TabroButtonKind::secondary;
    p.fullWidth = true;
    p.key = QStringLiteral("signInBack");
    if (!busyNow())
        p.action = _step == Step::forgot ? std::function<void()>([this] {
            _step = Step::password;
            rebuild();
        })
                                         : std::function<void()>([this] { back(); });
    return new TabroButton(p, parent);
}

void TabroSignInScreen::rebuild() {
    const TabroStrings& s = TabroStrings::of(this);
    const TabroTheme& t = theme();
    const bool busy = busyNow();
    QWidget* focused = QApplication::focusWidget();
    const QList<QWidget*> kept{_login,   _password,  _newPassword,   _repeat,
                               _newCode, _codeField, _enrolCodeField};
    for (QWidget* w : kept) {
        if (!w)
            continue;
        w->hide();
        w->setParent(this);
    }
    for (QAction* reveal : _revealActions) {
        reveal->setIcon(eyeIcon(t.neutrals.icon, _reveal));
        reveal->setToolTip(_reveal ? s.hidePassword() : s.showPassword());
    }
    for (QLineEdit* field : {_password, _newPassword, _repeat})
        field->setEchoMode(_reveal ? QLineEdit::Normal : QLineEdit::Password);
    _login->setPlaceholderText(s.phoneHint());

    auto* content = new QWidget;
    auto* col = new QVBoxLayout(content);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);
    col->addWidget(header(content));
    col->addSpacing(24);
    auto place = [col](QWidget* w) {
        if (!w)
            return;
        col->addWidget(w);
        w->show();
    };
    auto mainButton = [&](const QString& label, const QString& key, std::function<void()> action) {
        TabroButtonParams p;
        p.label = label;
        p.kind = TabroButtonKind::main;
        p.fullWidth = true;
        p.key = key;
        p.action = busy ? std::function<void()>() : std::move(action);
        col->addSpacing(20);
        place(new TabroButton(p, content));
    };
    const std::optional<QString> fieldFailure =
        _failure && _failure->field ? std::optional<QString>(_failure->message) : std::nullopt;
    const std::optional<QString> bannerFailure =
        _failure && !_failure->field ? std::optional<QString>(_failure->message) : std::nullopt;

    switch (_step) {
    case Step::password: {
        place(new TabroFieldLabel(s.phoneNumber(), content));
        place(_login);
        col->addSpacing(16);
        place(new TabroFieldLabel(s.password(), content));
        place(_password);
        place(errorLabel(content, u"password"_qs, fieldFailure, 3));
        if (_params.remember) {
            col->addSpacing(16);
            auto* tick = new QCheckBox(s.rememberMe(), content);
            tick->setObjectName(QStringLiteral("rememberMe"));
            tick->setChecked(*_params.remember);
            tick->setEnabled(!busy && bool(_params.onRemember));
            tick->setFont(tabroFont(15, 500));
            auto onRemember = _params.onRemember;
            connect(tick, &QCheckBox::toggled, tick, [onRemember](bool on) {
                if (onRemember)
                    onRemember(on);
            });
            place(tick);
            auto* hint = tabroMakeLabel(content, s.rememberMeHint());
            tabroStyleLabel(hint, 13, 400, t.neutrals.muted);
            hint->setContentsMargins(26, 2, 0, 0);
            place(hint);
        }
        addProblem(col, content, bannerFailure,
                   _failure && _failure->retry && !busy ? std::function<void()>([this] { submit(); })
                                                        : nullptr);
        mainButton(busy ? s.signingIn() : s.signIn(), u"signIn"_qs, [this] { submit(); });
        col->addSpacing(8);
        place(new TabroQuietLink(s.forgotPassword(),
                                 busy ? std::function<void()>() : std::function<void()>([this] {
                                     _failure.reset();
                                     _step = Step::forgot;
                                     rebuild();
                                 }),
                                 true, content));
        break;
    }
    case Step::forgot:
        addTitle(col, content, s.forgotTitle(), s.forgotText());
        place(backButton(content));
        break;
    case Step::choose: {
        addTitle(col, content, s.chooseNetworkTitle(), s.chooseNetworkText());
        const QList<TabroLoginNetwork> networks =
            _chooseReply ? _chooseReply->networks : QList<TabroLoginNetwork>();
        for (int i = 0; i < networks.size(); ++i) {
            const TabroLoginNetwork& network = networks.at(i);
            auto* inner = new QWidget;
            auto* row = new QHBoxLayout(inner);
            row->setContentsMargins(0, 0, 0, 0);
            row->setSpacing(12);
            row->addWidget(new TabroNetworkMark(network.name, network.logo, 40, inner));
            auto* name = tabroMakeLabel(inner, network.name);
            tabroStyleLabel(name, 16, 600, t.neutrals.text);
            row->addWidget(name, 1);
            auto* chevron = new QLabel(inner);
            chevron->setPixmap(tabroGlyphIcon(TabroGlyph::chevronRight, t.neutrals.icon, 20).pixmap(20, 20));
            row->addWidget(chevron);
            inner->setAttribute(Qt::WA_TransparentForMouseEvents);
            TabroCardParams card;
            card.child = inner;
            card.padding = QMargins(12, 12, 12, 12);
            if (!busy && _chooseReply) {
                auto choose = _chooseReply->choose;
                card.onTap = [this, choose, i] { attempt([choose, i] { return choose(i); }); };
            }
            auto* tile = new TabroCard(card, content);
            tile->setObjectName(u"network-"_qs + QString::number(i));
            tile->setAccessibleName(network.name);
            tile->setMinimumHeight(64);
            tile->setEnabled(bool(card.onTap));
            if (i > 0)
                col->addSpacing(8);
            place(tile);
        }
        addProblem(col, content, _failure ? std::optional<QString>(_failure->message) : std::nullopt,
                   nullptr);
        col->addSpacing(20);
        place(backButton(content));
        break;
    }
    case Step::code: {
        if (QLabel* line = networkLine(content, _codeReply ? _codeReply->networkName : std::nullopt)) {
            place(line);
            col->addSpacing(8);
        }
        addTitle(col, content, s.codeTitle(), s.codeText());
        TabroCodeFieldParams p;
        p.backupAllowed = true;
        p.autofocus = true;
        p.busy = busy;
        p.error = fieldFailure;
        if (_codeReply) {
            auto submitCode = _codeReply->submit;
            p.onCode = [this, submitCode](const QString& code) {
                attempt([submitCode, code] { return submitCode(code); });
            };
        }
        codeField()->setParams(p);
        place(_codeField);
        addProblem(col, content, bannerFailure, nullptr);
        col->addSpacing(20);
        place(backButton(content));
        break;
    }
    case Step::enrol: {
        if (QLabel* line = networkLine(content, _enrolReply ? _enrolReply->networkName : std::nullopt)) {
            place(line);
            col->addSpacing(8);
        }
        addTitle(col, content, s.enrolTitle(), s.enrolRequiredText() + u". " + s.enrolText());
        if (_enrolReply) {
            place(new TabroTotpSetupView(_enrolReply->setup, content));
            col->addSpacing(16);
        }
        TabroCodeFieldParams p;
        p.busy = busy;
        p.error = fieldFailure;
        if (_enrolReply) {
            auto confirm = _enrolReply->confirm;
            p.onCode = [this, confirm](const QString& code) {
                attempt([confirm, code] { return confirm(code); });
            };
        }
        enrolCodeField()->setParams(p);
        place(_enrolCodeField);
        addProblem(col, content, bannerFailure, nullptr);
        col->addSpacing(20);
        place(backButton(content));
        break;
    }
    case Step::codes: {
        addTitle(col, content, s.backupTitle(), {});
        if (_codesReply)
            place(new TabroBackupCodesView(_codesReply->codes, content));
        std::function<void()> done;
        if (_codesReply) {
            auto finish = _codesReply->done;
            done = [this, finish] { attempt([finish] { return finish(); }); };
        }
        mainButton(s.backupSaved(), u"backupSaved"_qs, done);
        break;
    }
    case Step::newPassword: {
        if (QLabel* line =
                networkLine(content, _newPasswordReply ? _newPasswordReply->networkName : std::nullopt)) {
            place(line);
            col->addSpacing(8);
        }
        addTitle(col, content, s.newPasswordTitle(), s.newPasswordText());
        place(new TabroFieldLabel(s.newPasswordLabel(), content));
        place(_newPassword);
        place(errorLabel(content, u"newPassword"_qs,
                         _fieldErrors.value(u"newPassword"_qs, {}).isEmpty()
                             ? std::nullopt
                             : std::optional<QString>(_fieldErrors.value(u"newPassword"_qs)),
                         3));
        auto* rules = tabroMakeLabel(content, s.newPasswordRules());
        rules->setObjectName(QStringLiteral("newPasswordRules"));
        tabroStyleLabel(rules, 13, 400, t.neutrals.muted);
        rules->setContentsMargins(0, 6, 0, 0);
        place(rules);
        col->addSpacing(16);
        place(new TabroFieldLabel(s.newPasswordAgain(), content));
        place(_repeat);
        if (_fieldErrors.contains(u"repeat"_qs))
            place(errorLabel(content, u"repeat"_qs, _fieldErrors.value(u"repeat"_qs), 3));
        if (_codeNeeded) {
            col->addSpacing(16);
            place(new TabroFieldLabel(s.codeTitle(), content));
            place(_newCode);
            if (_fieldErrors.contains(u"code"_qs))
                place(errorLabel(content, u"code"_qs, _fieldErrors.value(u"code"_qs), 3));
        }
        addProblem(col, content, _newPasswordProblem ? _newPasswordProblem : bannerFailure, nullptr);
        mainButton(busy ? s.signingIn() : s.newPasswordSave(), u"newPasswordSave"_qs,
                   [this] { savePassword(); });
        col->addSpacing(12);
        place(backButton(content));
        break;
    }
    }
    _layout->setSettingsEnabled(_step == Step::password);
    _layout->setContent(content);

    if (_step == Step::newPassword && _focusNewPassword) {
        _focusNewPassword = false;
        if (tabroHasHardKeyboard())
            _newPassword->setFocus(Qt::OtherFocusReason);
    } else if (_step == Step::newPassword && _codeNeeded && _fieldErrors.contains(u"code"_qs) &&
               !_newCode->hasFocus()) {
        _newCode->setFocus(Qt::OtherFocusReason);
    } else if (focused && kept.contains(focused) && focused->isVisibleTo(this)) {
        focused->setFocus(Qt::OtherFocusReason);
    } else if (focused && focused->parentWidget() && kept.contains(focused->parentWidget()) &&
               focused->isVisibleTo(this)) {
        focused->setFocus(Qt::OtherFocusReason);
    }
}
