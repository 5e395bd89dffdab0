#include "ui/common/bound_texts.h"

#include <QEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QVariant>
#include <QWidget>

#include <algorithm>

namespace {
// Where an owner keeps its set: a property, so that finding it does not walk the owner's children.
constexpr char kOwnerSet[] = "boundTexts";
} // namespace

BoundTexts::BoundTexts(QWidget* owner) : QObject(owner), _owner(owner) {
    // The change reaches the owner before its children, and the filter before the owner.
    owner->installEventFilter(this);
    owner->setProperty(kOwnerSet, QVariant::fromValue(static_cast<QObject*>(this)));
}

BoundTexts& boundTexts(QWidget* owner) {
    if (auto* held = qobject_cast<BoundTexts*>(owner->property(kOwnerSet).value<QObject*>()))
        return *held;
    return *new BoundTexts(owner);
}

void BoundTexts::bind(QObject* target, std::function<void(const Strings&)> apply) {
    apply(Strings::of(_owner));
    // A setter that binds further texts (a label made on its change) does so while the list runs.
    if (_applying) {
        _pending.push_back({.target = target, .apply = std::move(apply)});
        return;
    }
    // Rows made again and again would otherwise keep the bindings of the rows they replaced.
    if (_bindings.size() >= 2 * std::max<size_t>(_prunedAt, 32))
        _prune();
    _bindings.push_back({.target = target, .apply = std::move(apply)});
}

void BoundTexts::tabText(QTabWidget* tabs, int index, std::function<QString(const Strings&)> text) {
    bind(tabs, [tabs, index, text = std::move(text)](const Strings& s) { tabs->setTabText(index, text(s)); });
}

void BoundTexts::tabText(QTabBar* tabs, int index, std::function<QString(const Strings&)> text) {
    bind(tabs, [tabs, index, text = std::move(text)](const Strings& s) { tabs->setTabText(index, text(s)); });
}

void BoundTexts::_prune() {
    std::erase_if(_bindings, [](const Binding& binding) { return binding.target.isNull(); });
    _prunedAt = _bindings.size();
}

void BoundTexts::applyAll() {
    _prune();
    const Strings& strings = Strings::of(_owner);
    _applying = true;
    for (const Binding& binding : _bindings)
        if (binding.target)
            binding.apply(strings);
    _applying = false;
    // Bound meanwhile, and set in the new language already.
    for (Binding& binding : _pending)
        _bindings.push_back(std::move(binding));
    _pending.clear();
}

bool BoundTexts::eventFilter(QObject* watched, QEvent* event) {
    if (watched == _owner && event->type() == QEvent::LanguageChange)
        applyAll();
    return QObject::eventFilter(watched, event);
}

#include "moc_bound_texts.cpp"
