/*
 * Runs the member editors through one cycle of read, edit and save. A read ends in take(), which
 * refills the editors the user left alone, and each later edit comes back through touched() to
 * apply(), which decides whether the save row shows and can save. save() asks every editor for its
 * problem, then runs the subclass's send() under one call key, and a refusal is spread over the
 * editors and the save row. The editors' own functions are filled in by the header's templates, so
 * these methods work without knowing the record's type.
 */
#include "ui/common/settings_section.h"

#include "async/spawn.h"
#include "i18n/common/strings.h"
#include "i18n/finance/finance_texts.h"
#include "i18n/settings/settings_texts.h"
#include "state/common/business_controller.h"
#include "ui/common/card_parts.h"
#include "ui/common/form_helpers.h"
#include "widgets/controls.h"
#include "widgets/screen_parts.h"

#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
// save() runs under this key and saving() asks for it, so both must use the same one.
const QString kSave = u"save"_s;
} // namespace

namespace settings_section_detail {
// Empty text gives neither value nor problem, and the caller decides whether that is allowed. With
// bounds 0 to 500, " 42 " gives the value 42, while "4.5" gives only a problem.
TypedWhole typedWhole(const QString& text, qint64 lower, qint64 upper, const QString& label,
                      const QWidget* context) {
    // At most 18 digits always fit a qint64, so toLongLong() below cannot overflow.
    static const QRegularExpression whole(QRegularExpression::anchoredPattern(u"-?[0-9]{1,18}"_s));
    const QString typed = text.trimmed();
    if (typed.isEmpty())
        return {};
    const Strings& strings = Strings::of(context);
    if (!whole.match(typed).hasMatch())
        return {.problem = strings.settings().enterNumber(label)};
    if (const std::optional<QString> outside = outOfRange(typed, lower, upper, strings.finance()))
        return {.problem = outside};
    return {.value = typed.toLongLong()};
}
} // namespace settings_section_detail

SettingsSection::SettingsSection(BusinessController& controller, QString kind, QWidget* parent)
    : AppScreen(controller, parent), _kind(std::move(kind)) {
    setObjectName(u"settingsSection"_s);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(pageBody());
    _form = new QWidget;
    _lines = new QVBoxLayout(_form);
    _lines->setContentsMargins(0, 0, 0, 0);
    _lines->setSpacing(12);
    // Shown while something differs or a message waits: the hint, the refusal no editor shows, the buttons.
    _bar = new SaveBar({.saveText = &SettingsTexts::save,
                        .saveKey = u"sectionSave"_s,
                        .onCancel =
                            [this] {
                                // While a save runs, cancelling does nothing, so the editors are
                                // not refilled under it.
                                if (!saving())
                                    revert();
                            }},
                       _form);
    _lines->addWidget(_bar);
    _lines->addStretch(1);
    RecordChanges::listen(this, controller, {_kind}, [this] { spawn(loadBody(), u"settings section"_s); });
    // The start and end of a save change what apply() decides, so it runs again on each change of
    // the calls.
    connect(&calls(), &TabroScreenCalls::changed, this, [this] { apply(); });
    retranslate();
}

const Strings& SettingsSection::strings() const {
    return Strings::of(this);
}

bool SettingsSection::changed() const {
    return !changedKeys().isEmpty();
}

QStringList SettingsSection::changedKeys() const {
    QStringList keys;
    for (const Editor& e : _editors)
        if (e.differs())
            keys.append(e.key);
    return keys;
}

bool SettingsSection::saving() const {
    return calls().busy(kSave);
}

QWidget* SettingsSection::editor(const QString& key) const {
    for (const Editor& e : _editors)
        if (e.key == key)
            return e.control;
    return nullptr;
}

// The reference returned points into _editors and may dangle once another editor is added. The
// caller must set fill, differs and problem before the editors are next used, as they are called
// unchecked; retext may stay empty.
SettingsSection::Editor& SettingsSection::addEditor(const QString& key, QWidget* control, const Label& label) {
    Q_ASSERT(!key.isEmpty());
    control->setObjectName(key);
    auto* error = tabroPlainLabel({}, 12, 400, theme().status(TabroStatus::problem).foreground, u"error-"_s + key);
    error->hide();
    auto* place = new QWidget;
    auto* column = new QVBoxLayout(place);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    column->addWidget(label ? new LabeledField(label, control) : control);
    column->addWidget(error);
    // Above the general message and the buttons.
    _lines->insertWidget(int(_editors.size()), place);
    // Appended only after the insertion above, where the old size is the row's index: the third
    // editor goes in at 2, pushing the save row and the stretch down.
    _editors.append({.key = key, .control = control, .error = error});
    return _editors.last();
}

void SettingsSection::touched(const QString& key) {
    for (Editor& e : _editors)
        if (e.key == key)
            e.error->hide();
    apply();
}

// With 40 read and 45 typed, a new read of 50 leaves 45 standing and still counted as changed; an
// untouched field goes from 40 to 50.
void SettingsSection::take(const std::function<void()>& replace) {
    QList<bool> kept;
    // Asked before replace(), because differs compares with the record held: afterwards an
    // untouched editor would look edited. On the first read nothing is kept.
    for (const Editor& e : _editors)
        kept.append(_loaded && e.differs());
    replace();
    for (qsizetype i = 0; i < _editors.size(); ++i)
        if (!kept.at(i))
            _editors[i].fill();
    _loaded = true;
    showRows(_form);
    apply();
}

void SettingsSection::save() {
    if (!_loaded || saving() || !changed())
        return;
    // A field that holds no value of its member says so and nothing is sent.
    bool sendable = true;
    // The loop does not stop at the first problem, so every faulty field gets its message in one
    // press.
    for (Editor& e : _editors) {
        const std::optional<QString> problem = e.problem();
        e.error->setText(problem.value_or(QString()));
        e.error->setVisible(problem.has_value());
        sendable = sendable && !problem;
    }
    _errors.clear();
    _bar->setError(std::nullopt);
    if (!sendable)
        return;
    calls().run(kSave, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        try {
            auto sendCall = send(ticket);
            co_await ticket.step(sendCall);
        } catch (const TabroFlowEnded&) {
            // An ended flow is passed on rather than shown to the user as a refusal.
            throw;
        } catch (...) {
            _refused(std::current_exception());
        }
    });
}

// Works from the record already held, with no new read.
void SettingsSection::revert() {
    for (Editor& e : _editors)
        e.fill();
    clearErrors();
}

void SettingsSection::clearErrors() {
    for (Editor& e : _editors)
        e.error->hide();
    // Cleared before apply(), which keeps the save row visible as long as an unread message
    // remains.
    _errors.clear();
    _bar->setError(std::nullopt);
    apply();
}

// Expects the exception still in flight in save(), already captured as a pointer.
void SettingsSection::_refused(std::exception_ptr failure) {
    _errors.refuse(std::move(failure), strings());
    _showErrors();
}

void SettingsSection::_showErrors() {
    for (Editor& e : _editors) {
        const std::optional<QString> message = _errors.of(e.key);
        e.error->setText(message.value_or(QString()));
        e.error->setVisible(message.has_value());
    }
    // What remains unread goes to the save row, which apply() then shows even if no editor
    // differs.
    _bar->setError(_errors.unread());
    apply();
}

void SettingsSection::firstShow() {
    spawn(loadBody(), u"settings section"_s);
}

void SettingsSection::retranslate() {
    // Only switches and choices set retext; line editors leave it empty and are skipped.
    for (const Editor& e : _editors)
        if (e.retext)
            e.retext();
}

void SettingsSection::restyle() {
    const QColor error = theme().status(TabroStatus::problem).foreground;
    // Size and weight repeat those given in addEditor() and must change together with them.
    for (const Editor& e : _editors)
        tabroStyleLabel(e.error, 12, 400, error);
}

void SettingsSection::apply() {
    // One request per press: both wait while the save runs.
    const bool differs = _loaded && changed();
    _bar->setOnSave(differs && !saving() ? std::function<void()>([this] { save(); }) : nullptr);
    _bar->setVisible(differs || _errors.unread().has_value());
}

QWidget* SettingsSection::makeSwitch() {
    return new TabroSwitchRow({}, _form);
}

// The row must come from makeSwitch(), since the cast is unchecked.
void SettingsSection::setSwitch(QWidget* row, const QString& title, bool on, std::function<void(bool)> onChanged) {
    static_cast<TabroSwitchRow*>(row)->setParams({.title = title, .value = on, .onChanged = std::move(onChanged)});
}

QLineEdit* SettingsSection::makeLine() {
    auto* field = new QLineEdit(_form);
    return field;
}

void SettingsSection::watchLine(QLineEdit* field, const QString& key) {
    // textEdited fires for the user's typing but not for setText(), so filling a field never
    // counts as a touch.
    connect(field, &QLineEdit::textEdited, this, [this, key] { touched(key); });
}

QString SettingsSection::lineText(const QLineEdit* field) {
    return field->text().trimmed();
}

void SettingsSection::setLine(QLineEdit* field, const QString& text) {
    // Setting the same text again would still move the cursor and drop the selection and undo
    // history.
    if (field->text() != text)
        field->setText(text);
}

QWidget* SettingsSection::makeChoice() {
    return new TabroSegmented({}, _form);
}

void SettingsSection::setChoice(QWidget* choice, const QString& key, const QList<QPair<QString, QString>>& codes,
                                const QString& chosen, std::function<void(const QString&)> onChosen) {
    TabroSegmented::Params params{.selected = chosen};
    // Each segment's key joins the editor's key and the code: "mode" and "auto" give "mode-auto".
    for (const auto& [code, label] : codes)
        params.segments.push_back({.value = code, .label = label, .key = key + u'-' + code});
    params.onChanged = [onChosen = std::move(onChosen)](const QVariant& value) { onChosen(value.toString()); };
    static_cast<TabroSegmented*>(choice)->setParams(std::move(params));
}

QString SettingsSection::emptyNumber(const QString& label) const {
    return strings().settings().enterNumber(label);
}

void SettingsSection::later(std::function<void()> action) {
    // Runs on a later turn of the event loop, and not at all if the section is destroyed first.
    QTimer::singleShot(0, this, std::move(action));
}

// Draws the control again from the value its editor holds; an unknown key or an editor without
// retext does nothing.
void SettingsSection::editorShow(const QString& key) {
    for (const Editor& e : _editors)
        if (e.key == key && e.retext)
            e.retext();
}

#include "moc_settings_section.cpp"
