#pragma once
// The attribution label in a map's corner: the tile source's credit and the OpenStreetMap
// credit, opening the OpenStreetMap licence page when tapped.

#include "theme/tabro_pressable.h"

#include <QString>

#include <functional>

class TabroLinkOpener;

using ExternalLinkOpener = std::function<void(const QString& link)>;
// The opener every map link goes through; by default the system's browser, safe links only.
// The app start puts the host's opener here; tests put a recorder.
ExternalLinkOpener& openExternalLink();
// An opener over the host's: links other than https (or http to this machine) reach nothing.
ExternalLinkOpener externalLinkOpenerOver(TabroLinkOpener& host);

inline constexpr const char* kOsmCopyrightLink = "https://www.openstreetmap.org/copyright";

class MapCopyright : public TabroPressable {
    Q_OBJECT
public:
    explicit MapCopyright(const QString& attribution, QWidget* parent = nullptr);

    // What the label reads: a credit that names OpenStreetMap as it is, another one followed by
    // the OpenStreetMap credit, none the OpenStreetMap credit alone.
    static QString labelFor(const QString& attribution);
    void setAttribution(const QString& attribution);
    const QString& text() const { return _text; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintSurface(QPainter& painter) override;

private:
    QString _text;
};
