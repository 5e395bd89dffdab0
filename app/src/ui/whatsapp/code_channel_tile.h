#pragma once
// A pressable box that switches one way of sending guests their login code: a check box, the
// title (bold while on), a chip when the way is not connected, and a hint under it.

#include "theme/tabro_pressable.h"

#include <functional>
#include <optional>

class QLabel;
class TabroChip;

struct CodeChannelTileParams {
    QString title{};
    QString hint{};
    bool on = false;
    std::optional<QString> chip{}; // shown in the attention tone
    std::function<void()> onTap{}; // none: cannot be pressed now
    QString key{};
};

class CodeChannelTile : public TabroPressable {
    Q_OBJECT
public:
    explicit CodeChannelTile(CodeChannelTileParams params, QWidget* parent = nullptr);
    void setParams(CodeChannelTileParams params);
    const CodeChannelTileParams& params() const { return _params; }
    QSize minimumSizeHint() const override;

protected:
    void paintSurface(QPainter& painter) override;
    void restyle() override;

private:
    void apply();
    CodeChannelTileParams _params;
    QLabel* _title;
    QLabel* _hint;
    TabroChip* _chip;
};
