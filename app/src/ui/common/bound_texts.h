#pragma once
// Texts given to a widget when it is made, as a function of the text groups: the widget shows the
// text at once and again on every change of language, without a retranslate() of the screen's
// own and without keeping the widget as a member only to set its text again.
//
//     BoundTexts& texts = boundTexts(this);
//     texts.text(heading, &SettingsTexts::title);
//     texts.text(count, [n](const Strings& s) { return s.settings().rows(n); });
//     texts.placeholder(search, &Strings::searchHint);
//
// The owner (a screen, a dialog) holds one set for all its widgets and takes the change as it
// reaches the owner, before the owner's own retranslate(); a widget that goes takes its texts
// with it. A text that depends on something the screen computes is bound over what the
// function captures, or set in retranslate() where the computation has to run again.

#include "i18n/common/strings.h"
#include "i18n/common/text_group.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

class QTabBar;
class QTabWidget;

// The group a fixed text's member belongs to, inside a catalogue.
template <class Group> struct BoundTextGroup;
#define BOUND_TEXT_GROUP(getter, Ru, Kk, fixed)                                                              \
    template <> struct BoundTextGroup<Ru> {                                                                  \
        static const Ru& in(const Strings& s) { return s.getter(); }                                          \
    };
STRINGS_GROUPS(BOUND_TEXT_GROUP)
#undef BOUND_TEXT_GROUP
template <> struct BoundTextGroup<Strings> {
    static const Strings& in(const Strings& s) { return s; }
};
template <> struct BoundTextGroup<TabroStrings> {
    static const TabroStrings& in(const Strings& s) { return s.common(); }
};

// A text as the binding takes it: a fixed text's member (&SettingsTexts::title), or a function
// of the catalogue, which may capture what a text with parameters needs.
template <class T> QString boundTextOf(const T& text, const Strings& strings) {
    if constexpr (std::is_member_function_pointer_v<T>) {
        using Group = typename TextsMemberOwner<T>::type;
        return (BoundTextGroup<Group>::in(strings).*text)();
    } else {
        // With QStringBuilder a text joined by + is an expression over the function's own
        // temporaries: returned as it is, it would read them after they are gone.
        static_assert(std::is_same_v<std::invoke_result_t<const T&, const Strings&>, QString>,
                      "a text function returns a QString: write -> QString where it joins texts with +");
        return text(strings);
    }
}

// A text held as a value, either kind, for a helper that makes a widget and binds its text.
class TextOf {
public:
    TextOf() = default;
    template <class T>
        requires(!std::is_same_v<std::decay_t<T>, TextOf>)
    TextOf(T text) : _text([text = std::move(text)](const Strings& s) { return boundTextOf(text, s); }) {}
    QString operator()(const Strings& strings) const { return _text(strings); }
    explicit operator bool() const { return bool(_text); }

private:
    std::function<QString(const Strings&)> _text;
};

class BoundTexts : public QObject {
    Q_OBJECT
public:
    explicit BoundTexts(QWidget* owner);

    // The widget's own text: a label's or button's text, a kit button's label, a title.
    template <class W, class T> W* text(W* widget, T text) {
        bind(widget, [widget, text = std::move(text)](const Strings& s) { setOwnText(widget, boundTextOf(text, s)); });
        return widget;
    }
    template <class W, class T> W* placeholder(W* widget, T text) {
        bind(widget, [widget, text = std::move(text)](const Strings& s) { widget->setPlaceholderText(boundTextOf(text, s)); });
        return widget;
    }
    template <class W, class T> W* toolTip(W* widget, T text) {
        bind(widget, [widget, text = std::move(text)](const Strings& s) { widget->setToolTip(boundTextOf(text, s)); });
        return widget;
    }
    // A glyph-only button's tooltip, which names it for assistive technology too.
    template <class W, class T> W* tip(W* widget, T text) {
        bind(widget, [widget, text = std::move(text)](const Strings& s) {
            const QString words = boundTextOf(text, s);
            widget->setToolTip(words);
            widget->setAccessibleName(words);
        });
        return widget;
    }
    // A field's hint, which names the field for assistive technology too (a search field).
    template <class W, class T> W* hint(W* widget, T text) {
        bind(widget, [widget, text = std::move(text)](const Strings& s) {
            const QString words = boundTextOf(text, s);
            widget->setPlaceholderText(words);
            widget->setAccessibleName(words);
        });
        return widget;
    }
    // A tab's text, by its index.
    template <class T> void tab(QTabWidget* tabs, int index, T text) {
        tabText(tabs, index, [text = std::move(text)](const Strings& s) { return boundTextOf(text, s); });
    }
    template <class T> void tab(QTabBar* tabs, int index, T text) {
        tabText(tabs, index, [text = std::move(text)](const Strings& s) { return boundTextOf(text, s); });
    }
    // Any texts of the target at once: runs now and on every change while the target lives.
    void bind(QObject* target, std::function<void(const Strings&)> apply);

    // Sets every bound text again in the current language; bindings of widgets gone are dropped.
    void applyAll();
    // How many bindings are held (a widget gone counts until the next change or binding prunes it).
    qsizetype size() const { return qsizetype(_bindings.size()); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    template <class W> static void setOwnText(W* widget, const QString& text) {
        if constexpr (requires { widget->setText(text); })
            widget->setText(text);
        else if constexpr (requires { widget->setLabel(text); })
            widget->setLabel(text);
        else
            widget->setTitle(text);
    }
    void tabText(QTabWidget* tabs, int index, std::function<QString(const Strings&)> text);
    void tabText(QTabBar* tabs, int index, std::function<QString(const Strings&)> text);
    void _prune();

    struct Binding {
        QPointer<QObject> target;
        std::function<void(const Strings&)> apply;
    };
    QWidget* _owner;
    std::vector<Binding> _bindings;
    std::vector<Binding> _pending;
    bool _applying = false;
    size_t _prunedAt = 0;
};

// The owner's set, made on the first binding.
BoundTexts& boundTexts(QWidget* owner);
