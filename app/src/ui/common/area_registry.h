#pragma once
// What the areas offer the shell, which includes none of their headers: the page of a
// section, the kinds of floating windows built again from a stored reference, the pages
// opened by reference (a found document, supplier, order or guest) and the labels of their
// records. Each area adds its own in its <area>_area.cpp as the library loads; the shipped
// library takes in the app's code whole (app/CMakeLists.txt), so that the linker keeps those
// files although nothing calls into them.

#include "ui/common/windows/floating_windows.h"

#include <QHash>
#include <QJsonObject>
#include <QString>

#include <functional>
#include <optional>

class BusinessController;
class QWidget;

using WindowKinds = QHash<QString, std::function<WindowSpec(const QJsonObject& ref)>>;

namespace AreaRegistry {

using SectionPage = std::function<QWidget*(BusinessController& controller)>;
using WindowKind = std::function<WindowSpec(BusinessController& controller, const QJsonObject& ref)>;
// A page given the widget it will live in, as WindowSpec::page.
using RefPage = std::function<QWidget*(BusinessController& controller, const QJsonObject& ref, QWidget* window)>;
// A record's label by its area's rule, given the record and its kind.
using RecordLabel = std::function<QString(const QJsonObject& record, const QString& kind)>;

// Each returns true, so that a registration stands as a constant at namespace scope. A name
// is registered once.
bool addSection(const QString& id, SectionPage page);
bool addWindowKind(const QString& kind, WindowKind build);
bool addPage(const QString& name, RefPage build);
bool addLabel(const QString& name, RecordLabel label);

// What an area offers under the name; none when no area does.
std::optional<SectionPage> section(const QString& id);
std::optional<RefPage> page(const QString& name);
std::optional<QString> label(const QString& name, const QJsonObject& record, const QString& kind);

} // namespace AreaRegistry

// The window kinds every area added, for the controller.
WindowKinds windowKinds(BusinessController& controller);
