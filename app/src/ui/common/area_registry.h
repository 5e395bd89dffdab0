#pragma once
// What the areas offer the shell, which includes none of their headers: the page of a
// section, the kinds of floating windows built again from a stored reference, the pages
// opened by reference (a found document, supplier, order or guest) and the labels of their
// records. Each area adds its own in its <area>_area.cpp as the library loads; the shipped
// library takes in the app's code whole (app/CMakeLists.txt), so that the linker keeps those
// files although nothing calls into them.

#include "state/common/page_ref.h"
#include "state/common/search_records.h"
#include "ui/common/windows/floating_windows.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>

#include <functional>
#include <optional>

class BusinessController;
class QWidget;
class Strings;

using WindowKinds = QHash<QString, std::function<WindowSpec(const WindowRef& ref)>>;

namespace AreaRegistry {

using SectionPage = std::function<QWidget*(BusinessController& controller)>;
using WindowKind = std::function<WindowSpec(BusinessController& controller, const WindowRef& ref)>;
// A page given the widget it will live in, as WindowSpec::page.
using RefPage = std::function<QWidget*(BusinessController& controller, const PageRef& ref, QWidget* window)>;
// A found document's label by its area's rule, given the document and its kind.
using RecordLabel = std::function<QString(const SearchDocument& document, const QString& kind)>;
// The pages of a section the user may open now, as (id, label) in the strings' language: what
// the section search lists.
using SectionPages = std::function<QList<QPair<QString, QString>>(BusinessController& controller, const Strings& strings)>;
// A page's label in the strings' language, whatever the rights: what a recent place reads.
using PageLabel = std::function<QString(const Strings& strings, const QString& page)>;

// Each returns true, so that a registration stands as a constant at namespace scope. A name
// is registered once.
bool addSection(const QString& id, SectionPage page);
bool addWindowKind(const QString& kind, WindowKind build);
bool addPage(const QString& name, RefPage build);
bool addLabel(const QString& name, RecordLabel label);
bool addSectionPages(const QString& section, SectionPages pages);
bool addPageLabel(const QString& section, PageLabel label);

// What an area offers under the name; none when no area does.
std::optional<SectionPage> section(const QString& id);
std::optional<RefPage> page(const QString& name);
std::optional<QString> label(const QString& name, const SearchDocument& document, const QString& kind);
std::optional<SectionPages> sectionPages(const QString& section);
std::optional<QString> pageLabel(const QString& section, const Strings& strings, const QString& page);

} // namespace AreaRegistry

// The window kinds every area added, for the controller.
WindowKinds windowKinds(BusinessController& controller);
// Those the user's rights allow to open: a pinned window of another kind is not built again.
WindowKinds allowedWindowKinds(BusinessController& controller);
