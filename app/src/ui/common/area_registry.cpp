#include "ui/common/area_registry.h"

namespace {

struct Registry {
    QHash<QString, AreaRegistry::SectionPage> sections;
    QHash<QString, AreaRegistry::WindowKind> windowKinds;
    QHash<QString, AreaRegistry::RefPage> pages;
    QHash<QString, AreaRegistry::RecordLabel> labels;
    QHash<QString, AreaRegistry::SectionPages> sectionPages;
    QHash<QString, AreaRegistry::PageLabel> pageLabels;
};

// Made on first use: the areas add themselves while the library's files are initialised, in
// an order nothing fixes.
Registry& registry() {
    static Registry instance;
    return instance;
}

template <typename Value> bool add(QHash<QString, Value>& map, const QString& name, Value value) {
    // A second area under one name would silently take the first one's place.
    Q_ASSERT_X(!map.contains(name), "AreaRegistry", qPrintable(name));
    map.insert(name, std::move(value));
    return true;
}

template <typename Value> std::optional<Value> find(const QHash<QString, Value>& map, const QString& name) {
    const auto found = map.constFind(name);
    if (found == map.cend())
        return std::nullopt;
    return *found;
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

std::optional<QString> AreaRegistry::label(const QString& name, const QJsonObject& record, const QString& kind) {
    const std::optional<RecordLabel> found = find(registry().labels, name);
    if (!found)
        return std::nullopt;
    return (*found)(record, kind);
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
    for (auto kind = registry().windowKinds.cbegin(); kind != registry().windowKinds.cend(); ++kind)
        kinds.insert(kind.key(), [c, build = kind.value()](const QJsonObject& ref) { return build(*c, ref); });
    return kinds;
}
