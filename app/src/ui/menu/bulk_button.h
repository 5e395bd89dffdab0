#pragma once
// A button of the menu list's bulk band: outlined in the band's ink, an icon, the label and,
// for a button that opens a list, a down-arrow; drawn faded while it has no action or is held
// (a bulk request under way).

#include "theme/tabro_pressable.h"

#include <QColor>
#include <QString>

#include <functional>
#include <optional>

enum class BulkIcon { eyeOff, eye, block, globe, puzzle, folder };

struct MenuBulkButtonParams {
    QString label;
    std::optional<BulkIcon> icon{};
    bool opensList = false;
    QColor ink;
    std::function<void()> action{}; // none: disabled
    QString key{};
};

class MenuBulkButton : public TabroPressable {
    Q_OBJECT
public:
    explicit MenuBulkButton(MenuBulkButtonParams params, QWidget* parent = nullptr);
    const MenuBulkButtonParams& params() const { return _params; }
    // What a press does (none: disabled); held, the button waits without it.
    void arm(std::function<void()> action);
    void setHeld(bool held);
    // The label in a new language.
    void setText(const QString& label);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintSurface(QPainter& painter) override;

private:
    MenuBulkButtonParams _params;
    bool _held = false;
};
