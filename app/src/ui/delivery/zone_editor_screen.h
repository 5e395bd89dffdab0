#pragma once
// The delivery zones of a branch. For now a page that names itself; the editor comes with its own area.

#include "i18n/strings.h"
#include "ui/common/stand_in_page.h"

#include <optional>

class BusinessController;

class ZoneEditorScreen : public StandInPage {
public:
    ZoneEditorScreen(BusinessController&, std::optional<QString> branchId, QWidget* parent = nullptr)
        : StandInPage(Strings::of(parent).settings().stepTitle(QStringLiteral("zones")), parent) {
        setObjectName(QStringLiteral("zoneEditorScreen"));
        _branchId = std::move(branchId);
    }
    const std::optional<QString>& branchId() const { return _branchId; }

private:
    std::optional<QString> _branchId;
};
