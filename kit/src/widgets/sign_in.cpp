/*
 * Runs the sign-in dialogue as a row of steps, with one page visible at a time. The password page
 * and the new-password page stay once made, while the pages of the other steps are built for the
 * answer that asks for them and dropped on leaving. A page keeps little state of its own: it reads
 * the screen's through _s, and apply() brings its widgets in line. A user action goes through
 * attempt(), which starts the call; the answer reaches applyReply(), which stores what it brought
 * and calls enter() to switch pages. State has to be set before enter(), because enter() ends with
 * apply().
 */
#include "widgets/sign_in.h"

#include "connect/network_mark.h"
#include "i18n/tabro_language.h"
#include "i18n/tabro_strings.h"
#include "theme/tabro_theme_data.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/second_factor.h"

#include <QAction>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

// The one key under which attempt() starts its calls, whatever the step.
const QString kStep = QStringLiteral("step");

// An eye, struck through while the text is shown (the action then hides it). Drawn here rather
// than taken from the icon font: the password field is on the first frame, which reads no font.
QIcon eyeIcon(const QColor& colour, bool struck) {
    // 40 device pixels at a ratio of 2 make a 20 by 20 drawing area, so the coordinates below run
    // from 0 to 20. The ratio is set before the painter opens, since the painter takes its scale
    // from the pixmap at that moment.
    QPixmap pixmap(40, 40);
    pixmap.fill(Qt::transparent);
    pixmap.setDevicePixelRatio(2);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QPen pen(colour, 1.6);
    p.setPen(pen);
    QPainterPath eye;
    // Two curves between the corners (2, 10) and (18, 10). A quadratic curve gets halfway to its
    // control point, so the lids reach y = 6 and y = 14, and the pupil, from 7.2 to 12.8, fits
    // between them.
    eye.moveTo(2, 10);
    eye.quadTo(10, 2, 18, 10);
    eye.quadTo(10, 18, 2, 10);
    p.drawPath(eye);
    p.drawEllipse(QPointF(10, 10), 2.8, 2.8);
    if (struck)
        p.drawLine(QPointF(4, 16), QPointF(16, 4));
    // The painter has to let go of the pixmap before the icon shares it.
    p.end();
    return QIcon(pixmap);
}

// Counts code points, not the UTF-16 units that size() gives: a letter followed by one emoji
// outside the basic plane is 2 here and 3 there. savePassword() measures its limits with this.
qsizetype lengthAsTyped(const QString& text) {
    return text.toUcs4().size();
}

// The key becomes the object name, from which the names of the field's reveal action and error
// label are built as well.
QLineEdit* plainField(const QString& key, Qt::InputMethodHints hints, QWidget* parent) {
    auto* field = new QLineEdit(parent);
    field->setObjectName(key);
    field->setInputMethodHints(hints);
    field->setMinimumHeight(44);
    return field;
}

// A password field; all but the repeat field carry the reveal toggle at their end.
QLineEdit* secretField(const QString& key, bool withReveal, std::function<void()> onReveal, QWidget* parent) {
    auto* field = plainField(key, Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText, parent);
    field->setEchoMode(QLineEdit::Password);
    if (withReveal) {
        // Added without icon or tooltip; applyReveal() supplies both, as they depend on the theme,
        // the language and the reveal state.
        auto* reveal = field->addAction(QIcon(), QLineEdit::TrailingPosition);
        reveal->setObjectName(key + u"Reveal");
        // The field is the context object, so the connection ends with it. Without the toggle
        // onReveal is not used, which is why the repeat field can pass nullptr.
        QObject::connect(reveal, &QAction::triggered, field, std::move(onReveal));
    }
    return field;
}

// Brings a secret field in line with the screen's reveal flag. Pages call it from apply(), so a
// change of the flag shows at their next refresh.
void applyReveal(QLineEdit* field, bool reveal, const TabroTheme& theme, const TabroStrings& texts) {
    field->setEchoMode(reveal ? QLineEdit::Normal : QLineEdit::Password);
    // addAction() made the toggle a child of the field, so it can be found here without a pointer
    // kept. The repeat field has none, and just its echo mode follows.
    if (auto* action = field->findChild<QAction*>()) {
        action->setIcon(eyeIcon(theme.neutrals.icon, reveal));
        action->setToolTip(reveal ? texts.hidePassword() : texts.showPassword());
    }
}

// Above every step: the network's mark and name when a link is known, else the subtitle.
class Header : public TabroControl {
public:
    // Whether there is a mark is settled here for the header's whole life. A changed link
    // therefore needs a new header, which setLink() gets from buildHeader().
    Header(const std::optional<NetworkLink>& link, const QString& subtitle, QWidget* parent)
        : TabroControl(parent), _link(link) {
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(12);
        if (_link)
            row->addWidget(new TabroNetworkMark(*_link, 40, this));
        _label = tabroMakeLabel(this, subtitle);
        _label->setObjectName(_link ? u"signInNetwork"_qs : u"signInSubtitle"_qs);
        row->addWidget(_label, 1);
        retranslate();
        restyle();
    }
    // With a link the label shows the network's name and the subtitle is passed over here. The
    // screen keeps it in its parameters, so a later header without a link still gets it.
    void setSubtitle(const QString& subtitle) {
        if (!_link)
            _label->setText(subtitle);
    }

protected:
    // Just the network text is worded here; a subtitle arrives as finished text from the caller
    // and is left as it stands.
    void retranslate() override {
        if (_link)
            _label->setText(TabroStrings::of(this).network(_link->name));
    }
    void restyle() override {
        const TabroTheme& t = theme();
        if (_link)
            tabroStyleLabel(_label, 16, 600, t.neutrals.text);
        else
            tabroStyleLabel(_label, 15, 400, t.neutrals.muted);
    }

private:
    std::optional<NetworkLink> _link;
    QLabel* _label;
};

} // namespace

// ---- pages

// A step's page. Its widgets are made once: retranslate() sets their texts, restyle() their
// colours, apply() what the screen's state decides. The pieces most steps share (network line,
// title, problem banner, Back) are made here.
class TabroSignInScreen::Page : public TabroControl {
public:
    // The parent is the screen's _pages widget, so the screen must set that before it builds its
    // first page.
    explicit Page(TabroSignInScreen* screen)
        : TabroControl(screen->_pages), _s(screen), _col(new QVBoxLayout(this)) {
        _col->setContentsMargins(0, 0, 0, 0);
        _col->setSpacing(0);
    }
    // Called again and again, also while the page is hidden, so an override must set the full
    // state rather than build on what the last call left.
    virtual void apply() {}

protected:
    using Tone = TabroLabelStyles::Tone;

    // The label is made through _styles, which is what lets restyle() recolour it later without a
    // list of labels in the page. Without a layout in into it goes to the end of the page's
    // column.
    QLabel* addLabel(const QString& name, double size, int weight, Tone tone, QVBoxLayout* into = nullptr) {
        QLabel* label = _styles.make(this, size, weight, tone, name);
        (into ? into : _col)->addWidget(label);
        return label;
    }
    // The text under a field: up to three lines, shown only with an error.
    QLabel* addError(const QString& key, QVBoxLayout* into = nullptr) {
        QLabel* label = addLabel(key + u"Error", 13, 500, Tone::problem, into);
        label->setContentsMargins(0, 6, 0, 0);
        label->hide();
        return label;
    }
    // No text hides the label, so the field below moves up. The cap leaves two pixels over the
    // three lines: a line spacing of 17 gives 53.
    static void showError(QLabel* label, const std::optional<QString>& text) {
        // Three lines at most, measured when shown: the first frame draws no error, and its
        // font would be loaded for nothing.
        if (text)
            label->setMaximumHeight(QFontMetrics(label->font()).lineSpacing() * 3 + 2);
        label->setText(text.value_or(QString()));
        label->setVisible(text.has_value());
    }
    void addNetworkLine(const std::optional<QString>& name = std::nullopt) {
        _network = addLabel(u"stepNetwork"_qs, 14, 500, Tone::muted);
        _network->setContentsMargins(0, 0, 0, 8);
        setNetworkLine(name);
    }
    // Keeps the bare name beside the worded text, because retranslate() has to build the text
    // again in the new language. Needs addNetworkLine() first, which makes the label.
    void setNetworkLine(const std::optional<QString>& name) {
        _networkName = name;
        _network->setVisible(name.has_value());
        _network->setText(name ? TabroStrings::of(this).network(*name) : QString());
    }
    // Must come before setTitle(), which uses _title unchecked. Without text _text stays null and
    // setTitle() drops the second argument.
    void addTitle(bool withText = true) {
        _title = addLabel(u"stepTitle"_qs, 24, 700, Tone::text);
        if (withText) {
            _col->addSpacing(8);
            _text = addLabel(u"stepText"_qs, 15, 400, Tone::muted);
        }
        _col->addSpacing(20);
    }
    void setTitle(const QString& title, const QString& text = {}) {
        _title->setText(title);
        if (_text)
            _text->setText(text);
    }
    void addProblemSlot() {
        _problem = new TabroProblemSlot(u"signInProblem"_qs, 16, this);
        _col->addWidget(_problem);
    }
    TabroFieldLabel* addFieldLabel(QVBoxLayout* into = nullptr) {
        auto* label = new TabroFieldLabel({}, this);
        (into ? into : _col)->addWidget(label);
        return label;
    }
    // The button starts with neither label nor action; the page's apply() gives it both, since
    // they depend on the language and on whether a call is running.
    TabroButton* addButton(const QString& key, TabroButtonKind kind) {
        auto* button = new TabroButton({.kind = kind, .fullWidth = true, .key = key}, this);
        _col->addWidget(button);
        return button;
    }
    void addBack() { _back = addButton(QStringLiteral("signInBack"), TabroButtonKind::secondary); }
    // Disabled while busy. From the help page Back only returns; from the others it starts over.
    void applyBack() {
        // Read afresh at each refresh, so enter() has to set _step before it calls apply();
        // otherwise the help page's Back would get the action that clears the typed password.
        const bool help = _s->_step == Step::forgot;
        _back->setLabel(TabroStrings::of(this).back());
        _back->setAction(_s->busyNow() ? std::function<void()>()
                         : help        ? std::function<void()>([s = _s] { s->enter(Step::password); })
                                       : std::function<void()>([s = _s] { s->back(); }));
    }
    // The failure that the banner shows: one without the field flag (or any, on steps
    // without a field of their own).
    std::optional<QString> bannerFailure(bool anyFailure = false) const {
        // A failure with the field flag is left to fieldFailure(), so a page that uses both shows
        // a message once: under the field or in the banner. With anyFailure the flag is ignored.
        const auto& failure = _s->_failure;
        if (!failure || (failure->field && !anyFailure))
            return std::nullopt;
        return failure->message;
    }
    std::optional<QString> fieldFailure() const {
        const auto& failure = _s->_failure;
        return failure && failure->field ? std::optional<QString>(failure->message) : std::nullopt;
    }
    // Covers the labels made through addLabel(). A page that styles other widgets by hand
    // overrides this and calls it first, as the network choice does.
    void restyle() override { _styles.restyle(theme()); }
    // A page with a network line must call this from its own override, or the line would keep the
    // old language. Pages without one may leave the call out.
    void retranslate() override {
        if (_network)
            setNetworkLine(_networkName);
    }

    // Not owned: the screen is the ancestor of its pages and outlives them. The lambdas handed to
    // buttons capture this pointer, not the page.
    TabroSignInScreen* _s;
    QVBoxLayout* _col;
    QLabel* _title = nullptr;
    // Null on a page whose title has no text below it.
    QLabel* _text = nullptr;
    TabroButton* _back = nullptr;
    TabroProblemSlot* _problem = nullptr;

private:
    TabroLabelStyles _styles;
    QLabel* _network = nullptr;
    std::optional<QString> _networkName;
};

// Plain help with a way back. It starts no call, so its refresh has nothing but Back to set.
class TabroSignInScreen::ForgotPage : public Page {
public:
    explicit ForgotPage(TabroSignInScreen* s) : Page(s) {
        addTitle();
        addBack();
        retranslate();
    }
    void apply() override { applyBack(); }

protected:
    void retranslate() override {
        const TabroStrings& t = TabroStrings::of(this);
        setTitle(t.forgotTitle(), t.forgotText());
    }
};

// Made by the screen's constructor and kept for the screen's life, so the login survives a detour
// through other steps.
class TabroSignInScreen::PasswordPage : public Page {
public:
    explicit PasswordPage(TabroSignInScreen* s) : Page(s) {
        _phoneLabel = addFieldLabel();
        // The two inputs are stored on the screen rather than here, since submit(), back(),
        // savePassword() and showEvent() work on them directly.
        s->_login = plainField(u"login"_qs, Qt::ImhNoAutoUppercase | Qt::ImhNoPredictiveText, this);
        _col->addWidget(s->_login);
        _col->addSpacing(16);
        _passwordLabel = addFieldLabel();
        s->_password = secretField(
            u"password"_qs, true, [s] { s->toggleReveal(); }, this);
        _col->addWidget(s->_password);
        _passwordError = addError(u"password"_qs);
        // The tick is made when the app first hands a remember-me value.
        _remember = new QWidget(this);
        auto* remember = new QVBoxLayout(_remember);
        remember->setContentsMargins(0, 16, 0, 0);
        remember->setSpacing(0);
        _remember->hide();
        _col->addWidget(_remember);
        addProblemSlot();
        _col->addSpacing(20);
        _signIn = addButton(u"signIn"_qs, TabroButtonKind::main);
        _col->addSpacing(8);
        _forgot = new TabroQuietLink({}, nullptr, true, this);
        _col->addWidget(_forgot);

        QLineEdit* login = s->_login;
        // textEdited reports typing but not setText(), so writing the formatted number back does
        // not call this handler again.
        connect(login, &QLineEdit::textEdited, this, [login](const QString& text) {
            const TabroEditValue shown =
                TabroPhoneFormatter().formatEditUpdate({}, {text, login->cursorPosition()});
            // Text that is already in shape is left alone, because setText() would throw away the
            // undo history. It also moves the cursor to the end, hence the position set after it.
            if (shown.text != text) {
                login->setText(shown.text);
                login->setCursorPosition(shown.cursor);
            }
        });
        connect(login, &QLineEdit::returnPressed, this, [s] { s->_password->setFocus(Qt::TabFocusReason); });
        connect(s->_password, &QLineEdit::returnPressed, this, [s] { s->submit(); });
        retranslate();
    }

    void apply() override {
        const bool busy = _s->busyNow();
        const TabroStrings& t = TabroStrings::of(this);
        applyReveal(_s->_password, _s->_reveal, theme(), t);
        showError(_passwordError, fieldFailure());
        // Three cases: no value hides the block, false shows an empty tick, true a set one. The
        // tick is made once and then kept, even if the value goes away again.
        const std::optional<bool> remember = _s->_params.remember;
        if (remember && !_tick)
            makeTick();
        _remember->setVisible(remember.has_value());
        if (_tick) {
            // Without the blocker setChecked() would emit toggled, and the app would be told of
            // its own value as if the user had ticked it.
            const QSignalBlocker quiet(_tick);
            _tick->setChecked(remember.value_or(false));
            _tick->setEnabled(!busy && bool(_s->_params.onRemember));
        }
        const auto& failure = _s->_failure;
        // Retry is offered when the failure allows it and no call is running. It goes through
        // submit(), which reads the fields again, so a corrected password is the one sent.
        const bool retry = failure && failure->retry && !busy;
        _problem->setProblem(bannerFailure(),
                             retry ? std::function<void()>([s = _s] { s->submit(); }) : nullptr);
        _signIn->setLabel(busy ? t.signingIn() : t.signIn());
        _signIn->setAction(busy ? std::function<void()>() : [s = _s] { s->submit(); });
        // The failure is dropped before leaving, so that the old message is not there on return.
        // The help page is built at the tap and belongs to enter() from then on.
        _forgot->setOnTap(busy ? std::function<void()>() : [s = _s] {
            s->_failure.reset();
            s->enter(Step::forgot, new ForgotPage(s));
        });
    }

protected:
    // The label of the sign-in button is missing here because it depends on the busy state;
    // apply() words it.
    void retranslate() override {
        const TabroStrings& t = TabroStrings::of(this);
        _phoneLabel->label()->setText(t.phoneNumber());
        _s->_login->setPlaceholderText(t.phoneHint());
        _passwordLabel->label()->setText(t.password());
        _forgot->setLabel(t.forgotPassword());
        if (_tick) {
            _tick->setText(t.rememberMe());
            _rememberHint->setText(t.rememberMeHint());
        }
    }

private:
    // Runs once, from the first refresh that has a remember value.
    void makeTick() {
        _tick = new QCheckBox(_remember);
        _tick->setObjectName(QStringLiteral("rememberMe"));
        _tick->setFont(tabroFont(15, 500));
        // apply() blocks this signal while it sets the tick, so what arrives here is a change by
        // the user. The callback is looked up at that moment, not captured.
        connect(_tick, &QCheckBox::toggled, this, [s = _s](bool on) {
            if (s->_params.onRemember)
                s->_params.onRemember(on);
        });
        auto* box = static_cast<QVBoxLayout*>(_remember->layout());
        box->addWidget(_tick);
        _rememberHint = addLabel({}, 13, 400, Tone::muted, box);
        _rememberHint->setContentsMargins(26, 2, 0, 0);
        // The constructor's call came before the tick existed, so its two texts are set by this
        // second one.
        retranslate();
    }

    TabroFieldLabel* _phoneLabel;
    TabroFieldLabel* _passwordLabel;
    QLabel* _passwordError;
    QWidget* _remember;
    // Null, like the hint below it, until makeTick() has run; code that uses either checks this
    // pointer.
    QCheckBox* _tick = nullptr;
    QLabel* _rememberHint = nullptr;
    TabroButton* _signIn;
    TabroQuietLink* _forgot;
};

// Built at first need by newPasswordPage() and reused afterwards. A refused save comes back to the
// same page with the typed text in place, and clear() empties it for a new request.
class TabroSignInScreen::NewPasswordPage : public Page {
public:
    explicit NewPasswordPage(TabroSignInScreen* s) : Page(s) {
        addNetworkLine();
        addTitle();
        _newLabel = addFieldLabel();
        newPassword = secretField(
            u"newPassword"_qs, true, [s] { s->toggleReveal(); }, this);
        _col->addWidget(newPassword);
        _newError = addError(u"newPassword"_qs);
        _rules = addLabel(u"newPasswordRules"_qs, 13, 400, Tone::muted);
        _rules->setContentsMargins(0, 6, 0, 0);
        _col->addSpacing(16);
        _repeatLabel = addFieldLabel();
        // Has no toggle of its own; apply() lets it follow the one in the first field, so both
        // texts are shown or hidden together.
        repeat = secretField(u"repeat"_qs, false, nullptr, this);
        _col->addWidget(repeat);
        _repeatError = addError(u"repeat"_qs);
        // The code, only when the change must carry one.
        _codeBlock = new QWidget(this);
        auto* block = new QVBoxLayout(_codeBlock);
        block->setContentsMargins(0, 16, 0, 0);
        block->setSpacing(0);
        _codeLabel = addFieldLabel(block);
        code = plainField(u"newPasswordCode"_qs, Qt::ImhDigitsOnly | Qt::ImhNoPredictiveText, _codeBlock);
        block->addWidget(code);
        _codeError = addError(u"code"_qs, block);
        _col->addWidget(_codeBlock);
        addProblemSlot();
        _col->addSpacing(20);
        _save = addButton(u"newPasswordSave"_qs, TabroButtonKind::main);
        _col->addSpacing(12);
        addBack();

        connect(newPassword, &QLineEdit::returnPressed, this,
                [this] { repeat->setFocus(Qt::TabFocusReason); });
        // Enter walks through the visible fields and saves from the last. _codeNeeded is read at
        // the key press, as an answer may turn it on after the page was built.
        connect(repeat, &QLineEdit::returnPressed, this, [this, s] {
            if (s->_codeNeeded)
                code->setFocus(Qt::TabFocusReason);
            else
                s->savePassword();
        });
        connect(code, &QLineEdit::returnPressed, this, [s] { s->savePassword(); });
        // Typing in a field takes its error away at once.
        for (auto [field, key] : {std::pair{newPassword, u"newPassword"_qs}, std::pair{repeat, u"repeat"_qs},
                                  std::pair{code, u"code"_qs}})
            connect(field, &QLineEdit::textEdited, this, [s, key] {
                // remove() tells how many entries it took out, so the refresh runs at the first
                // keystroke after an error and not at the following ones. The keys are those that
                // savePassword() and the answer's fieldErrors use.
                if (s->_fieldErrors.remove(key) > 0)
                    s->apply();
            });
        retranslate();
    }

    // Does not emit textEdited, so errors stay in the screen's map; whoever starts a new request
    // clears them there.
    void clear() {
        for (QLineEdit* field : {newPassword, repeat, code})
            field->clear();
    }

    void apply() override {
        const bool busy = _s->busyNow();
        const TabroStrings& t = TabroStrings::of(this);
        // Empty until a TabroSignInNewPassword answer has come; the page may already exist by
        // then, and its network line stays hidden.
        const auto& reply = _s->_newPasswordReply;
        setNetworkLine(reply ? reply->networkName : std::nullopt);
        applyReveal(newPassword, _s->_reveal, theme(), t);
        applyReveal(repeat, _s->_reveal, theme(), t);
        // A missing key yields an empty string from the map, so an empty message counts as no
        // error.
        const auto errorOf = [this](const QString& key) {
            const QString text = _s->_fieldErrors.value(key);
            return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
        };
        showError(_newError, errorOf(u"newPassword"_qs));
        showError(_repeatError, errorOf(u"repeat"_qs));
        _codeBlock->setVisible(_s->_codeNeeded);
        // An error for the code is held back while its block is hidden.
        showError(_codeError, _s->_codeNeeded ? errorOf(u"code"_qs) : std::nullopt);
        // The message that came with a refused password goes before a general failure of the call;
        // the slot shows one of them.
        _problem->setProblem(_s->_newPasswordProblem ? _s->_newPasswordProblem : bannerFailure());
        _save->setLabel(busy ? t.signingIn() : t.newPasswordSave());
        _save->setAction(busy ? std::function<void()>() : [s = _s] { s->savePassword(); });
        applyBack();
    }

    QLineEdit* newPassword;
    QLineEdit* repeat;
    QLineEdit* code;

protected:
    void retranslate() override {
        Page::retranslate();
        const TabroStrings& t = TabroStrings::of(this);
        setTitle(t.newPasswordTitle(), t.newPasswordText());
        _newLabel->label()->setText(t.newPasswordLabel());
        _rules->setText(t.newPasswordRules());
        _repeatLabel->label()->setText(t.newPasswordAgain());
        _codeLabel->label()->setText(t.codeTitle());
    }

private:
    TabroFieldLabel* _newLabel;
    QLabel* _newError;
    QLabel* _rules;
    TabroFieldLabel* _repeatLabel;
    QLabel* _repeatError;
    QWidget* _codeBlock;
    TabroFieldLabel* _codeLabel;
    QLabel* _codeError;
    TabroButton* _save;
};

class TabroSignInScreen::ChoosePage : public Page {
public:
    ChoosePage(TabroSignInScreen* s, TabroSignInChoose reply) : Page(s), _reply(std::move(reply)) {
        addTitle();
        // The position in the list is the answer: tapping card i calls choose(i). The cards must
        // therefore keep the order of the reply's networks, with none left out.
        for (int i = 0; i < _reply.networks.size(); ++i) {
            const TabroLoginNetwork& network = _reply.networks.at(i);
            auto* inner = new QWidget;
            auto* row = new QHBoxLayout(inner);
            row->setContentsMargins(0, 0, 0, 0);
            row->setSpacing(12);
            row->addWidget(new TabroNetworkMark(network.name, network.logo, 40, inner));
            auto* name = tabroMakeLabel(inner, network.name);
            _names.push_back(name);
            row->addWidget(name, 1);
            auto* chevron = new QLabel(inner);
            _chevrons.push_back(chevron);
            row->addWidget(chevron);
            // Clicks pass through the row to the card beneath, which holds the tap action.
            inner->setAttribute(Qt::WA_TransparentForMouseEvents);
            auto* card = new TabroCard({.child = inner, .padding = QMargins(12, 12, 12, 12)}, this);
            card->setObjectName(u"network-"_qs + QString::number(i));
            card->setAccessibleName(network.name);
            card->setMinimumHeight(64);
            _cards.push_back(card);
            // A gap goes between cards but not above the first: three cards get two gaps of 8.
            if (i > 0)
                _col->addSpacing(8);
            _col->addWidget(card);
        }
        addProblemSlot();
        _col->addSpacing(20);
        addBack();
        retranslate();
        // Names and chevrons are not made through _styles, so they have neither font nor picture
        // until this call.
        restyle();
    }

    void apply() override {
        const bool busy = _s->busyNow();
        for (int i = 0; i < int(_cards.size()); ++i) {
            // Copied into the action, because the answer to this very call can replace the page,
            // and _reply with it, while the call is still being finished.
            auto choose = _reply.choose;
            _cards[size_t(i)]->setOnTap(busy || !choose ? std::function<void()>() : [s = _s, choose, i] {
                s->attempt([choose, i] { return choose(i); });
            });
            _cards[size_t(i)]->setEnabled(!busy && choose);
        }
        // There is no field here to put a message under, so a failure with the field flag goes to
        // the banner too.
        _problem->setProblem(bannerFailure(true));
        applyBack();
    }

protected:
    void retranslate() override {
        const TabroStrings& t = TabroStrings::of(this);
        setTitle(t.chooseNetworkTitle(), t.chooseNetworkText());
    }
    void restyle() override {
        Page::restyle();
        const TabroTheme& t = theme();
        for (QLabel* name : _names)
            tabroStyleLabel(name, 16, 600, t.neutrals.text);
        // The chevron is a picture drawn in the theme's colour, so a new theme needs a new
        // picture.
        for (QLabel* chevron : _chevrons)
            chevron->setPixmap(TabroIcon::named(u"chevron_right").toIcon(t.neutrals.icon).pixmap(20, 20));
    }

private:
    TabroSignInChoose _reply;
    std::vector<QLabel*> _names;
    std::vector<QLabel*> _chevrons;
    std::vector<TabroCard*> _cards;
};

// The code step and the authenticator set-up: a code field bound to the reply that asked.
class TabroSignInScreen::CodePage : public Page {
public:
    using Send = std::function<TabroReplyTask(QString code)>;

    // The presence of a set-up decides between the two uses. With one, the page shows the QR code
    // and key above the field and takes no backup codes; without one, it is the plain code step,
    // where they are allowed.
    CodePage(TabroSignInScreen* s, Send send, std::optional<QString> networkName,
             std::optional<TabroTotpSetup> setup)
        : Page(s), _send(std::move(send)), _enrol(setup.has_value()) {
        if (networkName)
            addNetworkLine(networkName);
        addTitle();
        if (setup) {
            _col->addWidget(new TabroTotpSetupView(*setup, this));
            _col->addSpacing(16);
        }
        field = new TabroCodeField({.backupAllowed = !_enrol, .autofocus = !_enrol}, this);
        field->setObjectName(_enrol ? u"enrolCode"_qs : u"signInCode"_qs);
        _col->addWidget(field);
        addProblemSlot();
        _col->addSpacing(20);
        addBack();
        retranslate();
    }

    void apply() override {
        const bool busy = _s->busyNow();
        std::function<void(const QString&)> onCode;
        // An empty function in the reply leaves onCode empty as well. The sender is copied, so a
        // running call does not depend on this page.
        if (_send)
            onCode = [s = _s, send = _send](const QString& code) {
                s->attempt([send, code] { return send(code); });
            };
        // The parameters are replaced as a whole, so the two fixed ones are passed again; left
        // out, they would fall back to false.
        field->setParams({.onCode = std::move(onCode),
                          .error = fieldFailure(),
                          .busy = busy,
                          .backupAllowed = !_enrol,
                          .autofocus = !_enrol});
        _problem->setProblem(bannerFailure());
        applyBack();
    }

    // Public for the screen's codeField() and enrolCodeField().
    TabroCodeField* field;
    bool enrol() const { return _enrol; }

protected:
    void retranslate() override {
        Page::retranslate();
        const TabroStrings& t = TabroStrings::of(this);
        if (_enrol)
            setTitle(t.enrolTitle(), t.enrolRequiredText() + u". " + t.enrolText());
        else
            setTitle(t.codeTitle(), t.codeText());
    }

private:
    Send _send;
    bool _enrol;
};

class TabroSignInScreen::CodesPage : public Page {
public:
    // done is moved out of the reply while codes stays in it, so the view below can still read the
    // codes.
    CodesPage(TabroSignInScreen* s, TabroSignInBackupCodes reply) : Page(s), _done(std::move(reply.done)) {
        addTitle(false);
        _col->addWidget(new TabroBackupCodesView(reply.codes, this));
        _col->addSpacing(20);
        _saved = addButton(u"backupSaved"_qs, TabroButtonKind::main);
        retranslate();
    }

    void apply() override {
        // Stays empty while a call runs or when the reply brought no function, and the button then
        // has no action. The page has no Back; this button is its way on.
        std::function<void()> done;
        if (_done && !_s->busyNow())
            done = [s = _s, done = _done] { s->attempt([done] { return done(); }); };
        _saved->setLabel(TabroStrings::of(this).backupSaved());
        _saved->setAction(std::move(done));
    }

protected:
    void retranslate() override { setTitle(TabroStrings::of(this).backupTitle()); }

private:
    std::function<TabroReplyTask()> _done;
    TabroButton* _saved;
};

// ---- the screen

TabroSignInScreen::TabroSignInScreen(Params params, QWidget* parent)
    : TabroControl(parent), _params(std::move(params)) {
    setObjectName(QStringLiteral("signInScreen"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    _layout = new TabroEntryLayout({.app = _params.app,
                                    .title = _params.title,
                                    .language = _params.language,
                                    .onSettings = _params.onSettings,
                                    .clock = _params.clock},
                                   this);
    outer->addWidget(_layout);

    auto* content = new QWidget;
    // Set before the header and the first page are built, as both take it as their parent.
    _pages = content;
    _column = new QVBoxLayout(content);
    _column->setContentsMargins(0, 0, 0, 0);
    _column->setSpacing(0);
    buildHeader();
    _column->addSpacing(24);
    // Its constructor also fills _login and _password, which the rest of the screen uses
    // unchecked.
    _passwordPage = new PasswordPage(this);
    _column->addWidget(_passwordPage);
    _layout->setContent(content);

    // Start and end of a call alter the busy state the pages show, so a change in the calls
    // refreshes them.
    connect(&_calls, &TabroScreenCalls::changed, this, &TabroSignInScreen::apply);
    // The switch on this very screen changes the language: every text under it follows at once.
    if (_params.language)
        connect(_params.language, &TabroLanguage::changed, this, [this] { tabroRetranslate(this); });
    // The page's constructor sets just its fixed texts; button labels, actions and the tick come
    // with this first refresh.
    apply();
}

TabroSignInScreen::~TabroSignInScreen() = default;

// Serves the constructor, where the header is appended, and setLink(), where the new one must take
// the old one's place above the pages; appending it there would put it below them.
void TabroSignInScreen::buildHeader() {
    auto* header = new Header(_params.link, _params.subtitle, _pages);
    if (_header) {
        // The old header's layout item is handed back to be freed.
        delete _column->replaceWidget(_header, header);
        tabroDropLater(_header);
    } else {
        _column->addWidget(header);
    }
    _header = header;
}

TabroSignInScreen::NewPasswordPage* TabroSignInScreen::newPasswordPage() {
    if (!_newPasswordPage) {
        _newPasswordPage = new NewPasswordPage(this);
        // Hidden before it joins the column, since a field accessor can build the page while
        // another step is showing. enter() makes it visible.
        _newPasswordPage->hide();
        _column->addWidget(_newPasswordPage);
        // A page made between two refreshes would otherwise stand without labels and actions until
        // the next one.
        _newPasswordPage->apply();
    }
    return _newPasswordPage;
}

QLineEdit* TabroSignInScreen::newPasswordField() {
    return newPasswordPage()->newPassword;
}

QLineEdit* TabroSignInScreen::repeatField() {
    return newPasswordPage()->repeat;
}

QLineEdit* TabroSignInScreen::newPasswordCodeField() {
    return newPasswordPage()->code;
}

TabroCodeField* TabroSignInScreen::codeField() const {
    // The step vouches for the cast: applyReply() enters the code and set-up steps with a
    // CodePage. In other steps _stepPage may be of another class, and the answer is null.
    auto* page = _step == Step::code ? static_cast<CodePage*>(_stepPage) : nullptr;
    return page ? page->field : nullptr;
}

TabroCodeField* TabroSignInScreen::enrolCodeField() const {
    auto* page = _step == Step::enrol ? static_cast<CodePage*>(_stepPage) : nullptr;
    return page ? page->field : nullptr;
}

// Password and new password have lasting pages; a call for another step must bring a fresh one, or
// nothing would be visible. The fresh page belongs to the screen from here on.
void TabroSignInScreen::enter(Step step, Page* fresh) {
    if (_stepPage && _stepPage != fresh) {
        // Not deleted on the spot: enter() can be running inside a click on a button of this very
        // page, as with Back on the help page.
        tabroDropLater(_stepPage);
        _stepPage = nullptr;
    }
    if (fresh) {
        _column->addWidget(fresh);
        _stepPage = fresh;
    }
    // Set before the pages are refreshed below, since applyBack() chooses its action by it.
    _step = step;
    Page* current = step == Step::password      ? _passwordPage
                    : step == Step::newPassword ? newPasswordPage()
                                                : _stepPage;
    // Up to three pages exist at once, and the null ones are skipped. The current page is shown
    // and the others hidden, so they never stack up in the column.
    for (Page* page : {static_cast<Page*>(_passwordPage), static_cast<Page*>(_newPasswordPage), _stepPage})
        if (page)
            page->setVisible(page == current);
    _layout->setSettingsEnabled(step == Step::password);
    apply();
}

// Hidden pages are refreshed along with the visible one. Safe to repeat: it derives the widgets
// from the state and starts no call.
void TabroSignInScreen::apply() {
    for (Page* page : {static_cast<Page*>(_passwordPage), static_cast<Page*>(_newPasswordPage), _stepPage})
        if (page)
            page->apply();
}

void TabroSignInScreen::retranslate() {
    // The pages and the header take the language change themselves; texts that follow the
    // state are set again with it.
    apply();
}

void TabroSignInScreen::setBusyFromOutside(bool busy) {
    if (_params.busy == busy)
        return;
    _params.busy = busy;
    apply();
}

// No value takes the tick off the page, which differs from false, an empty tick.
void TabroSignInScreen::setRemember(std::optional<bool> remember) {
    if (_params.remember == remember)
        return;
    _params.remember = remember;
    apply();
}

void TabroSignInScreen::setSubtitle(const QString& subtitle) {
    // Stored even while a link hides it, for the header that follows when the link goes.
    _params.subtitle = subtitle;
    static_cast<Header*>(_header)->setSubtitle(subtitle);
}

void TabroSignInScreen::setLink(std::optional<NetworkLink> link) {
    if (_params.link == link)
        return;
    _params.link = std::move(link);
    // Rebuilt rather than updated, because the header decides on mark or subtitle when it is made.
    buildHeader();
}

void TabroSignInScreen::showEvent(QShowEvent* event) {
    TabroControl::showEvent(event);
    // With a hardware keyboard typing can begin at once. A field that already has the focus keeps
    // it, so showing the screen again does not pull the user out of the password.
    if (tabroHasHardKeyboard() && _step == Step::password && !_login->hasFocus() && !_password->hasFocus())
        _login->setFocus(Qt::OtherFocusReason);
}

void TabroSignInScreen::toggleReveal() {
    // One flag for the password, the new password and its repeat, so a choice made in one step
    // holds in the next.
    _reveal = !_reveal;
    apply();
}

// Reached from Enter, the button and the banner's retry, so it checks the step and the fields
// itself.
void TabroSignInScreen::submit() {
    if (_step != Step::password)
        return;
    const QString login = _login->text();
    const QString password = _password->text();
    // Trimming is for this test alone; the login is sent as it stands in the field. A login of two
    // spaces is refused, a password of two spaces is not, since spaces may be part of it.
    if (login.trimmed().isEmpty() || password.isEmpty())
        return;
    // Copied so that the call does not reach back into _params.
    auto signIn = _params.signIn;
    if (!signIn)
        return;
    attempt([signIn, login, password] { return signIn(login, password); });
}

// The one place where the screen starts calls, so at most one answer is awaited. A second tap
// while busy is ignored rather than queued.
void TabroSignInScreen::attempt(std::function<TabroReplyTask()> action) {
    if (busyNow())
        return;
    // The last failure goes when a new try begins, so an answer without one leaves no old message
    // behind.
    _failure.reset();
    // A reply for a screen that has gone is dropped.
    _calls.start(kStep, std::move(action), [this](std::optional<TabroSignInReply> reply) {
        // An empty reply changes nothing here. savePassword() uses that for a save that raised no
        // problem.
        if (reply)
            applyReply(*reply);
    });
}

void TabroSignInScreen::applyReply(const TabroSignInReply& reply) {
    // A refused new password: the fields keep what was typed, and the errors are laid over them.
    // If the code is among the errors its block is opened, even when the request had not asked for
    // one.
    if (const auto* problem = reply.as<TabroNewPasswordProblem>()) {
        _fieldErrors = problem->fieldErrors;
        _newPasswordProblem = problem->message;
        if (_fieldErrors.contains(u"code"_qs))
            _codeNeeded = true;
        enter(Step::newPassword);
        // Focus comes after enter(), which has made the code block visible. It also made sure of
        // the page, so the pointer can be used directly.
        if (_codeNeeded && _fieldErrors.contains(u"code"_qs))
            _newPasswordPage->code->setFocus(Qt::OtherFocusReason);
    } else if (const auto* newPassword = reply.as<TabroSignInNewPassword>()) {
        _newPasswordReply = *newPassword;
        // Taken from each new request, so a code demanded in an earlier round does not linger.
        // Errors, message and typed text of that round are cleared too, before the page shows.
        _codeNeeded = newPassword->withCode;
        _fieldErrors.clear();
        _newPasswordProblem.reset();
        newPasswordPage()->clear();
        enter(Step::newPassword);
        if (tabroHasHardKeyboard())
            _newPasswordPage->newPassword->setFocus(Qt::OtherFocusReason);
    } else if (const auto* codes = reply.as<TabroSignInBackupCodes>()) {
        enter(Step::codes, new CodesPage(this, *codes));
    } else if (const auto* choose = reply.as<TabroSignInChoose>()) {
        enter(Step::choose, new ChoosePage(this, *choose));
    } else if (const auto* enrol = reply.as<TabroSignInEnrol>()) {
        // Passing the set-up is what turns the code page into the authenticator step; the plain
        // code step below passes none.
        enter(Step::enrol, new CodePage(this, enrol->confirm, enrol->networkName, enrol->setup));
    } else if (const auto* code = reply.as<TabroSignInCode>()) {
        enter(Step::code, new CodePage(this, code->submit, code->networkName, std::nullopt));
    } else if (const auto* failed = reply.as<TabroSignInFailed>()) {
        _failure = *failed;
        // A restart returns to the first step with the password emptied but the login and the
        // failure kept, so the user reads there why it began again. Otherwise the current step
        // stays.
        if (failed->restart) {
            _password->clear();
            enter(Step::password);
        }
    }
}

void TabroSignInScreen::back() {
    _failure.reset();
    _password->clear();
    // The new-password page is asked for by pointer, not through newPasswordPage(), which would
    // build it just to empty it.
    if (_newPasswordPage)
        _newPasswordPage->clear();
    enter(Step::password);
    // The login was kept, so the password is the next thing to type.
    _password->setFocus(Qt::OtherFocusReason);
}

void TabroSignInScreen::savePassword() {
    // The step check also vouches for _newPasswordPage below: enter() creates it before that step
    // can be current.
    if (_step != Step::newPassword || !_newPasswordReply || busyNow())
        return;
    const TabroStrings& s = TabroStrings::of(this);
    const QString password = _newPasswordPage->newPassword->text();
    QMap<QString, QString> errors;
    const qsizetype length = lengthAsTyped(password);
    // Both limits are allowed: 10 and 128 characters pass, 9 and 129 do not. The comparison that
    // follows needs the password typed at the first step, so that field must still hold it when
    // this step opens.
    if (length < 10 || length > 128)
        errors.insert(u"newPassword"_qs, s.newPasswordLength());
    else if (password == _password->text())
        errors.insert(u"newPassword"_qs, s.newPasswordSame());
    // Checked apart from the rules above, so a password that is too short and repeated wrongly
    // shows both errors at once.
    if (_newPasswordPage->repeat->text() != password)
        errors.insert(u"repeat"_qs, s.passwordsDiffer());
    _newPasswordProblem.reset();
    // Replaces the errors of the last try, those from the server included, even when the new map
    // is empty.
    _fieldErrors = errors;
    if (!errors.isEmpty()) {
        apply();
        return;
    }
    std::optional<QString> code;
    // Typed as " 123456 " the code goes out as "123456". A needed code left empty is not refused
    // here: save gets none, and its answer may name the code field.
    const QString typed = _newPasswordPage->code->text().trimmed();
    if (_codeNeeded && !typed.isEmpty())
        code = typed;
    auto save = _newPasswordReply->save;
    attempt([save, password, code]() -> TabroReplyTask {
        // The inner lambda is the coroutine and captures nothing. Its parameters are copied into
        // the coroutine's own frame, whereas captures would live in a closure that may be gone
        // once the coroutine resumes.
        return [](auto save, QString password, std::optional<QString> code) -> TabroReplyTask {
            auto saving = save(password, code);
            std::optional<TabroNewPasswordProblem> problem = co_await std::move(saving);
            if (!problem)
                co_return std::nullopt;
            // Wrapped as a reply, so a refused password takes the same way through applyReply() as
            // the other answers.
            co_return TabroSignInReply{*problem};
        }(save, password, code);
    });
}

#include "moc_sign_in.cpp"
