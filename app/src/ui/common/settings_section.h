#pragma once
// A settings section bound to a record's member table: it reads the record through its state
// call, fills one editor per member it shows (a toggle, a text, a whole number or a choice of
// codes), knows member by member, by value, what differs from the record read, saves the edited
// record through the call's writer, reverts, shows the server's refusal under the member's
// editor, and announces the write through the one change notice.
//
//     auto* section = new RecordSection<Hall>(c, {.load = readHall, .save = writeHall,
//                                                  .kind = u"hall"_s, .idOf = &hallId});
//     section->toggle<&Hall::open>([](const Strings& s) { return s.settings().hallOpen(); });
//     section->number<&Hall::seats>(seatsLabel, 0, 500);
//
// Editors are named by their member's wire key ("error-" and the key under them); under them the
// card's save row ("sectionSave", "cancelChanges", a message no editor shows in "saveError"). The record
// is read when the section is first shown, and again, quietly, when a write elsewhere announces
// its kind; an editor the user changed keeps what was typed over such a read.

#include "state/common/record_changes.h"
#include "state/common/record_fields.h"
#include "ui/app_screen.h"
#include "ui/common/form_errors.h"

#include <QCoro/QCoroTask>
#include <QLineEdit>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <tuple>
#include <type_traits>

class QLabel;
class QVBoxLayout;
class SaveBar;
class Strings;

class SettingsSection : public AppScreen {
    Q_OBJECT
public:
    using Label = std::function<QString(const Strings&)>;
    struct Choice {
        QString value;
        Label label;
    };

    bool loaded() const { return _loaded; }
    // Whether any editor holds another value than the record read.
    bool changed() const;
    // The wire keys of the editors that do, in the editors' order.
    QStringList changedKeys() const;
    bool saving() const;
    // The control of the member with this wire key; none when no editor shows it.
    QWidget* editor(const QString& key) const;

    // Sends the edited record when something changed and every editor holds a value.
    void save();
    // Every editor back to the record read; the messages go.
    void revert();

protected:
    SettingsSection(BusinessController& controller, QString kind, QWidget* parent);

    struct Editor {
        QString key;
        QWidget* control = nullptr;
        QLabel* error = nullptr;
        // The control from the record read.
        std::function<void()> fill;
        std::function<bool()> differs;
        // Why the control holds no value of its member (a number that is none); none when it does.
        std::function<std::optional<QString>()> problem;
        std::function<void()> retext;
    };
    // Places the control under its label (none: the control says it, as a switch row does).
    Editor& addEditor(const QString& key, QWidget* control, const Label& label);
    // The user changed an editor: its message goes, the buttons follow.
    void touched(const QString& key);
    // Replaces the record read; the editors the user left as they were show the new one.
    void take(const std::function<void()>& replace);
    // The messages under the editors and the save row go.
    void clearErrors();
    // Awaits the save call through the ticket; a refusal leaves it.
    virtual QCoro::Task<void> send(TabroCallTicket& ticket) = 0;
    const QString& kind() const { return _kind; }

    // The kit's controls the editors are made of, and what the templates ask of them.
    const Strings& strings() const;
    QWidget* makeSwitch();
    void setSwitch(QWidget* row, const QString& title, bool on, std::function<void(bool)> onChanged);
    QLineEdit* makeLine();
    void watchLine(QLineEdit* field, const QString& key);
    static QString lineText(const QLineEdit* field);
    static void setLine(QLineEdit* field, const QString& text);
    QWidget* makeChoice();
    void setChoice(QWidget* choice, const QString& key, const QList<QPair<QString, QString>>& codes,
                   const QString& chosen, std::function<void(const QString&)> onChosen);
    QString emptyNumber(const QString& label) const;
    // After the control's own signal has ended: a control redrawn inside it would lose its press.
    void later(std::function<void()> action);
    void editorShow(const QString& key);

    void firstShow() override;
    void retranslate() override;
    void restyle() override;
    void apply() override;

private:
    void _refused(std::exception_ptr failure);
    void _showErrors();

    QString _kind;
    bool _loaded = false;
    QList<Editor> _editors;
    FormErrors _errors;
    QWidget* _form;
    QVBoxLayout* _lines;
    SaveBar* _bar;
};

namespace settings_section_detail {
template <auto P, class M> struct IsFor : std::false_type {};
template <auto P, class K> struct IsFor<P, Member<P, K>> : std::true_type {};
template <auto P, class Tuple> struct InTable;
template <auto P, class... Ms>
struct InTable<P, std::tuple<Ms...>> : std::bool_constant<(IsFor<P, Ms>::value || ...)> {};

template <auto P> using RecordOf = typename record_fields::MemberOf<decltype(P)>::Record;
template <auto P> using TypeOf = typename record_fields::MemberOf<decltype(P)>::Type;

// The wire key of the member in its record's table.
template <auto P> QString keyOf() {
    using Table = std::remove_cv_t<decltype(RecordMembers<RecordOf<P>>::list)>;
    static_assert(InTable<P, Table>::value, "an editor shows a member of the record's table");
    QString key;
    std::apply([&](const auto&... members) {
        ((IsFor<P, std::remove_cvref_t<decltype(members)>>::value ? void(key = QString(members.wireKey())) : void()), ...);
    }, RecordMembers<RecordOf<P>>::list);
    return key;
}

inline bool truthOf(bool value) {
    return value;
}
inline bool truthOf(const std::optional<bool>& value) {
    return value.value_or(false);
}
inline QString codeOf(const QString& code) {
    return code;
}
inline QString codeOf(const std::optional<QString>& code) {
    return code.value_or(QString());
}

// A typed whole number in [lower, upper]; the text is trimmed, empty is none.
struct TypedWhole {
    std::optional<qint64> value;
    std::optional<QString> problem;
};
TypedWhole typedWhole(const QString& text, qint64 lower, qint64 upper, const QString& label,
                      const QWidget* context);
} // namespace settings_section_detail

template <class R> struct RecordSectionCalls {
    std::function<QCoro::Task<R>(BusinessController&)> load;
    // Sends the edited record; gives the record as the server keeps it now.
    std::function<QCoro::Task<R>(BusinessController&, R)> save;
    // The kind announced after a save and listened to for other writes.
    QString kind;
    std::function<QString(const R&)> idOf{};
};

template <class R> class RecordSection : public SettingsSection {
public:
    RecordSection(BusinessController& controller, RecordSectionCalls<R> calls, QWidget* parent = nullptr)
        : SettingsSection(controller, calls.kind, parent), _calls(std::move(calls)) {}

    // None until the first read came.
    const std::optional<R>& record() const { return _record; }
    // The record read with every editor's value that is one.
    R edited() const {
        R out = _record.value_or(R{});
        for (const auto& put : _puts)
            put(out);
        return out;
    }

    template <auto P> QWidget* toggle(Label label) {
        QWidget* row = makeSwitch();
        held<P>(row, {}, [this, row, label](const auto& value, std::function<void(bool)> onChanged) {
            setSwitch(row, label(strings()), settings_section_detail::truthOf(value), std::move(onChanged));
        });
        return row;
    }

    template <auto P> QWidget* text(Label label) {
        using M = settings_section_detail::TypeOf<P>;
        QLineEdit* field = makeLine();
        Editor& e = addEditor(settings_section_detail::keyOf<P>(), field, label);
        const QString key = e.key;
        const auto typed = [field]() -> M {
            const QString text = lineText(field);
            if constexpr (std::is_same_v<M, std::optional<QString>>)
                return text.isEmpty() ? M() : M(text);
            else
                return text;
        };
        watchLine(field, key);
        e.fill = [this, field] {
            if (!_record)
                return;
            if constexpr (std::is_same_v<M, std::optional<QString>>)
                setLine(field, ((*_record).*P).value_or(QString()));
            else
                setLine(field, (*_record).*P);
        };
        e.differs = [this, typed] { return _record && !(typed() == (*_record).*P); };
        e.problem = [] { return std::nullopt; };
        _puts.append([typed](R& out) { out.*P = typed(); });
        return field;
    }

    // A whole number between lower and upper; an optional member reads an empty field as none.
    template <auto P> QWidget* number(Label label, qint64 lower, qint64 upper) {
        using M = settings_section_detail::TypeOf<P>;
        constexpr bool optional = record_fields::IsOptional<M>::value;
        QLineEdit* field = makeLine();
        Editor& e = addEditor(settings_section_detail::keyOf<P>(), field, label);
        watchLine(field, e.key);
        const auto typed = [this, field, label, lower, upper] {
            return settings_section_detail::typedWhole(lineText(field), lower, upper, label(strings()), this);
        };
        const auto held = [](const M& value) -> std::optional<qint64> {
            if constexpr (optional)
                return value ? std::optional<qint64>(*value) : std::nullopt;
            else
                return qint64(value);
        };
        e.fill = [this, field, held] {
            if (_record) {
                const std::optional<qint64> value = held((*_record).*P);
                setLine(field, value ? QString::number(*value) : QString());
            }
        };
        e.differs = [this, typed, held] {
            const settings_section_detail::TypedWhole now = typed();
            return _record && (now.problem || now.value != held((*_record).*P));
        };
        e.problem = [this, typed, label]() -> std::optional<QString> {
            const settings_section_detail::TypedWhole now = typed();
            if (now.problem)
                return now.problem;
            if (!optional && !now.value)
                return emptyNumber(label(strings()));
            return std::nullopt;
        };
        _puts.append([typed](R& out) {
            const settings_section_detail::TypedWhole now = typed();
            if (now.problem)
                return;
            if constexpr (optional)
                out.*P = now.value ? M(typename M::value_type(*now.value)) : M();
            else if (now.value)
                out.*P = M(*now.value);
        });
        return field;
    }

    // One of the codes; a code the record holds that no choice names shows none chosen.
    template <auto P> QWidget* choice(Label label, QList<Choice> choices) {
        QWidget* segments = makeChoice();
        const QString key = settings_section_detail::keyOf<P>();
        held<P>(segments, label,
                [this, segments, choices, key](const auto& value, std::function<void(const QString&)> onChosen) {
                    QList<QPair<QString, QString>> shown;
                    for (const Choice& c : choices)
                        shown.append({c.value, c.label(strings())});
                    setChoice(segments, key, shown, settings_section_detail::codeOf(value), std::move(onChosen));
                });
        return segments;
    }

private:
    // An editor whose value is held here, not in its control (a switch, a choice): draw shows the
    // value and hands the control what to call with the user's new one.
    template <auto P, class Draw> void held(QWidget* control, const Label& label, Draw draw) {
        using M = settings_section_detail::TypeOf<P>;
        auto value = std::make_shared<M>();
        Editor& e = addEditor(settings_section_detail::keyOf<P>(), control, label);
        const QString key = e.key;
        const auto show = [this, value, key, draw] {
            draw(*value, [this, value, key](const auto& chosen) {
                *value = chosen;
                touched(key);
                later([this, key] { editorShow(key); });
            });
        };
        e.fill = [this, value, show] {
            if (_record)
                *value = (*_record).*P;
            show();
        };
        e.retext = show;
        e.differs = [this, value] { return _record && !(*value == (*_record).*P); };
        e.problem = [] { return std::nullopt; };
        _puts.append([value](R& out) { out.*P = *value; });
    }

protected:
    QCoro::Task<void> fetchBody(TabroCallTicket& ticket) override {
        auto recordCall = _calls.load(controller());
        R read = co_await ticket.step(recordCall);
        take([this, &read] { _record = std::move(read); });
    }

    QCoro::Task<void> send(TabroCallTicket& ticket) override {
        R sent = edited();
        auto saveCall = _calls.save(controller(), sent);
        R saved = co_await ticket.step(saveCall);
        const QString id = _calls.idOf ? _calls.idOf(saved) : QString();
        // The editors show the server's record, but for what was typed while it was sent.
        _record = std::move(sent);
        take([this, &saved] { _record = std::move(saved); });
        clearErrors();
        RecordChanges::of(controller()).announce(kind(), id, this);
    }

private:
    RecordSectionCalls<R> _calls;
    std::optional<R> _record;
    QList<std::function<void(R&)>> _puts;
};
