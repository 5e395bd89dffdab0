#include "ui/common/area_registry.h"

#include "state/common/rights_table.h"

namespace {

// The areas add themselves while the library loads; their names are looked up only once the
// user has signed in. Added names are only kept in order until then: hashing them as they come
// read every area's name from wherever its file put it, which had the loader map most of the
// library's constant data before the sign-in screen's first frame.
template <typename Value> class Named {
public:
    void add(const QString& name, Value value) { _added.append({name, std::move(value)}); }

    const QHash<QString, Value>& byName() {
        if (!_added.isEmpty()) {
            _byName.reserve(_byName.size() + _added.size());
            for (auto& [name, value] : _added) {
                // A second area under one name would silently take the first one's place.
                Q_ASSERT_X(!_byName.contains(name), "AreaRegistry", qPrintable(name));
                _byName.insert(name, std::move(value));
            }
            _added.clear();
        }
        return _byName;
    }

    std::optional<Value> find(const QString& name) {
        const QHash<QString, Value>& map = byName();
        const auto found = map.constFind(name);
        if (found == map.cend())
            return std::nullopt;
        return *found;
    }

private:
    QList<QPair<QString, Value>> _added;
    QHash<QString, Value> _byName;
};

struct Registry {
    Named<AreaRegistry::SectionPage> sections;
    Named<AreaRegistry::WindowKind> windowKinds;
    Named<AreaRegistry::RefPage> pages;
    Named<AreaRegistry::RecordLabel> labels;
    Named<AreaRegistry::SectionPages> sectionPages;
    Named<AreaRegistry::PageLabel> pageLabels;
};

// Made on first use: the areas add themselves while the library's files are initialised, in
// an order nothing fixes.
Registry& registry() {
    static Registry instance;
    return instance;
}

template <typename Value> bool add(Named<Value>& map, const QString& name, Value value) {
    map.add(name, std::move(value));
    return true;
}

template <typename Value> std::optional<Value> find(Named<Value>& map, const QString& name) {
    return map.find(name);
}

} // namespace

bool AreaRegistry::addSection(const QString& id, SectionPage page) {
    return add(registry().sections, id, std::move(page));
}

bool AreaRegistry::addWindowKind(const QString& kind, WindowKind build) {
    return add(registry().windowKinds, kind, std::move(build));
}

bool AreaRegistry::addPage(const QString& name, RefPage build) {
    return add(registry().pages, name, std::move(build));
}

bool AreaRegistry::addLabel(const QString& name, RecordLabel label) {
    return add(registry().labels, name, std::move(label));
}

bool AreaRegistry::addSectionPages(const QString& section, SectionPages pages) {
    return add(registry().sectionPages, section, std::move(pages));
}

bool AreaRegistry::addPageLabel(const QString& section, PageLabel label) {
    return add(registry().pageLabels, section, std::move(label));
}

std::optional<AreaRegistry::SectionPage> AreaRegistry::section(const QString& id) {
    return find(registry().sections, id);
}

std::optional<AreaRegistry::RefPage> AreaRegistry::page(const QString& name) {
    return find(registry().pages, name);
}

std::optional<QString> AreaRegistry::label(const QString& name, const SearchDocument& document, const QString& kind) {
    const std::optional<RecordLabel> found = find(registry().labels, name);
    if (!found)
        return std::nullopt;
    return (*found)(document, kind);
}

std::optional<AreaRegistry::SectionPages> AreaRegistry::sectionPages(const QString& section) {
    return find(registry().sectionPages, section);
}

std::optional<QString> AreaRegistry::pageLabel(const QString& section, const Strings& strings, const QString& page) {
    const std::optional<PageLabel> found = find(registry().pageLabels, section);
    if (!found)
        return std::nullopt;
    return (*found)(strings, page);
}

WindowKinds windowKinds(BusinessController& controller) {
    WindowKinds kinds;
    BusinessController* c = &controller;
    const QHash<QString, AreaRegistry::WindowKind>& all = registry().windowKinds.byName();
    for (auto kind = all.cbegin(); kind != all.cend(); ++kind)
        kinds.insert(kind.key(), [c, build = kind.value()](const WindowRef& ref) { return build(*c, ref); });
    return kinds;
}

WindowKinds allowedWindowKinds(BusinessController& controller) {
    WindowKinds kinds = windowKinds(controller);
    kinds.removeIf([&controller](const auto& kind) { return !RightsTable::allowsWindow(controller, kind.key()); });
    return kinds;
}
